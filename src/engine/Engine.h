#pragma once
// Engine: the frame loop. Tick() advances one frame with the default or a given delta time; tests
// step frames one by one. Order within a frame:
//   main-thread queue, pending scene operations, Start of new behaviours, EarlyUpdate slot,
//   physics steps (FixedUpdate then the FixedStep slot, per fixed step), Update, step routines,
//   Animation slot, LateUpdate, Render slot, end-of-frame routines, deferred destroys,
//   scene loads asked for during the frame.
// Subsystems plug their work into the slots (physics, animator, cameras). The rule: everything
// runs on the main thread; workers hand results back through MainThread::Post.
#include <functional>

namespace engine {

enum class FrameSlot { EarlyUpdate, FixedStep, Animation, Render, Count };

class Engine {
public:
    static void Tick();
    static void Tick(float deltaSeconds);
    static void SetFrameDelta(float seconds);  // the delta of Tick(); default 1/60 s
    static float FrameDelta();
    static bool InFrame();

    // Steps run in ascending `order`, then in the order added. The id removes the step.
    static int AddStep(FrameSlot slot, std::function<void()> step, int order = 0);
    static void RemoveStep(int id);
    // Whether the step is still in the frame loop (Reset drops every step; ids are never reused).
    static bool HasStep(int id);

    // Delivered to every live behaviour that has woken, in scene order.
    static void SendApplicationPause(bool paused);
    static void SendApplicationFocus(bool focused);
    static void SendApplicationQuit();

    // Real time that passes between frames (an app in the background, a slow load).
    static void AdvanceRealtime(double seconds);

    // The game asks to quit; the executable's loop reads it.
    static void Quit() ;
    static bool QuitRequested();

    static int LiveObjectCount();
    static int LiveBehaviourCount();

    // Quit notifications, then every object destroyed with its OnDisable / OnDestroy.
    static void Shutdown();
    // Back to the initial state at once: objects, scenes, routines, steps and time are dropped
    // without running any game code; one empty untitled scene is active.
    static void Reset();
};

}  // namespace engine
