// The developer test scenes: the extra-scene step, the furniture tests (their content scenes hand
// the cat to the piece's move), the walk loop's record handling and the walk screen's keyboard
// driver.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "content/AssetBundleLoader.h"
#include "debug/AdditionScenes.h"
#include "debug/DeveloperScenes.h"
#include "debug/FurnitureTests.h"
#include "debug/WalkTests.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/animation/PlayableDirector.h"
#include "engine/camera/CameraBrain.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UITypes.h"
#include "furniture/AnimalEnterCardboard.h"
#include "furniture/Interiors.h"
#include "pet/PetMotionFixture.h"
#include "save/UserData.h"
#include "startup/GameRegistration.h"
#include "support/TestEnvironment.h"
#include "walk/WalkController.h"
#include "walk/WalkwayController.h"

namespace {

using namespace Morvane;

// The tag is set before the camera component is added. It is what makes a camera the main one in
// these tests, since the object's name alone has no such effect.
engine::Camera* MakeCamera(const std::string& name, bool main = false) {
    engine::GameObject* object = engine::GameObject::Create(name);
    if (main) object->tag("MainCamera");
    return object->AddComponent<engine::Camera>();
}

// A behaviour that runs the extra-scene step for the given names and notes the frame it ended in.
struct StepHost : engine::Behaviour {
    std::vector<std::string> scenes;
    // Stays -1 until the step has finished, which is how the waiting loop below knows when to
    // stop.
    int endedAt = -1;
    engine::Routine Run() {
        engine::Routine step = LoadAdditionScenes(scenes);
        // Waits for the whole step. If the step has nothing to wait for, the next line runs inside
        // the StartRoutine call itself.
        co_await step;
        endedAt = engine::Time::frameCount();
    }
};

// Two scenes that each bring a camera, and the frame each was built in.
std::map<std::string, int>& BuiltAt() {
    // One map shared by the tests, so RegisterExtraScenes clears it first. Reading a scene that
    // was not built yields 0 through operator[], which cannot pass for a frame after the start.
    static std::map<std::string, int> built;
    return built;
}

void RegisterExtraScenes() {
    BuiltAt().clear();
    for (const char* name : {"ExtraA", "ExtraB"}) {
        // The builder runs when the scene is loaded, long after this loop. Capturing the pointer
        // by value is enough because it points to a string literal, which lives as long as the
        // program.
        engine::SceneManager::RegisterScene(name, [name](engine::Scene) {
            BuiltAt()[name] = engine::Time::frameCount();
            MakeCamera(std::string(name) + "Camera");
            return true;
        });
    }
}

TEST(AdditionScenes, LoadOneAfterAnotherThenOnlyTheMainCameraStaysOn) {
    testsupport::ResetAll();
    RegisterExtraScenes();
    engine::SceneManager::LoadScene("empty");
    engine::Engine::Tick();
    engine::Camera* main = MakeCamera("Main Camera", true);
    engine::Camera* side = MakeCamera("Side Camera");
    auto* host = engine::GameObject::Create("Host")->AddComponent<StepHost>();
    // The empty name in the middle is passed over and costs no frame. Starting in frame 10, ExtraA
    // is built in 11, ExtraB is asked for in 12 and built in 13, and the step ends in 14.
    host->scenes = {"ExtraA", "", "ExtraB"};
    const int started = engine::Time::frameCount();
    host->StartRoutine(host->Run());
    // Ten frames are more than the four needed, and the bound keeps a step that does not end from
    // hanging the run.
    for (int i = 0; i < 10 && host->endedAt < 0; ++i) engine::Engine::Tick();
    // Each load is built at the start of the frame after it was asked for, read done in that
    // frame, and the step goes on in the next one: the second load starts only then.
    EXPECT_EQ(BuiltAt()["ExtraA"], started + 1);
    EXPECT_EQ(BuiltAt()["ExtraB"], started + 3);
    EXPECT_EQ(host->endedAt, started + 4);
    EXPECT_TRUE(engine::SceneManager::IsSceneLoaded("ExtraA"));
    EXPECT_TRUE(engine::SceneManager::IsSceneLoaded("ExtraB"));
    EXPECT_TRUE(main->gameObject()->activeSelf());
    EXPECT_FALSE(side->gameObject()->activeSelf());
    // Both scenes are still loaded, as checked above, so a null here means the object is inactive:
    // Find passes over inactive objects.
    EXPECT_EQ(engine::GameObject::Find("ExtraACamera"), nullptr);  // switched off with the rest
    EXPECT_EQ(engine::GameObject::Find("ExtraBCamera"), nullptr);
    EXPECT_EQ(engine::Camera::allCameras(), std::vector<engine::Camera*>{main});
}

TEST(AdditionScenes, NothingToLoadOrAlreadyOpenSpendsNoFrame) {
    testsupport::ResetAll();
    RegisterExtraScenes();
    engine::SceneManager::LoadScene("empty");
    engine::Engine::Tick();
    // ExtraA is opened by hand and built in the next tick, so the step finds it already loaded in
    // the second round of the loop.
    engine::SceneManager::LoadScene("ExtraA", engine::LoadSceneMode::Additive);
    engine::Engine::Tick();
    const int builtA = BuiltAt()["ExtraA"];
    engine::Camera* main = MakeCamera("Main Camera", true);
    for (const std::vector<std::string>& scenes : {std::vector<std::string>{}, std::vector<std::string>{"ExtraA"}}) {
        // Each round needs a new side camera, because the one from the round before has been
        // switched off. It shows that the cameras are sorted out even when no scene had to be
        // loaded.
        engine::Camera* side = MakeCamera("Side Camera");
        auto* host = engine::GameObject::Create("Host")->AddComponent<StepHost>();
        host->scenes = scenes;
        const int now = engine::Time::frameCount();
        host->StartRoutine(host->Run());
        // No tick comes between StartRoutine and this check, so a step that waited for even one
        // frame would leave endedAt at -1.
        EXPECT_EQ(host->endedAt, now);  // within the call that started it
        EXPECT_FALSE(side->gameObject()->activeSelf());
        EXPECT_TRUE(main->gameObject()->activeSelf());
    }
    EXPECT_EQ(BuiltAt()["ExtraA"], builtA);  // not opened a second time
    // The two are "empty" and ExtraA.
    EXPECT_EQ(engine::SceneManager::sceneCount(), 2);
}

// ---- furniture tests

TEST(FurnitureTest, HandsThePetToTheFirstPieceSetWithTheSwitchesTheMoveHas) {
    testsupport::ResetAll();
    RegisterFurnitureTypes();
    RegisterDeveloperScenes();
    pettest::HeadlessPet pet;
    pettest::Frames(2);
    auto* box = engine::GameObject::Create("Cardboard")->AddComponent<Interior_Cardboard>();
    box->transform()->position(glm::vec3(0, 0, 2));
    box->StepSettings = {{nullptr, {0, 0, 0.5f}, {}}, {nullptr, {0.55f, 0, 0}, {}}};
    auto* test = engine::GameObject::Create("Test")->AddComponent<EnterCardboardTest>();
    // With no extra scenes to wait for, the two frames further down are enough for the hand-over.
    test->AdditionScenes = {};
    test->TargetAnimal = pet.object;
    // The box sits behind an empty slot, so the search has to skip null entries instead of
    // stopping at the first one.
    test->CardboardObjects = {nullptr, box, nullptr, nullptr};
    test->StayFix = true;
    test->StayPattern = 2;
    test->ExitFix = true;
    pettest::Frames(2);
    auto* move = pet.object->GetComponent<AnimalEnterCardboard>();
    ASSERT_NE(move, nullptr);
    // The piece is taken as soon as the move has been given to the pet, which keeps it from being
    // used by another one.
    EXPECT_TRUE(box->IsMonopolized());
    EXPECT_TRUE(move->StayFix);
    EXPECT_EQ(move->StayPattern, 2);
    EXPECT_TRUE(move->ExitFix);
    // ApproachFix was left alone on the test component, so it has to arrive as false: the switches
    // are handed over one by one, not all turned on together.
    EXPECT_FALSE(move->ApproachFix);
    // With the stay fixed, pattern 2 settles which pose DrawPose returns.
    EXPECT_EQ(move->DrawPose(), AnimalEnterCardboard::SLEEP);
}

TEST(FurnitureTest, WithoutAPetOrAPieceNothingIsHandedOver) {
    testsupport::ResetAll();
    RegisterFurnitureTypes();
    RegisterDeveloperScenes();
    pettest::HeadlessPet pet;
    auto* box = engine::GameObject::Create("Cardboard")->AddComponent<Interior_Cardboard>();
    // This one has a piece but no pet, and the next has a pet but no piece. Both are in the scene
    // together, so the checks at the end also show that neither borrows the missing half from the
    // other.
    auto* noPet = engine::GameObject::Create("NoPet")->AddComponent<EnterCardboardTest>();
    noPet->AdditionScenes = {};
    noPet->CardboardObjects = {box, nullptr, nullptr, nullptr};
    auto* noPiece = engine::GameObject::Create("NoPiece")->AddComponent<EnterCardboardTest>();
    noPiece->TargetAnimal = pet.object;  // the default list: four empty entries, one empty scene name
    // One frame more than the successful hand-over above is given, so a missing move means a
    // refusal and not a lack of time.
    pettest::Frames(3);
    EXPECT_EQ(pet.object->GetComponent<AnimalEnterCardboard>(), nullptr);
    EXPECT_FALSE(box->IsMonopolized());
}

// The content's test scenes, opened by name as a developer opens them.
class FurnitureTestScenes : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::ResetAll();
        // The asset path has to be in place before the bundle loader starts, and the component
        // types have to be registered before a scene is loaded, since scene content names its
        // components by type.
        testsupport::UseBuiltStreamingAssets();
        AssetBundleLoader::Init();
        RegisterGameTypes();
        RegisterDeveloperScenes();
    }
};

