#include "engine/Routine.h"

#include <algorithm>
#include <exception>
#include <type_traits>
#include <mutex>
#include <sanitizer/asan_interface.h>

#include "engine/AsyncOperation.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/detail/World.h"

namespace engine {
namespace detail {

// Runs and retires routines. A routine on the call stack (`running`) is never destroyed there:
// a stop marks it and the frame is freed when its resume returns.
struct RoutineScheduler {
    static RoutineHandle Start(Behaviour* owner, std::coroutine_handle<RoutinePromise> h, RoutinePromise* parent) {
        RoutinePromise* p = &h.promise();
        p->owner = owner;
        p->parent = parent;
        p->owned = new RoutineOwned();
        p->owned->life = std::make_shared<RoutineLife>();
        p->owned->life->promise = p;
        List(p);
        owner->_routines.push_back(p);
        if (parent) parent->child = p;
        RoutineHandle handle;
        handle._life = p->owned->life;
        Resume(p);
        return handle;
    }

    // Gives the routine an entry at the end of the array, waiting for nothing. When the array
    // grows, every routine is told where its entry went.
    static void List(RoutinePromise* p) {
        auto& states = World::Get().routines;
        if (states.size() == states.capacity()) {
            states.reserve(std::max<size_t>(256, states.capacity() * 2));
            for (RoutineState& s : states)
                if (s.promise) s.promise->state = &s;
        }
        states.push_back({p});
        p->state = &states.back();
    }

    static void Resume(RoutinePromise* p) { Resume(p, World::Get().frameCount); }

    // Only a routine that has an entry is resumed; its step may stop it (the entry goes) or
    // start others (the array grows), so the entry is not held across the step.
    static void Resume(RoutinePromise* p, int64_t frame) {
        RoutineState& s = *p->state;
        if (s.kind != WaitKind::Frames) ClearWait(p);  // a frame count is all a Frames wait holds
        s.kind = WaitKind::None;
        s.frame = frame;
        Step(p);
    }

    // Runs one step of a routine whose entry has been set for it.
    static void Step(RoutinePromise* p) {
        p->running = true;
        p->Handle().resume();
        p->running = false;
        if (p->stopped || p->Handle().done()) [[unlikely]] AfterStep(p);
    }

    [[gnu::noinline]] static void AfterStep(RoutinePromise* p) {
        if (p->stopped) {
            if (!p->parked) DestroyRoutine(p);
        } else {
            Finish(p);
        }
    }

    static void ClearWait(RoutinePromise* p) {
        LeaveEndOfFrame(p);
        RoutineOwned* o = p->owned;
        if (o->predicate) o->predicate = nullptr;
        if (o->operation) o->operation.reset();
        if (o->awaited) o->awaited.reset();
    }

    static void WaitEndOfFrame(RoutinePromise* p) {
        World& w = World::Get();
        p->endOfFrameSlot = static_cast<int32_t>(w.endOfFrameRoutines.size());
        w.endOfFrameRoutines.push_back(p);
    }

    static void LeaveEndOfFrame(RoutinePromise* p) {
        if (p->endOfFrameSlot < 0) return;
        World::Get().endOfFrameRoutines[p->endOfFrameSlot] = nullptr;
        p->endOfFrameSlot = -1;
    }

    // Takes the routine out of every list; its handle reads as ended from here on.
    static void Remove(RoutinePromise* p) {
        World& w = World::Get();
        LeaveEndOfFrame(p);
        if (p->state) {
            *p->state = {};
            w.routinesDirty = true;
            p->state = nullptr;
        }
        auto& own = p->owner->_routines;
        if (auto it = std::find(own.begin(), own.end(), p); it != own.end()) own.erase(it);
        p->owned->life->promise = nullptr;
    }

    static void Finish(RoutinePromise* p) {
        RoutinePromise* parent = p->parent;
        Remove(p);
        if (parent) parent->child = nullptr;
        DestroyRoutine(p);
        // A parent on the stack is the one starting this child: it continues by itself.
        if (parent && !parent->stopped && !parent->running && parent->state->kind == WaitKind::Child) Resume(parent);
    }

