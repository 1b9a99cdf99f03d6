#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/assets/ObjectTree.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIScreen.h"
#include "engine/ui/UITypes.h"
#include "support/TestEnvironment.h"

using namespace engine;

namespace {

struct UIRig {
    UIDriver driver;
    UIRig() { GameObject::Create("EventSystem")->AddComponent<EventSystem>(); }

    static Button* Counting(Button* b, int& clicks) {
        b->onClick.AddListener([&clicks] { ++clicks; });
        return b;
    }
    static void Touch(glm::vec2 from, glm::vec2 to) {
        Input::QueueTouchBegan(0, from);
        Engine::Tick();
        Input::QueueTouchMoved(0, to);
        Engine::Tick();
        Input::QueueTouchEnded(0, to);
        Engine::Tick();
    }
};

// A tap area of its own (no button): it takes clicks where they land.
class TapView : public Behaviour, public IPointerClickHandler {
public:
    int clicks = 0;
    void OnPointerClick(PointerEventData&) override { ++clicks; }
};

std::shared_ptr<const AnimatorController> ButtonController() {
    std::ifstream in(testsupport::SourceDir() + "/content/packages/ui_animator/ui_button.controller.json");
    std::stringstream ss;
    ss << in.rdbuf();
    return AnimatorController::Parse(ss.str(), "ui_button");
}

}  // namespace

TEST(UIEventSystem, PressGoesToTheTopmostCanvasUnlessItsGroupLetsPointersThrough) {
    struct Case {
        const char* name;
        int lowerOrder, upperOrder;
        bool upperBlocks, upperInteractable;
        int lowerClicks, upperClicks;
    };
    const Case cases[] = {
        {"higher canvas on top", 0, 10, true, true, 0, 1},
        {"higher canvas created first", 10, 0, true, true, 1, 0},
        {"same order: the later canvas", 5, 5, true, true, 0, 1},
        {"group lets pointers through", 0, 10, false, true, 1, 0},
        {"group not interactable still blocks", 0, 10, true, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::ResetAll();
        UIRig rig;
        int lower = 0, upper = 0;
        Canvas* a = UIBuilder::CreateCanvas("Lower", c.lowerOrder);
        UIRig::Counting(UIBuilder::CreateButton("Ok", a->gameObject(), "OK", {0, 0}, {300, 120}), lower);
        Canvas* b = UIBuilder::CreateCanvas("Upper", c.upperOrder);
        auto* group = b->gameObject()->AddComponent<CanvasGroup>();
        group->blocksRaycasts = c.upperBlocks;
        group->interactable = c.upperInteractable;
        UIRig::Counting(UIBuilder::CreateButton("Ok", b->gameObject(), "OK", {50, 0}, {300, 120}), upper);
        Engine::Tick();
        ASSERT_TRUE(rig.driver.Press("Lower/Ok"));  // aimed at the lower one: the top one is hit there
        EXPECT_EQ(lower, c.lowerClicks);
        EXPECT_EQ(upper, c.upperClicks);
    }
}

TEST(UIEventSystem, SiblingsAndNestedCanvasesDrawInOrder) {
    UIRig rig;
    int first = 0, second = 0, nested = 0;
    Canvas* root = UIBuilder::CreateCanvas("Root", 0);
    UIRig::Counting(UIBuilder::CreateButton("First", root->gameObject(), "1", {0, 0}, {200, 200}), first);
    UIRig::Counting(UIBuilder::CreateButton("Second", root->gameObject(), "2", {0, 0}, {200, 200}), second);
    EXPECT_EQ(EventSystem::Raycast({540, 960})->name(), "Second");
    // A canvas below "First" that overrides the sorting is drawn above the later sibling.
    Canvas* inner = UIBuilder::CreateCanvas("Inner", 1, root->gameObject());
    inner->transform()->SetSiblingIndex(0);
    UIRig::Counting(UIBuilder::CreateButton("Nested", inner->gameObject(), "3", {0, 0}, {100, 100}), nested);
    EXPECT_EQ(EventSystem::Raycast({540, 960})->name(), "Nested");
    inner->overrideSorting = false;  // now part of Root, drawn in hierarchy order: first of all
    EXPECT_EQ(EventSystem::Raycast({540, 960})->name(), "Second");
    EXPECT_EQ(EventSystem::Raycast({10, 10}), nullptr);
    auto all = EventSystem::RaycastAll({540, 960});  // the three images; labels let pointers through
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[1]->name(), "First");
    EXPECT_EQ(all[2]->name(), "Nested");
}

