// Saving through the facade: the lock, reserved saves at the next menu change, immediate saves
// with the indicator events, and the indicator itself.
#include <cmath>
#include <filesystem>

#include "core/EventNotifier.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/assets/DataAssets.h"
#include "engine/assets/ObjectTree.h"
#include "save/SaveNode.h"
#include "save/UIAutoSave.h"
#include "userdata/UserDataFixture.h"

using namespace Morvane;
using namespace userdatatest;

namespace {

struct AutoSave : UserDataTest {
    std::vector<std::string> events;
    std::shared_ptr<int> owner = std::make_shared<int>(0);

    void SetUp() override {
        UserDataTest::SetUp();
        SaveData::Init();
        using Ev = EventNotifier::Type;
        using D = EventNotifier::WeakDelegate;
        EventNotifier::AddListener(Ev::GAME_StartAutoSave,
                                   D::Bind(std::weak_ptr<int>(owner), [this](const std::any&) { events.push_back("start"); }));
        EventNotifier::AddListener(Ev::GAME_FinishAutoSave, D::Bind(std::weak_ptr<int>(owner), [this](const std::any&) {
                                       events.push_back(SaveData::ExistsUserDataFile() ? "finish, file" : "finish");
                                   }));
    }
    static bool FileWritten() { return SaveData::ExistsUserDataFile(); }
    // The written file loaded back into the facade; true when it loaded with a room.
    static bool LoadWritten() {
        bool loaded = false;
        UserData::LoadAsync([](SaveData::UserDataLoadSource) { return !UserData::GetUserData().GetRoomDatas().empty(); },
                            [&](bool ok, SaveData::UserDataLoadSource) { loaded = ok; });
        SaveData::WaitForJobs();
        return loaded;
    }
};

}  // namespace

TEST_F(AutoSave, LockThenUnlockWritesNoFileUntilTheUnlock) {
    UserData::LockSave();
    UserData::SetFoodData(FoodSaveData(1, 3, 0));
    UserData::DoReserveAutoSave();
    EXPECT_FALSE(UserData::IsReservedAutoSave());
    EXPECT_TRUE(events.empty());  // never inside the call
    bool reported = false;
    UserData::SaveAsync([&](bool ok) { reported = ok; });
    EXPECT_TRUE(reported);  // a locked save reports success at once
    SaveData::WaitForJobs();
    EXPECT_FALSE(FileWritten());
    // Nothing was written, but a caller waiting for the end of the save goes on.
    EXPECT_EQ(events, std::vector<std::string>{"finish"});

    UserData::UnlockSave();
    UserData::DoAutoSave();
    EXPECT_EQ(events, (std::vector<std::string>{"finish", "start"}));
    SaveData::WaitForJobs();
    EXPECT_EQ(events, (std::vector<std::string>{"finish", "start", "finish, file"}));
}

TEST_F(AutoSave, AReservedSaveIsWrittenAtTheNextMenuChange) {
    UserData::DoReserveAutoSave();  // nothing reserved: nothing written, no event
    SaveData::WaitForJobs();
    EXPECT_FALSE(FileWritten());
    EXPECT_TRUE(events.empty());

    FirstPet();
    UserData::SetFoodData(FoodSaveData(8, 3, 0));
    EXPECT_TRUE(UserData::IsReservedAutoSave());
    SaveData::WaitForJobs();
    EXPECT_FALSE(FileWritten());  // reserving writes nothing by itself

    UserData::DoReserveAutoSave();  // the room's menu opens
    SaveData::WaitForJobs();
    EXPECT_TRUE(FileWritten());
    EXPECT_EQ(events, (std::vector<std::string>{"start", "finish, file"}));

    // The written file loads back; the load clears a reserve made in between.
    UserData::Init();
    UserData::ReserveAutoSave();
    EXPECT_TRUE(LoadWritten());
    EXPECT_FALSE(UserData::IsReservedAutoSave());
    ASSERT_EQ(UserData::GetFoodDataList().size(), 1u);
    EXPECT_EQ(UserData::GetFoodDataList()[0], FoodSaveData(8, 3, 0));
}

// A save the device refuses (here a folder stands where the main file goes) is not dropped: it
// stays reserved, the next save point writes it once the device takes it again, and the file
// then holds what was bought before the refusal.
TEST_F(AutoSave, ARefusedSaveStaysReservedAndTheNextSavePointWritesIt) {
    FirstPet();
    UserData::SetFoodData(FoodSaveData(8, 3, 0));
    const std::string mainFile = SaveData::GetUserDataFilePath();
    std::filesystem::create_directories(mainFile + "/blocked");
    UserData::DoReserveAutoSave();  // the room's menu opens: the save is refused
    SaveData::WaitForJobs();
    EXPECT_EQ(events, (std::vector<std::string>{"start", "finish"}));
    EXPECT_FALSE(FileWritten());
    EXPECT_TRUE(UserData::IsReservedAutoSave());

    UserData::DoReserveAutoSave();  // refused again: still reserved
    SaveData::WaitForJobs();
    EXPECT_TRUE(UserData::IsReservedAutoSave());

    std::filesystem::remove_all(mainFile);  // the device takes saves again
    UserData::DoReserveAutoSave();
    SaveData::WaitForJobs();
    EXPECT_TRUE(std::filesystem::is_regular_file(mainFile));
    EXPECT_TRUE(std::filesystem::is_regular_file(SaveData::GetUserDataMirrorFilePath()));
    EXPECT_FALSE(UserData::IsReservedAutoSave());

    UserData::Init();
    ASSERT_TRUE(LoadWritten());
    ASSERT_EQ(UserData::GetFoodDataList().size(), 1u);
    EXPECT_EQ(UserData::GetFoodDataList()[0], FoodSaveData(8, 3, 0));
}

