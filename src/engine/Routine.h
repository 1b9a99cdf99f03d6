#pragma once
// Step routines: C++20 coroutines that run on a Behaviour, one step per frame. A routine is a
// function returning Routine; Behaviour::StartRoutine runs its first step inside the call, and
// the frame loop resumes it after Update once its wait is over. A routine may co_await another
// Routine, which runs as its child: the parent continues when the child ends, and stopping the
// parent stops the child. The one rule: a routine belongs to its owner, and ends silently (no
// further step, only its locals' destructors) when the owner is disabled, deactivated or destroyed.
#include <coroutine>
#include <cstddef>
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

// What the frame loop reads of a routine every frame. The scheduler keeps these in one dense
// array in start order, so a frame touches a routine's own coroutine frame only when it is due.
struct RoutineState {
    RoutinePromise* promise = nullptr;  // null: a hole, dropped when the array is compacted
    int64_t frame = 0;  // resume frame (Frames, EndOfFrame) or the frame of the yield; while a
                        // step runs, the frame it runs in
    double until = 0;   // target scaled / real time
    WaitKind kind = WaitKind::None;
};

// What a started routine owns besides its frame. Kept out of the promise, so the promise has
// nothing to destroy and a step does not save registers for a destructor it never runs.
struct RoutineOwned {
    std::shared_ptr<RoutineLife> life;
    // The data of the waits that have any; set only together with their kind.
    std::function<bool()> predicate;
    std::shared_ptr<AsyncOperation> operation;
    std::shared_ptr<RoutineLife> awaited;
};

// Frees a routine's frame and what it owns; every frame goes this way.
void DestroyRoutine(RoutinePromise* p);

// Coroutine frames of routines come from blocks of equal size carved in order from large
// slabs, so routines started one after another lie side by side and a frame's pass over them
// walks memory in order.
void* AllocateRoutineFrame(std::size_t size);
void FreeRoutineFrame(void* frame, std::size_t size) noexcept;

struct RoutinePromise {
    static void* operator new(std::size_t size) { return AllocateRoutineFrame(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { FreeRoutineFrame(frame, size); }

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

    // Small and with nothing to destroy: the coroutine's locals follow the promise in its frame,
    // and a step touches as few cache lines and saves as few registers as it can.
    RoutineState* state = nullptr;  // its entry in the scheduler's array (kept up to date when
                                    // the array moves); null once stopped or ended
    int32_t endOfFrameSlot = -1;  // index in its end-of-frame list while waiting there
    bool running = false; // on the call stack: destroying it is deferred until it suspends
    bool stopped = false;
    bool parked = false;  // stopped but kept for a later continue
    Behaviour* owner = nullptr;
    RoutinePromise* parent = nullptr;
    RoutinePromise* child = nullptr;
    RoutineOwned* owned = nullptr;  // made when it starts, freed with the frame
};

}  // namespace detail

// ---- Awaitables -----------------------------------------------------------------------------

// Resume after `frames` frames (1 = the next frame). 0 or less continues at once.
struct WaitFrames {
    explicit WaitFrames(int n = 1) : frames(n) {}
    int frames;
    bool await_ready() const noexcept { return frames <= 0; }
    void await_suspend(std::coroutine_handle<detail::RoutinePromise> h) const noexcept {
        detail::RoutineState* s = h.promise().state;
        if (!s) return;  // stopped: nothing to record
        s->kind = detail::WaitKind::Frames;
        s->frame += frames;  // counted from the frame this step runs in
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
