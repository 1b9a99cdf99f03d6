/*
 * Measures the frame rate in a coroutine that Start launches, and hands the result to the overlay
 * through shared fields. The loop writes fps, prewfps and the hitch state when a window ends, and
 * OnGUI reads them, so the text stands still between windows. Toggling the overlay changes isShow
 * alone, so measuring goes on while it is hidden.
 */
#include "core/fpsViewer.h"

#include <cmath>

#include "core/ScreenUtil.h"
#include "core/DebugManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace Morvane {

void fpsViewer::RegisterType() {
    engine::ComponentRegistry::Register<fpsViewer>("fpsViewer").Field("isShow", &fpsViewer::isShow);
}

fpsViewer* fpsViewer::Instance() {
    if (!instance) instance = engine::Object::FindObjectOfType<fpsViewer>();
    return instance.get();
}

void fpsViewer::Start() {
    auto white = engine::Texture::whiteTexture();
    fpsStyle = {30, glm::vec4(1, 1, 1, 1), white};
    hitchStyle = {30, glm::vec4(1, 0, 0, 1), white};
    BackGroundColor = glm::vec4(0, 0, 0, 0.3f);
    StartRoutine(Measure());
    if (DebugManager* menu = DebugManager::Instance()) {
        // The menu keeps this callback, so it holds a Ref and tests it first: after the viewer is
        // destroyed the entry does nothing.
        engine::Ref<fpsViewer> self(this);
        menu->addDebugEvent(debugAction([self] { if (self) self->changeShow(); }, debugType::openFPS));
    }
}

engine::Routine fpsViewer::Measure() {
    int frameCount = 0;
    float prevTime = 0.0f;
    for (;;) {
        ++frameCount;
        float now = engine::Time::realtimeSinceStartup();
        float elapsed = now - prevTime;
        if (elapsed >= 0.5f) {
            prewfps = fps;
            fps = static_cast<float>(frameCount) / elapsed;
            // Counted down before the new drop is tested, so a fresh drop restarts the full time.
            // With windows of exactly 0.5 s, 3.0 reaches 0 after six windows and the seventh
            // clears isHitch.
            if (hitchTimer > 0.0f)
                hitchTimer -= elapsed;
            else if (isHitch)
                isHitch = false;
            if (prewfps - fps > HITCH_DWON) {
                isHitch = true;
                hitchTimer = HITCH_TIME;
            }
            frameCount = 0;
            prevTime = now;
        }
        co_await engine::NextFrame();
    }
}

std::string fpsViewer::FormatRate(float value) {
    // Rounded to one decimal, half away from zero, like the custom numeric format.
    long tenths = std::lround(std::abs(value) * 10.0f);
    // The sign is decided after rounding: -0.04 gives 0 tenths and prints ".0", while 59.96 gives
    // 600 tenths and prints "60.0".
    std::string out = value < 0.0f && tenths != 0 ? "-" : "";
    if (tenths >= 10) out += std::to_string(tenths / 10);
    out += "." + std::to_string(tenths % 10);
    return out;
}

fpsViewer::Overlay fpsViewer::OnGUI() {
    Overlay o;
    if (!isShow) return o;
    float top = ScreenUtil::safeTop_native() + 10.0f;
    o.closeButton = engine::Rect{10.0f, top, 60.0f, 60.0f};
    o.area = engine::Rect{80.0f, top, 300.0f, 120.0f};
    o.label = FormatRate(fps) + "fps  avg " + FormatRate(prewfps) + "fps";
    o.hitchLine = isHitch;
    return o;
}

}  // namespace Morvane
