/*
 * Drives one session of name calling from entry to exit in a single coroutine. StartVoiceCallName
 * stores the inputs and starts OnStartVoiceCallName, which waits in turn for the wipe, for the
 * pet's forced idle, for the new move to exist and for the tutorial, then polls _isBackToMenu
 * until a screen or the pet's move sets it. Screens act through SwitchUITo and RegisterName, while
 * the move reports through NotifyMatchResult and BackToMainMenu. Objects that can vanish during a
 * wait are held in engine::Ref and tested again afterwards.
 */
#include "voice/VoiceCallName.h"

#include "core/AndroidBackKey.h"
#include "core/ObjectSort.h"
#include "core/analytics/AnalyticsUtility.h"
#include "engine/ComponentRegistry.h"
#include "engine/JsonGlm.h"
#include "engine/Log.h"
#include "engine/assets/ObjectTree.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "pet/body/motion/AnimalMoveManager.h"
#include "pet/body/motion/AnimalMoves.h"
#include "pet/camera/OffsetRotationCamera.h"
#include "pet/mind/AnimalThinkBase.h"
#include "progress/tutorial/Tutorial.h"
#include "save/CVoiceUtil.h"
#include "save/UserData.h"
#include "save/VoiceData.h"
#include "ui/Loading.h"
#include "ui/menu/PetInfo.h"
#include "voice/CVoiceAnalizer.h"
#include "voice/CVoiceInputManager.h"
#include "voice/UIVoiceCallNameScreens.h"
#include "voice/VoiceCallNameAnimal.h"

