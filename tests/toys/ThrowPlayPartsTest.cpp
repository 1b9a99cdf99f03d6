// The parts of throw-toy play that need no room: the base-position slots of the play controller,
// the thrower's wear of a toy record, and the HUD's pet-card wrap and bounded end.
#include <cmath>
#include <memory>
#include <type_traits>

#include <gtest/gtest.h>

#include "content/master/ItemParams.h"
#include "content/master/Master.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/MathUtil.h"
#include "engine/Random.h"
#include "save/AnimalDataAccessor.h"
#include "save/UserData.h"
#include "toys/CatchToyHUD.h"
#include "toys/CatchToyPlayer.h"
#include "toys/EnjoyToyManager.h"
#include "toys/ThrowController.h"
#include "toys/ToyFeatherController.h"
#include "ToyWorld.h"

using namespace Morvane;

namespace {

// A play controller with `n` hungry pets: listed, but sitting out (no move, no card).
EnjoyToyManager* ManagerWithHungryPets(int n) {
    auto* manager = engine::GameObject::Create("EnjoyToyManager")->AddComponent<EnjoyToyManager>();
    for (int i = 0; i < n; ++i) {
        auto record = std::make_shared<AnimalDataAccessor>(i + 1);
        record->Data().full = 0;
        manager->AddEnjoyToyAnimal(engine::GameObject::Create("Pet"), record);
    }
    toytest::Frames(2);
    return manager;
}

// The slot's bearing from the root in degrees (0 along +z, positive towards +x) and distance.
float Bearing(glm::vec3 root, glm::vec3 slot) { return glm::degrees(std::atan2(slot.x - root.x, slot.z - root.z)); }
float Distance(glm::vec3 root, glm::vec3 slot) { return glm::length(glm::vec2(slot.x - root.x, slot.z - root.z)); }

}  // namespace

TEST(ThrowPlaySlots, ThreePetsWithoutAFrontPetAlternateRightAndLeftAroundTheThrowDirection) {
    engine::Random::InitState(4);
    EnjoyToyManager* manager = ManagerWithHungryPets(3);
    ASSERT_EQ(manager->Animals().size(), 3u) << "hungry pets are listed too";
    const glm::vec3 position(1.0f, 1.2f, 2.0f), root(1.0f, 0.0f, 2.0f);
    const float yaw = 30.0f;
    manager->CreateBackPositions(position, engine::Euler({0.0f, yaw, 0.0f}), false);
    const auto& slots = manager->BackPositions();
    ASSERT_EQ(slots.size(), 3u);
    // slot k: yaw + s (30 floor((k+1)/2) + r), s = +1 for even k, -1 for odd, |r| <= 10
    const float centre[] = {yaw, yaw - 30.0f, yaw + 30.0f};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(Bearing(root, slots[k]), centre[k], 10.01f);
        EXPECT_GE(Distance(root, slots[k]), 0.7f - 1e-4f);
        EXPECT_LE(Distance(root, slots[k]), 0.9f + 1e-4f);
        EXPECT_EQ(slots[k].y, 0.0f);
    }
}

TEST(ThrowPlaySlots, AFrontSlotLiesStraightAheadAndTakingMoreSlotsThanThereAreEndsOnATakenOne) {
    engine::Random::InitState(9);
    EnjoyToyManager* manager = ManagerWithHungryPets(2);
    EXPECT_EQ(manager->PopBackPositions(1.0f, 0), glm::vec3(0.0f)) << "no slots yet";
    const glm::vec3 root(0.0f, 0.0f, 0.0f);
    manager->CreateBackPositions({0.0f, 1.2f, 0.0f}, engine::Euler({0.0f, -90.0f, 0.0f}), true);
    const auto slots = manager->BackPositions();
    EXPECT_NEAR(Bearing(root, slots[0]), -90.0f, 1e-3f) << "the front slot has no jitter";
    // Taken in order from index 0; the third pop finds every slot taken and ends on the first.
    const float scale = 2.0f;
    const glm::vec3 first = manager->PopBackPositions(scale, 0);
    const glm::vec3 second = manager->PopBackPositions(scale, 0);
    const glm::vec3 third = manager->PopBackPositions(scale, 0);
    EXPECT_NEAR(Distance(root, first), Distance(root, slots[0]) + 0.19f * scale, 1e-4f) << "pushed out by 0.19 x scale";
    EXPECT_NEAR(Bearing(root, second), Bearing(root, slots[1]), 1e-3f);
    EXPECT_EQ(third, first);
    EXPECT_TRUE(manager->BackPositionsUsed()[0] && manager->BackPositionsUsed()[1]);
}

