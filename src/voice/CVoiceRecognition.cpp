/*
 * Runs the voice-trick mode from a single coroutine and contains its trick selection screen.
 * StartRecognization stores the pet, its data and two callbacks, then starts the coroutine, which
 * builds the camera behind the loading wipe, opens the selection and waits frame by frame for
 * m_ReturnFlag. Screens hand over to one another through SwitchUITo, which hides the current one
 * before it shows the next, and they share the chosen trick through the controller's
 * _currentAction. A screen needs its SetUp before its first showing, because that installs the
 * handler SetActive runs; Start does this for the screens that are assigned.
 */
#include "voice/CVoiceRecognition.h"

#include <algorithm>
#include <map>

#include "content/param/GameParam.h"
#include "content/text/TextData.h"
#include "core/AndroidBackKey.h"
#include "core/EventNotifier.h"
#include "core/sound/Audio.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/assets/ObjectTree.h"
#include "pet/body/motion/AnimalMoveManager.h"
#include "pet/body/motion/AnimalMoves.h"
#include "pet/camera/OffsetRotationCamera.h"
#include "pet/mind/AnimalThinkBase.h"
#include "progress/tutorial/Tutorial.h"
#include "save/CVoiceUtil.h"
#include "save/UserData.h"
#include "ui/Loading.h"
#include "ui/PinchInOut.h"
#include "ui/SwipeInput.h"
#include "ui/menu/PetInfo.h"
#include "voice/CVoiceScreens.h"
#include "voice/VoiceRecognitionAnimal.h"
#include "voice/VoiceScreenParts.h"

