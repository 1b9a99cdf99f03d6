// The interior editor, opened from the room's house-setting menu in the real room and played
// through its window: placing, swapping and removing interiors slot by slot, the counts and the
// placement counter, the objects standing on the slot anchors, and the shop question.
#include <gtest/gtest.h>

#include "room/RoomRig.h"
#include "furniture/SmallInterior.h"
#include "shop/Shopping.h"
#include "room/decoration/InteriorChanger.h"

using namespace room_test;

namespace {

using H = MenuController::HouseSetting;

// {id, count} owned.
using Owned = std::vector<std::pair<int, int>>;

struct InteriorRig : RoomRig {
    engine::UIDriver driver;

    // `furnish` changes the room's record before the room loads it.
    explicit InteriorRig(const Owned& owned, const std::function<void(RoomDataAccessor&)>& furnish = {})
        : RoomRig([owned, furnish] {
              const int32_t flags = static_cast<int32_t>(ItemFlags::Counted) | static_cast<int32_t>(ItemFlags::IsBuyable);
              for (const auto& [id, count] : owned) UserData::SetInteriorData({id, count, flags});
              if (furnish) furnish(*UserData::GetUserData().GetActiveRoom());
          }) {}

    static InteriorChangeFSM* Editor() {
        auto* host = engine::Object::FindObjectOfType<InteriorChanger>();
        return host ? host->Fsm() : nullptr;
    }
    static InteriorMenuController* Menu() { return Editor() ? Editor()->_menuController.get() : nullptr; }
    bool Open() {
        EXPECT_TRUE(InFreeWithTheMenuOpen());
        Decide(Win::HouseSetting, static_cast<int>(H::InteriorLayout));
        return FramesUntil([] { return Editor() && Editor()->CurrentState() == InteriorChangeState::Select && Menu() && Menu()->_menuWindow; }) &&
               FramesUntil([] { return engine::UIScreen::HasText(TextData::GetText("Interior_Category00")); });
    }
    void Press(const std::string& path) {
        ASSERT_TRUE(driver.Press(path)) << path;
        LoadsLand();
    }
    // The shown grid icon of interior `id`, or "" when it is not listed.
    static std::string IconOf(int id) {
        const auto& shown = Menu()->_menuWindow->_iconParamList;
        for (size_t i = 0; i < shown.size(); ++i)
            if (shown[i]->id == id) return "Content/Icon_" + std::to_string(i);
        return "";
    }
    static const MenuIconParam* Item(int id) {
        for (const auto& item : Menu()->_iconParamList)
            if (item->id == id) return item.get();
        return nullptr;
    }
    // Moves the cursor onto the interior, then decides it.
    // A tap on the cursor's icon decides it; on another icon it moves the cursor there first.
    void DecideItem(int id) {
        const std::string icon = IconOf(id);
        ASSERT_FALSE(icon.empty()) << id;
        if (!CursorOn(id)) Press(icon);
        Press(IconOf(id));
    }
    static bool CursorOn(int id) {
        MenuWindow* w = Menu()->_menuWindow.get();
        const MenuIconParam* item = w->CursorItem();
        return item && item->id == id && !(w->_menuScrollRect && w->_menuScrollRect->IsSelectRemove);
    }
    static const std::array<int32_t, 4>& Slots() { return UserData::GetUserData().GetActiveRoom()->interiorIds; }
    static int Placements() {
        return UserData::GetUserData().Data().achievementCounters[static_cast<size_t>(AchievementType::SetInterior)];
    }
};

constexpr int kBed = 1, kCushion = 3, kBox = 7, kHurdle = 14, kPlant = 16;

}  // namespace

