/*
 * Answers each newly begun touch with a particle effect at its position, and insets a root
 * rectangle by the screen's safe bands. Step gets an effect from Take, moves it, then plays it;
 * playing is what keeps Take from handing the same effect to a second touch in the same frame.
 */
#include "ui/UITouchEffectManager.h"

#include <algorithm>

#include "core/ScreenUtil.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/assets/ObjectTree.h"
#include "engine/ui/RectTransform.h"

namespace Morvane {

// ---- UITouchEffect

void UITouchEffect::Awake() {
    if (!_touchParticle) _touchParticle = engine::Ref<engine::ParticleSystem>(GetComponent<engine::ParticleSystem>());
}

// Without a particle system the effect counts as stopped, so Take can reuse it.
bool UITouchEffect::IsStopped() const { return !_touchParticle || _touchParticle->isStopped(); }

void UITouchEffect::Play() {
    if (!_touchParticle) return;
    _touchParticle->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    _touchParticle->Play(true);
}

// ---- UITouchEffectManager

UITouchEffect* UITouchEffectManager::Take() {
    // Null references go first because the loop below dereferences every entry.
    std::erase_if(_touchEffectPool, [](const engine::Ref<UITouchEffect>& r) { return !r; });
    for (auto& e : _touchEffectPool)
        if (e->IsStopped()) return e.get();
    FN_FAIL_COND_V(!_touchEffectPrefab, nullptr, "UITouchEffectManager: no ripple template");
    engine::GameObject* copy = engine::Instantiate(_touchEffectPrefab->gameObject(), gameObject());
    UITouchEffect* made = copy ? copy->GetComponent<UITouchEffect>() : nullptr;
    FN_FAIL_COND_V(!made, nullptr, "UITouchEffectManager: the ripple template has no UITouchEffect");
    // Activated explicitly so that a template kept inactive still yields a visible ripple.
    copy->SetActive(true);
    _touchEffectPool.emplace_back(made);
    return made;
}

void UITouchEffectManager::Step(const std::vector<engine::Touch>& touches) {
    for (const auto& t : touches) {
        if (t.phase != engine::TouchPhase::Began) continue;
        UITouchEffect* e = Take();
        if (!e) return;
        // Only x and y follow the touch; the effect keeps its own depth.
        glm::vec3 p = e->transform()->position();
        e->transform()->position({t.position.x, t.position.y, p.z});
        e->Play();
    }
}

// ---- UIAdaptiveScreen

float UIAdaptiveScreen::GetSafeTop() { return ScreenUtil::safeTop(); }
float UIAdaptiveScreen::GetSafeBottom() { return ScreenUtil::safeBottom(); }

void UIAdaptiveScreen::Awake() {
    if (auto* root = dynamic_cast<engine::RectTransform*>(transform())) Fit(root->layout());
}

void UIAdaptiveScreen::Fit(engine::RectLayout& root) {
    // With bands of 90 above and 40 below, the offsets become (0, 40) and (0, -90).
    root.SetOffsetMin({0.0f, GetSafeBottom()});
    root.SetOffsetMax({0.0f, -GetSafeTop()});
}

}  // namespace Morvane