    // With `park`, a top-level routine that still has handles is kept for a later continue.
    static void Stop(RoutinePromise* p, bool park) {
        if (p->stopped) return;
        p->stopped = true;
        if (p->child) Stop(p->child, false);
        Remove(p);
        if (RoutinePromise* parent = p->parent; parent && parent->child == p) {
            parent->child = nullptr;
            if (!parent->stopped) {
                // Its child was stopped on its own: the parent carries on next frame.
                RoutineState* s = parent->state;
                s->kind = WaitKind::Frames;
                s->frame = World::Get().frameCount + 1;
            }
        }
        if (auto& life = p->owned->life; park && !p->parent && life.use_count() > 1) {
            p->parked = true;
            life->parked = p->Handle();
            p->owner->_parked.push_back(life);
            life.reset();  // the handles own the frame now
            return;
        }
        if (!p->running) DestroyRoutine(p);
    }

    static void StopAll(Behaviour* owner, bool park) {
        std::vector<RoutinePromise*> roots;
        for (RoutinePromise* p : owner->_routines)
            if (!p->parent) roots.push_back(p);
        for (RoutinePromise* p : roots) Stop(p, park);
        while (!owner->_routines.empty()) Stop(owner->_routines.back(), false);
    }

    // Frees the parked routines of an owner that is going away.
    static void DropParked(Behaviour* owner) {
        for (auto& weak : owner->_parked)
            if (auto life = weak.lock(); life && life->parked && life->parked.promise().owner == owner) {
                auto h = life->parked;
                life->parked = {};
                // On the call stack (it destroyed its own owner): freed when its step returns.
                if (h.promise().running) h.promise().parked = false;
                else DestroyRoutine(&h.promise());
            }
        owner->_parked.clear();
    }

    static RoutineHandle Continue(Behaviour* owner, const std::shared_ptr<RoutineLife>& life) {
        RoutinePromise* p = &life->parked.promise();
        life->parked = {};
        std::erase_if(owner->_parked, [&](const std::weak_ptr<RoutineLife>& x) {
            auto l = x.lock();
            return !l || l == life;
        });
        p->parked = false;
        p->stopped = false;
        p->owned->life = life;
        life->promise = p;
        List(p);  // waiting for nothing: the wait it was stopped in is over
        owner->_routines.push_back(p);
        RoutineHandle handle;
        handle._life = life;
        Resume(p);
        return handle;
    }

    static bool Due(const RoutineState& s, const World& w) {
        switch (s.kind) {
            case WaitKind::Frames: return w.frameCount >= s.frame;
            case WaitKind::ScaledTime: return w.frameCount > s.frame && w.time + 1e-9 >= s.until;
            case WaitKind::RealTime: return w.frameCount > s.frame && w.realtime + 1e-9 >= s.until;
            case WaitKind::Predicate: return w.frameCount > s.frame && s.promise->owned->predicate();
            case WaitKind::Operation: return w.frameCount > s.frame && s.promise->owned->operation->isDone();
            case WaitKind::Handle: return w.frameCount > s.frame && !s.promise->owned->awaited->promise;
            default: return false;
        }
    }

    static void Compact(World& w) {
        if (!w.routinesDirty) return;
        auto& states = w.routines;
        size_t out = 0;
        for (size_t i = 0; i < states.size(); ++i) {
            if (!states[i].promise) continue;
            states[out] = states[i];
            states[out].promise->state = &states[out];
            ++out;
        }
        states.resize(out);
        w.routinesDirty = false;
    }

    static void StepAll() {
        World& w = World::Get();
        auto& states = w.routines;
        const int64_t now = w.frameCount;
        // A routine started or continued during the pass has run its first step inside that
        // call and waits at least for the next frame, so the pass stops at the entries it
        // began with.
        const size_t count = states.size();
        for (size_t i = 0; i < count; ++i) {
            RoutineState& s = states[i];
            // The most common wait, a number of frames, is run here (it holds nothing to clear);
            // the others are tested in Due. A hole waits for nothing.
            if (s.kind == WaitKind::Frames) {
                if (now < s.frame || s.promise->running) continue;
                s.kind = WaitKind::None;
                s.frame = now;
                Step(s.promise);
            } else if (Due(s, w)) {
                // A polled wait runs game code, which may start or stop routines: the entry is
                // read again (by index, stable until the array is compacted).
                RoutinePromise* p = states[i].promise;
                if (p && !p->running) Resume(p, now);
            }
        }
        Compact(w);
    }

    // Drops the holes of the end-of-frame list and puts the waiting routines in the order they
    // were started.
    static void CompactEndOfFrame(World& w) {
        auto& list = w.endOfFrameRoutines;
        std::erase(list, nullptr);
        std::sort(list.begin(), list.end(), [](const RoutinePromise* a, const RoutinePromise* b) { return a->state < b->state; });
        for (size_t i = 0; i < list.size(); ++i) list[i]->endOfFrameSlot = static_cast<int32_t>(i);
    }

