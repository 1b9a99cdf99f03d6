/*
 * Helpers that let a voice screen work with parts that may be missing: showing, labelling and
 * binding skip a null part. Texts are looked up by key and dialogs are raised as notifications.
 * WithMicrophone and CountDown span several frames, so they test again that their objects exist
 * before using them.
 */
#include "voice/VoiceScreenParts.h"

#include "content/text/TextData.h"
#include "core/EventNotifier.h"
#include "core/PermissionUtility.h"
#include "voice/CVoiceInputManager.h"

namespace Morvane::VoiceScreen {

using Type = EventNotifier::Type;
using Status = PermissionUtility::PermissionStatus;

void Show(engine::Component* part, bool on) {
    if (part) part->gameObject()->SetActive(on);
}

void Show(engine::GameObject* part, bool on) {
    if (part) part->SetActive(on);
}

void Label(engine::Text* text, const char* key) {
    if (text) text->text(TextData::GetText(key));
}

void LabelChild(engine::Button* button, const char* key) {
    Label(button ? button->GetComponentInChildren<engine::Text>(true) : nullptr, key);
}

void Bind(engine::Button* button, std::function<void()> action) {
    if (!button) return;
    // Clearing first keeps a repeated Bind from running an action twice for one click.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(action));
}

void Popup(const char* key) { EventNotifier::Notify(Type::UI_DispPopUpDialog, TextData::GetText(key)); }
void Ask(const char* key) { EventNotifier::Notify(Type::UI_DispYesNoDialog, TextData::GetText(key)); }

void PermissionMessage(int status) {
    Popup(status == static_cast<int>(Status::Denied) ? "Permission_Microphone_Setting" : "Permission_Microphone");
}

void Wave(bool on) {
    CCommonVoiceUIController::WaveActivate(on);
    CCommonVoiceUIController::WaveAnimating(on);
}

void WithMicrophone(engine::Behaviour& owner, std::function<void()> granted) {
    PermissionUtility* permission = PermissionUtility::Instance();
    // Without the permission utility nothing can be asked; the general microphone message shows
    // and `granted` does not run.
    if (!permission) return PermissionMessage(static_cast<int>(Status::NotDetermined));
    engine::Ref<engine::Behaviour> alive(&owner);
    owner.StartRoutine(permission->RequestMicrophonePermission([alive, granted](Status status) {
        // The answer can come after the screen has closed, and `granted` may use that screen.
        if (!alive) return;
        if (status == Status::Authorized) {
            granted();
        } else {
            PermissionMessage(static_cast<int>(status));
        }
    }));
}

bool InCountDown(const engine::Animator* animator) {
    return animator && animator->GetCurrentAnimatorStateInfo(0).IsName("Countdown_In");
}

engine::Routine CountDown(engine::Ref<engine::GameObject> object, engine::Ref<engine::Animator> animator) {
    if (!object) co_return;
    object->SetActive(true);
    if (animator) {
        animator->SetBool("In", true);
        // The animator needs a frame to act on the bool; tested at once, it could still be in its
        // old state and the count-down would end immediately.
        co_await engine::NextFrame();
        while (animator && InCountDown(animator.get())) co_await engine::NextFrame();
        // Both objects may have been destroyed during the wait, so each is tested again.
        if (animator) animator->SetBool("In", false);
    }
    if (object) object->SetActive(false);
}

}  // namespace Morvane::VoiceScreen
