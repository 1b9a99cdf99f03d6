// Actions that happen once: asking for them a second time leaves everything as the first time
// left it.
#include <functional>

#include "userdata/UserDataFixture.h"

using namespace Morvane;
using namespace userdatatest;

namespace {

UserSaveData& Player() { return UserData::GetUserData().Data(); }

// The state an action may change, as one comparable value.
Bytes PlayerBytes() { return Player().GetBytes(); }

// Takes just the shop levels, the release flags and the interior list, because the second ask goes
// through another pet and may change other parts of the record that are not under test.
Bytes ReleaseState() {
    DataStream s;
    s.Write(Player().discGameLv), s.Write(Player().interiorsShopLv);
    s.Write(Player().contentReleaseFlag), s.Write(Player().contentReleaseNotifyFlag);
    s.WriteArray(Player().interiorDataList);
    return s.ToArray();
}

struct AskedTwice : UserDataTest {};

}  // namespace

TEST_F(AskedTwice, LeavesTheStateOfTheFirstTime) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        // The time lets the second ask reach the same result by another route, as the shop case
        // does with a second pet.
        std::function<void(int time)> ask;  // time 0, then time 1
        std::function<Bytes()> observe;
    };
    const Case cases[] = {
        {"a coat colour stored twice", [] {},
         [](int) { UserData::SetAnimalColorData(AnimalColorSaveData(Animal::Cat, 2, 3)); }, PlayerBytes},
        {"a food stored twice", [] {}, [](int) { UserData::SetFoodData(FoodSaveData(3, 2, 0)); }, PlayerBytes},
        {"a shop step reached again by a pet of the other kind",
         [] {
             // Both shops take their step at level 3, which the first pet and then the second one
             // reach.
             StoreTable("ContentRelease", Json{{"discGame", {{"target", 0}, {"lv", {3}}}},
                                               {"interiaShop", {{"target", 0}, {"lv", {3}}}}});
             BuildMaster<Master::Interior>(Json::array({{{"id", 10}, {"lv", 1}}}));
         },
         [](int time) {
             if (time == 0) {
                 ReachLevel(FirstPet(), 3);
                 // The player has seen the announcements and the new interior.
                 UserData::GetUserData().AddReleaseContentNotify(Bits(ContentReleaseFlag::DiscGame) |
                                                                 Bits(ContentReleaseFlag::Interia) |
                                                                 Bits(ContentReleaseFlag::InteriorShopOpen));
                 // A copy of the stored entry: clearing the flag counts only once SetInteriorData
                 // puts it back. at(0) throws if the first step added no interior.
                 InteriorSaveData seen = Player().interiorDataList.at(0);
                 seen.FlagOff(ItemFlags::IsNew);
                 UserData::SetInteriorData(seen);
             } else {
                 ReachLevel(SecondPet(Animal::Dog), 3);
             }
         },
         ReleaseState},
    };
    // The snapshot is taken between the two asks, so whatever time 0 does after its action, such
    // as clearing the new mark, belongs to the state that time 1 must keep.
    for (const Case& c : cases) {
        UserData::Init();
        c.arrange();
        c.ask(0);
        Bytes once = c.observe();
        c.ask(1);
        EXPECT_EQ(c.observe(), once) << c.name;
    }
}