    static void StepEndOfFrame() {
        World& w = World::Get();
        if (w.endOfFrameRoutines.empty()) return;
        w.inEndOfFrame = true;
        CompactEndOfFrame(w);
        // Routines that start waiting during this step are due at the next frame's end.
        const size_t due = w.endOfFrameRoutines.size();
        for (size_t i = 0; i < due; ++i) {
            RoutinePromise* p = w.endOfFrameRoutines[i];
            if (p && !p->running && w.frameCount >= p->state->frame) Resume(p);
        }
        w.inEndOfFrame = false;
        CompactEndOfFrame(w);
        Compact(w);
    }
};

namespace {

// Sizes are rounded up to the grain; larger frames than kLargestPooled come from the heap.
constexpr std::size_t kFrameGrain = 16, kLargestPooled = 1024, kSlabSize = 64 * 1024;

struct FreeFrame {
    FreeFrame* next;
};

struct FramePool {
    std::mutex mutex;  // routines may be made (not run) on any thread
    FreeFrame* free[kLargestPooled / kFrameGrain] = {};
    std::vector<void*> slabs;  // kept for good: blocks only go back to their free list
    char* slab = nullptr;
    std::size_t slabLeft = 0;
};

FramePool& Pool() {
    static auto* pool = new FramePool();  // never freed: frames may outlive static destruction
    return *pool;
}

}  // namespace

// Under the address sanitizer, free blocks and the unused rest of a slab are poisoned, so a
// use of a freed frame is still reported.
void* AllocateRoutineFrame(std::size_t size) {
    if (size > kLargestPooled) return ::operator new(size);
    const std::size_t grains = (size + kFrameGrain - 1) / kFrameGrain, bytes = grains * kFrameGrain;
    FramePool& pool = Pool();
    std::lock_guard lock(pool.mutex);
    void* frame;
    if (FreeFrame* f = pool.free[grains - 1]) {
        ASAN_UNPOISON_MEMORY_REGION(f, sizeof(FreeFrame));
        pool.free[grains - 1] = f->next;
        frame = f;
    } else {
        if (pool.slabLeft < bytes) {
            pool.slab = static_cast<char*>(::operator new(kSlabSize));
            pool.slabs.push_back(pool.slab);
            pool.slabLeft = kSlabSize;
            ASAN_POISON_MEMORY_REGION(pool.slab, kSlabSize);
        }
        frame = pool.slab;
        pool.slab += bytes;
        pool.slabLeft -= bytes;
    }
    ASAN_UNPOISON_MEMORY_REGION(frame, size);
    return frame;
}

void FreeRoutineFrame(void* frame, std::size_t size) noexcept {
    if (size > kLargestPooled) return ::operator delete(frame);
    const std::size_t grains = (size + kFrameGrain - 1) / kFrameGrain;
    FramePool& pool = Pool();
    std::lock_guard lock(pool.mutex);
    auto* f = static_cast<FreeFrame*>(frame);
    f->next = pool.free[grains - 1];
    pool.free[grains - 1] = f;
    ASAN_POISON_MEMORY_REGION(frame, grains * kFrameGrain);
}

void RoutinePromise::unhandled_exception() noexcept {
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Log::Error(std::string("a step routine ended by an exception: ") + e.what());
    } catch (...) {
        Log::Error("a step routine ended by an exception");
    }
}

RoutineLife::~RoutineLife() {
    if (!parked) return;
    if (parked.promise().running) parked.promise().parked = false;  // freed when its step returns
    else DestroyRoutine(&parked.promise());
}

static_assert(std::is_trivially_destructible_v<RoutinePromise>, "what a routine owns goes in RoutineOwned");

void DestroyRoutine(RoutinePromise* p) {
    RoutineOwned* owned = p->owned;  // released after the frame's locals, as promise members were
    p->Handle().destroy();
    delete owned;
}

void StepRoutines() { RoutineScheduler::StepAll(); }
void DropRoutines(Behaviour* owner) {
    RoutineScheduler::StopAll(owner, false);
    RoutineScheduler::DropParked(owner);
}
void StepEndOfFrameRoutines() { RoutineScheduler::StepEndOfFrame(); }

}  // namespace detail

