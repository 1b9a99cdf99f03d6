/*
 * Ties the names used in template and scene data to the fields of the menu components, so that
 * stored values reach them by name. RegisterMenuTypes is the way in and runs three private steps:
 * the grid windows, the generic menu with its purchase parts, and the sub-menu. Most fields are
 * given as a member pointer; the ones stored as a number array or as an enum's number are given a
 * lambda that converts the json by hand. The strings are the contract with the data, so a member
 * can be renamed freely while its string stays the same.
 */
#include "ui/menu/MenuTypes.h"

#include "engine/ComponentRegistry.h"
#include "ui/menu/CommonItemWindow.h"
#include "ui/menu/MenuCommon.h"
#include "ui/menu/MenuContracts.h"
#include "ui/menu/MenuIcon.h"
#include "ui/menu/SubMenuController.h"

namespace Morvane {

namespace {

using engine::ComponentRegistry;

// A rectangle stored as [x, y, width, height].
engine::Rect RectFrom(const nlohmann::json& j) { return {j.at(0).get<float>(), j.at(1).get<float>(), j.at(2).get<float>(), j.at(3).get<float>()}; }

// MenuWindowBase comes before MenuWindow, which extends it.
void RegisterWindows() {
    ComponentRegistry::Register<MenuScrollRect>("MenuScrollRect").Field("_removeButton", &MenuScrollRect::_removeButton);
    // Fields that the code sets while running, such as _selectId, _selectIndex and _layer, are
    // left out on purpose of the data. _itemRect goes through RectFrom: [10, 20, 100, 110] becomes
    // x 10, y 20, width 100 and height 110, and an array with fewer than four entries throws from
    // at().
    ComponentRegistry::Register<MenuWindowBase>("MenuWindowBase")
        .Field("_windowObj", &MenuWindowBase::_windowObj)
        .Field("_particlePrefab", &MenuWindowBase::_particlePrefab)
        .Field("_positions", &MenuWindowBase::_positions)
        .Field("_windowText", &MenuWindowBase::_windowText)
        .Field("_emptyText", &MenuWindowBase::_emptyText)
        .Field("_descriptionText", &MenuWindowBase::_descriptionText)
        .Field("_preview", &MenuWindowBase::_preview)
        .Field("_backButton", &MenuWindowBase::_backButton)
        .Field("_decideButton", &MenuWindowBase::_decideButton)
        .Field("_menuScrollRect", &MenuWindowBase::_menuScrollRect)
        .Field("_itemRect", [](MenuWindowBase& w, const nlohmann::json& j) { w._itemRect = RectFrom(j); })
        .Field("RemoveTextID", &MenuWindowBase::RemoveTextID);
    // Extends brings in the base window's fields, so only the tab images are listed here. A field
    // added to the base list above reaches this type too.
    ComponentRegistry::Register<MenuWindow>("MenuWindow").Extends<MenuWindowBase>().Field("_tabImages", &MenuWindow::_tabImages);
    ComponentRegistry::Register<MenuIcon>("MenuIcon")
        .Field("_image", &MenuIcon::_image)
        .Field("_countText", &MenuIcon::_countText)
        .Field("_newMark", &MenuIcon::_newMark)
        .Field("_selectedMark", &MenuIcon::_selectedMark);
    // No Extends here, so the list has to be complete: the decide and back buttons appear again
    // although MenuWindowBase has fields of the same names. _segment is stored as two whole
    // numbers and _itemPosParam as four floats in RectFrom's order.
    ComponentRegistry::Register<CommonItemWindow>("CommonItemWindow")
        .Field("_windowAnimator", &CommonItemWindow::_windowAnimator)
        .Field("_titleText", &CommonItemWindow::_titleText)
        .Field("_itemScrollView", &CommonItemWindow::_itemScrollView)
        .Field("_segment", [](CommonItemWindow& w, const nlohmann::json& j) { w._segment = {j.at(0).get<int>(), j.at(1).get<int>()}; })
        .Field("_itemPosParam", [](CommonItemWindow& w, const nlohmann::json& j) { w._itemPosParam = RectFrom(j); })
        .Field("_decideButton", &CommonItemWindow::_decideButton)
        .Field("_backButton", &CommonItemWindow::_backButton)
        .Field("_previewEnable", &CommonItemWindow::_previewEnable)
        .Field("_previewButton", &CommonItemWindow::_previewButton)
        .Field("_itemPrefab", &CommonItemWindow::_itemPrefab);
}

void RegisterMenuCommon() {
    // The registered name is "MenuCommon" while the class is MenuCommonBase, so data must use the
    // shorter one. _renderImageTargetPos is stored as [x, y], and both entries have to be present
    // because at() throws on a missing one.
    ComponentRegistry::Register<MenuCommonBase>("MenuCommon")
        .Field("_cursorPrefab", &MenuCommonBase::_cursorPrefab)
        .Field("_menuWindowPrefab", &MenuCommonBase::_menuWindowPrefab)
        .Field("_iconPrefab", &MenuCommonBase::_iconPrefab)
        .Field("_tabSprites", &MenuCommonBase::_tabSprites)
        .Field("_iconSprites", &MenuCommonBase::_iconSprites)
        .Field("_mainMenuButtons", &MenuCommonBase::_mainMenuButtons)
        .Field("_fadeAnim", &MenuCommonBase::_fadeAnim)
        .Field("_petinfoPrefab", &MenuCommonBase::_petinfoPrefab)
        .Field("_petInfoParent", &MenuCommonBase::_petInfoParent)
        .Field("_renderImageLayout", &MenuCommonBase::_renderImageLayout)
        .Field("_renderImageMoveSpeed", &MenuCommonBase::_renderImageMoveSpeed)
        .Field("_renderImageTargetPos",
               [](MenuCommonBase& m, const nlohmann::json& j) { m._renderImageTargetPos = {j.at(0).get<float>(), j.at(1).get<float>()}; })
        .Field("_paymentPrefab", &MenuCommonBase::_paymentPrefab)
        .Field("_shopPreview", &MenuCommonBase::_shopPreview);
    // AmountMax and AmountMin from the data are only starting values, since SetPayment overwrites
    // both. The order of _iconSprite matters, because SetPayment picks from it by index. Price,
    // Description and the held amounts aren't listed, as they arrive through SetPayment and
    // SetHaveItem.
    ComponentRegistry::Register<Payment>("Payment")
        .Field("_textAmount", &Payment::_textAmount)
        .Field("AmountMax", &Payment::AmountMax)
        .Field("AmountMin", &Payment::AmountMin)
        .Field("_textPrice", &Payment::_textPrice)
        .Field("_textDescription", &Payment::_textDescription)
        .Field("_buyButtonText", &Payment::_buyButtonText)
        .Field("_moneyIcon", &Payment::_moneyIcon)
        .Field("_iconSprite", &Payment::_iconSprite)
        .Field("_windowName", &Payment::_windowName)
        .Field("DispImage", &Payment::DispImage)
        .Field("_backButton", &Payment::_backButton)
        .Field("_decideButton", &Payment::_decideButton)
        .Field("_numberUpButton", &Payment::_numberUpButton)
        .Field("_numberDownButton", &Payment::_numberDownButton);
    // The numbering is shifted by one against the code: Ticket01Text shows ticket index 0 and
    // Ticket03Text index 2. A text left out of the data is skipped when the counts are shown.
    ComponentRegistry::Register<MoneyWindow>("MoneyWindow")
        .Field("MoneyText", &MoneyWindow::MoneyText)
        .Field("Ticket01Text", &MoneyWindow::Ticket01Text)
        .Field("Ticket02Text", &MoneyWindow::Ticket02Text)
        .Field("Ticket03Text", &MoneyWindow::Ticket03Text);
    ComponentRegistry::Register<ShopPreview>("ShopPreview").Field("_backButton", &ShopPreview::_backButton);
    // PetInfo keeps its field list with its own class, so a new field of the card is added there
    // and not here.
    PetInfo::RegisterType();
}

void RegisterSubMenu() {
    ComponentRegistry::Register<CategoryManager>("CategoryManager").Field("_spriteSet", &CategoryManager::_spriteSet);
    // Every string equals its member's name. The Check entries are data like the images and texts,
    // so a template can set them for its own icon without a code change.
    ComponentRegistry::Register<IconManage>("IconManage")
        .Field("_spriteManager", &IconManage::_spriteManager)
        .Field("CheckRemove", &IconManage::CheckRemove)
        .Field("CheckRemoveOthers", &IconManage::CheckRemoveOthers)
        .Field("CheckAmount", &IconManage::CheckAmount)
        .Field("CheckDurable", &IconManage::CheckDurable)
        .Field("CheckImage", &IconManage::CheckImage)
        .Field("CheckPrice", &IconManage::CheckPrice)
        .Field("CheckNew", &IconManage::CheckNew)
        .Field("CheckTicket", &IconManage::CheckTicket)
        .Field("CheckPurchase", &IconManage::CheckPurchase)
        .Field("CheckReleaseLevel", &IconManage::CheckReleaseLevel)
        .Field("CheckClothes", &IconManage::CheckClothes)
        .Field("ImageRemove", &IconManage::ImageRemove)
        .Field("ImageRemoveOthers", &IconManage::ImageRemoveOthers)
        .Field("ObjPurchase", &IconManage::ObjPurchase)
        .Field("ObjPrice", &IconManage::ObjPrice)
        .Field("TextAmount", &IconManage::TextAmount)
        .Field("TextDurable", &IconManage::TextDurable)
        .Field("TextPrice", &IconManage::TextPrice)
        .Field("ImageMain", &IconManage::ImageMain)
        .Field("ImageNew", &IconManage::ImageNew)
        .Field("MoneyIcon", &IconManage::MoneyIcon)
        .Field("IconSprite", &IconManage::IconSprite);
    // Registered ahead of SubMenuController, which takes over these fields through Extends.
    ComponentRegistry::Register<SubMenuWindow>("SubMenuWindow")
        .Field("_windowAnim", &SubMenuWindow::_windowAnim)
        .Field("_iconRectParent", &SubMenuWindow::_iconRectParent)
        .Field("_categoryAnim", &SubMenuWindow::_categoryAnim)
        .Field("_scrollbarRect", &SubMenuWindow::_scrollbarRect)
        .Field("_windowArrow", &SubMenuWindow::_windowArrow)
        .Field("_windowDescription", &SubMenuWindow::_windowDescription)
        .Field("_windowTitle", &SubMenuWindow::_windowTitle)
        .Field("_itemEmpty", &SubMenuWindow::_itemEmpty);
    // _mode is stored as the plain integer of MenuMode, which makes the enum's numeric values part
    // of the data format: reordering its entries would change what existing data means.
    ComponentRegistry::Register<SubMenuController>("SubMenuController")
        .Extends<SubMenuWindow>()
        .Field("_prefabWindow", &SubMenuController::_prefabWindow)
        .Field("_categoryCnt", &SubMenuController::_categoryCnt)
        .Field("_buttonCnt", &SubMenuController::_buttonCnt)
        .Field("_cursorPrefab", &SubMenuController::_cursorPrefab)
        .Field("_parentButton", &SubMenuController::_parentButton)
        .Field("_categorySprite", &SubMenuController::_categorySprite)
        .Field("_petInfoParent", &SubMenuController::_petInfoParent)
        .Field("_prefabInfo", &SubMenuController::_prefabInfo)
        .Field("_fade", &SubMenuController::_fade)
        .Field("_iconCount", &SubMenuController::_iconCount)
        .Field("_mode", [](SubMenuController& c, const nlohmann::json& j) { c._mode = static_cast<SubMenuController::MenuMode>(j.get<int>()); });
}

}  // namespace

// Has to run before templates or scenes that use these names are built. Both Extends in this file
// refer to a type registered earlier in the same step, so keep a base and the types derived from
// it together when moving entries.
void RegisterMenuTypes() {
    RegisterWindows();
    RegisterMenuCommon();
    RegisterSubMenu();
}

}  // namespace Morvane
