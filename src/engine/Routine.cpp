#include "engine/Routine.h"

#include <algorithm>
#include <exception>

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
        World& w = World::Get();
        RoutinePromise* p = &h.promise();
        p->owner = owner;
        p->parent = parent;
        p->life = std::make_shared<RoutineLife>();
        p->life->promise = p;
        p->slot = static_cast<int32_t>(w.routines.size());
        w.routines.push_back(p);
        owner->_routines.push_back(p);
        if (parent) parent->child = p;
        RoutineHandle handle;
        handle._life = p->life;
        Resume(p);
        return handle;
    }

    static void Resume(RoutinePromise* p) { Resume(p, World::Get().frameCount); }

    static void Resume(RoutinePromise* p, int64_t frame) {
        if (p->kind != WaitKind::Frames) ClearWait(p);  // a frame count is all a Frames wait holds
        p->kind = WaitKind::None;
        p->frame = frame;
        p->running = true;
        p->Handle().resume();
        p->running = false;
        if (p->stopped) {
            if (!p->parked) p->Handle().destroy();
        } else if (p->Handle().done()) {
            Finish(p);
        }
    }

    static void ClearWait(RoutinePromise* p) {
        LeaveEndOfFrame(p);
        if (p->predicate) p->predicate = nullptr;
        if (p->operation) p->operation.reset();
        if (p->awaited) p->awaited.reset();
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
        if (p->slot >= 0) {
            w.routines[p->slot] = nullptr;
            w.routinesDirty = true;
            p->slot = -1;
        }
        auto& own = p->owner->_routines;
        if (auto it = std::find(own.begin(), own.end(), p); it != own.end()) own.erase(it);
        p->life->promise = nullptr;
    }

    static void Finish(RoutinePromise* p) {
        RoutinePromise* parent = p->parent;
        Remove(p);
        if (parent) parent->child = nullptr;
        p->Handle().destroy();
        // A parent on the stack is the one starting this child: it continues by itself.
        if (parent && !parent->stopped && !parent->running && parent->kind == WaitKind::Child) Resume(parent);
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
                parent->kind = WaitKind::Frames;
                parent->frame = World::Get().frameCount + 1;
            }
        }
        if (park && !p->parent && p->life.use_count() > 1) {
            p->parked = true;
            p->life->parked = p->Handle();
            p->owner->_parked.push_back(p->life);
            p->life.reset();  // the handles own the frame now
            return;
        }
        if (!p->running) p->Handle().destroy();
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
                else h.destroy();
            }
        owner->_parked.clear();
    }

    static RoutineHandle Continue(Behaviour* owner, const std::shared_ptr<RoutineLife>& life) {
        World& w = World::Get();
        RoutinePromise* p = &life->parked.promise();
        life->parked = {};
        std::erase_if(owner->_parked, [&](const std::weak_ptr<RoutineLife>& x) {
            auto l = x.lock();
            return !l || l == life;
        });
        p->parked = false;
        p->stopped = false;
        p->life = life;
        life->promise = p;
        p->slot = static_cast<int32_t>(w.routines.size());
        w.routines.push_back(p);
        owner->_routines.push_back(p);
        RoutineHandle handle;
        handle._life = life;
        Resume(p);
        return handle;
    }

    static bool Due(const RoutinePromise* p, const World& w) {
        switch (p->kind) {
            case WaitKind::Frames: return w.frameCount >= p->frame;
            case WaitKind::ScaledTime: return w.frameCount > p->frame && w.time + 1e-9 >= p->until;
            case WaitKind::RealTime: return w.frameCount > p->frame && w.realtime + 1e-9 >= p->until;
            case WaitKind::Predicate: return w.frameCount > p->frame && p->predicate();
            case WaitKind::Operation: return w.frameCount > p->frame && p->operation->isDone();
            case WaitKind::Handle: return w.frameCount > p->frame && !p->awaited->promise;
            default: return false;
        }
    }

    static void Compact(World& w) {
        if (!w.routinesDirty) return;
        size_t out = 0;
        for (size_t i = 0; i < w.routines.size(); ++i) {
            RoutinePromise* p = w.routines[i];
            if (!p) continue;
            p->slot = static_cast<int32_t>(out);
            w.routines[out++] = p;
        }
        w.routines.resize(out);
        w.routinesDirty = false;
    }

    static void StepAll() {
        World& w = World::Get();
        const int64_t now = w.frameCount;
        for (size_t i = 0; i < w.routines.size(); ++i) {
            RoutinePromise* p = w.routines[i];
            if (!p || p->running) continue;
            // The most common wait, a number of frames, is tested here; the others in Due.
            if (p->kind == WaitKind::Frames ? now >= p->frame : Due(p, w)) Resume(p, now);
        }
        Compact(w);
    }

    // Drops the holes of the end-of-frame list and puts the waiting routines in the order they
    // were started.
    static void CompactEndOfFrame(World& w) {
        auto& list = w.endOfFrameRoutines;
        std::erase(list, nullptr);
        std::sort(list.begin(), list.end(), [](const RoutinePromise* a, const RoutinePromise* b) { return a->slot < b->slot; });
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
            if (p && !p->running && w.frameCount >= p->frame) Resume(p);
        }
        w.inEndOfFrame = false;
        CompactEndOfFrame(w);
        Compact(w);
    }
};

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
    else parked.destroy();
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
        if (_handle) _handle.destroy();
        _handle = other._handle;
        other._handle = {};
    }
    return *this;
}