TEST(UIEventSystem, ClickOnlyWhenReleasedOverThePressedControl) {
    UIRig rig;
    int clicks = 0;
    Canvas* c = UIBuilder::CreateCanvas("C", 0);
    UIRig::Counting(UIBuilder::CreateButton("B", c->gameObject(), "B", {0, 0}, {200, 100}), clicks);
    UIRig::Touch({540, 960}, {545, 962});  // a small wobble is still a tap
    EXPECT_EQ(clicks, 1);
    UIRig::Touch({540, 960}, {540, 500});  // released elsewhere
    EXPECT_EQ(clicks, 1);
}

TEST(UIEventSystem, DragFromAButtonInAScrollViewScrollsAndCancelsTheClick) {
    UIRig rig;
    Canvas* c = UIBuilder::CreateCanvas("C", 0);
    RectTransform* view = UIBuilder::CreateRect("View", c->gameObject(), {0, 0}, {400, 200});
    view->gameObject()->AddComponent<Image>();
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    scroll->inertia = false;
    RectTransform* content = UIBuilder::CreateRect("Content", view->gameObject(), {0, 0}, {400, 1000});
    content->anchorMin({0, 1});
    content->anchorMax({1, 1});
    content->pivot({0.5f, 1});
    content->sizeDelta({0, 1000});
    scroll->content = Ref<RectTransform>(content);
    int clicks = 0;
    UIRig::Counting(UIBuilder::CreateButton("Row", content->gameObject(), "row", {0, -100}, {400, 200}), clicks);
    // Move the row under the view centre (content top at the view top, the row spans 0..-200).
    content->anchoredPosition({0, 0});
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
    ASSERT_TRUE(rig.driver.Drag("Row", {30, 150}, 5));
    EXPECT_EQ(clicks, 0);
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, 0.0f);  // horizontal scrolling is off
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 150.0f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f - 150.0f / 800.0f, 1e-4);
    ASSERT_TRUE(rig.driver.Drag("View", {0, 5000}, 5));  // clamped at the bottom of the content
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 800.0f);
    scroll->verticalNormalizedPosition(1.0f);
    EXPECT_NEAR(content->anchoredPosition().y, 0.0f, 1e-3);
}

TEST(UIEventSystem, ScrollInertiaDecaysAndStops) {
    UIRig rig;
    Canvas* c = UIBuilder::CreateCanvas("C", 0);
    RectTransform* view = UIBuilder::CreateRect("View", c->gameObject(), {0, 0}, {400, 200});
    view->gameObject()->AddComponent<Image>();
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    RectTransform* content = UIBuilder::CreateRect("Content", view->gameObject(), {0, 0}, {4000, 200});
    content->pivot({0, 0.5f});
    content->anchoredPosition({-200, 0});  // left edges together
    scroll->content = Ref<RectTransform>(content);
    Engine::Tick();
    ASSERT_TRUE(rig.driver.Drag("View", {-300, 0}, 3));
    float released = content->anchoredPosition().x;
    EXPECT_LT(scroll->velocity().x, 0.0f);
    for (int i = 0; i < 600; ++i) Engine::Tick();
    EXPECT_LT(content->anchoredPosition().x, released);  // kept moving after the release
    EXPECT_EQ(scroll->velocity().x, 0.0f);               // and came to rest
}