namespace Morvane {

using namespace VoiceScreen;
using Type = EventNotifier::Type;
using EState = CVoiceRecognition::EState;

// ---- the icon

void UITrainingActionIcon::SetParam(const IItemData& data) {
    // Data of another item type leaves the icon as it was.
    const auto* d = dynamic_cast<const TrainingActionData*>(&data);
    if (!d) return;
    _action = d->Action;
    if (_image) _image->sprite = d->SpriteReference;
    if (_text) _text->text(d->TextMessage);
    _isLock = d->IsLock;
    Show(_checkMark.get(), d->IsCheckMark);
    if (_isLock) Lock();
}

// Changes the look and the button; the _isLock flag that the click handler tests is set by
// SetParam.
void UITrainingActionIcon::Lock() {
    Show(_lock.get(), true);
    if (_button) _button->interactable(false);
}

// ---- the screens' base

void CVoiceUI::SetUp(CVoiceRecognition* parent) {
    // SetDelegate is virtual, so this installs the handler of the concrete screen. It has to
    // happen here, before the derived SetUp ends with SetActive(false), which already runs that
    // handler.
    m_Parent = parent;
    SetDelegate();
}

// Afterwards SetActive only switches the object, since the handler is gone, and code that tests
// m_Parent does nothing.
void CVoiceUI::Terminate() {
    RemoveBackKey();
    m_Parent = nullptr;
    m_OnActivated = nullptr;
}

// The handler runs between the two state changes: the object is already switched, but
// m_IsActivated still holds the previous value until the handler returns.
void CVoiceUI::SetActive(bool active) {
    gameObject()->SetActive(active);
    if (m_OnActivated) m_OnActivated(active);
    m_IsActivated = active;
}

// Adding and removing each build their own handler from the same object and method, so removal
// relies on two such handlers comparing equal.
void CVoiceUI::AddBackKey() { AndroidBackKey::AndroidBackKeyEvent += AndroidBackKey::Handler::Bind(this, &CVoiceUI::OnBackButton); }
void CVoiceUI::RemoveBackKey() { AndroidBackKey::AndroidBackKeyEvent -= AndroidBackKey::Handler::Bind(this, &CVoiceUI::OnBackButton); }

// ---- the trick selection

void CUISelectAction::SetUp(CVoiceRecognition* parent) {
    CVoiceUI::SetUp(parent);
    if (m_ItemWindow) m_ItemWindow->Initialize(0);
    Bind(m_DecideButton.get(), [this] { OnItemDecide(); });
    Bind(m_ReturnButton.get(), [this] { OnBackButton(); });
    Bind(m_VoicePreviewButton.get(), [this] {
        if (!m_Parent) return;
        Audio::PlaySE(Audio::SystemSE().next);
        // The preview can be opened from the selection or from the record screen, so it is told
        // each time where its back button leads.
        m_Parent->SetVoicePreviewReturnState(EState::SelectAction);
        m_Parent->SwitchUITo(EState::VoicePreview);
    });
    Bind(m_ActionPreviewButton.get(), [this] {
        if (!m_Parent) return;
        Audio::PlaySE(Audio::SystemSE().next);
        m_Parent->SwitchUITo(EState::ActionPreview);
    });
    Label(m_WindowMainText.get(), "Voice_WindowMain");
    Label(m_VoicePreviewText.get(), "Voice_VoicePreview");
    Label(m_ActionPreviewText.get(), "Voice_ActionPreview");
    Label(m_DecideText.get(), "Voice_Decide");
    // Goes through the handler as well, so the screen starts hidden, without listeners and without
    // the back key.
    SetActive(false);
}

void CUISelectAction::SetDelegate() {
    m_OnActivated = [this](bool on) {
        Listen(on);
        if (on) {
            if (m_ItemWindow) m_ItemWindow->FadeWindow(true);  // the list starts faded out
            // The list is rebuilt at each showing, so a voice registered on the record screen has
            // its check mark when the player comes back.
            SetUpActionButtons();
            if (!_tutorialLocked) AddBackKey();
        } else {
            RemoveBackKey();
        }
    };
}

// The listeners go first, then the base drops the back key, the parent and the handler.
void CUISelectAction::Terminate() {
    Listen(false);
    CVoiceUI::Terminate();
}

void CUISelectAction::Listen(bool on) {
    using D = EventNotifier::WeakDelegate;
    const D dialog = D::Bind(this, &CUISelectAction::OnOutDialog);
    const D pressed = D::Bind(this, &CUISelectAction::OnActionPressed);
    // Both listeners are removed before they are added, so a repeated call with true still leaves
    // each of them registered once.
    EventNotifier::RemoveListener(Type::UI_OnOutYesNoDialog, dialog);
    EventNotifier::RemoveListener(Type::UI_OnActionPressed, pressed);
    if (!on) return;
    EventNotifier::AddListener(Type::UI_OnOutYesNoDialog, dialog);
    EventNotifier::AddListener(Type::UI_OnActionPressed, pressed);
}

// The flag is kept even while the screen is hidden, because the handler reads it at the next
// showing. On a visible screen the back key follows at once: the first showing has already added
// it by the time the tutorial locks the screen.
void CUISelectAction::TutorialLock(bool isLock) {
    _tutorialLocked = isLock;
    if (!m_IsActivated) return;
    isLock ? RemoveBackKey() : AddBackKey();
}

// Builds the icons from the parameter table, limited to the tricks the player has, and orders them
// by item id. Example: rows with item ids 2, -1 and 0, where both real tricks are owned, get
// sprites 0 and 1 in table order; the map then puts id 0 (sprite 1) before id 2 (sprite 0).
void CUISelectAction::SetUpActionButtons() {
    if (!m_Parent) return;
    auto table = GameParam::TrainingActionParam();
    const auto& registered = m_Parent->RegisteredActions();
    std::map<int, TrainingActionData> filed;
    int rows = 0;
    if (table) {
        const auto& params = table->Params();
        rows = static_cast<int>(params.size());
        size_t i = 0;  // the rows offered as tricks, shown or not
        for (const TrainingActionParam& row : params) {
            if (row.ItemId == -1) continue;
            // Counted before the ownership test, so a trick keeps its sprite whichever others the
            // player has. Counting only the owned ones would shift the pictures.
            const size_t sprite = i++;
            if (std::find(registered.begin(), registered.end(), row.Training) == registered.end()) continue;
            TrainingActionData d;
            d.Action = row.Training;
            // With fewer sprites than tricks, the remaining icons get a null sprite.
            if (sprite < m_Sprites.size()) d.SpriteReference = m_Sprites[sprite];
            d.TextMessage = TextData::GetText("Voice_UnlockCondition");
            d.IsCheckMark = CVoiceUtil::IsValid(row.Training);
            // emplace keeps the first entry, so a second row with the same item id is dropped.
            filed.emplace(row.ItemId, std::move(d));
        }
    }
    m_ActionData.clear();
    // Only ids from 0 to the row count minus 1 are shown: with 3 rows, id 2 stays and id 3 is left
    // out.
    for (const auto& [itemId, d] : filed)
        if (itemId >= 0 && itemId < rows) m_ActionData.push_back(d);
    if (!m_ItemWindow) return;
    std::vector<const IItemData*> items;
    // These pointers lead into m_ActionData, which is complete at this point. Adding to it later
    // could move its elements and leave the pointers dangling.
    for (const TrainingActionData& d : m_ActionData) items.push_back(&d);
    m_ItemWindow->ChangeItemList(items, [this](IItemIcon* icon, int index) { OnItemCreated(icon, index); });
    // The cursor stays on the current trick (the first one at first).
    auto current = std::find_if(m_ActionData.begin(), m_ActionData.end(),
                                [this](const TrainingActionData& d) { return d.Action == m_Parent->CurrentAction(); });
    // A current trick that is not in the list falls back to index 0; with an empty list Select
    // rejects that index and the current trick stays unchanged.
    Select(current == m_ActionData.end() ? 0 : static_cast<int>(current - m_ActionData.begin()));
}

// Moves the window's index, the visible cursor and the controller's current trick together, so
// that a click, the decide button and the other screens refer to the same trick. An index outside
// the list changes nothing.
void CUISelectAction::Select(int index) {
    if (index < 0 || index >= static_cast<int>(m_ActionData.size())) return;
    if (m_ItemWindow) {
        m_ItemWindow->CurrentIndex = index;
        m_ItemWindow->SetCursor(index);
    }
    if (m_Parent) m_Parent->ChangeCurrentAction(m_ActionData[static_cast<size_t>(index)].Action);
}

void CUISelectAction::OnItemCreated(IItemIcon* icon, int index) {
    auto* item = dynamic_cast<UITrainingActionIcon*>(icon);
    if (!item) return;
    // The click handler can outlive the icon, so it keeps a Ref that it can test instead of the
    // raw pointer.
    engine::Ref<UITrainingActionIcon> ref(item);
    Bind(item->ItemButton(), [this, ref, index] {
        if (!ref || ref->IsLock()) return;
        // A click on the icon under the cursor counts as a decision. With the cursor on 1, a first
        // click on 3 selects it and a second click on 3 decides.
        if (m_ItemWindow && m_ItemWindow->CurrentIndex == index) return OnItemDecide();
        Select(index);
        Audio::PlaySE(Audio::SystemSE().select);
    });
}

void CUISelectAction::OnItemDecide() {
    // The back key is taken off before a question or a screen change; OnOutDialog puts it back
    // when the answer is no.
    RemoveBackKey();
    Audio::PlaySE(Audio::SystemSE().decide);
    Decide();
}

void CUISelectAction::Decide() {
    if (!m_Parent) return;
    // Only a trick that already has a valid voice needs the question; the others go straight to
    // recording.
    if (CVoiceUtil::IsValid(m_Parent->CurrentAction())) {
        _asking = true;
        Ask("Voice_RegistedDialog");
        return;
    }
    m_Parent->SwitchUITo(EState::VoiceRecord);
}

void CUISelectAction::OnOutDialog(const std::any& arg) {
    // The dialog event does not say who asked, so _asking filters out answers to questions that
    // this screen did not put.
    if (!m_IsActivated || !_asking || !m_Parent) return;
    _asking = false;
    // An argument that is not a bool counts as no.
    const bool* yes = std::any_cast<bool>(&arg);
    if (yes && *yes) {
        m_Parent->SwitchUITo(EState::VoiceRecord);
    } else {
        AddBackKey();
    }
}

void CUISelectAction::OnActionPressed(const std::any& arg) {
    const EActions* action = std::any_cast<EActions>(&arg);
    if (m_IsActivated && m_Parent && action && *action == m_Parent->CurrentAction()) Decide();
}

void CUISelectAction::OnBackButton() {
    Audio::PlaySE(Audio::SystemSE().back);
    // This only raises a flag; the coroutine notices it on a later frame and winds the mode down.
    if (m_Parent) m_Parent->BackToMainMenu();
    RemoveBackKey();
}

// ---- the controller

std::vector<EActions> CVoiceRecognition::SetActions() {
    // Both sources give item ids, which are looked up in the parameter table; an id without a row
    // there is skipped. A trick found in both sources stays in the result twice, which does not
    // matter to the selection screen because it only tests membership.
    std::vector<EActions> actions;
    auto table = GameParam::TrainingActionParam();
    if (!table) return actions;
    const auto& rows = table->Params();
    auto byItem = [&rows](int itemId) -> const TrainingActionParam* {
        auto it = std::find_if(rows.begin(), rows.end(), [itemId](const TrainingActionParam& r) { return r.ItemId == itemId; });
        return it == rows.end() ? nullptr : &*it;
    };
    for (const TrainingPurchaseSaveData& record : UserData::GetBillingTrainingDataList())
        if (const auto* row = byItem(record.id)) actions.push_back(row->Training);
    if (auto defaults = GameParam::DefaultItemsParam())
        for (const DefaultItemsParam& item : defaults->Params())
            if (item.Category == DefaultItemCategory::Trick)
                if (const auto* row = byItem(item.ItemId)) actions.push_back(row->Training);
    std::stable_sort(actions.begin(), actions.end());
    return actions;
}

void CVoiceRecognition::StartRecognization(engine::GameObject* pet, AnimalDataAccessorPtr accessor,
                                           std::function<void()> loadNotify, std::function<void()> finishNotify) {
    // Worked out once per start, so the set of tricks stays fixed while the mode runs. All members
    // are filled before the routine starts, since it reads them.
    m_RegisteredActions = SetActions();
    _targetAnimal = pet;
    m_Accessor = std::move(accessor);
    _loadNotify = std::move(loadNotify);
    m_FinishNotify = std::move(finishNotify);
    _running = true;
    StartRoutine(OnStartRecognization());
}

void CVoiceRecognition::ForEachScreen(const std::function<void(CVoiceUI&)>& f) const {
    CVoiceUI* screens[] = {m_SelectAction.get(), m_VoiceRecord.get(), m_VoicePreview.get(), m_ActionPreview.get()};
    for (CVoiceUI* s : screens)
        if (s) f(*s);
}

void CVoiceRecognition::Start() {
    ForEachScreen([this](CVoiceUI& s) { s.SetUp(this); });
    // The card gets m_Accessor as it is at this moment, so StartRecognization has to come first
    // for the card to receive the pet's data.
    PetStatusFillIn();
}

void CVoiceRecognition::SwitchUITo(EState state) {
    // Hiding comes first because the old screen's handler may release listeners that the next one
    // is about to add. Switching to the screen already shown hides and shows it again, which
    // refreshes it.
    if (CVoiceUI* shown = m_CurrentUI.get()) shown->SetActive(false);
    CVoiceUI* next = nullptr;
    switch (state) {
        case EState::VoiceRecord: next = m_VoiceRecord.get(); break;
        case EState::VoicePreview: next = m_VoicePreview.get(); break;
        case EState::ActionPreview: next = m_ActionPreview.get(); break;
        // Any other value is treated as the selection, and the stored state is corrected to match.
        default: next = m_SelectAction.get(); state = EState::SelectAction; break;
    }
    // State and current screen are recorded before the showing, so code run by the new screen's
    // handler already finds the new values.
    _state = state;
    m_CurrentUI = next;
    if (next) next->SetActive(true);
}

void CVoiceRecognition::SetVoicePreviewReturnState(EState state) {
    if (m_VoicePreview) m_VoicePreview->SetReturnState(state);
}

OffsetRotationCamera* CVoiceRecognition::RotationCamera() const { return _rotationCamera.get(); }
SwipeInput* CVoiceRecognition::InputSwipe() const { return m_InputRange ? m_InputRange->GetComponent<SwipeInput>() : nullptr; }
PinchInOut* CVoiceRecognition::InputPinch() const { return m_InputRange ? m_InputRange->GetComponent<PinchInOut>() : nullptr; }
VoiceRecognitionAnimal* CVoiceRecognition::AnimalMove() const { return _animalMove.get(); }

void CVoiceRecognition::SetupRotationCamera() {
    // A rig from an earlier call is shut down and destroyed first, so there is one camera rig at a
    // time.
    if (OffsetRotationCamera* old = _rotationCamera.get()) {
        old->Terminate();
        engine::Object::Destroy(old->gameObject());
    }
    engine::GameObject* rig = engine::GameObject::Create("OffsetRotationCamera");
    OffsetRotationCamera* camera = rig->AddComponent<OffsetRotationCamera>();
    _rotationCamera = camera;
    camera->Init(m_InputRange.get());
    camera->SetTarget(_targetAnimal.get());  // the mode's own pet
    if (m_Accessor) camera->SetParameter(_cameraParameter, *m_Accessor);
    // The reset comes last, once input, target and parameters are set.
    camera->ResetCamera(false);
}

void CVoiceRecognition::PetStatusFillIn() {
    if (!m_PetinfoPrefab) return;
    engine::GameObject* card = engine::ObjectTree::Instantiate(*m_PetinfoPrefab, m_PetinfoHang.get());
    if (!card) return;
    m_Petinfo = card;
    if (PetInfo* info = card->GetComponent<PetInfo>()) info->SetAnimalStatus(m_Accessor.get());
}

engine::Routine CVoiceRecognition::OnStartRecognization() {
    // The mind is detached before the first wait, so that it does not steer the pet while the mode
    // does; the last step attaches it again.
    if (_targetAnimal) AnimalThinkBase::DetachThink(_targetAnimal.get());
    // The flag lives on the heap and is shared with the callback, which may still fire after this
    // routine has ended. The tutorial flag below works the same way.
    auto covered = std::make_shared<bool>(false);
    ShortLoading::StartWipe([covered] { *covered = true; });
    auto isCovered = [covered] { return *covered; };
    co_await engine::WaitUntil(isCovered);
    // From here the wipe covers the screen, so the caller's loading work and the set-up stay out
    // of sight.
    if (_loadNotify) _loadNotify();
    SetupRotationCamera();
    SwitchUITo(EState::SelectAction);

    AnimalMoveManager* manager = _targetAnimal ? AnimalMoveManager::GetMoveManager(_targetAnimal.get()) : nullptr;
    if (manager) {
        manager->ChangeAnimalMoveForce<AnimalMoveForceIdle>();
        engine::Ref<CVoiceRecognition> self(this);
        // The move object arrives through the callback, possibly some frames later, which is why
        // the routine waits for _animalMove further down. The Ref makes a late callback harmless
        // once the controller is gone.
        manager->ChangeAnimalMove<VoiceRecognitionAnimal>([self](VoiceRecognitionAnimal* move) {
            if (self) self->_animalMove = move;
        });
    }
    if (UserData::PlayTutorial(TutorialType::Training)) {
        if (m_SelectAction) m_SelectAction->TutorialLock(true);
        auto done = std::make_shared<bool>(false);
        Tutorial::Play(TutorialType::Training, [done] { *done = true; }, {}, "Button_Minus_HowToPlay");
        auto ended = [done] { return *done; };
        co_await engine::WaitUntil(ended);
        if (m_SelectAction) m_SelectAction->TutorialLock(false);
    }
    while (manager && _targetAnimal && !_animalMove) co_await engine::NextFrame();
    // The wait above also ends when the pet disappears, so the move can still be null here.
    if (VoiceRecognitionAnimal* move = _animalMove.get()) move->SetVoiceRecognitionAnimal();
    while (!m_ReturnFlag) co_await engine::NextFrame();

    if (manager && _targetAnimal) manager->ChangeAnimalMove<AnimalMoveForceIdle>();
    _running = false;
    // The callback is taken out of the member before it runs, so it cannot run a second time.
    if (auto finish = std::exchange(m_FinishNotify, nullptr)) finish();
    if (_targetAnimal && m_Accessor) AnimalThinkBase::AttachThink(_targetAnimal.get(), m_Accessor, false);
}

void CVoiceRecognition::OnDestroy() {
    // The screens hold a raw pointer to this controller, so they are terminated before it goes.
    ForEachScreen([](CVoiceUI& s) { s.Terminate(); });
    engine::Log::Info("destroy");
    if (OffsetRotationCamera* camera = _rotationCamera.get()) {
        camera->Terminate();
        // The rig was created as an object of its own, so it is destroyed explicitly.
        engine::Object::Destroy(camera->gameObject());
    }
}

void CVoiceRecognition::RegisterTypes() {
    using engine::ComponentRegistry;
    using C = CVoiceRecognition;
    // The strings are the keys under which field values are supplied, so renaming one breaks
    // existing data. The camera parameter is read from JSON by its own function.
    ComponentRegistry::Register<C>(kName)
        .Field("m_SelectAction", &C::m_SelectAction)
        .Field("m_VoiceRecord", &C::m_VoiceRecord)
        .Field("m_VoicePreview", &C::m_VoicePreview)
        .Field("m_ActionPreview", &C::m_ActionPreview)
        .Field("m_PetinfoPrefab", &C::m_PetinfoPrefab)
        .Field("m_PetinfoHang", &C::m_PetinfoHang)
        .Field("m_InputRange", &C::m_InputRange)
        .Field("_cameraParameter", [](C& c, const nlohmann::json& j) { c._cameraParameter = RotationCameraParameterFrom(j); });
    using S = CUISelectAction;
    ComponentRegistry::Register<S>("CUISelectAction")
        .Field("m_DecideButton", &S::m_DecideButton)
        .Field("m_ReturnButton", &S::m_ReturnButton)
        .Field("m_VoicePreviewButton", &S::m_VoicePreviewButton)
        .Field("m_ActionPreviewButton", &S::m_ActionPreviewButton)
        .Field("m_WindowMainText", &S::m_WindowMainText)
        .Field("m_VoicePreviewText", &S::m_VoicePreviewText)
        .Field("m_ActionPreviewText", &S::m_ActionPreviewText)
        .Field("m_DecideText", &S::m_DecideText)
        .Field("m_ItemWindow", &S::m_ItemWindow)
        .Field("m_Sprites", &S::m_Sprites);
    using I = UITrainingActionIcon;
    ComponentRegistry::Register<I>("UITrainingActionIcon")
        .Field("_image", &I::_image)
        .Field("_button", &I::_button)
        .Field("_text", &I::_text)
        .Field("_lock", &I::_lock)
        .Field("_checkMark", &I::_checkMark);
    RegisterVoiceScreens();
}

}  // namespace Morvane