namespace Morvane {

// Detaches the pet's think here; the matching AttachThink comes at the end of
// OnStartVoiceCallName, so a session that never reaches its end leaves the pet without one.
void VoiceCallName::StartVoiceCallName(engine::GameObject* targetAnimal, AnimalDataAccessorPtr accessor,
                                       std::function<void()> loadedNotify, std::function<void()> finishNotify) {
    _targetAnimal = targetAnimal;
    if (targetAnimal) AnimalThinkBase::DetachThink(targetAnimal);
    _accessor = std::move(accessor);
    _finishNotify = std::move(finishNotify);
    // AnimalID() reads _accessor, so this must follow the assignment above. With no accessor the
    // lookup runs with id 0.
    _targetAction = CVoiceUtil::GetActionsFromAnimalID(AnimalID());
    _running = true;
    StartRoutine(OnStartVoiceCallName(std::move(loadedNotify)));
}

// EActions::Size is one past the real actions and marks "no slot"; it must not be used as an
// index.
bool VoiceCallName::HasNameSlot() const { return _targetAction != EActions::Size; }

VoiceCallNameAnimal* VoiceCallName::AnimalMove() const { return _animalMove.get(); }

// Unassigned screens are skipped, so callers need no null checks of their own.
void VoiceCallName::ForEachScreen(const std::function<void(UIVoiceCallNameBase&)>& f) const {
    UIVoiceCallNameBase* screens[] = {_topMenu.get(), _callMenu.get(), _registerMenu.get(), _voiceRecord.get(),
                                      _voicePreview.get()};
    for (UIVoiceCallNameBase* s : screens)
        if (s) f(*s);
}

void VoiceCallName::Start() {
    ForEachScreen([this](UIVoiceCallNameBase& s) { s.Setup(this); });
}

UIVoiceCallNameBase* VoiceCallName::ScreenOf(UIState state) const {
    switch (state) {
        case UIState::TopMenu: return _topMenu.get();
        case UIState::CallName: return _callMenu.get();
        case UIState::Register: return _registerMenu.get();
        case UIState::VoiceRecord: return _voiceRecord.get();
        case UIState::VoicePreview: return _voicePreview.get();
        default: return nullptr;
    }
}

// _currentState is set before SetActive(true), so the handler that runs inside that call already
// sees the new state. With None, or a screen that is not assigned, the old screen is hidden and
// _currentUI stays null, while _currentState still holds the requested value.
void VoiceCallName::SwitchUITo(UIState state) {
    if (UIVoiceCallNameBase* shown = _currentUI.get()) shown->SetActive(false);
    _currentUI = nullptr;
    _currentState = state;
    if (UIVoiceCallNameBase* next = ScreenOf(state)) {
        _currentUI = next;
        next->SetActive(true);
    }
}

void VoiceCallName::SetVoicePreviewReturnState(UIState state) {
    if (_voicePreview) _voicePreview->SetReturnState(state);
}

void VoiceCallName::SetCameraEnable(bool enable) {
    if (_rotationCamera) _rotationCamera->InputEnable = enable;
}

engine::Routine VoiceCallName::OnStartVoiceCallName(std::function<void()> loadedNotify) {
    // The flag is shared between the wipe's callback and this coroutine, so it stays valid
    // whichever of the two ends first. The same pattern is used for idled below.
    auto covered = std::make_shared<bool>(false);
    ShortLoading::StartWipe([covered] { *covered = true; });
    auto isCovered = [covered] { return *covered; };
    co_await engine::WaitUntil(isCovered);
    if (loadedNotify) loadedNotify();
    PetStatusFillIn();
    const bool tutorial = UserData::PlayTutorial(TutorialType::CallName);
    SwitchUITo(UIState::TopMenu);
    StartRoutine(OnCameraControll());

    engine::GameObject* pet = _targetAnimal.get();
    AnimalMoveManager* manager = pet ? AnimalMoveManager::GetMoveManager(pet) : nullptr;
    // Starts as true when there is no move manager, because then no callback would ever set it and
    // the wait below would not end.
    auto idled = std::make_shared<bool>(manager == nullptr);
    if (manager) manager->ChangeAnimalMoveForce<AnimalMoveForceIdle>([idled](AnimalMoveForceIdle*) { *idled = true; });
    if (tutorial) {
        // The lock applies only while the top screen is the one shown; the callback below makes
        // the same test before unlocking.
        if (_topMenu && _currentUI.get() == _topMenu.get()) _topMenu->PlayTutorialLock(true);
        // Set before Tutorial::Play, so that a callback which runs at once clears the flag instead
        // of being overwritten by it.
        _isTutorialWait = true;
        engine::Ref<VoiceCallName> self(this);
        Tutorial::Play(TutorialType::CallName, [self] {
            if (!self) return;
            self->_isTutorialWait = false;
            if (self->_topMenu && self->_currentUI.get() == self->_topMenu.get()) self->_topMenu->PlayTutorialLock(false);
        }, {}, "Button_Minus_HowToPlay");
    }
    auto isIdled = [idled] { return *idled; };
    co_await engine::WaitUntil(isIdled);
    // The pet is tested again because it may have been destroyed during the wait for idle.
    if (_targetAnimal && manager) {
        engine::Ref<VoiceCallName> self(this);
        // The new move arrives through a callback, possibly some frames later, so the loop below
        // waits for it. The loop also ends when the pet disappears, and StartCallName is then
        // skipped.
        manager->ChangeAnimalMove<VoiceCallNameAnimal>([self](VoiceCallNameAnimal* move) {
            if (self) self->_animalMove = move;
        });
        while (!_animalMove && _targetAnimal) co_await engine::NextFrame();
        if (VoiceCallNameAnimal* move = _animalMove.get()) {
            engine::Ref<VoiceCallName> ref(this);
            move->StartCallName(
                _parameter, _accessor, [ref](bool isMatch) { if (ref) ref->NotifyMatchResult(isMatch); },
                [ref] { if (ref) ref->BackToMainMenu(); });
        }
    }
    while (_isTutorialWait) co_await engine::NextFrame();
    while (!_isBackToMenu) co_await engine::NextFrame();

    // Reached only after BackToMainMenu has set the flag, whether a screen or the pet's move
    // called it. All screens give up the back key before the finish callback hands control to the
    // caller.
    SwitchUITo(UIState::None);
    ForEachScreen([](UIVoiceCallNameBase& s) { s.RemoveBackKey(); });
    if (_targetAnimal && _accessor) AnimalThinkBase::AttachThink(_targetAnimal.get(), _accessor, false);
    _running = false;
    // The member is emptied before the call, so the callback cannot run twice, and _running is
    // already false when it does run.
    if (auto finish = std::exchange(_finishNotify, nullptr)) finish();
}

// An earlier camera is terminated and destroyed first, so a restart does not leave two rigs under
// this object.
engine::Routine VoiceCallName::OnCameraControll() {
    if (OffsetRotationCamera* old = _rotationCamera.get()) {
        old->Terminate();
        engine::Object::Destroy(old->gameObject());
    }
    engine::GameObject* rig = engine::GameObject::Create("OffsetRotationCamera", gameObject());
    OffsetRotationCamera* camera = rig->AddComponent<OffsetRotationCamera>();
    _rotationCamera = camera;
    camera->Init(_inputRange.get());
    camera->SetTarget(_targetAnimal.get());
    ResetCamera();
    // The camera needs one enabled frame to take up the offset set by ResetCamera. The Ref is
    // tested afterwards because OnDestroy may have removed the rig in between.
    co_await engine::NextFrame();
    // The camera keeps the pose of its first frame and does not follow the pet.
    if (_rotationCamera) _rotationCamera->enabled(false);
}

void VoiceCallName::ResetCamera() {
    if (_rotationCamera) _rotationCamera->SetOffset(_relativePosition, _relativeRotation);
}

void VoiceCallName::PetStatusFillIn() {
    if (!_petinfoPrefab) return;
    engine::GameObject* card = engine::ObjectTree::Instantiate(*_petinfoPrefab, _petinfoRoot.get());
    if (!card) return;
    _petinfoInstance = card;
    if (PetInfo* info = card->GetComponent<PetInfo>()) info->SetAnimalStatus(_accessor.get());
}

// A missing recording fails in the same way as a missing slot, before anything is written. The
// sample comes from CVoiceInputManager, so a recording must have been made before this call.
bool VoiceCallName::RegisterName() {
    auto sample = CVoiceInputManager::VoiceSample();
    if (!HasNameSlot() || !sample) {
        engine::Log::Warning("VoiceCallName: no name slot is free for the pet " + std::to_string(AnimalID()));
        return false;
    }
    // The voice has to be registered before SaveAsync, otherwise the save would start without it.
    CVoiceAnalizer::RegistVoice(_targetAction, *sample, AnimalID());
    UserData::AddAchievementCount(AchievementType::Traning, 1);
    VoiceData::SaveAsync(nullptr);
    UserData::DoAutoSave();
    return true;
}

// A miss gives no effect, points or counts; the pet's move calls this for hits and misses alike.
void VoiceCallName::NotifyMatchResult(bool isMatch) {
    if (!isMatch) return;
    StartRoutine(OnCallSucceedParticle());
    UserData::AddPoints(AnimalID(), PointActionType::CallName, 0, 0, 0, 1.0f, nullptr);
    UserData::AddAchievementCount(AchievementType::Action, 1);
    AnalyticsUtility::EventGameplayInfoTricksTraningCount();
}

engine::Routine VoiceCallName::OnCallSucceedParticle() {
    if (!_succeedParticle) co_return;
    // The effect is created on the first success and reused for later ones, moved to the bone each
    // time.
    if (!_particleInstance) _particleInstance = engine::ObjectTree::Instantiate(*_succeedParticle, gameObject());
    engine::GameObject* effect = _particleInstance.get();
    engine::GameObject* pet = _targetAnimal.get();
    if (!effect) co_return;
    // Without the pet or its bone, the effect plays wherever it already stands.
    if (pet)
        if (engine::Transform* bone = TransformSearch::SearchTransformFromNameInChildren(pet->transform(), kSucceedBone))
            effect->transform()->position(bone->position());
    // Stopping and then waiting a frame lets an effect still running from the previous call start
    // again from its beginning. The instance is tested once more after the wait.
    for (engine::ParticleSystem* p : effect->GetComponentsInChildren<engine::ParticleSystem>(true)) p->Stop();
    co_await engine::NextFrame();
    if (_particleInstance)
        for (engine::ParticleSystem* p : _particleInstance->GetComponentsInChildren<engine::ParticleSystem>(true)) p->Play();
}

// The camera and the effect are created at run time by this class, so it destroys them itself; the
// Refs are empty if they were never made.
void VoiceCallName::OnDestroy() {
    ForEachScreen([](UIVoiceCallNameBase& s) { s.Terminate(); });
    if (OffsetRotationCamera* camera = _rotationCamera.get()) {
        camera->Terminate();
        engine::Object::Destroy(camera->gameObject());
    }
    if (engine::GameObject* p = _particleInstance.get()) engine::Object::Destroy(p);
}

void VoiceCallName::RegisterType() {
    using V = VoiceCallName;
    // The strings are the keys under which the fields are stored, so renaming one cuts existing
    // data off from its field.
    engine::ComponentRegistry::Register<V>(kName)
        .Field("_parameter",
               [](V& v, const nlohmann::json& j) {
                   // A JSON null gives a null _parameter. The pet's move accepts that: it walks at
                   // kDefaultSpeed, uses a default ActionRate and plays no drawn action.
                   v._parameter = j.is_null() ? nullptr : std::make_shared<VoiceCallNameParameter>(j.get<VoiceCallNameParameter>());
               },
               [](const V& v) { return v._parameter ? nlohmann::json(*v._parameter) : nlohmann::json(); })
        .Field("_succeedParticle", &V::_succeedParticle)
        .Field("_topMenu", &V::_topMenu)
        .Field("_callMenu", &V::_callMenu)
        .Field("_registerMenu", &V::_registerMenu)
        .Field("_voiceRecord", &V::_voiceRecord)
        .Field("_voicePreview", &V::_voicePreview)
        .Field("_petinfoPrefab", &V::_petinfoPrefab)
        .Field("_petinfoRoot", &V::_petinfoRoot)
        .Field("_relativePosition", &V::_relativePosition)
        .Field("_relativeRotation", &V::_relativeRotation)
        .Field("_inputRange", &V::_inputRange);
    RegisterVoiceCallNameScreens();
}

}  // namespace Morvane