TEST_F(FurnitureTestScenes, EachSceneHandsItsCatToTheMoveOfItsKindInTheRoom) {
    // Pairs each scene with the move it should start. Both are plain text because the move is
    // recognised by its name in the log, so a new furniture test needs just one more entry here.
    const std::map<std::string, std::string> moves = {
        {"EnterCardboardTest", "AnimalEnterCardboard"}, {"CatScratherTest", "AnimalCatScratcher"},
        {"MountCatTowerTest", "AnimalMountCatTower"},   {"JumpHurdleTest", "AnimalJumpHurdle"},
        {"JackintheBoxTest", "AnimalJackintheBox"},     {"MountBedTest", "AnimalMountBed"},
        {"MountCushionTest", "AnimalMountCushion"},     {"SlideSliderTest", "AnimalSlideSlider"},
        {"SmellPlantTest", "AnimalSmellPlant"},         {"TreadmillTest", "AnimalTreadmill"},
        {"JumpWindowTest", "AnimalJumpWindow"},         {"RubAgainstTest", "AnimalRubAgainst"},
    };
    for (const auto& [scene, move] : moves) {
        SCOPED_TRACE(scene);
        // A new capture for every scene, so that a line logged by the scene before cannot satisfy
        // the checks of this one.
        engine::LogCapture log;
        ASSERT_TRUE(engine::SceneManager::LoadScene(scene));
        // A third of a second in 20 frames. The extra scenes open one after another at about two
        // frames each, and the cat is handed over after that.
        for (int i = 0; i < 20; ++i) engine::Engine::Tick(1.0f / 60.0f);
        EXPECT_FALSE(log.Contains(engine::LogLevel::Error, ""));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Cat_Mike ChangeMove : " + move));
        EXPECT_TRUE(engine::SceneManager::IsSceneLoaded("RoomCommon"));
        EXPECT_TRUE(engine::SceneManager::IsSceneLoaded("room01A_noon"));
        // The room's main camera stays on; the test scene's own camera is off.
        ASSERT_NE(engine::Camera::main(), nullptr);
        // The room scenes are loaded on top of the test scene, which brings a camera of its own.
        // Exactly one may stay on, or two views would be drawn over each other.
        EXPECT_EQ(engine::Camera::allCameras(), std::vector<engine::Camera*>{engine::Camera::main()});
        EXPECT_EQ(engine::GameObject::Find("TestCamera"), nullptr);
    }
}

