/*
 * Groups handles to the AR screen's controls into one plain struct for each panel, all held by
 * value in ARAssetUI, so a single component leads to the whole screen. The structs have no
 * behaviour of their own. RegisterType names the nested controls by panel and member, such as
 * "photo.parent", and Start picks which of the two mode lists is shown.
 */
#pragma once
// The AR screen's UI template ("ui_arscene"/"ARAsset"): its controls grouped by panel. Every
// field is template data; ARRecordingController drives them.
#include <vector>

#include "ar/ARFloor.h"
#include "ar/ARInteriorMenuController.h"
#include "ar/Recording.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace Morvane {

struct AR_RaderSet {
    engine::Ref<engine::Button> raderButton;
    engine::Ref<engine::Animator> raderAnim;        // bools "On" and "Disabled"
    engine::Ref<engine::Animator> raderButtonAnim;  // trigger "Pressed"
    // A list, so the same message can sit in several text objects.
    std::vector<engine::Ref<engine::Text>> goOutText;
};
struct AR_SelectSet {
    engine::Ref<engine::Animator> selectAnim;  // bool "In"
    engine::Ref<engine::Button> animalButton, photoButton, recordingButton, lookButton;
};
struct AR_PhotoSet {
    engine::Ref<engine::GameObject> parent;
    engine::Ref<engine::Button> photoButton;
};
struct AR_RecordingSet {
    engine::Ref<engine::GameObject> parent;
    engine::Ref<engine::Button> recordingButton;
    engine::Ref<engine::Image> recordingImage, recordingGageImage;
    // Run-time state, not registered as a template field; it starts false on each new instance.
    bool isRecording = false;
};
struct AR_PopupSet {
    engine::Ref<engine::Animator> popupAnim;  // bool "In"
    // Two separate confirm buttons share the one popup, its description and its cancel button.
    engine::Ref<engine::Button> cancelButton, enterButton_normal, enterButton_cm;
    engine::Ref<engine::Text> description;
    std::vector<engine::Ref<engine::Text>> textYes;
    engine::Ref<engine::Text> textNo;
    // Run-time state like isRecording, kept beside the controls it belongs to.
    bool isPopup = false;
};
struct AR_Voice {
    engine::Ref<engine::Button> micButton;
    engine::Ref<engine::Image> micGage;
    engine::Ref<engine::Animator> WaveAnim;   // bool "Active"
    engine::Ref<engine::Animator> CountDown;  // bool "In", state "Countdown_In"
};
struct AR_Action {
    engine::Ref<engine::Button> actionButton, missButton;
    engine::Ref<engine::Text> CountText;
    engine::Ref<engine::GameObject> CountParent;
};
struct AR_Item {
    engine::Ref<engine::Button> itemButton;
    engine::Ref<ARInteriorMenuController> menuController;
};

// A control added to one of the panels also needs an entry in RegisterType, or the template cannot
// fill it and its handle stays empty.
class ARAssetUI : public engine::Behaviour {
public:
    AR_RaderSet rader;
    AR_SelectSet select;
    AR_PhotoSet photo;
    AR_RecordingSet recording;
    AR_PopupSet popup;
    AR_Voice voice;
    AR_Action action;
    AR_Item item;
    engine::Ref<engine::Dropdown> SizeDropdown;
    engine::Ref<engine::Slider> BackgrandBlur;
    engine::Ref<engine::Slider> LightVolume;
    engine::Ref<RecordingUI> recordingUI;
    engine::Ref<engine::Button> backButton;
    // Start switches the objects of the first list off and those of the second on; empty handles
    // are allowed in both.
    std::vector<engine::Ref<engine::GameObject>> dogMode, catMode;
    engine::Ref<engine::Canvas> RecordingCanvas;
    engine::Ref<engine::GameObject> ARShadow;
    engine::Ref<ARAnimalInterior> ARInterior;
    engine::Ref<engine::GameObject> Loading;
    engine::Ref<engine::GameObject> DebugDogButon;
    engine::Ref<engine::Button> ForceAnimalButton;

    // Registers the type under the name "ARAssetUI".
    static void RegisterType();

protected:
    void Start() override;
};

}  // namespace Morvane
