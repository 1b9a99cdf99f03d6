/*
 * Drives the game frame by frame and keeps the bookkeeping of which behaviours are awake, enabled,
 * started and listed for updates. All of it works on one shared World: the lifecycle functions
 * change flags and lists there, Tick walks them in a fixed order, and Time reads the clocks Tick
 * sets. Game code may create, disable or destroy things in the middle of a pass, so removal blanks
 * an entry first and the lists are closed up near the end of the frame. Shutdown destroys the
 * objects with their callbacks before resetting, while Reset goes straight to the initial state.
 */
#include "engine/Engine.h"
#include "engine/Input.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/Time.h"
#include "engine/detail/World.h"

namespace engine {

namespace detail {
void StepRoutines();
void StepEndOfFrameRoutines();
}  // namespace detail

// ---- World: lifecycle bookkeeping ------------------------------------------------------------

World& World::Get() {
    // Never destroyed: objects still alive at exit are not torn down behind the game's back.
    static World* world = new World();
    return *world;
}

World::World() { ResetAll(); }

// Only the root's scene field is read, so a child belongs to whatever scene its topmost parent is
// in.
SceneData* World::SceneOf(const GameObject* o) {
    while (o->_parent) o = o->_parent;
    return o->_scene;
}

SceneData* World::FindScene(int handle) const {
    if (handle == 0) return nullptr;
    for (auto& s : scenes)
        if (s->handle == handle) return s.get();
    if (kept && kept->handle == handle) return kept.get();
    return nullptr;
}

// A scene being built takes precedence, so objects made by its builder land in it and not in the
// active scene.
SceneData* World::TargetSceneForNewObjects() { return building ? building : active; }

namespace {
void AddTo(std::vector<ListedBehaviour>& list, Behaviour* b, int32_t& slot) {
    slot = static_cast<int32_t>(list.size());
    list.push_back({b, World::CanRun(b)});
}
}  // namespace

// Adds the behaviour to all three lists whether or not it can run yet; the runs flag decides that.
// There is no test for a second call, which would list it twice and count it twice.
void World::Register(Behaviour* b) {
    ++liveBehaviours;
    b->_registered = true;
    AddTo(fixedList, b, b->_fixedSlot);
    AddTo(updateList, b, b->_updateSlot);
    AddTo(lateList, b, b->_lateSlot);
}

void World::Unregister(Behaviour* b) {
    if (!b->_registered) return;
    b->_registered = false;
    --liveBehaviours;
    Unlist(fixedList, b->_fixedSlot);
    Unlist(updateList, b->_updateSlot);
    Unlist(lateList, b->_lateSlot);
}

// Blanks the entry instead of erasing it, because RunHook may be walking this list by index and
// the other behaviours' slots must stay valid. A slot of -1 means not listed.
void World::Unlist(std::vector<ListedBehaviour>& list, int32_t& slot) {
    if (slot < 0) return;
    list[slot] = {};
    slot = -1;
    listsDirty = true;
}

// The lists hold a copy of CanRun's answer, so this must follow each change to _onEnableCalled or
// _started, or the passes act on the old state.
void World::ListRuns(Behaviour* b) {
    const bool runs = CanRun(b);
    if (b->_fixedSlot >= 0) fixedList[b->_fixedSlot].runs = runs;
    if (b->_updateSlot >= 0) updateList[b->_updateSlot].runs = runs;
    if (b->_lateSlot >= 0) lateList[b->_lateSlot].runs = runs;
}

namespace {
template <int32_t Behaviour::*Slot>
void Compact(std::vector<ListedBehaviour>& list) {
    // Closes the gaps in order and corrects the stored slots: from A, blank, C, the entry C moves
    // from 2 to 1. The write position never passes the read position, so no unread entry is lost.
    size_t out = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        if (!list[i].behaviour) continue;
        list[i].behaviour->*Slot = static_cast<int32_t>(out);
        list[out++] = list[i];
    }
    list.resize(out);
}
}  // namespace

void World::CompactLists() {
    if (!listsDirty) return;
    Compact<&Behaviour::_fixedSlot>(fixedList);
    Compact<&Behaviour::_updateSlot>(updateList);
    Compact<&Behaviour::_lateSlot>(lateList);
    listsDirty = false;
}

