/*
 * Plays the paged tutorials and the tapped message sequences over the built content and follows
 * them from their first frame to their removal. The tests press a button, the tap area or the back
 * key and then run frames, since fades, the end report and the removal of objects take time. The
 * rig hands out a callback that counts finished plays, and its count shows both a missing end and
 * a doubled one. Lookups by object name and the number of back key listeners show what a play
 * leaves behind.
 */
#include <gtest/gtest.h>

#include "content/AssetBundleLoader.h"
#include "content/param/GameParam.h"
#include "core/AndroidBackKey.h"
#include "core/EventNotifier.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIScreen.h"
#include "progress/tutorial/Tutorial.h"
#include "progress/tutorial/TutorialMessage.h"
#include "startup/GameRegistration.h"
#include "ui/UICommon.h"
#include "ui/UITexts.h"

using namespace Morvane;

namespace {

// The tutorials over a running screen, on the built content and its tables.
struct TutorialRig {
    engine::UIDriver driver;
    // Counts over the whole life of the rig and is never reset, so a second play in the same test
    // is expected to bring it to 2.
    int finished = 0;

    TutorialRig() {
        RegisterGameTypes();
        AssetBundleLoader::Init();
        UICommon::CreateEventSystem();
        // The {0} in a text stands for the first argument handed to Init or Play, such as the name
        // "Mimi".
        uitest::UseTexts({{"Button_Minus_HowToPlay", "How to play"},
                          {"TutorialTitle_FoodShop", "Food shop"},
                          {"TutorialMessage_FirstTouch_00", "Touch gently."},
                          {"TutorialMessage_FirstTouch_01", "Touch your cat here."},
                          {"TutorialMessage_Kennel_00", "Welcome."},
                          {"TutorialMessage_Room2nd_00", "Try stroking {0}."},
                          {"TutorialMessage_Kennel_01", "Choose a cat."},
                          {"TutorialMessage_TouchFirstClear_00", "Great! {0} is in a good mood."}});
        // The tables have to be loaded before the tutorial table can be fetched and set to a
        // language on the next line.
        GameParam::LoadParams(nullptr, false);
        GameParam::TutorialParam()->Init(Language::en);
    }
    // The callback points into the rig, so the rig must outlive the tutorial that holds it; the
    // tests keep it on their stack.
    std::function<void()> Count() {
        return [this] { ++finished; };
    }
    // Looks the window up anew on each call and gives null once it is gone. A pointer kept from an
    // earlier call must not be used after the tutorial has closed.
    UITutorial* Window() const {
        auto* object = engine::GameObject::Find("UITutorial(Clone)");
        return object ? object->GetComponent<UITutorial>() : nullptr;
    }
    void PressNext() { driver.Press("UITutorial(Clone)/Window/NextButton"); }
};

// Collects the names of the active pages in child order. While a tutorial runs exactly one is
// expected, so comparing the whole list also catches a previous page that was left on.
std::vector<std::string> ActivePages(const UITutorial& window) {
    std::vector<std::string> active;
    engine::GameObject* pages = window.layoutGroup.get();
    for (int i = 0; i < pages->childCount(); ++i)
        if (pages->GetChild(i)->activeSelf()) active.push_back(pages->GetChild(i)->name());
    return active;
}

}  // namespace