// ---- walk loop

struct WalkRecordCase : ::testing::Test {
    void SetUp() override {
        testsupport::ResetAll();
        RegisterDeveloperScenes();
        pet = UserData::AddAnimalData(-1);
        // All three traits differ from those the walk test gives its own record (Honest, Male,
        // level 1). A write that reached the player's record would therefore show up in the
        // checks.
        pet->Data().character = AnimalCharacter::Fine;
        pet->Data().sex = Sex::Female;
        pet->Data().walkLv = 7;
        petObject = engine::GameObject::Create("Cat");
        // The walk test takes its cat from this static list, so the list has to be filled before
        // the test's first frames.
        AnimalUtils::_inRoomAnimals = {engine::Ref<engine::GameObject>(petObject)};
        // A walk template without a manager: the test stops after taking its pet and record.
        manager = std::make_shared<engine::TemplateAsset>("NoManager", nlohmann::json{{"name", "NoManager"}});
    }
    // The list is static and outlives the fixture. Left filled, it would carry this cat over into
    // the next test.
    void TearDown() override { AnimalUtils::_inRoomAnimals.clear(); }
    void Seconds(float s) {
        // A step of 1/64 second has an exact binary value, so the summed time does not drift: 0.25
        // seconds are 16 frames that add up to exactly 0.25.
        for (int i = 0; i < static_cast<int>(s * 64); ++i) engine::Engine::Tick(1.0f / 64.0f);
    }
    AnimalDataAccessorPtr pet;
    engine::GameObject* petObject = nullptr;
    std::shared_ptr<engine::TemplateAsset> manager;
};