TEST(UIControls, SliderInputFieldAndDropdownFollowThePointerAndKeys) {
    UIRig rig;
    Canvas* c = UIBuilder::CreateCanvas("C", 0);
    Slider* slider = UIBuilder::CreateSlider("Volume", c->gameObject(), {0, 600}, {500, 50});
    float seen = -1;
    slider->onValueChanged.AddListener([&](float v) { seen = v; });
    UIRig::Touch({540 - 250 + 125, 1560}, {540 - 250 + 125, 1560});
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    EXPECT_FLOAT_EQ(seen, 0.25f);
    UIRig::Touch({540, 1560}, {540 + 250 + 50, 1560});  // dragged past the end
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);

    InputField* field = UIBuilder::CreateInputField("Name", c->gameObject(), {0, 300}, {500, 80});
    field->characterLimit = 4;
    std::vector<std::string> ended;
    int changes = 0;
    field->onValueChanged.AddListener([&](const std::string&) { ++changes; });
    field->onEndEdit.AddListener([&](const std::string& s) { ended.push_back(s); });
    rig.driver.Type("ignored");  // not focused yet
    EXPECT_EQ(field->text(), "");
    ASSERT_TRUE(rig.driver.Press("Name"));
    EXPECT_TRUE(field->isFocused());
    rig.driver.Type("ねこcat");  // four code points fit
    EXPECT_EQ(field->text(), "ねこca");
    rig.driver.Type("\b");
    EXPECT_EQ(field->text(), "ねこc");
    EXPECT_EQ(field->textComponent->text(), "ねこc");
    rig.driver.Type("\n");
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, std::vector<std::string>{"ねこc"});
    EXPECT_EQ(changes, 2);

    Image* ddImage = UIBuilder::CreateImage("Size", c->gameObject(), {0, 0}, {300, 60});
    auto* dropdown = ddImage->gameObject()->AddComponent<Dropdown>();
    dropdown->options = {"small", "medium", "large"};
    int chosen = -1;
    dropdown->onValueChanged.AddListener([&](int v) { chosen = v; });
    ASSERT_TRUE(rig.driver.Press("Size"));
    ASSERT_TRUE(dropdown->IsExpanded());
    EXPECT_TRUE(UIScreen::HasText("large"));
    ASSERT_TRUE(rig.driver.Press("large"));  // by its label
    EXPECT_EQ(chosen, 2);
    EXPECT_FALSE(dropdown->IsExpanded());
    ASSERT_TRUE(rig.driver.Press("Size"));
    UIRig::Touch({20, 20}, {20, 20});  // outside the list: the blocker closes it
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(chosen, 2);
}

TEST(UIControls, AToggleGroupKeepsOneToggleOn) {
    UIRig rig;
    Canvas* c = UIBuilder::CreateCanvas("C", 0);
    ToggleGroup* group = c->gameObject()->AddComponent<ToggleGroup>();
    std::vector<std::string> heard;
    Toggle* toggles[3];
    for (int i = 0; i < 3; ++i) {
        Image* image = UIBuilder::CreateImage("T" + std::to_string(i), c->gameObject(), {-300.0f + 300.0f * i, 0}, {200, 100});
        toggles[i] = image->gameObject()->AddComponent<Toggle>();
        toggles[i]->group = group;
        toggles[i]->onValueChanged.AddListener([&heard, i](bool on) { heard.push_back(std::to_string(i) + (on ? "+" : "-")); });
    }
    Engine::Tick();
    toggles[0]->isOn(true);
    EXPECT_EQ(heard, (std::vector<std::string>{"0+"}));

    heard.clear();
    UIRig::Touch({540, 960}, {540, 960});  // the middle one: the first goes off before it is heard on
    EXPECT_EQ(heard, (std::vector<std::string>{"0-", "1+"}));
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[1]->isOn());

    heard.clear();
    UIRig::Touch({540, 960}, {540, 960});  // tapping the one that is on leaves it on
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(toggles[1]->isOn());
    group->allowSwitchOff = true;
    UIRig::Touch({540, 960}, {540, 960});
    EXPECT_EQ(heard, (std::vector<std::string>{"1-"}));

    // A toggle switched off with its object leaves the group: it keeps its value.
    toggles[2]->isOn(true);
    toggles[2]->gameObject()->SetActive(false);
    heard.clear();
    toggles[0]->isOn(true);
    EXPECT_EQ(heard, (std::vector<std::string>{"0+"}));
    EXPECT_TRUE(toggles[2]->isOn());
}

