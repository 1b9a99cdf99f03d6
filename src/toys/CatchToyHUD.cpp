/*
 * Connects a toy thrower to its on-screen menu by forwarding each request to a ThrowController
 * that exists only after the first successful Update. Until then the forwarding calls fall
 * through, so pets added early are kept in the animal list and their cards are filled in once a
 * selection routine finds the menu. Selection, the ending and the toy-broken message run as
 * routines sharing one handle, _stateCoroutine, which marks the HUD as busy and lets a parked
 * routine be resumed. Each of them reports back through the callbacks its caller hands in.
 */
#include "toys/CatchToyHUD.h"

#include "content/text/TextData.h"
#include "engine/ComponentRegistry.h"
#include "engine/assets/ObjectTree.h"
#include "toys/ThrowController.h"
#include "toys/ToyPlayShared.h"

namespace Morvane {

namespace {
using Ev = EventNotifier::Type;
}  // namespace

// ---- the menu

void CatchToyHUD::CreateUIPrefabInstance() {
    // Update calls this every frame, and the reset at the end makes the template itself the "not
    // built yet" flag. It is cleared even if no instance or no controller came out, so creation is
    // tried once. The pet count is sent after the controller is attached because AddAnimal may
    // have run before there was a menu to tell.
    if (!CatchToyUIObject) return;
    engine::GameObject* instance = engine::ObjectTree::Instantiate(*CatchToyUIObject, gameObject());
    if (instance) GetUIControllerComponent(instance);
    SetUIControllerPetMax();
    CatchToyUIObject.reset();
}

void CatchToyHUD::GetUIControllerComponent(engine::GameObject* instance) {
    _throwController = engine::Ref<ThrowController>(instance->GetComponent<ThrowController>());
}

void CatchToyHUD::UpdateDurable() {
    if (_throwController) _throwController->UpdateDurable();
}

void CatchToyHUD::SetUIControllerPetMax() {
    if (_throwController) _throwController->PetMax(AnimalCount());
}

void CatchToyHUD::SetUIControllerPetStatusFillIn(int index, const AnimalDataAccessorPtr& accessor) {
    if (_throwController) _throwController->PetStatusFillIn(index, accessor.get());
}

void CatchToyHUD::SetUIControllerSwitchFade(bool fade) {
    if (_throwController) _throwController->SwitchFade(fade);
}

// Without a menu the answer is 0, which a caller cannot tell from a real selection of id 0; the
// selection routines therefore wait for IsUIController first.
int CatchToyHUD::GetUIControllerSelectID() { return _throwController ? _throwController->SelectId() : 0; }

bool CatchToyHUD::IsUIController() { return static_cast<bool>(_throwController); }

void CatchToyHUD::SetUIControllerFinishThrow() {
    if (_throwController) _throwController->FinishThrowMode();
}

void CatchToyHUD::SetUIControllerDefaultToy() {
    if (_throwController) _throwController->SetDefaultToy();
}

// ---- pet cards

void CatchToyHUD::SetStartPetInfoState(int index) {
    // Out-of-range indexes and animals without an accessor leave the card untouched. The selection
    // routines rely on this when they run over the whole list.
    if (index < 0 || index >= AnimalCount() || !_animalData[index]._accessor) return;
    SetUIControllerPetStatusFillIn(index, _animalData[index]._accessor);
}

void CatchToyHUD::ChangeCurrentPetInfoState(int amount) {
    const int n = AnimalCount();
    // Wraps around the list once. With 3 animals, going +1 from index 2 gives 3 and then 0, and
    // going -1 from 0 gives -1 and then 2. Only one wrap is applied, so amount must stay within -n
    // to n for the result to be a valid index.
    int index = _currentIndex + amount;
    if (n > 0) {
        if (index < 0) index += n;
        else if (index >= n) index -= n;
    }
    SetCurrentPetInfoState(index);
}

void CatchToyHUD::SetCurrentPetInfoState(int index) {
    _currentIndex = index;
    if (_throwController) _throwController->SelectPetInfo(index);
}

void CatchToyHUD::AddAnimal(AnimalDataAccessorPtr accessor) {
    _animalData.emplace_back(std::move(accessor));
    // The new total goes out before the card is filled, so the menu knows of the added slot when
    // data for the last index arrives.
    SetUIControllerPetMax();
    SetStartPetInfoState(AnimalCount() - 1);
}

// ---- routines

void CatchToyHUD::StartState(engine::Routine routine) { _stateCoroutine = StartRoutine(std::move(routine)); }

void CatchToyHUD::OnEnable() {
    // Works only because _stateCoroutine still holds the parked routine; routines that ran to
    // their end have reset the handle, so they are not started again.
    if (_stateCoroutine.IsParked()) _stateCoroutine = StartRoutine(_stateCoroutine);
}

void CatchToyHUD::InitializeToySelect(SelectNotify changeSelectNotify, Action finishNotify) {
    StartState(OnInitializeToySelect(std::move(changeSelectNotify), std::move(finishNotify)));
}

engine::Routine CatchToyHUD::OnInitializeToySelect(SelectNotify changeSelectNotify, Action finishNotify) {
    co_await engine::NextFrame();
    while (!IsUIController()) co_await engine::NextFrame();
    // Fills every card now, since the calls made by AddAnimal before the menu existed had no
    // effect.
    for (int i = 0; i < AnimalCount(); ++i) SetStartPetInfoState(i);
    // The current id is reported one frame before finishNotify, so the thrower has already begun
    // creating that toy when it learns that the selection is done.
    if (changeSelectNotify) changeSelectNotify(GetUIControllerSelectID());
    co_await engine::NextFrame();
    if (finishNotify) finishNotify();
    _stateCoroutine.reset();
}

void CatchToyHUD::StartToySelect(SelectNotify changeSelectNotify, Action finishNotify) {
    StartState(OnToySelect(std::move(changeSelectNotify), std::move(finishNotify)));
}

engine::Routine CatchToyHUD::OnToySelect(SelectNotify changeSelectNotify, Action finishNotify) {
    co_await engine::NextFrame();
    while (!IsUIController()) co_await engine::NextFrame();
    for (int i = 0; i < AnimalCount(); ++i) SetStartPetInfoState(i);
    _cancelToySelect = false;
    SetUIControllerSwitchFade(false);
    const int selected = GetUIControllerSelectID();
    if (changeSelectNotify) changeSelectNotify(selected);
    co_await engine::NextFrame();
    // Named callables: GCC 12 destroys capturing lambda temporaries of a co_await twice.
    engine::Ref<CatchToyHUD> self(this);
    // Both callables hold a Ref instead of a bare this. Once the HUD is gone, cancel answers true,
    // which asks the wait to end, and selectId falls back to 0.
    const std::function<int()> selectId = [self] { return self ? self->GetUIControllerSelectID() : 0; };
    const std::function<bool()> cancel = [self] { return !self || self->_cancelToySelect; };
    co_await ToyHUDWaits::ReportSelection(this, GetFadeMenuType(), selectId, changeSelectNotify, cancel, selected);
    SetUIControllerSwitchFade(true);
    if (finishNotify) finishNotify();
    _stateCoroutine.reset();
}

void CatchToyHUD::FinishCatchToyHUD(std::function<void(bool)> finishNotify) {
    StartState(OnFinishCatchToyHUD(std::move(finishNotify)));
}

engine::Routine CatchToyHUD::OnFinishCatchToyHUD(std::function<void(bool)> finishNotify) {
    // With no menu there is no fade-out to wait for, so the end is reported at once.
    if (!IsUIController()) {
        if (finishNotify) finishNotify(true);
        co_return;
    }
    engine::Ref<CatchToyHUD> self(this);
    const std::function<void()> finishMenu = [self] {
        if (self) self->SetUIControllerFinishThrow();
    };
    co_await ToyHUDWaits::EventOrTimeout(this, GetOutMenuType(), FINISH_TIMEOUT, finishMenu);
    // Cleared before the callback, so a state that the callback starts keeps its own handle.
    _stateCoroutine.reset();
    if (finishNotify) finishNotify(true);
}

void CatchToyHUD::StartBreakToyDialog(bool empty, Action finishNotify) { StartState(OnBreakToyDialog(empty, std::move(finishNotify))); }

engine::Routine CatchToyHUD::OnBreakToyDialog(bool empty, Action finishNotify) {
    co_await engine::NextFrame();
    co_await ToyHUDWaits::BreakDialog(this);
    // empty comes from the wear result in the thrower; the switch to the default toy happens only
    // after the dialog wait is over, and before the caller reopens the choice.
    if (empty) SetUIControllerDefaultToy();
    if (finishNotify) finishNotify();
    _stateCoroutine.reset();
}

// ---- the throw phases

void CatchToyHUD::SetStandbyMode() {
    // The thrower steps through StandBy, Draw, Throw and Receive, then returns to StandBy for the
    // next round. When the player picks the toy up himself, Receive is skipped.
    if (_throwController) _throwController->ChangeGameState(ThrowController::GameState::StandBy);
}

void CatchToyHUD::SetDrawMode() {
    if (_throwController) _throwController->ChangeGameState(ThrowController::GameState::Draw);
}

void CatchToyHUD::SetThrowMode() {
    if (_throwController) _throwController->ChangeGameState(ThrowController::GameState::Throw);
}

void CatchToyHUD::SetReceiveMode() {
    if (_throwController) _throwController->ChangeGameState(ThrowController::GameState::Receive);
}

void CatchToyHUD::ChangeCameraMode(bool fix) {
    if (_throwController) _throwController->SelectCameraMode(fix ? ThrowController::CameraMode::Fix : ThrowController::CameraMode::Pet);
}

void CatchToyHUD::ShowPickupGuide(bool show) {
    if (_throwController) _throwController->DispGuidePickUp(show);
}

void CatchToyHUD::OpenInformationDialog(const std::string& textId) {
    EventNotifier::Notify(Ev::UI_DispInformationWithoutButton, TextData::GetText(textId));
}

void CatchToyHUD::CloseInformationDialog() { EventNotifier::Notify(Ev::UI_HideInformation); }

void CatchToyHUD::RegisterType() {
    engine::ComponentRegistry::Register<CatchToyHUD>("CatchToyHUD").Field("CatchToyUIObject", &CatchToyHUD::CatchToyUIObject);
}

}  // namespace Morvane
