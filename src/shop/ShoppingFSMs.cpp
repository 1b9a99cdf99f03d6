/*
 * Feeds the shared shop machine with the data of three shops. The base asks for preview names,
 * prices and record lists by id; food and interior answer straight from their own master table and
 * player list. The toy shop has three tables and three lists, so its answers hang on one piece of
 * state, _selectType. Its two entry points, the cursor change and the purchase, therefore turn the
 * list position into a master id and set the type before they call the base, which then reads
 * names, price and records of that type.
 */
#include "shop/ShoppingFSMs.h"

#include <algorithm>
#include <cctype>
#include <regex>

#include "content/master/Master.h"
#include "save/UserData.h"

namespace Morvane {
namespace {

void ClearNotice(EventFlags flag) { UserData::GetUserData().ClearEventFlag(Bits(flag)); }

// The lambda takes unsigned char because std::tolower is undefined for negative values other than
// EOF, which a plain char can hold.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// The preview's names of one item kind: "<kind>_camera" and "<kind>_position".
bool Names(std::string asset, const std::string& kind, std::string& asset_name, std::string& camera_name,
           std::string& position_name) {
    // Kind "toy_ball" gives "toy_ball_camera" and "toy_ball_position". The result is true in every
    // case, so a caller can return the call itself as its own success.
    asset_name = std::move(asset);
    camera_name = kind + "_camera";
    position_name = kind + "_position";
    return true;
}

// Run first by each GetResouceNames, so a false return leaves three empty names and not those of
// an earlier item.
void Clear(std::string& a, std::string& b, std::string& c) {
    a.clear();
    b.clear();
    c.clear();
}

// A row's pay type and price; no row: not buyable.
template <class Kind>
void PriceOf(int id, PaymantType& type, int& price) {
    // The refusal values are written before the lookup, so an id without a row ends as NonBuyable
    // at -1, and the purchase rule turns down both.
    type = PaymantType::NonBuyable;
    price = -1;
    if (auto row = Kind::GetParam(id)) {
        type = row->_.payType;
        price = row->_.price;
    }
}

template <class Kind>
int DurableOf(int id, int fallback) {
    // The fallback keeps the value the record already has when the master table has no such row.
    auto row = Kind::GetParam(id);
    return row ? row->_.durable : fallback;
}

}  // namespace

// ---- food

FoodShoppingFSM::FoodShoppingFSM(WaitingBehaviour* parent, engine::Camera* srcCamera, std::function<void()> onFinished)
    : ShoppingBaseFSM(parent, srcCamera, &UserData::GetFoodDataList, [](FoodSaveData& d) { UserData::SetFoodData(d); },
                      TicketType::Pet, "ui_shop_food", "UIShopFood", std::move(onFinished),
                      EventNotifier::Type::UI_OnOutFoodShopUI) {
    ClearNotice(EventFlags::MenuInfoFoodShop);
}

void FoodShoppingFSM::RotSpeed(float speed) {
    // The display is checked here, so a call without one does nothing.
    if (_overrideDisplay) _overrideDisplay->RotSpeed(speed);
}

bool FoodShoppingFSM::GetResouceNames(int id, std::string& asset_name, std::string& camera_name, std::string& position_name) {
    Clear(asset_name, camera_name, position_name);
    // A negative id is answered with false without asking the master table.
    auto row = id < 0 ? nullptr : Master::Food::GetParam(id);
    if (!row) return false;
    // A Wet row gives "food_wet" and so "food_wet_camera"; every other value counts as dry. Only
    // the kind is put in lower case, the asset name keeps its own spelling.
    const std::string kind = Lower("food_" + std::string(row->_.dryWet == FoodDryWet::Wet ? "Wet" : "Dry"));
    return Names(row->_.GetAssetName(), kind, asset_name, camera_name, position_name);
}

void FoodShoppingFSM::GetPaymentTypePrice(int id, PaymantType& type, int& price) { PriceOf<Master::Food>(id, type, price); }

// ---- toys

ToyShoppingFSM::ToyShoppingFSM(WaitingBehaviour* parent, engine::Camera* srcCamera, std::function<void()> onFinished)
    : ShoppingBaseFSM(parent, srcCamera, nullptr, nullptr, TicketType::Pet, "ui_shop_toy", "UIShopToy", std::move(onFinished),
                      EventNotifier::Type::UI_OnOutToyShopUI) {
    // The base is built with null accessors because these must go through this object and follow
    // _selectType at the time of each call. With SetPurchasedData set, AddItem stores through it
    // alone; SetData is still what ClearNewFlag uses.
    GetDataList([this] { return GetToyDataList(); });
    SetData([this](ToySaveData& d) { SetToyData(d); });
    SetPurchasedData([this](ToySaveData& d, int count) { SetPurchasedToyData(d, count); });
    ClearNotice(EventFlags::MenuInfoToyShop);
}

void ToyShoppingFSM::OnStartedController(ToyShopController* controller) {
    // Wrapped in WhileAlive because the menu holds the callback and could call it after the
    // machine has been terminated.
    controller->OnChangedParent(WhileAlive([this](int index) { OnChangedParent(index); }));
}

// Keeps the type and the preview offset in step: a feather is shifted by -0.135 on z, the other
// types by nothing. Change _selectType through here only, or the preview keeps the offset of the
// former type.
void ToyShoppingFSM::SelectType(ToyType type) {
    _selectType = type;
    _overrideDisplay->RotOffset(type == ToyType::Feather ? FEATHER_ROT_OFFSET : OTHERS_ROT_OFFSET);
}

// The index is taken as the enum value itself, so the menu's parents must stand in the order of
// ToyType.
void ToyShoppingFSM::OnChangedParent(int index) { SelectType(static_cast<ToyType>(index)); }

const ToyShopIconParam* ToyShoppingFSM::GetIconParam(int listId) const {
    ToyShopController* menu = Controller();
    // The controller is null until the UI has been built. With 3 entries the ids 0 to 2 pass,
    // while -1 and 3 give null. The pointer returned belongs to the menu's list and must not be
    // kept beyond it.
    if (!menu || listId < 0 || listId >= static_cast<int>(menu->IconParamList().size())) return nullptr;
    return menu->IconParamList()[static_cast<size_t>(listId)].get();
}

void ToyShoppingFSM::OnChangedTargetId(int prev_id, int target_id, bool is_new) {
    const ToyShopIconParam* entry = GetIconParam(target_id);
    if (!entry) {
        // Without an entry the preview is emptied, and the selected type and the new marks stay as
        // they were.
        _overrideDisplay->HideObject();
        return;
    }
    // Must come before the base call, which looks up the preview names and clears the new mark in
    // the tables of the selected type. From here on the id is the master id; prev_id stays a list
    // position, which the base handler ignores.
    SelectType(entry->toytype);
    ShoppingBaseFSM::OnChangedTargetId(prev_id, entry->masterID, is_new);
}

bool ToyShoppingFSM::OnPurchase(int item_id, int count) {
    const ToyShopIconParam* entry = GetIconParam(item_id);
    if (!entry) return false;
    // Price, record and purchase category are all read by type. A position whose entry is masterID
    // 2 of type Disc thus buys disc 2, even if another type was selected before.
    SelectType(entry->toytype);
    return ShoppingBaseFSM::OnPurchase(entry->masterID, count);
}

bool ToyShoppingFSM::GetResouceNames(int id, std::string& asset_name, std::string& camera_name, std::string& position_name) {
    Clear(asset_name, camera_name, position_name);
    if (id < 0) return false;
    // The id is looked up in the selected type's table only. Throw toys have two camera setups,
    // one for bones and one for every other kind; feathers and discs have one each.
    switch (_selectType) {
        case ToyType::Throw:
            if (auto row = Master::ThrowToy::GetParam(id))
                return Names(row->_.GetPrefabName(), row->_.type == ThrowToyType::Bone ? "toy_bone" : "toy_ball", asset_name,
                             camera_name, position_name);
            return false;
        case ToyType::Feather:
            if (auto row = Master::Feather::GetParam(id))
                return Names(row->_.GetPrefabName(), "toy_ria", asset_name, camera_name, position_name);
            return false;
        case ToyType::Disc:
            if (auto row = Master::Disc::GetParam(id))
                return Names(row->_.GetPrefabName(), "toy_disc", asset_name, camera_name, position_name);
            return false;
    }
    return false;
}

void ToyShoppingFSM::GetPaymentTypePrice(int id, PaymantType& type, int& price) {
    switch (_selectType) {
        case ToyType::Throw: return PriceOf<Master::ThrowToy>(id, type, price);
        case ToyType::Feather: return PriceOf<Master::Feather>(id, type, price);
        case ToyType::Disc: return PriceOf<Master::Disc>(id, type, price);
    }
    // Reached only by a value that is none of the three types; it gives the same refusal as a
    // missing row.
    type = PaymantType::NonBuyable;
    price = -1;
}

std::span<const ToySaveData> ToyShoppingFSM::GetToyDataList() const {
    // Find searches this list, so it must be the one SetToyData writes to. A value outside the
    // three types gives an empty list, in which no item is found.
    switch (_selectType) {
        case ToyType::Throw: return UserData::GetThrowToyDataList();
        case ToyType::Feather: return UserData::GetFeatherDataList();
        case ToyType::Disc: return UserData::GetDiscDataList();
    }
    return {};
}

void ToyShoppingFSM::SetToyData(ToySaveData& data) {
    // The record goes to the list of the selected type, so the type must not change between
    // reading a record and storing it.
    switch (_selectType) {
        case ToyType::Throw: return UserData::SetThrowToyData(data);
        case ToyType::Feather: return UserData::SetFeatherData(data);
        case ToyType::Disc: return UserData::SetDiscData(data);
    }
}

void ToyShoppingFSM::SetPurchasedToyData(ToySaveData& data, int count) {
    // AddItem has already added the amount to this copy. Owning 0 and buying 2 gives 2 == 2, so
    // durability is set from the master row; owning 1 and buying 2 gives 3, and the durability of
    // the toy in use is kept.
    if (count == data.count) {  // none owned before this purchase
        switch (_selectType) {
            case ToyType::Throw: data.durable = DurableOf<Master::ThrowToy>(data.id, data.durable); break;
            case ToyType::Feather: data.durable = DurableOf<Master::Feather>(data.id, data.durable); break;
            case ToyType::Disc: data.durable = DurableOf<Master::Disc>(data.id, data.durable); break;
        }
    }
    SetToyData(data);
}

// The amount bought is not passed in, so buying 3 at once adds 1.
void ToyShoppingFSM::OnPurchased() { UserData::AddAchievementCount(AchievementType::BuyToy, 1); }

// ---- interiors

InteriorShoppingFSM::InteriorShoppingFSM(WaitingBehaviour* parent, engine::Camera* srcCamera, std::function<void()> onFinished)
    : ShoppingBaseFSM(parent, srcCamera, &UserData::GetInteriorDataList,
                      [](InteriorSaveData& d) { UserData::SetInteriorData(d); }, TicketType::House, "ui_shop_interior",
                      "UIShopInterior", std::move(onFinished), EventNotifier::Type::UI_OnOutInteriorShopUI) {
    ClearNotice(EventFlags::MenuInfoInteriorShop);
}

std::string InteriorShoppingFSM::ShortDesign(const std::string& design) {
    // The order matters: "sofaDog_v" becomes "sofaDog" and then "sofa", whereas the animal pattern
    // run first would not find "Dog" at the end. One animal name at most is cut, and case counts.
    static const std::regex kVariant("_v$");
    static const std::regex kAnimal("(Dog|Cat)$");
    return std::regex_replace(std::regex_replace(design, kVariant, ""), kAnimal, "");
}

bool InteriorShoppingFSM::GetResouceNames(int id, std::string& asset_name, std::string& camera_name,
                                          std::string& position_name) {
    Clear(asset_name, camera_name, position_name);
    auto row = id < 0 ? nullptr : Master::Interior::GetParam(id);
    if (!row) return false;
    // The short design lets variants share one camera and position: "sofaDog_v" and "sofaCat" both
    // use "interior_sofa_camera", while each keeps its own prefab.
    return Names(row->_.GetPrefabName(), "interior_" + ShortDesign(row->_.design), asset_name, camera_name, position_name);
}

void InteriorShoppingFSM::GetPaymentTypePrice(int id, PaymantType& type, int& price) {
    PriceOf<Master::Interior>(id, type, price);
}

}  // namespace Morvane
