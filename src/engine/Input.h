#pragma once
// The device input of one frame: touches in touch order, keys and the mouse. Nothing here reads
// real hardware: tests, scripts and the terminal front end queue events, and NewFrame(), called
// once at the start of every frame, turns the queue into this frame's state. The rule that
// matters: a state is seen for exactly one frame ("went down this frame", a touch's Began or
// Ended phase), after which it settles (held key, Stationary touch, touch gone).
#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    glm::vec2 position{0.0f};
    glm::vec2 deltaPosition{0.0f};
};

// The keys the game reads. The device's back key arrives as Escape. Keep kKeyNames (Input.cpp)
// in the same order.
enum class KeyCode {
    None, Escape, Return, Space, Backspace, Tab, UpArrow, DownArrow, LeftArrow, RightArrow,
    LeftAlt, A, C, D, E, F, G, H, J, K, O, P, Q, R, S, W, Z,
    Count
};

class Input {
public:
    // ---- reading (the game's side)
    static int touchCount();
    static const Touch& GetTouch(int index);  // index in [0, touchCount())
    static const std::vector<Touch>& Touches();

    static bool GetKeyDown(KeyCode key);  // went down this frame
    static bool GetKey(KeyCode key);      // held
    static bool GetKeyUp(KeyCode key);    // went up this frame
    // The key of a name as the enumeration spells it ("A", "UpArrow"); None for any other text.
    static KeyCode KeyFromName(const std::string& name);

    static glm::vec2 mousePosition();
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    // The wheel's turn this frame (positive away from the user), 0 without one.
    static float mouseScrollDelta();

    // Characters typed this frame (for the focused input field).
    static const std::string& inputString();

    // ---- injecting (tests, scripts, terminal); applied by the next NewFrame()
    static void QueueTouchBegan(int fingerId, glm::vec2 position);
    static void QueueTouchMoved(int fingerId, glm::vec2 position);
    static void QueueTouchEnded(int fingerId, glm::vec2 position);
    static void QueueKeyDown(KeyCode key);
    static void QueueKeyUp(KeyCode key);
    static void QueueKeyPress(KeyCode key);  // down now, up one frame later
    static void QueueMouseMove(glm::vec2 position);
    static void QueueMouseButton(int button, bool down);
    static void QueueMouseScroll(float delta);
    static void QueueText(const std::string& utf8);

    // True while queued events wait for a NewFrame().
    static bool HasQueued();

    // Settles last frame's one-frame states and applies the queue. Called by the frame loop.
    static void NewFrame();
    static void Reset();
};

}  // namespace engine
