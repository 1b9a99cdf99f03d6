/*
 * Drives an Animator by hand through a small JSON state machine and checks the exact order of the
 * callbacks it makes. TestNotify, attached to the states by name, turns callbacks into text lines
 * in a shared journal. The fixture builds a fresh animator on that controller for each test. A
 * test then advances time in steps, takes the lines gathered so far and compares them. The later
 * tests cover behaviours added from code, a disabled animator, callbacks that destroy or
 * reconfigure their own animator, and an animator without an object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/GameObject.h"
#include "engine/animation/Animator.h"

using namespace engine;

namespace {

const char* kController = R"({
  "parameters": [{"name": "Go", "type": "trigger"}, {"name": "Speed", "type": "float", "default": 0.5}],
  "layers": [
    {"name": "Base Layer", "states": [
      {"name": "Idle", "length": 1.0, "loop": true, "behaviours": ["TestNotify"]},
      {"name": "Act", "length": 0.5, "behaviours": ["TestNotify", "Unknown"],
       "clips": [{"name": "Act0000", "events": [{"time": 0.25, "function": "Hit"}]}]}
    ], "transitions": [
      {"from": "Idle", "to": "Act", "conditions": [{"parameter": "Go"}], "duration": 0.1},
      {"from": "Act", "to": "Idle", "exitTime": 1.0}
    ]},
    {"name": "Face", "states": [{"name": "Blink", "length": 1.0, "loop": true, "behaviours": ["TestNotify"]}]}
  ]
})";

// A function-level static lets behaviours that the animator creates itself write where the tests
// can read. It outlives a single test, so SetUp has to clear it.
std::vector<std::string>& Journal() {
    static std::vector<std::string> lines;
    return lines;
}

struct TestNotify : StateMachineBehaviour {
    static std::string Name(const AnimatorStateInfo& info) {
        for (const char* n : {"Idle", "Act", "Blink"})
            if (info.IsName(n)) return n;
        return "?";
    }
    void OnStateEnter(Animator&, const AnimatorStateInfo& info, int layer) override {
        Journal().push_back("enter " + Name(info) + " " + std::to_string(layer));
    }
    // Updates of layer 1 are left out, so Blink shows up in the journal through its enter and exit
    // lines alone. The clip is asked of the layer, not of the state in info, so during a blend the
    // line for Act still carries the clip of Idle.
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& info, int layer) override {
        if (layer != 0) return;
        auto clips = animator.GetCurrentAnimatorClipInfo(layer);
        char t[32];
        // Two decimals hide the float error that builds up over repeated 0.05 s steps.
        snprintf(t, sizeof t, "%.2f", info.normalizedTime);
        Journal().push_back("update " + Name(info) + " " + t + " " + std::string(clips.empty() ? "" : clips[0].ClipName()));
    }
    void OnStateExit(Animator&, const AnimatorStateInfo& info, int layer) override {
        Journal().push_back("exit " + Name(info) + " " + std::to_string(layer));
    }
};

struct AnimatorBehaviours : ::testing::Test {
    Animator* animator = nullptr;
    void SetUp() override {
        Journal().clear();
        // The type must be registered before the controller is set, or its name in the JSON could
        // not be resolved. The log capture likewise has to be open before the controller is parsed
        // and set.
        StateMachineBehaviourRegistry::Register<TestNotify>("TestNotify");
        animator = GameObject::Create("animated")->AddComponent<Animator>();
        LogCapture log;
        animator->runtimeAnimatorController(AnimatorController::Parse(kController, "behaviours"));
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "'Unknown' is not registered"));
    }
    std::vector<std::string> Take() {
        std::vector<std::string> out;
        // Swapping with an empty vector hands over the lines and empties the journal, so the next
        // check sees just what happened since.
        out.swap(Journal());
        return out;
    }
};

using V = std::vector<std::string>;

}  // namespace

TEST_F(AnimatorBehaviours, EnterUpdateAndExitArriveInOrder) {
    // Layer 0 is entered and updated before layer 1 is entered. Idle lasts 1.0 s, so 0.25 s reads
    // as 0.25.
    animator->Advance(0.25f);
    EXPECT_EQ(Take(), (V{"enter Idle 0", "update Idle 0.25 Idle", "enter Blink 1"}));
    animator->SetTrigger("Go");
    animator->Advance(0.05f);
    // The destination is entered when the transition starts; both states update during it.
    EXPECT_EQ(Take(), (V{"enter Act 0", "update Idle 0.30 Idle", "update Act 0.00 Idle"}));
    // Act did not move in the step that started the blend. Now it has run 0.05 s of its 0.5 s,
    // hence 0.10.
    animator->Advance(0.05f);
    EXPECT_EQ(Take(), (V{"update Idle 0.35 Idle", "update Act 0.10 Idle"}));
    animator->Advance(0.05f);  // the transition's 0.1 s are over
    EXPECT_EQ(Take(), (V{"exit Idle 0", "update Act 0.20 Act0000"}));
    // Act stands at 0.10 s, and eight steps of 0.05 s bring it to 0.50 s, its exit time. That
    // transition has no duration, so exit, enter and the first update of Idle all fall in the last
    // step.
    for (int i = 0; i < 8; ++i) animator->Advance(0.05f);
    V lines = Take();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 3], "exit Act 0");
    EXPECT_EQ(lines[lines.size() - 2], "enter Idle 0");
    EXPECT_EQ(lines.back(), "update Idle 0.00 Idle");
}

TEST_F(AnimatorBehaviours, BehavioursAreFoundByTypeAndCanBeAddedFromCode) {
    // Idle, Act and Blink carry one TestNotify each; the unregistered name adds none.
    EXPECT_EQ(animator->GetBehaviours<TestNotify>().size(), 3u);
    EXPECT_NE(animator->GetBehaviour<TestNotify>(), nullptr);
    EXPECT_TRUE(animator->AddStateBehaviour(1, "Blink", std::make_unique<TestNotify>()));
    EXPECT_EQ(animator->GetBehaviours<TestNotify>().size(), 4u);
    LogCapture log;
    // Idle exists on layer 0 but not on layer 1, and there is no layer 5, so both calls are
    // refused.
    EXPECT_FALSE(animator->AddStateBehaviour(1, "Idle", std::make_unique<TestNotify>()));
    EXPECT_FALSE(animator->AddStateBehaviour(5, "Idle", std::make_unique<TestNotify>()));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "unknown state Idle"));
    // A step of zero length still enters the start states. Blink now has two TestNotify
    // behaviours, so its line appears twice.
    animator->Advance(0.0f);
    V lines = Take();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "enter Blink 1"), 2);
}

TEST_F(AnimatorBehaviours, ADisabledAnimatorStandsStill) {
    animator->enabled(false);
    // Not even the first enter callback is made while disabled, and the 0.5 s is not caught up
    // later: the next 0.5 s leads to 0.5, not 1.0.
    animator->Advance(0.5f);
    EXPECT_TRUE(Take().empty());
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    animator->enabled(true);
    animator->Advance(0.5f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
}

TEST_F(AnimatorBehaviours, ABehaviourMayDestroyTheObjectOrSwapTheController) {
    struct Destroying : StateMachineBehaviour {
        void OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) override {
            Journal().push_back("destroying");
            Object::DestroyImmediate(animator.gameObject());
        }
    };
    struct Swapping : StateMachineBehaviour {
        void OnStateUpdate(Animator& animator, const AnimatorStateInfo&, int) override {
            Journal().push_back("swapping");
            animator.runtimeAnimatorController(AnimatorController::Parse(kController, "again"));
        }
    };
    animator->AddStateBehaviour(0, "Idle", std::make_unique<Swapping>());
    animator->Advance(0.1f);  // the swap drops this very behaviour and ends the update
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "swapping"), 1);
    // Behaviours added from code belong to the controller setup they were added to, so the new
    // controller starts without Swapping and enters its states afresh.
    EXPECT_EQ(animator->GetBehaviours<Swapping>().size(), 0u);
    Take();
    animator->Advance(0.1f);
    EXPECT_EQ(Take(), (V{"enter Idle 0", "update Idle 0.10 Idle", "enter Blink 1"}));

    // The raw pointer dangles once the object is destroyed, so the check afterwards goes through
    // Ref, which then tests false.
    Ref<Animator> ref(animator);
    animator->AddStateBehaviour(0, "Act", std::make_unique<Destroying>());
    animator->SetTrigger("Go");
    // Entering Act destroys the animator in the middle of its own step. No callback may follow, so
    // "destroying" has to be the last line.
    animator->Advance(0.1f);
    EXPECT_FALSE(ref);
    EXPECT_EQ(Journal().back(), "destroying");
}

TEST(Animator, OneOutsideAnyObjectStandsStill) {
    Animator loose;
    loose.runtimeAnimatorController(AnimatorController::Parse(kController, "loose"));
    Animator::UpdateAll();
    // Without a game object neither UpdateAll nor a direct Advance moves the state or yields root
    // motion.
    RootMotionDelta d = loose.Advance(0.5f);
    EXPECT_FLOAT_EQ(d.translation.z, 0.0f);
    EXPECT_FLOAT_EQ(loose.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
}
