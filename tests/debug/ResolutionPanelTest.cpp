/*
 * Checks the size arithmetic of the resolution panel through its static functions, then drives a
 * whole panel by button clicks and typed text. The arithmetic cases need no scene. The last test
 * shares the engine's screen size and the static device size with whatever runs around it, so it
 * resets the device size on entry and again on exit.
 */
#include <gtest/gtest.h>

#include "debug/DebutSetResolution.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "support/TestEnvironment.h"

using namespace Morvane;
using R = DebutSetResolution;

TEST(DebutSetResolution, ButtonsPickTenthsOfTheDeviceRoundedHalfToEven) {
    struct Case {
        int index, device, size;
    };
    // Button n stands for (10 - n) tenths of the device length: index 3 of 1920 gives 0.7 x 1920 =
    // 1344, and index 9 of 1080 gives 108.
    const Case cases[] = {{0, 1080, 1080}, {1, 1080, 972}, {3, 1080, 756}, {3, 1920, 1344}, {9, 1080, 108},
                          // 0.5 x 1085 = 542.5 goes to 542, 0.5 x 1087 = 543.5 to 544
                          {5, 1085, 542}, {5, 1087, 544}};
    for (const Case& c : cases) EXPECT_EQ(R::ButtonSize(c.index, c.device), c.size) << c.index << " of " << c.device;
}

TEST(DebutSetResolution, TypedSizesKeepTheirDigitsWithinTenToAHundredPercent) {
    struct Case {
        const char* typed;
        int current, size;
    };
    // Characters other than digits are dropped, so "7x20" reads as 720 and "-300" as 300. The
    // number is then held within 108 to 1080 here: 5 rises to 108, 99999 falls to 1080. Text with
    // no digits, or with a number too large for an int, keeps the current size.
    const Case cases[] = {{"1,080", 500, 1080}, {"5", 500, 108}, {"abc", 500, 500}, {"", 700, 700},
                          {"7x20", 500, 720}, {"99999", 500, 1080}, {"99999999999999", 640, 640}, {"-300", 500, 300}};
    for (const Case& c : cases) EXPECT_EQ(R::TypedSize(c.typed, c.current, 1080), c.size) << c.typed;
}

TEST(DebutSetResolution, AspectsAreReducedByEuclidsDivisor) {
    EXPECT_EQ(R::Gcd(1080, 1920), 120);
    EXPECT_EQ(R::Gcd(1920, 1080), 120);
    EXPECT_EQ(R::Aspect(1080, 1920), "9:16");
    EXPECT_EQ(R::Aspect(756, 1344), "9:16");
    EXPECT_EQ(R::Aspect(1000, 999), "1000:999");
    // The 60 at the end of the new resolution leaves no trace in the text.
    EXPECT_EQ(R::Description(1080, 1920, 1080, 1920, {756, 1344, 60}),
              "デバイスの解像度 1080x1920\n現在の解像度 1080x1920\n現在のアスペクト 9:16\n\n"
              "変更後の解像度 756x1344\n変更後のアスペクト 9:16");
}

TEST(DebutSetResolution, ThePanelChangesTheScreenOnlyWhenSetIsPressed) {
    R::ResetDevice();
    engine::Screen::SetSize(1080, 1920);
    auto* root = engine::GameObject::Create("Panel");
    // The object stays inactive until its references are filled in. The click on button 3 follows
    // activation with no frame in between, so the listeners have to be hooked up within
    // SetActive(true).
    root->SetActive(false);
    auto* panel = root->AddComponent<R>();
    for (int i = 0; i < 4; ++i) panel->Buttons.emplace_back(engine::GameObject::Create("B")->AddComponent<engine::Button>());
    panel->Width = engine::Ref<engine::InputField>(engine::GameObject::Create("W")->AddComponent<engine::InputField>());
    panel->Height = engine::Ref<engine::InputField>(engine::GameObject::Create("H")->AddComponent<engine::InputField>());
    panel->SetButton = engine::Ref<engine::Button>(engine::GameObject::Create("Set")->AddComponent<engine::Button>());
    panel->Discription = engine::Ref<engine::Text>(engine::GameObject::Create("D")->AddComponent<engine::Text>());
    root->SetActive(true);
    panel->Buttons[3]->onClick.Invoke();
    EXPECT_EQ(panel->_newResolution.width, 756);
    EXPECT_EQ(panel->_newResolution.height, 1344);
    EXPECT_EQ(engine::Screen::width(), 1080);  // nothing changes before the set button
    panel->Height->text("16 00");
    EXPECT_EQ(panel->_newResolution.height, 1600);
    EXPECT_EQ(panel->Height->text(), "16 00");  // the field keeps what was typed
    engine::Engine::Tick();
    EXPECT_NE(panel->Discription->text().find("変更後の解像度 756x1600"), std::string::npos);
    panel->SetButton->onClick.Invoke();
    EXPECT_EQ(engine::Screen::width(), 756);
    EXPECT_EQ(engine::Screen::height(), 1600);
    // The device resolution is remembered once per run: a new panel still scales the first one.
    auto* again = engine::GameObject::Create("Again")->AddComponent<R>();
    // The screen is 756 wide by now. Had the second panel taken that as the device width, its ten
    // tenths would have shrunk from 1080 to 756.
    EXPECT_EQ(R::_deviceResWidth, 1080);
    EXPECT_EQ(again->_newResolution.width, 756);
    R::ResetDevice();
}
