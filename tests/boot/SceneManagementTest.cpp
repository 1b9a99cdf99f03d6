#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "content/AssetBundleLoader.h"
#include "content/AssetBundleManager.h"
#include "content/master/Master.h"
#include "content/param/GameParam.h"
#include "core/EventNotifier.h"
#include "startup/SceneControllers.h"
#include "scene/SceneManagement.h"
#include "disc/FlyingDiskController.h"
#include "engine/Clock.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Time.h"
#include "engine/assets/AssetMemory.h"
#include "engine/assets/Material.h"
#include "engine/render/Renderer.h"
#include "kennel/KennelController.h"
#include "pet/body/AnimalUtils.h"
#include "room/RoomController.h"
#include "save/UserData.h"
#include "support/PackageFixture.h"
#include "support/TestEnvironment.h"
#include "walk/WalkwayController.h"
#include "support/Frames.h"

using namespace Morvane;
using Type = EventNotifier::Type;

namespace {

// Every scene a test may switch to, one package each, under the names the switches derive.
const std::vector<std::string> kScenes = {
    "room01A_morning", "room01A_noon", "room01A_dusk", "room01A_night", "room02C_night",
    "kennel_noon",     "kennel_night", "discdockStage_noon", "discdockGame_night", "walkWay_night", "ARScene"};

// Disc practice's own controller plays from content these tests do not have (it leaves for the
// room when its template is missing); a stand-in under its name reports ready when it starts,
// which is all the switches need.
class PracticeStandIn : public SceneController {
public:
    static constexpr const char* kName = FlyingDiskController::kName;

protected:
    void Start() override { ReadyThenBegin(false); }
};

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

class SceneSwitchTest : public ::testing::Test {
protected:
    const void* previous = nullptr;

    void SetUp() override {
        engine::Paths::SetStreamingAssetsPath(testsupport::TestFolder() + "/streaming");
        std::string builtIn = testsupport::TestFolder() + "/streaming/AssetBundles/Android";
        std::filesystem::create_directories(builtIn);
        std::map<std::string, std::vector<std::string>> manifest;
        for (const auto& scene : kScenes) {
            std::string package = "scene_" + Lower(scene);
            std::string objects = R"({"objects": [{"name": "Root_)" + scene + R"("}]})";
            if (scene == "ARScene")
                objects = R"({"objects": [{"name": "ARRoot", "components": [{"type": "ARSceneScript"}]}]})";
            ASSERT_TRUE(testsupport::WriteTestPackage(builtIn, package, {{scene, engine::AssetKind::Scene, objects}}));
            manifest[package] = {};
        }
        ASSERT_TRUE(testsupport::WriteTestManifest(builtIn, manifest));
        AssetBundleLoader::Init();
        RegisterSceneControllers();
        engine::ComponentRegistry::Register<PracticeStandIn>(PracticeStandIn::kName);
        SceneManagement::Init();
        nlohmann::json rows = nlohmann::json::array({{{"id", 1}, {"name", "t1"}, {"roomId", 1}, {"grade", 0}},
                                                     {{"id", 7}, {"name", "t7"}, {"roomId", 2}, {"grade", 2}}});
        ASSERT_TRUE(Master::RoomTheme::BuildFromJson(Language::en, rows,
                                                     nlohmann::json::array({{{"id", "t1"}}, {{"id", "t7"}}})));
        ASSERT_TRUE(UserData::AddAnimalData(-1));
        SetHour(12);
        for (auto ev : {Type::Scene_StartLoading, Type::Scene_OnLoaded, Type::Scene_OnFinishedLoading})
            EventNotifier::AddListener(ev, EventNotifier::WeakDelegate::Bind(std::weak_ptr<int>(listenerOwner), [this, ev](const std::any& arg) {
                events.push_back(ev);
                if (ev == Type::Scene_OnLoaded) loaded.emplace_back(std::any_cast<engine::Scene>(arg).name(), engine::Time::frameCount());
            }));
    }

