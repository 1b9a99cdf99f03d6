#pragma once
// The touch ripple: every touch that begins this frame plays a ripple at its position. Ripples
// are pooled and never destroyed: a stopped ripple is reused, and a new one is made from the
// ripple template (`_touchEffectPrefab`, as a child of the manager) only when every ripple of the
// pool is still playing, so the pool is as large as the most ripples ever seen at once.
#include <vector>

#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/Input.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Rect.h"

namespace Morvane {

class UITouchEffect : public engine::Behaviour {
public:
    engine::Ref<engine::ParticleSystem> _touchParticle;  // the object's own when not set

    bool IsStopped() const;
    // Stops and clears the particles already emitted, then plays again (children included).
    void Play();

protected:
    void Awake() override;
};

class UITouchEffectManager : public engine::Behaviour {
public:
    engine::Ref<UITouchEffect> _touchEffectPrefab;

    UITouchEffect* Take();
    void Step(const std::vector<engine::Touch>& touches);
    void Update() override { Step(engine::Input::Touches()); }
    size_t PoolSize() const { return _touchEffectPool.size(); }
    const std::vector<engine::Ref<UITouchEffect>>& Pool() const { return _touchEffectPool; }

private:
    std::vector<engine::Ref<UITouchEffect>> _touchEffectPool;
};

// Fits a screen's root rectangle (its own) between the unsafe bands at the top and bottom when
// its object is created.
class UIAdaptiveScreen : public engine::Behaviour {
public:
    static float GetSafeTop();
    static float GetSafeBottom();
    // The root's offsets: lower-left (0, safe bottom), upper-right (0, -safe top).
    static void Fit(engine::RectLayout& root);

protected:
    void Awake() override;
};

}  // namespace Morvane
