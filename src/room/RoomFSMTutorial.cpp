// The room's tutorials: the first visit's chain (room messages, the first touch over the menu, the
// first stroking, the closing message) and the release tutorials that the notices of Free start.
#include "content/text/TextData.h"
#include "core/sound/Audio.h"
#include "engine/ComponentRegistry.h"
#include "engine/ui/Selectable.h"
#include "progress/tutorial/Tutorial.h"
#include "progress/tutorial/TutorialMessage.h"
#include "room/MenuController.h"
#include "room/RoomFSM.h"
#include "room/RoomTutorial.h"
#include "scene/SceneManagement.h"

namespace Morvane {

// ---- the first visit

void RoomFSM::InitTutorial() {
    _tutorial = true;
    // InitTouchCommunication reads this flag: while it is set, the end of the stroking leads to
    // Tutorial2nd instead of Free.
    _tutorial2nd = true;
    auto* tutorial = engine::GameObject::Create(RoomTutorial::kObjectName)->AddComponent<RoomTutorial>();
    auto first = _animalIds.empty() ? nullptr : UserData::GetAnimalData(_animalIds[0]);
    // The name and the finish callback must be set before RoomTutorial::Start, which passes both
    // to its state machine; later changes would not reach it.
    tutorial->AnimalName(first ? first->Data().name : std::string());
    // The callback may outlive the room's state machine. It holds only a weak handle and does
    // nothing once that is gone.
    std::weak_ptr<RoomFSM*> weak = _self;
    tutorial->OnFinished([weak] {
        if (auto p = weak.lock(); p && *p) (*p)->StartFree();
    });
    StartAnimalCamera();
    PlayRoomBGM(true);
}

void RoomFSM::InitTutorial2nd() {
    StartAnimalCamera();
    // Cleared on entry, so later stroking ends in Free as usual.
    _tutorial2nd = false;
    std::weak_ptr<RoomFSM*> weak = _self;
    auto first = _animalIds.empty() ? nullptr : UserData::GetAnimalData(_animalIds[0]);
    SimpleTutorial::Play(TutorialMessage::Type::RoomFinish, [weak] {
        auto p = weak.lock();
        if (!p || !*p) return;
        if ((*p)->_mainMenu) (*p)->_mainMenu->InitMenuWindow();
        (*p)->Request(States::Free);
    }, {first ? first->Data().name : std::string()});
}

// ---- release tutorials

void RoomFSM::PlayReleaseTutorial(TutorialType type, const std::string& titleTextId, const std::string& sprite,
                                  std::function<void()> selectTarget, States target) {
    // The room waits in InfoAtFree while the tutorial is open; the callback below then moves it
    // on.
    Request(States::InfoAtFree);
    // Shared by the button's handler and the finish callback, so the latter can tell a press from
    // a plain close.
    auto pressed = std::make_shared<bool>(false);
    TutorialButton button{sprite, [pressed] {
                              Audio::PlaySE(Audio::SystemSE().select);
                              *pressed = true;
                              return true;
                          }};
    std::weak_ptr<RoomFSM*> weak = _self;
    Tutorial::Play(type, [weak, pressed, selectTarget, target, back = BackToFreeWithMenu()] {
        auto p = weak.lock();
        if (!p || !*p) return;
        // Closed without a press: the room goes back to Free and neither the target state nor
        // selectTarget is used.
        if (!*pressed) return back();
        (*p)->_nextState = target;
        (*p)->Request(target);
        // The callers' selectTarget lambdas capture a bare this, so it may run only after the weak
        // handle has been checked.
        selectTarget();
    }, {button}, titleTextId);
}

// The food, cloth and interior tutorials all lead to Shopping and differ in the ShoppingType they
// store.
void RoomFSM::PlayFoodShopTutorial() {
    PlayReleaseTutorial(TutorialType::FoodShop, "TutorialTitle_FoodShop", "SMBI3_1Food",
                        [this] { _selectShoppingType = ShoppingType::Food; }, States::Shopping);
}

void RoomFSM::PlayClothShopTutorial() {
    PlayReleaseTutorial(TutorialType::ClothShop, "TutorialTitle_ClothShop", "SMBI3_2Clothes",
                        [this] { _selectShoppingType = ShoppingType::Dress; }, States::Shopping);
}

void RoomFSM::PlayInteriorShopTutorial() {
    PlayReleaseTutorial(TutorialType::InteriorShop, "TutorialTitle_InteriorShop", "SMBI3_4Interior",
                        [this] { _selectShoppingType = ShoppingType::Interior; }, States::Shopping);
}

void RoomFSM::PlayRoomThemeTutorial() {
    PlayReleaseTutorial(TutorialType::RoomTheme, "TutorialTitle_RoomTheme", "SMBI4_5Renovation",
                        [this] { _selectHouseConfType = HouseConfType::Theme; }, States::House);
}

// ---- RoomTutorialFSM

RoomTutorialFSM::RoomTutorialFSM(std::string animal_name, std::function<void()> on_finished)
    : FSM(this), _onFinished(std::move(on_finished)), _msgArgs{std::move(animal_name)} {}

// Can be called repeatedly, as ShowMessage and RoomTutorial::OnDestroy both do; clearing _obj
// makes a second call harmless.
void RoomTutorialFSM::Terminate() {
    if (_obj) engine::Object::Destroy(_obj.get());
    _obj = nullptr;
}

void RoomTutorialFSM::ShowMessage(const char* objectName, int type, State next) {
    // Removes the previous message first, so at most one message object exists at a time.
    Terminate();
    engine::GameObject* obj = engine::GameObject::Create(objectName);
    _obj = obj;
    std::weak_ptr<RoomTutorialFSM*> weak = _self;
    obj->AddComponent<TutorialMessage>()->Init(static_cast<TutorialMessage::Type>(type), [weak, next] {
        if (auto p = weak.lock(); p && *p) (*p)->NextStateInt(static_cast<int>(next));
    }, _msgArgs);
}

void RoomTutorialFSM::InitMsg1st() {
    ShowMessage("Room1st", static_cast<int>(TutorialMessage::Type::Room1st), State::DogMotion);
}

// A timed pause between the two messages. The first message's object is kept until ShowMessage
// replaces it.
void RoomTutorialFSM::ExecDogMotion() {
    if (StateTime() > MOTION_SECONDS) NextStateInt(static_cast<int>(State::Msg2nd));
}

void RoomTutorialFSM::InitMsg2nd() {
    ShowMessage("Room2nd", static_cast<int>(TutorialMessage::Type::Room2nd), State::Finish);
}

// Ends the chain Msg1st, DogMotion, Msg2nd, Finish. The last message's object is left to
// Terminate.
void RoomTutorialFSM::InitFinish() {
    if (_onFinished) _onFinished();
}

void RoomTutorial::Start() { _fsm = std::make_unique<RoomTutorialFSM>(_animalName, _onFinished); }

void RoomTutorial::Update() {
    // The state machine does not exist until Start has run.
    if (_fsm) _fsm->Update();
}

void RoomTutorial::OnDestroy() {
    if (_fsm) _fsm->Terminate();
}

// ---- RoomReturn

void RoomReturn::RegisterType() { engine::ComponentRegistry::Register<RoomReturn>("RoomReturn"); }

void RoomReturn::Start() {
    // Does nothing unless the button sits on the same object as this component.
    if (auto* button = gameObject()->GetComponent<engine::Button>())
        button->onClick.AddListener(engine::Delegate<>::Bind(this, &RoomReturn::returnRoom));
}

void RoomReturn::returnRoom() {
    if (isLock) return;
    // Set before the load and not cleared here, so a second tap cannot load the room scene twice.
    isLock = true;
    SceneManagement::LoadRoomScene(std::any{});
}

}  // namespace Morvane
