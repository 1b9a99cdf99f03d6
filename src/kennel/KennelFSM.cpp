/*
 * Runs a kennel visit as a chain of states, where Init* methods start a state's work and callbacks
 * request the next state. Init prepares the candidates and enters Spawn; the first spawn leads
 * through Loading, and on a first play the title logo and tutorial, to LoadingKennel. Drawn
 * colours then alternate between GachaAnimation and Spawn until all are shown, and Detail becomes
 * the hub for stroking, choosing other candidates, leaving or adopting. Adoption runs through
 * Confirm, NameEntry, and RoomSelect or FirstSetup to Result, which saves and loads the room.
 * Asynchronous callbacks test the _life token, and often the state, before touching the machine.
 */
#include "kennel/KennelFSM.h"

#include <algorithm>
#include <cctype>

#include "content/AssetBundleLoader.h"
#include "content/MultiLoader.h"
#include "content/master/Master.h"
#include "content/text/TextData.h"
#include "core/AndroidBackKey.h"
#include "core/AnimationUtil.h"
#include "core/EventNotifier.h"
#include "core/sound/Audio.h"
#include "core/sound/BGMSettingSO.h"
#include "engine/assets/ObjectTree.h"
#include "engine/render/Camera.h"
#include "kennel/FirstPlaySetup.h"
#include "kennel/KennelTouch.h"
#include "kennel/KennelUIParts.h"
#include "kennel/NameInput.h"
#include "pet/body/AnimalController.h"
#include "pet/mind/AnimalThinkBase.h"
#include "pet/mind/AnimalThinkStand.h"
#include "progress/tutorial/TutorialMessage.h"
#include "scene/RoomSceneArg.h"
#include "save/UserData.h"