TEST_F(WalkRecordCase, TheWalkGetsAScratchRecordWithTheTestsTraitsAndNothingIsSavedMeanwhile) {
    auto* test = engine::GameObject::Create("Test")->AddComponent<WalkwayTest>();
    test->WalkwayManagerObject = manager;
    Seconds(0.25f);
    EXPECT_EQ(test->WalkRecord(), nullptr);  // still within the first half second
    // Saving is locked from the start, before the record exists, so nothing can be written during
    // the waiting time either.
    EXPECT_TRUE(UserData::IsLockSave());
    // Brings the total to 0.75 seconds, past the half second the test waits before it takes its
    // pet.
    Seconds(0.5f);
    ASSERT_NE(test->WalkRecord(), nullptr);
    // A separate object with the same id: the walk can look up the pet it belongs to while its
    // changes stay off the player's record.
    EXPECT_NE(test->WalkRecord(), pet);
    EXPECT_EQ(test->WalkRecord()->Id(), pet->Id());
    EXPECT_EQ(test->WalkRecord()->Data().character, AnimalCharacter::Honest);
    EXPECT_EQ(test->WalkRecord()->Data().sex, Sex::Male);
    EXPECT_EQ(test->WalkRecord()->Data().walkLv, 1);
    EXPECT_EQ(test->_walkAnimal.get(), petObject);
    EXPECT_EQ(test->_walkManager.get(), nullptr);  // the template has no manager: the test ends
    EXPECT_NE(engine::GameObject::Find("NoManager(Clone)"), nullptr);  // and the instance stays
    // The player's pet keeps its own traits, and saving opens again once the test is gone.
    EXPECT_EQ(pet->Data().character, AnimalCharacter::Fine);
    EXPECT_EQ(pet->Data().sex, Sex::Female);
    EXPECT_EQ(pet->Data().walkLv, 7);
    // Destroy takes effect during the next tick, and the lock is given back as the component goes
    // away. Without the tick the save lock would still be seen as held.
    engine::Object::Destroy(test->gameObject());
    engine::Engine::Tick();
    EXPECT_FALSE(UserData::IsLockSave());
}

