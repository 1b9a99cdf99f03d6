#pragma once
// The pet body's effect parts: the attachment that keeps an effect over its pet, the screen's
// level-up animation, and the blend that combines several accessory fur masks into one. (The
// hearts and the level-up effect over a pet are AnimalEffect's plays, content/AnimalEffect.h.)
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "content/AnimalEffect.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/render/ComputeShader.h"
#include "engine/render/Texture.h"

namespace Morvane {

// On an effect object: follows its target at an offset every frame while the target exists.
class AnimalEffectAttachment : public engine::Behaviour {
public:
    void Target(engine::Transform* target) { _target = engine::Ref<engine::Transform>(target); }
    void Offset(const glm::vec3& offset) { _offset = offset; }

    engine::Ref<engine::Transform> _target;
    glm::vec3 _offset{0.0f};

protected:
    void LateUpdate() override;
};

// The screen's level-up animation: the last one created is the instance; StartEffect fires "In".
class LevelUpEffect : public engine::Behaviour {
public:
    static LevelUpEffect* Instance() { return _instance.get(); }
    void StartEffect();

protected:
    void Awake() override;

private:
    static inline engine::Ref<LevelUpEffect> _instance;
    engine::Ref<engine::Animator> _animator;
};

// Several fur masks into one render texture through the blend kernel (kernel 0), which combines
// MAX_BLEND_COUNT inputs; more masks are blended in passes, each pass taking the previous result
// and the next masks, so every mask reaches the result. White inputs leave the blend unchanged.
class BlendFurMask {
public:
    static constexpr int MAX_BLEND_COUNT = 4;
    static constexpr int SHADER_THREAD_COUNT = 8;

    // Null for fewer than two masks (the caller uses a single mask directly) or without a shader.
    static engine::RenderTexturePtr CreateBlendedFurMask(const std::vector<engine::TexturePtr>& mask_texes,
                                                         const engine::ComputeShaderPtr& compute_shader);
};

}  // namespace Morvane