// A save asked for at once (leaving a walk, a kennel's hand-over) that is refused is reserved too.
TEST_F(AutoSave, ARefusedImmediateSaveIsReservedForTheNextSavePoint) {
    FirstPet();
    std::filesystem::create_directories(SaveData::GetUserDataFilePath() + "/blocked");
    UserData::DoAutoSave();
    EXPECT_FALSE(UserData::IsReservedAutoSave());  // cleared while it is being written
    SaveData::WaitForJobs();
    EXPECT_TRUE(UserData::IsReservedAutoSave());
}

TEST_F(AutoSave, AFailedSaveStillRaisesTheFinishEvent) {
    SaveData::Reset();  // no save thread: the save reports failure at once
    UserData::DoAutoSave();
    EXPECT_EQ(events, (std::vector<std::string>{"start", "finish"}));
}

namespace {

const char* kIndicator = R"({"layers": [{"name": "Base Layer", "states": [
    {"name": "Spin", "length": 1.0, "loop": true}]}]})";

struct Indicator : AutoSave {
    engine::GameObject* icon = nullptr;
    engine::Animator* animator = nullptr;
    void SetUp() override {
        AutoSave::SetUp();
        auto* root = engine::GameObject::Create("AutoSave");
        icon = engine::GameObject::Create("Icon", root);
        animator = icon->AddComponent<engine::Animator>();
        animator->runtimeAnimatorController(engine::AnimatorController::Parse(kIndicator, "indicator"));
        auto* ui = root->AddComponent<UIAutoSave>();
        ui->_animator = engine::Ref<engine::Animator>(animator);
        ui->_view = engine::Ref<engine::GameObject>(icon);
        engine::Engine::Tick();  // Start
    }
    // Ticks until the icon hides (at most `seconds`); the seconds it took.
    double TicksUntilHidden(double seconds) {
        double t = 0;
        while (icon->activeSelf() && t < seconds) {
            engine::Engine::Tick(1.0 / 60);
            t += 1.0 / 60;
        }
        return t;
    }
};

}  // namespace

TEST_F(Indicator, ShownForASaveHiddenAtTheNextLoopPointAfterOneSecond) {
    EXPECT_FALSE(icon->activeSelf());
    UserData::DoAutoSave();
    EXPECT_TRUE(icon->activeSelf());
    for (int i = 0; i < 18; ++i) engine::Engine::Tick(1.0 / 60);  // the animation runs a little
    SaveData::WaitForJobs();  // the save reports
    float atFinish = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    double took = TicksUntilHidden(5);
    EXPECT_FALSE(icon->activeSelf());
    EXPECT_GE(took, 1.0);
    float atHide = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    // The one-second wait ends past the loop point of the same loop: it hides at the 0.8 point
    // of the loop the animation is in then.
    float loopAfterWait = std::floor(atFinish + 1.0f);
    EXPECT_GE(atHide, loopAfterWait + 0.8f);
    EXPECT_LT(atHide, loopAfterWait + 0.8f + 0.05f);
}

TEST_F(Indicator, StaysShownWhenAnotherSaveStartedMeanwhile) {
    UserData::DoAutoSave();
    SaveData::WaitForJobs();
    for (int i = 0; i < 30; ++i) engine::Engine::Tick(1.0 / 60);
    // A new save starts before the first one's indicator went; the save thread is held, so it is
    // still running three seconds later.
    SaveData::HoldJobs(true);
    UserData::DoAutoSave();
    TicksUntilHidden(3);
    EXPECT_TRUE(icon->activeSelf());
    SaveData::WaitForJobs();  // released: the save reports
    const double took = TicksUntilHidden(3);
    EXPECT_FALSE(icon->activeSelf());
    EXPECT_GE(took, 1.0);
}

TEST_F(AutoSave, IndicatorBuiltFromATemplateWithoutAnAnimationHidesOneSecondAfterTheSave) {
    RegisterSaveComponents();
    auto tree = std::make_shared<engine::TemplateAsset>(
        "autosave", nlohmann::json{{"name", "AutoSave"},
                                   {"components", {{{"type", "UIAutoSave"}, {"fields", {{"_view", {{"$ref", "Icon"}}}}}}}},
                                   {"children", {{{"name", "Icon"}}}}});
    engine::GameObject* root = engine::Instantiate(tree);
    ASSERT_NE(root, nullptr);
    engine::GameObject* icon = root->transform()->Find("Icon")->gameObject();
    engine::Engine::Tick();
    EXPECT_FALSE(icon->activeSelf());
    UserData::DoAutoSave();
    SaveData::WaitForJobs();
    EXPECT_TRUE(icon->activeSelf());
    for (int i = 0; i < 55; ++i) engine::Engine::Tick(1.0 / 60);
    EXPECT_TRUE(icon->activeSelf());
    for (int i = 0; i < 10; ++i) engine::Engine::Tick(1.0 / 60);
    EXPECT_FALSE(icon->activeSelf());
}
