// The shops' lists over small master tables whose rows differ in every column: each icon takes
// each value from its own row's own column and its record's count and NEW mark, and only records
// the player may buy are listed.
#include <gtest/gtest.h>

#include "content/master/Master.h"
#include "engine/GameObject.h"
#include "save/UserData.h"
#include "shop/ShopMenus.h"

using namespace Morvane;

namespace {

// Plain integers, so the flags can be combined with | and passed to the save records'
// constructors.
constexpr int32_t kBuyable = static_cast<int32_t>(ItemFlags::IsBuyable);
constexpr int32_t kNew = static_cast<int32_t>(ItemFlags::IsNew);

// Makes the menu's list builder and its result public, so a test can call BuildList directly and
// inspect the icons without running the menu through an engine frame.
template <class Menu>
struct Listed : Menu {
    using Menu::BuildList;
    using Menu::_iconParamList;
};

// Fills the columns the shop rows have in common; the caller sets those of its own kind, such as
// feature or materialType, afterwards.
template <class Param>
Param Priced(int id, PaymantType pay, int price, int sortPrio) {
    Param row;
    row.id = id;
    row.payType = pay;
    row.price = price;
    row.sortPrio = sortPrio;
    return row;
}

// What every shop icon takes from its record and its row.
struct Sale {
    // The count and the new mark come from the save record, the remaining fields from the master
    // row.
    int count;
    bool isNew;
    PaymantType pay;
    int price, sortPrio;
};

// Its failures are reported at these lines, so the callers' SCOPED_TRACE is what tells which icon
// was wrong.
void ExpectSale(const MenuIconParam& icon, const Sale& e) {
    EXPECT_EQ(icon.count, e.count);
    EXPECT_EQ(icon.isNew, e.isNew);
    EXPECT_EQ(icon.paytype, e.pay);
    EXPECT_EQ(icon.price, e.price);
    EXPECT_EQ(icon.sortPrio, e.sortPrio);
}

}  // namespace

TEST(ShopLists, ToyIconsTakeTheirOwnRowsColumnsFromTheTableOfTheirKind) {
    // The exact list size is checked below, so records left by another test would break it; the
    // user data is set up anew first.
    UserData::Init();
    // Throw toy 2 and feather 2 share their id but differ in every column.
    auto throw1 = Priced<ThrowToyParam>(1, PaymantType::Point, 150, 30);
    throw1.feature = ToyFeature::Scent;
    auto throw2 = Priced<ThrowToyParam>(2, PaymantType::Ticket, 4, 10);
    throw2.feature = ToyFeature::Sound;
    auto feather2 = Priced<FeatherParam>(2, PaymantType::Point, 220, 20);
    feather2.feature = ToyFeature::Simple;
    Master::ThrowToy::Build(Language::en, {throw1, throw2}, nullptr);
    Master::Feather::Build(Language::en, {feather2}, nullptr);
    // The second argument is the count the icon must show. The third differs from it here, 3
    // against 9, so mixing the two up would be caught.
    UserData::SetThrowToyData(ToySaveData(1, 3, 9, kBuyable));
    UserData::SetThrowToyData(ToySaveData(2, 0, 0, kBuyable | kNew));
    // Buyable, but without a row there is no price or feature to show, so no icon is expected for
    // it.
    UserData::SetThrowToyData(ToySaveData(5, 1, 1, kBuyable));  // no row
    UserData::SetFeatherData(ToySaveData(2, 6, 4, kBuyable));
    UserData::SetFeatherData(ToySaveData(1, 2, 2, kNew));  // not buyable yet
    auto* menu = engine::GameObject::Create("ToyShop")->AddComponent<Listed<ToyShopController>>();
    menu->BuildList();

    using Type = ToyShopIconParam::ToyType;
    // Three of the five records are listed, throw toys before feathers and each kind in the order
    // its records were stored. The sort priorities 30, 10, 20 show that BuildList doesn't sort by
    // them.
    const struct {
        Type type;
        int masterId;
        Sale sale;
        ToyFeature feature;
    } expected[] = {{Type::Throw, 1, {3, false, PaymantType::Point, 150, 30}, ToyFeature::Scent},
                    {Type::Throw, 2, {0, true, PaymantType::Ticket, 4, 10}, ToyFeature::Sound},
                    {Type::Feather, 2, {6, false, PaymantType::Point, 220, 20}, ToyFeature::Simple}};
    // Stops the test on a wrong size, since the loop would otherwise index past the end of the
    // list.
    ASSERT_EQ(menu->_iconParamList.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        const ToyShopIconParam& icon = *menu->_iconParamList[i];
        const auto& e = expected[i];
        // Both kinds can use the same master id, so position serves as the unique one: throw toy 2
        // gets id 1 and feather 2 gets id 2, while masterID and toytype lead back to the row.
        EXPECT_EQ(icon.id, static_cast<int>(i)) << "toys are listed by position";
        EXPECT_EQ(icon.toytype, e.type);
        EXPECT_EQ(icon.masterID, e.masterId);
        ExpectSale(icon, e.sale);
        EXPECT_EQ(icon.toyfeature, e.feature);
    }
    engine::Object::Destroy(menu->gameObject());
}

TEST(ShopLists, FoodIconsTakeTheirOwnRowsColumns) {
    UserData::Init();
    auto fish = Priced<FoodParam>(3, PaymantType::Ticket, 2, 40);
    fish.materialType = FoodMaterialType::Fish;
    fish.targetAnimal = Animal::Cat;
    auto beef = Priced<FoodParam>(4, PaymantType::Point, 90, 5);
    beef.materialType = FoodMaterialType::Beef;
    beef.targetAnimal = Animal::Dog;
    Master::Food::Build(Language::en, {fish, beef}, nullptr);
    // Food 4 is stored before food 3, the reverse of the table's order, so matching rows by
    // position instead of by id would give each icon the other's columns.
    UserData::SetFoodData(FoodSaveData(4, 7, kBuyable));
    UserData::SetFoodData(FoodSaveData(3, 1, kBuyable | kNew));
    auto* menu = engine::GameObject::Create("FoodShop")->AddComponent<Listed<FoodShopController>>();
    menu->BuildList();

    const struct {
        int id;
        Sale sale;
        FoodMaterialType material;
        Animal target;
    } expected[] = {{4, {7, false, PaymantType::Point, 90, 5}, FoodMaterialType::Beef, Animal::Dog},
                    {3, {1, true, PaymantType::Ticket, 2, 40}, FoodMaterialType::Fish, Animal::Cat}};
    ASSERT_EQ(menu->_iconParamList.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].id);
        const FoodShopIconParam& icon = *menu->_iconParamList[i];
        const auto& e = expected[i];
        // Unlike toys, foods come from a single table, so the icon's id is the master id itself.
        EXPECT_EQ(icon.id, e.id);
        ExpectSale(icon, e.sale);
        EXPECT_EQ(icon.material, e.material);
        EXPECT_EQ(icon.target, e.target);
    }
    engine::Object::Destroy(menu->gameObject());
}
