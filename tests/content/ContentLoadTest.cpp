// Loading the colour settings, the global tables and every master kind from the freshly packed
// content through the loader's joins, blocking and asynchronously.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "content/AssetBundleLoader.h"
#include "content/master/Master.h"
#include "content/param/AnimalColorSetting.h"
#include "content/param/GameParam.h"
#include "dressup/CStencilsParameterManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "pet/mind/FreeActionTables.h"
#include "support/TestEnvironment.h"
#include "support/Frames.h"

using namespace Morvane;

namespace {

class PackedContent : public ::testing::Test {
protected:
    // The assets path is set before the loader starts, the same order the missing-package test
    // follows when it changes folders.
    void SetUp() override {
        testsupport::UseBuiltStreamingAssets();
        AssetBundleLoader::Init();
    }
    // Frames until `done` holds (or a generous guard); returns the frames of the game's own work it
    // took (see support/Frames.h).
    template <class Pred>
    int FramesUntil(Pred done) {
        // The helper writes the count through the pointer. The asynchronous tests need it above
        // zero to show that the work finished on a later frame and not inside the load call.
        int frames = 0;
        testsupport::FramesUntil(done, 4000, [this] { Frame(); }, &frames);
        return frames;
    }
    // The pause gives loading real time to progress between ticks; without it the frame guard
    // could run out in very little time. At 200 microseconds a frame, 4000 frames last at least
    // 0.8 seconds.
    void Frame() {
        engine::Engine::Tick();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
};

// Every kind, in the start-up chain's order, with a check that it has rows.
struct KindLoad {
    const char* name;
    // Plain function pointers are enough here, since Init is a static function with the same
    // signature for each kind.
    void (*init)(Language, const std::string&, std::function<void()>, bool);
    size_t (*count)();
};
template <class K>
KindLoad Kind(const char* name) {
    // A lambda without captures converts to a function pointer, which lets the row count of any
    // kind be read through one field.
    return {name, &K::Init, [] { return K::GetIds().size(); }};
}
const std::vector<KindLoad>& Kinds() {
    static const std::vector<KindLoad> kinds = {
        Kind<Master::Food>("food"), Kind<Master::Disc>("disc"), Kind<Master::Feather>("feather"),
        Kind<Master::ThrowToy>("throw_toy"), Kind<Master::Interior>("interior"), Kind<Master::Dress>("dress"),
        Kind<Master::Skirt>("skirt"), Kind<Master::HeadAccesory>("head_accesory"),
        Kind<Master::GlassAccesory>("glass_accesory"), Kind<Master::NeckAccesory>("neck_accesory"),
        Kind<Master::BodyAccesory>("body_accesory"), Kind<Master::RoomPattern>("room_pattern"),
        Kind<Master::RoomTheme>("room_theme"), Kind<Master::AnimalPersonality>("animal_personality"),
        Kind<Master::Achievement>("achievement"), Kind<Master::DiscGameDogs>("disc_game_dogs"),
        Kind<Master::LoginBonus>("login_bonus")};
    return kinds;
}

// Checks only that each table exists, not that it has rows. EXPECT is used so that one run reports
// every missing table instead of stopping at the first.
void ExpectAllGlobalTables() {
    EXPECT_TRUE(GameParam::LevelTable());
    EXPECT_TRUE(GameParam::PointFoodCorrectParam());
    EXPECT_TRUE(GameParam::PointTableParam());
    EXPECT_TRUE(GameParam::MoodTableParam());
    EXPECT_TRUE(GameParam::AnimalControlParam());
    EXPECT_TRUE(GameParam::ContentsCorrectParam());
    EXPECT_TRUE(GameParam::AnimalTouchFavoriteTableParam());
    EXPECT_TRUE(GameParam::ContentRelease());
    EXPECT_TRUE(GameParam::TutorialParam());
    EXPECT_TRUE(GameParam::TutorialMessageParam());
    EXPECT_TRUE(GameParam::DiscGameParam());
    EXPECT_TRUE(GameParam::StencilsParameterParam());
    EXPECT_TRUE(GameParam::StencilsShapeData());
    EXPECT_TRUE(GameParam::DefaultItemsParam());
    EXPECT_TRUE(GameParam::TrainingActionParam());
    EXPECT_TRUE(GameParam::PlayerPointParam());
    EXPECT_TRUE(GameParam::DogAlbedoColorParam());
    EXPECT_TRUE(GameParam::LoginBonusCatParam());
    EXPECT_TRUE(GameParam::LoginBonusCMParam());
    EXPECT_TRUE(GameParam::HideAndSeekParam());
    EXPECT_TRUE(GameParam::HideAndSeekInteriorParam());
    EXPECT_TRUE(GameParam::HideAndSeekAnimalPoseParam());
}

}  // namespace

TEST_F(PackedContent, BuiltInColourSettingsFillTheCatSlots) {
    GameParam::LoadBuiltInParams();
    const auto& table = AnimalColorSetting::Table();
    // Slots 0 to 5 stay empty after the built-in load. Cat breeds start at slot 6, so breed 2 sits
    // in slot 8.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(table[i], nullptr) << i;
    for (int breed = 0; breed < 8; ++breed) {
        // ASSERT is needed because the next lines dereference the entry.
        ASSERT_NE(table[6 + breed], nullptr) << breed;
        EXPECT_EQ(table[6 + breed]->_animal, Animal::Cat);
        EXPECT_EQ(table[6 + breed]->_animalType, breed);
        EXPECT_FALSE(table[6 + breed]->_colorList.empty());
    }
}

TEST_F(PackedContent, GlobalTablesLoadBlocking) {
    int calls = 0;
    GameParam::LoadParams([&] { ++calls; }, false);
    // In blocking mode the callback has already run, exactly once, when LoadParams returns.
    EXPECT_EQ(calls, 1);
    ExpectAllGlobalTables();
    // The Init steps ran before on_loaded.
    EXPECT_FALSE(GameParam::AnimalTouchFavoriteTableParam()->TouchFavorite().empty());
    EXPECT_FALSE(GameParam::LoginBonusCatParam()->BorderList().empty());
}

TEST_F(PackedContent, GlobalTablesLoadAsynchronouslyOnLaterFrames) {
    int calls = 0;
    bool initsDoneFirst = false;
    GameParam::LoadParams(
        [&] {
            ++calls;
            // The tables are looked at inside the callback, because a check made after the wait
            // could not tell whether the Init steps ran before it or after it.
            initsDoneFirst = !GameParam::LoginBonusCatParam()->BorderList().empty() &&
                             !GameParam::AnimalTouchFavoriteTableParam()->TouchFavorite().empty();
        },
        true);
    // An asynchronous load must not call back from inside LoadParams itself, so a caller can
    // finish its own setup first.
    EXPECT_EQ(calls, 0);
    EXPECT_GT(FramesUntil([&] { return calls > 0; }), 0);
    // Twenty more frames give a wrongly repeated callback the chance to show up in the count.
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(initsDoneFirst);
    ExpectAllGlobalTables();
}

TEST_F(PackedContent, EveryMasterKindLoadsBlockingAndAsynchronously) {
    for (bool async : {false, true}) {
        // Clearing the kinds first keeps the asynchronous pass from succeeding on rows left by the
        // blocking pass.
        Master::ResetAllKinds();
        int loaded = 0;
        // All kinds are started before any is waited for, so in the asynchronous pass their loads
        // overlap. The counter is captured by reference and must outlive every callback, which the
        // wait below sees to.
        for (const auto& kind : Kinds()) kind.init(Language::fr, kind.name, [&] { ++loaded; }, async);
        if (async) {
            EXPECT_EQ(loaded, 0);
            FramesUntil([&] { return loaded == static_cast<int>(Kinds().size()); });
        }
        EXPECT_EQ(loaded, static_cast<int>(Kinds().size())) << async;
        for (const auto& kind : Kinds()) EXPECT_GT(kind.count(), 0u) << kind.name << " async " << async;
        // French text with an accent shows that the language given to Init reached the rows and
        // that the characters survived packing.
        EXPECT_EQ(Master::Dress::GetParam(3)->_.name, "Sweat à capuche");
        EXPECT_EQ(Master::AnimalPersonality::GetParam(0)->_.text, "Vif");
    }
    // The rows were loaded in French; switching the language must give German messages without
    // another load.
    LoginBonusTextParam::SwitchLanguage(Language::de);
    EXPECT_FALSE(Master::LoginBonus::TextList().front().Message().empty());
}

TEST_F(PackedContent, AMissingKindStillReportsAndHasNoRows) {
    // The capture has to exist before the load, or the error would be logged unseen.
    engine::LogCapture log;
    bool loaded = false;
    Master::Food::Init(Language::en, "no_such_kind", [&] { loaded = true; }, false);
    // The callback runs even on failure, so code that counts finished kinds is not left waiting
    // for this one.
    EXPECT_TRUE(loaded);
    EXPECT_TRUE(Master::Food::GetIds().empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "master table no_such_kind"));
}