TEST(InteriorEditor, PlacesSwapsAndRemovesSlotBySlotWithTheCountsAndThePlacementCounter) {
    InteriorRig rig({{kBed, 2}, {kCushion, 1}, {kHurdle, 1}, {kPlant, 1}, {kBox, 0}});
    const int placements = InteriorRig::Placements();
    ASSERT_TRUE(rig.Open());
    EXPECT_TRUE(InteriorRig::IconOf(kPlant).empty());  // small interiors are not listed here
    EXPECT_EQ(InteriorRig::Item(kBox), nullptr) << "a record without a copy is not listed";
    ASSERT_NE(InteriorRig::Item(kCushion), nullptr);
    EXPECT_EQ(InteriorRig::Item(kCushion)->count, 1);
    EXPECT_EQ(InteriorRig::Item(kBed)->count, 2);

    rig.DecideItem(kBed);  // slot 1
    EXPECT_EQ(InteriorRig::Slots(), (std::array<int32_t, 4>{kBed, -1, -1, -1}));
    EXPECT_EQ(InteriorRig::Item(kBed)->count, 1);
    rig.Press("SlotButtons/Slot_1");
    rig.DecideItem(kBed);
    EXPECT_EQ(InteriorRig::Item(kBed)->count, 0);
    rig.Press("SlotButtons/Slot_2");
    rig.DecideItem(kBed);  // no copy left: refused
    EXPECT_EQ(InteriorRig::Slots(), (std::array<int32_t, 4>{kBed, kBed, -1, -1}));
    EXPECT_EQ(InteriorRig::Placements(), placements + 2);

    // Swap in slot 1: the bed comes back, the cushion goes.
    rig.Press("SlotButtons/Slot_0");
    rig.DecideItem(kCushion);
    EXPECT_EQ(InteriorRig::Slots(), (std::array<int32_t, 4>{kCushion, kBed, -1, -1}));
    EXPECT_EQ(InteriorRig::Item(kBed)->count, 1);
    EXPECT_EQ(InteriorRig::Item(kCushion)->count, 0);
    EXPECT_EQ(InteriorRig::Placements(), placements + 3);
    // Deciding the slot's own item removes it: no placement counted.
    rig.DecideItem(kCushion);
    EXPECT_EQ(InteriorRig::Slots(), (std::array<int32_t, 4>{-1, kBed, -1, -1}));
    EXPECT_EQ(InteriorRig::Item(kCushion)->count, 1);
    EXPECT_EQ(InteriorRig::Placements(), placements + 3);
    rig.Press("SlotButtons/Slot_3");
    rig.DecideItem(kHurdle);

    const int savesBefore = rig.saves;
    rig.driver.Back();
    ASSERT_TRUE(rig.InFreeWithTheMenuOpen());
    EXPECT_EQ(engine::Object::FindObjectOfType<InteriorChanger>(), nullptr);
    EXPECT_EQ(InteriorRig::Slots(), (std::array<int32_t, 4>{-1, kBed, -1, kHurdle}));
    const auto& objects = RoomRig::Fsm()->interiorList();
    EXPECT_FALSE(objects[0]);
    EXPECT_FALSE(objects[2]);
    ASSERT_TRUE(objects[1] && objects[3]);
    // Each stands at its slot marker, free of the editor.
    const glm::vec3 markers[] = {{-1.4f, 0, 2.4f}, {1.4f, 0, 2.4f}, {-1.6f, 0, -0.4f}, {1.6f, 0, -0.4f}};
    for (int slot : {1, 3}) {
        EXPECT_EQ(objects[slot]->transform()->parent(), nullptr);
        EXPECT_NEAR(glm::distance(objects[slot]->transform()->position(), markers[slot]), 0.0f, 1e-4f) << slot;
        EXPECT_TRUE(objects[slot]->activeInHierarchy());
    }
    EXPECT_GT(rig.saves, savesBefore);
}

