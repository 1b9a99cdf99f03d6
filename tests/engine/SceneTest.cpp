/*
 * Checks how SceneManager loads, unloads and switches scenes: which objects live on, which scene
 * is active and in what order the notifications arrive. Builders registered by name, or sources
 * that accept a name, fill a new scene, while probes and SceneLog write into one journal so that
 * object and scene events form a single sequence. Called between frames, LoadScene has finished
 * when it returns; called during a frame, it takes effect at the end of that frame. The async
 * forms return an operation that a later Engine::Tick completes, so those tests tick before they
 * look at the result.
 */
#include <gtest/gtest.h>

#include "engine/AsyncOperation.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "LifecycleProbe.h"

using namespace engine;
using enginetest::AddProbe;
using enginetest::Journal;
using enginetest::Probe;
using Lines = std::vector<std::string>;

namespace {

// Records the scene notifications as "loaded:<name>:<mode>", "unloaded:<name>",
// "active:<previous>-><next>".
struct SceneLog {
    Journal& j;
    // The handlers are added on construction, so events from before that are not recorded; tests
    // create the log just ahead of the change they check.
    explicit SceneLog(Journal& journal) : j(journal) {
        SceneManager::AddSceneLoaded([this](Scene s, LoadSceneMode m) {
            j.Add("loaded:" + s.name() + (m == LoadSceneMode::Single ? ":single" : ":additive"));
        });
        SceneManager::AddSceneUnloaded([this](Scene s) { j.Add("unloaded:" + s.name()); });
        SceneManager::AddActiveSceneChanged(
            [this](Scene a, Scene b) { j.Add("active:" + a.name() + "->" + b.name()); });
    }
};

}  // namespace

TEST(Scenes, StartsInOneUntitledSceneThatOwnsNewObjects) {
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    Scene active = SceneManager::GetActiveScene();
    EXPECT_TRUE(active.IsValid());
    EXPECT_EQ(active.name(), "");
    auto* go = GameObject::Create("a");
    GameObject::Create("b", go);
    EXPECT_EQ(go->scene(), active);
    EXPECT_EQ(go->GetChild(0)->scene(), active);
    // "b" hangs under "a" and so is in the scene without being one of its roots.
    EXPECT_EQ(active.rootCount(), 1);
}

TEST(Scenes, SingleLoadDestroysTheOldSceneButKeepsSurvivors) {
    Journal j;
    auto* doomed = GameObject::Create("doomed");
    AddProbe(doomed, j);
    auto* keeper = GameObject::Create("keeper");
    AddProbe(keeper, j);
    Object::DontDestroyOnLoad(keeper);
    // Created under an object that is already kept, so it survives the load along with its parent.
    auto* child = GameObject::Create("child", keeper);
    // A Ref turns false once its object is destroyed, which makes it possible to ask about
    // "doomed" after the load, when the raw pointer must no longer be used.
    Ref<GameObject> doomedRef(doomed), keeperRef(keeper), childRef(child);
    Scene before = SceneManager::GetActiveScene();
    SceneLog log(j);
    j.Take();

    ASSERT_TRUE(SceneManager::LoadScene("empty"));
    // The old objects go first, then come the unload, the change of active scene and, last, the
    // loaded notification.
    EXPECT_EQ(j.Take(), (Lines{"doomed.OnDisable", "doomed.OnDestroy", "unloaded:", "active:->empty",
                               "loaded:empty:single"}))
        << "the previous scene, gone by then, reads as invalid with no name";
    EXPECT_FALSE(doomedRef);
    EXPECT_TRUE(keeperRef);
    EXPECT_TRUE(childRef);
    EXPECT_FALSE(before.IsValid());
    EXPECT_EQ(keeper->scene().name(), "DontDestroyOnLoad");
    // The scene that holds the kept objects has a name but is not part of the count.
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "empty");
    EXPECT_EQ(GameObject::Find("child"), child) << "kept objects are still found";

    LogCapture warn;
    // "kid" has a parent, so the request is turned down with a warning.
    Object::DontDestroyOnLoad(GameObject::Create("kid", GameObject::Create("parent")));
    EXPECT_TRUE(warn.Contains(LogLevel::Warning, "only works for root objects"));
}