void World::Wake(Behaviour* b) {
    if (b->_awoken) return;
    // Set before the call, so that Awake cannot be entered twice if it leads back here.
    b->_awoken = true;
    b->Awake();
}

// Does nothing unless the behaviour is alive, awake, enabled and active in the hierarchy, so it
// can be called whenever one of these may have changed. Start is only queued here and runs later,
// in RunStarts; _startQueued keeps repeated toggling from queueing it twice.
void World::Enable(Behaviour* b) {
    if (!b->IsAlive() || b->_onEnableCalled || !b->_awoken || !b->_enabled || !b->_gameObject->activeInHierarchy()) return;
    b->_onEnableCalled = true;
    Get().ListRuns(b);
    if (!b->_started && !b->_startQueued) {
        b->_startQueued = true;
        Get().startQueue.emplace_back(b);
    }
    b->OnEnable();
}

// The flag test pairs each OnDisable with an earlier OnEnable. Routines are stopped before
// OnDisable runs, so enabling again does not resume them.
void World::Disable(Behaviour* b) {
    if (!b->_onEnableCalled) return;
    b->_onEnableCalled = false;
    Get().ListRuns(b);
    b->StopAllRoutines();
    b->OnDisable();
}

bool World::CanRun(const Behaviour* b) { return b->_onEnableCalled && b->_started; }

void World::RunStarts() {
    std::vector<Ref<Behaviour>> queue;
    // Taking the queue first means that behaviours enabled by a Start wait for the next call, and
    // that the loop never walks a vector that is growing.
    queue.swap(startQueue);
    for (auto& ref : queue) {
        Behaviour* b = ref.get();
        if (!b) continue;
        b->_startQueued = false;
        if (b->_started || !b->_onEnableCalled) continue;  // queued again when enabled
        b->_started = true;
        // Marked as running before Start; as Tick calls RunStarts ahead of the passes, the first
        // Update comes in the same frame.
        ListRuns(b);
        b->Start();
    }
}

// Destroys the object, its children and their components: OnDisable for all, then OnDestroy
// for all that woke, then the memory.
void World::DestroyObjectTree(GameObject* root) {
    if (!root || !root->IsAlive()) return;
    // References, not pointers, because the callbacks below may destroy some of these objects. The
    // tree is gathered parent first, so parents also get their callbacks before their children.
    std::vector<Ref<GameObject>> objects;
    std::function<void(GameObject*)> collect = [&](GameObject* o) {
        o->_destroyRequested = true;
        objects.emplace_back(o);
        for (auto& c : o->_children) collect(c.get());
    };
    collect(root);
    std::vector<Ref<Behaviour>> behaviours;
    for (auto& o : objects)
        for (auto& c : o->_components)
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
                c->_destroyRequested = true;
                behaviours.emplace_back(b);
            }
    for (auto& b : behaviours)
        if (b) Disable(b.get());
    for (auto& b : behaviours) {
        if (!b) continue;
        // Stops again what an OnDisable above may have started. Clearing _awoken before OnDestroy
        // keeps a nested destroy from calling it a second time.
        b->StopAllRoutines();
        if (b->_awoken) {
            b->_awoken = false;
            b->OnDestroy();
        }
    }
    if (!root->IsAlive()) return;
    // Detaching hands over ownership of the root, so the reset frees it once it has left its
    // siblings' list.
    auto owned = root->DetachFromSiblings();
    owned.reset();
}

void World::DestroyComponent(Component* c) {
    if (!c || !c->IsAlive()) return;
    GameObject* o = c->gameObject();
    FN_FAIL_COND(c == o->transform(), "Destroy: a Transform cannot be destroyed; destroy its GameObject ('" + o->name() + "')");
    c->_destroyRequested = true;
    // OnDisable and OnDestroy are game code and may destroy this very component, so the guard is
    // tested again after each of them.
    Ref<Component> guard(c);
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        Disable(b);
        if (guard) b->StopAllRoutines();
        if (guard && b->_awoken) {
            b->_awoken = false;
            b->OnDestroy();
        }
    }
    if (!guard) return;
    auto& list = o->_components;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == c) {
            // Moved out before the erase, so the destructor runs at the end of this block, when
            // the list is whole again.
            auto owned = std::move(list[i]);
            list.erase(list.begin() + i);
            break;
        }
}

