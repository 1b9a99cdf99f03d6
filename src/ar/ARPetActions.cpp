// The AR screen's pet actions: looking at the player, a voice command, a random trick of the
// day, and furniture around the pet.
#include <algorithm>

#include "ar/ARRecordingController.h"
#include "content/master/Master.h"
#include "content/param/GameParam.h"
#include "content/text/TextData.h"
#include "core/EventNotifier.h"
#include "core/sound/Audio.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "pet/body/motion/AnimalMoveManager.h"
#include "pet/body/motion/AnimalMoves.h"
#include "pet/mind/walk/AnimalLocationMoves.h"
#include "save/UserData.h"
#include "voice/VoiceRecognitionAnimal.h"

namespace Morvane {

namespace {
using Type = EventNotifier::Type;

void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
template <class C>
void Show(const engine::Ref<C>& c, bool shown) {
    if (c) c->gameObject()->SetActive(shown);
}
}  // namespace

// ---- look

void ARRecordingController::StopLook() {
    // Only the timing routine ends here. The pet keeps the move it has, so a caller that wants
    // another one must ask for it.
    if (_lookRoutine.IsRunning()) StopRoutine(_lookRoutine);
    _lookRoutine = {};
}

void ARRecordingController::toLookButton() {
    if (isLock) return;
    Audio::PlaySE(Audio::SystemSE().callPet);
    // The lock holds for the button's wait and one more frame. A look already running is stopped
    // just before the new one starts, so two routines never take turns changing the pet's move.
    ButtonWait([this] {
        StartRoutine(waitFrame([this] {
            StopLook();
            _lookRoutine = StartRoutine(OnLookRoutine());
        }));
    });
}

// Works in three steps: idle, then attention on the player for a random time between kLookMin and
// kLookMax, then idle again. The pet is fetched anew after each wait because the raw pointer may
// no longer be valid by then; if it has gone, the routine ends or skips the last step.
engine::Routine ARRecordingController::OnLookRoutine() {
    float lookTime = engine::Random::Range(kLookMin, kLookMax);
    engine::GameObject* pet = Pet();
    if (!pet) co_return;
    engine::Ref<ARRecordingController> self(this);
    // Shared with the callback, which may still run after StopLook has ended this routine and its
    // local variables are gone.
    auto handed = std::make_shared<bool>(false);
    AnimalMoveManager::GetMoveManager(pet)->ChangeAnimalMove<AnimalMoveIdle>([self, handed](AnimalMoveIdle* m) {
        if (self) self->RecordMove(m);
        *handed = true;
    });
    while (!*handed) co_await engine::NextFrame();
    if (!(pet = Pet())) co_return;
    engine::Ref<engine::Transform> player(ARPlayer ? ARPlayer->transform() : nullptr);
    AnimalMoveManager::GetMoveManager(pet)->ChangeAnimalMove<AnimalAttentionLocation>([self, player](AnimalAttentionLocation* m) {
        if (!self) return;
        self->RecordMove(m);
        m->SetAttentionLocation(player.get());
    });
    // The time counts from the request for the attention move, not from its handover. With 2.0
    // seconds drawn and frames of 0.5, the loop ends after four frames.
    while (lookTime > 0.0f) {
        co_await engine::NextFrame();
        lookTime -= engine::Time::deltaTime();
    }
    if ((pet = Pet()))
        AnimalMoveManager::GetMoveManager(pet)->ChangeAnimalMove<AnimalMoveIdle>([self](AnimalMoveIdle* m) {
            if (self) self->RecordMove(m);
        });
    // Drops the handle of the routine that is just ending, so StopLook finds nothing to stop.
    _lookRoutine = {};
}

// ---- voice command

void ARRecordingController::UseVoiceMove(std::function<void()> then) {
    // The voice-commanded move plays each announced trick; the pet is given it only once.
    if (dynamic_cast<VoiceRecognitionAnimal*>(_currentMove.get())) {
        if (then) then();
        return;
    }
    engine::GameObject* pet = Pet();
    if (!pet) return;
    engine::Ref<ARRecordingController> self(this);
    // Here the follow-up waits for the handover, so a trick announced in it finds the move already
    // set up. Without a pet the follow-up is not called at all.
    AnimalMoveManager::GetMoveManager(pet)->ChangeAnimalMove<VoiceRecognitionAnimal>([self, then](VoiceRecognitionAnimal* move) {
        if (!self) return;
        self->RecordMove(move);
        move->SetVoiceRecognitionAnimal();
        if (then) then();
    });
}

void ARRecordingController::toVoiceButton() {
    engine::Log::Info("onVoiceButton");
    if (isLock || isCountdown) return;
    // One button starts and stops. A press during the countdown is ignored, and a press while
    // voice is on only sends the stop request; the listener added in startVoice then calls
    // endVoice, as it does for a stop sent from elsewhere.
    if (isVoice) {
        EventNotifier::Notify(Type::UI_OnStopRecorgingRequested);
        return;
    }
    isCountdown = true;
    StartRoutine(waitCountDown());
    // A look still running would put the pet back to idle when its time is up and so replace the
    // voice move.
    StopLook();
    UseVoiceMove(nullptr);
}

engine::Routine ARRecordingController::waitCountDown() {
    engine::Log::Info("startCountdown");
    engine::Ref<engine::Animator> countdown = ui ? ui->voice.CountDown : engine::Ref<engine::Animator>();
    Show(countdown, true);
    if (countdown) countdown->SetBool("In", true);
    // The animator needs a frame to act on the flag; tested at once, it might not be in
    // Countdown_In yet and the countdown would be skipped. Without an animator, voice starts after
    // this one frame.
    co_await engine::NextFrame();
    while (countdown && countdown->GetCurrentAnimatorStateInfo(0).IsName("Countdown_In")) co_await engine::NextFrame();
    if (countdown) countdown->SetBool("In", false);
    Show(countdown, false);
    startVoice();
}

void ARRecordingController::startVoice() {
    engine::Log::Info("startVoice");
    // From here the button is no longer ignored, and once isVoice is set below, its next press
    // means stop.
    isCountdown = false;
    if (ui) {
        Show(ui->voice.WaveAnim, true);
        if (ui->voice.WaveAnim) ui->voice.WaveAnim->SetBool("Active", true);
        if (ui->voice.micGage) ui->voice.micGage->fillAmount = 0.0f;
        Show(ui->voice.micGage, true);
    }
    // Non-zero while the listener is registered; OnDestroy reads it to know whether one is left to
    // remove.
    _voiceStopListener = 1;
    EventNotifier::AddListener(Type::UI_OnStopRecorgingRequested,
                               EventNotifier::WeakDelegate::Bind(this, [this](const std::any&) { endVoice(); }));
    EventNotifier::Notify(Type::UI_OnStartRecordingRequested, false);
    isVoice = true;
}

// Takes back what startVoice showed and registered. The pet is not given another move, so while
// the voice move stays current, the next use goes through the shortcut in UseVoiceMove.
void ARRecordingController::endVoice() {
    engine::Log::Info("endVoiceVoice");
    if (ui) {
        if (ui->voice.WaveAnim) ui->voice.WaveAnim->SetBool("Active", false);
        Show(ui->voice.WaveAnim, false);
        Show(ui->voice.micGage, false);
    }
    EventNotifier::RemoveListener(Type::UI_OnStopRecorgingRequested, this);
    _voiceStopListener = 0;
    isVoice = false;
}

// ---- random trick

void ARRecordingController::setActionList() {
    AnimalDataAccessorPtr record = PetRecord();
    actionCount = record ? record->Data().ARactionCount : 0;
    // Called before the table is looked up, so the count is shown even when there is no table.
    UpdateActionControls();
    ActionList.clear();
    auto table = GameParam::TrainingActionParam();
    if (!table) return;
    const auto& rows = table->Params();
    auto firstOf = [&rows](int itemId) -> const TrainingActionParam* {
        for (const auto& row : rows)
            if (row.ItemId == itemId) return &row;
        return nullptr;
    };
    std::vector<EActions> known;
    for (const auto& owned : UserData::GetBillingTrainingDataList())
        if (const TrainingActionParam* row = firstOf(owned.id)) known.push_back(row->Training);
    if (auto defaults = GameParam::DefaultItemsParam())
        for (const auto& item : defaults->Params())
            if (item.Category == DefaultItemCategory::Trick)
                if (const TrainingActionParam* row = firstOf(item.ItemId)) known.push_back(row->Training);
    for (const auto& row : rows)
        if (row.ItemId != -1 && std::find(known.begin(), known.end(), row.Training) != known.end())
            ActionList.push_back(row.Training);
}

// Above zero the counter shows and the button works; at exactly zero the miss button takes over.
void ARRecordingController::UpdateActionControls() {
    if (!ui) return;
    Show(ui->action.CountParent.get(), actionCount > 0);
    Show(ui->action.missButton, actionCount == 0);
    if (ui->action.actionButton) ui->action.actionButton->interactable(actionCount > 0);
    if (ui->action.CountText) ui->action.CountText->text(std::to_string(actionCount));
}

void ARRecordingController::toMissButton() {
    EventNotifier::Notify(Type::UI_DispPopUpDialog, TextData::GetText("ARPet_RandomAction_Miss"));
}

void ARRecordingController::toActionButton() {
    // No trick left, or none known to draw from: the count is kept.
    if (actionCount <= 0 || ActionList.empty()) return toMissButton();
    // The count is spent and written to the record before the save below, so the saved data
    // already holds the lower value.
    --actionCount;
    if (AnimalDataAccessorPtr record = PetRecord()) record->Data().ARactionCount = actionCount;
    UpdateActionControls();
    // The result is used directly as an index, so the range must leave out its upper bound.
    const EActions trick = ActionList[engine::Random::Range(0, static_cast<int>(ActionList.size()))];
    // Stand_Idle uses up a try but announces no trick, and the pet keeps its move.
    if (trick != EActions::Stand_Idle)
        UseVoiceMove([trick] { EventNotifier::Notify(Type::Voice_OnActionMatch, trick); });
    // Overrides UpdateActionControls, which has just enabled the button if tries are left. It
    // stays off during the save and for kActionButtonWait afterwards, which keeps two saves from
    // this button from overlapping.
    if (ui && ui->action.actionButton) ui->action.actionButton->interactable(false);
    EventNotifier::Notify(Type::GAME_StartAutoSave);
    engine::Ref<ARRecordingController> self(this);
    // The result of the save is not looked at: the finish notice and the wait follow either way.
    // The notice goes out even if this screen is gone, so the start notice does not stay
    // unanswered.
    UserData::SaveAsync([self](bool) {
        EventNotifier::Notify(Type::GAME_FinishAutoSave);
        if (self) self->StartRoutine(self->waitButtonActive());
    });
}

engine::Routine ARRecordingController::waitButtonActive() {
    co_await engine::WaitSeconds(kActionButtonWait);
    // After the last try the count is 0 and the button stays off.
    if (ui && ui->action.actionButton && actionCount > 0) ui->action.actionButton->interactable(true);
}

// ---- furniture

void ARRecordingController::setupInteriorList() {
    interiorParamList.clear();
    std::vector<SmallInteriorParam> placed;
    if (auto room = UserData::GetUserData().GetActiveRoom()) placed = room->smallInteriorParams;
    for (const auto& owned : UserData::GetInteriorDataList()) {
        if (owned.count < 1) continue;
        auto row = Master::Interior::GetParam(owned.id);
        if (!row || row->_.type != InteriorType::Small) continue;
        auto icon = std::make_shared<ARInteriorIconParam>();
        icon->id = owned.id;
        // Encodes the copies placed in the active room as a negative number: none gives -1, two
        // give -3.
        icon->count = -1 - static_cast<int>(std::count_if(placed.begin(), placed.end(),
                                                          [&](const SmallInteriorParam& p) { return p.id == owned.id; }));
        icon->sortPrio = row->_.sortPrio;
        icon->name = row->_.name;
        icon->description = row->_.description;
        interiorParamList.push_back(icon);
    }
}

void ARRecordingController::toInteriorButton() {
    engine::Log::Info("-- toInteriorButton");
    if (isLock || !ui || !ui->item.menuController) return;
    // Held for the whole visit to the menu and released in OnFadeOut. Meanwhile the screen's own
    // back handler stays registered but returns at once because of this lock.
    isLock = true;
    ShowBack(false);
    if (ui->select.selectAnim) ui->select.selectAnim->SetBool("In", false);
    ARInteriorMenuController* menu = ui->item.menuController.get();
    engine::Ref<ARRecordingController> self(this);
    menu->OnChangeSelectTarget = [self](int id, bool selected) {
        if (self) self->OnChangeSelectTarget(id, selected);
    };
    menu->OnFadeOut = [self] {
        if (self) self->OnFadeOut();
    };
    menu->OnSelectRemove = [] { engine::Log::Info("-- OnSelectRemove"); };
    menu->OnChangedTargetId([](int prev, int next, bool isNew) {
        engine::Log::Info("-- OnChangedTargetId : " + std::to_string(prev) + " / " + std::to_string(next) + " / " +
                          (isNew ? "True" : "False"));
    });
    // The menu copies the list but shares its entries, so flags set here and in
    // OnChangeSelectTarget are the ones it shows.
    for (const auto& entry : interiorParamList) entry->selected = entry->id == targetInterior;
    menu->Init(interiorParamList, targetInterior);
}

// Starts or ends the furniture when the choice really changes, and otherwise only updates the
// entry's flag. With 5 chosen and 7 selected, targetInterior becomes 7 and a later (5, false) ends
// nothing, since 5 is no longer the target. If (5, false) comes first, 5 is ended and the target
// is -1 until 7 is selected.
void ARRecordingController::OnChangeSelectTarget(int id, bool selected) {
    engine::Log::Info("-- OnChangeSelectTarget : " + std::to_string(id) + " / " + (selected ? "True" : "False"));
    ARInteriorMenuController* menu = ui ? ui->item.menuController.get() : nullptr;
    auto entry = std::find_if(interiorParamList.begin(), interiorParamList.end(), [id](const auto& e) { return e->id == id; });
    if (entry != interiorParamList.end() && ui && ui->ARInterior) {
        (*entry)->selected = selected;
        ARAnimalInterior* interior = ui->ARInterior.get();
        engine::Ref<ARRecordingController> self(this);
        if (selected && id != targetInterior) {
            targetInterior = id;
            // The menu's own lock, separate from the screen's: it refuses decide and back until
            // the load callback below clears it, which happens whether or not an object came.
            if (menu) menu->isLock(true);
            Show(ui->Loading.get(), true);
            interior->gameObject()->SetActive(true);
            interior->StartInterior(id, engine::Random::Range(0, 3), [self] {
                if (!self || !self->ui) return;
                if (auto* m = self->ui->item.menuController.get()) m->isLock(false);
                Show(self->ui->Loading.get(), false);
                // The furniture's own pet model stands in for the live pet, when it came.
                if (self->ui->ARInterior && self->ui->ARInterior->_interiorObject && self->floorManager)
                    self->floorManager->setAbleAnimal(false);
            });
        } else if (!selected && id == targetInterior) {
            targetInterior = -1;
            // Held separately from the screen, so the furniture's object is still hidden if the
            // screen goes away before the finish callback. The live pet returns only in that
            // callback.
            engine::Ref<engine::GameObject> anchor(interior->gameObject());
            interior->FinishInterior([self, anchor] {
                Show(anchor.get(), false);
                if (self && self->floorManager) self->floorManager->setAbleAnimal(true);
            });
        }
    }
    // Reached for an unknown id too, so the icons are refreshed in every case.
    if (menu) menu->UpdateIconList();
}

void ARRecordingController::OnFadeOut() {
    engine::Log::Info("-- OnFadeOut");
    isLock = false;
    ShowBack(true);
    if (ui && ui->select.selectAnim) ui->select.selectAnim->SetBool("In", true);
}

}  // namespace Morvane