TEST(InteriorEditor, APlayerWithoutInteriorsIsAskedAboutTheShopAndYesOpensIt) {
    InteriorRig rig({});
    ASSERT_TRUE(rig.Open());
    ASSERT_FALSE(rig.questions.empty());
    EXPECT_EQ(rig.questions.back(), TextData::GetText("Interior_Go_Shop"));
    ASSERT_TRUE(FramesUntil([] { return engine::UIScreen::HasText(TextData::GetText("Interior_Go_Shop")); }));
    RoomRig::Frames(5);  // the question's fade-in
    rig.Press("PopupYesNo/Window/_Layout/Yes");
    EXPECT_TRUE(FramesUntil([] { return RoomRig::Fsm()->CurrentState() == States::Shopping; }));
    EXPECT_TRUE(FramesUntil([] { return RoomRig::Fsm()->_shoppingObj && RoomRig::Fsm()->_shoppingObj->GetComponent<InteriorShopping>(); }));
    EXPECT_EQ(InteriorRig::Slots(), (std::array<int32_t, 4>{-1, -1, -1, -1}));
}

TEST(InteriorEditor, APlayerWithOnlySmallInteriorsGetsNoQuestionAndAnEmptyList) {
    InteriorRig rig({{kPlant, 1}});
    ASSERT_TRUE(rig.Open());
    EXPECT_TRUE(rig.questions.empty());
    EXPECT_TRUE(InteriorRig::Menu()->_menuWindow->_iconParamList.empty());
    rig.driver.Back();
    EXPECT_TRUE(rig.InFreeWithTheMenuOpen());
}


// A plant stands on the box in the second slot. A change in another slot leaves it standing on
// the box; putting the box away takes the plant along, and the room stores and saves that.
TEST(InteriorEditor, ASmallInteriorOnABoxStaysWithTheBoxAndGoesWhenTheBoxIsPutAway) {
    InteriorRig rig({{kBed, 1}, {kBox, 1}}, [](RoomDataAccessor& room) {
        room.interiorIds = {-1, kBox, -1, -1};
        room.smallInteriorParams = {{1, 1, kPlant}};
    });
    ASSERT_EQ(RoomRig::Fsm()->smallInteriorObjectParams().size(), 1u);
    engine::Ref<engine::GameObject> plant = RoomRig::Fsm()->smallInteriorObjectParams()[0].obj;
    ASSERT_TRUE(plant);

    ASSERT_TRUE(rig.Open());
    rig.Press("SlotButtons/Slot_0");
    rig.DecideItem(kBed);
    rig.driver.Back();
    ASSERT_TRUE(rig.InFreeWithTheMenuOpen());
    EXPECT_EQ(InteriorRig::Slots(), (std::array<int32_t, 4>{kBed, kBox, -1, -1}));
    auto* onBox = RoomRig::Fsm()->interiorList()[1]->GetComponentInChildren<SmallInteriorLocator>(true);
    ASSERT_TRUE(plant && onBox);
    EXPECT_EQ(plant->parent(), onBox->gameObject());
    EXPECT_TRUE(plant->activeInHierarchy());
    EXPECT_EQ(onBox->HasInteriorId(), kPlant);
    EXPECT_EQ(UserData::GetUserData().GetActiveRoom()->smallInteriorParams, (std::vector<SmallInteriorParam>{{1, 1, kPlant}}));

    ASSERT_TRUE(rig.Open());
    rig.Press("SlotButtons/Slot_1");
    rig.DecideItem(kBox);  // the slot's own item: put away
    const int savesBefore = rig.saves;
    rig.driver.Back();
    ASSERT_TRUE(rig.InFreeWithTheMenuOpen());
    EXPECT_EQ(InteriorRig::Slots(), (std::array<int32_t, 4>{kBed, -1, -1, -1}));
    EXPECT_FALSE(plant);
    EXPECT_TRUE(RoomRig::Fsm()->smallInteriorObjectParams().empty());
    EXPECT_TRUE(UserData::GetUserData().GetActiveRoom()->smallInteriorParams.empty());
    EXPECT_GT(rig.saves, savesBefore);
}