    static void SetHour(int hour, int minute = 0) {
        engine::Clock::SetLocalOffset(std::chrono::minutes(0));
        engine::Clock::SetFixed(engine::Clock::FromCivil({2026, 6, 1, hour, minute, 0, 0, 1}));
    }

    // Frames until a new controller of that type (not the one of the scene being left) exists
    // and has reported ready; null at the limit.
    template <class Controller>
    Controller* RunUntilReady(int max = 400) {
        Controller* ready = nullptr;
        testsupport::FramesUntil([&] {
            if (auto* object = engine::GameObject::Find(Controller::kName))
                if (auto* c = object->template GetComponent<Controller>(); c && c->IsReady() && c != previous) ready = c;
            return ready != nullptr;
        }, max, [] { engine::Engine::Tick(); });
        if (ready) previous = ready;
        return ready;
    }
    // Frames until `done` holds (the switch's loads given real time); false at the limit.
    static bool RunUntil(const std::function<bool()>& done, int max = 400) {
        return testsupport::FramesUntil(done, max, [] { engine::Engine::Tick(); });
    }
    void RunFrames(int n) {
        for (int i = 0; i < n; ++i) {
            engine::Engine::Tick();
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
    }

    std::shared_ptr<int> listenerOwner = std::make_shared<int>(0);
    std::vector<Type> events;
    std::vector<std::pair<std::string, int>> loaded;  // scene name, frame
};

TEST(SceneTimeOfDay, SuffixByLocalHour) {
    const std::pair<std::pair<int, int>, const char*> cases[] = {
        {{4, 59}, "_night"}, {{5, 0}, "_morning"}, {{11, 59}, "_morning"}, {{12, 0}, "_noon"}, {{15, 59}, "_noon"},
        {{16, 0}, "_dusk"},  {{18, 59}, "_dusk"},  {{19, 0}, "_night"},    {{0, 0}, "_night"}, {{23, 59}, "_night"}};
    engine::Clock::SetLocalOffset(std::chrono::minutes(0));
    for (const auto& [time, suffix] : cases) {
        engine::Clock::SetFixed(engine::Clock::FromCivil({2026, 6, 1, time.first, time.second, 0, 0, 1}));
        EXPECT_EQ(SceneManagement::nowTimeText(), suffix) << time.first << ":" << time.second;
    }
    // The local offset, not UTC, decides.
    engine::Clock::SetFixed(engine::Clock::FromCivil({2026, 6, 1, 3, 0, 0, 0, 1}));
    engine::Clock::SetLocalOffset(std::chrono::minutes(9 * 60));
    EXPECT_EQ(SceneManagement::nowTimeText(), "_noon");
    EXPECT_EQ(SceneManagement::TimeText(7), "_noon");
    EXPECT_EQ(SceneManagement::NoonTimeText(), "_noon");
}

TEST(SceneArgument, TakenOnceAndOfItsOwnType) {
    SceneManagement::SetSceneArg(SceneManagement::WalkWaySceneArg{2});
    EXPECT_EQ(SceneManagement::TakeSceneArg<SceneManagement::WalkWaySceneArg>().targetAnimalRoomIndex, 2);
    EXPECT_FALSE(SceneManagement::GetSceneArg().has_value());
    // Another type (or none) gives the taker its defaults.
    SceneManagement::SetSceneArg(RoomController::SceneArg{true, false});
    auto disc = SceneManagement::TakeSceneArg<SceneManagement::DiscGameScenArg>();
    EXPECT_EQ(disc.targetAnimalRoomIndex, 0);
    EXPECT_EQ(disc.flyingDiscClass, FlyingDiskClassSettings::FlyingDiskClass::BEGINNER);
    EXPECT_FALSE(SceneManagement::HasSceneArg());
}

TEST_F(SceneSwitchTest, EachKindLoadsItsSceneAndControllerWithItsArgument) {
    SetHour(20);
    // The walk takes the room's pet at index 1; it goes before its manager (which this content
    // lacks) could send the player back to the room.
    engine::GameObject* pets[] = {engine::GameObject::Create("Pet0"), engine::GameObject::Create("Pet1")};
    for (auto* pet : pets) engine::Object::DontDestroyOnLoad(pet);
    AnimalUtils::_inRoomAnimals = {engine::Ref<engine::GameObject>(pets[0]), engine::Ref<engine::GameObject>(pets[1])};
    SceneManagement::LoadWalkwayScene({1});
    WalkwayController* walk = nullptr;
    for (int i = 0; i < 400 && !walk; ++i) {
        RunFrames(1);
        auto* object = engine::GameObject::Find(WalkwayController::kName);
        if (auto* c = object ? object->GetComponent<WalkwayController>() : nullptr; c && c->Animal()) walk = c;
    }
    ASSERT_TRUE(walk);
    EXPECT_EQ(walk->Animal(), pets[1]);
    EXPECT_EQ(walk->Arg().targetAnimalRoomIndex, 1);
    engine::Object::DestroyImmediate(walk->gameObject());
    AnimalUtils::_inRoomAnimals.clear();
    for (auto* pet : pets) engine::Object::DestroyImmediate(pet);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "walkWay_night");
    EXPECT_EQ(SceneManagement::CurrentSceneBundleName(), "scene_walkway_night");
    EXPECT_TRUE(SceneManagement::IsMaterialChange());
    // Room and walk release unreferenced assets at "empty" and after the load.
    EXPECT_EQ(engine::AssetMemory::UnloadUnusedAssetsCount(), 2);
    EXPECT_EQ(engine::AssetMemory::CollectGarbageCount(), 2);