TEST(UIControls, ButtonLookFollowsPressAndInteractable) {
    UIRig rig;
    Canvas* c = UIBuilder::CreateCanvas("C", 0);
    Button* b = UIBuilder::CreateButton("B", c->gameObject(), "B", {0, 0}, {200, 100});
    auto* anim = b->gameObject()->AddComponent<Animator>();
    anim->runtimeAnimatorController(ButtonController());
    auto state = [&] { return anim->GetCurrentAnimatorStateInfo(0); };
    Engine::Tick();
    Engine::Tick();
    EXPECT_TRUE(state().IsName("Normal"));
    Input::QueueTouchBegan(0, {540, 960});
    Engine::Tick();
    Engine::Tick();
    EXPECT_TRUE(state().IsName("Pressed"));
    Input::QueueTouchEnded(0, {540, 960});
    Engine::Tick();
    Engine::Tick();
    EXPECT_TRUE(state().IsName("Normal"));
    b->interactable(false);
    Engine::Tick();
    EXPECT_TRUE(state().IsName("Disabled"));
}

TEST(UIScreenText, ListsWhatIsVisibleTopCanvasFirstWithStablePaths) {
    UIRig rig;
    Canvas* back = UIBuilder::CreateCanvas("Room", 0);
    UIBuilder::CreateText("Title", back->gameObject(), "Living room", {0, 800}, {600, 60});
    UIBuilder::CreateButton("Menu", back->gameObject(), "Menu", {0, -800}, {200, 100});
    UIBuilder::CreateButton("Menu", back->gameObject(), "Shop", {300, -800}, {200, 100})->interactable(false);
    Canvas* hidden = UIBuilder::CreateCanvas("Hidden", 50);
    UIBuilder::CreateText("Secret", hidden->gameObject(), "faded out", {0, 0}, {600, 60});
    hidden->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.0f;
    Canvas* top = UIBuilder::CreateCanvas("Dialog", 100);
    UIBuilder::CreateText("Text", top->gameObject(), "Leave?", {0, 0}, {600, 60});
    UIBuilder::CreateText("Off", top->gameObject(), "inactive", {0, 0}, {600, 60})->gameObject()->SetActive(false);

    EXPECT_EQ(UIScreen::Render(),
              "---- screen\n"
              "  text   Leave?\n"
              "  text   Living room\n"
              "  button [Menu]  Room/Menu\n"
              "  button [Shop]  Room/Menu#2  (disabled)\n"
              "----\n");
    EXPECT_FALSE(UIScreen::HasText("faded"));
    std::string error;
    EXPECT_EQ(UIScreen::Find("Room/Menu#2"), GameObject::Find("Room")->GetChild(2));
    EXPECT_EQ(UIScreen::Find("Shop"), GameObject::Find("Room")->GetChild(2));
    EXPECT_EQ(UIScreen::Find("Nothing", &error), nullptr);
    EXPECT_EQ(error, "nothing visible is called 'Nothing'");
}

