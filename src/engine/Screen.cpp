#include "engine/Screen.h"

#include "engine/Log.h"

namespace engine {
namespace {
struct ScreenState {
    int width = 1080, height = 1920;
    Rect safe{0, 0, 1080, 1920};
    bool fullScreen = true;
};
ScreenState& State() {
    static ScreenState s;
    return s;
}
}  // namespace

int Screen::width() { return State().width; }
int Screen::height() { return State().height; }
Rect Screen::safeArea() { return State().safe; }

void Screen::SetSize(int w, int h) {
    FN_FAIL_COND(w <= 0 || h <= 0, "Screen::SetSize: the size must be positive");
    State().width = w;
    State().height = h;
    State().safe = Rect{0, 0, static_cast<float>(w), static_cast<float>(h)};
}

void Screen::SetResolution(int w, int h, bool fullScreen) {
    SetSize(w, h);
    if (w > 0 && h > 0) State().fullScreen = fullScreen;
}

bool Screen::fullScreen() { return State().fullScreen; }

void Screen::SetSafeArea(const Rect& area) { State().safe = area; }

void Screen::Reset() { State() = ScreenState{}; }

}  // namespace engine
