/*
 * Drives the room's menu: a parent button opens a command window, a command is chosen and then
 * decided, and the decision fades the menu out and sends the command as an event. _state says
 * which screen has the input, while _parentIndex and _childIndex hold the choice that the handlers
 * share. SwitchWindow opens and closes windows and swaps the back key's handler with them.
 * Competition classes pass through a reward preview before the fade. In the first-play tutorial,
 * window and command clicks are ignored and Update takes the steps instead.
 */
#include "room/MenuController.h"

#include <string>

#include "content/master/Master.h"
#include "content/text/TextData.h"
#include "core/AnimationUtil.h"
#include "core/EventNotifier.h"
#include "core/PermissionUtility.h"
#include "core/sound/PlayerNotice.h"
#include "core/analytics/AnalyticsUtility.h"
#include "core/sound/Audio.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/ui/UIScreen.h"
#include "progress/tutorial/Tutorial.h"
#include "room/RoomFSM.h"
#include "pet/camera/AnimalCameraController.h"
#include "save/UserData.h"
#include "scene/SceneManagement.h"
#include "ui/ButtonBinding.h"
#include "ui/menu/MenuContracts.h"

namespace Morvane {

namespace {

using Fade = AnimationUtil::FadeAnimStates;
using ButtonAnim = AnimationUtil::ButtonAnimStates;
using Ev = EventNotifier::Type;

engine::Animator* AnimOf(engine::GameObject* o) { return o ? o->GetComponent<engine::Animator>() : nullptr; }

// False for a missing object or animator as well, so callers that wait or reset on idle simply
// pass over those.
bool IsIdle(engine::GameObject* o) {
    engine::Animator* a = AnimOf(o);
    return a && a->GetCurrentAnimatorStateInfo(0).IsName(MenuController::IDLE_STATE);
}

void FadeOf(engine::GameObject* o, Fade state) { AnimationUtil::ChangeFadeAnim(o, state); }

void ButtonOf(engine::Component* c, ButtonAnim state) {
    if (c) AnimationUtil::ChangeButtonAnim(c->gameObject(), state);
}

void SetText(engine::Text* text, const std::string& value) {
    if (text) text->text(value);
}

// Child `index` of a component's object; -1 is the last one. Null when there is none.
engine::GameObject* ChildOf(engine::Component* c, int index) {
    if (!c) return nullptr;
    engine::Transform* t = c->transform();
    const int count = t->childCount();
    // With no children -1 becomes 0 - 1 = -1 again, and the range check below returns null.
    if (index < 0) index = count - 1;
    return index >= 0 && index < count ? t->GetChild(index)->gameObject() : nullptr;
}

// The label must sit directly under its button; a button further up is not found.
engine::Button* ButtonAbove(engine::Text* text) {
    engine::Transform* parent = text ? text->transform()->parent() : nullptr;
    return parent ? parent->gameObject()->GetComponent<engine::Button>() : nullptr;
}

// The commands each window hides at set-up (disc play and the competitions stay when they are
// offered, with a dog in the room).
bool HiddenAtSetup(int window, int command, bool offersDiscPlay) {
    using W = MenuController::Window;
    using C = MenuController::Communication;
    using G = MenuController::GoOut;
    if (window == static_cast<int>(W::Communication))
        return command == static_cast<int>(C::Hotel) || command == static_cast<int>(C::FosterParent);
    // The range test needs the convention commands to stay consecutive in the enum. With disc play
    // offered, nothing in this window is hidden.
    if (window == static_cast<int>(W::GoOut))
        return !offersDiscPlay && (command == static_cast<int>(G::Frisbee) ||
                                   (command >= static_cast<int>(G::FrisbeeConvention) &&
                                    command <= static_cast<int>(G::FrisbeeConvention04)));
    return false;
}

// The classes are CLASS_COUNT consecutive commands: GOOUT_DIFF is class 0, and GOOUT_DIFF +
// CLASS_COUNT is the first command past them.
bool IsCompetitionClass(int window, int command) {
    return window == static_cast<int>(MenuController::Window::GoOut) && command >= MenuController::GOOUT_DIFF &&
           command < MenuController::GOOUT_DIFF + MenuController::CLASS_COUNT;
}

}  // namespace

// ---- lookups

MenuWindowParam* MenuController::Win(int index) const {
    return index >= 0 && index < static_cast<int>(_windows.size()) ? _windows[static_cast<size_t>(index)].get() : nullptr;
}

const std::vector<bool>* MenuController::ClosedFlags(int parentIndex) const {
    switch (static_cast<Window>(parentIndex)) {
        case Window::Communication: return &CommunicationClosedFlags;
        case Window::GoOut: return &GoOutClosedFlags;
        case Window::Shopping: return &ShoppingClosedFlags;
        case Window::HouseSetting: return &HouseSettingClosedFlags;
        default: return nullptr;
    }
}

bool MenuController::IsClosedContent(int parentIndex, int childIndex) const {
    const std::vector<bool>* flags = ClosedFlags(parentIndex);
    // An index outside the flags counts as open, so a short or still empty list locks nothing
    // beyond its end.
    return flags && childIndex >= 0 && childIndex < static_cast<int>(flags->size()) && (*flags)[static_cast<size_t>(childIndex)];
}

// std::any_cast matches the exact type, so a listener has to read a GoOut command as GoOut, not as
// int. An index outside the known windows is boxed as a plain int.
std::any MenuController::BoxCommand(int parentIndex, int childIndex) {
    switch (static_cast<Window>(parentIndex)) {
        case Window::Communication: return static_cast<Communication>(childIndex);
        case Window::GoOut: return static_cast<GoOut>(childIndex);
        case Window::Shopping: return static_cast<Shopping>(childIndex);
        case Window::HouseSetting: return static_cast<HouseSetting>(childIndex);
        case Window::PetSetting: return static_cast<PetSetting>(childIndex);
    }
    return childIndex;
}

// The table has to follow the order of Window, so a new window needs its event at the same
// position. Index 1 gives UI_OnOutGoOutCommandWindow; an index outside the table gives -1.
int MenuController::WindowEvent(int parentIndex) {
    static constexpr std::array<Ev, WINDOW_COUNT> kEvents{Ev::UI_OnOutCommCommandWindow, Ev::UI_OnOutGoOutCommandWindow,
                                                          Ev::UI_OnOutShopCommandWindow, Ev::UI_OnOutHoseSetCommandWindow,
                                                          Ev::UI_OnOutPetSetCommandWindow};
    return parentIndex >= 0 && parentIndex < WINDOW_COUNT ? static_cast<int>(kEvents[static_cast<size_t>(parentIndex)]) : -1;
}

// Like the two below, bound afresh on each call; taking it off the event relies on equal bindings
// comparing equal.
AndroidBackKey::Handler MenuController::WindowBackHandler() {
    return AndroidBackKey::Handler::Bind(this, &MenuController::OnWindowBackButton);
}
AndroidBackKey::Handler MenuController::RewardNoHandler() {
    return AndroidBackKey::Handler::Bind(this, &MenuController::OnRewardNoButton);
}
AndroidBackKey::Handler MenuController::CameraBackHandler() {
    return AndroidBackKey::Handler::Bind(this, &MenuController::OnCameraBackButton);
}

// An empty handler on either side is skipped, so the other half of the swap still happens.
void MenuController::ReplaceBackKey(const AndroidBackKey::Handler& from, const AndroidBackKey::Handler& to) {
    if (from) AndroidBackKey::AndroidBackKeyEvent -= from;
    if (to) AndroidBackKey::AndroidBackKeyEvent += to;
}

// ---- life

void MenuController::Awake() {
    // A handler set before Awake is kept; RoomFSM's is only the default.
    if (!roomExitHandler) roomExitHandler = RoomFSM::ExitApplicationHandler();
    if (!cameraInput) return;
    _swipeInput = cameraInput->GetComponent<SwipeInput>();
    _touchInput = cameraInput->GetComponent<PinchInOut>();
}

void MenuController::Start() {
    BindControls();
    SetupWindows();
    SetupCaptureMenu();
    const std::pair<const std::vector<engine::Ref<engine::Text>>*, const char*> guides[] = {
        {&_camRotateGuide, "CameraGuide_Rotate"},
        {&_camTrackGuide, "CameraGuide_Track"},
        {&_camVerticalGuide, "CameraGuide_Vertical"},
        {&_camScaleGuide, "CameraGuide_Scale"}};
    for (const auto& [list, key] : guides)
        for (const auto& text : *list) SetText(text.get(), TextData::GetText(key));
}

void MenuController::OnDestroy() {
    // All three are taken off without asking which is in use, since the menu can be destroyed in
    // any state; they are bound to this object.
    for (const AndroidBackKey::Handler& h : {WindowBackHandler(), RewardNoHandler(), CameraBackHandler()})
        AndroidBackKey::AndroidBackKeyEvent -= h;
}

void MenuController::InitPetInfo(int petCount) {
    _petCount = petCount;
    if (!_petInfoPrefab) return;
    // The instance keeps the template's own local pose under the new parent.
    engine::GameObject* cards = engine::Instantiate(_petInfoPrefab, _petInfoParent ? _petInfoParent.get() : gameObject());
    _petInfo = cards ? cards->GetComponent<PetInfoManager>() : nullptr;
    if (_petInfo) _petInfo->Initialize();
}

// Puts the menu back to its opening state, and can be called again. The first block runs once:
// repeated, it would make another cursor and add the same groups to _otherFades a second time. The
// rest resets the choice, the fades and the texts on each call.
void MenuController::InitMenuWindow() {
    if (!_initialized) {
        _initialized = true;
        if (_cursorPrefab) _cursor = engine::Instantiate(_cursorPrefab, gameObject());
        if (engine::Animator* a = AnimOf(_cursor.get())) a->speed(CURSOR_ANIM_SPEED);
        for (const auto& o : {_parentGroup, _sideGroup, _petInfoParent})
            if (o) _otherFades.push_back(o);
        for (const auto& o : {_cameraGrp, _cameraFrendsModeGroup, _cameraFixedModeGroup, _cameraFreeModeGroup})
            FadeOf(o.get(), Fade::Init);
        if (cameraInput) cameraInput->SetActive(false);
    }
    _parentIndex = 0;
    _childIndex = 0;
    SetParentButtonsNormal();
    for (const auto& w : _windows) {
        if (!w) continue;
        if (IsIdle(w->gameObject())) FadeOf(w->gameObject(), Fade::Init);
        for (const auto& b : w->item) ButtonOf(b.get(), ButtonAnim::Normal);
    }
    for (const auto& o : _otherFades) {
        // Init first, so that a group already in view fades in again from the start.
        if (IsIdle(o.get())) FadeOf(o.get(), Fade::Init);
        FadeOf(o.get(), Fade::FadeIn);
    }
    _state = MenuState::Parent;
    UserData::DoReserveAutoSave();
    for (int i = 0; i < WINDOW_COUNT; ++i) {
        if (MenuWindowParam* w = Win(i)) {
            SetText(w->windowName.get(), TextData::GetText("MainMenu_WinName0" + std::to_string(i)));
            SetText(w->menuDiscription.get(), TextData::GetText("MainMenu_Description" + std::to_string(i) + "0"));
        }
    }
    NameButtons();
    if (_rewardObj) {
        _rewardObj->SetActive(true);
        if (IsIdle(_rewardObj.get())) FadeOf(_rewardObj.get(), Fade::Init);
    }
    SetText(_rewardDescription.get(), TextData::GetText("Reward_Description"));
    SetText(_rewardYesText.get(), TextData::GetText("Reward_Yes"));
    SetText(_rewardNoText.get(), TextData::GetText("Reward_No"));
}

void MenuController::BindControls() {
    // The click callbacks hold a Ref, so a click that arrives after the controller is destroyed
    // does nothing.
    engine::Ref<MenuController> self(this);
    auto call = [self](void (MenuController::*method)()) {
        return [self, method] {
            if (self) (self.get()->*method)();
        };
    };
    for (int i = 0; i < static_cast<int>(_parentButtons.size()); ++i)
        BindClick(_parentButtons[static_cast<size_t>(i)].get(), [self, i] {
            if (self) self->OnParentButton(i);
        });
    for (const auto& w : _windows) {
        if (!w) continue;
        // The callback carries the command index alone; OnCommandButton takes the window from
        // _parentIndex.
        for (int j = 0; j < w->CommandCount(); ++j)
            BindClick(w->Item(j), [self, j] {
                if (self) self->OnCommandButton(j);
            });
        BindClick(w->back.get(), call(&MenuController::OnWindowBackButton));
        BindClick(w->decide.get(), call(&MenuController::OnDecideButton));
        if (w->decide)
            if (auto* label = w->decide->gameObject()->GetComponentInChildren<engine::Text>(true))
                label->text(TextData::GetText("Window_Decide"));
    }
    BindClick(ButtonAbove(_rewardYesText.get()), call(&MenuController::OnRewardYesButton));
    BindClick(ButtonAbove(_rewardNoText.get()), call(&MenuController::OnRewardNoButton));
    BindClick(_caretakerButton.get(), call(&MenuController::OnViewModeButton));
    BindClick(_arButton.get(), call(&MenuController::OnARButton));
    BindClick(_actionButton.get(), call(&MenuController::OnCallButton));
    BindClick(_saveButton.get(), call(&MenuController::OnSaveButton));
    BindClick(_cameraBackButton.get(), call(&MenuController::OnCameraBackButton));
    BindClick(_cameraHideButton.get(), call(&MenuController::OnHideCameraButton));
}

void MenuController::SetupWindows() {
    for (int w = 0; w < static_cast<int>(_windows.size()); ++w) {
        MenuWindowParam* win = Win(w);
        if (!win) continue;
        // Rebuilt with one flag per command, in command order; a missing or hidden button gives
        // false. OffersDiscPlay is read below, so a later change does not reach the buttons until
        // this runs again.
        win->arrangement.clear();
        for (int j = 0; j < win->CommandCount(); ++j) {
            engine::Button* button = win->Item(j);
            const bool shown = button && !HiddenAtSetup(w, j, OffersDiscPlay);
            if (button && !shown) button->gameObject()->SetActive(false);
            win->arrangement.push_back(shown);
        }
        win->ReArrangement();
    }
}

// ---- parent buttons and windows

void MenuController::SetParentButtonsNormal() {
    for (const auto& b : _parentButtons) ButtonOf(b.get(), ButtonAnim::Normal);
}

void MenuController::SetPetInfoInput(bool enabled) {
    if (_petInfo) _petInfo->SetInputEnable(enabled);
}

// In the Window state another button swaps windows and the open window's own button closes it; in
// the Parent state the button opens its window. With window 0 open, pressing 2 closes 0 silently,
// moves _parentIndex to 2 and opens that with one sound; pressing 2 again returns to Parent.
void MenuController::OnParentButton(int index) {
    if (_tutorial || index < 0 || index >= WINDOW_COUNT) return;
    for (int i = 0; i < static_cast<int>(_parentButtons.size()); ++i)
        ButtonOf(_parentButtons[static_cast<size_t>(i)].get(), i == index ? ButtonAnim::Highlighted : ButtonAnim::Normal);
    if (_state == MenuState::Window) {
        if (index != _parentIndex) {
            // SwitchWindow works on _parentIndex, so the old window must be closed before the
            // index changes.
            SwitchWindow(false, false, true);
            _parentIndex = index;
            SwitchWindow(true, true, false);
        } else {
            ChangeMenuState(MenuState::Parent);
            SwitchWindow(false, false, false);
            SetParentButtonsNormal();
            SetPetInfoInput(true);
        }
    } else if (_state == MenuState::Parent) {
        _parentIndex = index;
        _state = MenuState::Window;
        EventNotifier::Notify(Ev::UI_HideCallAnimation);
        SwitchWindow(true, true, false);
        // The pet cards take no input while a window is open; closing it by its own button or by
        // going back turns them on again.
        SetPetInfoInput(false);
    }
}

void MenuController::MoveCursor(engine::Button* target) {
    if (!target) return;
    if (_cursor) {
        engine::Transform* t = _cursor->transform();
        // The cursor becomes a child of the chosen button, which is why the code for marks below
        // checks that a child is not the cursor.
        t->SetParent(target->transform(), false);
        t->SetLocalPositionAndRotation(glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        t->localScale(glm::vec3(1.0f));
    }
    ButtonOf(target, ButtonAnim::Highlighted);
}

// Opens or closes the window at _parentIndex. resetChild moves the choice to the first active
// command; without it the earlier choice stays. mute leaves out the sound for a caller that plays
// its own or makes two calls in a row.
void MenuController::SwitchWindow(bool open, bool resetChild, bool mute) {
    MenuWindowParam* w = Win(_parentIndex);
    if (!w) return;
    const auto& se = Audio::SystemSE();
    if (open) {
        if (resetChild) {
            for (int j = 0; j < w->CommandCount(); ++j) {
                // If command 0 is hidden and 1 is active, the choice becomes 1; with no active
                // command _childIndex keeps its old value.
                if (engine::Button* b = w->Item(j); b && b->gameObject()->activeSelf()) {
                    _childIndex = j;
                    break;
                }
            }
        }
        FadeOf(w->gameObject(), Fade::FadeIn);
        MoveCursor(w->Item(_childIndex));
        // After MoveCursor has reparented it, the cursor is reset so that its fade starts over.
        FadeOf(_cursor.get(), Fade::Init);
        FadeOf(_cursor.get(), Fade::FadeIn);
        if (!mute) Audio::PlaySE(se.next);
        RefreshDescription();
        // While a window is open the back key closes it instead of running the room's exit
        // handler.
        ReplaceBackKey(roomExitHandler, WindowBackHandler());
    } else {
        FadeOf(w->gameObject(), Fade::FadeOut);
        ButtonOf(w->Item(_childIndex), ButtonAnim::Normal);
        if (!mute) Audio::PlaySE(se.back);
        ReplaceBackKey(WindowBackHandler(), roomExitHandler);
    }
}

// The menu's buttons show pictures: each is read by the words its window gives it, a parent
// button by its window's name, a command by its description ("Feather wand.").
void MenuController::NameButtons() {
    auto name = [](engine::Button* button, std::string words) {
        if (!button) return;
        if (words.ends_with('.')) words.pop_back();
        engine::UIScreen::NameControl(*button->gameObject(), std::move(words));
    };
    for (int i = 0; i < WINDOW_COUNT; ++i) {
        if (i < static_cast<int>(_parentButtons.size()))
            name(_parentButtons[i].get(), TextData::GetText("MainMenu_WinName0" + std::to_string(i)));
        if (MenuWindowParam* w = Win(i))
            for (int k = 0; k < w->CommandCount(); ++k)
                name(w->Item(k), TextData::GetText("MainMenu_Description" + std::to_string(i) + std::to_string(k)));
    }
}

void MenuController::RefreshDescription() {
    MenuWindowParam* w = Win(_parentIndex);
    if (!w) return;
    // Window 1, command 2 gives MainMenu_Description12, and MainMenu_Description12Closed while
    // that command is locked.
    std::string key = "MainMenu_Description" + std::to_string(_parentIndex) + std::to_string(_childIndex);
    if (IsClosedContent(_parentIndex, _childIndex)) key += "Closed";
    SetText(w->menuDiscription.get(), TextData::GetText(key));
}

// Choosing takes one press and deciding a second: with command 0 chosen, pressing 3 selects it and
// pressing 3 again decides.
void MenuController::OnCommandButton(int index) {
    if (_state != MenuState::Window || _tutorial) return;
    if (index == _childIndex) Decide();
    else SetChildIndex(index);
}

void MenuController::SetChildIndex(int index) {
    MenuWindowParam* w = Win(_parentIndex);
    const auto& se = Audio::SystemSE();
    if (!w || index < 0 || index >= w->CommandCount() || index == _childIndex) {
        PlayerNotice::Refuse(index == _childIndex ? "already chosen" : "");
        return;
    }
    // The old button has to be released while _childIndex still points at it.
    ButtonOf(w->Item(_childIndex), ButtonAnim::Normal);
    _childIndex = index;
    MoveCursor(w->Item(index));
    Audio::PlaySE(se.selectInChild);
    RefreshDescription();
}

void MenuController::OnDecideButton() {
    if (_state != MenuState::Window || _tutorial) return;
    Decide();
}

void MenuController::Decide() {
    // A locked command can be chosen and its description read, but the decision stops here with
    // the window still open.
    if (IsClosedContent(_parentIndex, _childIndex)) {
        PlayerNotice::Refuse("not open yet");
        return;
    }
    SelectCommandButton();
}

// Leaves the Window state at once, so another press cannot decide twice. A competition class goes
// to the reward preview, from which the player can come back; the rest start the fade.
void MenuController::SelectCommandButton() {
    if (IsCompetitionClass(_parentIndex, _childIndex)) {
        _state = MenuState::Reward;
        Audio::PlaySE(Audio::SystemSE().next);
        DispReward();
    } else {
        _state = MenuState::TransitionFade;
        Audio::PlaySE(Audio::SystemSE().decide);
        StartFade(nullptr);
    }
    // On the reward path DispReward has already replaced this handler by the preview's; on the
    // fade path this leaves the key without a menu handler.
    AndroidBackKey::AndroidBackKeyEvent -= WindowBackHandler();
}

void MenuController::OnWindowBackButton() {
    if (_state != MenuState::Window || _tutorial) return;
    ChangeMenuState(MenuState::Parent);
    SwitchWindow(false, false, false);
    SetParentButtonsNormal();
    SetPetInfoInput(true);
}

// ---- the fade-out after a decision

void MenuController::StartFade(std::function<void()> fadeOutAction) { StartRoutine(FadeMyHome(std::move(fadeOutAction))); }

// Takes the same path as a decision, so the events for the current window and command are sent as
// well.
void MenuController::Hide() {
    _state = MenuState::TransitionFade;
    StartFade(nullptr);
}

// Announces the choice, fades the menu out and, once the parent group has left its idle state,
// runs the given action or sends the window's event. self is checked after the first event and
// after the wait, because the controller may have been destroyed by then.
engine::Routine MenuController::FadeMyHome(std::function<void()> fadeOutAction) {
    engine::Ref<MenuController> self(this);
    // Copied before anything is sent, since the members may change while the routine waits.
    const int parent = _parentIndex, child = _childIndex;
    engine::Log::Info("OnSelect");
    EventNotifier::Notify(Ev::UI_OnSelectCommCommandButton, BoxCommand(parent, child));
    if (!self) co_return;
    FadeOf(_parentGroup.get(), Fade::FadeOut);
    FadeOf(_sideGroup.get(), Fade::FadeOut);
    for (const auto& w : _windows)
        if (w) FadeOf(w->gameObject(), Fade::FadeOut);
    for (const auto& o : _otherFades) FadeOf(o.get(), Fade::FadeOut);
    // The preview fades only if it is shown. The wait that follows depends on the parent group
    // alone; a missing group ends it at once.
    if (IsIdle(_rewardObj.get())) FadeOf(_rewardObj.get(), Fade::FadeOut);
    while (self && IsIdle(_parentGroup.get())) co_await engine::NextFrame();
    if (!self) co_return;
    // An action replaces the window's event: saving sends UI_OnPressedSaveButton here and not,
    // say, UI_OnOutGoOutCommandWindow.
    if (fadeOutAction) {
        fadeOutAction();
    } else {
        engine::Log::Info("FadeOut");
        EventNotifier::Notify(static_cast<Ev>(WindowEvent(parent)), BoxCommand(parent, child));
    }
}

// ---- side buttons

void MenuController::OnViewModeButton() {
    if (_state != MenuState::Parent || _tutorial) return;
    ChangeMenuState(MenuState::Camera);
    Audio::PlaySE(Audio::SystemSE().decide);
    EventNotifier::Notify(Ev::UI_OnPressedViewModeButton);
}

void MenuController::OnARButton() {
    if (_state != MenuState::Parent || _tutorial) return;
    Audio::PlaySE(Audio::SystemSE().decide);
    PermissionUtility* permission = PermissionUtility::Instance();
    FN_FAIL_COND(!permission, "MenuController: no permission utility for the AR button");
    engine::Ref<MenuController> self(this);
    // The state stays Parent while the dialog is open; the fade begins only in its first callback.
    permission->PermissionDialog(
        PermissionType::Camera, "Permission_Camera_AR", "Permission_Camera_AR_Setting",
        [self] {
            if (!self) return;
            self->_state = MenuState::TransitionFade;
            self->StartFade([self] {
                // The exit handler is taken off before the scene changes, so the back key does not
                // run the room's exit there.
                if (self) AndroidBackKey::AndroidBackKeyEvent -= self->roomExitHandler;
                SceneManagement::LoadARSceneScene();
                AnalyticsUtility::EventScreenVisitArPet();
            });
        },
        nullptr);
}

void MenuController::OnCallButton() {
    if (_state != MenuState::Parent || _tutorial) return;
    EventNotifier::Notify(Ev::UI_OnPressedCallButton);
    if (!_actionButton) return;
    _actionButton->interactable(false);
    // An earlier wait is stopped, as it would enable the button again too soon.
    StopRoutine(_callWait);
    _callWait = StartRoutine(ReenableCallButton());
}

engine::Routine MenuController::ReenableCallButton() {
    co_await engine::WaitSeconds(CALL_BUTTON_WAIT);
    if (_actionButton) _actionButton->interactable(true);
}

void MenuController::OnSaveButton() {
    if (_state != MenuState::Parent || _tutorial) return;
    _state = MenuState::TransitionFade;
    Audio::PlaySE(Audio::SystemSE().decide);
    StartFade([] { EventNotifier::Notify(Ev::UI_OnPressedSaveButton); });
}

// ---- menu states

void MenuController::ChangeMenuState(MenuState state) {
    // Camera and HideAndSeek bring the camera group in and fade the menu groups out, Parent does
    // the reverse, and other states are only stored. Parent does not touch the back key;
    // SwitchWindow sets it when a window closes.
    _state = state;
    switch (state) {
        case MenuState::Camera:
        case MenuState::HideAndSeek:
            FadeOf(_cameraGrp.get(), Fade::FadeIn);
            if (roomExitHandler) AndroidBackKey::AndroidBackKeyEvent -= roomExitHandler;
            // While the caretaker tutorial plays, the camera's back handler is not yet connected;
            // it is added when the tutorial finishes, so the key cannot leave the camera view
            // under it.
            if (state == MenuState::Camera && UserData::PlayTutorial(TutorialType::Caretaker)) {
                engine::Ref<MenuController> self(this);
                Tutorial::Play(
                    TutorialType::Caretaker, [self] { if (self) AndroidBackKey::AndroidBackKeyEvent += self->CameraBackHandler(); },
                    {}, "Button_Minus_HowToPlay");
            } else {
                AndroidBackKey::AndroidBackKeyEvent += CameraBackHandler();
            }
            for (const auto& o : _otherFades) FadeOf(o.get(), Fade::FadeOut);
            break;
        case MenuState::Parent:
            FadeOf(_cameraGrp.get(), Fade::FadeOut);
            for (const auto& o : _otherFades) FadeOf(o.get(), Fade::FadeIn);
            UserData::DoReserveAutoSave();
            break;
        default: break;
    }
}

// ---- first-play tutorial

void MenuController::StartTutorial() {
    // From here the parent, command and side buttons are ignored; progress comes from
    // Tutorial_FirstTouch events, carried out in Update.
    _tutorial = true;
    EventNotifier::AddListener(Ev::Tutorial_FirstTouch,
                               EventNotifier::WeakDelegate::Bind(this, &MenuController::OnTutorialFirstTouch));
}

void MenuController::FinishTutorial() { _tutorial = false; }

// Only records the step; Update acts on it. Step 1 is the last one used, so the listener is
// removed there and later presses change nothing.
void MenuController::OnTutorialFirstTouch(const std::any& arg) {
    const int* step = std::any_cast<int>(&arg);
    FN_FAIL_COND(!step, "MenuController: a first-touch step without its number");
    _tutorialStep = *step;
    if (*step == 1)
        EventNotifier::RemoveListener(Ev::Tutorial_FirstTouch,
                                      EventNotifier::WeakDelegate::Bind(this, &MenuController::OnTutorialFirstTouch));
}

void MenuController::Update() {
    // -1 means that no step is pending. What a step does depends on the state: from Parent it
    // opens window 0, from Window it decides the chosen command. In other states it stays pending
    // until one of the two returns.
    if (_tutorialStep < 0) return;
    if (_state == MenuState::Parent) {
        _tutorialStep = -1;
        _parentIndex = 0;
        _state = MenuState::Window;
        SwitchWindow(true, true, false);
    } else if (_state == MenuState::Window) {
        _tutorialStep = -1;
        Decide();
    }
}

// ---- locks and marks

void MenuController::SetupWindowButtonLock() {
    // PetSetting has no lock flags, so the loop must end at HouseSetting: flags is dereferenced
    // below.
    for (int w = 0; w <= static_cast<int>(Window::HouseSetting); ++w) {
        MenuWindowParam* win = Win(w);
        const std::vector<bool>* flags = ClosedFlags(w);
        if (!win) continue;
        for (int i = 0; i < static_cast<int>(win->lockText.size()); ++i) {
            engine::GameObject* mark = win->LockMark(i);
            if (!mark) continue;
            bool shown = i < static_cast<int>(flags->size()) && (*flags)[static_cast<size_t>(i)];
            // Disc play and the classes show no lock mark even when their flag is set; Decide
            // still refuses them.
            if (w == static_cast<int>(Window::GoOut) && (i == static_cast<int>(GoOut::Frisbee) || IsCompetitionClass(w, i)))
                shown = false;
            mark->SetActive(shown);
            if (shown && win->Item(i))
                SetText(win->lockText[static_cast<size_t>(i)].get(),
                        TextData::GetText("MainMenu_Lock" + std::to_string(w) + std::to_string(i)));
        }
    }
}

void MenuController::SwitchActiveNotifierIcon(bool active, int parentIndex, int childIndex) {
    engine::GameObject* mark = nullptr;
    // A negative childIndex means the parent button, whose mark is its last child; a command's
    // mark is its first.
    if (childIndex < 0) {
        if (parentIndex >= 0 && parentIndex < static_cast<int>(_parentButtons.size()))
            mark = ChildOf(_parentButtons[static_cast<size_t>(parentIndex)].get(), -1);
    } else if (MenuWindowParam* w = Win(parentIndex)) {
        mark = ChildOf(w->Item(childIndex), 0);
    }
    // On a chosen button the child found may be the cursor, which must not be switched off as a
    // mark.
    if (mark && mark != _cursor.get()) mark->SetActive(active);
}

void MenuController::SwitchActiveAchievementNotifierIcon(bool active) {
    if (engine::GameObject* mark = ChildOf(_saveButton.get(), 0); mark && mark != _cursor.get()) mark->SetActive(active);
}

void MenuController::SwitchActiveTrophyIcon(bool active, int classIndex) {
    MenuWindowParam* w = Win(static_cast<int>(Window::GoOut));
    engine::Button* b = w ? w->Item(classIndex + GOOUT_DIFF) : nullptr;
    // The trophy is the second child, so a button with one child has none; the cursor can stand at
    // that index too.
    if (b && b->transform()->childCount() > 1)
        if (engine::GameObject* mark = ChildOf(b, 1); mark != _cursor.get()) mark->SetActive(active);
}

// ---- pet cards and the pet rig

void MenuController::UpdateAnimalStatus() {
    if (_petInfo) _petInfo->UpdateInfos();
}

void MenuController::OnFreeCameraInput(AnimalCameraController* camera) { FeedPetCamera(camera, _swipeInput.get(), _touchInput.get()); }

// ---- the competition reward preview

void MenuController::ChangeRewardTicket(int classIndex, TicketType type) {
    if (classIndex < 0 || classIndex >= CLASS_COUNT) return;
    _ticketTypes[static_cast<size_t>(classIndex)] = type;
    const size_t t = static_cast<size_t>(type);
    _ticketIcons[static_cast<size_t>(classIndex)] = t < _ticketSprites.size() ? _ticketSprites[t] : nullptr;
}

// SelectCommandButton calls this only for a competition class, so c lies between 0 and CLASS_COUNT
// - 1 and can index the per-class arrays.
void MenuController::DispReward() {
    const int c = _childIndex - GOOUT_DIFF;
    const size_t ci = static_cast<size_t>(c);
    // Called before the texts are set, so a listener that updates the reward amounts still reaches
    // them.
    if (OnDispReward) OnDispReward(c);
    FadeOf(_rewardObj.get(), Fade::FadeIn);
    SetText(_rewardHeader.get(), TextData::GetText(HEADER_NAME_CONVENTION[ci]) + TextData::GetText(CONVENTION_REWARD));
    if (_rewardDisc && ci < _rewardDiscSprites.size()) _rewardDisc->sprite = _rewardDiscSprites[ci];
    // Discs follow the classes by id: class 0 uses BIGINAR_DISC_ID, class 2 that id plus 2. A
    // missing row shows an empty name.
    auto disc = Master::Disc::GetParam(c + BIGINAR_DISC_ID);
    SetText(_rewardDiscName.get(), disc ? disc->_.name : std::string());
    SetText(_rewardMoney.get(), std::to_string(_gameRewardPoint));
    SetText(_rewardTicketCount.get(), std::to_string(_gameRewardTicketCount));
    CaptionMoney(_rewardMoney.get(), -1);
    CaptionMoney(_rewardTicketCount.get(), static_cast<int>(_ticketTypes[ci]));
    if (_rewardTicket) _rewardTicket->sprite = _ticketIcons[ci];
    for (const auto& o : _otherFades) FadeOf(o.get(), Fade::FadeOut);
    SwitchWindow(false, false, false);
    // SwitchWindow has just given the key back to the room's exit; here it goes on to the No
    // answer. In the reverse order both handlers would end up registered.
    ReplaceBackKey(roomExitHandler, RewardNoHandler());
}

void MenuController::OnRewardYesButton() {
    if (_state != MenuState::Reward) return;
    AndroidBackKey::AndroidBackKeyEvent -= RewardNoHandler();
    _state = MenuState::TransitionFade;
    Audio::PlaySE(Audio::SystemSE().decide);
    // _parentIndex and _childIndex have not changed since the preview opened, so the fade sends
    // the class that was shown.
    StartFade(nullptr);
}

void MenuController::OnRewardNoButton() {
    if (_state != MenuState::Reward) return;
    AndroidBackKey::AndroidBackKeyEvent -= RewardNoHandler();
    FadeOf(_rewardObj.get(), Fade::FadeOut);
    for (const auto& o : _otherFades) FadeOf(o.get(), Fade::FadeIn);
    _state = MenuState::Window;
    // Reopens the window on the same class: the choice is not reset, and the opening sound is left
    // out in favour of the cancel sound below.
    SwitchWindow(true, false, true);
    ButtonOf(ButtonAbove(_rewardYesText.get()), ButtonAnim::Normal);
    ButtonOf(ButtonAbove(_rewardNoText.get()), ButtonAnim::Normal);
    Audio::PlaySE(Audio::SystemSE().cancel);
}

// ---- registration

void MenuController::RegisterType() {
    using T = MenuController;
    engine::ComponentRegistry::Register<MenuWindowParam>("MenuWindowParam")
        .Field("positions", &MenuWindowParam::positions)
        .Field("item", &MenuWindowParam::item)
        .Field("lockText", &MenuWindowParam::lockText)
        .Field("back", &MenuWindowParam::back)
        .Field("decide", &MenuWindowParam::decide)
        .Field("windowName", &MenuWindowParam::windowName)
        .Field("menuDiscription", &MenuWindowParam::menuDiscription);
    // _cursor, _petInfo and _otherFades are not registered; InitMenuWindow and InitPetInfo fill
    // them at run time.
    engine::ComponentRegistry::Register<T>("MenuController")
        .Field("_parentGroup", &T::_parentGroup)
        .Field("_parentButtons", &T::_parentButtons)
        .Field("_windows", &T::_windows)
        .Field("_sideGroup", &T::_sideGroup)
        .Field("_caretakerButton", &T::_caretakerButton)
        .Field("_arButton", &T::_arButton)
        .Field("_actionButton", &T::_actionButton)
        .Field("_saveButton", &T::_saveButton)
        .Field("_cursorPrefab", &T::_cursorPrefab)
        .Field("_petInfoParent", &T::_petInfoParent)
        .Field("_petInfoPrefab", &T::_petInfoPrefab)
        .Field("_rewardObj", &T::_rewardObj)
        .Field("_rewardHeader", &T::_rewardHeader)
        .Field("_rewardDiscName", &T::_rewardDiscName)
        .Field("_rewardMoney", &T::_rewardMoney)
        .Field("_rewardTicketCount", &T::_rewardTicketCount)
        .Field("_rewardDescription", &T::_rewardDescription)
        .Field("_rewardYesText", &T::_rewardYesText)
        .Field("_rewardNoText", &T::_rewardNoText)
        .Field("_rewardDisc", &T::_rewardDisc)
        .Field("_rewardTicket", &T::_rewardTicket)
        .Field("_rewardDiscSprites", &T::_rewardDiscSprites)
        .Field("_ticketSprites", &T::_ticketSprites)
        .Field("_cameraGrp", &T::_cameraGrp)
        .Field("_cameraBackButton", &T::_cameraBackButton)
        .Field("_prevCamChangeButton", &T::_prevCamChangeButton)
        .Field("_nextCamChangeButton", &T::_nextCamChangeButton)
        .Field("_cameraHideButton", &T::_cameraHideButton)
        .Field("_cameraHideGroup", &T::_cameraHideGroup)
        .Field("_cameraFrendsModeGroup", &T::_cameraFrendsModeGroup)
        .Field("_cameraFixedModeGroup", &T::_cameraFixedModeGroup)
        .Field("_cameraFreeModeGroup", &T::_cameraFreeModeGroup)
        .Field("_freeCamRotateToggle", &T::_freeCamRotateToggle)
        .Field("_freeCamTrackToggle", &T::_freeCamTrackToggle)
        .Field("_freeCamVerticalToggle", &T::_freeCamVerticalToggle)
        .Field("_freeCamNavigation", &T::_freeCamNavigation)
        .Field("_camRotateGuide", &T::_camRotateGuide)
        .Field("_camTrackGuide", &T::_camTrackGuide)
        .Field("_camVerticalGuide", &T::_camVerticalGuide)
        .Field("_camScaleGuide", &T::_camScaleGuide)
        .Field("_cameraTitle", &T::_cameraTitle)
        .Field("cameraInput", &T::cameraInput);
}

}  // namespace Morvane