TEST(Scenes, UnknownSceneIsRefusedAndNothingChanges) {
    auto* go = GameObject::Create("stays");
    Ref<GameObject> ref(go);
    LogCapture log;
    EXPECT_FALSE(SceneManager::LoadScene("nowhere"));
    // The two forms refuse differently: LoadScene returns false, the async one a null operation,
    // so callers must check it before waiting on it.
    EXPECT_EQ(SceneManager::LoadSceneAsync("nowhere"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Scene 'nowhere' couldn't be loaded"));
    EXPECT_TRUE(ref);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "");
}

TEST(Scenes, BuildersAndSourcesFillTheNewScene) {
    SceneManager::RegisterScene("room", [](Scene s) {
        auto* floor = GameObject::Create("Floor");
        // While a builder runs, objects created without a parent go into the scene being built.
        EXPECT_EQ(floor->scene(), s);
        return true;
    });
    std::vector<std::string> asked;
    // A source is a pair: the first function says whether it takes a name, the second fills the
    // scene and returns whether that worked.
    SceneManager::AddSceneSource({[](const std::string& n) { return n.rfind("pkg_", 0) == 0; },
                                  [&](const std::string& n, Scene) {
                                      asked.push_back(n);
                                      GameObject::Create(n + "_root");
                                      return true;
                                  }});
    // Both sources accept "pkg_b", so the load below shows which one is asked; the id returned
    // here is what removes this one again.
    int newer = SceneManager::AddSceneSource({[](const std::string& n) { return n == "pkg_b"; },
                                              [&](const std::string& n, Scene) {
                                                  asked.push_back("newer:" + n);
                                                  return true;
                                              }});
    EXPECT_TRUE(SceneManager::CanLoad("room"));
    EXPECT_TRUE(SceneManager::CanLoad("pkg_a"));
    EXPECT_FALSE(SceneManager::CanLoad("other"));
    ASSERT_TRUE(SceneManager::LoadScene("room"));
    EXPECT_NE(GameObject::Find("Floor"), nullptr);
    ASSERT_TRUE(SceneManager::LoadScene("pkg_a", LoadSceneMode::Additive));
    ASSERT_TRUE(SceneManager::LoadScene("pkg_b", LoadSceneMode::Additive));
    SceneManager::RemoveSceneSource(newer);
    // With the newer source gone, the same name falls back to the older one, which adds the plain
    // "pkg_b" to the list.
    ASSERT_TRUE(SceneManager::LoadScene("pkg_b", LoadSceneMode::Additive));
    EXPECT_EQ(asked, (Lines{"pkg_a", "newer:pkg_b", "pkg_b"})) << "newest source first";
    EXPECT_EQ(SceneManager::GetSceneByName("pkg_a").GetRootGameObjects().at(0)->name(), "pkg_a_root");

    LogCapture log;
    SceneManager::RegisterScene("broken", [](Scene) { return false; });
    // The name is known, but its builder returns false, and that makes the load itself fail.
    EXPECT_FALSE(SceneManager::LoadScene("broken", LoadSceneMode::Additive));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "could not be built"));
}

TEST(Scenes, AdditiveLoadAndUnloadLeaveTheOtherScenesAlone) {
    Journal j;
    SceneManager::RegisterScene("Room01A", [&](Scene) {
        AddProbe(GameObject::Create("furniture"), j);
        return true;
    });
    ASSERT_TRUE(SceneManager::LoadScene("empty"));
    auto* mine = GameObject::Create("mine");
    SceneLog log(j);
    auto op = SceneManager::LoadSceneAsync("Room01A", LoadSceneMode::Additive);
    ASSERT_NE(op, nullptr);
    // Asking for the load builds nothing yet; the scene and its objects appear in the tick below.
    EXPECT_FALSE(op->isDone());
    EXPECT_FALSE(SceneManager::IsSceneLoaded("Room01A"));
    Engine::Tick();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "empty") << "an additive load does not change the active scene";
    Lines lines = j.Take();
    // The builder's objects wake before the loaded notification goes out.
    EXPECT_EQ(lines.front(), "furniture.Awake");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "loaded:Room01A:additive"), lines.end());
    EXPECT_EQ(GameObject::Find("furniture")->scene().name(), "Room01A");
    // Scenes are indexed in load order, so the added one follows "empty" at index 1.
    EXPECT_EQ(SceneManager::GetSceneAt(1).name(), "Room01A");

    auto unload = SceneManager::UnloadSceneAsync("Room01A");
    ASSERT_NE(unload, nullptr);
    Engine::Tick();
    EXPECT_TRUE(unload->isDone());
    lines = j.Take();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "furniture.OnDestroy"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "unloaded:Room01A"), lines.end());
    EXPECT_EQ(GameObject::Find("mine"), mine);
    EXPECT_EQ(SceneManager::sceneCount(), 1);

    LogCapture err;
    EXPECT_EQ(SceneManager::UnloadSceneAsync("empty"), nullptr) << "the last scene stays";
    // Refused for another reason than the line above: the scene is no longer loaded.
    EXPECT_EQ(SceneManager::UnloadSceneAsync("Room01A"), nullptr);
    EXPECT_TRUE(err.Contains(LogLevel::Error, "last loaded scene"));
}