// An entry taken out during the pass (destroyed, disabled, not overridden) is skipped at once.
// Entries added during the pass are of behaviours that have not started yet, so the pass stops
// at the entries it began with.
template <void (Behaviour::*Hook)()>
void RunHook(const std::vector<ListedBehaviour>& list) {
    // The walk uses an index because a hook may add behaviours to this same list, and growth would
    // invalidate iterators.
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i)
        if (list[i].runs) (list[i].behaviour->*Hook)();
}

void World::RunFixedUpdate() { RunHook<&Behaviour::FixedUpdate>(fixedList); }
void World::RunUpdate() { RunHook<&Behaviour::Update>(updateList); }
void World::RunLateUpdate() { RunHook<&Behaviour::LateUpdate>(lateList); }

void World::RunDestroyQueue() {
    // Repeats until nothing is queued, so objects whose destruction queues others all go in the
    // same frame. A reference already emptied is skipped.
    while (!destroyQueue.empty()) {
        std::vector<Ref<Object>> batch;
        batch.swap(destroyQueue);
        for (auto& ref : batch)
            if (Object* o = ref.get()) o->DestroyNow();
    }
}

// Returns the world to its initial state and also serves as the constructor's set-up. It makes no
// OnDisable or OnDestroy calls of its own; Shutdown does that work first.
void World::ResetAll() {
    scenes.clear();
    kept.reset();
    for (auto& r : routines)
        if (r.promise) detail::DestroyRoutine(r.promise);
    routines.clear();
    routinesDirty = false;
    endOfFrameRoutines.clear();
    fixedList.clear();
    updateList.clear();
    lateList.clear();
    listsDirty = false;
    startQueue.clear();
    destroyQueue.clear();
    for (auto& s : steps) s.clear();
    time = unscaledTime = realtime = fixedAccumulator = 0;
    deltaTime = unscaledDeltaTime = 0;
    frameDeltaDefault = 1.0f / 60.0f;
    timeScale = 1;
    fixedDeltaTime = 0.02f;
    maximumDeltaTime = 1.0f / 3.0f;
    frameCount = 0;
    inFrame = inFixedStep = inEndOfFrame = quitRequested = false;
    building = nullptr;
    builders.clear();
    sources.clear();
    pendingSceneOps.clear();
    endOfFrameLoads.clear();
    sceneLoaded.items.clear();
    sceneUnloaded.items.clear();
    activeSceneChanged.items.clear();
    builders["empty"] = [](Scene) { return true; };
    kept = std::make_unique<SceneData>();
    kept->name = "DontDestroyOnLoad";
    // The handle counter is not reset with the rest, so a handle kept from before a reset does not
    // match a new scene.
    kept->handle = ++nextSceneHandle;
    auto first = std::make_unique<SceneData>();
    first->handle = ++nextSceneHandle;
    active = first.get();
    scenes.push_back(std::move(first));
}

// ---- Engine ---------------------------------------------------------------------------------

namespace {

void RunSlot(FrameSlot slot) {
    auto& list = World::Get().steps[static_cast<int>(slot)];
    // Steps added while running start next frame; removed ones are skipped at once.
    size_t n = list.size();
    for (size_t i = 0; i < n && i < list.size(); ++i) {
        if (list[i].step) {
            // Runs a copy, because the step may remove itself or add others, which would clear or
            // move the stored callable while it is executing.
            auto step = list[i].step;
            step();
        }
    }
}

}  // namespace

void Engine::Tick() { Tick(World::Get().frameDeltaDefault); }