    SceneManagement::LoadFlyingDiskGameScene({2, FlyingDiskClassSettings::FlyingDiskClass::MASTER});
    auto* game = RunUntilReady<FlyingDiskGameController>();
    ASSERT_TRUE(game);
    EXPECT_EQ(game->Arg().targetAnimalRoomIndex, 2);
    EXPECT_EQ(game->Arg().flyingDiscClass, FlyingDiskClassSettings::FlyingDiskClass::MASTER);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "discdockGame_night");
    // The competition goes too before its template (which this content lacks) could send the
    // player back to the room.
    engine::Object::DestroyImmediate(game->gameObject());
    EXPECT_FALSE(engine::GameObject::Find("WalkwayController"));  // went with the old scene
    EXPECT_FALSE(AssetBundles::AssetBundleManager::IsAssetBundleDownloaded("scene_walkway_night"));
    EXPECT_EQ(engine::AssetMemory::UnloadUnusedAssetsCount(), 2);

    SceneManagement::LoadKennelScene(KennelController::SceneArg{false, {{Animal::Cat, 3, 4}}});
    auto* kennel = RunUntilReady<KennelController>();
    ASSERT_TRUE(kennel);
    ASSERT_EQ(kennel->Arg()._gachaItems.size(), 1u);
    EXPECT_EQ(kennel->Arg()._gachaItems[0].typeInAnimal, 3);
    EXPECT_TRUE(kennel->HasBegun());
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "kennel_night");

    // AR: no suffix, no controller object; the scene's own script reports ready.
    SceneManagement::SetSceneArg(std::string("left over"));
    SceneManagement::LoadARSceneScene();
    ASSERT_TRUE(RunUntil([this] {
        return engine::SceneManager::GetActiveScene().name() == "ARScene" &&
               std::count(events.begin(), events.end(), Type::Scene_OnFinishedLoading) == 2;
    })) << "the AR scene did not report ready";
    EXPECT_EQ(SceneManagement::CurrentSceneBundleName(), "scene_arscene");
    EXPECT_TRUE(SceneManagement::IsMaterialChange());  // unchanged by AR
    // The kennel and AR; the walk's and the disc competition's own set-ups (gone here) would raise
    // theirs.
    EXPECT_EQ(std::count(events.begin(), events.end(), Type::Scene_OnFinishedLoading), 2);
    EXPECT_EQ(std::any_cast<std::string>(SceneManagement::GetSceneArg()), "left over");

    SceneManagement::LoadRoomScene(RoomController::SceneArg{false, true});
    auto* room = RunUntilReady<RoomController>();
    ASSERT_TRUE(room);
    EXPECT_TRUE(room->Arg()._fromFirstKennel);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "room01A_night");
    EXPECT_FALSE(SceneManagement::IsMaterialChange());
    EXPECT_EQ(engine::AssetMemory::UnloadUnusedAssetsCount(), 4);
}