TEST_F(WalkRecordCase, NextToTheGamesOwnWalkTheTestStaysIdle) {
    // The game's walk controller on an active object (kept from starting a walk of its own).
    engine::GameObject::Create("WalkwayController")->AddComponent<WalkwayController>()->enabled(false);
    auto* test = engine::GameObject::Create("Test")->AddComponent<WalkwayTest>();
    test->WalkwayManagerObject = manager;
    // Four times the half-second wait, so a record that is still missing means the test stood
    // aside and was not merely too early.
    Seconds(2.0f);
    EXPECT_EQ(test->WalkRecord(), nullptr);
    EXPECT_EQ(engine::GameObject::Find("NoManager(Clone)"), nullptr);
    EXPECT_EQ(pet->Data().character, AnimalCharacter::Fine);
}

TEST(WalkwayTest, AnotherLockOnSavingIsLeftAsItWas) {
    testsupport::ResetAll();
    // The lock is taken before the walk test exists. The test must give back only a lock it took
    // itself, otherwise leaving it would open saving for whoever holds this one.
    UserData::LockSave();
    auto* test = engine::GameObject::Create("Test")->AddComponent<WalkwayTest>();
    engine::Engine::Tick();
    engine::Object::Destroy(test->gameObject());
    engine::Engine::Tick();
    EXPECT_TRUE(UserData::IsLockSave());
    // The lock is static state, so it is released here to keep it from reaching later tests.
    UserData::UnlockSave();
}

// ---- walk screen driver

struct WalkScreenKeys : ::testing::Test {
    void SetUp() override {
        testsupport::ResetAll();
        // The screen has to exist before the driver, which looks for it once when it starts. The
        // camera is switched on first so that the driver turning it off at its start can be seen.
        screen = engine::GameObject::Create("UIWalk")->AddComponent<WalkController>();
        screen->ChangeOperationCamera(true);
        driver = engine::GameObject::Create("UIWalkTest")->AddComponent<UIWalkTest>();
        Frames(1);
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Tick(1.0f / 64.0f);
    }
    // Runs two frames per press, which leaves a frame between two presses of the same key, so that
    // the second one counts as new.
    static void Press(engine::KeyCode key) {
        engine::Input::QueueKeyPress(key);
        Frames(2);
    }
    // Holds the key for exactly `seconds` of frames.
    static void Hold(engine::KeyCode key, float seconds) {
        engine::Input::QueueKeyDown(key);
        // Ten seconds are 640 frames of 1/64 second. The release gets a frame of its own that must
        // add nothing, or a held value would read 10.015625 instead of 10.
        Frames(static_cast<int>(seconds * 64));
        engine::Input::QueueKeyUp(key);
        Frames(1);
    }
    WalkController* screen = nullptr;
    UIWalkTest* driver = nullptr;
};

TEST_F(WalkScreenKeys, TheStartOpensTheScreenWithItsTargetsAndTheCameraOff) {
    EXPECT_EQ(driver->_walkController.get(), screen);
    EXPECT_TRUE(screen->openState);
    // Index 1 of each pair holds the target and index 0 the value reached so far, so the start
    // sets the targets and leaves the progress to the P key.
    EXPECT_EQ(screen->_paramRange[1], 1000);
    EXPECT_EQ(screen->_paramFound[1], 2);
    EXPECT_EQ(screen->_paramMarking[1], 5);
    EXPECT_FALSE(screen->_isCamera);
    // F switches between open and closed, so the first press closes what the start opened.
    Press(engine::KeyCode::F);
    EXPECT_FALSE(screen->openState);
    Press(engine::KeyCode::F);
    EXPECT_TRUE(screen->openState);
}

TEST_F(WalkScreenKeys, OCyclesTheOperationTypes) {
    // The camera is on for the odd types and off for the even ones. The fifth press goes past the
    // wrap from 3 to 0 and shows that the cycle repeats.
    const bool camera[] = {true, false, true, false, true};  // after presses 1 .. 5: types 1, 2, 3, 0, 1
    for (int i = 0; i < 5; ++i) {
        Press(engine::KeyCode::O);
        EXPECT_EQ(driver->_operationType, (i + 1) % 4);
        EXPECT_EQ(screen->_isCamera, camera[i]) << i;
    }
}

