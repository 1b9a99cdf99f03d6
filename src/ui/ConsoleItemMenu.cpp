/*
 * Opens the food menu in stages: three templates load asynchronously, the last arrival creates a
 * canvas object with the menu component, and Build fills and wires it. Build joins the food master
 * rows with the player's held counts in _iconParamList, gives Init a filter that splits them over
 * the tabs, and connects the window's buttons. FinishMode undoes the back-key binding and destroys
 * the object.
 */
#include "ui/ConsoleItemMenu.h"

#include <map>
#include <memory>

#include "content/AssetBundleLoader.h"
#include "content/master/Master.h"
#include "core/AndroidBackKey.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIBuilder.h"
#include "save/UserData.h"

namespace Morvane {

namespace {

constexpr int kSortingOrder = 50;  // above the scene's screens, below the common dialogs

// The three templates, loaded asynchronously (with their dependencies).
struct Templates {
    std::shared_ptr<engine::TemplateAsset> window, icon, cursor;
    // Must equal the number of Load calls in Open: with a higher value `done` never runs, with a
    // lower one it runs before all the templates have arrived.
    int pending = 3;
};

void Load(const std::shared_ptr<Templates>& t, const char* package, const char* name,
          std::shared_ptr<engine::TemplateAsset> Templates::*slot, const std::function<void()>& done) {
    AssetBundleLoader::LoadAssetAsync<engine::TemplateAsset>(package, name, [t, slot, done](std::shared_ptr<engine::TemplateAsset> a) {
        (*t).*slot = std::move(a);
        // A null asset is counted too, so `done` still runs and can report the missing template.
        if (--t->pending == 0) done();
    });
}

}  // namespace

void ConsoleItemMenu::Open(std::function<void(ConsoleItemMenu*)> opened) {
    auto t = std::make_shared<Templates>();
    auto done = [t, opened] {
        if (!t->window || !t->icon || !t->cursor) {
            engine::Log::Error("ConsoleItemMenu: the item-menu templates are missing");
            if (opened) opened(nullptr);
            return;
        }
        engine::Canvas* canvas = engine::UIBuilder::CreateCanvas(kObjectName, kSortingOrder);
        auto* menu = canvas->gameObject()->AddComponent<ConsoleItemMenu>();
        menu->_menuWindowPrefab = t->window;
        menu->_iconPrefab = t->icon;
        menu->_cursorPrefab = t->cursor;
        for (const char* tab : {"ui_submenu_tab_00", "ui_submenu_tab_01"})
            menu->_tabSprites.push_back(AssetBundleLoader::LoadAsset<engine::Sprite>("ui_item_menu", tab));
        menu->Build();
        if (opened) opened(menu);
    };
    Load(t, "ui_item_menu", "UIMenuWindow", &Templates::window, done);
    Load(t, "ui_item_menu", "UIMenuIcon", &Templates::icon, done);
    Load(t, "ui_cursor_group", "UI_cursor_group", &Templates::cursor, done);
}

void ConsoleItemMenu::Build() {
    std::map<int, int> held;
    // Entries with the same id add up: counts of 2 and 5 give 7.
    for (const auto& food : UserData::GetFoodDataList()) held[food.id] += food.count;
    std::map<int, FoodDryWet> kind;
    for (int id : Master::Food::GetIds()) {
        const FoodParam& row = Master::Food::GetParam(id)->_;
        auto p = std::make_shared<MenuIconParam>();
        p->id = row.id;
        // operator[] yields 0 for a food the player does not hold, so its row still goes into the
        // list.
        p->count = held[row.id];
        p->sortPrio = row.sortPrio;
        p->name = row.name;
        p->description = row.description;
        p->price = row.price;
        p->paytype = row.payType;
        kind[row.id] = row.dryWet;
        _iconParamList.push_back(p);
    }
    // `kind` is captured by value, so the filter does not depend on this local map once Build
    // returns. A food belongs to the tab whose index equals its FoodDryWet value.
    Init("SubmenuWindow_DoNotDispItem", {"FoodKind_Dry", "FoodKind_Wet"}, [kind](const MenuIconParam& p, int tab) {
        auto it = kind.find(p.id);
        return it != kind.end() && static_cast<int>(it->second) == tab;
    });
    MenuWindow* w = _menuWindow.get();
    if (!w) return;
    engine::Ref<ConsoleItemMenu> self(this);
    w->SetupIconButton([w](int i) { w->ExecMove(i, false); }, [w] { w->ExecDecide(); }, nullptr);
    w->SetupControlButton([w] { w->ExecDecide(); }, [self] {
        if (self) self->FinishMode();
    }, nullptr);
    AndroidBackKey::AndroidBackKeyEvent += AndroidBackKey::Handler::Bind<MenuCommonBase>(this, &MenuCommonBase::FinishMode);
    w->ChangeCursorTargetIcon(0, false, false);
    ChangeFade(AnimationUtil::FadeAnimStates::FadeIn);
}

void ConsoleItemMenu::FinishMode() {
    // Bind has to name the same object and method as in Build for the removal to match. It goes
    // before Destroy so that the back key no longer leads to an object on its way out.
    AndroidBackKey::AndroidBackKeyEvent -= AndroidBackKey::Handler::Bind<MenuCommonBase>(this, &MenuCommonBase::FinishMode);
    engine::Object::Destroy(gameObject());
}

}  // namespace Morvane