// What a finger can reach is listed even when nothing of it is drawn: a transparent tap area,
// a drag surface. A control without text gets a name read from its object.
TEST(UIScreenText, ListsTapAreasDragSurfacesAndIconButtonsByAReadableName) {
    UIRig rig;
    Canvas* c = UIBuilder::CreateCanvas("Tutorial", 0);
    auto transparent = [](Image* image) {
        image->color.a = 0.0f;
        return image;
    };
    transparent(UIBuilder::CreateImage("TapArea", c->gameObject(), {0, 0}, {1080, 1920}))->gameObject()->AddComponent<Button>();
    UIBuilder::CreateImage("Button_Communication", c->gameObject(), {0, -800}, {100, 100})->gameObject()->AddComponent<Button>();
    Image* scroll = transparent(UIBuilder::CreateImage("CameraRotate", c->gameObject(), {0, 0}, {1080, 1000}));
    scroll->gameObject()->AddComponent<ScrollRect>();
    transparent(UIBuilder::CreateImage("Shade", c->gameObject(), {0, 0}, {1080, 1920}));  // takes pointers, does nothing
    Image* through = transparent(UIBuilder::CreateImage("PassThrough", c->gameObject(), {0, 0}, {100, 100}));
    through->gameObject()->AddComponent<Button>();
    through->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    Image* faded = transparent(UIBuilder::CreateImage("Faded", c->gameObject(), {0, 0}, {100, 100}));
    faded->gameObject()->AddComponent<Button>();
    faded->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.0f;

    auto* view = transparent(UIBuilder::CreateImage("ScreenButton", c->gameObject(), {0, 500}, {1080, 400}))
                     ->gameObject()->AddComponent<TapView>();
    // The table of readable names: an object's name as it is spelt, and numbered names.
    UIScreen::SetReadableNames({{"Storoke", "Stroke"}, {"Icon_#", "Item #"}});
    UIBuilder::CreateImage("Storoke", c->gameObject(), {-300, -800}, {100, 100})->gameObject()->AddComponent<Button>();
    UIBuilder::CreateImage("Icon_0", c->gameObject(), {300, -800}, {100, 100})->gameObject()->AddComponent<Button>();
    UIBuilder::CreateImage("Icon_11(Clone)", c->gameObject(), {400, -800}, {100, 100})->gameObject()->AddComponent<Button>();
    UIBuilder::CreateImage("Tab_0", c->gameObject(), {500, -800}, {100, 100})->gameObject()->AddComponent<Button>();

    EXPECT_EQ(UIScreen::Render(),
              "---- screen\n"
              "  button [Tap Area]  Tutorial/TapArea\n"
              "  button [Communication]  Tutorial/Button_Communication\n"
              "  drag   [Camera Rotate]  Tutorial/CameraRotate\n"
              "  button [Screen Button]  Tutorial/ScreenButton\n"
              "  button [Stroke]  Tutorial/Storoke\n"
              "  button [Item 1]  Tutorial/Icon_0\n"
              "  button [Item 12]  Tutorial/Icon_11(Clone)\n"
              "  button [Tab 0]  Tutorial/Tab_0\n"
              "----\n");
    EXPECT_EQ(UIScreen::Find("Communication"), GameObject::Find("Tutorial")->GetChild(1));
    EXPECT_EQ(UIScreen::Find("Stroke"), GameObject::Find("Tutorial")->GetChild(7));
    EXPECT_FALSE(UIScreen::HasText("Communication"));  // a name read from an object is not a text shown
    ASSERT_TRUE(rig.driver.Press("ScreenButton"));
    EXPECT_EQ(view->clicks, 1);
    UIScreen::SetReadableNames({});
}

// An icon shows a picture; its only text may be a mark on it ("NEW") or a count, which alone says
// nothing of what it shows. The game names the icon by what it shows (the name kept by copies of
// it), the table may put that name in a player's words, and the icon's own text follows it; an
// entry "Parent/Name" names one object of a common name and leaves the others alone.
TEST(UIScreenText, AControlTheGameNamesReadsByThatNameThenItsOwnText) {
    UIRig rig;
    RegisterUITypes();  // the types a copy is made of
    Canvas* c = UIBuilder::CreateCanvas("Shop", 0);
    GameObject* icon = UIBuilder::CreateImage("Icon_0", c->gameObject(), {-300, 0}, {200, 200})->gameObject();
    icon->AddComponent<Button>();
    UIBuilder::CreateText("New", icon, "NEW", {0, 80}, {200, 40});
    GameObject* part = UIBuilder::CreateImage("UIStencilPartIcon(Clone)", c->gameObject(), {0, 0}, {200, 200})->gameObject();
    part->AddComponent<Button>();
    GameObject* side = UIBuilder::CreateImage("SideGroup", c->gameObject(), {300, 600}, {200, 600})->gameObject();
    UIBuilder::CreateImage("Save", side, {0, 0}, {100, 100})->gameObject()->AddComponent<Button>();
    GameObject* dialog = UIBuilder::CreateImage("Dialog", c->gameObject(), {300, -600}, {200, 600})->gameObject();
    UIBuilder::CreateImage("Save", dialog, {0, 0}, {100, 100})->gameObject()->AddComponent<Button>();
    UIScreen::SetReadableNames({{"Icon_#", "Item #"}, {"HeadLeft", "Head, left side"}, {"SideGroup/Save", "Achievements"}});

    EXPECT_NE(UIScreen::Render().find("  button [NEW]  Shop/Icon_0\n"), std::string::npos);
    UIScreen::NameControl(*icon, "Star sunglasses");
    UIScreen::NameControl(*part, "HeadLeft");
    EXPECT_EQ(UIScreen::Render(),
              "---- screen\n"
              "  button [Star sunglasses, NEW]  Shop/Icon_0\n"
              "  button [Head, left side]  Shop/UIStencilPartIcon(Clone)\n"
              "  button [Achievements]  Shop/SideGroup/Save\n"
              "  button [Save]  Shop/Dialog/Save\n"
              "----\n");
    // A script finds a name as the screen writes it, in brackets; as a text shown it is not there.
    EXPECT_TRUE(UIScreen::HasText("[Star sunglasses, NEW]"));
    EXPECT_TRUE(UIScreen::HasText("[Head, left side]"));
    EXPECT_FALSE(UIScreen::HasText("Star sunglasses"));
    EXPECT_FALSE(UIScreen::HasText("[HeadLeft]"));
    EXPECT_EQ(UIScreen::Find("Head, left side"), part);

    // A copy of a named icon is named alike; an empty name gives the icon back its own text.
    GameObject* copy = ObjectTree::Instantiate(*icon, c->gameObject());
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy->GetComponent<ControlName>(), nullptr);
    EXPECT_EQ(copy->GetComponent<ControlName>()->text, "Star sunglasses");
    copy->SetActive(false);
    UIScreen::NameControl(*icon, "");
    EXPECT_TRUE(UIScreen::HasText("[NEW]"));
    UIScreen::SetReadableNames({});
}