TEST_F(WalkScreenKeys, HoldingPFillsTheGaugesAndRClearsThemWithTheDashGauge) {
    // The numbers fit gauges that reach their targets in 20 seconds and drop fractions: after 10
    // seconds half of 1000 is 500, half of 2 is 1, and half of 5 is 2.5, shown as 2.
    Hold(engine::KeyCode::P, 10.0f);
    EXPECT_FLOAT_EQ(driver->_paramValue, 10.0f);
    EXPECT_EQ(screen->_paramRange[0], 500);
    EXPECT_EQ(screen->_paramFound[0], 1);
    EXPECT_EQ(screen->_paramMarking[0], 2);
    Hold(engine::KeyCode::P, 15.0f);  // 25 s in all: past the targets
    // Progress is not held at the target: 25 seconds at 50 a second make 1250 of 1000, and 5 x 25
    // / 20 = 6.25 shows as 6.
    EXPECT_EQ(screen->_paramRange[0], 1250);
    EXPECT_EQ(screen->_paramMarking[0], 6);
    // Five seconds of C fill half of the dash gauge, so at a steady rate a full one takes ten.
    Hold(engine::KeyCode::C, 5.0f);
    EXPECT_FLOAT_EQ(driver->_gaugeValue / UIWalkTest::GAUGE_SECONDS, 0.5f);
    // R has to write the zeros through to the screen as well. Resetting just the driver's own two
    // values would leave the old progress on display.
    Press(engine::KeyCode::R);
    EXPECT_EQ(driver->_paramValue, 0.0f);
    EXPECT_EQ(driver->_gaugeValue, 0.0f);
    EXPECT_EQ(screen->_paramRange[0], 0);
    EXPECT_EQ(screen->_paramFound[0], 0);
    EXPECT_EQ(screen->_paramMarking[0], 0);
    EXPECT_EQ(screen->_paramRange[1], 1000);  // the targets stay
}

TEST(UIWalkTest, WithoutAWalkScreenEveryKeyIsIgnored) {
    testsupport::ResetAll();
    auto* driver = engine::GameObject::Create("UIWalkTest")->AddComponent<UIWalkTest>();
    // This tick gives the driver its start while there is no screen, and that is its one search
    // for it.
    engine::Engine::Tick(1.0f / 64.0f);
    // A screen that appears later is not taken up either.
    auto* screen = engine::GameObject::Create("UIWalk")->AddComponent<WalkController>();
    for (engine::KeyCode key : {engine::KeyCode::O, engine::KeyCode::P, engine::KeyCode::C, engine::KeyCode::F}) {
        engine::Input::QueueKeyPress(key);
        engine::Engine::Tick(1.0f / 64.0f);
        engine::Engine::Tick(1.0f / 64.0f);
    }
    EXPECT_EQ(driver->_walkController.get(), nullptr);
    EXPECT_EQ(driver->_operationType, 0);
    EXPECT_EQ(driver->_paramValue, 0.0f);
    EXPECT_EQ(driver->_gaugeValue, 0.0f);
    // The target is still 0 and not 1000, so the late screen did not get the set-up that the
    // driver does at its start either.
    EXPECT_EQ(screen->_paramRange[1], 0);
}

// ---- the camera-rig test

// A timeline whose camera-rig track is named like an earlier output: the brain goes to the first
// output of that name. Below the director, the rig's camera.
std::shared_ptr<engine::TemplateAsset> RigTimeline() {
    using nlohmann::json;
    // The two output lists run in parallel: output 1 is an animation track called "Rig" and output
    // 2 the camera track, also called "Rig". Looking up the camera track gives its name, and
    // binding by that name stops at output 1.
    json director = {{"type", "PlayableDirector"},
                     {"fields", {{"duration", 2.0},
                                 {"outputs", {"Markers", "Rig", "Rig"}},
                                 {"outputTypes", {"MarkerTrack", "AnimationTrack", engine::CameraBrain::TRACK_TYPE}}}}};
    json rig = {{"name", "RigCamera"},
                {"transform", {{"position", {0.0, 1.5, -3.0}}}},
                {"components", json::array({json{{"type", "VirtualCamera"}}})}};
    // The one-element lists are spelled json::array because a single json value in plain braces
    // may be taken as that value itself instead of an array around it.
    return std::make_shared<engine::TemplateAsset>(
        "Timeline", json{{"name", "Timeline"}, {"components", json::array({director})}, {"children", json::array({rig})}});
}