TEST(Tutorial, ThreePagesOfOneTypeGoForwardWithNextOrBackAndFinishOnceAfterTheFade) {
    TutorialRig rig;
    Tutorial::Play(TutorialType::Touch, rig.Count(), {}, "Button_Minus_HowToPlay");
    rig.driver.Seconds(1.0f);
    UITutorial* window = rig.Window();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->layoutGroup->childCount(), 3);  // the three stroking pages, not the others
    EXPECT_EQ(ActivePages(*window), std::vector<std::string>{"tutorial_1_00(Clone)"});
    EXPECT_EQ(window->title->text(), "How to play");
    EXPECT_EQ(window->description->text(), "Stroke your cat by sliding your finger. Find the spots it likes!");
    EXPECT_TRUE(engine::UIScreen::HasText("Stroke your cat"));
    auto* picture = window->layoutGroup->GetChild(0)->GetComponent<UITutorialLayout>()->tutorialImage.get();
    ASSERT_NE(picture->sprite, nullptr);
    EXPECT_EQ(picture->sprite->width(), 880);

    rig.PressNext();
    EXPECT_EQ(ActivePages(*window), std::vector<std::string>{"tutorial_1_01(Clone)"});
    rig.driver.Back();  // the back key acts as next
    EXPECT_EQ(ActivePages(*window), std::vector<std::string>{"tutorial_1_02(Clone)"});
    EXPECT_EQ(window->description->text(), "Stroking makes your cat like you more.");
    EXPECT_EQ(rig.finished, 0);
    // This press is made on the third and last page and closes the tutorial instead of turning a
    // page.
    rig.PressNext();
    rig.driver.Back();  // closing: no longer reaches the tutorial
    rig.driver.Seconds(1.0f);
    EXPECT_EQ(rig.finished, 1);
    EXPECT_EQ(engine::GameObject::Find("Tutorial"), nullptr);
    EXPECT_EQ(rig.Window(), nullptr);
    // A listener left behind would go on receiving back presses after its window has gone.
    EXPECT_EQ(AndroidBackKey::AndroidBackKeyEvent.Count(), 0);
}

TEST(Tutorial, APageWithoutItsPictureIsShownMagentaAndATypeWithoutPagesFinishesAtOnce) {
    TutorialRig rig;
    TextData::Init(Language::it, TextParamSO());  // no picture packages in this language
    Tutorial::Play(TutorialType::Walk, rig.Count(), {}, "Button_Minus_HowToPlay");
    rig.driver.Seconds(1.0f);
    UITutorial* window = rig.Window();
    ASSERT_NE(window, nullptr);
    auto* picture = window->layoutGroup->GetChild(0)->GetComponent<UITutorialLayout>()->tutorialImage.get();
    EXPECT_EQ(picture->sprite, nullptr);
    // With no sprite the image would be a plain rectangle; the colour makes the gap visible while
    // the tutorial stays usable.
    EXPECT_EQ(picture->color, glm::vec4(1, 0, 1, 1));
    rig.driver.Back();  // one page: the first press closes it
    rig.driver.Seconds(1.0f);
    EXPECT_EQ(rig.finished, 1);

    // This type has no pages, so no press is needed: the end is reported within two frames and the
    // object is gone after a third.
    Tutorial::Play(TutorialType::None, rig.Count(), {}, "Button_Minus_HowToPlay");
    engine::Engine::Tick();
    engine::Engine::Tick();
    EXPECT_EQ(rig.finished, 2);
    engine::Engine::Tick();
    EXPECT_EQ(engine::GameObject::Find("Tutorial"), nullptr);
}

TEST(Tutorial, AnActionButtonClosesTheTutorialOnlyWhenItsActionSaysSo) {
    TutorialRig rig;
    int asked = 0;
    // The first action answers false at the first press and true at the second, so the tutorial
    // has to survive one press and close on the next. The second button names a sprite that does
    // not exist and is never pressed.
    Tutorial::Play(TutorialType::FoodShop, rig.Count(),
                   {TutorialButton{"SMBI3_1Food", [&] { return ++asked >= 2; }}, TutorialButton{"NoSuchSprite", [] { return false; }}},
                   "TutorialTitle_FoodShop");
    rig.driver.Seconds(1.0f);
    UITutorial* window = rig.Window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->title->text(), "Food shop");
    engine::GameObject* actions = window->ActionButtonsGroup.get();
    ASSERT_EQ(actions->childCount(), 3);  // the template and its two copies
    // Child 0 is the template, so the buttons passed to Play start at index 1.
    auto* food = actions->GetChild(1)->GetComponent<engine::Image>();
    ASSERT_NE(food->sprite, nullptr);
    EXPECT_EQ(food->sprite->name(), "SMBI3_1Food");
    // An unknown sprite name costs only the picture; the button itself is still made.
    EXPECT_EQ(actions->GetChild(2)->GetComponent<engine::Image>()->sprite, nullptr);
    // The content lays its action buttons out in a row; here the second moves aside by hand.
    actions->GetChild(2)->GetComponent<engine::RectTransform>()->anchoredPosition({300, 0});
    const std::string first = engine::UIScreen::PathOf(*actions->GetChild(1));
    rig.driver.Press(first);  // the action says no: the tutorial stays
    rig.driver.Seconds(0.5f);
    EXPECT_EQ(rig.finished, 0);
    rig.driver.Press(first);
    rig.driver.Back();
    rig.driver.Seconds(1.0f);
    // The back press made after the closing press adds nothing here, so the back key did not run
    // the action again.
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(rig.finished, 1);
    EXPECT_EQ(AndroidBackKey::AndroidBackKeyEvent.Count(), 0);
}