namespace {
// The ten pet-mind tables, each loaded with rows and prepared (its shares add up to 100).
template <class Table>
void ExpectPrepared(const std::shared_ptr<Table>& table, const char* name) {
    // A failed ASSERT leaves only this helper, so the remaining tables are still checked by the
    // caller.
    ASSERT_NE(table, nullptr) << name;
    ASSERT_FALSE(table->Params().empty()) << name;
    float shares = 0;
    for (const auto& row : table->Params()) shares += row.lottery;
    // The shares are floats and their sum may be slightly off 100, hence the small tolerance.
    EXPECT_NEAR(shares, 100.0f, 0.01f) << name;
}
void ExpectAllMindTables() {
    ExpectPrepared(AnimalThinkBase::StanceStandParam(), "stance stand");
    ExpectPrepared(AnimalThinkBase::StanceSitParam(), "stance sit");
    ExpectPrepared(AnimalThinkBase::StanceLieParam(), "stance lie");
    ExpectPrepared(AnimalThinkBase::StanceSleepParam(), "stance sleep");
    ExpectPrepared(AnimalThinkBase::StanceInterorParam(), "stance interior");
    ExpectPrepared(AnimalThinkBase::TableStandParam(), "action stand");
    ExpectPrepared(AnimalThinkBase::TableSitParam(), "action sit");
    ExpectPrepared(AnimalThinkBase::TableLieParam(), "action lie");
    ExpectPrepared(AnimalThinkBase::TableSleepParam(), "action sleep");
    ExpectPrepared(AnimalThinkBase::TableAngerParam(), "action anger");
}
}  // namespace

