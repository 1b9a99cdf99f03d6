#pragma once
// The frame-rate meter: measures frames per second of real time over windows of at least half
// a second and keeps the last value (`fps`, 0 until the first window ends), which pet motion
// reads. It raises a hitch warning when the rate drops by more than HITCH_DWON between windows
// and keeps it for HITCH_TIME seconds of windows. Its development overlay draws nothing here;
// its text and layout are observable while it is shown. When it starts and the hidden debug
// menu exists, it registers `changeShow` with the menu as the `openFPS` entry.
// The rule: real time is measured, so the game's time scale does not change the rate.
#include <glm/glm.hpp>
#include <string>

#include "engine/Component.h"
#include "engine/render/Texture.h"
#include "engine/ui/Rect.h"

namespace Morvane {

class fpsViewer : public engine::Behaviour {
public:
    static constexpr float HITCH_DWON = 15.0f;
    static constexpr float HITCH_TIME = 3.0f;
    static constexpr const char* FPSViewTempStr = "{0:##.0}fps  avg {1:##.0}fps";

    struct GUIStyle {
        int fontSize = 0;
        glm::vec4 textColor{1.0f};
        engine::TexturePtr background;
    };

    // The meter of the loaded scenes (searched once, refound after it is destroyed), or null.
    static fpsViewer* Instance();

    float getFPS() const { return fps; }
    void changeShow() { isShow = !isShow; }

    // The overlay, as it would be drawn this GUI pass (empty label when hidden).
    struct Overlay {
        engine::Rect closeButton;  // "X"
        engine::Rect area;
        std::string label;         // FPSViewTempStr with fps and prewfps
        bool hitchLine = false;    // "to Hitch" below it
    };
    Overlay OnGUI();
    // Presses the overlay's "X" button.
    void PressClose() { changeShow(); }

    // "##.0": one decimal, no leading zero (0.5 -> ".5").
    static std::string FormatRate(float value);

    GUIStyle fpsStyle, hitchStyle;
    glm::vec4 BackGroundColor{0.0f};
    float fps = 0.0f;
    float prewfps = 0.0f;
    bool isHitch = false;
    float hitchTimer = 0.0f;
    bool isShow = false;

    // Registers the behaviour by name for scene data.
    static void RegisterType();

protected:
    void Start() override;

private:
    engine::Routine Measure();
    static inline engine::Ref<fpsViewer> instance;
};

}  // namespace Morvane