namespace Morvane {
namespace {

using Fade = AnimationUtil::FadeAnimStates;
using ButtonAnim = AnimationUtil::ButtonAnimStates;

void FadeObj(const engine::Ref<engine::GameObject>& obj, Fade state) {
    if (obj) AnimationUtil::ChangeFadeAnim(obj.get(), state);
}
using KennelUIParts::SetText;
std::string Text(const std::string& id) { return TextData::GetText(id); }
void PlaySE(const engine::AudioClipPtr& clip) { Audio::PlaySE(clip); }

// The number at the end of an object's name ("SpawnPoint3" -> 3); 0 without one.
int TrailingNumber(const std::string& name) {
    // Walks back over the digits at the end: "SpawnPoint12" stops at the "1" and gives 12, while a
    // name that ends in a letter leaves i at the full length and gives 0.
    size_t i = name.size();
    while (i > 0 && std::isdigit(static_cast<unsigned char>(name[i - 1]))) --i;
    return i == name.size() ? 0 : std::stoi(name.substr(i));
}

}  // namespace

KennelFSM::KennelFSM(KennelController* parent) : FSM(this), _parent(parent) {}

// The back-key handler is bound to this object, so it has to be removed before the object goes.
// Callbacks still pending are stopped by _life instead.
KennelFSM::~KennelFSM() { UnbindBack(); }

void KennelFSM::PlayBGM() { Audio::PlayBGM(Audio::BGM().kennel, true); }

// Wraps a callback so that it does nothing once the machine is destroyed. It holds only a weak
// reference to _life, so a pending callback does not keep the token alive.
std::function<void()> KennelFSM::Alive(std::function<void()> action) {
    std::weak_ptr<int> life = _life;
    return [life, action = std::move(action)] {
        if (!life.expired()) action();
    };
}

// Stricter than Alive: the action runs only while the given state is current and no move to
// another state is pending. A late or repeated callback therefore cannot override a transition
// that was already requested.
std::function<void()> KennelFSM::InState(States state, std::function<void()> action) {
    std::weak_ptr<int> life = _life;
    return [this, life, state, action = std::move(action)] {
        if (!life.expired() && State() == state && NextStateInt() == static_cast<int>(state)) action();
    };
}

// Runs the action after the object's fade-out has reached its idle animation. Without an animator
// it waits one frame, and without a parent to wait on it runs at once, so a missing UI part does
// not stop the flow.
void KennelFSM::WaitThen(engine::GameObject* animated, std::function<void()> then) {
    auto* animator = animated ? animated->GetComponent<engine::Animator>() : nullptr;
    if (_parent && animator) _parent->WaitForDesignatedAnim(animator, 0, "ui_menu_group_outidle", Alive(std::move(then)));
    else if (_parent) _parent->WaitForFrame(1, Alive(std::move(then)));
    else then();
}

// ---- start-up ---------------------------------------------------------------------------------

void KennelFSM::Init(const KennelController::SceneArg& arg) {
    if (auto* camera = engine::Camera::main()) camera->fieldOfView = FIELD_OF_VIEW;
    _fromTitle = arg._fromTitle;
    _gachaItems = arg._gachaItems;
    _currentGachaItems = 0;

    std::vector<engine::GameObject*> points = engine::GameObject::FindGameObjectsWithTag("SpawnPoint");
    // Sorting by number keeps SpawnPoint10 after SpawnPoint9, where a sort by text would put it
    // before SpawnPoint2. SpawnJoin places candidate i on point i, so this order decides who
    // stands where.
    std::stable_sort(points.begin(), points.end(), [](engine::GameObject* a, engine::GameObject* b) {
        return TrailingNumber(a->name()) < TrailingNumber(b->name());
    });
    _spawnPoints.clear();
    for (auto* point : points) _spawnPoints.emplace_back(point);
    // The count must be known before the candidates are made below, since one is created per spawn
    // point.
    _spawnPointCount = static_cast<int>(_spawnPoints.size());

    // The breed records come first because both ways of creating candidates look them up.
    BuildSelectAnimalParams();
    if (!_gachaItems.empty()) {
        const auto& item = _gachaItems.front();
        // Only the first drawn colour is prepared here; the reveal's information-off event
        // prepares each following one.
        CreateSpawnAnimalParams(item.animal, item.typeInAnimal, item.color);
    } else {
        _randomSpawn = true;
        CreateSpawnAnimalParams();
    }
    Request(States::Spawn);
    if (_fromTitle) {
        std::weak_ptr<int> life = _life;
        // The logo may end before or after the TitleLogo state begins, so the event only sets a
        // flag, which ExecTitleLogo polls.
        EventNotifier::AddOneListener(EventNotifier::Type::Scene_OnFinishedTitleLogo, [this, life](const std::any&) {
            if (!life.expired()) _finishTitle = true;
        });
    }
    // The edge size is shared by everything that uses AnimalThinkStand, so Terminate has to put it
    // back when the kennel closes.
    AnimalThinkStand::SetRoomEdgeSize(ROOM_EDGE_SIDE, ROOM_EDGE_DEPTH);
}

void KennelFSM::Terminate() { AnimalThinkStand::ResetRoomEdgeSize(); }

// Several paths can reach this point, and the flag lets only the first one call onSceneReady.
void KennelFSM::RaiseSceneReady() {
    if (_finishSceneLoading) return;
    _finishSceneLoading = true;
    if (onSceneReady) onSceneReady();
}

// ---- Loading, TitleLogo, Tutorial, LoadingKennel ---------------------------------------------

void KennelFSM::InitLoading() {
    auto done = InState(States::Loading, [this] {
        if (_fromTitle) {
            Request(States::TitleLogo);
        } else {
            Request(States::LoadingKennel);
            PlayBGM();
        }
    });
    // The template is kept after the first load, so a later entry skips both the load and a second
    // build of the UI.
    if (_kennelTemplate) {
        done();
        return;
    }
    std::weak_ptr<int> life = _life;
    AssetBundleLoader::LoadAssetAsync<engine::TemplateAsset>("ui_kennel", "UIKennel", [this, life, done](std::shared_ptr<engine::TemplateAsset> tree) {
        if (life.expired()) return;
        // Without its UI the kennel still opens the curtain: the error is logged, the visit goes on.
        if (tree) {
            _kennelTemplate = tree;
            SetupUITemplate(tree);
        } else {
            engine::Log::Error("The kennel's UI template did not load");
        }
        done();
    });
}

void KennelFSM::FinLoading() {
    // With drawn colours on a later visit the signal is held back until the reveal's loading-off
    // event raises it, so the scene is not announced before the reveal is ready.
    if (_fromTitle || _gachaItems.empty()) RaiseSceneReady();
}

void KennelFSM::SetupUITemplate(const std::shared_ptr<engine::TemplateAsset>& tree) {
    engine::GameObject* ui = engine::ObjectTree::Instantiate(*tree, _parent ? _parent->gameObject() : nullptr);
    FN_FAIL_COND(!ui, "The kennel's UI could not be built");
    _kennelUI = engine::Ref<engine::GameObject>(ui);
    auto* param = ui->GetComponent<UIKennelParam>();
    FN_FAIL_COND(!param, "UIKennel carries no UIKennelParam");
    _controlParam = &param->_controlParam;
    KennelControlParam& c = *_controlParam;
    for (const auto* part : {&c.rootGroup1, &c.rootGroup2, &c.viewOneSelector, &c.fadePlate, &c.dogSelector, &c.catSelector,
                             &c.color2Selector, &c.color3Selector, &c.color4Selector, &c.color6Selector, &c.color9Selector,
                             &c.sexSelector, &c.tailSelector, &c.petInfoGroup, &c.gachaMessage, &c.firstTitleMask,
                             &c.roomSelector}) {
        // Parts the template leaves empty are skipped. The others are activated first and then put
        // into the initial fade state, from which later FadeIn calls bring them up.
        if (!*part) continue;
        (*part)->SetActive(true);
        FadeObj(*part, Fade::Init);
    }
    // One mark in the template serves as the pattern for all of _checkMarks. The copies are placed
    // beside it, or under the UI root if it has no parent, and the pattern is destroyed only after
    // the last copy is made.
    if (c.checkMark) {
        for (auto& mark : _checkMarks) {
            engine::GameObject* copy = engine::ObjectTree::Instantiate(*c.checkMark, c.checkMark->transform()->parent()
                                                                                          ? c.checkMark->transform()->parent()->gameObject()
                                                                                          : ui);
            copy->SetActive(false);
            mark = engine::Ref<engine::GameObject>(copy);
        }
        engine::Object::Destroy(c.checkMark.get());
    }
    for (const auto& t : c.selectBreed) SetText(t, Text("Kennel_SelectBreed"));
    for (const auto& t : c.selectSex) SetText(t, Text("Kennel_SelectSex"));
    for (const auto& t : c.selectFurColor) SetText(t, Text("Kennel_SelectFurColor"));
    for (const auto& t : c.selectTail) SetText(t, Text("Kennel_SelectTail"));
    SetText(c.gachaMessageText, Text("Kennel_NewFriends"));
}

void KennelFSM::InitTitleLogo() {
    if (_fromTitle && _controlParam) FadeObj(_controlParam->firstTitleMask, Fade::FadeIn);
}

void KennelFSM::ExecTitleLogo() {
    if (_finishTitle) Request(States::Tutorial);
}

void KennelFSM::InitTutorial() {
    engine::GameObject* object = engine::GameObject::Create("Tutorial");
    auto* tutorial = object->AddComponent<TutorialMessage>();
    engine::Ref<engine::GameObject> ref(object);
    // The tutorial's end is accepted only while this state is current. The object is held by a
    // Ref, so it is destroyed only if it still exists.
    tutorial->Init(TutorialMessage::Type::Kennel, InState(States::Tutorial, [this, ref] {
                       if (ref) engine::Object::Destroy(ref.get());
                       Request(States::LoadingKennel);
                   }));
}

// Also entered again when the player declines to go home. The stroking template is loaded by then,
// so that pass goes straight on to AfterLoadingKennel.
void KennelFSM::InitLoadingKennel() {
    if (_touchCommunicationTemplate) {
        AfterLoadingKennel();
        return;
    }
    std::weak_ptr<int> life = _life;
    MultiLoader loader;
    // Moving on depends on the state, whereas storing the template below needs only a living
    // machine.
    loader.OnLoaded(InState(States::LoadingKennel, [this] { AfterLoadingKennel(); }));
    loader.Load<engine::TemplateAsset>("touch_communication", "TouchCommunication", [this, life](auto tree) {
        if (!life.expired()) _touchCommunicationTemplate = tree;
    });
    // The camera's contact volume follows the main camera and hides a candidate it is inside.
    loader.Load<engine::TemplateAsset>("camera_collider", "CameraCollider", [this, life](auto tree) {
        if (life.expired() || !tree) return;
        engine::GameObject* object = engine::Instantiate(tree);
        _cameraCollider = object ? object->GetComponent<CameraCollider>() : nullptr;
        if (_cameraCollider && engine::Camera::main()) _cameraCollider->Parent(engine::Camera::main()->transform());
    });
    loader.Start();
}

void KennelFSM::AfterLoadingKennel() {
    // A counter below the number of drawn colours means there are still reveals to play; otherwise
    // the detail view opens directly.
    if (_currentGachaItems < static_cast<int>(_gachaItems.size())) {
        Request(States::GachaAnimation);
        return;
    }
    Request(States::Detail);
    if (_controlParam) FadeObj(_controlParam->rootGroup2, Fade::FadeIn);
}

// ---- the colour reveal ------------------------------------------------------------------------

void KennelFSM::InitGachaAnimation() {
    if (!_controlParam || !_controlParam->gachaAnimation) {
        // A template without the reveal shows the candidates at once.
        RaiseSceneReady();
        // Marks all drawn colours as shown. Otherwise a later spawn would see some left over and
        // come back to this state instead of the detail view.
        _currentGachaItems = static_cast<int>(_gachaItems.size());
        Request(States::Detail);
        return;
    }
    KennelControlParam& c = *_controlParam;
    // By the time this event fires the reveal covers the screen change, so the plate and the title
    // mask fade out and the scene may be announced.
    c.gachaAnimation->RegisterLoadingOffEvent(Alive([this] {
        FadeObj(_controlParam->fadePlate, Fade::FadeOut);
        FadeObj(_controlParam->firstTitleMask, Fade::FadeOut);
        RaiseSceneReady();
    }));
    c.gachaAnimation->RegisterInformationOnEvent(Alive([this] {
        // The texts are filled in before the panel fades in, so it does not appear with the
        // previous candidate's data.
        UpdatePetInfo();
        FadeObj(_controlParam->petInfoGroup, Fade::FadeIn);
        FadeObj(_controlParam->gachaMessage, Fade::FadeIn);
    }));
    // Moves on to the next drawn colour. With two colours, the first call raises the counter to 1,
    // prepares item 1 and goes through Spawn back to the reveal; the second raises it to 2 and
    // opens the detail view. InState keeps a repeated event from counting a colour twice.
    c.gachaAnimation->RegisterInformationOffEvent(InState(States::GachaAnimation, [this] {
        ++_currentGachaItems;
        if (_currentGachaItems < static_cast<int>(_gachaItems.size())) {
            const auto& item = _gachaItems[static_cast<size_t>(_currentGachaItems)];
            CreateSpawnAnimalParams(item.animal, item.typeInAnimal, item.color);
            FadeObj(_controlParam->petInfoGroup, Fade::FadeOut);
            FadeObj(_controlParam->gachaMessage, Fade::FadeOut);
            Request(States::Spawn);
        } else {
            FadeObj(_controlParam->gachaMessage, Fade::FadeOut);
            FadeObj(_controlParam->rootGroup2, Fade::FadeIn);
            Request(States::Detail);
        }
    }));
    c.gachaAnimation->FadeInGachaAnimation();
}

// ---- Spawn ------------------------------------------------------------------------------------

void KennelFSM::InitSpawn() {
    _detailTarget = 0;
    // Must be cleared before either side can call join, because join may run immediately below.
    _praparedSpawn2Next = false;
    auto join = Alive([this] { SpawnJoin(); });
    if (_firstSpawn || !_controlParam || !_controlParam->fadePlate) {
        // On the first spawn, or without a plate, there is nothing to cover, so this side of the
        // pair counts as done at once.
        join();
    } else {
        FadeObj(_controlParam->fadePlate, Fade::FadeIn);
        auto* animator = _controlParam->fadePlate->GetComponent<engine::Animator>();
        if (_parent && animator) _parent->WaitForDesignatedAnim(animator, 0, "ui_menu_group_idle", join);
        else join();
    }
    std::vector<AnimalUtils::Loader::Param> loads;
    for (const AnimalParam& p : _spawnAnimalParams) loads.push_back({p.animal, p.typeInAnimal, p.color, p.tailType});
    _animalLoader.LoadAnimalsAsync(loads, join);
}

// The first of the two calls only sets the flag. The second does the swap, so the old animals stay
// until the new ones are loaded and the plate is closed.
void KennelFSM::SpawnJoin() {
    if (!_praparedSpawn2Next) {
        _praparedSpawn2Next = true;
        return;
    }
    for (auto& animal : _animals)
        if (animal) engine::Object::Destroy(animal.get());
    _animals.clear();
    // The descriptions change together with the animals, so the info panel does not describe a new
    // candidate while an old one is still standing there.
    _animalParams = _spawnAnimalParams;
    for (size_t i = 0; i < _animalParams.size(); ++i) {
        engine::GameObject* animal = _animalLoader.Instantiate(static_cast<int>(i));
        if (!animal) continue;
        // An animal without a matching spawn point is kept, but stays where it was instantiated.
        if (i < _spawnPoints.size() && _spawnPoints[i]) {
            animal->transform()->position(_spawnPoints[i]->transform()->position());
            animal->transform()->rotation(_spawnPoints[i]->transform()->rotation());
        }
        if (auto* controller = animal->GetComponent<AnimalController>()) {
            controller->SetVoiceParam(-1, _animalParams[i].animal, _animalParams[i].voiceIndex);
            controller->SetIgnoreAlphaSetting(false);
        }
        _animals.emplace_back(animal);
    }
    FinishSpawn();
}

// The very first spawn happens before the UI is loaded, so it goes to Loading. Later ones continue
// with the next reveal or uncover the new candidates and open the detail view.
void KennelFSM::FinishSpawn() {
    if (_firstSpawn) {
        _firstSpawn = false;
        Request(States::Loading);
        return;
    }
    if (!_parent) return;
    _parent->WaitForFrame(1, InState(States::Spawn, [this] {
        if (_currentGachaItems < static_cast<int>(_gachaItems.size())) {
            Request(States::GachaAnimation);
            return;
        }
        FadeObj(_controlParam->rootGroup1, Fade::FadeOut);
        FadeObj(_controlParam->rootGroup2, Fade::FadeIn);
        FadeObj(_controlParam->fadePlate, Fade::FadeOut);
        Request(States::WaitAnimFinished);
        // The detail view waits until the plate has faded out. The state is tested again because
        // the wait may end after something else has moved the machine on.
        WaitThen(_controlParam->fadePlate.get(), [this] {
            if (State() == States::WaitAnimFinished) Request(States::Detail);
        });
    }));
}

// ---- Detail -----------------------------------------------------------------------------------

void KennelFSM::AttachCandidateMinds() {
    for (size_t i = 0; i < _animals.size() && i < _animalParams.size(); ++i) {
        if (!_animals[i]) continue;
        const AnimalParam& p = _animalParams[i];
        auto accessor = std::make_shared<AnimalDataAccessor>(0);
        accessor->Data().SetDefault();
        accessor->Data().SetPersonalData(_name, p.animal, p.typeInAnimal, p.color, p.sex, p.character, p.characterDetail,
                                         p.tailType, p.personal, p.voiceIndex);
        AnimalThinkBase::AttachThink(_animals[i].get(), accessor, false);
    }
}

// Fills the panel from _animalParams for the shown candidate and leaves the texts unchanged when
// there is no such candidate.
void KennelFSM::UpdatePetInfo() {
    if (!_controlParam || _detailTarget >= static_cast<int>(_animalParams.size())) return;
    const KennelControlParam& c = *_controlParam;
    const AnimalParam& p = _animalParams[static_cast<size_t>(_detailTarget)];
    SetText(c.petInfoType, Text("KennelAnimalDetailType"));
    SetText(c.petInfoSex, Text("KennelAnimalDetailSex"));
    SetText(c.petInfoColor, Text("KennelAnimalDetailColor"));
    SetText(c.petInfoCharacter, Text("KennelAnimalDetailCharacter"));
    SetText(c.petInfoTail, Text("KennelAnimalDetailTail"));
    SetText(c.typeText, AnimalUtils::GetTypeText(p.animal, p.typeInAnimal));
    SetText(c.sexText, AnimalUtils::GetSexText(static_cast<int>(p.sex)));
    const std::string colorId = GetColorTextId(p.animal, p.typeInAnimal, p.colorCategory);
    SetText(c.colorText, colorId.empty() ? std::string() : Text(colorId));
    SetText(c.characterText, AnimalUtils::CreateAnimalCharacterText(p.sex, p.characterDetail, p.personal));
    SetText(c.tailText, AnimalUtils::GetTailText(p.tailType));
}

void KennelFSM::InitDetail() {
    AttachCandidateMinds();
    // The input tutorial plays once per machine, although Detail is entered many times. While its
    // object exists, OnDetailButton ignores presses.
    if (_fromTitle && !_playedTutorial) {
        _playedTutorial = true;
        engine::GameObject* object = engine::GameObject::Create("Tutorial");
        _tutorialObj = engine::Ref<engine::GameObject>(object);
        object->AddComponent<TutorialMessage>()->Init(TutorialMessage::Type::KennelInput, Alive([this] {
                                                          if (_tutorialObj) engine::Object::Destroy(_tutorialObj.get());
                                                          _tutorialObj = {};
                                                      }));
    }
    if (!_controlParam) return;
    KennelControlParam& c = *_controlParam;
    FadeObj(c.viewOneSelector, Fade::FadeIn);
    // The order must match the values of DetailButton, because the loop below casts the array
    // index to that type.
    _detailButtons = {c.decideButton, c.selectButton, c.touchCommButton};
    UpdatePetInfo();
    _detailSelectIndex = 0;
    StartDetailCamera();
    FadeObj(c.petInfoGroup, Fade::FadeIn);
    for (size_t i = 0; i < _detailButtons.size(); ++i) {
        if (!_detailButtons[i]) continue;
        // This method runs on every entry to the state, so the old listeners are removed first;
        // otherwise one press would call the handler several times.
        _detailButtons[i]->onClick.RemoveAllListeners();
        const auto button = static_cast<DetailButton>(i);
        _detailButtons[i]->onClick.AddListener(Alive([this, button] { OnDetailButton(button); }));
    }
    UnbindBack();
    if (c.detailBackButton) {
        // On a first play there is no room to go back to, so the button is hidden and the back key
        // is left unbound.
        c.detailBackButton->gameObject()->SetActive(!_fromTitle);
        c.detailBackButton->onClick.RemoveAllListeners();
        c.detailBackButton->onClick.AddListener(Alive([this] { DetailBack(); }));
    }
    if (!_fromTitle) BindBack(&KennelFSM::DetailBack);
    BindCameraHold(c.detailCamLeft.get(), &AnimalCameraController::RotateCtrl::left);
    BindCameraHold(c.detailCamRight.get(), &AnimalCameraController::RotateCtrl::right);
}

// The orbit camera circles the shown candidate: made on the first detail view, turned behind the
// shown candidate while it runs, restarted on it after a selector or stroking stopped it.
void KennelFSM::StartDetailCamera() {
    const bool shown = _detailTarget >= 0 && _detailTarget < static_cast<int>(_animals.size()) &&
                       _animals[static_cast<size_t>(_detailTarget)];
    // The target is null when there is no animal at this index, and is then passed on to the
    // camera as it is.
    engine::Transform* target = shown ? _animals[static_cast<size_t>(_detailTarget)]->transform() : nullptr;
    if (!_animalCamera) {
        _animalCamera = engine::GameObject::Create("AnimalCamera")->AddComponent<AnimalCameraController>();
        _animalCamera->Init(target, engine::Camera::main());
    } else if (_animalCamera->enabled()) {
        _animalCamera->ReTarget(target);
    } else {
        _animalCamera->Restart(target, engine::Camera::main());
    }
}

void KennelFSM::StopDetailCamera() {
    if (_animalCamera) _animalCamera->Terminate();
}

// Holding the button (in the detail view) turns the orbit camera about the candidate; letting go stops it.
void KennelFSM::BindCameraHold(LongTapButton* button, bool AnimalCameraController::RotateCtrl::*flag) {
    if (!button) return;
    button->onTapDown.RemoveAllListeners();
    button->onTapUp.RemoveAllListeners();
    // Turning starts only in the detail view, but the release below has no state test. A button
    // let go after the view has changed therefore still clears its flag.
    button->onTapDown.AddListener(Alive([this, flag] {
        if (State() == States::Detail && _animalCamera) _animalCamera->CameraRotateCtrl.*flag = true;
    }));
    button->onTapUp.AddListener(Alive([this, flag] {
        if (_animalCamera) _animalCamera->CameraRotateCtrl.*flag = false;
    }));
}

void KennelFSM::OnDetailButton(DetailButton button) {
    // The second state test rejects a press that arrives after another button has requested a move
    // but before that move takes place.
    if (_tutorialObj || State() != States::Detail || NextStateInt() != static_cast<int>(States::Detail)) return;
    _detailSelectIndex = static_cast<int>(button);
    PlaySE(Audio::SystemSE().next);
    switch (button) {
        case DetailButton::TouchComm: Request(States::Touch); break;
        case DetailButton::Select:
            ShowCheckMarks(!_firstSelect);
            Request(States::SelectAnimal);
            StopDetailCamera();
            break;
        case DetailButton::Decide: Request(States::Confirm); break;
    }
}

void KennelFSM::DetailBack() {
    if (_fromTitle || State() != States::Detail || NextStateInt() != static_cast<int>(States::Detail)) return;
    PlaySE(Audio::SystemSE().back);
    Request(States::ConfirmReturn);
}

// Hides what InitDetail showed and frees the back key, so that a later state does not react with
// the detail view's action.
void KennelFSM::FinDetail() {
    if (_controlParam) {
        FadeObj(_controlParam->viewOneSelector, Fade::FadeOut);
        FadeObj(_controlParam->petInfoGroup, Fade::FadeOut);
    }
    UnbindBack();
}

void KennelFSM::BindBack(void (KennelFSM::*method)()) {
    UnbindBack();
    // The method is remembered because removal needs an equal handler, which UnbindBack builds
    // from it. Unbinding first keeps at most one handler active.
    _backMethod = method;
    AndroidBackKey::AndroidBackKeyEvent.Add(AndroidBackKey::Handler::Bind(this, method));
}

void KennelFSM::UnbindBack() {
    if (!_backMethod) return;
    AndroidBackKey::AndroidBackKeyEvent.Remove(AndroidBackKey::Handler::Bind(this, _backMethod));
    _backMethod = nullptr;
}

// ---- ConfirmReturn, Confirm, Touch --------------------------------------------------------------

void KennelFSM::InitConfirmReturn() {
    std::weak_ptr<int> life = _life;
    // The listener is added before the dialog is requested, so the answer cannot come before there
    // is anyone to receive it.
    EventNotifier::AddOneListener(EventNotifier::Type::UI_OnOutYesNoDialog, [this, life](const std::any& answer) {
        if (life.expired() || State() != States::ConfirmReturn) return;
        // The pointer form of any_cast returns null for a payload that is not a bool, so such an
        // answer counts as "no" instead of throwing.
        const bool* yes = std::any_cast<bool>(&answer);
        if (yes && *yes) {
            Request(States::ReturnRoom);
            SceneManagement::LoadRoomScene(std::any{});
        } else {
            // Going through LoadingKennel and not straight to Detail also fades rootGroup2 back
            // in, in AfterLoadingKennel.
            Request(States::LoadingKennel);
        }
    });
    EventNotifier::Notify(EventNotifier::Type::UI_DispYesNoDialog, Text("KennelReturnHomeConfirm"));
}

void KennelFSM::InitConfirm() {
    std::weak_ptr<int> life = _life;
    // A first play skips the check for an empty room. On later visits without one, only a message
    // is shown, and closing it returns to the detail view.
    if (_fromTitle || UserData::GetEmptyRoomCount() != 0) {
        EventNotifier::AddOneListener(EventNotifier::Type::UI_OnOutYesNoDialog, [this, life](const std::any& answer) {
            if (life.expired() || State() != States::Confirm) return;
            const bool* yes = std::any_cast<bool>(&answer);
            if (yes && *yes) {
                Request(States::NameEntry);
                PlaySE(Audio::SystemSE().next);
            } else {
                Request(States::Detail);
                PlaySE(Audio::SystemSE().cancel);
            }
        });
        EventNotifier::Notify(EventNotifier::Type::UI_DispYesNoDialog, Text("KennelAnimalSelectConfirm"));
        return;
    }
    EventNotifier::AddOneListener(EventNotifier::Type::UI_OnOutDialog, [this, life](const std::any&) {
        if (!life.expired() && State() == States::Confirm) Request(States::Detail);
    });
    EventNotifier::Notify(EventNotifier::Type::UI_DispPopUpDialog, Text("Kennel_NoAvailableRoom"));
}

void KennelFSM::FinConfirm() {
    if (_controlParam) FadeObj(_controlParam->petInfoGroup, Fade::FadeOut);
}

// Loads the breed's collision asset and then hands the candidate to KennelTouch. Every path that
// cannot start stroking but is still in this state with a living target ends through finish, which
// returns to the detail view.
void KennelFSM::InitTouch() {
    if (_controlParam) FadeObj(_controlParam->rootGroup2, Fade::FadeOut);
    auto finish = InState(States::Touch, [this] { Request(States::Detail); });
    if (_detailTarget >= static_cast<int>(_animals.size()) || !_animals[static_cast<size_t>(_detailTarget)]) {
        finish();
        return;
    }
    engine::Ref<engine::GameObject> target = _animals[static_cast<size_t>(_detailTarget)];
    if (auto* controller = target->GetComponent<AnimalController>()) controller->SetIgnoreAlphaSetting(true);
    const AnimalParam& p = _animalParams[static_cast<size_t>(_detailTarget)];
    const std::string asset = AnimalUtils::GetCollisionAssetName(p.animal, p.typeInAnimal);
    std::weak_ptr<int> life = _life;
    AssetBundleLoader::LoadAssetAsync<engine::TemplateAsset>(
        AnimalUtils::GetPackageName(p.animal, asset), asset,
        [this, life, target, finish](std::shared_ptr<engine::TemplateAsset> collision) {
            // Loading takes time, so the machine, the state and the animal are all tested again
            // before they are used.
            if (life.expired() || State() != States::Touch || !target) return;
            if (!_touchCommunicationTemplate || !KennelTouch::startCommunication) {
                finish();
                return;
            }
            engine::GameObject* touch = engine::ObjectTree::Instantiate(*_touchCommunicationTemplate);
            _touchObject = engine::Ref<engine::GameObject>(touch);
            // Bound only once _touchObject is set, since EndTouch needs that object to end the
            // stroking.
            BindBack(&KennelFSM::EndTouch);
            StopDetailCamera();
            KennelTouch::startCommunication(touch, target.get(), collision, [this, life, finish] {
                if (life.expired()) return;
                // The return to Detail is requested before the touch object is destroyed, and
                // clearing the reference then lets EndTouch see that nothing is running.
                finish();
                if (_touchObject) engine::Object::Destroy(_touchObject.get());
                _touchObject = {};
            });
        });
}

// Only asks the stroking to end. The change of state comes from the finish callback passed to
// startCommunication, so the back key and a normal end share one path.
void KennelFSM::EndTouch() {
    if (State() == States::Touch && _touchObject && KennelTouch::endCommunication)
        KennelTouch::endCommunication(_touchObject.get());
}

// Undoes what InitTouch changed: the back key, the alpha setting of the candidate and the hidden
// UI group. This also covers a stroking that never started.
void KennelFSM::FinTouch() {
    UnbindBack();
    if (_detailTarget < static_cast<int>(_animals.size()) && _animals[static_cast<size_t>(_detailTarget)])
        if (auto* controller = _animals[static_cast<size_t>(_detailTarget)]->GetComponent<AnimalController>())
            controller->SetIgnoreAlphaSetting(false);
    if (_controlParam) FadeObj(_controlParam->rootGroup2, Fade::FadeIn);
}

// ---- NameEntry, RoomSelect, FirstSetup, Result ------------------------------------------------

void KennelFSM::InitNameEntry() {
    std::weak_ptr<int> life = _life;
    // The name window opens only after the message requested below has been closed, so the
    // listener has to be in place first.
    EventNotifier::AddOneListener(EventNotifier::Type::UI_OnOutDialog, [this, life](const std::any&) {
        if (life.expired() || State() != States::NameEntry || !_controlParam || !_controlParam->nameInputTemplate) return;
        engine::GameObject* window = engine::ObjectTree::Instantiate(*_controlParam->nameInputTemplate);
        window->SetActive(true);
        auto* input = window->GetComponent<NameInput>();
        FN_FAIL_COND(!input, "The name window carries no NameInput");
        engine::Ref<NameInput> ref(input);
        input->OnFinished = InState(States::NameEntry, [this, ref] {
            // If the window is already gone, _name keeps its earlier value and the flow still
            // continues.
            if (ref) _name = ref->InputName;
            Request(States::RoomSelect);
        });
    });
    EventNotifier::Notify(EventNotifier::Type::UI_DispPopUpDialog, Text("KennelNameInputEmpty"));
}

// Decides where the cat will live, and shows the selector only when there is a real choice. One
// free room is taken without asking; two or more open the list with the first one selected.
void KennelFSM::InitRoomSelect() {
    if (_fromTitle) {
        // On a first play no room has been chosen, and -1 carries that on to InitResult.
        _placeRoomKey = -1;
        Request(States::FirstSetup);
        return;
    }
    _roomInfos = CollectSelectableRooms();
    if (_roomInfos.size() < 2 || !_controlParam) {
        if (!_roomInfos.empty()) _placeRoomKey = _roomInfos.front()._roomId;
        Request(States::Result);
        return;
    }
    KennelControlParam& c = *_controlParam;
    for (size_t i = 0; i < c.roomSelectorRoomButtons.size(); ++i) {
        auto& button = c.roomSelectorRoomButtons[i];
        if (!button) continue;
        const bool listed = i < _roomInfos.size();
        button->gameObject()->SetActive(listed);
        if (!listed) continue;
        // Button i stands for entry i of _roomInfos, the same index that SelectRoom receives;
        // buttons beyond the list are hidden above.
        button->Init(_roomInfos[i]._sortNumber, RoomPreview(_roomInfos[i]._roomDataId));
        button->SetSelectFlag(i == 0);
        if (auto* b = button->Button()) {
            b->onClick.RemoveAllListeners();
            b->onClick.AddListener(Alive([this, i] { SelectRoom(static_cast<int>(i)); }));
        }
    }
    _selectRoomIndex = 0;
    // Matches the button highlighted in the loop, so pressing "decide" without touching a room
    // uses the first one.
    _placeRoomKey = _roomInfos.front()._roomId;
    SetText(c.roomSelectorTitleText, Text("Kennel_RoomSelect_Title"));
    SetText(c.roomSelectorDescriptionText, Text("Kennel_RoomSelect_Description"));
    if (c.roomSelectorDecideButton) {
        if (auto* label = c.roomSelectorDecideButton->gameObject()->GetComponentInChildren<engine::Text>())
            label->text(Text("Window_Decide"));
        c.roomSelectorDecideButton->onClick.RemoveAllListeners();
        c.roomSelectorDecideButton->onClick.AddListener(Alive([this] {
            if (State() == States::RoomSelect) OpenRoomConfirm();
        }));
    }
    FadeObj(c.roomSelector, Fade::FadeIn);
}

// The preview of a room theme: "ui_preview_room{layout:02}_{grade + 1:02}"; none without a row
// or a sprite of that name.
std::shared_ptr<const engine::Sprite> KennelFSM::RoomPreview(int themeId) const {
    auto theme = Master::RoomTheme::GetParam(themeId);
    if (!theme || !_controlParam) return nullptr;
    char name[48];
    // The stored grade counts from 0 and the sprite names from 1: layout 3 with grade 0 looks for
    // "ui_preview_room03_01".
    std::snprintf(name, sizeof name, "ui_preview_room%02d_%02d", theme->_.roomId, theme->_.grade + 1);
    for (const auto& sprite : _controlParam->roomThemeImageSprites)
        if (sprite && sprite->name() == name) return sprite;
    return nullptr;
}

void KennelFSM::SelectRoom(int index) {
    if (State() != States::RoomSelect || !_controlParam) return;
    auto& buttons = _controlParam->roomSelectorRoomButtons;
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i]) buttons[i]->SetSelectFlag(static_cast<int>(i) == index);
    // A second tap on the selected room works like the decide button. A tap on another room only
    // moves the selection.
    if (index == _selectRoomIndex) {
        OpenRoomConfirm();
        return;
    }
    _selectRoomIndex = index;
    // Listeners exist only on buttons that have an entry in the list, so index is within
    // _roomInfos.
    _placeRoomKey = _roomInfos[static_cast<size_t>(index)]._roomId;
    PlaySE(Audio::SystemSE().select);
}

