/*
 * Exercises waits that call back after a number of frames, a time, an animator state or a scene
 * load. They run as routines on an owner component, so the tests move time with engine ticks and
 * count the calls. The fixture supplies the owner, an animator with three small states and a
 * counting callback. The exact tick counts matter: they pin down the frame in which a wait may
 * end, and what happens when the owner or the animator is destroyed first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/WaitBehaviour.h"
#include "core/Waiter.h"
#include "core/WaitingBehaviour.h"
#include "engine/DebugLogManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Time.h"

using namespace Morvane;
using engine::Engine;
using engine::GameObject;

namespace {

// Start plays once and moves on to Rest when it is done, Rest plays once and stays, and Spin
// loops. The two triggers work from any state. Half a second is about 30 ticks, which explains the
// 29 and 31 used in the tests.
const char* kController = R"({
  "parameters": [{"name": "Go", "type": "trigger"}, {"name": "Loop", "type": "trigger"}],
  "layers": [{"name": "Base Layer", "states": [
      {"name": "Start", "length": 0.5},
      {"name": "Rest", "length": 1.0},
      {"name": "Spin", "length": 0.5, "loop": true}
    ], "transitions": [
      {"from": "Start", "to": "Rest", "exitTime": 1.0},
      {"from": "any", "to": "Rest", "conditions": [{"parameter": "Go"}]},
      {"from": "any", "to": "Spin", "conditions": [{"parameter": "Loop"}]}
    ]}]
})";

struct Owner : WaitingBehaviour {};

struct Waits : ::testing::Test {
    Owner* owner = GameObject::Create("owner")->AddComponent<Owner>();
    engine::Animator* anim = nullptr;
    int calls = 0;
    // The frame number shows exactly when the callback came; -1 means it has not come yet.
    int calledAtFrame = -1;
    WaitingBehaviour::Callback Count() {
        return [this] {
            ++calls;
            calledAtFrame = engine::Time::frameCount();
        };
    }
    void SetUp() override {
        anim = GameObject::Create("ui")->AddComponent<engine::Animator>();
        anim->runtimeAnimatorController(engine::AnimatorController::Parse(kController, "waits"));
        // One tick passes before a test begins, so the animator is already in Start and has a
        // state to wait on.
        Engine::Tick();
    }
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) Engine::Tick();
    }
};

}  // namespace

TEST_F(Waits, WaitForFrameCountsFramesAfterTheCall) {
    for (int frames : {0, -3, 1, 10}) {
        calls = 0;
        int start = engine::Time::frameCount();
        owner->WaitForFrame(frames, Count());
        if (frames <= 0) {
            EXPECT_EQ(calls, 1) << frames;  // inside the starting call
            continue;
        }
        // For 10 frames, nine ticks must give no call and the tenth must give it, at frame start +
        // 10.
        Ticks(frames - 1);
        EXPECT_EQ(calls, 0) << frames;
        Engine::Tick();
        EXPECT_EQ(calls, 1) << frames;
        EXPECT_EQ(calledAtFrame, start + frames);
    }
}

TEST_F(Waits, WaitForAnimNeverEndsInItsStartFrame) {
    // "Start" is a 0.5 s one-shot that moves on at its end: wait for it to be played out.
    owner->WaitForAnim(anim, 0, Count());
    EXPECT_EQ(calls, 0);
    // Together with the tick in SetUp this is still short of the 30 ticks Start needs. Ten more
    // carry it past the end and into Rest.
    Ticks(25);
    EXPECT_EQ(calls, 0);
    Ticks(10);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Rest"));

    // A one-shot already at its end still waits one frame, then ends at the first evaluation.
    Ticks(70);
    ASSERT_GE(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
    calls = 0;
    owner->WaitForAnim(anim, 0, Count());
    EXPECT_EQ(calls, 0);
    Engine::Tick();
    EXPECT_EQ(calls, 1);
}

TEST_F(Waits, WaitForAnimEndsWhenTheStateIsLeftEarly) {
    owner->WaitForAnim(anim, 0, Count());
    Ticks(5);
    anim->SetTrigger("Go");
    Engine::Tick();  // the state changes in this frame's animation slot
    EXPECT_EQ(calls, 0);
    Engine::Tick();  // seen by the wait in the next frame
    EXPECT_EQ(calls, 1);
}

TEST_F(Waits, WaitForAnimOnALoopEndsAfterItsFirstFullPlay) {
    anim->SetTrigger("Loop");
    Engine::Tick();
    owner->WaitForAnim(anim, 0, Count());
    // A looping state never stops by itself, so the wait ends after one full pass of 0.5 s. It is
    // still open at 29 ticks and done by 31.
    Ticks(29);
    EXPECT_EQ(calls, 0);
    Ticks(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(Waits, WaitForDesignatedAnimEndsAtOnceWhenAlreadyThere) {
    owner->WaitForDesignatedAnim(anim, 0, "Start", Count());
    EXPECT_EQ(calls, 1);
    // A state can be named alone, as "Start" above, or with its layer in front. This wait stays
    // open until Start has run out and Rest begins.
    owner->WaitForDesignatedAnim(anim, 0, "Base Layer.Rest", Count());
    Ticks(29);
    EXPECT_EQ(calls, 1);
    Ticks(2);
    EXPECT_EQ(calls, 2);
}

TEST_F(Waits, WaitForInFoopAnimWaitsForALoopingState) {
    anim->SetTrigger("Loop");
    Engine::Tick();
    owner->WaitForInFoopAnim(anim, 0, Count());  // already looping, but not in this frame
    EXPECT_EQ(calls, 0);
    Engine::Tick();
    EXPECT_EQ(calls, 1);
    // Back in a state that does not loop, the wait stays open through ten ticks. It ends only
    // after the trigger has led to Spin.
    anim->Play("Start");
    owner->WaitForInFoopAnim(anim, 0, Count());
    Ticks(10);
    EXPECT_EQ(calls, 1);
    anim->SetTrigger("Loop");
    Ticks(2);
    EXPECT_EQ(calls, 2);
}

TEST_F(Waits, DestroyingTheOwnerOrTheAnimatorDropsTheCallback) {
    owner->WaitForAnim(anim, 0, Count());
    owner->WaitForFrame(3, Count());
    engine::Object::Destroy(owner->gameObject());
    // Sixty ticks are more than either wait would have needed, so a callback that survived its
    // owner would have shown up.
    Ticks(60);
    EXPECT_EQ(calls, 0);

    Owner* other = GameObject::Create("other")->AddComponent<Owner>();
    // Spin is reached only through a trigger that is not set here, so this wait is still open when
    // its animator is destroyed.
    other->WaitForDesignatedAnim(anim, 0, "Spin", Count());
    engine::LogCapture log;
    engine::Object::Destroy(anim->gameObject());
    Ticks(3);
    EXPECT_EQ(calls, 0);
    // The routine ends with a warning and does not stay behind on the living owner.
    EXPECT_EQ(other->RunningRoutineCount(), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "the animator is gone"));
}

TEST_F(Waits, WaitForTimeActionIsStartedByTheCaller) {
    // This builds the routine without running it. Its half second counts from StartRoutine, so the
    // ten ticks before that do not shorten the wait.
    engine::Routine r = WaitingBehaviour::WaitForTimeAction(0.5f, Count());
    Ticks(10);
    EXPECT_EQ(calls, 0);  // not started yet
    (void)owner->StartRoutine(std::move(r));
    Ticks(29);
    EXPECT_EQ(calls, 0);
    Ticks(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(Waits, LoadAdditiveSceneAsyncCallsBackOnceLoadedAndLogsOnScreen) {
    engine::SceneManager::RegisterScene("Extra", [](engine::Scene) {
        GameObject::Create("extra thing");
        return true;
    });
    // The on-screen log is created before the load starts, since the message is expected right
    // after the call.
    DebugLogManager& screenLog = *engine::GameObject::Create("DebugLog")->AddComponent<DebugLogManager>();
    owner->LoadAdditiveSceneAsync("Extra", Count());
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(screenLog.log().empty());
    Ticks(2);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(engine::SceneManager::IsSceneLoaded("Extra"));
    EXPECT_NE(GameObject::Find("extra thing"), nullptr);
    EXPECT_NE(GameObject::Find("owner"), nullptr);  // additive: the old scene stays

    engine::LogCapture log;
    owner->LoadAdditiveSceneAsync("Nowhere", Count());
    Ticks(2);
    // A scene that cannot be loaded logs an error and drops the callback, so the count stays at 1
    // from the first load.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"Nowhere\" cannot be loaded"));
}

TEST(Waiter, WaitsTenFramesOnAnObjectOfItsOwn) {
    EXPECT_EQ(Waiter::WAIT_FRAME, 10);
    int calls = 0;
    Waiter::Wait([&] { ++calls; });
    GameObject* wait = GameObject::Find("wait");
    ASSERT_NE(wait, nullptr);
    EXPECT_NE(wait->GetComponent<Waiter>(), nullptr);
    for (int i = 0; i < 9; ++i) Engine::Tick();
    EXPECT_EQ(calls, 0);
    Engine::Tick();
    EXPECT_EQ(calls, 1);
    EXPECT_NE(GameObject::Find("wait"), nullptr);  // the waiter leaves its object in place
    // A count of 0 calls back inside Wait itself, without a tick.
    Waiter::Wait(0, [&] { ++calls; });
    EXPECT_EQ(calls, 2);
}

TEST(Waiter, ASceneUnloadedBeforeTheCountCancelsTheCallback) {
    int calls = 0;
    Waiter::Wait(5, [&] { ++calls; });
    // Loading a scene without the additive form replaces the current one, and the waiter's object
    // goes with it before its five frames are over.
    engine::SceneManager::LoadScene("empty");
    for (int i = 0; i < 10; ++i) Engine::Tick();
    EXPECT_EQ(calls, 0);
}

TEST(WaitBehaviour, CallsOnWaitedAfterWaitSecAndDestroysItsObject) {
    // Registration comes first because the component is added by its name below.
    WaitBehaviour::Register();
    for (float seconds : {0.5f, 0.0f, -1.0f}) {
        GameObject* go = GameObject::Create("timer");
        auto* w = static_cast<WaitBehaviour*>(go->AddComponent("WaitBehaviour"));
        ASSERT_NE(w, nullptr);
        // The wait time is set before the first tick, as that tick runs Start.
        EXPECT_TRUE(engine::ComponentRegistry::SetFields(*w, {{"WaitSec", seconds}}));
        int calls = 0;
        w->OnWaited([&] { ++calls; });
        // The reference turns false once the object is destroyed, while the raw pointer could no
        // longer be checked.
        engine::Ref<GameObject> ref(go);
        Engine::Tick();  // Start
        if (seconds > 0.0f) {
            EXPECT_EQ(calls, 0);
            // With the start tick before them, 31 ticks go just past half a second. Zero and
            // negative times skip this loop, as they call back in the first tick.
            for (int i = 0; i < 31; ++i) Engine::Tick();
        }
        EXPECT_EQ(calls, 1) << seconds;
        Engine::Tick();
        EXPECT_FALSE(ref) << seconds;
    }
}
