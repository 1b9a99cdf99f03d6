#include "ui/UITouchEffectManager.h"

#include "core/ScreenUtil.h"
#include "engine/Log.h"
#include "engine/ui/RectTransform.h"

namespace Morvane {

UITouchEffect* UITouchEffectManager::Take() {
    for (auto& e : _touchEffectPool)
        if (e->IsStopped()) return e.get();
    auto made = _makeEffect ? _makeEffect() : nullptr;
    FN_FAIL_COND_V(!made, nullptr, "UITouchEffectManager: no ripple template");
    _touchEffectPool.push_back(made);
    return made.get();
}

void UITouchEffectManager::Step(const std::vector<engine::Touch>& touches) {
    for (const auto& t : touches) {
        if (t.phase != engine::TouchPhase::Began) continue;
        UITouchEffect* e = Take();
        if (!e) return;
        glm::vec3 p = e->position();
        e->position({t.position.x, t.position.y, p.z});
        e->Play();
    }
}

float UIAdaptiveScreen::GetSafeTop() { return ScreenUtil::safeTop(); }
float UIAdaptiveScreen::GetSafeBottom() { return ScreenUtil::safeBottom(); }

void UIAdaptiveScreen::Awake() {
    if (auto* root = dynamic_cast<engine::RectTransform*>(transform())) Fit(root->layout());
}

void UIAdaptiveScreen::Fit(engine::RectLayout& root) {
    root.SetOffsetMin({0.0f, GetSafeBottom()});
    root.SetOffsetMax({0.0f, -GetSafeTop()});
}

}  // namespace Morvane