TEST(ThrowPlayEnd, WithoutCameraOrThrowerThePlayEndsAtOnceAndCallsTheRoomOnce) {
    EnjoyToyManager* manager = ManagerWithHungryPets(2);
    int finished = 0;
    manager->StartEnjoyToy([&] { ++finished; });
    toytest::Frames(3);  // no camera, no thrower: the play ends at once
    EXPECT_EQ(finished, 1);
    manager->FinishSetlement();
    EXPECT_EQ(finished, 1) << "the room's callback runs once";
}

namespace {

// The thrower with a current toy of id 1, and the toy's master row (durability 10).
class ToyWear : public ::testing::Test {
protected:
    struct Thrower : CatchToyPlayer {
        using CatchToyPlayer::_currentToy;
    };
    void SetUp() override {
        ThrowToyParam row;
        row.id = 1;
        row.durable = 10;
        Master::ThrowToy::Build(Language::en, {row}, nullptr);
        UserData::Init();
        thrower = engine::GameObject::Create("Thrower")->AddComponent<Thrower>();
        auto* toy = toytest::MakeToy(glm::vec3(0.0f, 1.0f, 0.0f));
        toy->SetToyID(1);
        thrower->_currentToy = engine::Ref<CatchObjectToy>(toy);
        toytest::Frames(1);
    }
    // Runs one wear; true when the toy broke.
    bool Wear() {
        bool broken = false, reported = false;
        thrower->StartRoutine(thrower->DecreaseToyDurable([&](bool b) {
            broken = b;
            reported = true;
        }));
        toytest::Frames(3);
        EXPECT_TRUE(reported);
        return broken;
    }
    Thrower* thrower = nullptr;
};

}  // namespace

TEST_F(ToyWear, ARecordBreaksOnItsLastPointAndTheNextToyOfTheKindIsFresh) {
    const struct {
        int durable, count;
        bool broken;
        int durableAfter, countAfter;
    } cases[] = {
        {5, 1, false, 4, 1},    // worn by one
        {2, 1, false, 1, 1},    // one point above breaking
        {1, 3, true, 10, 2},    // broke; the next one has the master durability
        {1, 1, true, 0, 0},     // broke and was the last one
        {0, 2, true, 10, 1},    // a record already at 0 breaks too
        {-1, 1, false, -1, 1},  // never wears down
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.durable * 10 + c.count);
        UserData::SetThrowToyData(ToySaveData(1, c.count, c.durable, 0));
        EXPECT_EQ(Wear(), c.broken);
        const ToySaveData& after = UserData::GetThrowToyDataList()[0];
        EXPECT_EQ(after.durable, c.durableAfter);
        EXPECT_EQ(after.count, c.countAfter);
    }
}

TEST_F(ToyWear, AToyThatCannotBeMadeEndsTheCreationWithoutACurrentToy) {
    // Id 2 has no master row: nothing is loaded, the old toy is gone and the creation is over, so
    // the choice that waits for it goes on (and the readiness opens the choice again).
    engine::RoutineHandle creation = thrower->StartRoutine(thrower->CreateNewCurrentToy(2));
    toytest::Frames(3);
    EXPECT_FALSE(creation.IsRunning());
    EXPECT_EQ(thrower->CurrentToy(), nullptr);
}

TEST_F(ToyWear, AToyWithoutARecordDoesNotWear) {
    EXPECT_FALSE(Wear());
    EXPECT_TRUE(UserData::GetThrowToyDataList().empty());
}

namespace {

// The two toy menus' lists, each over its own master table and its own owned records.
template <class Controller, class Kind, class Param, void (*Own)(const ToySaveData&)>
struct ToyList {
    struct Probe : Controller {
        using Controller::InitIconList;
    };
    static void Build(const std::vector<std::pair<ToyFeature, int>>& rows) {
        std::vector<Param> params;
        for (size_t i = 0; i < rows.size(); ++i) {
            Param row;
            row.id = static_cast<int>(i) + 1;
            row.feature = rows[i].first;
            row.sortPrio = rows[i].second;
            params.push_back(row);
        }
        Kind::Build(Language::en, params, nullptr);
    }
    static constexpr auto own = Own;
};
using ThrowList = ToyList<ThrowController, Master::ThrowToy, ThrowToyParam, &UserData::SetThrowToyData>;
using FeatherList = ToyList<ToyFeatherController, Master::Feather, FeatherParam, &UserData::SetFeatherData>;

template <class List>
class ToyMenuList : public ::testing::Test {};
using ToyLists = ::testing::Types<ThrowList, FeatherList>;
TYPED_TEST_SUITE(ToyMenuList, ToyLists);

}  // namespace