Routine::~Routine() {
    if (_handle) _handle.destroy();
}

bool Routine::await_suspend(std::coroutine_handle<promise_type> parent) {
    detail::RoutinePromise& pp = parent.promise();
    if (pp.stopped) return true;            // the child frame goes with this awaiter
    RoutineScheduler::Start(pp.owner, Release(), &pp);
    if (pp.stopped) return true;            // freed by whoever resumed the parent
    if (!pp.child) return false;            // the child ended in its first step
    pp.kind = WaitKind::Child;
    return true;
}

void RoutineHandle::await_suspend(std::coroutine_handle<detail::RoutinePromise> h) const {
    auto& p = h.promise();
    p.kind = WaitKind::Handle;
    p.awaited = _life;
    p.frame = World::Get().frameCount;
}

void WaitSeconds::await_suspend(std::coroutine_handle<detail::RoutinePromise> h) const {
    World& w = World::Get();
    auto& p = h.promise();
    p.kind = WaitKind::ScaledTime;
    p.frame = w.frameCount;
    p.until = w.time + seconds;
}

void WaitRealSeconds::await_suspend(std::coroutine_handle<detail::RoutinePromise> h) const {
    World& w = World::Get();
    auto& p = h.promise();
    p.kind = WaitKind::RealTime;
    p.frame = w.frameCount;
    p.until = w.realtime + seconds;
}

void WaitUntil::await_suspend(std::coroutine_handle<detail::RoutinePromise> h) {
    auto& p = h.promise();
    p.kind = WaitKind::Predicate;
    p.frame = World::Get().frameCount;
    p.predicate = std::move(predicate);
}

void WaitForEndOfFrame::await_suspend(std::coroutine_handle<detail::RoutinePromise> h) const {
    World& w = World::Get();
    auto& p = h.promise();
    p.kind = WaitKind::EndOfFrame;
    p.frame = w.inFrame && !w.inEndOfFrame ? w.frameCount : w.frameCount + 1;
    if (!p.stopped) RoutineScheduler::WaitEndOfFrame(&p);  // a stopped one is freed when it suspends
}

bool WaitOperation::await_ready() const noexcept { return !operation || operation->isDone(); }

void WaitOperation::await_suspend(std::coroutine_handle<detail::RoutinePromise> h) {
    auto& p = h.promise();
    p.kind = WaitKind::Operation;
    p.frame = World::Get().frameCount;
    p.operation = std::move(operation);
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
