// The common item window, the sub-menu's icons and the shop preview slide, over the packed
// content's cursor and animators.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "content/AssetBundleLoader.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Paths.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIBuilder.h"
#include "ui/UICommon.h"
#include "ui/menu/CommonItemWindow.h"
#include "ui/menu/MenuCommon.h"
#include "ui/menu/MenuTypes.h"
#include "ui/menu/SubMenuController.h"
#include "support/Frames.h"
#include "support/TestEnvironment.h"

using namespace Morvane;

namespace {

// Item payload with a single number, so a test can tell which entry a cell was last given.
struct Colour : IItemData {
    int value = 0;
};

// The smallest cell the window can fill: it only remembers the last value it received. The start
// value of -1 cannot be mistaken for real data, since the rig's values are all 100 or more.
class TestItem : public CommonItem {
public:
    int shown = -1;
    // The cast is unchecked, so each entry handed to a window with these cells must really be a
    // Colour. The rig keeps to this by building its lists from colours alone.
    void SetParam(const IItemData& data) override { shown = static_cast<const Colour&>(data).value; }
};

// The asset folder has to be chosen before Init. The manifest then loads while the engine ticks,
// so the wait drives the frames itself and stops as soon as the manifest is in.
void WaitForManifest() {
    testsupport::UseBuiltStreamingAssets();
    AssetBundleLoader::Init();
    testsupport::FramesUntil([&] { return AssetBundleLoader::IsLoadedManifest(); }, 2000, [] { engine::Engine::Tick(); });
}

// Builds a working window by hand instead of loading one: canvas, scroll view, content and a cell
// template. The component types are registered first because the template names its components by
// string.
struct ItemWindowRig {
    CommonItemWindow* window = nullptr;
    // Owns the data behind the pointers that Show passes to the window, so it has to live as long
    // as the window may read them.
    std::vector<Colour> colours;

