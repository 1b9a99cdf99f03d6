// The pet hotel and the foster-parent window over the real room (the packed templates, the real
// text table), worked as the player does: their refusals, the locked room, moves whose previews
// follow their pets, the room reload on closing, and a give-away that is saved at once.
#include <gtest/gtest.h>

#include <vector>

#include "kennel/HotelUI.h"
#include "pet/body/AnimalUtils.h"
#include "room/RoomRig.h"

using namespace room_test;

namespace {

using G = MenuController::GoOut;

// Adds a cat: into the room of `roomId`, or (roomId -1) through the second room into the hotel.
void AddCat(const char* name, int roomId) {
    // A hotel cat passes through the last room in the list, which is the second one only when two
    // rooms are open.
    const int via = roomId >= 0 ? roomId : UserData::GetRoomDatas().back()->id;
    auto held = UserData::GetRoomData(via)->inRoomAnimalID;
    // The room is emptied before the new cat is added to it. For a home cat the former occupant's
    // id is not put back; for a hotel cat it is, once the new cat has moved on.
    UserData::GetRoomData(via)->inRoomAnimalID = -1;
    auto cat = UserData::AddAnimalData(via);
    cat->Data().SetDefault();
    cat->Data().SetPersonalData(name, Animal::Cat, 0, 1, Sex::Male, AnimalCharacter{}, AnimalCharacterDetail{},
                                AnimalTail::Long, 0, 0);
    if (roomId < 0) {
        // The move names a room, not a cat, so it has to come before the held id returns. With
        // Tama at home in room 1, cat A enters room 1, goes to the hotel, and then Tama is put
        // back.
        UserData::ToHotelAnimalData(via);
        UserData::GetRoomData(via)->inRoomAnimalID = held;
    }
    // Whichever room was used above, the house starts out showing the first one.
    UserData::GetUserData().Data().activeRoomId = 0;
}

// `rooms` rooms open (1..3): Mike in the first, then the names given at home and in the hotel.
std::function<void()> House(int rooms, std::vector<const char*> home, std::vector<const char*> hotel) {
    // The lists are captured by value because the rig runs this function after House has returned.
    return [=] {
        UserData::GetUserData().Data().roomExpandCount = rooms - 1;
        for (int i = 1; i < rooms; ++i) UserData::AddRoomData(-1);
        // home[i] goes to room id i + 1, since room 0 is Mike's. `home` may therefore hold at most
        // rooms - 1 names.
        for (size_t i = 0; i < home.size(); ++i) AddCat(home[i], static_cast<int>(i) + 1);
        for (const char* name : hotel) AddCat(name, -1);
    };
}

// One entry for each room record, in room order, with "-" for a room without a cat. An open room
// that has no record yet adds no entry.
std::vector<std::string> HomeNames() {
    std::vector<std::string> names;
    for (const auto& room : UserData::GetRoomDatas()) {
        auto pet = UserData::GetAnimalData(room->inRoomAnimalID);
        names.push_back(room->inRoomAnimalID >= 0 && pet ? pet->Data().name : "-");
    }
    return names;
}

// The names keep the hotel's slot order, so comparing two lists also shows whether the later pets
// moved up.
std::vector<std::string> HotelNames() {
    std::vector<std::string> names;
    for (const auto& pet : UserData::GetHotelAnimalDatas()) names.push_back(pet->Data().name);
    return names;
}

// Drives either window by the names of its buttons. Open sets `root`, which Window and Press rely
// on, so it has to be called first.
struct WindowRig : RoomRig {
    engine::UIDriver driver;
    std::string root;

    explicit WindowRig(const std::function<void()>& house) : RoomRig(house) {}