TEST(TutorialMessage, PressesCountOnlyAfterEachFadeAndReportTheStepsInOrder) {
    TutorialRig rig;
    std::vector<int> raised;
    // The listener below is bound through a weak pointer to this object, so it must live until the
    // last step has been reported.
    auto owner = std::make_shared<int>(0);
    EventNotifier::AddListener(EventNotifier::Type::Tutorial_FirstTouch,
                               EventNotifier::WeakDelegate::Bind(std::weak_ptr<int>(owner), [&](const std::any& step) {
                                   raised.push_back(std::any_cast<int>(step));
                               }));
    auto* first = engine::GameObject::Create("Room")->AddComponent<FirstTouchTutorial>();
    first->Init(rig.Count());
    engine::Engine::Tick();
    engine::GameObject* message = engine::GameObject::Find("FirstTouch");
    ASSERT_NE(message, nullptr);
    TutorialMessageFSM* fsm = message->GetComponent<TutorialMessage>()->Machine();
    ASSERT_NE(fsm, nullptr);
    // Small steps, at most 5 x 0.02 = 0.1 s in all, stop at the start of the fade-in. A longer
    // frame could run past the phase in which presses are refused.
    for (int i = 0; i < 5 && fsm->StateInt() != 1; ++i) engine::Engine::Tick(0.02f);
    ASSERT_EQ(fsm->StateInt(), 1);
    EXPECT_FALSE(fsm->inputable());
    rig.driver.Back();  // during the fade-in: ignored
    EXPECT_EQ(fsm->messageIndex(), 0);
    rig.driver.Seconds(0.5f);
    EXPECT_TRUE(engine::UIScreen::HasText("Touch gently."));
    rig.driver.Press("UITutorialMessage(Clone)/TapArea");
    rig.driver.Press("UITutorialMessage(Clone)/TapArea");  // the next step is still fading in
    // Two taps were made but only the first counted; had both counted, the second text would have
    // been skipped unread.
    EXPECT_EQ(fsm->messageIndex(), 1);
    rig.driver.Seconds(0.5f);
    EXPECT_TRUE(engine::UIScreen::HasText("Touch your cat here."));
    auto* arrow = fsm->controlParam().arrow->GetComponent<engine::RectTransform>();
    EXPECT_EQ(arrow->anchoredPosition(), glm::vec2(0, 120));
    rig.driver.Back();
    rig.driver.Seconds(0.5f);
    // Both texts have been passed by now, but a third step without a text remains, so the sequence
    // is not finished yet.
    EXPECT_EQ(rig.finished, 0);
    rig.driver.Back();  // the last step, arrow only
    rig.driver.Back();  // finishing: no longer reaches the sequence
    rig.driver.Seconds(1.0f);
    // Six presses were made and three of them ignored: one during the first fade-in, one during
    // the second and one while finishing. The list shows that only the accepted steps are
    // reported, each once.
    EXPECT_EQ(raised, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(rig.finished, 1);
    EXPECT_EQ(AndroidBackKey::AndroidBackKeyEvent.Count(), 0);
    EXPECT_NE(engine::GameObject::Find("UITutorialMessage(Clone)"), nullptr);  // until the caller removes it
    // Destroy takes effect later, so frames are run before the lookups. Removing the owner must
    // take the message object and its window along.
    engine::Object::Destroy(first->gameObject());
    rig.driver.Seconds(0.1f);
    EXPECT_EQ(engine::GameObject::Find("FirstTouch"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("UITutorialMessage(Clone)"), nullptr);
}

// The room's second message is one step with a text and the arrow; its object lives on after it.
TEST(TutorialMessage, AFinishedMessageLeavesNeitherItsTextNorItsArrowShownNorInTheWayOfTaps) {
    TutorialRig rig;
    auto* message = engine::GameObject::Create("Room2nd")->AddComponent<TutorialMessage>();
    message->Init(TutorialMessage::Type::Room2nd, rig.Count(), {"Mimi"});
    rig.driver.Seconds(1.0f);
    EXPECT_TRUE(engine::UIScreen::HasText("Try stroking Mimi."));
    engine::GameObject* arrow = message->Machine()->controlParam().arrow.get();
    glm::vec2 centre;
    // The point is taken while the arrow is shown and used again after the end, so both raycasts
    // test the same place.
    ASSERT_TRUE(engine::UIScreen::CentreOf(*arrow, centre));
    auto hits = [&] { return engine::EventSystem::RaycastAll(centre); };
    // Finding the arrow here gives the empty result at the end its meaning: the point did catch
    // taps before.
    const auto shown = hits();
    EXPECT_NE(std::find(shown.begin(), shown.end(), arrow), shown.end());
    rig.driver.Press("UITutorialMessage(Clone)/TapArea");
    rig.driver.Seconds(1.0f);
    EXPECT_EQ(rig.finished, 1);
    EXPECT_FALSE(engine::UIScreen::HasText("Try stroking"));
    EXPECT_EQ(arrow->GetComponent<engine::CanvasGroup>()->alpha, 0.0f);
    // Being transparent does not by itself let taps through, so the raycast is checked besides the
    // alpha. The list must be empty altogether, which covers the tap area as well as the arrow.
    EXPECT_EQ(hits(), std::vector<engine::GameObject*>{});
}

TEST(SimpleTutorial, ShowsItsArgumentsAndRemovesItselfAndATypeWithoutStepsFinishesAtOnce) {
    TutorialRig rig;
    SimpleTutorial::Play(TutorialMessage::Type::TouchFirstClear, rig.Count(), {"Mimi"});
    rig.driver.Seconds(1.0f);
    EXPECT_TRUE(engine::UIScreen::HasText("Great! Mimi is in a good mood."));
    rig.driver.Press("UITutorialMessage(Clone)/TapArea");
    rig.driver.Seconds(1.0f);
    EXPECT_EQ(rig.finished, 1);
    // Unlike a TutorialMessage placed on an object of the caller, this one removes its own object
    // and window without help.
    EXPECT_EQ(engine::GameObject::Find("SimpleTutorial"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("UITutorialMessage(Clone)"), nullptr);

    // Takes the rows of this type out of the loaded table, which leaves a type without steps for
    // both plays below.
    std::erase_if(GameParam::TutorialMessageParam()->_list,
                  [](const TutorialMessageSOParam& e) { return e.type == TutorialMessage::Type::FirstWater; });
    SimpleTutorial::Play(TutorialMessage::Type::FirstWater, rig.Count());
    engine::Engine::Tick();
    // The count continues from the first play, so 2 means that this one finished once, without a
    // press. Its object goes a frame later.
    EXPECT_EQ(rig.finished, 2);
    engine::Engine::Tick();
    EXPECT_EQ(engine::GameObject::Find("SimpleTutorial"), nullptr);
    // Init itself calls back before it returns.
    int inline_calls = 0;
    engine::GameObject::Create("Kennel")->AddComponent<TutorialMessage>()->Init(TutorialMessage::Type::FirstWater,
                                                                              [&] { ++inline_calls; });
    EXPECT_EQ(inline_calls, 1);
}