// A number shown beside a picture is read with what the picture says: the table captions a text by
// its object (under a parent, or by its name alone), the game a text it names; a control's label
// carries its text's caption, and a text with none reads as it is.
TEST(UIScreenText, ANumberIsReadWithTheCaptionItsPictureGives) {
    UIRig rig;
    Canvas* c = UIBuilder::CreateCanvas("Walk", 0);
    GameObject* gauge = UIBuilder::CreateImage("WalkingRange", c->gameObject(), {0, 600}, {600, 100})->gameObject();
    UIBuilder::CreateText("Current", gauge, "9", {-200, 0}, {100, 80});
    UIBuilder::CreateText("Money", c->gameObject(), "650", {0, 400}, {200, 80});
    Text* prize = UIBuilder::CreateText("Prize", c->gameObject(), "110", {0, 200}, {200, 80});
    GameObject* toy = UIBuilder::CreateImage("SelectButton", c->gameObject(), {0, -200}, {200, 200})->gameObject();
    toy->AddComponent<Button>();
    UIBuilder::CreateText("Durable", toy, "10", {0, 0}, {200, 80});
    UIBuilder::CreateText("Current", c->gameObject(), "3", {0, -600}, {200, 80});
    UIScreen::SetReadableNames({{"WalkingRange/Current", "so far"}, {"Money", "Points"}, {"Ticket03", "Pet tickets"},
                                {"Durable", "durability"}});
    UIScreen::NameControl(*prize->gameObject(), "Ticket03");
    UIScreen::NameControl(*toy, "Simple ball");

    EXPECT_EQ(UIScreen::Render(),
              "---- screen\n"
              "  text   so far 9\n"
              "  text   Points 650\n"
              "  text   Pet tickets 110\n"
              "  button [Simple ball, durability 10]  Walk/SelectButton\n"
              "  text   3\n"
              "----\n");
    EXPECT_TRUE(UIScreen::HasText("Points 650"));
    EXPECT_TRUE(UIScreen::HasText("650"));
    EXPECT_EQ(UIScreen::Find("Simple ball, durability 10"), toy);
    UIScreen::SetReadableNames({});
}

// A tail of a path that several objects have names the one on the screen when only one shows;
// when none shows, only what is shown counts: a control labelled so, or nothing.
TEST(UIScreenText, APathTailNamesTheOneObjectOnTheScreen) {
    UIRig rig;
    Canvas* c = UIBuilder::CreateCanvas("Dialogs", 0);
    auto dialog = [&](const char* name) {
        GameObject* window = UIBuilder::CreateImage(name, c->gameObject(), {0, 0}, {800, 600})->gameObject();
        UIBuilder::CreateButton("No", window, "No", {0, -200}, {200, 100});
        return window;
    };
    GameObject* ask = dialog("Ask");
    GameObject* sell = dialog("Sell");
    std::string error;
    EXPECT_EQ(UIScreen::Find("No", &error), nullptr);
    EXPECT_EQ(error, "'No' names more than one object");
    sell->SetActive(false);
    EXPECT_EQ(UIScreen::Find("No", &error), ask->GetChild(0));
    sell->SetActive(true);
    sell->GetComponent<Image>()->color.a = 0.0f;
    sell->GetChild(0)->AddComponent<CanvasGroup>()->alpha = 0.0f;  // there, but not shown
    EXPECT_EQ(UIScreen::Find("No", &error), ask->GetChild(0));
    ask->AddComponent<CanvasGroup>()->alpha = 0.0f;
    EXPECT_EQ(UIScreen::Find("No", &error), nullptr);
    EXPECT_EQ(error, "nothing visible is called 'No'");
    Button* cancel = UIBuilder::CreateButton("Cancel", c->gameObject(), "No", {0, 400}, {200, 100});
    EXPECT_EQ(UIScreen::Find("No", &error), cancel->gameObject());
}

