#pragma once
// Step routines: C++20 coroutines that run on a Behaviour, one step per frame. A routine is a
// function returning Routine; Behaviour::StartRoutine runs its first step inside the call, and
// the frame loop resumes it after Update once its wait is over. A routine may co_await another
// Routine, which runs as its child: the parent continues when the child ends, and stopping the
// parent stops the child. The one rule: a routine belongs to its owner, and ends silently (no
// further step, only its locals' destructors) when the owner is disabled, deactivated or destroyed.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

class Behaviour;
class AsyncOperation;

namespace detail {

enum class WaitKind : uint8_t {
    None, Frames, ScaledTime, RealTime, Predicate, Operation, Handle, Child, EndOfFrame
};

struct RoutinePromise;
struct RoutineScheduler;

// What a RoutineHandle sees: the promise while the routine runs, null once it has ended. A
// routine stopped (not finished) while handles to it remain is parked here, so its owner can
// continue it later; the last handle to go frees a parked routine.
struct RoutineLife {
    RoutinePromise* promise = nullptr;
    std::coroutine_handle<RoutinePromise> parked;
    ~RoutineLife();
};

}  // namespace detail

class [[nodiscard]] Routine {
public:
    using promise_type = detail::RoutinePromise;

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(other._handle) { other._handle = {}; }
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    bool valid() const { return bool(_handle); }

    // co_await routine(): run it as a child of the awaiting routine.
    bool await_ready() const noexcept { return !_handle; }
    bool await_suspend(std::coroutine_handle<promise_type> parent);
    void await_resume() const noexcept {}

private:
    friend struct detail::RoutinePromise;
    friend class Behaviour;
    explicit Routine(std::coroutine_handle<promise_type> h) : _handle(h) {}
    std::coroutine_handle<promise_type> Release() {
        auto h = _handle;
        _handle = {};
        return h;
    }
    std::coroutine_handle<promise_type> _handle;
};

// Refers to a started routine; reads as not running once it has ended or been stopped. A
// routine stopped by StopRoutine or by its owner being disabled or deactivated can be continued
// with Behaviour::StartRoutine(handle) while a handle to it is kept.
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool IsRunning() const { return _life && _life->promise; }
    bool IsParked() const { return _life && _life->parked; }
    explicit operator bool() const { return IsRunning(); }
    void reset() { _life.reset(); }
    friend bool operator==(const RoutineHandle& a, const RoutineHandle& b) { return a._life == b._life; }

    // co_await handle: wait (polled once per frame) until that routine has ended.
    bool await_ready() const noexcept { return !IsRunning(); }
    void await_suspend(std::coroutine_handle<detail::RoutinePromise> h) const;
    void await_resume() const noexcept {}

private:
    friend class Behaviour;
    friend struct detail::RoutinePromise;
    friend struct detail::RoutineScheduler;
    std::shared_ptr<detail::RoutineLife> _life;
};

namespace detail {

struct RoutinePromise {
    Routine get_return_object() {
        return Routine(std::coroutine_handle<RoutinePromise>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept;

    std::coroutine_handle<RoutinePromise> Handle() {
        return std::coroutine_handle<RoutinePromise>::from_promise(*this);
    }

    // What the frame loop reads of every routine each frame comes first, next to the frame's
    // own header. The wait this routine is suspended on:
    WaitKind kind = WaitKind::None;
    bool running = false; // on the call stack: destroying it is deferred until it suspends
    bool stopped = false;
    bool parked = false;  // stopped but kept for a later continue
    int32_t slot = -1;    // index in the scheduler's list
    int64_t frame = 0;    // resume frame (Frames, EndOfFrame) or the frame of the yield; while a
                          // step runs, the frame it runs in
    int32_t endOfFrameSlot = -1;  // index in its end-of-frame list while waiting there
    double until = 0;     // target scaled / real time
    Behaviour* owner = nullptr;
    RoutinePromise* parent = nullptr;
    RoutinePromise* child = nullptr;
    std::shared_ptr<RoutineLife> life;
    // The data of the waits that have any; set only together with their kind.
    std::function<bool()> predicate;
    std::shared_ptr<AsyncOperation> operation;
    std::shared_ptr<RoutineLife> awaited;
};

}  // namespace detail

// ---- Awaitables -----------------------------------------------------------------------------

// Resume after `frames` frames (1 = the next frame). 0 or less continues at once.
struct WaitFrames {
    explicit WaitFrames(int n = 1) : frames(n) {}
    int frames;
    bool await_ready() const noexcept { return frames <= 0; }
    void await_suspend(std::coroutine_handle<detail::RoutinePromise> h) const noexcept {
        auto& p = h.promise();
        p.kind = detail::WaitKind::Frames;
        p.frame += frames;  // counted from the frame this step runs in
    }
    void await_resume() const noexcept {}
};

inline WaitFrames NextFrame() { return WaitFrames(1); }

// Resume on the first later frame whose scaled game time has reached now + seconds.
struct WaitSeconds {
    explicit WaitSeconds(double s) : seconds(s) {}
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<detail::RoutinePromise> h) const;
    void await_resume() const noexcept {}
};

// Same with the unscaled real time since start-up (time scale and pauses do not stop it).
struct WaitRealSeconds {
    explicit WaitRealSeconds(double s) : seconds(s) {}
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<detail::RoutinePromise> h) const;
    void await_resume() const noexcept {}
};

// Polled once per frame after Update, from the next frame on; resumes when it returns true.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<detail::RoutinePromise> h);
    void await_resume() const noexcept {}
};

inline WaitUntil WaitWhile(std::function<bool()> predicate) {
    return WaitUntil([p = std::move(predicate)] { return !p(); });
}

// Resume at the end of the frame (after LateUpdate and rendering, before destroys).
struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<detail::RoutinePromise> h) const;
    void await_resume() const noexcept {}
};

// Wait until an asynchronous operation is done (continues at once when it already is).
struct WaitOperation {
    explicit WaitOperation(std::shared_ptr<AsyncOperation> op) : operation(std::move(op)) {}
    std::shared_ptr<AsyncOperation> operation;
    bool await_ready() const noexcept;
    void await_suspend(std::coroutine_handle<detail::RoutinePromise> h);
    void await_resume() const noexcept {}
};

}  // namespace engine
