// Clip events fired by the state behaviour at their playback time and delivered to the pet
// component named in the event, through its "...FromState" method.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ComponentRegistry.h"
#include "engine/animation/AnimationEventRegistry.h"
#include "pet/PetMotionFixture.h"
#include "pet/body/animation/AnimationStateEventNotify.h"

using namespace Morvane;
using namespace pettest;

namespace {

// Logs each argument it gets in delivery order, so a test can check both what fired and how often.
// The clip events say Voice, Step or Bare; the methods registered for them carry the FromState
// ending.
struct ClipReceiver : engine::Behaviour {
    std::vector<std::string> voices;
    std::vector<int> steps;
    int bare = 0;
    void VoiceFromState(const std::string& s) { voices.push_back(s); }
    void StepFromState(int i) { steps.push_back(i); }
    void BareFromState() { ++bare; }
};

// Both layers run side by side into the same receiver. Every state lasts 1.0 and loops, so an
// event time is also its fraction of the loop. Loop holds two events that can be delivered and two
// that cannot: Bare has no argument to take, and NoSuchComponent is not on the pet. Mixed lists no
// behaviour, so nothing reports its events until a test adds one.
const char* kController = R"({
  "parameters": [{"name": "Mix", "type": "float"}],
  "layers": [
    {"name": "Base Layer", "defaultState": "Loop", "states": [
      {"name": "Loop", "length": 1.0, "loop": true, "behaviours": ["AnimationStateEventNotify"], "clips": [
        {"name": "Loop0000", "events": [
          {"time": 0.05, "function": "Voice", "string": "early", "object": "ClipReceiver"},
          {"time": 0.5, "function": "Step", "int": 7, "object": "ClipReceiver"},
          {"time": 0.6, "function": "Bare", "object": "ClipReceiver"},
          {"time": 0.6, "function": "Voice", "string": "lost", "object": "NoSuchComponent"}]}]},
      {"name": "Mixed", "length": 1.0, "loop": true, "blendParameter": "Mix", "clips": [
        {"name": "Stand0000", "threshold": 0, "events": [{"time": 0.2, "function": "Voice", "string": "stand", "object": "ClipReceiver"}]},
        {"name": "Sit0000", "threshold": 1, "events": [{"time": 0.2, "function": "Voice", "string": "sit", "object": "ClipReceiver"}]}]}
    ]},
    {"name": "Jaw", "defaultState": "Add_JawShout", "states": [
      {"name": "Add_JawShout", "length": 1.0, "loop": true, "behaviours": ["AnimationStateEventNotify"], "clips": [
        {"name": "Add_JawShout0000", "events": [
          {"time": 0.2, "function": "Voice", "string": "Shout", "object": "ClipReceiver"},
          {"time": 0.3, "function": "Voice", "string": "Bark", "object": "ClipReceiver"}]}]}
    ]}
  ]})";

class ClipEvents : public PetMotionTest {
protected:
    void SetUp() override {
        PetMotionTest::SetUp();
        // The component and its methods are registered before the controller is set, so the names
        // in the JSON can be resolved by the time the event lists are built.
        engine::ComponentRegistry::Register<ClipReceiver>("ClipReceiver");
        engine::AnimationEventRegistry::Register<ClipReceiver>("ClipReceiver", "VoiceFromState", &ClipReceiver::VoiceFromState);
        engine::AnimationEventRegistry::Register<ClipReceiver>("ClipReceiver", "StepFromState", &ClipReceiver::StepFromState);
        engine::AnimationEventRegistry::Register<ClipReceiver>("ClipReceiver", "BareFromState", &ClipReceiver::BareFromState);
        pet = engine::GameObject::Create("Cat");
        receiver = pet->AddComponent<ClipReceiver>();
        animator = pet->AddComponent<engine::Animator>();
        animator->runtimeAnimatorController(engine::AnimatorController::Parse(kController, "clips"));
    }

    std::vector<std::string> BaseVoices() const {
        std::vector<std::string> out;
        // The Jaw layer sends Bark into the same list once per loop, so it is taken out here.
        // Shout is left in on purpose: if it were ever delivered, the exact comparisons on this
        // result would fail.
        for (const auto& v : receiver->voices)
            if (v != "Bark") out.push_back(v);
        return out;
    }

    engine::GameObject* pet = nullptr;
    ClipReceiver* receiver = nullptr;
    engine::Animator* animator = nullptr;
};

}  // namespace