    ItemWindowRig() {
        WaitForManifest();
        UICommon::RegisterTypes();
        RegisterMenuTypes();
        // The name must match the "type" written in the template below.
        engine::ComponentRegistry::Register<TestItem>("TestItem");
        engine::Canvas* canvas = engine::UIBuilder::CreateCanvas("Stencils", 0);
        window = canvas->gameObject()->AddComponent<CommonItemWindow>();
        engine::GameObject* view = engine::GameObject::Create("ScrollView", canvas->gameObject());
        view->AddComponent<engine::RectTransform>();
        auto* scroll = view->AddComponent<engine::ScrollRect>();
        engine::GameObject* content = engine::GameObject::Create("Content", view);
        scroll->content = engine::Ref<engine::RectTransform>(content->AddComponent<engine::RectTransform>());
        window->_itemScrollView = engine::Ref<engine::ScrollRect>(scroll);
        // First cell's x and y, then the step per column and per row. Item 5 sits in column 1 of
        // row 1, which gives x = 10 + 100 = 110 and y = -20 - 50 = -70.
        window->_itemPosParam = {10, -20, 100, -50};
        window->_itemPrefab = std::make_shared<engine::TemplateAsset>(
            "Item", nlohmann::json{{"name", "Item"}, {"components", {{{"type", "RectTransform"}}, {{"type", "TestItem"}}}}});
    }
    // Fills the window with n entries whose values encode both the list length and the index.
    // Show(6) hands out 600 to 605 and Show(2) hands out 200 and 201, so a cell still holding data
    // from an earlier list is noticed.
    void Show(int n) {
        // Resized before any address is taken, because growing the vector can move its elements
        // and leave earlier pointers dangling.
        colours.resize(n);
        std::vector<const IItemData*> items;
        for (int i = 0; i < n; ++i) {
            colours[i].value = 100 * n + i;
            items.push_back(&colours[i]);
        }
        window->ChangeItemList(items, nullptr);
    }
    // The list holds base pointers; the downcast is valid because the template puts a TestItem on
    // each cell. The index is not checked, so it must be below the list's size.
    TestItem* Item(int i) const { return static_cast<TestItem*>(window->ContentItemList[i]); }
};

TEST(CommonItemWindow, ItemsKeepTheirCellAndAreReusedForShorterLists) {
    ItemWindowRig rig;
    rig.Show(6);
    ASSERT_EQ(rig.window->ContentItemList.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        // Four cells per row: i % 4 picks the column and i / 4 the row, so items 0 to 3 share y =
        // -20 and items 4 and 5 drop to y = -70.
        EXPECT_EQ(rig.Item(i)->rectTransform()->anchoredPosition(), glm::vec2(100.0f * (i % 4) + 10, -50.0f * (i / 4) - 20)) << i;
        EXPECT_EQ(rig.Item(i)->shown, 600 + i);
    }
    // A copy of the pointers, taken before the shorter list. Equality afterwards shows that the
    // same six objects are still there in the same order, with none rebuilt or dropped.
    std::vector<IItemIcon*> made = rig.window->ContentItemList;
    rig.Show(2);
    EXPECT_EQ(rig.window->ContentItemList, made);
    EXPECT_EQ(rig.Item(0)->shown, 200);
    EXPECT_EQ(rig.Item(1)->shown, 201);
    // Cells beyond the new length stay in ContentItemList but are switched off, so the list's size
    // is not the number of items on show.
    for (int i = 2; i < 6; ++i) EXPECT_FALSE(rig.Item(i)->gameObject()->activeSelf()) << i;
}

TEST(CommonItemWindow, TheCursorArrivesOnTheDefaultItemAndHidesOutsideTheList) {
    ItemWindowRig rig;
    rig.Show(3);
    rig.window->Initialize(2);
    EXPECT_FALSE(rig.window->_cursor);  // the cursor asset arrives on a later frame
    testsupport::FramesUntil([&] { return static_cast<bool>(rig.window->_cursor); }, 2000, [] { engine::Engine::Tick(); });
    ASSERT_TRUE(rig.window->_cursor);
    engine::GameObject* cursor = rig.window->_cursor->gameObject();
    EXPECT_TRUE(cursor->activeSelf());
    // Item 2 is in the third column of the first row, so both stand at (210, -20).
    EXPECT_EQ(rig.window->_cursor->anchoredPosition(), rig.Item(2)->rectTransform()->anchoredPosition());
    EXPECT_EQ(rig.window->_cursor->GetSiblingIndex(), 0);  // drawn behind the items
    // The two indices just outside the valid range 0 to 2 of a three-item list.
    for (int hidden : {-1, 3}) {
        // Going back to a valid item first means the second round does not simply find the cursor
        // still hidden from the first.
        rig.window->SetCursor(0);
        rig.window->SetCursor(hidden);
        EXPECT_FALSE(cursor->activeSelf()) << hidden;
    }
}

TEST(SubMenuIcons, TheCountRedrawsWhenItChangesAndMealIconsDisableWhenEveryPetTookIt) {
    WaitForManifest();
    auto button = AssetBundleLoader::LoadAsset<engine::AnimatorControllerAsset>("ui_animator", "ui_button");
    ASSERT_NE(button, nullptr);
    engine::GameObject* o = engine::GameObject::Create("SubMenu");
    auto* c = o->AddComponent<SubMenuController>();
    engine::GameObject* slot = engine::GameObject::Create("Slot", o);
    // This rectangle serves as the slot's transform, which the dynamic_cast for the page further
    // down depends on.
    slot->AddComponent<engine::RectTransform>();
    engine::GameObject* iconObject = engine::GameObject::Create("Icon", slot);
    auto* icon = iconObject->AddComponent<IconManage>();
    // The slot's button animator is on the icon's first child.
    auto* anim = engine::GameObject::Create("Button", iconObject)->AddComponent<engine::Animator>();
    auto* label = engine::GameObject::Create("Count", iconObject)->AddComponent<engine::Text>();
    anim->runtimeAnimatorController(button->controller());
    icon->CheckAmount = true;
    icon->TextAmount = engine::Ref<engine::Text>(label);
    icon->Amount(3);
    engine::Engine::Tick();
    EXPECT_EQ(label->text(), "x3");
    // A marker text: any redraw would overwrite it, so finding it after the next frame proves that
    // the label was left alone.
    label->text("stale");
    icon->Type(4);  // kept for the owner, not drawn
    engine::Engine::Tick();
    EXPECT_EQ(label->text(), "stale");
    icon->Amount(2);
    engine::Engine::Tick();
    EXPECT_EQ(label->text(), "x2");

    IconRect page;
    page.Rect.emplace_back(dynamic_cast<engine::RectTransform*>(slot->transform()));
    // One page with one slot. The icon is a child of that slot, so the controller can get to it
    // from the page's rectangle.
    c->_iconRect = {page};
    c->PetMax(2);
    icon->Amount(1);
    icon->IconId(5);
    // Two remembered entries with the icon's own id, 5. That is where the UsingAmount of 2 comes
    // from.
    c->IdMemory() = {5, 5};
    struct Case { int served; bool disabled; };
    // Both cases share the same memory and amount, so _petSelect alone decides whether the button
    // is disabled.
    for (Case k : {Case{1, false}, Case{0, true}}) {
        // Clears what an earlier pass may have left set, so the check sees just the outcome of
        // this AmountUpdate.
        anim->ResetTrigger("Disabled");
        c->_petSelect = k.served;
        c->AmountUpdate();
        EXPECT_EQ(icon->UsingAmount(), 2);
        EXPECT_EQ(anim->GetTrigger("Disabled"), k.disabled) << k.served;
    }
    engine::Engine::Tick();
    // Amount 1 less the 2 in use gives -1. The label shows the difference as it is, without
    // stopping at zero.
    EXPECT_EQ(label->text(), "x-1");
    c->_mode = SubMenuController::MenuMode::Interior;  // outside the meal menu never disabled
    c->AmountUpdate();
    EXPECT_FALSE(anim->GetTrigger("Disabled"));
}

// A plain generic menu for the preview slide.
class PreviewMenu : public MenuCommon<MenuIconParam> {
public:
    using MenuCommonBase::StartRenderImageMove;
};

TEST(ShopPreviewSlide, TheImageSlidesToThePreviewAndBackAndANewSlideStopsTheOld) {
    engine::GameObject* o = engine::GameObject::Create("Shop");
    auto* menu = o->AddComponent<PreviewMenu>();
    auto* image = engine::GameObject::Create("Render", o)->AddComponent<engine::RectTransform>();
    menu->_renderImageLayout = engine::Ref<engine::RectTransform>(image);
    menu->_renderImageTargetPos = {400, 0};
    // The image starts on the target position. In this setup slide(true) moves it from x = 400 to
    // 0 and slide(false) brings it back to 400.
    image->anchoredPosition({400, 0});
    engine::Engine::Tick();  // the menu wakes
    auto slide = [&](bool preview) { menu->StartRenderImageMove(preview); };
    slide(true);
    engine::Engine::Tick();
    const float midway = image->anchoredPosition().x;
    // Being strictly between both ends after one frame shows that the slide is spread over several
    // frames and did not jump.
    EXPECT_GT(midway, 0.0f);
    EXPECT_LT(midway, 400.0f);
    slide(false);  // turned back midway: the first slide no longer moves it
    // Compares with exact equality, so a slide has to land precisely on its end position; stopping
    // close to it would run into the limit of 120.
    auto reaches = [&](glm::vec2 at) {
        return testsupport::FramesUntil([&] { return image->anchoredPosition() == at; }, 120,
                                        [] { engine::Engine::Tick(); });
    };
    EXPECT_TRUE(reaches({400, 0}));
    slide(true);
    EXPECT_TRUE(reaches({0, 0}));
}

}  // namespace
