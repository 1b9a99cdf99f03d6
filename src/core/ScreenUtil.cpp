/*
 * Turns the platform's safe area into top and bottom insets, in pixels or reference units, and
 * finds the canvas above an object.
 */
#include "core/ScreenUtil.h"

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"

namespace Morvane {

float ScreenUtil::safeArea_X() { return engine::Screen::safeArea().x; }
float ScreenUtil::safeArea_Y() { return engine::Screen::safeArea().y; }
float ScreenUtil::safeArea_W() { return engine::Screen::safeArea().width; }
float ScreenUtil::safeArea_H() { return engine::Screen::safeArea().height; }

float ScreenUtil::safeTop_native() {
    // With height 2400, safe area y 60 and safe height 2240, the top inset is 100 pixels.
    return static_cast<float>(engine::Screen::height()) - safeArea_Y() - safeArea_H();
}

float ScreenUtil::safeBottom_native() { return safeArea_Y(); }

float ScreenUtil::ReferenceScale() {
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    if (width <= 0.0f || height <= 0.0f) return 1.0f;
    // 1440 x 3200 gives 1.67 against 1.33, so width decides: 1080 / 1440 = 0.75. 1536 x 2048 gives
    // 1.07 against 1.42, so height decides: 1920 / 2048 = 0.9375.
    if (height / fitHeight >= width / fitWidth) return fitWidth / width;
    return fitHeight / height;
}

float ScreenUtil::safeTop() { return safeTop_native() * ReferenceScale(); }
float ScreenUtil::safeBottom() { return safeBottom_native() * ReferenceScale(); }

engine::Canvas* ScreenUtil::getParentCanvas(const engine::GameObject* object) {
    constexpr int kMaxLevels = 15;
    // The search starts at the parent, so a canvas on the object itself is not considered; a null
    // object gives null.
    engine::GameObject* level = object ? object->parent() : nullptr;
    for (int i = 0; i < kMaxLevels && level; ++i, level = level->parent())
        if (auto* canvas = level->GetComponent<engine::Canvas>()) return canvas;
    return nullptr;
}

}  // namespace Morvane