TEST(CameraRigTest, TheMainCamerasBrainIsBoundToTheRigTrackAndTheRigMovesTheCamera) {
    testsupport::ResetAll();
    engine::RegisterRenderTypes();
    engine::RegisterUITypes();
    RegisterDeveloperScenes();
    engine::Camera* main = MakeCamera("Main Camera", true);
    // Starts away from the rig camera at (0, 1.5, -3), so the position check below can pass only
    // if the rig has moved this camera.
    main->transform()->position({0.0f, 1.2f, -6.0f});
    engine::GameObject* holder = engine::GameObject::Create("cameraRigTest");
    holder->SetActive(false);
    auto* test = holder->AddComponent<cameraRigTest>();
    test->timelineTemplate = RigTimeline();
    holder->SetActive(true);
    // The first frame creates the timeline and binds the brain, and the next one lets the brain
    // place the camera.
    engine::Engine::Tick(1.0f / 60.0f);
    engine::Engine::Tick(1.0f / 60.0f);  // the brain's first frame

    ASSERT_NE(test->Timeline(), nullptr);
    auto* director = test->Timeline()->GetComponent<engine::PlayableDirector>();
    ASSERT_NE(director, nullptr);
    EXPECT_TRUE(director->IsPlaying());
    // MakeCamera adds no brain, so finding one here means the rig test put it on the main camera.
    auto* brain = main->gameObject()->GetComponent<engine::CameraBrain>();
    ASSERT_NE(brain, nullptr);
    EXPECT_EQ(director->GetGenericBinding(1), main->gameObject()) << "the first output named like the rig track";
    EXPECT_EQ(director->GetGenericBinding(0), nullptr);
    EXPECT_EQ(director->GetGenericBinding(2), nullptr);
    const glm::vec3 at = main->transform()->position();
    EXPECT_NEAR(glm::length(at - glm::vec3(0.0f, 1.5f, -3.0f)), 0.0f, 1e-4f) << at.x << " " << at.y << " " << at.z;
    // At most 150 frames of 1/60 second, which is 2.5 seconds: enough for the two-second timeline
    // to end, yet bounded if it keeps playing.
    for (int i = 0; i < 150 && director->IsPlaying(); ++i) engine::Engine::Tick(1.0f / 60.0f);
    EXPECT_FALSE(director->IsPlaying()) << "the two-second timeline ends";
}

TEST(CameraRigTest, WithoutAMainCameraOrATemplateNothingIsBound) {
    testsupport::ResetAll();
    engine::RegisterRenderTypes();
    engine::RegisterUITypes();
    RegisterDeveloperScenes();
    // Has no template, so no timeline comes of it. The second component below has one but finds no
    // main camera.
    auto* bare = engine::GameObject::Create("Bare")->AddComponent<cameraRigTest>();
    // An untagged camera must not stand in for the main one, so it gets no brain.
    engine::Camera* side = MakeCamera("Side Camera");
    auto* test = engine::GameObject::Create("cameraRigTest")->AddComponent<cameraRigTest>();
    test->timelineTemplate = RigTimeline();
    engine::Engine::Tick(1.0f / 60.0f);
    EXPECT_EQ(bare->Timeline(), nullptr);
    EXPECT_EQ(side->gameObject()->GetComponent<engine::CameraBrain>(), nullptr);
    // The timeline is created even without a main camera, but it is neither bound nor played.
    ASSERT_NE(test->Timeline(), nullptr);
    auto* director = test->Timeline()->GetComponent<engine::PlayableDirector>();
    ASSERT_NE(director, nullptr);
    EXPECT_FALSE(director->IsPlaying());
    EXPECT_EQ(director->GetGenericBinding(2), nullptr);
}

}  // namespace
