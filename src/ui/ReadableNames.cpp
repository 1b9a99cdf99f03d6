#include "ui/ReadableNames.h"

#include "engine/ui/UIScreen.h"

namespace Morvane {

// Object names the players read differently: their words, not their spelling (the words the
// screen around them uses), and the names the game gives controls (a stencil's part, shape or
// colour) in words.
void UseReadableNames() {
    engine::UIScreen::SetReadableNames({
        {"Storoke", "Stroke"},
        {"CashClear", "Clear cache"},
        {"Matatabi", "Catnip"},
        {"SideGroup/Save", "Achievements"},
        {"Parts/Dress", "Clothes"},
        {"Parts/Skirt", "Skirts"},
        {"Parts/Head", "Hats"},
        {"Parts/Glass", "Glasses"},
        {"Parts/Body", "Back"},
        {"NoiseSlider", "Noise threshold"},
        // Surfaces that show nothing of their own: a drag scrolls the list, or turns the view.
        {"ScrollView", "List"},
        {"CameraInput", "Look around"},
        {"RewardPopButton", "Close"},
        {"BackButton", "Back"},
        {"NextButton", "Next"},
        {"Icon_#", "Item #"},
        {"Tab_#", "Tab #"},
        {"HeadLeft", "Head, left side"},
        {"HeadRight", "Head, right side"},
        {"BodyLeft", "Body, left side"},
        {"BodyRight", "Body, right side"},
        {"TailLeft", "Tail, left side"},
        {"TailRight", "Tail, right side"},
        {"Note1", "Note"},
        {"Note2", "Two notes"},
        {"TrebleClef", "Treble clef"},
        {"Sakura", "Cherry blossom"},
        {"Icho", "Ginkgo leaf"},
        {"Momiji", "Maple leaf"},
        {"WhiteClover", "White clover"},
        {"Suika", "Watermelon"},
        {"LightBlue", "Light blue"},
    });
}

}  // namespace Morvane
