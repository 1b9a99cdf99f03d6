// The animator in the frame loop: the animation slot, clip events to components, root motion.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/animation/AnimationEventRegistry.h"
#include "engine/animation/Animator.h"
#include "support/TestEnvironment.h"

using namespace engine;

namespace {

// Idle carries one event for each kind of handler argument, 0.1 s apart, and Nobody at 0.6 s has
// no handler registered in these tests. Its clip gives no length and uses the state's 1 s, so
// normalised time and seconds are equal here.
const char* kController = R"({
  "parameters": [{"name": "Go", "type": "trigger"}],
  "layers": [{"name": "Base Layer", "states": [
      {"name": "Idle", "length": 1.0, "loop": true, "clips": [{"name": "Idle0000", "events": [
          {"time": 0.1, "function": "Voice", "int": 7},
          {"time": 0.2, "function": "Sound", "string": "paw"},
          {"time": 0.3, "function": "Level", "float": 0.5},
          {"time": 0.4, "function": "Whole", "object": "Hand"},
          {"time": 0.5, "function": "Bare"},
          {"time": 0.6, "function": "Nobody"}]}]},
      {"name": "Act", "length": 0.5}
    ], "transitions": [{"from": "Idle", "to": "Act", "conditions": [{"parameter": "Go"}]}]}]
})";

// One list for the whole process, so lines from an earlier test stay in it; a test clears it
// before the ticks it examines.
std::vector<std::string>& Heard() {
    static std::vector<std::string> heard;
    return heard;
}

// Each handler takes a different argument: the int, string, float, whole event or nothing, so the
// registration has to pick the matching field of the event.
struct Receiver : Behaviour {
    void Voice(int n) { Heard().push_back(name() + " voice " + std::to_string(n)); }
    void Sound(const std::string& s) { Heard().push_back(name() + " sound " + s); }
    // to_string gives "0.500000", and the first three characters keep "0.5".
    void Level(float f) { Heard().push_back(name() + " level " + std::to_string(f).substr(0, 3)); }
    void Whole(const AnimationEvent& e) { Heard().push_back(name() + " whole " + e.objectReferenceParameter); }
    void Bare() { Heard().push_back(name() + " bare"); }
};

// Shares the function name Voice with Receiver, to show that one event reaches both components on
// an object.
struct OtherReceiver : Behaviour {
    void Voice(int n) { Heard().push_back("other voice " + std::to_string(n)); }
};

// Sets the trigger in Update and reads the state in LateUpdate of the same frame.
struct Driver : Behaviour {
    Animator* animator = nullptr;
    bool fire = false;
    std::vector<std::string> seen;
    void Update() override {
        if (fire) animator->SetTrigger("Go");
        fire = false;
    }
    void LateUpdate() override {
        seen.push_back(animator->GetCurrentAnimatorStateInfo(0).IsName("Act") ? "Act" : "Idle");
    }
};

void RegisterReceivers() {
    AnimationEventRegistry::Register<Receiver>("Receiver", "Voice", &Receiver::Voice);
    AnimationEventRegistry::Register<Receiver>("Receiver", "Sound", &Receiver::Sound);
    AnimationEventRegistry::Register<Receiver>("Receiver", "Level", &Receiver::Level);
    AnimationEventRegistry::Register<Receiver>("Receiver", "Whole", &Receiver::Whole);
    AnimationEventRegistry::Register<Receiver>("Receiver", "Bare", &Receiver::Bare);
    AnimationEventRegistry::Register<OtherReceiver>("OtherReceiver", "Voice", &OtherReceiver::Voice);
}

Animator* MakeAnimated(const std::string& name, const char* controller = kController) {
    GameObject* go = GameObject::Create(name);
    Animator* a = go->AddComponent<Animator>();
    a->runtimeAnimatorController(AnimatorController::Parse(controller, name));
    return a;
}

std::shared_ptr<const AnimatorController> CatController() {
    std::ifstream in(testsupport::SourceDir() + "/content/packages/cat/animator/cat.controller.json");
    std::stringstream text;
    text << in.rdbuf();
    return AnimatorController::Parse(text.str(), "cat");
}

