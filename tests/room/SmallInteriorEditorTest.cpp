// The small-interior editor, opened from the room's house-setting menu in the real room (the
// first theme's two grade-A points) and played through its window: one item on several points,
// a swap, a removal, the wrapping counter, what the room stores, and the shop question.
#include <gtest/gtest.h>

#include "room/RoomRig.h"
#include "shop/Shopping.h"
#include "room/decoration/SmallInteriorChanger.h"

using namespace room_test;

namespace {

using H = MenuController::HouseSetting;
constexpr int kBox = 7, kPlant = 16, kClock = 18;

struct SmallRig : RoomRig {
    engine::UIDriver driver;

    // `furnish` changes the room's record before the room loads it.
    explicit SmallRig(const std::vector<int>& owned, const std::function<void(RoomDataAccessor&)>& furnish = {})
        : RoomRig([owned, furnish] {
              const int32_t flags = static_cast<int32_t>(ItemFlags::Counted) | static_cast<int32_t>(ItemFlags::IsBuyable);
              for (int id : owned) UserData::SetInteriorData({id, 1, flags});
              if (furnish) furnish(*UserData::GetUserData().GetActiveRoom());
          }) {}

    static SmallInteriorChangerFSM* Editor() {
        auto* host = engine::Object::FindObjectOfType<SmallInteriorChanger>();
        return host ? host->Fsm() : nullptr;
    }
    static SmallInteriorMenuController* Menu() { return Editor() ? Editor()->_menuController.get() : nullptr; }
    bool Open() {
        EXPECT_TRUE(InFreeWithTheMenuOpen());
        Decide(Win::HouseSetting, static_cast<int>(H::SmallInteriorLayout));
        return FramesUntil([] { return Editor() && Editor()->CurrentState() == SmallInteriorChangerState::Select; }) &&
               FramesUntil([] { return engine::UIScreen::HasText(TextData::GetText("NextPoint")); });
    }
    void Press(const std::string& path) {
        ASSERT_TRUE(driver.Press(path)) << path;
        LoadsLand();
    }
    static std::string IconOf(int id) {
        const auto& shown = Menu()->_menuWindow->_iconParamList;
        for (size_t i = 0; i < shown.size(); ++i)
            if (shown[i]->id == id) return "Content/Icon_" + std::to_string(i);
        return "";
    }
    // A tap on the cursor's icon decides it; on another icon it moves the cursor there first.
    void DecideItem(int id) {
        MenuWindow* w = Menu()->_menuWindow.get();
        const MenuIconParam* item = w->CursorItem();
        const bool on = item && item->id == id && !(w->_menuScrollRect && w->_menuScrollRect->IsSelectRemove);
        if (!on) Press(IconOf(id));
        Press(IconOf(id));
    }
    static std::string Counter() { return Menu()->_locationIndexText->text(); }
    // The run-time entry of the point shown.
    static const RoomFSM::SmallInteriorObjectParam* Shown() {
        SmallInteriorChangerFSM* fsm = Editor();
        const SmallInteriorLocator* point = fsm->_smallLocatorList.at(static_cast<size_t>(fsm->_locateIndex)).get();
        for (const auto& e : RoomRig::Fsm()->smallInteriorObjectParams())
            if (e.p.type == static_cast<int>(point->Type()) && e.p.index == point->Index()) return &e;
        return nullptr;
    }
};

}  // namespace

TEST(SmallInteriorEditor, OneItemStandsOnSeveralPointsASwapKeepsOneEntryAndTheRoomStoresThePlacements) {
    SmallRig rig({kPlant, kClock});
    ASSERT_TRUE(rig.Open());
    EXPECT_EQ(SmallRig::Counter(), "1/2");
    for (const auto& icon : SmallRig::Menu()->_iconParamList) EXPECT_EQ(icon->count, -1);  // no counts shown
    rig.Press("House/UI_Komono_Interior(Clone)/Prev");
    EXPECT_EQ(SmallRig::Counter(), "2/2");  // the counter wraps
    rig.Press("House/UI_Komono_Interior(Clone)/Next");
    EXPECT_EQ(SmallRig::Counter(), "1/2");

    rig.DecideItem(kPlant);
    const auto* first = SmallRig::Shown();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->p.id, kPlant);
    EXPECT_TRUE(first->obj);
    const int firstIndex = first->p.index;
    rig.Press("House/UI_Komono_Interior(Clone)/Next");
    rig.DecideItem(kPlant);  // the same plant again, on the second point
    ASSERT_NE(SmallRig::Shown(), nullptr);
    EXPECT_EQ(SmallRig::Shown()->p.id, kPlant);
    engine::Ref<engine::GameObject> plant = SmallRig::Shown()->obj;
    rig.DecideItem(kClock);  // swapped
    EXPECT_EQ(SmallRig::Shown()->p.id, kClock);
    EXPECT_FALSE(plant);
    int entries = 0;
    for (const auto& e : RoomRig::Fsm()->smallInteriorObjectParams()) entries += e.p.index == SmallRig::Shown()->p.index;
    EXPECT_EQ(entries, 1);
    const int secondIndex = SmallRig::Shown()->p.index;
    const auto points = SmallRig::Editor()->_smallLocatorList;  // the room's points: InRoom, by index

    rig.driver.Back();
    ASSERT_TRUE(rig.InFreeWithTheMenuOpen());
    EXPECT_EQ(engine::Object::FindObjectOfType<SmallInteriorChanger>(), nullptr);
    std::vector<SmallInteriorParam> expected = {{0, firstIndex, kPlant}, {0, secondIndex, kClock}};
    EXPECT_EQ(UserData::GetUserData().GetActiveRoom()->smallInteriorParams, expected);
    EXPECT_EQ(points.at(static_cast<size_t>(firstIndex))->HasInteriorId(), kPlant);
    EXPECT_EQ(points.at(static_cast<size_t>(secondIndex))->HasInteriorId(), kClock);
}

