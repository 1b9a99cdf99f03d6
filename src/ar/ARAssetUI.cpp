/*
 * Ties the C++ members of the AR screen's components to the names the component registry knows
 * them by, and puts the screen in its starting state. The two RegisterType functions hand the
 * registry a type name and, for each field, a name with a way to reach the member. Start then
 * works on the object lists of one ARAssetUI instance and leaves the rest to the controller.
 */
#include "ar/ARAssetUI.h"

#include "ar/ARRecordingController.h"
#include "engine/ComponentRegistry.h"
#include "engine/ar/ARPlanes.h"

namespace Morvane {

// The screen starts in cat mode. The cat loop runs second, so an object listed in both dogMode and
// catMode ends up active. Empty entries in either list are skipped.
void ARAssetUI::Start() {
    for (const auto& o : dogMode)
        if (o) o->SetActive(false);
    for (const auto& o : catMode)
        if (o) o->SetActive(true);
}

// Each string is separate from the member it names: renaming a member changes only the accessor,
// while changing the string changes the name the registry knows. Spellings such as "rader" and
// "BackgrandBlur" are therefore part of the data's contract.
void ARAssetUI::RegisterType() {
    using U = ARAssetUI;
    // A pointer to member cannot reach into a nested struct, so the panel controls go through
    // FieldAt with a lambda and a dotted name, and the direct members use Field. The lambdas
    // return auto& so that the registry gets the member itself; a plain auto would return a copy
    // and the template's value would be lost. The flags recording.isRecording and popup.isPopup
    // are not registered, so they begin at their default, false.
    engine::ComponentRegistry::Register<ARAssetUI>("ARAssetUI")
        .FieldAt("rader.raderButton", [](U& u) -> auto& { return u.rader.raderButton; })
        .FieldAt("rader.raderAnim", [](U& u) -> auto& { return u.rader.raderAnim; })
        .FieldAt("rader.raderButtonAnim", [](U& u) -> auto& { return u.rader.raderButtonAnim; })
        .FieldAt("rader.goOutText", [](U& u) -> auto& { return u.rader.goOutText; })
        .FieldAt("select.selectAnim", [](U& u) -> auto& { return u.select.selectAnim; })
        .FieldAt("select.animalButton", [](U& u) -> auto& { return u.select.animalButton; })
        .FieldAt("select.photoButton", [](U& u) -> auto& { return u.select.photoButton; })
        .FieldAt("select.recordingButton", [](U& u) -> auto& { return u.select.recordingButton; })
        .FieldAt("select.lookButton", [](U& u) -> auto& { return u.select.lookButton; })
        .FieldAt("photo.parent", [](U& u) -> auto& { return u.photo.parent; })
        .FieldAt("photo.photoButton", [](U& u) -> auto& { return u.photo.photoButton; })
        .FieldAt("recording.parent", [](U& u) -> auto& { return u.recording.parent; })
        .FieldAt("recording.recordingButton", [](U& u) -> auto& { return u.recording.recordingButton; })
        .FieldAt("recording.recordingImage", [](U& u) -> auto& { return u.recording.recordingImage; })
        .FieldAt("recording.recordingGageImage", [](U& u) -> auto& { return u.recording.recordingGageImage; })
        .FieldAt("popup.popupAnim", [](U& u) -> auto& { return u.popup.popupAnim; })
        .FieldAt("popup.cancelButton", [](U& u) -> auto& { return u.popup.cancelButton; })
        .FieldAt("popup.enterButton_normal", [](U& u) -> auto& { return u.popup.enterButton_normal; })
        .FieldAt("popup.enterButton_cm", [](U& u) -> auto& { return u.popup.enterButton_cm; })
        .FieldAt("popup.description", [](U& u) -> auto& { return u.popup.description; })
        .FieldAt("popup.textYes", [](U& u) -> auto& { return u.popup.textYes; })
        .FieldAt("popup.textNo", [](U& u) -> auto& { return u.popup.textNo; })
        .FieldAt("voice.micButton", [](U& u) -> auto& { return u.voice.micButton; })
        .FieldAt("voice.micGage", [](U& u) -> auto& { return u.voice.micGage; })
        .FieldAt("voice.WaveAnim", [](U& u) -> auto& { return u.voice.WaveAnim; })
        .FieldAt("voice.CountDown", [](U& u) -> auto& { return u.voice.CountDown; })
        .FieldAt("action.actionButton", [](U& u) -> auto& { return u.action.actionButton; })
        .FieldAt("action.missButton", [](U& u) -> auto& { return u.action.missButton; })
        .FieldAt("action.CountText", [](U& u) -> auto& { return u.action.CountText; })
        .FieldAt("action.CountParent", [](U& u) -> auto& { return u.action.CountParent; })
        .FieldAt("item.itemButton", [](U& u) -> auto& { return u.item.itemButton; })
        .FieldAt("item.menuController", [](U& u) -> auto& { return u.item.menuController; })
        .Field("SizeDropdown", &U::SizeDropdown)
        .Field("BackgrandBlur", &U::BackgrandBlur)
        .Field("LightVolume", &U::LightVolume)
        .Field("recordingUI", &U::recordingUI)
        .Field("backButton", &U::backButton)
        .Field("dogMode", &U::dogMode)
        .Field("catMode", &U::catMode)
        .Field("RecordingCanvas", &U::RecordingCanvas)
        .Field("ARShadow", &U::ARShadow)
        .Field("ARInterior", &U::ARInterior)
        .Field("Loading", &U::Loading)
        .Field("DebugDogButon", &U::DebugDogButon)
        .Field("ForceAnimalButton", &U::ForceAnimalButton);
}

// This is the only place for this definition, although the class is declared in its own header; a
// second one in another source file would break the link.
void ARRecordingController::RegisterType() {
    using C = ARRecordingController;
    // All the fields here are direct members, so pointers to members are enough and no dotted
    // names are needed.
    engine::ComponentRegistry::Register<ARRecordingController>("ARRecordingController")
        .Field("recorder", &C::recorder)
        .Field("raycastManager", &C::raycastManager)
        .Field("floorManager", &C::floorManager)
        .Field("lightAdjustment", &C::lightAdjustment)
        .Field("ARPlayer", &C::ARPlayer)
        .Field("recordingCamera", &C::recordingCamera)
        .Field("buttonAnimWaitTime", &C::buttonAnimWaitTime);
}

}  // namespace Morvane
