#pragma once
// Frame time as game code reads it. Values are constant within a frame and advanced by
// Engine::Tick. Scaled time follows timeScale; unscaled and real time do not. Real time since
// start-up is the sum of the unscaled frame deltas plus any time passed between frames
// (Engine::AdvanceRealtime), so a frame-stepped test controls it completely.
#include <cstdint>

namespace engine {

class Time {
public:
    static float deltaTime();           // scaled; fixedDeltaTime inside a physics step
    static float unscaledDeltaTime();
    static float time();                // scaled game time since start
    static double timeAsDouble();
    static float unscaledTime();
    static float realtimeSinceStartup();
    static double realtimeAsDouble();
    static int frameCount();            // frames ticked so far (the current one included)

    static float timeScale();
    static void timeScale(float scale);  // negative values are clamped to 0
    static float fixedDeltaTime();
    static void fixedDeltaTime(float seconds);
    static float maximumDeltaTime();     // caps the physics catch-up of one frame
    static void maximumDeltaTime(float seconds);
    static bool inFixedTimeStep();
};

}  // namespace engine
