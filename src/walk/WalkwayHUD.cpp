/*
 * Carries the walk's requests to the screen and the dialogs. Screen calls are forwarded to the
 * WalkController that Update creates; dialogs and notices go out as EventNotifier events, and for
 * the two dialogs a routine waits over frames for the answer before calling back. _isFinish, set
 * by AllHide, refuses new notices and cuts a running one short. The effects and the night light
 * work apart from this, as routines that follow a transform frame by frame.
 */
#include "walk/WalkwayHUD.h"

#include <memory>

#include "content/text/TextData.h"
#include "core/EventNotifier.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/assets/ObjectTree.h"
#include "engine/render/ParticleSystem.h"
#include "ui/Dialog.h"
#include "walk/WalkController.h"
#include "walk/WalkwayAnimal.h"

namespace Morvane {
namespace {

using Ev = EventNotifier::Type;

// Listens once for `ev` through a persistent listener owned by `owner`, so that the wait can
// remove it again; `fired` turns true with the event's argument in `answer`.
struct EventWait {
    // Shared, because the listener's lambda keeps its own copies of the pointers and writes
    // through them; the waiting routine reads the same values.
    std::shared_ptr<bool> fired = std::make_shared<bool>(false);
    std::shared_ptr<std::any> answer = std::make_shared<std::any>();
    EventNotifier::WeakDelegate listener;
    Ev ev;
    // Create the wait before sending the event that opens the dialog, so that an answer given at
    // once isn't lost, and call Remove when done, as no destructor does it.
    EventWait(const engine::Object* owner, Ev type) : ev(type) {
        listener = EventNotifier::WeakDelegate::Bind(owner, [fired = fired, answer = answer](const std::any& arg) {
            *fired = true;
            *answer = arg;
        });
        EventNotifier::AddListener(ev, listener);
    }
    void Remove() const { EventNotifier::RemoveListener(ev, listener); }
};

}  // namespace

// ---- the screen --------------------------------------------------------------------------------

void WalkwayHUD::Update() {
    if (!WalkwayHUDObject) return;
    // The template doubles as the request: it is taken out before the screen is created, so
    // creation is tried once, even if it fails.
    auto screenTemplate = std::move(WalkwayHUDObject);
    WalkwayHUDObject.reset();
    engine::GameObject* screen = engine::Instantiate(screenTemplate, gameObject());
    if (screen == nullptr) return;
    if (auto* controller = screen->GetComponent<WalkController>()) _walkHUDController = engine::Ref<WalkController>(controller);
    else engine::Object::Destroy(screen);
}

void WalkwayHUD::SetWalkwayTargetValues(const WalkwayPurposeParam& purpose) {
    StartRoutine(OnSetWalkwayTargetValues(purpose));
}

// The purpose is taken by value because the routine can outlive the caller's object while it waits
// for the screen.
engine::Routine WalkwayHUD::OnSetWalkwayTargetValues(WalkwayPurposeParam purpose) {
    while (!_initialized || !_walkHUDController) co_await engine::NextFrame();
    _walkHUDController->SetWalkParameTargetRange(purpose.range);
    _walkHUDController->SetWalkParameTargetFound(purpose.search);
    _walkHUDController->SetWalkParameTargetMarking(purpose.marking);
}

void WalkwayHUD::SetTotalWalkRange(float metres) {
    if (_walkHUDController) _walkHUDController->SetWalkParameCurrentRange(static_cast<int>(metres));
}
void WalkwayHUD::SetSearchCount(int count) {
    if (_walkHUDController) _walkHUDController->SetWalkParameCurrentFound(count);
}
void WalkwayHUD::SetMarkingCount(int count) {
    if (_walkHUDController) _walkHUDController->SetWalkParameCurrentMarking(count);
}
// The gauge shows what is used up, the opposite of stamina: 0.3 left gives 0.7.
void WalkwayHUD::SetDashGauge(float stamina, bool) {
    if (_walkHUDController) _walkHUDController->SetDashGauge(1.0f - stamina);
}
void WalkwayHUD::EnableButtons(bool rest, bool dash, bool action) {
    if (_walkHUDController) _walkHUDController->SetButtonState(rest, dash, action);
}
void WalkwayHUD::PressedRestButton() {
    if (_walkHUDController) _walkHUDController->PressedRestButton();
}
void WalkwayHUD::PressedDashButton() {
    if (_walkHUDController) _walkHUDController->PressedDashButton();
}
void WalkwayHUD::ChageFinishButtonType(bool standard) {
    if (_walkHUDController) _walkHUDController->ChageFinishButtonType(standard);
}
void WalkwayHUD::SetOperationCamera(bool camera) {
    if (_walkHUDController) _walkHUDController->ChangeOperationCamera(camera);
}
void WalkwayHUD::SetOperationHandheld(bool handheld) {
    if (_walkHUDController) _walkHUDController->ChangeOperationsHandheld(handheld);
}
void WalkwayHUD::SetAttentionVisible(bool visible) {
    if (_walkHUDController) _walkHUDController->SetAttentionVisible(visible);
}
void WalkwayHUD::UpdateAttentionPosition(const glm::vec3& world) {
    if (_walkHUDController) _walkHUDController->UpdateAttentionPosition(world);
}

// ---- dialogs and notices -------------------------------------------------------------------------

void WalkwayHUD::StartPrevisousDialog(std::function<void()> finishNotify) {
    StartRoutine(OnStartPrevisousDialog(std::move(finishNotify)));
}

engine::Routine WalkwayHUD::OnStartPrevisousDialog(std::function<void()> finishNotify) {
    const EventWait wait(this, Ev::UI_OnOutDialog);
    EventNotifier::Notify(Ev::UI_DispStartDialog);
    while (!*wait.fired) co_await engine::NextFrame();
    // Removed before the callback, which may then open another dialog without this listener still
    // in place.
    wait.Remove();
    if (finishNotify) finishNotify();
}

void WalkwayHUD::FinishDialog(std::function<void(bool)> finishNotify) {
    StartRoutine(OnFinishDialog(std::move(finishNotify)));
}

engine::Routine WalkwayHUD::OnFinishDialog(std::function<void(bool)> finishNotify) {
    const EventWait wait(this, Ev::UI_OnOutYesNoDialog);
    EventNotifier::Notify(Ev::UI_DispYesNoDialog, TextData::GetText("Walkway_End"));
    while (!*wait.fired) co_await engine::NextFrame();
    wait.Remove();
    // The pointer form of any_cast gives null for another type instead of throwing, so an answer
    // that isn't a bool counts as no.
    const bool* yes = std::any_cast<bool>(wait.answer.get());
    if (finishNotify) finishNotify(yes != nullptr && *yes);
}

void WalkwayHUD::GetTreasure(int itemID, int itemNum) { StartRoutine(OnGetTreasure(itemID, itemNum)); }

engine::Routine WalkwayHUD::OnGetTreasure(int itemID, int itemNum) {
    if (_isFinish) co_return;
    _isGetTreasureDialog = true;
    EventNotifier::Notify(Ev::UI_DispGetTreasure, PopupTreasure::TreasureInfo(itemID, itemNum));
    float left = 2.0f;
    // This wait keeps the frame that opened the notice out of the 2 s. After it, time is taken off
    // first and a frame awaited only if some is left: at 0.5 s a frame, the fourth subtraction
    // reaches 0 and the notice goes at once.
    co_await engine::NextFrame();
    while (left > 0.0f && !_isFinish) {
        left -= engine::Time::deltaTime();
        if (left > 0.0f) co_await engine::NextFrame();
    }
    EventNotifier::Notify(Ev::UI_HideGetTreasure);
    _isGetTreasureDialog = false;
}

bool WalkwayHUD::IsGetTreasureDirection() const { return _walkHUDController && _isGetTreasureDialog; }

// Closes the walk buttons while the text is up; CloseInformationDialog opens them again, so the
// two calls belong together.
void WalkwayHUD::OpenInformationDialog(const std::string& textID) {
    if (_isFinish) return;
    if (_walkHUDController && _walkHUDController->GetWalkButton()) _walkHUDController->GetWalkButton()->Close();
    EventNotifier::Notify(Ev::UI_DispInformation, TextData::GetText(textID));
}

void WalkwayHUD::CloseInformationDialog() {
    if (_walkHUDController && _walkHUDController->GetWalkButton()) _walkHUDController->GetWalkButton()->Open();
    EventNotifier::Notify(Ev::UI_HideInformation);
}

void WalkwayHUD::CloseTreasureDialog() { EventNotifier::Notify(Ev::UI_HideGetTreasure); }

// The flag is set first: from then on GetTreasure and OpenInformationDialog do nothing, and a
// notice still counting down ends on its next pass. Closing the information also opens the walk
// buttons.
void WalkwayHUD::AllHide() {
    _isFinish = true;
    CloseTreasureDialog();
    CloseInformationDialog();
}

// ---- effects -------------------------------------------------------------------------------------

void WalkwayEffectControlBase::Play() {
    auto systems = gameObject()->GetComponentsInChildren<engine::ParticleSystem>(false);
    // The first system speaks for the whole group. While it hasn't stopped, a call changes
    // nothing, so Play can be repeated each frame without restarting the particles.
    if (systems.empty() || !systems.front()->isStopped()) return;
    for (auto* system : systems) system->Play();
}

void WalkwayEffectControlBase::Stop() {
    for (auto* system : gameObject()->GetComponentsInChildren<engine::ParticleSystem>(false)) system->Stop();
}

// The same target only gets its 0.5 s renewed; another target replaces the running routine. For
// null no new routine is started to follow or to time the effect.
void WalkwayEffectControl::Play(engine::Transform* connect) {
    WalkwayEffectControlBase::Play();
    if (_process.IsRunning()) {
        if (_connectTransform.get() == connect) {
            _continueTime = 0.5f;
            return;
        }
        StopRoutine(_process);
    }
    _connectTransform = engine::Ref<engine::Transform>(connect);
    if (connect != nullptr) _process = StartRoutine(Follow(glm::vec3(0.0f, 0.15f, 0.0f)));
    _continueTime = 0.5f;
}

void WalkwayEffectControl::Stop() {
    WalkwayEffectControlBase::Stop();
    if (_process.IsRunning()) StopRoutine(_process);
    _process = {};
    _connectTransform.reset();
}

// Lasts as long as Play keeps renewing the time: from a renewed 0.5 s, frames of 0.125 s give four
// passes, then Stop halts the particles. A vanished target ends it the same way.
engine::Routine WalkwayEffectControl::Follow(glm::vec3 offset) {
    while (_connectTransform && _continueTime > 0.0f) {
        transform()->position(_connectTransform->position() + offset);
        _continueTime -= engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    Stop();
}

void WalkwayEffects::Start() {
    _increaseControl = engine::Ref<WalkwayEffectControl>(CreateEffects(IncreaseGratification));
    _digControl = engine::Ref<WalkwayEffectControl>(CreateEffects(DigSmoke));
    _dirtyControl = engine::Ref<WalkwayEffectControl>(CreateEffects(DirtyDemerit));
    StopAll();
}

// A missing template gives null, which Play and Stop accept, so one effect can be left out without
// touching the others.
WalkwayEffectControl* WalkwayEffects::CreateEffects(const std::shared_ptr<engine::TemplateAsset>& effect) {
    if (!effect) return nullptr;
    engine::GameObject* copy = engine::Instantiate(effect, gameObject());
    return copy ? copy->AddComponent<WalkwayEffectControl>() : nullptr;
}

void WalkwayEffects::Play(WalkwayEffectControl* control, engine::Transform* target) {
    if (control) control->Play(target);
}

void WalkwayEffects::Stop(WalkwayEffectControl* control) {
    if (control) control->Stop();
}

void WalkwayEffects::StopAll() {
    Stop(_increaseControl.get());
    Stop(_digControl.get());
    Stop(_dirtyControl.get());
}

// ---- the night light -----------------------------------------------------------------------------

void WalkwaySpotLight::StartSpotLight(WalkwayAnimal* pet) {
    _walkwayAnimal = engine::Ref<engine::Transform>(pet ? pet->transform() : nullptr);
    StopSpotLight();
    _process = StartRoutine(Follow());
}

// Only the following ends here; the light stays where it last stood.
void WalkwaySpotLight::StopSpotLight() {
    if (_process.IsRunning()) StopRoutine(_process);
    _process = {};
}

engine::Routine WalkwaySpotLight::Follow() {
    if (!_walkwayAnimal) co_return;
    while (_walkwayAnimal) {
        const glm::vec3 pet = _walkwayAnimal->position();
        // For a pet at the origin whose forward is (0, 0, 1) the default values give (0, 2.5,
        // -10), and LookAt then aims back at the pet.
        transform()->position(pet - _walkwayAnimal->forward() * _distance + glm::vec3(0.0f, 1.0f, 0.0f) * _height);
        transform()->LookAt(pet, glm::vec3(0.0f, 1.0f, 0.0f));
        co_await engine::NextFrame();
    }
}

}  // namespace Morvane