using V = std::vector<std::string>;

}  // namespace

TEST(AnimatorFrame, TheSlotRunsAfterUpdateAndBeforeLateUpdate) {
    Animator* a = MakeAnimated("ui");
    Driver* d = a->gameObject()->AddComponent<Driver>();
    d->animator = a;
    Engine::Tick();
    d->fire = true;
    Engine::Tick();
    // Act can show up in the frame that set the trigger only if the animator advances between the
    // two callbacks; advancing after LateUpdate would give Idle twice.
    EXPECT_EQ(d->seen, (V{"Idle", "Act"}));
    EXPECT_FALSE(a->GetTrigger("Go"));
}

// A second game in the same process: the frame loop's reset drops the animation slot, and the
// next animator made puts it back without anyone resetting the animator type.
TEST(AnimatorFrame, AnAnimatorMadeAfterAnEngineResetAdvances) {
    MakeAnimated("first");
    Engine::Tick(0.25f);
    Engine::Reset();
    Animator* a = MakeAnimated("second");
    Engine::Tick(0.25f);
    // The time would stay at 0 if the new animator were not in the frame loop.
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
}

TEST(AnimatorFrame, AdvancesByScaledTimeOnlyWhileActiveAndEnabled) {
    Animator* a = MakeAnimated("ui");
    Engine::Tick(0.25f);
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
    a->enabled(false);
    Engine::Tick(0.25f);
    a->gameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
    a->enabled(true);
    a->gameObject()->SetActive(false);
    Engine::Tick(0.25f);
    a->gameObject()->SetActive(true);
    Time::timeScale(0.5f);
    Engine::Tick(0.25f);
    // The two skipped ticks add nothing and the last one counts half: 0.25 + 0.25 x 0.5 = 0.375.
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.375f);
}

TEST(AnimatorFrame, ClipEventsReachTheObjectsReceiversWithTheirArgument) {
    RegisterReceivers();
    Animator* a = MakeAnimated("cat");
    a->gameObject()->AddComponent<Receiver>();
    a->gameObject()->AddComponent<OtherReceiver>();
    Animator* b = MakeAnimated("dog");  // no receivers on this object
    Heard().clear();
    LogCapture log;
    Engine::Tick(0.55f);  // one step past five events
    // Events come in time order, and for Voice the receivers in the order their components were
    // added.
    EXPECT_EQ(Heard(), (V{"cat voice 7", "other voice 7", "cat sound paw", "cat level 0.5", "cat whole Hand", "cat bare"}));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "AnimationEvent 'Voice' on object 'dog' has no receiver"));
    Heard().clear();
    Engine::Tick(0.1f);  // the unreceived one: logged once per function name
    // Runs from 0.65 s to 1.65 s, so Voice comes once more at 1.1 s and Nobody again at 1.6 s.
    // Both objects meet Nobody twice, yet one line is logged.
    Engine::Tick(1.0f);
    EXPECT_EQ(log.Count("'Nobody'"), 1);
    EXPECT_EQ(std::count(Heard().begin(), Heard().end(), "cat voice 7"), 1);
    EXPECT_NE(b, nullptr);
}

TEST(AnimatorFrame, AReceiverThatDestroysItsObjectEndsTheDelivery) {
    struct Destroyer : Behaviour {
        void Voice(int) {
            Heard().push_back("destroy");
            Object::DestroyImmediate(gameObject());
        }
    };
    AnimationEventRegistry::Register<Destroyer>("Destroyer", "Voice", &Destroyer::Voice);
    // Registered so that Receiver could hear Sound at 0.2 s; its silence then comes from the ended
    // delivery and not from a missing registration.
    AnimationEventRegistry::Register<Receiver>("Receiver", "Sound", &Receiver::Sound);
    Animator* a = MakeAnimated("cat");
    a->gameObject()->AddComponent<Destroyer>();
    a->gameObject()->AddComponent<Receiver>();
    Heard().clear();
    // The raw pointer dangles once the object is destroyed during the tick, whereas the Ref can be
    // tested afterwards.
    Ref<Animator> ref(a);
    Engine::Tick(0.55f);
    EXPECT_EQ(Heard(), (V{"destroy"}));
    EXPECT_FALSE(ref);
    // A further tick checks that the frame loop carries on after an animator was destroyed in the
    // middle of its own update.
    Engine::Tick(0.5f);
}