// Both the decide button and a second tap lead here. Any answer but "yes" leaves the state and the
// selection as they are, so the player can pick again.
void KennelFSM::OpenRoomConfirm() {
    std::weak_ptr<int> life = _life;
    EventNotifier::AddOneListener(EventNotifier::Type::UI_OnOutYesNoDialog, [this, life](const std::any& answer) {
        if (life.expired() || State() != States::RoomSelect) return;
        const bool* yes = std::any_cast<bool>(&answer);
        if (yes && *yes) {
            FadeObj(_controlParam->roomSelector, Fade::FadeOut);
            Request(States::Result);
        }
    });
    EventNotifier::Notify(EventNotifier::Type::UI_DispYesNoDialog, Text("Kennel_RoomSelect_Confirm"));
}

void KennelFSM::InitFirstSetup() {
    std::weak_ptr<int> life = _life;
    AssetBundleLoader::LoadAssetAsync<engine::TemplateAsset>("ui_first_setup", "UIFirstSetup", [this, life](std::shared_ptr<engine::TemplateAsset> tree) {
        // The machine may have ended or moved on during the load, and then no window is opened.
        if (life.expired() || State() != States::FirstSetup) return;
        FN_FAIL_COND(!tree, "The birthday window's template did not load");
        engine::GameObject* window = engine::ObjectTree::Instantiate(*tree);
        auto* setup = window->GetComponent<FirstPlaySetup>();
        FN_FAIL_COND(!setup, "UIFirstSetup carries no FirstPlaySetup");
        engine::Ref<FirstPlaySetup> ref(setup);
        setup->OnFinished = InState(States::FirstSetup, [this, ref] {
            // The birthday is stored before Result is requested, so it is already in the user data
            // that InitResult saves.
            if (ref) UserData::GetUserData().SetBirthDay(ref->GetBirthDay());
            Request(States::Result);
        });
    });
}