// Names and script lines can hold anything: control characters reach the terminal escaped.
TEST(UIScreenText, WritesControlCharactersEscaped) {
    UIRig rig;
    Canvas* c = UIBuilder::CreateCanvas("Room", 0);
    UIBuilder::CreateText("Name", c->gameObject(), "Tama\x1b[31m\a", {0, 800}, {600, 60});
    UIBuilder::CreateText("Lines", c->gameObject(), "one\ntwo\tthree", {0, 600}, {600, 60});
    UIBuilder::CreateButton("Pet", c->gameObject(), std::string("Ku\0ro\xc2\x9b\x7f", 8), {0, 0}, {200, 100});
    EXPECT_EQ(UIScreen::Render(),
              "---- screen\n"
              "  text   Tama\\x1b[31m\\x07\n"
              "  text   one\n"
              "         two\tthree\n"
              "  button [Ku\\x00ro\\x9b\\x7f]  Room/Pet\n"
              "----\n");
    EXPECT_EQ(UIScreen::Printable("caf\xc3\xa9 \xc2\xa0ok"), "caf\xc3\xa9 \xc2\xa0ok");  // other UTF-8 stays as it is
}

TEST(UIScriptDriver, RunsCommandsAndReportsTheFailingLine) {
    UIRig rig;
    Canvas* c = UIBuilder::CreateCanvas("C", 0);
    Text* counter = UIBuilder::CreateText("Count", c->gameObject(), "count 0", {0, 300}, {400, 60});
    int clicks = 0;
    UIBuilder::CreateButton("Add", c->gameObject(), "Add", {0, 0}, {200, 100})->onClick.AddListener([&] {
        counter->text("count " + std::to_string(++clicks));
    });
    std::vector<std::string> host;
    rig.driver.host = [&](const UIScriptCommand& cmd, std::string*) {
        host.push_back(cmd.name);
        return true;
    };
    std::ostringstream shown;
    rig.driver.out = &shown;
    std::string error;
    auto script = UIScript::Parse("press Add\nwait 0.5s\npress C/Add\nexpect \"count 2\"\nshow\nhello\nexpect \"count 3\"\n", &error);
    ASSERT_TRUE(script) << error;
    float before = Time::time();
    EXPECT_FALSE(rig.driver.Run(*script, &error));
    EXPECT_GE(Time::time() - before, 0.5f);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(host, std::vector<std::string>{"hello"});
    EXPECT_NE(shown.str().find("text   count 2"), std::string::npos);
    EXPECT_EQ(error.substr(0, error.find('\n')), "line 7: expected to see \"count 3\"");
}

TEST(UIDriver, AWaitInSecondsTakesTheSameFramesHoweverLongTheClockHasRun) {
    const float kFrame = 1.0f / 64.0f;
    // The clock after a boot of uneven frames: whole seconds plus a remainder no float holds.
    const std::pair<float, float> clocks[] = {{0.0f, 0.0f}, {22.0f, 0.0426f}, {37.0f, 0.3f}, {61.0f, 0.77f}, {22.0f, 0.1779f}};
    for (auto [seconds, remainder] : clocks) {
        SCOPED_TRACE(seconds + remainder);
        testsupport::ResetAll();
        Engine::Tick(seconds);
        Engine::Tick(remainder);
        UIDriver driver;
        int frames = 0;
        driver.frame = [&] {
            Engine::Tick(kFrame);
            ++frames;
        };
        driver.Seconds(10.0f);
        EXPECT_EQ(frames, 640);
    }
}
