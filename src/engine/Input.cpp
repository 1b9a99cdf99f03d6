/*
 * Turns queued input events into a snapshot that the game polls for one frame. The queueing
 * methods append to a list in one shared state; NewFrame settles what the last frame showed, then
 * passes the list through Apply in arrival order, and the getters read the result. An event queued
 * during a frame therefore stays invisible to the getters until the next NewFrame.
 */
#include "engine/Input.h"

#include <bitset>
#include <iterator>

#include "engine/Log.h"

namespace engine {
namespace {

constexpr int kKeys = static_cast<int>(KeyCode::Count);
constexpr int kMouseButtons = 3;

enum class QueuedKind { TouchBegan, TouchMoved, TouchEnded, KeyDown, KeyUp, MouseMove, MouseDown, MouseUp, MouseScroll, Text };

struct Queued {
    QueuedKind kind;
    int id = 0;  // finger, key or mouse button
    // A scroll event carries its wheel delta in y.
    glm::vec2 position{0.0f};
    std::string text;
};

struct InputState {
    std::vector<Touch> touches;
    std::bitset<kKeys> held, down, up;
    // Keys from QueueKeyPress whose release is still owed. The bit is set on queueing, before the
    // key is held, so NewFrame has to tell a waiting press from an applied one.
    std::bitset<kKeys> releaseNextFrame;
    std::bitset<kMouseButtons> mouseHeld, mouseDown, mouseUp;
    glm::vec2 mouse{0.0f};
    float scroll = 0.0f;
    std::string typed;
    std::vector<Queued> queue;
};

InputState& State() {
    static InputState s;
    return s;
}

constexpr const char* kKeyNames[] = {
    "None", "Escape", "Return", "Space", "Backspace", "Tab", "UpArrow", "DownArrow", "LeftArrow", "RightArrow",
    "LeftAlt", "A", "C", "D", "E", "F", "G", "H", "J", "K", "O", "P", "Q", "R", "S", "W", "Z"};
// The array takes its size from its initialiser, so a missing name fails here; two swapped names
// would not.
static_assert(std::size(kKeyNames) == kKeys, "one name per key");

// Folds None, Count and out-of-range values into 0, which callers treat as no key, so the bitsets
// are not indexed past their end.
int KeyIndex(KeyCode key) {
    int i = static_cast<int>(key);
    return (i > 0 && i < kKeys) ? i : 0;
}

Touch* FindTouch(int fingerId) {
    for (auto& t : State().touches)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

void Apply(const Queued& q) {
    auto& s = State();
    switch (q.kind) {
        case QueuedKind::TouchBegan: {
            Touch* t = FindTouch(q.id);
            // Reusing the entry keeps one per finger id, even when a finger ends and begins again
            // within one frame.
            if (!t) t = &s.touches.emplace_back();
            *t = Touch{q.id, TouchPhase::Began, q.position, glm::vec2(0.0f)};
            break;
        }
        case QueuedKind::TouchMoved: {
            Touch* t = FindTouch(q.id);
            FN_FAIL_COND(!t, "Input: a moved touch that never began");
            // Moves within one frame add up: x going from 10 to 13 to 18 gives 3 + 5 = 8.
            t->deltaPosition += q.position - t->position;
            t->position = q.position;
            // Began must survive a move in the same frame, or the reader would miss the start of
            // the touch.
            if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
            break;
        }
        case QueuedKind::TouchEnded: {
            Touch* t = FindTouch(q.id);
            FN_FAIL_COND(!t, "Input: an ended touch that never began");
            t->deltaPosition += q.position - t->position;
            t->position = q.position;
            t->phase = TouchPhase::Ended;
            break;
        }
        case QueuedKind::KeyDown:
            // The edge is set only on a real change, so repeating KeyDown for a held key gives no
            // second down. A down and an up in one frame leave both edges set and the key not
            // held.
            if (!s.held[q.id]) s.down[q.id] = true;
            s.held[q.id] = true;
            break;
        case QueuedKind::KeyUp:
            if (s.held[q.id]) s.up[q.id] = true;
            s.held[q.id] = false;
            break;
        case QueuedKind::MouseMove: s.mouse = q.position; break;
        case QueuedKind::MouseDown:
            if (!s.mouseHeld[q.id]) s.mouseDown[q.id] = true;
            s.mouseHeld[q.id] = true;
            break;
        case QueuedKind::MouseUp:
            if (s.mouseHeld[q.id]) s.mouseUp[q.id] = true;
            s.mouseHeld[q.id] = false;
            break;
        case QueuedKind::MouseScroll: s.scroll += q.position.y; break;
        case QueuedKind::Text: s.typed += q.text; break;
    }
}

}  // namespace

int Input::touchCount() { return static_cast<int>(State().touches.size()); }

const Touch& Input::GetTouch(int index) {
    // Static, so that the reference returned for a bad index stays valid.
    static const Touch none{};
    auto& t = State().touches;
    FN_FAIL_COND_V(index < 0 || index >= static_cast<int>(t.size()), none, "Input::GetTouch: index out of range");
    return t[index];
}

const std::vector<Touch>& Input::Touches() { return State().touches; }

bool Input::GetKeyDown(KeyCode key) { int i = KeyIndex(key); return i && State().down[i]; }
bool Input::GetKey(KeyCode key) { int i = KeyIndex(key); return i && State().held[i]; }
bool Input::GetKeyUp(KeyCode key) { int i = KeyIndex(key); return i && State().up[i]; }

KeyCode Input::KeyFromName(const std::string& name) {
    for (int i = 1; i < kKeys; ++i)
        if (name == kKeyNames[i]) return static_cast<KeyCode>(i);
    return KeyCode::None;
}

glm::vec2 Input::mousePosition() { return State().mouse; }
float Input::mouseScrollDelta() { return State().scroll; }
bool Input::GetMouseButtonDown(int b) { return b >= 0 && b < kMouseButtons && State().mouseDown[b]; }
bool Input::GetMouseButton(int b) { return b >= 0 && b < kMouseButtons && State().mouseHeld[b]; }
bool Input::GetMouseButtonUp(int b) { return b >= 0 && b < kMouseButtons && State().mouseUp[b]; }

const std::string& Input::inputString() { return State().typed; }

void Input::QueueTouchBegan(int id, glm::vec2 p) { State().queue.push_back({QueuedKind::TouchBegan, id, p, {}}); }
void Input::QueueTouchMoved(int id, glm::vec2 p) { State().queue.push_back({QueuedKind::TouchMoved, id, p, {}}); }
void Input::QueueTouchEnded(int id, glm::vec2 p) { State().queue.push_back({QueuedKind::TouchEnded, id, p, {}}); }

void Input::QueueKeyDown(KeyCode key) {
    if (int i = KeyIndex(key)) State().queue.push_back({QueuedKind::KeyDown, i, {}, {}});
}
void Input::QueueKeyUp(KeyCode key) {
    if (int i = KeyIndex(key)) State().queue.push_back({QueuedKind::KeyUp, i, {}, {}});
}
void Input::QueueKeyPress(KeyCode key) {
    int i = KeyIndex(key);
    if (!i) return;
    State().queue.push_back({QueuedKind::KeyDown, i, {}, {}});
    State().releaseNextFrame[i] = true;
}

void Input::QueueMouseMove(glm::vec2 p) { State().queue.push_back({QueuedKind::MouseMove, 0, p, {}}); }
void Input::QueueMouseScroll(float delta) { State().queue.push_back({QueuedKind::MouseScroll, 0, {0.0f, delta}, {}}); }
void Input::QueueMouseButton(int button, bool isDown) {
    FN_FAIL_COND(button < 0 || button >= kMouseButtons, "Input: no such mouse button");
    State().queue.push_back({isDown ? QueuedKind::MouseDown : QueuedKind::MouseUp, button, {}, {}});
}
void Input::QueueText(const std::string& utf8) { State().queue.push_back({QueuedKind::Text, 0, {}, utf8}); }

// An owed release counts too: even with an empty queue, one more NewFrame is needed to let the key
// go up.
bool Input::HasQueued() { return !State().queue.empty() || State().releaseNextFrame.any(); }

void Input::NewFrame() {
    auto& s = State();
    std::erase_if(s.touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (auto& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = glm::vec2(0.0f);
    }
    s.down.reset();
    s.up.reset();
    s.mouseDown.reset();
    s.mouseUp.reset();
    s.scroll = 0.0f;
    s.typed.clear();

    // A queued press went down last frame; it goes up now, before this frame's events.
    auto release = s.releaseNextFrame & s.held;
    // A press queued before frame 1 is not held yet, so nothing is released and its bit stays.
    // Frame 2 finds the key held, raises it and drops the bit. With a second press queued for
    // frame 2, the key goes up and down in that frame and the bit lasts until frame 3.
    auto pressedNow = std::bitset<kKeys>();
    for (const auto& q : s.queue)
        if (q.kind == QueuedKind::KeyDown) pressedNow[q.id] = true;
    // Presses queued for this frame keep their release for the next one.
    s.releaseNextFrame &= pressedNow;
    s.up |= release;
    // Must precede the Apply loop, so that a new KeyDown finds the key up and counts as an edge.
    s.held &= ~release;

    auto queue = std::move(s.queue);
    // A moved-from vector has an unspecified state, so it is emptied explicitly.
    s.queue.clear();
    for (const auto& q : queue) Apply(q);
}

// Also drops queued events and owed releases.
void Input::Reset() { State() = InputState{}; }

}  // namespace engine