TEST(Scenes, UnloadingTheActiveSceneActivatesAnotherAndSetActiveScene) {
    SceneManager::RegisterScene("a", [](Scene) { return true; });
    SceneManager::RegisterScene("b", [](Scene) { return true; });
    ASSERT_TRUE(SceneManager::LoadScene("a"));
    ASSERT_TRUE(SceneManager::LoadScene("b", LoadSceneMode::Additive));
    Journal j;
    SceneLog log(j);
    Scene b = SceneManager::GetSceneByName("b");
    EXPECT_TRUE(SceneManager::SetActiveScene(b));
    EXPECT_EQ(j.Take(), (Lines{"active:a->b"}));
    auto* made = GameObject::Create("made");
    // New objects go into the active scene, which is now b, and so "made" is lost when b is
    // unloaded.
    EXPECT_EQ(made->scene(), b);
    auto* moved = GameObject::Create("moved");
    // Moved out of b before the unload, which is why it can still be found at the end.
    EXPECT_TRUE(SceneManager::MoveGameObjectToScene(moved, SceneManager::GetSceneByName("a")));
    EXPECT_EQ(moved->scene().name(), "a");
    SceneManager::UnloadSceneAsync("b");
    Engine::Tick();
    // The unload notification still carries the name, but by the time the active scene changes b
    // is gone, and the previous scene reads as nameless.
    EXPECT_EQ(j.Take(), (Lines{"unloaded:b", "active:->a"}));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "a");
    EXPECT_EQ(GameObject::Find("moved"), moved);
    EXPECT_EQ(GameObject::Find("made"), nullptr);
}

TEST(Scenes, ALoadAskedForDuringAFrameHappensAtItsEnd) {
    Journal j;
    Probe* asker = AddProbe(GameObject::Create("asker"), j);
    Engine::Tick();
    asker->onUpdate = [&](Probe& self) {
        // True means here that the load was accepted, not that it has happened: the old scene is
        // still active on the next lines.
        EXPECT_TRUE(SceneManager::LoadScene("empty"));
        j.Add("asked");
        EXPECT_EQ(SceneManager::GetActiveScene().name(), "") << "not yet";
        self.onUpdate = nullptr;
    };
    j.Take();
    Engine::Tick();
    // The asker completes its frame, LateUpdate included, before the load destroys it.
    EXPECT_EQ(j.Take(), (Lines{"asker.Update", "asked", "asker.LateUpdate", "asker.OnDisable", "asker.OnDestroy"}));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "empty");
}

TEST(Scenes, HandlersMayRemoveThemselvesWhileCalled) {
    int once = 0, always = 0;
    int onceId = 0;
    onceId = SceneManager::AddSceneLoaded([&](Scene, LoadSceneMode) {
        ++once;
        // `onceId` is captured by reference because the id is known only after AddSceneLoaded
        // returns; a copy would still hold 0.
        SceneManager::RemoveSceneLoaded(onceId);
    });
    SceneManager::AddSceneLoaded([&](Scene, LoadSceneMode) { ++always; });
    SceneManager::LoadScene("empty");
    SceneManager::LoadScene("empty");
    EXPECT_EQ(once, 1);
    // Both loads reach this handler, so the removal of the one before it during the first load did
    // not make the manager skip it.
    EXPECT_EQ(always, 2);
}

TEST(Scenes, RoutinesWaitOnAsyncLoads) {
    Journal j;
    Probe* p = AddProbe(GameObject::Create("loader"), j);
    // The load replaces the current scene, and a routine ends with its owner, so the loader has to
    // be kept for the waiting routine to continue.
    Object::DontDestroyOnLoad(p->gameObject());
    auto load = [](Journal& j) -> Routine {
        auto op = SceneManager::LoadSceneAsync("empty");
        co_await WaitOperation(op);
        j.Add("loaded " + SceneManager::GetActiveScene().name());
    };
    p->StartRoutine(load(j));
    j.Take();
    EXPECT_TRUE(j.lines.empty());
    Engine::Tick();  // the load completes at the start of the frame; the routine resumes after Update
    Lines lines = j.Take();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "loaded empty"), 1);
    Engine::Tick();
    lines = j.Take();
    // The finished operation resumes the routine once; another frame must not write the line
    // again.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "loaded empty"), 0);
}

TEST(Scenes, ObjectsOfEveryLoadedSceneInSceneOrder) {
    struct Marker : Behaviour {};
    SceneManager::RegisterScene("first", [](Scene) {
        GameObject::Create("f1")->AddComponent<Marker>();
        return true;
    });
    SceneManager::RegisterScene("second", [](Scene) {
        auto* r = GameObject::Create("s1");
        // The child gets its marker before its parent does, yet "s1" is expected first: the order
        // follows the hierarchy, not the order in which components were added.
        GameObject::Create("s1child", r)->AddComponent<Marker>();
        r->AddComponent<Marker>();
        return true;
    });
    auto* kept = GameObject::Create("kept");
    kept->AddComponent<Marker>();
    // Created before the other objects but listed last, as kept objects come after those of the
    // loaded scenes.
    Object::DontDestroyOnLoad(kept);
    SceneManager::LoadScene("first");
    SceneManager::LoadScene("second", LoadSceneMode::Additive);
    std::vector<std::string> names;
    for (Marker* m : Object::FindObjectsOfType<Marker>()) names.push_back(m->name());
    EXPECT_EQ(names, (Lines{"f1", "s1", "s1child", "kept"}));
}
