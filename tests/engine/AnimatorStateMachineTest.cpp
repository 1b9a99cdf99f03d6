/*
 * Exercises the animator state machine without a frame loop: a JSON text is parsed into a
 * controller, a machine is built on it, and hand-sized steps drive it while a recorder turns the
 * callbacks into readable lines. Transitions react to parameters in the next update, which
 * advances the current state first and then looks for a transition, so a state just entered starts
 * at time 0. The step sizes and the times in the JSON belong together, so changing one shifts the
 * expected lines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorStateMachine.h"

using namespace engine;

namespace {

// A small controller that exercises every kind of state and transition.
const char* kController = R"({
  "parameters": [
    {"name": "Go", "type": "trigger"},
    {"name": "Jump", "type": "trigger"},
    {"name": "Peek", "type": "trigger"},
    {"name": "Wave", "type": "trigger"},
    {"name": "Fade", "type": "trigger"},
    {"name": "In", "type": "bool", "default": true},
    {"name": "Speed", "type": "float", "default": 0.25},
    {"name": "Rate", "type": "float", "default": 1.0},
    {"name": "Mode", "type": "int", "default": 2}
  ],
  "layers": [
    {"name": "Base Layer", "defaultState": "Idle", "states": [
      {"name": "Idle", "length": 2.0, "loop": true,
       "clips": [{"name": "Idle0000", "events": [
          {"time": 0.0, "function": "Start"},
          {"time": 0.5, "function": "Step", "int": 1},
          {"time": 1.5, "function": "Step", "int": 2, "float": 0.5, "string": "s", "object": "o"}]}]},
      {"name": "Once", "length": 1.0,
       "clips": [{"name": "Once0000", "events": [{"time": 1.0, "function": "End"}]}]},
      {"name": "Jump", "length": 0.5, "rootMotion": {"linear": [0, 0, 2.0], "angular": 90}},
      {"name": "Walk", "loop": true, "blendParameter": "Speed",
       "clips": [{"name": "WalkSlow", "threshold": 0.0, "length": 1.0},
                 {"name": "WalkFast", "threshold": 1.0, "length": 0.5}],
       "rootMotion": {"linear": [0, 0, {"parameter": "Speed", "points": [[0, 0], [1, 2]]}],
                      "angular": {"parameter": "Rate", "points": [[-1, -120], [1, 120]]}}},
      {"name": "Peek", "length": 1.0, "speed": 2.0, "speedParameter": "Rate"},
      {"name": "Wave", "length": 1.0, "loop": true}
    ], "transitions": [
      {"from": "Idle", "to": "Once", "conditions": [{"parameter": "Go"}]},
      {"from": "Once", "to": "Idle", "exitTime": 1.0, "duration": 0.25},
      {"from": "any", "to": "Jump", "conditions": [{"parameter": "Jump"}]},
      {"from": "Jump", "to": "Idle", "exitTime": 1.0},
      {"from": "Idle", "to": "Walk", "conditions": [{"parameter": "Speed", "mode": "greater", "value": 0.5}]},
      {"from": "Walk", "to": "Idle", "conditions": [{"parameter": "Speed", "mode": "less", "value": 0.5}], "duration": 0.1},
      {"from": "Idle", "to": "Peek", "conditions": [{"parameter": "Peek"}], "consumesTrigger": false},
      {"from": "Idle", "to": "Wave", "conditions": [{"parameter": "Wave"}, {"parameter": "Mode", "mode": "equals", "value": 3}]},
      {"from": "Wave", "to": "Idle", "exitTime": 0.5, "conditions": [{"parameter": "In", "mode": "ifNot"}]}
    ]},
    {"name": "Face", "weight": 0.5, "blending": "additive", "states": [{"name": "FaceIdle", "length": 1.0, "loop": true}]}
  ]
})";

// Parses a new controller for each call. A parse failure is recorded but still returns null, so a
// test that dereferences the result needs an ASSERT.
std::shared_ptr<const AnimatorController> Load() {
    auto c = AnimatorController::Parse(kController, "test");
    EXPECT_NE(c, nullptr);
    return c;
}

// Records what an Update reports, as readable lines.
struct Recorder : AnimatorStateMachineObserver {
    // Not owned; it must outlive the recorder's use, because callbacks deliver indices that Name
    // looks up in this controller.
    const AnimatorController* controller = nullptr;
    std::vector<std::string> lines;
    bool updates = false;
    std::string Name(int layer, int state) const { return controller->Layers()[layer].states[state].name; }
    bool StateEntered(int l, int s, const AnimatorStateInfo&) override {
        lines.push_back("enter " + Name(l, s));
        return true;
    }
    bool StateExited(int l, int s, const AnimatorStateInfo&) override {
        lines.push_back("exit " + Name(l, s));
        return true;
    }
    bool StateUpdated(int l, int s, const AnimatorStateInfo&) override {
        if (updates) lines.push_back("update " + Name(l, s));
        return true;
    }
    bool ClipEvent(int, int, const AnimationEvent& e) override {
        // A zero int argument is left out: Step with 1 is recorded as "Step1", Start as "Start".
        lines.push_back(e.functionName + (e.intParameter ? std::to_string(e.intParameter) : ""));
        return true;
    }
    std::vector<std::string> Take() {
        std::vector<std::string> out;
        // Swapping empties the list, so the next check sees just what was reported since this one.
        out.swap(lines);
        return out;
    }
};

struct AnimatorStates : ::testing::Test {
    // Declared before m because members are initialised in this order and m is built from it; it
    // also keeps alive the controller that rec points to.
    std::shared_ptr<const AnimatorController> controller = Load();
    AnimatorStateMachine m{controller};
    Recorder rec;
    AnimatorStates() { rec.controller = controller.get(); }
    RootMotionDelta Step(float dt) { return m.Update(dt, &rec); }
    // While a blend runs this still tests the state being left; the one being entered is the next
    // state.
    bool In(const char* state, int layer = 0) { return m.GetCurrentAnimatorStateInfo(layer).IsName(state); }
};

using V = std::vector<std::string>;

}  // namespace

TEST(AnimatorController, ReadsLayersParametersAndStates) {
    auto c = Load();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Name(), "test");
    ASSERT_EQ(c->Layers().size(), 2u);
    EXPECT_EQ(c->FindLayer("Face"), 1);
    EXPECT_EQ(c->Layers()[1].blending, AnimatorLayerBlending::Additive);
    // Indices follow the order of declaration from 0: Mode is the ninth parameter and Speed the
    // seventh. The hash lookup gives the same index.
    EXPECT_EQ(c->FindParameter("Mode"), 8);
    EXPECT_EQ(c->FindParameterByHash(AnimatorController::StringToHash("Speed")), 6);
    EXPECT_EQ(c->FindParameter("Nope"), -1);
    const AnimatorStateData& idle = c->Layers()[0].states[0];
    EXPECT_EQ(idle.fullPathHash, AnimatorController::StringToHash("Base Layer.Idle"));
    ASSERT_EQ(idle.clips[0].events.size(), 3u);
    EXPECT_EQ(idle.clips[0].events[2].objectReferenceParameter, "o");
    EXPECT_EQ(idle.clips[0].events[2].stringParameter, "s");
    EXPECT_FLOAT_EQ(idle.clips[0].length, 2.0f);  // a clip without length takes its state's
    EXPECT_EQ(c->Layers()[0].anyStateTransitions.size(), 1u);
}

TEST(AnimatorController, RejectsMalformedAssetsWithALogLine) {
    // Pairs a faulty text with a fragment of the expected error. The rows that test a parameter
    // with an empty layers list still expect the parameter error, so the missing layer must not
    // hide it. 1e300 fits a double but not a float, and 99999999999 exceeds a 32-bit int.
    const std::pair<const char*, const char*> cases[] = {
        {"not json", "not valid JSON"},
        {R"({"layers": []})", "at least one layer"},
        {R"({"layers": [{"name": "L", "states": []}]})", "has no state"},
        {R"({"layers": [{"name": "L", "states": [{"name": "A"}, {"name": "A"}]}]})", "declared twice"},
        {R"({"layers": [{"name": "L", "states": [{"name": "A", "length": 0}]}]})", "positive length"},
        {R"({"layers": [{"name": "L", "defaultState": "B", "states": [{"name": "A"}]}]})", "unknown default state"},
        {R"({"layers": [{"name": "L", "states": [{"name": "A", "clips": [{"name": "c", "length": 1,
            "events": [{"time": 2, "function": "f"}]}]}]}]})", "outside its clip"},
        {R"({"layers": [{"name": "L", "states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B", "exitTime": 1}]}]})",
         "unknown state"},
        {R"({"layers": [{"name": "L", "states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A",
            "conditions": [{"parameter": "X"}]}]}]})", "unknown parameter"},
        {R"({"parameters": [{"name": "T", "type": "trigger"}], "layers": [{"name": "L", "states": [{"name": "A"}],
            "transitions": [{"from": "A", "to": "A", "conditions": [{"parameter": "T", "mode": "greater"}]}]}]})",
         "does not fit"},
        {R"({"layers": [{"name": "L", "states": [{"name": "A"}], "transitions": [{"from": "any", "to": "A"}]}]})",
         "conditions or an exit time"},
        {R"({"parameters": [{"name": "S", "type": "bool"}], "layers": [{"name": "L", "states": [{"name": "A",
            "rootMotion": {"angular": {"parameter": "S", "points": [[0, 0]]}}}]}]})", "is not a float"},
        {R"({"parameters": [{"name": "S", "type": "float"}], "layers": [{"name": "L", "states": [{"name": "A",
            "rootMotion": {"angular": {"parameter": "S", "points": [[1, 0], [0, 1]]}}}]}]})", "rise strictly"},
        {R"({"parameters": [{"name": "S", "type": "quaternion"}], "layers": []})", "unknown type"},
        {R"({"layers": [{"name": "L", "states": [{"length": 1}]}]})", "key 'name' not found"},
        {R"({"layers": [{"name": "L", "states": [{"name": "A", "length": 1e300}]}]})", "number out of range"},
        {R"({"parameters": [{"name": "I", "type": "int", "default": 1.5}], "layers": []})", "must be an integer"},
        {R"({"parameters": [{"name": "I", "type": "int", "default": 99999999999}], "layers": []})", "number out of range"},
    };
    for (const auto& [text, fragment] : cases) {
        // A new capture for each row, so that an error from an earlier row cannot satisfy this
        // one.
        LogCapture log;
        EXPECT_EQ(AnimatorController::Parse(text, "bad"), nullptr) << text;
        EXPECT_TRUE(log.Contains(LogLevel::Error, fragment)) << text;
    }
}

TEST_F(AnimatorStates, DefaultStatesAreEnteredOnTheFirstUpdate) {
    // The default state can be queried before any update, but its callbacks wait for the first
    // one.
    EXPECT_TRUE(In("Idle"));
    EXPECT_TRUE(In("Base Layer.Idle"));
    EXPECT_FALSE(In("Face.Idle"));
    // Even a step of 0 s enters the states and reports the event at time 0. The base layer comes
    // first, and its event before the next layer's entry.
    Step(0.0f);
    EXPECT_EQ(rec.Take(), (V{"enter Idle", "Start", "enter FaceIdle"}));
    EXPECT_FLOAT_EQ(m.GetLayerWeight(1), 0.5f);
}

TEST_F(AnimatorStates, TriggerPlaysAOneShotToItsEndAndBack) {
    Step(0.1f);
    rec.Take();
    m.SetTrigger("Go");
    // Idle advances first and then the trigger is taken, so Once begins at 0 and gets none of this
    // step's time.
    Step(0.1f);
    EXPECT_TRUE(In("Once"));
    EXPECT_FALSE(m.GetTrigger("Go"));  // consumed by the transition
    EXPECT_FLOAT_EQ(m.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    EXPECT_FALSE(m.GetCurrentAnimatorStateInfo(0).loop);
    // Nine steps reach 0.9 s of the 1 s state and the tenth reaches the exit time, where a 0.25 s
    // blend to Idle starts.
    for (int i = 0; i < 9; ++i) Step(0.1f);
    EXPECT_TRUE(In("Once"));
    EXPECT_LT(m.GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
    Step(0.1f);
    // Reaches 1 and starts its exit transition in the same update; the end event came once.
    EXPECT_NEAR(m.GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f, 1e-5);
    EXPECT_TRUE(m.IsInTransition(0));
    EXPECT_TRUE(m.GetNextAnimatorStateInfo(0).IsName("Idle"));
    Step(0.1f);
    EXPECT_TRUE(m.IsInTransition(0));
    EXPECT_GT(m.GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);  // a one-shot keeps counting
    // 0.1 + 0.2 s exceeds the 0.25 s blend, so Idle becomes the current state and there is no next
    // one, which reads as hash 0.
    Step(0.2f);
    EXPECT_FALSE(m.IsInTransition(0));
    EXPECT_TRUE(In("Idle"));
    EXPECT_EQ(m.GetNextAnimatorStateInfo(0).fullPathHash, 0);
    V lines = rec.Take();
    // End lies at the last instant of Once, which goes on counting during the blend; the event
    // must not be repeated by that.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "End"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "enter Idle"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "exit Once"), 1);
}

TEST_F(AnimatorStates, LoopingStateCountsLoopsInTheIntegerPart) {
    for (int i = 0; i < 25; ++i) Step(0.2f);  // 5 s of a 2 s loop
    AnimatorStateInfo info = m.GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.loop);
    EXPECT_NEAR(info.normalizedTime, 2.5f, 1e-4);
    EXPECT_FLOAT_EQ(info.length, 2.0f);
}

TEST_F(AnimatorStates, ConsumedTriggerAgainstOneLeftSet) {
    Step(0.1f);
    m.SetTrigger("Peek");  // its transition does not consume it
    m.SetTrigger("Fade");  // no transition takes it
    Step(0.1f);
    EXPECT_TRUE(In("Peek"));
    EXPECT_TRUE(m.GetTrigger("Peek"));
    EXPECT_TRUE(m.GetTrigger("Fade"));
    m.ResetTrigger("Peek");
    EXPECT_FALSE(m.GetTrigger("Peek"));
    m.SetTrigger("Jump");  // any-state transition: taken from Peek, and consumed
    Step(0.1f);
    EXPECT_TRUE(In("Jump"));
    EXPECT_FALSE(m.GetTrigger("Jump"));
    // Asked again while it plays: an any-state transition never re-enters the state it leads
    // to, and the request is met rather than kept to replay the state after it ends.
    m.SetTrigger("Jump");
    Step(0.1f);
    EXPECT_TRUE(In("Jump"));
    EXPECT_FALSE(m.GetTrigger("Jump"));
    // Jump is at 0.1 s here, so this step takes it to 0.6 s and on to Idle. The next step would
    // show a second jump if the repeated trigger had been kept.
    Step(0.5f);  // past the end of the 0.5 s jump
    Step(0.1f);
    EXPECT_TRUE(In("Idle"));
}

TEST_F(AnimatorStates, ConditionsOnBoolsFloatsAndIntegers) {
    Step(0.1f);
    m.SetTrigger("Wave");  // needs Mode == 3 too
    Step(0.1f);
    EXPECT_TRUE(In("Idle"));
    // The trigger was not consumed while the other condition failed, so setting Mode is enough to
    // go to Wave without asking again.
    m.SetInteger("Mode", 3);
    Step(0.1f);
    EXPECT_TRUE(In("Wave"));
    // Leaves only when "In" is false at a crossing of normalised time 0.5 of a loop.
    m.SetBool("In", false);
    Step(0.3f);
    EXPECT_TRUE(In("Wave"));
    Step(0.3f);
    EXPECT_TRUE(In("Idle"));
    m.SetFloat("Speed", 0.75f);
    Step(0.1f);
    EXPECT_TRUE(In("Walk"));
    m.SetFloat("Speed", 0.2f);
    Step(0.05f);
    EXPECT_TRUE(m.IsInTransition(0));
}

// An exit time is tested when playback crosses it and not as a threshold that stays passed. Here
// 0.5 is crossed while the bool forbids leaving, and the chance returns at 1.5.
TEST_F(AnimatorStates, ExitTimeOfALoopIsOfferedOncePerLoop) {
    Step(0.1f);
    m.SetInteger("Mode", 3);
    m.SetTrigger("Wave");
    Step(0.1f);
    ASSERT_TRUE(In("Wave"));
    Step(0.7f);  // passes 0.5 while "In" is still true
    m.SetBool("In", false);
    Step(0.5f);  // 1.2: no crossing of a half loop
    EXPECT_TRUE(In("Wave"));
    Step(0.4f);  // crosses 1.5
    EXPECT_TRUE(In("Idle"));
}

TEST_F(AnimatorStates, IsInTransitionLastsItsDurationAndReportsBothStates) {
    m.SetFloat("Speed", 0.75f);
    Step(0.1f);
    ASSERT_TRUE(In("Walk"));
    rec.updates = true;
    rec.Take();
    m.SetFloat("Speed", 0.1f);
    Step(0.02f);
    EXPECT_TRUE(m.IsInTransition(0));
    EXPECT_TRUE(In("Walk"));
    EXPECT_TRUE(m.GetNextAnimatorStateInfo(0).IsName("Idle"));
    // Idle is entered when the blend starts but has not advanced, so its event at time 0 comes
    // with the next step. Both states are updated until the blend ends, the one being left first.
    EXPECT_EQ(rec.Take(), (V{"enter Idle", "update Walk", "update Idle", "update FaceIdle"}));
    Step(0.05f);
    EXPECT_TRUE(m.IsInTransition(0));
    EXPECT_EQ(rec.Take(), (V{"Start", "update Walk", "update Idle", "update FaceIdle"}));
    // 0.05 + 0.06 s passes the 0.1 s duration; Walk is exited and gets no further update.
    Step(0.06f);
    EXPECT_FALSE(m.IsInTransition(0));
    EXPECT_TRUE(In("Idle"));
    EXPECT_EQ(rec.Take(), (V{"exit Walk", "update Idle", "update FaceIdle"}));
}

TEST_F(AnimatorStates, ClipEventsArriveOnceEachAlsoWhenAStepSkipsSeveral) {
    Step(0.0f);
    EXPECT_EQ(rec.Take(), (V{"enter Idle", "Start", "enter FaceIdle"}));
    Step(0.0f);
    EXPECT_TRUE(rec.Take().empty());
    Step(0.5f);  // lands exactly on the 0.5 s event
    EXPECT_EQ(rec.Take(), (V{"Step1"}));
    // Goes from 0.5 s to 1.0 s: a step covers the times after its start up to and including its
    // end, so Step1 is not repeated.
    Step(0.5f);
    EXPECT_TRUE(rec.Take().empty());
    Step(3.0f);  // 1.0 s -> 4.0 s of a 2 s loop: 1.5, 2.0 (start), 2.5, 3.5, 4.0 (start)
    EXPECT_EQ(rec.Take(), (V{"Step2", "Start", "Step1", "Step2", "Start"}));
    for (int i = 0; i < 40; ++i) Step(0.05f);  // 4.0 s -> 6.0 s in small steps
    EXPECT_EQ(rec.Take(), (V{"Step1", "Step2", "Start"}));
}

TEST(AnimatorStateMachine, AnEventAtTheEndOfALoopFiresAsEachLoopEnds) {
    auto controller = AnimatorController::Parse(R"({"layers": [{"name": "Base Layer", "states": [
        {"name": "Spin", "length": 1.0, "loop": true, "clips": [{"name": "Spin", "events": [
            {"time": 0.0, "function": "Begin"}, {"time": 1.0, "function": "End"}]}]}]}]})",
                                                "spin");
    ASSERT_NE(controller, nullptr);
    // 2.5 s of a 1 s loop in steps of several sizes, one step jumping over every loop.
    for (float dt : {0.05f, 0.25f, 0.5f, 2.5f}) {
        AnimatorStateMachine m(controller);
        Recorder rec;
        rec.controller = controller.get();
        m.Update(0.0f, &rec);
        EXPECT_EQ(rec.Take(), (V{"enter Spin", "Begin"})) << dt;
        // Adding 0.5 rounds the step count, since a float quotient such as 2.5 / 0.05 may fall
        // just below the whole number: the counts are 50, 10, 5 and 1.
        for (int i = 0; i < static_cast<int>(2.5f / dt + 0.5f); ++i) m.Update(dt, &rec);
        EXPECT_EQ(rec.Take(), (V{"End", "Begin", "End", "Begin"})) << dt;
    }
}

TEST_F(AnimatorStates, EventsCarryTheirArguments) {
    struct Args : AnimatorStateMachineObserver {
        std::vector<AnimationEvent> events;
        bool ClipEvent(int, int, const AnimationEvent& e) override {
            events.push_back(e);
            return true;
        }
    } args;
    // One step from 0 to 1.6 s passes the events at 0.0, 0.5 and 1.5 s; the last is the one with a
    // value in each argument.
    m.Update(1.6f, &args);
    ASSERT_EQ(args.events.size(), 3u);
    EXPECT_EQ(args.events[2].functionName, "Step");
    EXPECT_EQ(args.events[2].intParameter, 2);
    EXPECT_FLOAT_EQ(args.events[2].floatParameter, 0.5f);
    EXPECT_EQ(args.events[2].stringParameter, "s");
    EXPECT_EQ(args.events[2].objectReferenceParameter, "o");
}

TEST_F(AnimatorStates, PlayJumpsAtOnceAndReportsOnTheNextUpdate) {
    Step(0.1f);
    rec.Take();
    EXPECT_TRUE(m.Play("Wave", 0, 0.25f));
    EXPECT_TRUE(In("Wave"));
    EXPECT_FLOAT_EQ(m.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
    // Queries see the new state at once, while the recorder hears nothing until an update runs; a
    // step of 0 s is enough to deliver both lines.
    EXPECT_TRUE(rec.lines.empty());
    Step(0.0f);
    EXPECT_EQ(rec.Take(), (V{"exit Idle", "enter Wave"}));
    EXPECT_TRUE(m.Play(AnimatorController::StringToHash("Base Layer.Idle")));
    EXPECT_TRUE(In("Idle"));
    {
        LogCapture log;
        EXPECT_FALSE(m.Play("Nowhere"));
        EXPECT_FALSE(m.Play("Idle", 1));  // not on that layer
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "could not be found"));
    }
    // Idle is 2 s long, so a blend that is over after 0.5 s shows that the duration counts seconds
    // and not a share of the state.
    EXPECT_TRUE(m.CrossFade("Wave", 0.5f));
    EXPECT_TRUE(m.IsInTransition(0));
    Step(0.25f);
    EXPECT_TRUE(m.IsInTransition(0));
    Step(0.25f);
    EXPECT_FALSE(m.IsInTransition(0));
    EXPECT_TRUE(In("Wave"));
}

TEST_F(AnimatorStates, BlendStateMixesClipsByItsParameter) {
    m.SetFloat("Speed", 0.75f);
    Step(0.1f);
    ASSERT_TRUE(In("Walk"));
    // Between thresholds 0 and 1 a Speed of 0.75 gives weights 0.25 and 0.75, and the state's
    // length is the weighted mean, 0.25 + 0.375 = 0.625 s.
    auto clips = m.GetCurrentAnimatorClipInfo(0);
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips[0].ClipName(), "WalkSlow");
    EXPECT_FLOAT_EQ(clips[0].weight, 0.25f);
    EXPECT_EQ(clips[1].ClipName(), "WalkFast");
    EXPECT_FLOAT_EQ(clips[1].weight, 0.75f);
    EXPECT_FLOAT_EQ(m.GetCurrentAnimatorStateInfo(0).length, 0.25f * 1.0f + 0.75f * 0.5f);
    // Above the last threshold the last clip plays alone, and the clip with no weight is left out
    // of the list. The change shows without an update.
    m.SetFloat("Speed", 2.0f);
    clips = m.GetCurrentAnimatorClipInfo(0);
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_EQ(clips[0].ClipName(), "WalkFast");
    EXPECT_FLOAT_EQ(clips[0].ClipLength(), 0.5f);
}

TEST_F(AnimatorStates, StateSpeedAndSpeedParameterScaleTime) {
    Step(0.1f);
    m.SetTrigger("Peek");
    Step(0.1f);
    ASSERT_TRUE(In("Peek"));
    m.SetFloat("Rate", 0.5f);
    Step(0.2f);  // speed 2 x 0.5
    EXPECT_NEAR(m.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.2f, 1e-5);
    // Reports the value of the parameter alone, without the state's own speed of 2.
    EXPECT_FLOAT_EQ(m.GetCurrentAnimatorStateInfo(0).speedMultiplier, 0.5f);
    m.speed(3.0f);
    // 0.1 s x 3 x 2 x 0.5 adds 0.3 to the 0.2 reached so far.
    Step(0.1f);
    EXPECT_NEAR(m.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-5);
}

TEST_F(AnimatorStates, RootMotionFollowsParametersSpeedAndStopsAtAOneShotsEnd) {
    m.SetFloat("Speed", 0.75f);
    m.SetFloat("Rate", 0.5f);
    Step(0.1f);  // enters Walk at the end of this update
    ASSERT_TRUE(In("Walk"));
    // Speed 0.75 on the points (0, 0) and (1, 2) gives 1.5 m/s, and Rate 0.5 between -120 and 120
    // gives 60 degrees a second; both apply for half a second.
    RootMotionDelta d = Step(0.5f);
    EXPECT_NEAR(d.translation.z, 1.5f * 0.5f, 1e-5);
    EXPECT_NEAR(d.yawDegrees, 60.0f * 0.5f, 1e-4);
    EXPECT_FLOAT_EQ(d.translation.x, 0.0f);
    m.speed(2.0f);
    d = Step(0.5f);
    EXPECT_NEAR(d.translation.z, 1.5f, 1e-5);

    m.speed(1.0f);
    m.Play("Jump");
    d = Step(0.4f);  // 0.4 s of a 0.5 s one-shot at 2 m/s
    EXPECT_NEAR(d.translation.z, 0.8f, 1e-5);
    d = Step(0.4f);  // only 0.1 s remained; then the exit transition runs
    EXPECT_NEAR(d.translation.z, 0.2f, 1e-5);
    EXPECT_NEAR(d.yawDegrees, 9.0f, 1e-4);
    EXPECT_TRUE(In("Idle"));
}

TEST_F(AnimatorStates, ResetParametersRestoresDefaultsAndClearsTriggers) {
    m.SetFloat("Speed", 3.0f);
    m.SetBool("In", false);
    m.SetInteger("Mode", 9);
    m.SetTrigger("Fade");
    // Float, bool and int go back to the defaults in the JSON; a trigger has none there and is
    // cleared.
    m.ResetParameters();
    EXPECT_FLOAT_EQ(m.GetFloat("Speed"), 0.25f);
    EXPECT_TRUE(m.GetBool("In"));
    EXPECT_EQ(m.GetInteger("Mode"), 2);
    EXPECT_FALSE(m.GetTrigger("Fade"));
    EXPECT_FLOAT_EQ(m.GetFloat(AnimatorController::StringToHash("Rate")), 1.0f);
}

TEST_F(AnimatorStates, UnknownOrMistypedParametersWarnAndChangeNothing) {
    LogCapture log;
    m.SetFloat("Nope", 1.0f);
    // In is a bool, so the float setter changes nothing and the later read still gives its default
    // of true.
    m.SetFloat("In", 1.0f);
    m.SetTrigger(12345);
    EXPECT_FALSE(m.GetBool("Nope"));
    EXPECT_TRUE(m.GetBool("In"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'Nope' does not exist"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'In' is a bool"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "id 12345 does not exist"));
}

TEST(AnimatorStateMachine, WithoutAControllerEverythingIsEmptyAndLogged) {
    AnimatorStateMachine m;
    EXPECT_FALSE(m.HasController());
    LogCapture log;
    m.SetTrigger("Go");
    EXPECT_FALSE(m.GetTrigger("Go"));
    EXPECT_FALSE(m.Play("Idle"));
    EXPECT_EQ(m.LayerCount(), 0);
    EXPECT_EQ(m.GetLayerIndex("Base Layer"), -1);
    // Without layers even index 0 is out of range, which the log check below expects as an error;
    // the info returned has hash 0.
    EXPECT_EQ(m.GetCurrentAnimatorStateInfo(0).fullPathHash, 0);
    EXPECT_FALSE(m.IsInTransition(0));
    RootMotionDelta d = m.Update(0.1f, nullptr);
    EXPECT_FLOAT_EQ(d.translation.z, 0.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "does not exist"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "layer index out of range"));
    m.SetController(Load());
    EXPECT_TRUE(m.HasController());
    EXPECT_TRUE(m.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}