TEST_F(SceneSwitchTest, SwitchOrderAndFrameWaits) {
    // Curtain first, then "empty", then the target; both raise Scene_OnLoaded.
    SceneManagement::LoadFlyingDiskScene();
    ASSERT_TRUE(RunUntilReady<PracticeStandIn>());
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[0].first, "empty");
    EXPECT_EQ(loaded[1].first, "discdockStage_noon");
    EXPECT_EQ(events.front(), Type::Scene_StartLoading);
    int discGap = loaded[1].second - loaded[0].second;
    EXPECT_GE(loaded[0].second, 10);  // ten frames before "empty"

    loaded.clear();
    SceneManagement::LoadKennelScene(std::any{});
    ASSERT_TRUE(RunUntilReady<KennelController>());
    ASSERT_EQ(loaded.size(), 2u);
    // The kennel waits another ten frames at "empty"; the disc switches go on at once.
    EXPECT_GE(loaded[1].second - loaded[0].second, discGap + 10);
    // A switch whose argument was empty hands the controller its defaults.
    EXPECT_FALSE(engine::GameObject::Find("KennelController")->GetComponent<KennelController>()->Arg()._fromTitle);
}

TEST_F(SceneSwitchTest, FirstKennelIsNoonUntilTheRoomSwitch) {
    SetHour(20);
    // A tinted dog shows whether the tint is applied: its coat is in an albedo row of brightness 0.2.
    UserData::Init();
    auto record = UserData::AddAnimalData(-1);
    record->Data().animal = Animal::Dog;
    record->Data().typeInAnimal = 2;
    record->Data().color = 7;
    for (const auto& entry : GameParam::LoadList()) {
        if (entry.asset == "DogAlbedoColorParam") {
            ASSERT_TRUE(entry.store(Json::array({{{"type", 2}, {"id_under", 5}, {"id_upper", 9}, {"color", 51}}})));
        }
    }
    auto* pet = engine::GameObject::Create("Pet");
    auto* renderer = pet->AddComponent<engine::Renderer>();
    auto material = std::make_shared<engine::Material>("pet", "Standard");
    material->SetColor(AnimalUtils::ALBEDO_PROPERTY, glm::vec4(1.0f, 1.0f, 1.0f, 0.0f));
    renderer->sharedMaterial(material);
    engine::Object::DontDestroyOnLoad(pet);
    AnimalUtils::_inRoomAnimals = {engine::Ref<engine::GameObject>(pet)};

    SceneManagement::LoadFirstKennelScene(KennelController::SceneArg{true, {}});
    EXPECT_TRUE(SceneManagement::FirstKennelFlag());
    auto* kennel = RunUntilReady<KennelController>();
    ASSERT_TRUE(kennel);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "kennel_noon");
    EXPECT_TRUE(SceneManagement::isAnimalMaterial());  // noon whatever the hour
    // Entered from the title: ready, but begins only after the title logo.
    EXPECT_FALSE(kennel->HasBegun());
    EventNotifier::Notify(Type::Scene_OnFinishedTitleLogo);
    EXPECT_TRUE(kennel->HasBegun());

    SceneManagement::setupAnimalMaterial();
    EXPECT_EQ(renderer->materials()[0]->GetColor(AnimalUtils::ALBEDO_PROPERTY), glm::vec4(glm::vec3(51 / 255.0f), 0.0f));

    SceneManagement::LoadRoomScene(RoomController::SceneArg{false, true});
    EXPECT_FALSE(SceneManagement::FirstKennelFlag());
    ASSERT_TRUE(RunUntilReady<RoomController>());
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "room01A_night");
    EXPECT_EQ(renderer->materials()[0]->GetColor(AnimalUtils::ALBEDO_PROPERTY), glm::vec4(1.0f, 1.0f, 1.0f, 0.0f));  // the room resets it
}