TEST(AnimatorFrame, RootMotionWalksAtTheRequestedSpeedTimesScale) {
    // Rows of the walk table with their m/s at scale 1; the animator speed fills in the rest.
    const struct {
        float value, tableMps, requestedMps, modelScale;
    } cases[] = {
        {0.11f, 0.367f, 0.2f, 1.0f}, {0.5f, 0.71f, 0.71f, 1.0f}, {0.7f, 0.892f, 0.9f, 0.8f},
        {1.0f, 1.73f, 2.4f, 1.2f},   {0.32f, 0.538f, 0.5f, 0.65f},
    };
    auto controller = CatController();
    for (const auto& c : cases) {
        GameObject* pet = GameObject::Create("pet");
        pet->transform()->localScale(glm::vec3(c.modelScale));
        pet->transform()->rotation(glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0)));
        Animator* a = pet->AddComponent<Animator>();
        a->runtimeAnimatorController(controller);
        a->SetFloat("Speed", c.value);
        // Ground speed is table speed times play speed times model scale, so the play speed is
        // solved from the requested one. For value 0.7 it is 0.9 / (0.892 x 0.8), about 1.26.
        a->speed(c.requestedMps / (c.tableMps * c.modelScale));
        a->Play("WalkRun");
        Engine::Tick();
        // Taken after the first tick, so that the distance covers just the 120 steps, which last 2
        // s.
        glm::vec3 start = pet->transform()->position();
        for (int f = 0; f < 120; ++f) Engine::Tick(1.0f / 60.0f);
        glm::vec3 moved = pet->transform()->position() - start;
        float mps = glm::length(moved) / 2.0f;
        EXPECT_NEAR(mps, c.requestedMps, c.requestedMps * 0.01f) << c.value;
        // Straight ahead along the pet's own forward (+z turned by 30 degrees).
        EXPECT_NEAR(moved.x / moved.z, std::tan(glm::radians(30.0f)), 1e-3) << c.value;
        // Otherwise the pet of this case would keep walking through the ticks of the next one.
        Object::DestroyImmediate(pet);
    }
}

TEST(AnimatorFrame, TurnAndSteeringRotateThePetAndRootMotionCanBeSwitchedOff) {
    GameObject* pet = GameObject::Create("pet");
    Animator* a = pet->AddComponent<Animator>();
    a->runtimeAnimatorController(CatController());
    Engine::Tick();
    a->SetFloat("TurnDirection", 0.5f);
    a->SetTrigger("Turn");
    for (int f = 0; f < 90; ++f) Engine::Tick();
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_NEAR(pet->transform()->eulerAngles().y, 90.0f, 0.5f);
    EXPECT_NEAR(glm::length(pet->transform()->position()), 0.0f, 1e-5);

    a->applyRootMotion(false);
    // The walk state plays but its movement is not applied, so the pet is still at the origin for
    // the steering check below.
    a->SetFloat("Speed", 1.0f);
    a->Play("WalkRun");
    for (int f = 0; f < 30; ++f) Engine::Tick();
    EXPECT_NEAR(glm::length(pet->transform()->position()), 0.0f, 1e-5);

    // Steering while walking: a quarter circle of radius v / w.
    a->applyRootMotion(true);
    a->speed(1.0f);
    a->SetFloat("Direction", 0.75f);  // 90 degrees per second
    for (int f = 0; f < 60; ++f) Engine::Tick();
    // The 90 degrees from the turn plus one second of steering at 90 degrees.
    EXPECT_NEAR(pet->transform()->eulerAngles().y, 180.0f, 0.5f);
    // Speed 1.0 walks at 1.73 m/s, so the radius is 1.73 / 1.571 = 1.101 m. A quarter circle ends
    // a chord of radius x sqrt(2), about 1.558 m, from its start at the origin.
    float radius = 1.73f / glm::radians(90.0f);
    EXPECT_NEAR(glm::length(pet->transform()->position()), radius * std::sqrt(2.0f), 0.01f);
}