// Writes the adoption into the user data, carries the chosen animal object over to the room and
// loads the room scene after saving. The next state is requested first, so the machine leaves
// Result even when the method returns early.
void KennelFSM::InitResult() {
    Request(States::ReturnRoom);
    if (_detailTarget >= static_cast<int>(_animalParams.size())) {
        engine::Log::Error("Kennel: no candidate to adopt");
        return;
    }
    // A room that exists only as an unlocked count gets its record first, so that the cat has a
    // room to live in (the user data takes key -1 only for the very first room).
    if (_placeRoomKey == -1 && !UserData::GetRoomDatas().empty()) {
        UserData::AddRoomData(-1);
        // The new room is read back from the end of the list, because the entry chosen by the
        // player carried no id of its own.
        _placeRoomKey = UserData::GetRoomDatas().back()->id;
    }
    AnimalDataAccessorPtr record = UserData::AddAnimalData(_placeRoomKey);
    FN_FAIL_COND(!record, "Kennel: the adopted cat got no record");
    const AnimalParam& p = _animalParams[static_cast<size_t>(_detailTarget)];
    record->Data().SetDefault();
    record->Data().SetPersonalData(_name, p.animal, p.typeInAnimal, p.color, p.sex, p.character, p.characterDetail,
                                   p.tailType, p.personal, p.voiceIndex);
    // A cat counts towards both achievements, any other animal only towards the second.
    if (p.animal == Animal::Cat) UserData::AddAchievementCount(AchievementType::KeepCat, 1);
    UserData::AddAchievementCount(AchievementType::KeepAnimal, 1);

    engine::Ref<engine::GameObject> adopted =
        _detailTarget < static_cast<int>(_animals.size()) ? _animals[static_cast<size_t>(_detailTarget)] : engine::Ref<engine::GameObject>{};
    if (adopted) {
        // The mind attached in the detail view works on the temporary candidate data, so it is
        // removed before the animal moves on.
        AnimalThinkBase::DetachThink(adopted.get());
        // Without this the object would be destroyed together with the kennel scene when the room
        // loads.
        engine::Object::DontDestroyOnLoad(adopted.get());
    }
    // Animals kept from the previous room are destroyed before the list is replaced, since nothing
    // in the list would refer to them afterwards. The adopted one is spared.
    for (auto& kept : AnimalUtils::_inRoomAnimals)
        if (kept && kept != adopted) engine::Object::Destroy(kept.get());
    AnimalUtils::_inRoomAnimals = {adopted};
    UserData::SetAchievementCount(AchievementType::AnimalLvMax, 1);
    UserData::SetAchievementCount(AchievementType::InRoomAnimals, static_cast<int>(AnimalUtils::_inRoomAnimals.size()));
    record->ReleaseContents();

    RoomSceneArg arg;
    arg._fromFirstKennel = _fromTitle;
    // The room loads in the save's callback, after the changes above have been handed over. The
    // result flag is ignored, so a failed save does not leave the player in the kennel, and arg is
    // captured by value because this method has returned by then.
    UserData::SaveAsync([arg](bool) { SceneManagement::LoadRoomScene(arg); });
    UserData::DoAutoSave();
}

}  // namespace Morvane
