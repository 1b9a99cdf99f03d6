#pragma once
// Engine-internal state shared by the object model, frame loop, routines and scenes. Not for
// game code: only src/engine/*.cpp include it.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace engine {

struct SceneData {
    int handle = 0;
    std::string name;
    std::vector<std::unique_ptr<GameObject>> roots;
};

template <typename F>
struct HandlerList {
    std::vector<std::pair<int, std::function<F>>> items;
    int Add(std::function<F> f, int& nextId) {
        items.emplace_back(++nextId, std::move(f));
        return nextId;
    }
    void Remove(int id) {
        for (auto& [i, f] : items)
            if (i == id) f = nullptr;
    }
    template <typename... A>
    void Call(A... args) {
        // Calls the handlers present now; removal during the call takes effect at once.
        size_t n = items.size();
        for (size_t k = 0; k < n && k < items.size(); ++k) {
            auto f = items[k].second;
            if (f) f(args...);
        }
        std::erase_if(items, [](auto& p) { return !p.second; });
    }
};

struct PendingSceneOp {
    enum Kind { Load, Unload } kind = Load;
    std::string name;
    LoadSceneMode mode = LoadSceneMode::Single;
    std::shared_ptr<AsyncOperation> operation;
};

struct FrameStep {
    int id;
    int order;
    std::function<void()> step;
};

// An entry of a frame list: the behaviour and whether it runs its hooks now (started, and
// enabled on an active object). The flag sits beside the pointer, so a frame reads nothing of a
// behaviour that does not run.
struct ListedBehaviour {
    Behaviour* behaviour = nullptr;  // null: a hole, dropped when the lists are compacted
    bool runs = false;
};

struct World {
    static World& Get();
    World();

    // ---- time
    double time = 0, unscaledTime = 0, realtime = 0, fixedAccumulator = 0;
    float deltaTime = 0, unscaledDeltaTime = 0, frameDeltaDefault = 1.0f / 60.0f;
    float timeScale = 1, fixedDeltaTime = 0.02f, maximumDeltaTime = 1.0f / 3.0f;
    int64_t frameCount = 0;
    bool inFrame = false, inFixedStep = false, inEndOfFrame = false, quitRequested = false;

    // ---- scenes
    std::vector<std::unique_ptr<SceneData>> scenes;  // loaded, in load order
    std::unique_ptr<SceneData> kept;                 // DontDestroyOnLoad
    SceneData* active = nullptr;
    SceneData* building = nullptr;                   // new objects go here while a scene builds
    int nextSceneHandle = 0;
    std::map<std::string, SceneBuilder> builders;
    std::vector<std::pair<int, SceneSource>> sources;
    std::vector<PendingSceneOp> pendingSceneOps;     // start of next frame
    std::vector<PendingSceneOp> endOfFrameLoads;     // sync loads asked for during a frame
    HandlerList<void(Scene, LoadSceneMode)> sceneLoaded;
    HandlerList<void(Scene)> sceneUnloaded;
    HandlerList<void(Scene, Scene)> activeSceneChanged;
    int nextHandlerId = 0;

    // ---- behaviours (frame lists hold null holes until compacted)
    std::vector<ListedBehaviour> fixedList, updateList, lateList;
    bool listsDirty = false;
    std::vector<Ref<Behaviour>> startQueue;
    std::vector<Ref<Object>> destroyQueue;
    int liveObjects = 0, liveBehaviours = 0;

    // ---- step routines: their states in start order (holes until compacted)
    std::vector<detail::RoutineState> routines;
    bool routinesDirty = false;
    // The routines waiting for the end of a frame, so that step visits only them (null holes
    // until it has run).
    std::vector<detail::RoutinePromise*> endOfFrameRoutines;

    // ---- frame slots
    std::vector<FrameStep> steps[static_cast<int>(FrameSlot::Count)];
    int nextStepId = 0;

    // ---- lifecycle
    static SceneData* SceneOf(const GameObject* o);
    SceneData* FindScene(int handle) const;
    SceneData* TargetSceneForNewObjects();
    void Register(Behaviour* b);
    void Unregister(Behaviour* b);
    void CompactLists();
    // Takes the behaviour out of one frame list (a base hook that is not overridden).
    void Unlist(std::vector<ListedBehaviour>& list, int32_t& slot);
    // Copies CanRun into the behaviour's frame list entries; called on every change of it.
    void ListRuns(Behaviour* b);
    // Runs Awake / OnEnable or OnDisable for behaviours whose running state changed.
    static void Wake(Behaviour* b);
    static void Enable(Behaviour* b);
    static void Disable(Behaviour* b);
    static bool CanRun(const Behaviour* b);
    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void RunDestroyQueue();
    void DestroyObjectTree(GameObject* root);
    void DestroyComponent(Component* c);
    void ResetAll();

    // ---- scenes
    Scene MakeScene(const std::string& name);
    bool BuildScene(SceneData* scene, const std::string& name);
    bool DoLoad(const std::string& name, LoadSceneMode mode);
    bool DoUnload(SceneData* scene);
    void UnloadAllForSingle();
    void RunPendingSceneOps(std::vector<PendingSceneOp>& ops);
};

}  // namespace engine