    // Returns null when the window did not appear, so callers assert on the result. Those that
    // need the concrete class cast it according to the command they passed.
    PetSlotWindow* Open(G command) {
        root = command == G::Hotel ? "UIHotel(Clone)" : "UIFosterParent(Clone)";
        Decide(Win::GoOut, static_cast<int>(command));
        EXPECT_TRUE(FramesUntil([&] { return Window() != nullptr; }));
        Frames(10);
        Press("PopupDialog/Window/_NextButton");  // the opening message
        return Window();
    }
    // Looks the window up afresh on each call, so the result turns null once the window has
    // closed.
    PetSlotWindow* Window() const {
        auto* object = engine::GameObject::Find(root);
        return object ? object->GetComponent<PetSlotWindow>() : nullptr;
    }
    // A press on the window (a path below its root) or a dialog; then the window settles,
    // previews loaded.
    void Press(const std::string& path) {
        // "TopWindow/Hotel" becomes "UIHotel(Clone)/TopWindow/Hotel", while a path starting with
        // "Popup" is used as it stands, because dialogs are not under the window's root.
        const bool dialog = path.starts_with("Popup");
        // A failed assertion leaves only this function; the calling test runs on, with the failure
        // recorded.
        ASSERT_TRUE(driver.Press(dialog ? path : root + "/" + path)) << path;
        Frames(12);
        // A press may close the window, so a missing window ends the wait too. The loading object
        // is read only while the window exists.
        FramesUntil([&] { return !Window() || Window()->_loadingObject->activeSelf() == false; }, 100);
    }
    void Yes() { Press("PopupYesNo/Window/_Layout/Yes"); }
    void No() { Press("PopupYesNo/Window/_Layout/No"); }
    void Ok() { Press("PopupDialog/Window/_NextButton"); }
    // An empty string stands for "no message yet", so a comparison with the expected text fails
    // normally where back() on an empty vector would be undefined.
    std::string LastPopup() const { return popups.empty() ? std::string() : popups.back(); }
    std::string LastQuestion() const { return questions.empty() ? std::string() : questions.back(); }
};

std::string Text(const char* id) { return TextData::GetText(id); }

// One refused move: the house to set up, the window to open, the half of its top page to tap, and
// the id of the message expected.
struct RefusalCase {
    const char* name;  // a test name
    int rooms;
    std::vector<const char*> home, hotel;
    G window;
    const char* half;
    const char* textId;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RefusalCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

// Mike is at home in every case, on top of the names listed. With three rooms, Mike, Tama and Hana
// leave no room for Kuro; with two rooms and no other home name, Mike is the last cat at home
// although Kuro is in the hotel.
const RefusalCase kRefusals[] = {
    {"HotelOneCatAtHome", 1, {}, {}, G::Hotel, "TopWindow/MyHome", "FriendHotel_Error_NotEnoughFriend"},
    {"HotelNobodyInTheHotel", 1, {}, {}, G::Hotel, "TopWindow/Hotel", "FriendHotel_Error_NotEnoughHotel"},
    {"HotelFull", 2, {"Tama"}, {"A", "B", "C", "D", "E", "F"}, G::Hotel, "TopWindow/MyHome",
     "FriendHotel_Error_FullHotel"},
    {"HotelEveryRoomTaken", 3, {"Tama", "Hana"}, {"Kuro"}, G::Hotel, "TopWindow/Hotel", "FriendHotel_Error_FullFriend"},
    {"FosterTheLastCatAtHome", 2, {}, {"Kuro"}, G::FosterParent, "TopWindow/MyHome", "FosterParent_Error_MyHome"},
    {"FosterNobodyInTheHotel", 2, {"Tama"}, {}, G::FosterParent, "TopWindow/Hotel", "FosterParent_Error_Hotel"},
};

}  // namespace

class HotelRefusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(HotelRefusal, RefusesWithItsMessageChangesNothingAndTheBackKeyStillCloses) {
    const RefusalCase& c = GetParam();
    WindowRig rig(House(c.rooms, c.home, c.hotel));
    ASSERT_NE(rig.Open(c.window), nullptr);
    // Taken before the first press, so that any move made in spite of the refusal shows up in the
    // comparison below.
    const auto home = HomeNames(), hotel = HotelNames();
    rig.Press(c.half);
    rig.Press(c.half);  // the second tap on the selected half decides
    EXPECT_EQ(rig.LastPopup(), Text(c.textId));
    // The message is closed first, so that the back key is tried on the window itself.
    rig.Ok();
    EXPECT_EQ(HomeNames(), home);
    EXPECT_EQ(HotelNames(), hotel);
    rig.driver.Back();
    EXPECT_TRUE(rig.InFreeWithTheMenuOpen());
    EXPECT_EQ(rig.Window(), nullptr);
}

// The names become part of the test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(HotelWindow, HotelRefusal, testing::ValuesIn(kRefusals),
                         [](const testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

TEST(HotelWindow, DecideWithNoHalfChosenKeepsTheBackKeyAndALockedRoomShowsItsLevelAndCannotBeChosen) {
    // This gives all three kinds of room icon: room 0 with Mike, room 1 open but blank, and room 2
    // locked.
    WindowRig rig(House(2, {}, {"Kuro"}));
    PetSlotWindow* window = rig.Open(G::Hotel);
    ASSERT_NE(window, nullptr);
    const size_t popups = rig.popups.size();
    rig.Press("TopWindow/Decide");
    EXPECT_EQ(rig.popups.size(), popups);
    EXPECT_EQ(PetSlotWindow::LockLevel(2), 12);  // the level table's second room
    EXPECT_EQ(window->_myHomeList[2]->_rockText->text(), TextData::Fill(Text("FriendHotel_Icon_Lock"), {"12"}));
    EXPECT_TRUE(window->_myHomeList[2]->_LockParent->activeSelf());
    EXPECT_TRUE(window->_myHomeList[1]->_BlankParent->activeSelf());
    EXPECT_EQ(window->_hotelList[0]->_textName->text(), "Kuro");
    rig.Press("TopWindow/Hotel");
    rig.Press("TopWindow/Decide");
    rig.Ok();
    // No icon was tapped on this page, so the decision falls on the slot it opened with, Kuro's.
    rig.Press("HotelWindow/Decide");
    rig.Ok();
    EXPECT_FALSE(window->_selectMyHomeIcon[2]->_IconButton->interactable());
    EXPECT_TRUE(window->_selectMyHomeIcon[1]->_IconButton->interactable());
    rig.driver.Back();  // back to the hotel page, then the top page, then closed
    RoomRig::Frames(5);
    rig.driver.Back();
    RoomRig::Frames(5);
    rig.driver.Back();
    EXPECT_TRUE(rig.InFreeWithTheMenuOpen());
    EXPECT_EQ(HotelNames(), std::vector<std::string>{"Kuro"});
}

TEST(HotelWindow, IntoAnEmptyRoomTheSlotGoesAndTheLaterPetsMoveUpAnExchangeSwapsAndEveryPreviewFollowsItsPet) {
    // Mike is in room A and room B is empty; the hotel slots 0, 1 and 2 hold Kuro, Tama and Hana.
    WindowRig rig(House(2, {}, {"Kuro", "Tama", "Hana"}));
    auto* hotel = static_cast<HotelUI*>(rig.Open(G::Hotel));
    ASSERT_NE(hotel, nullptr);
    rig.Press("TopWindow/Hotel");
    rig.Press("TopWindow/Decide");
    rig.Ok();
    engine::GameObject* kuro = hotel->hotelAnimal(0);
    ASSERT_NE(kuro, nullptr);
    EXPECT_EQ(hotel->nowAnimal(), kuro);
    // The plain pointer serves for comparing identities. The Ref is kept because it can still be
    // asked, after the window has closed, whether the object exists.
    engine::Ref<engine::GameObject> kuroPreview(kuro);
    rig.Press("HotelWindow/Icons/Icon_1");
    engine::GameObject* tama = hotel->hotelAnimal(1);
    ASSERT_NE(tama, nullptr);
    EXPECT_EQ(hotel->nowAnimal(), tama);
    rig.Press("HotelWindow/Icons/Icon_1");  // decides
    rig.Ok();
    engine::GameObject* mike = hotel->roomAnimal(0);  // the home page opens on room A
    ASSERT_NE(mike, nullptr);
    rig.Press("MyHomeWindow/Icons/Icon_1");
    EXPECT_EQ(hotel->nowAnimal(), mike) << "an empty room shows no new preview";
    rig.Press("MyHomeWindow/Decide");
    EXPECT_EQ(rig.LastQuestion(), TextData::Fill(Text("FriendHotel_Select_toMyHome"), {"Tama"}));
    rig.Yes();
    EXPECT_EQ(HomeNames(), (std::vector<std::string>{"Mike", "Tama"}));
    // Tama leaves slot 1, so Hana moves from slot 2 to slot 1 and Kuro stays in slot 0.
    EXPECT_EQ(HotelNames(), (std::vector<std::string>{"Kuro", "Hana"}));
    // The same object is expected under its new index: the preview moves along with its pet and is
    // not made again.
    EXPECT_EQ(hotel->roomAnimal(1), tama);
    EXPECT_EQ(hotel->hotelAnimal(0), kuro);
    // Slot 1 now belongs to Hana, whose icon was not tapped. A leftover pointer to Tama's preview
    // here would mean the previews had not followed the list.
    EXPECT_EQ(hotel->hotelAnimal(1), nullptr) << "Hana's preview was never made";
    // Only room B changed, and the room being shown is A.
    EXPECT_FALSE(hotel->isReloadRoom());
    EXPECT_EQ(hotel->nowState(), HotelUI::state::top);

    // Kuro for Mike, the shown room's cat.
    rig.Press("TopWindow/Hotel");
    rig.Press("TopWindow/Decide");
    rig.Ok();
    // Both pages are decided on the slot they open with: hotel slot 0, which is Kuro, and then
    // room A, which is Mike.
    rig.Press("HotelWindow/Decide");
    rig.Ok();
    rig.Press("MyHomeWindow/Decide");
    EXPECT_EQ(rig.LastQuestion(), TextData::Fill(Text("FriendHotel_Select_Exchange"), {"Mike", "Kuro"}));
    rig.Yes();
    EXPECT_EQ(HomeNames(), (std::vector<std::string>{"Kuro", "Tama"}));
    EXPECT_EQ(HotelNames(), (std::vector<std::string>{"Mike", "Hana"}));
    EXPECT_EQ(hotel->roomAnimal(0), kuro);
    EXPECT_EQ(hotel->hotelAnimal(0), mike);
    EXPECT_TRUE(hotel->isReloadRoom());

    // Closing reloads room A (it still holds a cat, now Kuro) and no preview is left.
    rig.Press("TopWindow/Back");
    EXPECT_EQ(engine::GameObject::Find("UIHotel(Clone)"), nullptr);
    // The reload runs on after the window is gone, so the test waits for it. The checks run from
    // left to right: the state machine must exist before its state is read, and the id must be
    // valid before its name is looked up.
    ASSERT_TRUE(FramesUntil([] {
        auto* fsm = RoomRig::Fsm();
        return fsm && fsm->CurrentState() == States::Free && UserData::GetInRoomAnimalIds().at(0) >= 0 &&
               UserData::GetAnimalData(UserData::GetInRoomAnimalIds().at(0))->Data().name == "Kuro" &&
               AnimalUtils::_inRoomAnimals.size() == 1;
    }, 1500));
    EXPECT_EQ(UserData::GetUserData().Data().activeRoomId, 0);
    EXPECT_FALSE(kuroPreview) << "the previews go with the window";
}

TEST(HotelWindow, MovingTheShownRoomsCatToTheHotelReloadsTheRoomOnTheOtherRoom) {
    // Mike is in room A, Tama in room B, and the hotel is empty, so the move leaves the shown room
    // without a cat while another room still has one.
    WindowRig rig(House(2, {"Tama"}, {}));
    auto* hotel = static_cast<HotelUI*>(rig.Open(G::Hotel));
    ASSERT_NE(hotel, nullptr);
    rig.Press("TopWindow/MyHome");
    rig.Press("TopWindow/Decide");
    rig.Ok();
    rig.Press("MyHomeWindow/Decide");  // room A, the shown room
    EXPECT_EQ(rig.LastQuestion(), TextData::Fill(Text("FriendHotel_Select_toHotel"), {"Mike"}));
    rig.Yes();
    EXPECT_TRUE(hotel->isReloadRoom());
    EXPECT_EQ(HotelNames(), std::vector<std::string>{"Mike"});
    rig.Press("TopWindow/Back");
    // The id comes from the second room record. The active room has already changed when the
    // window closes, before the reload has been waited for.
    const int roomB = UserData::GetRoomDatas().at(1)->id;
    EXPECT_EQ(UserData::GetUserData().Data().activeRoomId, roomB);
    EXPECT_TRUE(FramesUntil([] {
        auto* fsm = RoomRig::Fsm();
        return fsm && fsm->CurrentState() == States::Free && AnimalUtils::_inRoomAnimals.size() == 1 &&
               UserData::GetAnimalData(UserData::GetInRoomAnimalIds().at(0))->Data().name == "Tama";
    }, 1500));
}

TEST(FosterParent, NoAtTheSecondQuestionKeepsTheCatTwoYesesGiveTheFirstHotelCatAwaySavedAtOnceTheOthersMoveUp) {
    // Mike and Tama are at home; hotel slots 0, 1 and 2 hold Kuro, Hana and Sora.
    WindowRig rig(House(2, {"Tama"}, {"Kuro", "Hana", "Sora"}));
    auto* foster = static_cast<FosterParentUI*>(rig.Open(G::FosterParent));
    ASSERT_NE(foster, nullptr);
    rig.Press("TopWindow/Hotel");
    rig.Press("TopWindow/Hotel");
    EXPECT_EQ(rig.LastPopup(), Text("FosterParent_Dialog_Hotel"));
    rig.Ok();
    // Tapping Hana's icon makes her preview, which is needed to see it move up later. The tap on
    // icon 0 then brings the choice back to Kuro.
    rig.Press("HotelWindow/Icons/Icon_1");
    engine::GameObject* hana = foster->hotelAnimal(1);
    ASSERT_NE(hana, nullptr);
    rig.Press("HotelWindow/Icons/Icon_0");
    engine::Ref<engine::GameObject> kuro(foster->hotelAnimal(0));
    ASSERT_TRUE(kuro);
    rig.Press("HotelWindow/Decide");
    EXPECT_EQ(rig.LastQuestion(), TextData::Fill(Text("FosterParent_Dialog_toLose"), {"Kuro"}));
    rig.Yes();
    EXPECT_EQ(rig.LastQuestion(), TextData::Fill(Text("FosterParent_Dialog_toLast"), {"Kuro"}));
    rig.No();
    EXPECT_EQ(HotelNames(), (std::vector<std::string>{"Kuro", "Hana", "Sora"}));
    EXPECT_EQ(foster->nowState(), FosterParentUI::state::Hotel);

    // Counted after the refused attempt, so the one extra save below can only come from the
    // give-away.
    const int saves = rig.saves;
    // Answering No left the window on the hotel page with Kuro still chosen, so Decide asks about
    // him again.
    rig.Press("HotelWindow/Decide");
    rig.Yes();
    rig.Yes();
    EXPECT_EQ(HotelNames(), (std::vector<std::string>{"Hana", "Sora"}));
    EXPECT_EQ(rig.saves, saves + 1) << "the give-away is written at once";
    // Hana goes from slot 1 to slot 0 and keeps her preview. Sora takes slot 1 without one, since
    // that icon was not tapped.
    EXPECT_EQ(foster->hotelAnimal(0), hana);
    EXPECT_EQ(foster->hotelAnimal(1), nullptr);
    EXPECT_FALSE(kuro) << "a given-away cat's preview goes";
    EXPECT_EQ(foster->nowState(), FosterParentUI::state::top);
    EXPECT_FALSE(foster->isReloadRoom()) << "a hotel cat leaves the shown room as it is";
    EXPECT_EQ(foster->_hotelList[0]->_textName->text(), "Hana");
    rig.driver.Back();
    EXPECT_TRUE(rig.InFreeWithTheMenuOpen());
}

TEST(FosterParent, GivingAwayTheShownRoomsCatReloadsTheRoomOnAnotherRoomWithACat) {
    WindowRig rig(House(2, {"Tama"}, {}));
    auto* foster = static_cast<FosterParentUI*>(rig.Open(G::FosterParent));
    ASSERT_NE(foster, nullptr);
    int reloads = 0;
    // Listening starts once the window is open, so reloads from setting up the room are not
    // counted.
    rig.Listen(Ev::Animal_OnReload, [&](const std::any&) { ++reloads; });
    rig.Press("TopWindow/MyHome");
    rig.Press("TopWindow/Decide");
    rig.Ok();
    rig.Press("MyHomeWindow/Decide");
    rig.Yes();
    rig.Yes();
    // Mike's room keeps its record and shows "-". The reload event has already come once at this
    // point, while the window is still open.
    EXPECT_EQ(HomeNames(), (std::vector<std::string>{"-", "Tama"}));
    EXPECT_EQ(reloads, 1);
    EXPECT_TRUE(foster->isReloadRoom());
    rig.Press("TopWindow/Back");
    EXPECT_EQ(UserData::GetUserData().Data().activeRoomId, UserData::GetRoomDatas().at(1)->id);
    EXPECT_TRUE(FramesUntil([] {
        auto* fsm = RoomRig::Fsm();
        return fsm && fsm->CurrentState() == States::Free && AnimalUtils::_inRoomAnimals.size() == 1;
    }, 1500));
}

TEST(HotelWindow, AnOpenRoomWithoutItsRecordYetGetsOneWhenAHotelCatMovesIn) {
    // The record is dropped after House has run, because AddCat sends Kuro to the hotel through
    // that last room. The count of open rooms still says two.
    WindowRig rig([] {
        House(2, {}, {"Kuro"})();
        UserData::GetUserData().Data().roomDatas.pop_back();  // the level-up has not made it yet
    });
    auto* hotel = static_cast<HotelUI*>(rig.Open(G::Hotel));
    ASSERT_NE(hotel, nullptr);
    // A room without a record shows as blank, not as locked.
    EXPECT_TRUE(hotel->_myHomeList[1]->_BlankParent->activeSelf());
    rig.Press("TopWindow/Hotel");
    rig.Press("TopWindow/Decide");
    rig.Ok();
    rig.Press("HotelWindow/Decide");
    rig.Ok();
    // The page opens on room A, so the first tap moves the choice to room B and the second decides
    // it.
    rig.Press("MyHomeWindow/Icons/Icon_1");
    rig.Press("MyHomeWindow/Icons/Icon_1");
    EXPECT_EQ(rig.LastQuestion(), TextData::Fill(Text("FriendHotel_Select_toMyHome"), {"Kuro"}));
    rig.Yes();
    // HomeNames goes by the room records, so a second entry proves that the missing record was
    // made.
    EXPECT_EQ(HomeNames(), (std::vector<std::string>{"Mike", "Kuro"}));
    EXPECT_TRUE(HotelNames().empty());
    EXPECT_EQ(hotel->_myHomeList[1]->_textName->text(), "Kuro");
}