TEST_F(SceneSwitchTest, RoomSceneFollowsTheActiveThemeAndPackagesAreReleased) {
    SetHour(21);
    SceneManagement::LoadRoomScene(std::any{});
    ASSERT_TRUE(RunUntilReady<RoomController>());
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "room01A_night");
    EXPECT_TRUE(AssetBundles::AssetBundleManager::IsAssetBundleDownloaded("scene_room01a_night"));

    UserData::GetUserData().GetActiveRoom()->roomDataId = 7;  // a theme change, then the room's reload
    SceneManagement::LoadRoomScene(std::any{});
    ASSERT_TRUE(RunUntilReady<RoomController>());
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "room02C_night");
    EXPECT_FALSE(AssetBundles::AssetBundleManager::IsAssetBundleDownloaded("scene_room01a_night"));
    EXPECT_EQ(SceneManagement::CurrentSceneBundleName(), "scene_room02c_night");
}

TEST_F(SceneSwitchTest, ASwitchAskedForWhileOneRunsWaitsAndTheLastRequestWins) {
    SceneManagement::LoadKennelScene(KennelController::SceneArg{true, {}});
    RunFrames(3);
    SceneManagement::LoadRoomScene(RoomController::SceneArg{false, true});  // replaced by the next one
    ASSERT_TRUE(RunUntil([this] { return !loaded.empty(); }));  // the kennel switch is at "empty"
    SceneManagement::LoadFlyingDiskScene();
    auto* kennel = RunUntilReady<KennelController>();
    ASSERT_TRUE(kennel);
    EXPECT_TRUE(kennel->Arg()._fromTitle);  // its own argument, not a later request's
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "kennel_noon");
    ASSERT_TRUE(RunUntilReady<PracticeStandIn>());
    std::vector<std::string> names;
    for (const auto& [name, frame] : loaded) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"empty", "kennel_noon", "empty", "discdockStage_noon"}));
    EXPECT_FALSE(engine::GameObject::Find("RoomController"));
    EXPECT_EQ(SceneManagement::CurrentSceneBundleName(), "scene_discdockstage_noon");
    EXPECT_FALSE(AssetBundles::AssetBundleManager::IsAssetBundleDownloaded("scene_kennel_noon"));
}

TEST_F(SceneSwitchTest, AMissingTargetLeavesEmptyAndTheNextSwitchStillWorks) {
    SetHour(8);  // no morning kennel in the content
    engine::LogCapture log;
    SceneManagement::LoadKennelScene(std::any{});
    ASSERT_TRUE(RunUntil([&log] { return log.Contains(engine::LogLevel::Error, "scene_kennel_morning"); }));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "empty");
    EXPECT_FALSE(engine::GameObject::Find("KennelController"));

    SetHour(13);
    SceneManagement::LoadFlyingDiskScene();
    ASSERT_TRUE(RunUntilReady<PracticeStandIn>());
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "discdockStage_noon");
    // No controller of the failed switch turned up in "empty" or later: only the disc reported.
    EXPECT_FALSE(engine::GameObject::Find("KennelController"));
    EXPECT_EQ(std::count(events.begin(), events.end(), Type::Scene_OnFinishedLoading), 1);
}

}  // namespace
