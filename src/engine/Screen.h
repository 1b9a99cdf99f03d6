#pragma once
// The device screen: size in pixels and the safe area (the part not covered by notches and
// system bars), in pixels from the lower-left corner. Defaults to a 1080 x 1920 portrait phone
// with the whole screen safe; tests and settings change it.
#include "engine/ui/Rect.h"

namespace engine {

class Screen {
public:
    static int width();
    static int height();
    static Rect safeArea();

    static void SetSize(int width, int height);  // also resets the safe area to the full screen
    // The resolution asked for by the game: the screen takes that size; full screen is recorded.
    static void SetResolution(int width, int height, bool fullScreen);
    static bool fullScreen();
    static void SetSafeArea(const Rect& area);
    static void Reset();
};

}  // namespace engine