TEST_F(PackedContent, MindTablesLoadBlockingAndLoadingAgainReplacesThem) {
    int calls = 0;
    AnimalThinkBase::LoadParams([&] { ++calls; }, false);
    EXPECT_EQ(calls, 1);
    ExpectAllMindTables();
    // Holding the old table keeps its memory in use, so the new table cannot land at the same
    // address and the pointer comparison below is meaningful.
    auto first = AnimalThinkBase::TableAngerParam();
    AnimalThinkBase::LoadParams([&] { ++calls; }, false);
    EXPECT_EQ(calls, 2);
    EXPECT_NE(AnimalThinkBase::TableAngerParam(), first);
    ExpectAllMindTables();
    // The loaded tables draw: the anger table only names stand states.
    int count = 0;
    float param0 = 0;
    // The draw returns the state and fills count and param0 by reference. Since it is random, the
    // test accepts any of the three states and not one fixed result.
    auto state = AnimalThinkBase::TableAngerParam()->Lottery(count, param0);
    EXPECT_TRUE(state == AnimalThinkStand::ThinkState::Anger_Threat || state == AnimalThinkStand::ThinkState::Anger_Shout ||
                state == AnimalThinkStand::ThinkState::Stand_Idle);
    EXPECT_GE(count, 1);
}