TEST_F(ClipEvents, ALoopingStateFiresEachEventOncePerLoopWithItsArgument) {
    // At 60 frames a second this ends no later than about 3.02 s: three full loops, but short of
    // 3.05 s, where the early event would fire a fourth time.
    Frames(3 * 60 + 1);
    EXPECT_EQ(BaseVoices(), (std::vector<std::string>{"early", "early", "early"}));
    EXPECT_EQ(receiver->steps, (std::vector<int>{7, 7, 7}));
    EXPECT_EQ(receiver->bare, 0) << "a method without an argument receives nothing";
    auto* notify = animator->GetBehaviour<AnimationStateEventNotify>();
    ASSERT_NE(notify, nullptr);
    ASSERT_EQ(notify->NotifyParams().size(), 1u);
    // Of the four events in the Loop clip, the early Voice and the Step remain.
    EXPECT_EQ(notify->NotifyParams()[0]._eventParams.size(), 2u) << "unfit receivers are dropped when the lists are built";
}

TEST_F(ClipEvents, AWrapResetsThePreviousTimeAndTheBoundsAreOpenBelowClosedAbove) {
    animator->Advance(0.0f);
    // The clip time runs 0, 0.5, 0.5, 0.9 and then 1.1, which wraps to 0.1. This step covers (0,
    // 0.5], so it takes in the early event at 0.05 as well as the step event.
    animator->Advance(0.5f);  // exactly at the step event: it fires
    EXPECT_EQ(receiver->steps.size(), 1u);
    animator->Advance(0.0f);  // exactly at the previous time: it does not fire again
    EXPECT_EQ(receiver->steps.size(), 1u);
    animator->Advance(0.4f);  // 0.9
    // Without the reset the range would run from 0.9 down to 0.1 and hold nothing; starting again
    // from 0 it contains 0.05. The step event at 0.5 lies outside it, so its count stays 1.
    animator->Advance(0.2f);  // wraps to 0.1: the early event of the new loop fires
    EXPECT_EQ(BaseVoices(), (std::vector<std::string>{"early", "early"}));
    EXPECT_EQ(receiver->steps.size(), 1u);
}

TEST_F(ClipEvents, AFilteredEntryFiresOnlyWhileTheDominantClipStartsWithIt) {
    const auto& mixed = animator->runtimeAnimatorController()->Layers()[0].states[1];
    auto notify = std::make_unique<AnimationStateEventNotify>();
    // The entries point into the clips owned by the animator's controller, so that controller must
    // stay in place while the behaviour is used. Sit comes first in this list, and that order
    // decides the order of delivery below.
    notify->_clipParams = {{"Sit", &mixed.clips[1]}, {"", &mixed.clips[0]}};
    notify->_clipParamsSet = true;
    ASSERT_TRUE(animator->AddStateBehaviour(0, "Mixed", std::move(notify)));
    animator->Play("Mixed", 0);
    // Mix lies nearer to the stand clip's threshold 0 than to the sit clip's 1, so the entry
    // filtered by Sit stays silent.
    animator->SetFloat("Mix", 0.2f);  // the stand clip dominates
    Frames(60);
    EXPECT_EQ(BaseVoices(), (std::vector<std::string>{"stand"}));
    receiver->voices.clear();
    animator->SetFloat("Mix", 0.8f);  // the sit clip dominates
    Frames(60);
    // Both events sit at 0.2 and fire in the same step, so they arrive in the order of the entries
    // in _clipParams. The stand entry fires under either mix.
    EXPECT_EQ(BaseVoices(), (std::vector<std::string>{"sit", "stand"}));
}

TEST_F(ClipEvents, AShoutVoiceIsSkippedWhileTheJawShoutClipDominates) {
    Frames(61);
    // The single Bark at 0.3 proves that the jaw layer played through its loop, so the missing
    // Shout at 0.2 was skipped and not just unreached.
    EXPECT_EQ(std::count(receiver->voices.begin(), receiver->voices.end(), "Bark"), 1);
    EXPECT_EQ(std::count(receiver->voices.begin(), receiver->voices.end(), "Shout"), 0);
}

TEST_F(ClipEvents, TheShippedCatControllerSendsTheSleepVoiceToThePetController) {
    // The recorder takes the component name used by the shipped clips, so their voice events land
    // in its list.
    engine::ComponentRegistry::Register<ClipReceiver>("AnimalController");
    engine::AnimationEventRegistry::Register<ClipReceiver>("AnimalController", "VoiceFromState", &ClipReceiver::VoiceFromState);
    HeadlessPet cat("Cat", 1.0f, false);
    auto* voices = cat.object->AddComponent<ClipReceiver>();
    Frames(2);
    InFrame([&] { cat.Driver()->OnSleep(nullptr); });
    Frames(4 * 60);
    ASSERT_TRUE(cat.In("Blend_Sleep"));
    EXPECT_FALSE(voices->voices.empty());
    EXPECT_EQ(voices->voices.front(), "Sleep");
}