using detail::RoutineScheduler;
using detail::WaitKind;

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (_handle) detail::DestroyRoutine(&_handle.promise());
        _handle = other._handle;
        other._handle = {};
    }
    return *this;
}

Routine::~Routine() {
    if (_handle) detail::DestroyRoutine(&_handle.promise());
}

bool Routine::await_suspend(std::coroutine_handle<promise_type> parent) {
    detail::RoutinePromise& pp = parent.promise();
    if (pp.stopped) return true;            // the child frame goes with this awaiter
    RoutineScheduler::Start(pp.owner, Release(), &pp);
    if (pp.stopped) return true;            // freed by whoever resumed the parent
    if (!pp.child) return false;            // the child ended in its first step
    pp.state->kind = WaitKind::Child;
    return true;
}

// A stopped routine has no entry: it is freed when it suspends, or continued later without
// waiting, so its waits record nothing.
namespace {
detail::RoutineState* BeginWait(std::coroutine_handle<detail::RoutinePromise> h, WaitKind kind, int64_t frame) {
    detail::RoutineState* s = h.promise().state;
    if (!s) return nullptr;
    s->kind = kind;
    s->frame = frame;
    return s;
}
}  // namespace

void RoutineHandle::await_suspend(std::coroutine_handle<detail::RoutinePromise> h) const {
    if (BeginWait(h, WaitKind::Handle, World::Get().frameCount)) h.promise().owned->awaited = _life;
}

void WaitSeconds::await_suspend(std::coroutine_handle<detail::RoutinePromise> h) const {
    World& w = World::Get();
    if (detail::RoutineState* s = BeginWait(h, WaitKind::ScaledTime, w.frameCount)) s->until = w.time + seconds;
}

void WaitRealSeconds::await_suspend(std::coroutine_handle<detail::RoutinePromise> h) const {
    World& w = World::Get();
    if (detail::RoutineState* s = BeginWait(h, WaitKind::RealTime, w.frameCount)) s->until = w.realtime + seconds;
}

void WaitUntil::await_suspend(std::coroutine_handle<detail::RoutinePromise> h) {
    if (BeginWait(h, WaitKind::Predicate, World::Get().frameCount))
        h.promise().owned->predicate = std::move(predicate);
}

void WaitForEndOfFrame::await_suspend(std::coroutine_handle<detail::RoutinePromise> h) const {
    World& w = World::Get();
    if (BeginWait(h, WaitKind::EndOfFrame, w.inFrame && !w.inEndOfFrame ? w.frameCount : w.frameCount + 1))
        RoutineScheduler::WaitEndOfFrame(&h.promise());
}

bool WaitOperation::await_ready() const noexcept { return !operation || operation->isDone(); }

void WaitOperation::await_suspend(std::coroutine_handle<detail::RoutinePromise> h) {
    if (BeginWait(h, WaitKind::Operation, World::Get().frameCount))
        h.promise().owned->operation = std::move(operation);
}

// ---- Behaviour's routine API ----------------------------------------------------------------

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (!routine.valid()) return {};
    FN_FAIL_COND_V(!IsAlive() || !_enabled || !_gameObject->activeInHierarchy(), RoutineHandle(),
                   "StartRoutine: '" + name() + "' is not active and enabled; the routine does not run");
    return RoutineScheduler::Start(this, routine.Release(), nullptr);
}

void Behaviour::StopRoutine(RoutineHandle& handle) {
    if (!handle.IsRunning()) return;
    detail::RoutinePromise* p = handle._life->promise;
    FN_FAIL_COND(p->owner != this, "StopRoutine: the routine runs on another behaviour");
    RoutineScheduler::Stop(p, true);
}

void Behaviour::StopAllRoutines() {
    if (!_routines.empty()) RoutineScheduler::StopAll(this, true);
}

RoutineHandle Behaviour::StartRoutine(const RoutineHandle& stopped) {
    if (stopped.IsRunning()) return stopped;
    FN_FAIL_COND_V(!stopped.IsParked(), RoutineHandle(), "StartRoutine: that routine has ended; nothing to continue");
    FN_FAIL_COND_V(stopped._life->parked.promise().owner != this, RoutineHandle(),
                   "StartRoutine: that routine belongs to another behaviour");
    FN_FAIL_COND_V(!IsAlive() || !_enabled || !_gameObject->activeInHierarchy(), RoutineHandle(),
                   "StartRoutine: '" + name() + "' is not active and enabled; the routine does not run");
    return RoutineScheduler::Continue(this, stopped._life);
}

}  // namespace engine