// Records with a count of one or more are listed, each icon with its record's count and
// durability and its own row's feature and sort order; the other menu's table is not read.
TYPED_TEST(ToyMenuList, ListsRecordsFromACountOfOneWithTheirRowsColumns) {
    UserData::Init();
    const bool throwing = std::is_same_v<TypeParam, ThrowList>;
    // Both tables hold ids 1 to 3, with different values.
    ThrowList::Build({{ToyFeature::Scent, 30}, {ToyFeature::Sound, 10}, {ToyFeature::Simple, 20}});
    FeatherList::Build({{ToyFeature::Sound, 60}, {ToyFeature::Simple, 40}, {ToyFeature::Scent, 50}});
    const std::pair<ToyFeature, int> rows[] = {
        throwing ? std::pair{ToyFeature::Sound, 10} : std::pair{ToyFeature::Simple, 40},
        throwing ? std::pair{ToyFeature::Simple, 20} : std::pair{ToyFeature::Scent, 50}};
    for (const ToySaveData& t : {ToySaveData(1, 0, 5, 0), ToySaveData(2, 1, 7, 0), ToySaveData(3, 2, -1, 0),
                                 ToySaveData(9, 4, 3, 0)})  // id 9 has no row
        TypeParam::own(t);
    auto* menu = engine::GameObject::Create("Menu")->AddComponent<typename TypeParam::Probe>();
    menu->InitIconList();
    ASSERT_EQ(menu->_iconParamList.size(), 2u);
    const struct {
        int id, count, durable;
    } listed[] = {{2, 1, 7}, {3, 2, -1}};
    for (size_t i = 0; i < std::size(listed); ++i) {
        SCOPED_TRACE(listed[i].id);
        const ToyIconParam& icon = *menu->_iconParamList[i];
        EXPECT_EQ(icon.id, listed[i].id);
        EXPECT_EQ(icon.count, listed[i].count);
        EXPECT_EQ(icon.durable, listed[i].durable);
        EXPECT_EQ(icon.type, rows[i].first);
        EXPECT_EQ(icon.sortPrio, rows[i].second);
    }
    engine::Object::Destroy(menu->gameObject());
}

namespace {

// A HUD whose menu exists but never reports its fade-out.
struct SilentMenuHUD : CatchToyHUD {
    bool IsUIController() override { return true; }
    void SetUIControllerFinishThrow() override { ++finishes; }
    int finishes = 0;
};

}  // namespace

TEST(ThrowHUD, TheEndReportsAfterOneSecondWhenTheMenuNeverFadesOutAndAtOnceWithoutAMenu) {
    auto* hud = engine::GameObject::Create("HUD")->AddComponent<SilentMenuHUD>();
    int reports = 0;
    hud->FinishCatchToyHUD([&](bool finished) {
        EXPECT_TRUE(finished);
        ++reports;
    });
    toytest::Frames(50);  // 0.83 s
    EXPECT_EQ(reports, 0);
    toytest::Frames(15);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(hud->finishes, 1);

    auto* plain = engine::GameObject::Create("HUD")->AddComponent<CatchToyHUD>();
    bool at_once = false;
    plain->FinishCatchToyHUD([&](bool finished) { at_once = finished; });
    toytest::Frames(1);
    EXPECT_TRUE(at_once);
}

TEST(ThrowHUD, ThePetCardsWrapAroundBothWays) {
    auto* hud = engine::GameObject::Create("HUD")->AddComponent<CatchToyHUD>();
    for (int i = 0; i < 3; ++i) hud->AddAnimal(std::make_shared<AnimalDataAccessor>(i + 1));
    hud->SetCurrentPetInfoState(0);
    hud->ChangeCurrentPetInfoState(-1);
    EXPECT_EQ(hud->CurrentIndex(), 2);
    hud->ChangeCurrentPetInfoState(1);
    EXPECT_EQ(hud->CurrentIndex(), 0);
}