void Engine::Tick(float delta) {
    World& w = World::Get();
    FN_FAIL_COND(w.inFrame, "Engine::Tick: called inside a frame");
    // A negative delta counts as 0, so the clocks never run backwards.
    if (delta < 0) delta = 0;
    w.inFrame = true;
    ++w.frameCount;
    w.unscaledDeltaTime = delta;
    w.deltaTime = delta * w.timeScale;
    w.time += w.deltaTime;
    w.unscaledTime += delta;
    w.realtime += delta;

    // Work posted to the main thread and queued scene changes come before RunStarts, so behaviours
    // they enable can start in this frame.
    MainThread::Drain();
    {
        std::vector<PendingSceneOp> ops;
        ops.swap(w.pendingSceneOps);
        w.RunPendingSceneOps(ops);
    }
    w.RunStarts();
    Input::NewFrame();  // this frame's touches and keys, before any game code reads them
    RunSlot(FrameSlot::EarlyUpdate);

    // The cap limits the catch-up after a long frame: a delta of 1 s at scale 1, with the default
    // cap, adds 0.333, which is 16 steps of 0.02 with 0.013 left for the next frame.
    w.fixedAccumulator += std::min(delta, w.maximumDeltaTime) * w.timeScale;
    // The tiny allowance lets a step run when rounding leaves the sum just short. That can push
    // the remainder slightly below 0, which is corrected after the loop.
    while (w.fixedDeltaTime > 0 && w.fixedAccumulator + 1e-9 >= w.fixedDeltaTime) {
        w.fixedAccumulator -= w.fixedDeltaTime;
        w.inFixedStep = true;
        w.RunFixedUpdate();
        RunSlot(FrameSlot::FixedStep);
        w.inFixedStep = false;
    }
    if (w.fixedAccumulator < 0) w.fixedAccumulator = 0;

    w.RunUpdate();
    // Routines resume between Update and LateUpdate, so LateUpdate sees what both have done.
    detail::StepRoutines();
    RunSlot(FrameSlot::Animation);
    w.RunLateUpdate();
    RunSlot(FrameSlot::Render);
    detail::StepEndOfFrameRoutines();
    // Objects queued for destruction last until the frame has been rendered. The lists are
    // compacted afterwards, since destruction blanks more entries and no pass is walking them now.
    w.RunDestroyQueue();
    w.CompactLists();
    for (auto& list : w.steps) std::erase_if(list, [](const FrameStep& s) { return !s.step; });
    w.inFrame = false;

    // These loads run after inFrame is cleared, with this frame's destruction finished. Behaviours
    // they enable are started by the next Tick.
    std::vector<PendingSceneOp> loads;
    loads.swap(w.endOfFrameLoads);
    w.RunPendingSceneOps(loads);
}

void Engine::SetFrameDelta(float seconds) { World::Get().frameDeltaDefault = seconds > 0 ? seconds : 0; }
float Engine::FrameDelta() { return World::Get().frameDeltaDefault; }
bool Engine::InFrame() { return World::Get().inFrame; }

int Engine::AddStep(FrameSlot slot, std::function<void()> step, int order) {
    World& w = World::Get();
    FN_FAIL_COND_V(slot == FrameSlot::Count || !step, 0, "Engine::AddStep: bad slot or empty step");
    auto& list = w.steps[static_cast<int>(slot)];
    int id = ++w.nextStepId;
    // Finds the place after all steps of equal order, so ties run in the order they were added:
    // with orders 0 and 5 present, another 0 goes between them.
    auto at = std::upper_bound(list.begin(), list.end(), order, [](int o, const FrameStep& s) { return o < s.order; });
    list.insert(at, FrameStep{id, order, std::move(step)});
    return id;
}

// During a frame the step is only emptied, since RunSlot may be walking the list, and Tick erases
// it at the end. Outside a frame it is erased at once. An unknown id is ignored.
void Engine::RemoveStep(int id) {
    World& w = World::Get();
    for (auto& list : w.steps)
        for (auto& s : list)
            if (s.id == id) {
                s.step = nullptr;
                if (!w.inFrame) std::erase_if(list, [](const FrameStep& x) { return !x.step; });
                return;
            }
}

bool Engine::HasStep(int id) {
    if (id == 0) return false;
    for (const auto& list : World::Get().steps)
        for (const auto& s : list)
            if (s.id == id && s.step) return true;
    return false;
}

