/*
 * Presses real UI buttons and checks which listener method the selector calls, and with which
 * number. The selector names its listener by a type string and an optional field string, which the
 * table filled by RegisterListeners turns into a component and its methods. SelectorRig registers
 * the types, builds the scene and sets the selector's fields before its first Tick, because the
 * selector picks up its buttons and listener when it starts.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIScreen.h"
#include "AnimatorView.h"
#include "ui/ButtonSelector.h"

using namespace Morvane;
using engine::UIBuilder;

namespace {

// A screen's listener with the handlers its buttons name, and a holder of another listener.
struct SpeedMenu : engine::Behaviour {
    std::vector<std::string> calls;
    void OnClickSpeed(int n) { calls.push_back("Speed " + std::to_string(n)); }
};
struct MenuHolder : engine::Behaviour {
    engine::Ref<SpeedMenu> menu;
};

// SpeedMenu is reached either directly or through the holder's field. The holder's entry has no
// methods of its own, since the handler belongs to the type its field leads to.
void RegisterListeners() {
    ButtonSelector::ListenerType speed;
    speed.find = [](engine::GameObject& o) -> engine::Component* { return o.GetComponent<SpeedMenu>(); };
    // The cast relies on receiving a component of the type that this entry's find returns.
    speed.methods["OnClickSpeed"] = [](engine::Component& c, int n) { static_cast<SpeedMenu&>(c).OnClickSpeed(n); };
    ButtonSelector::RegisterListener("Morvane.SpeedMenu", speed);
    ButtonSelector::ListenerType holder;
    holder.find = [](engine::GameObject& o) -> engine::Component* { return o.GetComponent<MenuHolder>(); };
    // Pairs the registered type name of the field's target with a getter for it. The name has to
    // match the one SpeedMenu is registered under.
    holder.fields["menu"] = {"Morvane.SpeedMenu",
                             [](engine::Component& c) -> engine::Component* { return static_cast<MenuHolder&>(c).menu.get(); }};
    ButtonSelector::RegisterListener("Morvane.MenuHolder", holder);
}

struct SelectorRig {
    engine::UIDriver driver;
    ButtonSelector* selector = nullptr;
    SpeedMenu* menu = nullptr;
    engine::GameObject* row = nullptr;

    SelectorRig(const std::string& typeName, const std::string& field) {
        RegisterListeners();
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        engine::Canvas* c = UIBuilder::CreateCanvas("C", 0);
        row = UIBuilder::CreateRect("Row", c->gameObject(), {0, 0}, {800, 200})->gameObject();
        // Created in the reverse of their numbers, so finding Speed_0 first in the selector's list
        // proves sorting and not creation order.
        UIBuilder::CreateButton("Speed_1", row, "fast", {200, 0}, {200, 100});
        UIBuilder::CreateButton("Speed_0", row, "slow", {-200, 0}, {200, 100});
        engine::GameObject* screen = engine::GameObject::Create("Screen");
        menu = screen->AddComponent<SpeedMenu>();
        screen->AddComponent<MenuHolder>()->menu = engine::Ref<SpeedMenu>(menu);
        selector = screen->AddComponent<ButtonSelector>();
        selector->_buttonParent = engine::Ref<engine::GameObject>(row);
        selector->_listener = engine::Ref<engine::GameObject>(screen);
        selector->_listenTypeFullName = typeName;
        selector->_listenFieldName = field;
        selector->SetIndex(0);  // before start: only stored
        // The first frame starts the selector, so every field it needs has to be set above this
        // line.
        engine::Engine::Tick();
    }
};

}  // namespace

TEST(ButtonSelector, OrdersButtonsByTheirNumberAndCallsTheNamedHandler) {
    // The number is what follows the underscore; a name without one, or with something other than
    // digits there, gives -1.
    EXPECT_EQ(ButtonSelector::NumberOf("Speed_2"), 2);
    EXPECT_EQ(ButtonSelector::NumberOf("Speed"), -1);
    EXPECT_EQ(ButtonSelector::NumberOf("Speed_x"), -1);
    // An empty field name means the listener is the named component itself; "menu" goes through
    // the holder. Both routes have to end in the same calls.
    for (auto [type, field] : {std::pair{"Morvane.SpeedMenu", ""}, std::pair{"Morvane.MenuHolder", "menu"}}) {
        SCOPED_TRACE(type);
        // Removes the previous pass's scene, so that "fast" and "slow" each name a single button
        // again.
        engine::Engine::Reset();
        SelectorRig rig(type, field);
        ASSERT_EQ(rig.selector->_buttons.size(), 2u);
        EXPECT_EQ(rig.selector->_buttons[0]->gameObject()->name(), "Speed_0");
        ASSERT_TRUE(rig.driver.Press("fast"));
        ASSERT_TRUE(rig.driver.Press("slow"));
        // The argument is the button's number, not the order of pressing: "fast" is Speed_1 and is
        // pressed first.
        EXPECT_EQ(rig.menu->calls, (std::vector<std::string>{"Speed 1", "Speed 0"}));
        rig.selector->SetButtonText(1, "faster");
        EXPECT_TRUE(engine::UIScreen::HasText("faster"));
        rig.selector->SetIndex(5);  // beyond the buttons: ignored
        EXPECT_EQ(rig.selector->_index, 0);
    }
}

TEST(ButtonSelector, TheSelectedButtonShowsItsSelectedLook) {
    SelectorRig rig("Morvane.SpeedMenu", "");
    auto controller = uitest::LoadController("ui_animator/ui_button.controller.json");
    // The animators are added after the selector has started, so UpdateSelectedButton has to be
    // called by hand to apply the look for index 0.
    for (auto& b : rig.selector->_buttons) b->gameObject()->AddComponent<engine::Animator>()->runtimeAnimatorController(controller);
    auto look = [&](int i) { return rig.selector->_buttons[i]->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0); };
    rig.selector->UpdateSelectedButton();
    // The animators need frames to act on the change before their state is read.
    rig.driver.Frames(2);
    EXPECT_TRUE(look(0).IsName("Highlighted"));
    EXPECT_TRUE(look(1).IsName("Normal"));
    // Moving the selection has to change both buttons: the old one returns to Normal as the new
    // one becomes Highlighted.
    rig.selector->SetIndex(1);
    rig.driver.Frames(2);
    EXPECT_TRUE(look(0).IsName("Normal"));
    EXPECT_TRUE(look(1).IsName("Highlighted"));
}

TEST(ButtonSelector, UnknownListenerTypeBindsNothing) {
    SelectorRig rig("Morvane.Nobody", "");
    // The buttons are collected even though the listener type is not registered.
    ASSERT_EQ(rig.selector->_buttons.size(), 2u);
    // Asserting that the press reached the button makes the empty call list below mean a missing
    // binding and not a missed click.
    ASSERT_TRUE(rig.driver.Press("fast"));
    EXPECT_TRUE(rig.menu->calls.empty());
}
