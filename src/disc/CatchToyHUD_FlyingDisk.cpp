/*
 * Connects the disc game's logic to its menu controller and runs the dialogs and the count-down
 * that have to be waited for. Most calls pass straight to the controller and do nothing while
 * there is none, so the game can run without a menu. The selection id, the game class and the pet
 * names are held here and handed over once the menu instance exists. Waiting is done in routines
 * that register a listener, send a request and then check a shared flag each frame. The
 * competition version creates its menu only after a game class has been set.
 */
#include "disc/CatchToyHUD_FlyingDisk.h"

#include <any>
#include <memory>

#include "content/text/TextData.h"
#include "core/sound/Audio.h"
#include "disc/DiscMenuController.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"

namespace Morvane {

namespace {
using Ev = EventNotifier::Type;

// The yes/no dialog's answer, shared with its listener (which may outlive the routine).
struct Answer {
    // yes means something only once given is true; the waiting routine checks them in that order.
    bool given = false;
    bool yes = false;
    void operator()(const std::any& value) {
        given = true;
        // The pointer form of any_cast gives null for another type instead of throwing, so an
        // event without a bool counts as no.
        const bool* b = std::any_cast<bool>(&value);
        yes = b && *b;
    }
};
}  // namespace

// A null instance, or one without the controller, leaves the reference empty. A found controller
// is reset to distance 0 with no result shown, and receives the selection id that may have been
// chosen before it existed.
void CatchToyHUD_FlyingDisk::GetUIControllerComponent(engine::GameObject* instance) {
    _discController = engine::Ref<DiscMenuController>(instance ? instance->GetComponent<DiscMenuController>() : nullptr);
    SetCatchedDistance(0.0f, CatchObjectToy::RESULTTYPE::FAILED, false);
    SetFitstSelectId(_firstSelectID);
}

void CatchToyHUD_FlyingDisk::UpdateDurable() {
    if (_discController) _discController->UpdateDurable();
}

void CatchToyHUD_FlyingDisk::SetFitstSelectId(int id) {
    // Kept even without a controller, so that GetUIControllerComponent can apply it later.
    _firstSelectID = id;
    if (_discController) _discController->FirstSelectedId(id);
}

void CatchToyHUD_FlyingDisk::SetUIControllerPetStatusFillIn(int index, const AnimalDataAccessorPtr& accessor) {
    if (_discController) _discController->PetStatusFillIn(index, accessor.get());
}

void CatchToyHUD_FlyingDisk::SetUIControllerSwitchFade(bool fade) {
    if (_discController) _discController->SwitchFade(fade);
}

// Without a controller the answer is 0, which looks like a selected id 0; IsUIController tells the
// two apart.
int CatchToyHUD_FlyingDisk::GetUIControllerSelectID() { return _discController ? _discController->SelectId() : 0; }

bool CatchToyHUD_FlyingDisk::IsUIController() { return static_cast<bool>(_discController); }

void CatchToyHUD_FlyingDisk::SetUIControllerFinishThrow() {
    if (_discController) _discController->FinishThrowMode();
}

void CatchToyHUD_FlyingDisk::SetUIControllerDefaultToy() {
    if (_discController) _discController->SetDefaultToy();
}

void CatchToyHUD_FlyingDisk::SetCurrentPetInfoState(int index) {
    _currentIndex = index;
    if (_discController) _discController->SelectPetInfo(index);
}

// The distance is always updated, but the result type is displayed only when show is set. That is
// why the reset above can pass FAILED without it appearing.
void CatchToyHUD_FlyingDisk::SetCatchedDistance(float distance, CatchObjectToy::RESULTTYPE result, bool show) {
    if (!_discController) return;
    _discController->SetDistance(distance);
    if (show) _discController->DispResultType(result);
}

// Asks whether to quit and reports the outcome. A yes hands finishNotify on to the base class
// routine; a no calls it with false, so play can continue. The handle is cleared last on both
// paths.
engine::Routine CatchToyHUD_FlyingDisk::OnFinishCatchToyHUD(std::function<void(bool)> finishNotify) {
    _isManualQuitSelecting = true;
    auto answer = std::make_shared<Answer>();
    // Bound to a shared answer, so that a late dialog event after this routine is harmless.
    EventNotifier::AddOneListener(Ev::UI_OnOutYesNoDialog, [answer](const std::any& value) { (*answer)(value); });
    // Sent after the listener is in place, so even an immediate answer is caught.
    EventNotifier::Notify(Ev::UI_DispYesNoDialog, TextData::GetText(_isGame ? GAME_END_TEXT_ID : END_TEXT_ID));
    while (!answer->given) co_await engine::NextFrame();
    _isManualQuitSelecting = false;
    if (answer->yes) {
        co_await CatchToyHUD::OnFinishCatchToyHUD(finishNotify);
    } else if (finishNotify) {
        finishNotify(false);
    }
    _stateCoroutine.reset();
}

// The flag limits this to the time the quit question is open, so no other yes/no dialog is hidden.
// Hiding does not itself end the wait in OnFinishCatchToyHUD, which looks only for the answer
// event.
void CatchToyHUD_FlyingDisk::CallTimeLimit() {
    if (_isManualQuitSelecting) EventNotifier::Notify(Ev::UI_HideYesNoDialog);
}

void CatchToyHUD_FlyingDisk::RegisterType() {
    engine::ComponentRegistry::Register<CatchToyHUD_FlyingDisk>("CatchToyHUD_FlyingDisk").Extends<CatchToyHUD>();
}

// ---- the competition's HUD

void CatchToyHUD_FlyingDiskGame::CreateUIPrefabInstance() {
    // Held back until SetDiskGameClass has run, because the menu is given its class as soon as it
    // is found.
    if (_createUI) CatchToyHUD_FlyingDisk::CreateUIPrefabInstance();
}

void CatchToyHUD_FlyingDiskGame::GetUIControllerComponent(engine::GameObject* instance) {
    // The base call comes first, as it fills _discController, which everything below uses.
    CatchToyHUD_FlyingDisk::GetUIControllerComponent(instance);
    if (!_discController) return;
    _discController->SelectDiskClass(_currentGameClass);
    for (size_t i = 0; i < _animalNames.size(); ++i) _discController->SetPetName(static_cast<int>(i), _animalNames[i]);
}

// Has to be called before the menu is created: it only stores the class and permits creation, and
// a menu already on screen is not changed.
void CatchToyHUD_FlyingDiskGame::SetDiskGameClass(FlyingDiskClassSettings::FlyingDiskClass gameClass) {
    _currentGameClass = gameClass;
    _createUI = true;
}

void CatchToyHUD_FlyingDiskGame::SetTimer(float seconds) {
    if (_discController) _discController->SetTimer(seconds);
}

// Adds nothing itself; the caller keeps the score and passes the new total.
void CatchToyHUD_FlyingDiskGame::AddPoint(int competitor, int total) {
    if (_discController) _discController->SetPoint(competitor, total);
}

void CatchToyHUD_FlyingDiskGame::HiddenPoints() {
    if (_discController) _discController->HiddenPoint();
}

void CatchToyHUD_FlyingDiskGame::ShowCountdown(std::function<void()> finishNotify) {
    StartRoutine(OnShowCountdown(std::move(finishNotify)));
}

// Without a menu there is nothing to count, so finishNotify is called at once and the game still
// starts. Otherwise the listener is registered before the count-down begins, so that its end
// cannot be missed.
engine::Routine CatchToyHUD_FlyingDiskGame::OnShowCountdown(std::function<void()> finishNotify) {
    if (_discController) {
        auto ended = std::make_shared<bool>(false);
        EventNotifier::AddOneListener(Ev::UI_CompCountDownDiscMenu, [ended](const std::any&) { *ended = true; });
        _discController->StartCountDown();
        while (!*ended) co_await engine::NextFrame();
    }
    if (finishNotify) finishNotify();
}

void CatchToyHUD_FlyingDiskGame::ShowTimeup(bool show) {
    if (_discController) _discController->DispTimeUp(show);
}

void CatchToyHUD_FlyingDiskGame::ShowPoints() {
    if (_discController) _discController->DispResult();
}

void CatchToyHUD_FlyingDiskGame::ShowRewards(const AnimalDataAccessorPtr& accessor, int rank, std::function<void()> shownNotify) {
    // The caller is notified even when no reward can be shown, so a sequence waiting for it does
    // not stall. The jingle is skipped as well.
    if (!_discController) {
        if (shownNotify) shownNotify();
        return;
    }
    Audio::PlaySE(Audio::Jingle().snd_jg_1011);
    _discController->DispReward(accessor, rank, std::move(shownNotify));
}

void CatchToyHUD_FlyingDiskGame::ShowManualQuit(std::function<void()> finishNotify) {
    StartRoutine(OnShowManualQuit(std::move(finishNotify)));
}

// Shows a notice rather than a question: any closing event ends the wait, and its value is
// ignored. It works through events alone and so needs no menu controller.
engine::Routine CatchToyHUD_FlyingDiskGame::OnShowManualQuit(std::function<void()> finishNotify) {
    auto closed = std::make_shared<bool>(false);
    EventNotifier::AddOneListener(Ev::UI_OnOutDialog, [closed](const std::any&) { *closed = true; });
    EventNotifier::Notify(Ev::UI_DispPopUpDialog, TextData::GetText(QUIT_TEXT_ID));
    while (!*closed) co_await engine::NextFrame();
    if (finishNotify) finishNotify();
}

void CatchToyHUD_FlyingDiskGame::RegisterType() {
    engine::ComponentRegistry::Register<CatchToyHUD_FlyingDiskGame>("CatchToyHUD_FlyingDiskGame")
        .Extends<CatchToyHUD_FlyingDisk>();
}

}  // namespace Morvane