namespace {
template <typename F>
void ForEachWokenBehaviour(F&& call) {
    // Gathers the behaviours before calling any, so callbacks may create or destroy objects
    // freely. Ones that have not woken are gathered too, hence the _awoken test in each caller.
    std::vector<Ref<Behaviour>> all;
    GameObject::ForEachObject(
        [&](GameObject* o) {
            for (int i = 0; i < o->componentCount(); ++i)
                if (auto* b = dynamic_cast<Behaviour*>(o->GetComponentAt(i))) all.emplace_back(b);
            return true;
        },
        true);
    for (auto& ref : all)
        if (ref) call(ref.get());
}
}  // namespace

void Engine::SendApplicationPause(bool paused) {
    ForEachWokenBehaviour([&](Behaviour* b) {
        if (b->_awoken) b->OnApplicationPause(paused);
    });
}

void Engine::SendApplicationFocus(bool focused) {
    ForEachWokenBehaviour([&](Behaviour* b) {
        if (b->_awoken) b->OnApplicationFocus(focused);
    });
}

void Engine::SendApplicationQuit() {
    ForEachWokenBehaviour([&](Behaviour* b) {
        if (b->_awoken) b->OnApplicationQuit();
    });
}

// Moves the realtime clock alone, for time that passes without a frame; time and unscaledTime stay
// put.
void Engine::AdvanceRealtime(double seconds) {
    if (seconds > 0) World::Get().realtime += seconds;
}

// Raises a flag that Tick does not look at, so stopping is up to whoever drives the frames.
void Engine::Quit() { World::Get().quitRequested = true; }
bool Engine::QuitRequested() { return World::Get().quitRequested; }
int Engine::LiveObjectCount() { return World::Get().liveObjects; }
int Engine::LiveBehaviourCount() { return World::Get().liveBehaviours; }

void Engine::Shutdown() {
    // Sent while everything still exists, so quit handlers can reach other objects. The kept scene
    // is destroyed last.
    SendApplicationQuit();
    World& w = World::Get();
    auto destroyScene = [&](SceneData* s) {
        while (!s->roots.empty()) {
            GameObject* root = s->roots.back().get();
            w.DestroyObjectTree(root);
            // Drops a root that is still listed after the destroy call, so the loop always ends.
            if (!s->roots.empty() && s->roots.back().get() == root) s->roots.pop_back();
        }
    };
    for (auto& s : w.scenes) destroyScene(s.get());
    destroyScene(w.kept.get());
    w.ResetAll();
}

void Engine::Reset() { World::Get().ResetAll(); }

// ---- Time -----------------------------------------------------------------------------------

float Time::deltaTime() {
    World& w = World::Get();
    // Inside a fixed step game code sees the step's length, for example 0.02, and not the frame's
    // 0.0167.
    return w.inFixedStep ? w.fixedDeltaTime : w.deltaTime;
}
float Time::unscaledDeltaTime() { return World::Get().unscaledDeltaTime; }
float Time::time() { return static_cast<float>(World::Get().time); }
double Time::timeAsDouble() { return World::Get().time; }
float Time::unscaledTime() { return static_cast<float>(World::Get().unscaledTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(World::Get().realtime); }
double Time::realtimeAsDouble() { return World::Get().realtime; }
int Time::frameCount() { return static_cast<int>(World::Get().frameCount); }
float Time::timeScale() { return World::Get().timeScale; }
// At 0 the scaled clock and the fixed steps stop while Update still runs. The deltaTime of the
// current frame is already set and changes with the next Tick.
void Time::timeScale(float scale) { World::Get().timeScale = scale < 0 ? 0 : scale; }
float Time::fixedDeltaTime() { return World::Get().fixedDeltaTime; }
// Falls back to 0.02 for zero or less, as the fixed loop needs a positive step to advance.
void Time::fixedDeltaTime(float seconds) { World::Get().fixedDeltaTime = seconds > 0 ? seconds : 0.02f; }
float Time::maximumDeltaTime() { return World::Get().maximumDeltaTime; }
void Time::maximumDeltaTime(float seconds) { World::Get().maximumDeltaTime = seconds > 0 ? seconds : 1.0f / 3.0f; }
bool Time::inFixedTimeStep() { return World::Get().inFixedStep; }

}  // namespace engine
