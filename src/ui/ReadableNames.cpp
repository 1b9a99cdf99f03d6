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
        {"Parts/Body", "Back accessories"},
        {"NoiseSlider", "Noise threshold"},
        // Surfaces that show nothing of their own: a drag scrolls the list, or turns the view.
        {"ScrollView", "List"},
        {"CameraInput", "Look around"},
        // Surfaces a drag works, by what the drag does.
        {"ThrowRangeButton", "Throw"},
        {"PlayRange", "Swing the toy"},
        {"UITouchPet/CameraRotate", "Stroke"},
        {"InputRange", "Look around"},
        {"LeadArea", "Lead"},
        {"Dropdown List", "List"},
        // A tap anywhere outside an open list closes it.
        {"Blocker", "Close the list"},
        // The walk: a tap on the view says where to go; the buttons show pictures.
        {"Panel/ScreenButton", "Where to go"},
        {"ControlGroup/RestButton", "Rest"},
        {"ControlGroup/ActionButton", "Sniff"},
        {"ControlGroup/DashButton", "Dash"},
        {"LeftRotate", "Rotate Left"},
        {"RightRotate", "Rotate Right"},
        {"ResultGroup/ResultButton", "Back to the room"},
        // The kennel's arrow buttons: back out of the detail or the selector, turn the view.
        {"ViewOneSelector/DetailBack", "Back"},
        {"SelectorCancelButton", "Back"},
        {"CamLeft", "Rotate Left"},
        {"CamRight", "Rotate Right"},
        {"CodeInput", "Transfer code"},
        {"PasswordInput", "Password"},
        {"Progress/Bar", "Download progress"},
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
        // Numbers shown beside a picture of what they count, read with it in words ("Points 650"):
        // the money display's, and what the game captions by the money it shows.
        {"Money", "Points"},
        {"Ticket01", "House tickets"},
        {"Ticket02", "Clothes tickets"},
        {"Ticket03", "Pet tickets"},
        {"Durable", "durability"},
        // The walk's gauges: how far it has come, and the goal at the gauge's end.
        {"WalkingRange/Current", "so far"},
        {"WalkingRange/Target", "goal"},
        {"FoundParam/Current", "so far"},
        {"FoundParam/Target", "goal"},
        {"MarkingParam/Current", "so far"},
        {"MarkingParam/Target", "goal"},
    });
}

}  // namespace Morvane