TEST_F(PackedContent, MindTablesLoadAsynchronouslyOnLaterFrames) {
    int calls = 0;
    bool allInFirst = false;
    AnimalThinkBase::LoadParams(
        [&] {
            ++calls;
            // The first and last tables of the list stand in for the whole set here; the full
            // check follows after the wait.
            allInFirst = AnimalThinkBase::StanceStandParam() && AnimalThinkBase::TableAngerParam();
        },
        true);
    EXPECT_EQ(calls, 0);
    // The tables are reached through static functions and could survive from an earlier test in
    // the same process, so this also expects none to be visible while a load is under way.
    EXPECT_EQ(AnimalThinkBase::StanceStandParam(), nullptr);
    EXPECT_GT(FramesUntil([&] { return calls > 0; }), 0);
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(allInFirst);
    ExpectAllMindTables();
}

TEST_F(PackedContent, AMissingMindPackageStillReportsOnceWithNoTables) {
    engine::LogCapture log;
    // Loading the good package first makes the null check at the end prove that a failed load
    // drops the old tables instead of leaving them in use.
    AnimalThinkBase::LoadParams([] {}, false);
    ASSERT_NE(AnimalThinkBase::TableSitParam(), nullptr);
    engine::Paths::SetStreamingAssetsPath(testsupport::TestFolder());  // nothing packed there
    // The loader is reset after the path changes and before it starts again, so that it looks in
    // the empty folder.
    AssetBundleLoader::Reset();
    AssetBundleLoader::Init();
    int calls = 0;
    AnimalThinkBase::LoadParams([&] { ++calls; }, false);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(AnimalThinkBase::TableSitParam(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "pet-mind table freeaction/FreeActionTable_SitParam is missing"));
}

TEST_F(PackedContent, StencilParametersBuildFromTheLoadedGlobalTables) {
    // The stencil parameters are built from the global tables, so the build belongs in the
    // callback. The load blocks, which means the result is ready on the next line.
    GameParam::LoadParams([] { CStencilsParameterManager::LoadParameters(); }, false);
    EXPECT_EQ(CStencilsParameterManager::Params().size(), GameParam::StencilsParameterParam()->Params().size());
    auto set = CStencilsParameterManager::GetParameters("Cat_Bengal", EStencilsShape::Star, EStencilsParts::BodyLeft,
                                                        EStencilsShader::Base);
    // A missing set ends the test here, before its fields are read.
    ASSERT_NE(set, nullptr);
    EXPECT_GT(set->m_Scale, 0.0f);
    EXPECT_LE(set->m_Alpha, 1.0f);
}


// The stencil parameter table is read at its first use: a table stored after the load (as a
// later load would) is not replaced by that deferred read, and the next load reads it again.
TEST_F(PackedContent, TheStencilParameterTableReadAtFirstUseKeepsALaterStore) {
    GameParam::LoadParams(nullptr, false);
    // Asking for the row count is itself the first use, so this triggers the deferred read and
    // gives the number to compare with later.
    const size_t packedRows = GameParam::StencilsParameterParam()->Params().size();
    ASSERT_GT(packedRows, 1u);
    // This load leaves a fresh read pending. Nothing may touch the table before the store below,
    // or the read would already be done and the case under test would be gone.
    GameParam::LoadParams(nullptr, false);
    for (const auto& entry : GameParam::LoadList())
        if (entry.asset == "StencilsParameterParam") ASSERT_TRUE(entry.store(Json::array()));
    // This is the first use since the load. An empty table shows that the stored one won over the
    // pending read.
    EXPECT_TRUE(GameParam::StencilsParameterParam()->Params().empty());
    // A new load makes the packed table current again, so the stored empty one does not stick.
    GameParam::LoadParams(nullptr, false);
    EXPECT_EQ(GameParam::StencilsParameterParam()->Params().size(), packedRows);
}
