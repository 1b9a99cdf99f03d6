#pragma once
// Small behaviours that scene and template data place on objects:
//   MaterialDestroyer  releases the material copy it holds when its object is destroyed;
//   PausebleBehaviour  pauses (GAME_Pause with true) and resumes (false) the enabled behaviours
//                      and the awake rigid bodies of its object and active descendants; a second
//                      pause or a resume without a pause does nothing;
//   OverrideSettings   imposes a shadow-mask mode and shadow distance from its start until it is
//                      destroyed, then puts back what it found.
#include <any>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/assets/Material.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/QualitySettings.h"

namespace Morvane {

class MaterialDestroyer : public engine::Behaviour {
public:
    std::shared_ptr<engine::Material> _mat;

protected:
    void OnDestroy() override { _mat.reset(); }
};

class PausebleBehaviour : public engine::Behaviour {
public:
    bool IsPaused() const { return !pauseBehavs.empty(); }
    void OnPause(const std::any& arg);

    std::vector<engine::Ref<engine::Behaviour>> pauseBehavs;
    std::vector<engine::Ref<engine::Rigidbody>> rgBodies;
    std::vector<glm::vec3> rgBodyVels;
    std::vector<glm::vec3> rgBodyAVels;
    // The platform has no 2D physics: these stay empty.
    std::vector<glm::vec2> rg2dBodyVels;
    std::vector<float> rg2dBodyAVels;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Pause();
    void Resume();
};

class OverrideSettings : public engine::Behaviour {
public:
    engine::ShadowmaskMode _shadowMaskMode = engine::ShadowmaskMode::DistanceShadowmask;
    float _shadowDistance = 0.0f;

    void OverrideParams();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::ShadowmaskMode _srcShadowMaskMode = engine::ShadowmaskMode::DistanceShadowmask;
    float _srcShadowDistance = 0.0f;
    bool _inited = false;
};

}  // namespace Morvane
