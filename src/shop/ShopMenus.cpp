/*
 * Turns the player's saved foods, toys and interiors into shop lists, and list entries into what
 * an icon shows. The shared Start calls BuildList first, which joins each buyable record with its
 * master row through Fill, then passes TabFilter to the menu's setup and calls OpenWindow last.
 * Filtering does not shrink the stored list; it only decides what a tab shows. The limit that
 * BuildList stores with an interior is read by both PaymentMax and the sold-out display, so the
 * two agree.
 */
#include "shop/ShopMenus.h"

#include "content/master/Master.h"
#include "content/text/TextData.h"
#include "engine/ComponentRegistry.h"
#include "save/UserData.h"

namespace Morvane {

// ---- food

const std::vector<std::string> FoodShopController::TAB_TEXT_ID_LIST = {"Meal_Category00", "Meal_Category01", "Meal_Category02",
                                                                       "Meal_Category03", "Meal_Category04"};

void FoodShopController::BuildList() {
    // TabFilter compares against this index, so it is set here, before the menu is set up with the
    // filter.
    _mainMenuIndex = FIRST_MAIN_MENU_INDEX;
    _iconParamList.clear();
    for (const FoodSaveData& food : UserData::GetFoodDataList()) {
        // A record that is not for sale skips the master lookup, and one without a master row is
        // left out of the list.
        auto row = food.IsBuyable() ? Master::Food::GetParam(food.id) : nullptr;
        if (!row) continue;
        auto p = std::make_shared<FoodShopIconParam>();
        p->id = food.id;
        Fill(*p, food, row->_, row->_.GetIconSpriteName());
        p->material = row->_.materialType;
        p->target = row->_.targetAnimal;
        _iconParamList.push_back(std::move(p));
    }
}

// The animal test comes first and so binds tab 0 as well. It relies on the Animal values matching
// the main-menu button indexes. Material tabs are shifted by one because tab 0 means all: tab 3
// keeps the material whose value is 2.
bool FoodShopController::TabFilter(const FoodShopIconParam& item, int tab) const {
    if (static_cast<int>(item.target) != _mainMenuIndex) return false;
    return tab == 0 || static_cast<int>(item.material) == tab - 1;
}

// Opens on the same button index that BuildList stored, so the highlighted button and the filtered
// foods match.
void FoodShopController::OpenWindow() { ShopInit(FIRST_MAIN_MENU_INDEX, false); }

// ---- toys

const std::vector<std::string> ToyShopController::TAB_TEXT_ID_LIST = {"ThrowToys_Category00", "ThrowToys_Category01",
                                                                      "ThrowToys_Category02", "ThrowToys_Category03"};

void ToyShopController::BuildList() {
    _iconParamList.clear();
    auto add = [this](std::span<const ToySaveData> list, ToyType type, auto getRow) {
        for (const ToySaveData& toy : list) {
            auto row = toy.IsBuyable() ? getRow(toy.id) : nullptr;
            if (!row) continue;
            auto p = std::make_shared<ToyShopIconParam>();
            // Thrown toys and feathers come from separate master tables whose ids may overlap, so
            // the position serves as the id. It is taken before the push and skipped records use
            // none up: after five listed thrown toys the first feather gets 5. Reordering this
            // list would break the lookup by id.
            p->id = static_cast<int>(_iconParamList.size());
            Fill(*p, toy, row->_, row->_.GetIconSpriteName());
            p->masterID = toy.id;
            p->toyfeature = row->_.feature;
            p->toytype = type;
            _iconParamList.push_back(std::move(p));
        }
    };
    add(UserData::GetThrowToyDataList(), ToyType::Throw, [](int id) { return Master::ThrowToy::GetParam(id); });
    add(UserData::GetFeatherDataList(), ToyType::Feather, [](int id) { return Master::Feather::GetParam(id); });
}

// Tab 1 is Throw (0), tab 2 Feather (1) and tab 3 Disc (2), so the order of ToyType must follow
// the tab texts.
bool ToyShopController::TabFilter(const ToyShopIconParam& item, int tab) const {
    return tab == 0 || static_cast<int>(item.toytype) == tab - 1;
}

void ToyShopController::OnChangeTab(int index) {
    // The base switches the tab first, so the listener called at the end runs after the change and
    // after the labels are written.
    ShopMenu::OnChangeTab(index);
    std::vector<std::string> texts;
    for (const auto& key : TAB_TEXT_ID_LIST) texts.push_back(TextData::GetText(key));
    if (_menuWindow) _menuWindow->TabTextList(std::move(texts));
    if (OnChangeTabAction) OnChangeTabAction(index);
}

void ToyShopController::OpenWindow() {
    ShopInit();
    // The toy filter ignores the main-menu index, so the buttons would choose nothing here.
    for (const auto& button : _mainMenuButtons)
        if (button) button->SetActive(false);
}

void ToyShopController::ReArrangement() {
    std::vector<engine::RectTransform*> active;
    for (const auto& button : _mainMenuButtons)
        if (button && button->activeSelf())
            if (auto* rect = dynamic_cast<engine::RectTransform*>(button->transform())) active.push_back(rect);
    const float n = static_cast<float>(active.size());
    for (size_t i = 0; i < active.size(); ++i) {
        glm::vec2 pos = active[i]->anchoredPosition();
        // Subtracting half the row's width centres it on 0: three buttons land at -200, 0 and 200,
        // two at -100 and 100. Hidden buttons were left out above, so they leave no gap, and y is
        // kept.
        pos.x = 200.0f * static_cast<float>(i) - 100.0f * (n - 1.0f);
        active[i]->anchoredPosition(pos);
    }
}

// ---- interiors

// Tab 1 rest, 2 exercise, 3 toys, 4 small.
const std::vector<std::string> InteriorShopController::TAB_TEXT_ID_LIST = {
    "Interior_Category00", "Interior_Category02", "Interior_Category01", "Interior_Category03", "Interior_Category04"};

void InteriorShopController::BuildList() {
    _iconParamList.clear();
    for (const InteriorSaveData& interior : UserData::GetInteriorDataList()) {
        auto row = interior.IsBuyable() ? Master::Interior::GetParam(interior.id) : nullptr;
        if (!row) continue;
        auto p = std::make_shared<InteriorShopIconParam>();
        p->id = interior.id;
        Fill(*p, interior, row->_, row->_.GetIconName());
        p->type = row->_.type;
        p->targetAnimal = row->_.targetAnimal;
        p->max = row->_.type == InteriorType::Small ? SMALL_MAX : OTHER_MAX;
        _iconParamList.push_back(std::move(p));
    }
}

bool InteriorShopController::TabFilter(const InteriorShopIconParam& item, int tab) const {
    // Entry i belongs to tab i + 1, so this order must stay in step with TAB_TEXT_ID_LIST. The
    // range test below keeps other tab numbers from indexing outside the table; they match
    // nothing.
    static constexpr InteriorType kTabTypes[] = {InteriorType::Rest, InteriorType::Exercise, InteriorType::Toys,
                                                 InteriorType::Small};
    // Dogs' pieces are still in the list that BuildList made; this test keeps them out of every
    // tab, including tab 0.
    if (item.targetAnimal == Animal::Dog) return false;
    return tab == 0 || (tab >= 1 && tab <= 4 && item.type == kTabTypes[tab - 1]);
}

// A parameter of another type has no limit of its own and falls back to OTHER_MAX.
int InteriorShopController::PaymentMax(const MenuIconParam& item) const {
    const auto* interior = dynamic_cast<const InteriorShopIconParam*>(&item);
    return interior ? interior->max : OTHER_MAX;
}

// ---- icons

engine::RectTransform* ShopIcon::transform() { return dynamic_cast<engine::RectTransform*>(gameObject()->transform()); }

// With remove_check the picture is left as it is, while price, mark, payment sprite and count are
// still refreshed.
void ShopIcon::SetParam(const MenuIconParam& param, bool remove_check) {
    if (_image && !remove_check) _image->sprite = param.sprite;
    if (_price) _price->text(std::to_string(param.price));
    if (_check) _check->SetActive(param.isNew);
    if (_payType) {
        const auto ticket = static_cast<size_t>(IconTicketType());
        // Points take precedence; otherwise the icon's ticket type indexes the sprite list, and a
        // list too short for it gives no sprite instead of a read past the end.
        _payType->sprite = param.paytype == PaymantType::Point ? _pointSprite
                           : ticket < _ticketSprite.size()     ? _ticketSprite[ticket]
                                                               : nullptr;
    }
    if (!_countText) return;
    // A negative count means there is no count to show, so the label's parent is hidden with it;
    // zero still shows as "x0".
    if (engine::Transform* parent = _countText->transform()->parent()) parent->gameObject()->SetActive(param.count >= 0);
    if (param.count >= 0) _countText->text("x" + std::to_string(param.count));
}

void InteriorShopIcon::Awake() {
    if (_soldOutText) _soldOutText->text(TextData::GetText(SOLD_OUT_TEXT_ID));
}

void InteriorShopIcon::SetParam(const MenuIconParam& param, bool remove_check) {
    ShopIcon::SetParam(param, remove_check);
    const auto* interior = dynamic_cast<const InteriorShopIconParam*>(&param);
    // A negative count leaves the price and the sold-out label as they were.
    if (!interior || param.count < 0) return;
    const bool soldOut = param.count >= interior->max;
    // Both parents are set on every call, one the opposite of the other, so an icon given a
    // different item switches back from sold out to its price.
    if (_price)
        if (engine::Transform* parent = _price->transform()->parent()) parent->gameObject()->SetActive(!soldOut);
    if (_soldOutText)
        if (engine::Transform* parent = _soldOutText->transform()->parent()) parent->gameObject()->SetActive(soldOut);
}

// ---- registration

void RegisterShopMenuTypes() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<ShopIcon>("ShopIcon")
        .Field("_image", &ShopIcon::_image)
        .Field("_check", &ShopIcon::_check)
        .Field("_payType", &ShopIcon::_payType)
        .Field("_pointSprite", &ShopIcon::_pointSprite)
        .Field("_ticketSprite", &ShopIcon::_ticketSprite)
        .Field("_price", &ShopIcon::_price)
        .Field("_countText", &ShopIcon::_countText)
        .Field("_animator", &ShopIcon::_animator);
    ComponentRegistry::Register<FoodShopIcon>("FoodShopIcon").Extends<ShopIcon>();
    ComponentRegistry::Register<ToyShopIcon>("ToyShopIcon").Extends<ShopIcon>();
    // Only the field this icon adds is listed; the shared ones are registered with ShopIcon.
    ComponentRegistry::Register<InteriorShopIcon>("InteriorShopIcon")
        .Extends<ShopIcon>()
        .Field("_soldOutText", &InteriorShopIcon::_soldOutText);
    ComponentRegistry::Register<FoodShopController>("FoodShopController").Extends<MenuCommonBase>();
    ComponentRegistry::Register<ToyShopController>("ToyShopController").Extends<MenuCommonBase>();
    ComponentRegistry::Register<InteriorShopController>("InteriorShopController").Extends<MenuCommonBase>();
}

}  // namespace Morvane