TEST(SmallInteriorEditor, DecidingThePointsOwnItemRemovesItAndTheRemovalIsNotStored) {
    SmallRig rig({kPlant});
    ASSERT_TRUE(rig.Open());
    rig.DecideItem(kPlant);
    rig.Press(SmallRig::IconOf(kPlant));  // its own item: removed
    EXPECT_EQ(SmallRig::Shown()->p.id, -1);
    rig.driver.Back();
    ASSERT_TRUE(rig.InFreeWithTheMenuOpen());
    EXPECT_TRUE(UserData::GetUserData().GetActiveRoom()->smallInteriorParams.empty());
}

TEST(SmallInteriorEditor, WithoutSmallInteriorsYesToTheShopQuestionOpensTheShopAndStoresNothing) {
    SmallRig rig({});
    ASSERT_TRUE(rig.Open());
    ASSERT_FALSE(rig.questions.empty());
    EXPECT_EQ(rig.questions.back(), TextData::GetText("SmallInterior_Go_Shop"));
    ASSERT_TRUE(FramesUntil([] { return engine::UIScreen::HasText(TextData::GetText("SmallInterior_Go_Shop")); }));
    RoomRig::Frames(5);  // the question's fade-in
    rig.Press("PopupYesNo/Window/_Layout/Yes");
    EXPECT_TRUE(FramesUntil([] { return RoomRig::Fsm()->_shoppingObj && RoomRig::Fsm()->_shoppingObj->GetComponent<InteriorShopping>(); }));
    EXPECT_TRUE(UserData::GetUserData().GetActiveRoom()->smallInteriorParams.empty());
}

// A cardboard box in the second slot carries a point on its top: the room puts the stored plant
// on it, the editor offers it after the room's own points, and a swap there is stored against
// the slot.
TEST(SmallInteriorEditor, TheBoxInASlotCarriesAPointThatTheRoomLoadsAndTheEditorOffersLast) {
    SmallRig rig({kPlant, kClock}, [](RoomDataAccessor& room) {
        room.interiorIds = {-1, kBox, -1, -1};
        room.smallInteriorParams = {{1, 1, kPlant}};
    });
    engine::GameObject* box = RoomRig::Fsm()->interiorList()[1].get();
    ASSERT_TRUE(box);
    auto* onBox = box->GetComponentInChildren<SmallInteriorLocator>(true);
    ASSERT_TRUE(onBox);
    EXPECT_EQ(onBox->Type(), SmallInteriorLocator::LocationType::OnInterior);
    EXPECT_EQ(onBox->HasInteriorId(), kPlant);
    ASSERT_EQ(RoomRig::Fsm()->smallInteriorObjectParams().size(), 1u);
    engine::Ref<engine::GameObject> plant = RoomRig::Fsm()->smallInteriorObjectParams()[0].obj;
    ASSERT_TRUE(plant);
    EXPECT_EQ(plant->parent(), onBox->gameObject());

    ASSERT_TRUE(rig.Open());
    EXPECT_EQ(SmallRig::Counter(), "1/3");
    SmallInteriorChangerFSM* fsm = SmallRig::Editor();
    EXPECT_EQ(fsm->_smallLocatorList.back().get(), onBox);  // after the room's own points
    // The points are walked in the cameras' order around the room.
    auto shown = [fsm] { return fsm->_smallLocatorList.at(static_cast<size_t>(fsm->_locateIndex)).get(); };
    for (int i = 0; i < 3 && shown() != onBox; ++i) rig.Press("House/UI_Komono_Interior(Clone)/Next");
    ASSERT_EQ(shown(), onBox);
    ASSERT_NE(SmallRig::Shown(), nullptr);
    EXPECT_EQ(SmallRig::Shown()->p.id, kPlant);
    rig.DecideItem(kClock);
    EXPECT_EQ(SmallRig::Shown()->p.id, kClock);
    EXPECT_FALSE(plant);

    rig.driver.Back();
    ASSERT_TRUE(rig.InFreeWithTheMenuOpen());
    EXPECT_EQ(UserData::GetUserData().GetActiveRoom()->smallInteriorParams, (std::vector<SmallInteriorParam>{{1, 1, kClock}}));
    EXPECT_EQ(onBox->HasInteriorId(), kClock);
    ASSERT_EQ(RoomRig::Fsm()->smallInteriorObjectParams().size(), 1u);
    engine::GameObject* clock = RoomRig::Fsm()->smallInteriorObjectParams()[0].obj.get();
    ASSERT_TRUE(clock);
    EXPECT_EQ(clock->parent(), onBox->gameObject());
    EXPECT_TRUE(clock->activeInHierarchy());
}
