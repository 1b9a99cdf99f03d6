// The camera mode's how-to (TutorialType Caretaker) over the built content: the three camera
// pages in order, in every start-up language, played the first time the mode is entered only.
#include <gtest/gtest.h>

#include "content/AssetBundleLoader.h"
#include "content/param/GameParam.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/UIScreen.h"
#include "progress/tutorial/Tutorial.h"
#include "save/UserData.h"
#include "startup/GameRegistration.h"
#include "ui/UICommon.h"
#include "../ui/UITexts.h"

using namespace Morvane;

namespace {

// Looks the window up on each call, so null means that no tutorial is on screen at that moment.
UITutorial* Window() {
    auto* object = engine::GameObject::Find("UITutorial(Clone)");
    return object ? object->GetComponent<UITutorial>() : nullptr;
}

}  // namespace

// Checks the table in each language first and then plays the pages. The second half relies on the
// language set last by the first.
TEST(CameraModeTutorial, ThreeCameraPagesInEveryLanguageAndOnlyOnTheFirstEntry) {
    RegisterGameTypes();
    AssetBundleLoader::Init();
    UICommon::CreateEventSystem();
    uitest::UseTexts({{"Button_Minus_HowToPlay", "How to play"}});
    GameParam::LoadParams(nullptr, false);
    ASSERT_NE(GameParam::TutorialParam(), nullptr);
    // English has to stay last: the table keeps the language of the last Init, and the texts
    // compared further down are English.
    for (Language language : {Language::jp, Language::fr, Language::de, Language::en}) {
        GameParam::TutorialParam()->Init(language);
        // Serves as the count and as the number expected in the next image name, so the rows must
        // come in the order _00, _01, _02 without a gap.
        int pages = 0;
        for (const auto& row : GameParam::TutorialParam()->Params())
            if (row.type == TutorialType::Caretaker) {
                EXPECT_EQ(row.image, "tutorial_16384_0" + std::to_string(pages)) << static_cast<int>(language);
                EXPECT_FALSE(row.description.empty()) << row.image << " " << static_cast<int>(language);
                ++pages;
            }
        EXPECT_EQ(pages, 3) << static_cast<int>(language);
    }

    engine::UIDriver driver;
    int finished = 0;
    // PlayTutorial is asked on each entry and decides whether anything is played. Its answer
    // changes after the first entry, so it must not be called just to look.
    auto enterCameraMode = [&] {
        if (UserData::PlayTutorial(TutorialType::Caretaker))
            Tutorial::Play(TutorialType::Caretaker, [&] { ++finished; }, {}, "Button_Minus_HowToPlay");
    };
    enterCameraMode();
    driver.Seconds(1.0f);
    UITutorial* window = Window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->layoutGroup->childCount(), 3);
    EXPECT_EQ(window->title->text(), "How to play");
    const char* texts[] = {"Watch your cat and its room through different cameras. Switch them with the arrows.",
                           "Drag to turn the camera and pinch to zoom. The free camera can also move and rise.",
                           "Take photos and videos of your cat with the buttons at the bottom."};
    // Each text is compared before the press that leaves its page; the third press is made on the
    // last page and closes the window.
    for (const char* text : texts) {
        EXPECT_EQ(window->description->text(), text);
        driver.Press("UITutorial(Clone)/Window/NextButton");
    }
    driver.Seconds(1.0f);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Window(), nullptr);

    enterCameraMode();  // again in this run: the default setting shows it once a run
    driver.Seconds(1.0f);
    EXPECT_EQ(Window(), nullptr);
    // Still 1: the second entry neither opened a window nor called the callback.
    EXPECT_EQ(finished, 1);
}
