#pragma once
// Safe-area insets for UI layout. The platform's safe area is in screen pixels, y up from the
// bottom; the insets in reference units follow the 1080 x 1920 portrait layout: a screen at
// least as tall as 9:16 scales by its width, a wider one by its height.
namespace engine {
class Canvas;
class GameObject;
}  // namespace engine

namespace Morvane {

class ScreenUtil {
public:
    static constexpr float fitWidth = 1080.0f;
    static constexpr float fitHeight = 1920.0f;
    static constexpr int Android_10_ADK = 29;
    static float popupHeaderHeight() { return 132.0f; }

    static float safeArea_X();
    static float safeArea_Y();
    static float safeArea_W();
    static float safeArea_H();

    static float safeTop_native();     // pixels above the safe area
    static float safeBottom_native();  // pixels below it
    static float safeTop();            // the same in reference units
    static float safeBottom();

    static int getStatusBarSize() { return 0; }
    static int getNavigationBarSize() { return 0; }

    // The first canvas on the object's parent or an ancestor, at most 15 levels up; none past
    // the root or beyond that depth.
    static engine::Canvas* getParentCanvas(const engine::GameObject* object);

    // Reference units per screen pixel.
    static float ReferenceScale();
};

}  // namespace Morvane
