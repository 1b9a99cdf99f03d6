#include "toys/ThrowController.h"

#include <algorithm>
#include <cctype>

#include "content/master/ItemParams.h"
#include "content/master/Master.h"
#include "content/text/TextData.h"
#include "core/AndroidBackKey.h"
#include "core/EventNotifier.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "save/UserData.h"
#include "toys/CatchToyCamera.h"
#include "toys/CatchToyPlayer.h"
#include "ui/menu/MenuWindowBase.h"

namespace Morvane {

namespace {

using Fade = AnimationUtil::FadeAnimStates;
using Handler = AndroidBackKey::Handler;
constexpr const char* IDLE_STATE = "ui_menu_group_idle";

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

template <class T>
T* FindInParents(engine::GameObject* object) {
    for (engine::Transform* t = object ? object->transform()->parent() : nullptr; t; t = t->parent())
        if (T* found = t->gameObject()->GetComponent<T>()) return found;
    return nullptr;
}

void Bind(engine::Button* button, std::function<void()> action) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(action));
}

}  // namespace

// ---- start

void ThrowController::Start() {
    MenuCommon::Start();
    InitIconList();
    Init(EMPTY_TEXT_ID, TAB_TEXT_ID_LIST, [](const ThrowIconParam& p, int tab) {
        switch (tab) {
            case 1: return p.type == ToyFeature::Simple;
            case 2: return p.type == ToyFeature::Scent;
            case 3: return p.type == ToyFeature::Sound;
            default: return true;
        }
    });
    if (_menuWindow) {
        MenuWindow* w = _menuWindow.get();
        engine::Ref<ThrowController> self(this);
        w->SetupIconButton([w](int i) { w->ExecMove(i, false); },
                           [self] {
                               if (self) self->OnWindowDecide();
                           },
                           nullptr);
        w->SetupControlButton(
            [self] {
                if (self) self->OnWindowDecide();
            },
            [self] {
                if (self) self->OnWindowBack();
            },
            nullptr);
        w->ChangeCursorTargetIcon(0, false, false);
    }
    AnimationUtil::ChangeFadeAnim(_buttonParent.get(), Fade::Init);
    SetDefaultToy();
    ChangeState(State::Parent);
    ChangeFade(Fade::Init);
    AnimationUtil::ChangeFadeAnim(_buttonParent.get(), Fade::FadeIn);
    if (_petInfoParent && std::find(_fadeAnim.begin(), _fadeAnim.end(), _petInfoParent) == _fadeAnim.end())
        _fadeAnim.push_back(_petInfoParent);
    for (const auto& group : _fadeAnim) {
        auto* anim = group ? group->GetComponent<engine::Animator>() : nullptr;
        if (anim && anim->GetCurrentAnimatorStateInfo(0).IsName(IDLE_STATE)) AnimationUtil::ChangeFadeAnim(anim, Fade::Init);
        AnimationUtil::ChangeFadeAnim(anim, Fade::FadeIn);
    }
    _catchToyPlayer = engine::Ref<CatchToyPlayer>(FindInParents<CatchToyPlayer>(gameObject()));
    if (_catchToyPlayer) {
        _catchToyPlayer->_command = CatchToyPlayer::CatchToyControllerCommand{};
    }
    SetText(_topThrowText.get(), "Throw_Throw");
    SetText(_forciblyPickText.get(), "Throw_ForciblyPick");
    SetText(_strokText.get(), "Throw_Strok");
    SetText(_takeText.get(), "Throw_Take");
    if (_operationGuide) _operationGuide->SetDescription(TextData::GetText("ThrowGuide"));
    SetText(_pickCameraText.get(),
            _catchToyPlayer && _catchToyPlayer->ToyCamera() ? FRIENDS_CAMERA_TEXT_ID : FIX_CAMERA_TEXT_ID);
    BindButtons();
    for (engine::GameObject* group : {_topButtonGroup.get(), _throwButtonGroup.get(), _pickButtonGroup.get(),
                                      _receiveButtonGroup.get(), _camRotateGrp.get()})
        AnimationUtil::ChangeFadeAnim(group, Fade::Init);
    FadeGroup(_topButtonGroup.get(), true);
    ShowCameraButtons(true);
}

void ThrowController::OnDestroy() {
    SetBackKey(false, false, false);
    AndroidBackKey::AndroidBackKeyEvent -= Handler::Bind(this, &ThrowController::OnForciblyPick);
    MenuCommon::OnDestroy();
}

void ThrowController::SetText(engine::Text* text, const std::string& textId) {
    if (text) text->text(TextData::GetText(textId));
}

// ---- the toy list

std::shared_ptr<const engine::Sprite> ThrowController::IconSprite(const std::string& name) const { return GetSprite(name); }

void ThrowController::InitIconList() {
    _iconParamList.clear();
    for (const ToySaveData& owned : UserData::GetThrowToyDataList()) {
        if (owned.count < 1) continue;
        auto row = Master::ThrowToy::GetParam(owned.id);
        if (!row) continue;
        const ThrowToyParam& toy = row->_;
        auto p = std::make_shared<ThrowIconParam>();
        p->id = owned.id;
        p->count = owned.count;
        p->durable = owned.durable;
        p->type = toy.feature;
        p->sortPrio = toy.sortPrio;
        p->description = toy.description;
        p->sprite = IconSprite(Lower(toy.GetIconSpriteName()));
        _iconParamList.push_back(p);
    }
}

ThrowIconParam* ThrowController::FindIcon(int id) {
    for (const auto& item : _iconParamList)
        if (item->id == id) return item.get();
    return nullptr;
}

void ThrowController::ShowSelected(const ThrowIconParam* icon) {
    if (icon) {
        if (_buttonImage) _buttonImage->sprite = icon->sprite;
        if (_buttonDurable) _buttonDurable->text(std::to_string(icon->durable));
        if (_buttonBreakObject) _buttonBreakObject->SetActive(icon->durable > 0);
    } else {
        if (_buttonImage) _buttonImage->sprite = _defaultSprite;
        if (_buttonDurable) _buttonDurable->text("0");
        if (_buttonBreakObject) _buttonBreakObject->SetActive(false);
    }
}

void ThrowController::OnChangeSelect(int id, bool selected) {
    engine::Log::Info(std::string(selected ? "selected " : "deselected ") + std::to_string(id));
    ThrowIconParam* icon = FindIcon(id);
    ShowSelected(selected ? icon : nullptr);
    if (icon) icon->selected = selected;
    if (_menuWindow) _selectId = _menuWindow->GetSelectId();
}

void ThrowController::SetDefaultToy() {
    if (!_menuWindow) return;
    _menuWindow->MoveTab(-_menuWindow->SelectTabIndex(), false);
    _menuWindow->SetDefaultItem();
    _menuWindow->ChangeCursorTargetIcon(0, false, false);
    _selectId = _menuWindow->GetSelectId();
}

void ThrowController::UpdateDurable() {
    bool rebuild = false;
    for (const ToySaveData& owned : UserData::GetThrowToyDataList()) {
        for (const auto& icon : _iconParamList) {
            if (icon->id != owned.id) continue;
            icon->durable = owned.durable;
            icon->count = owned.count;
            if (_menuWindow) _menuWindow->UpdateIconParam(icon->id);
            if (icon->id == _selectId) ShowSelected(icon.get());
            if (icon->count <= 0) rebuild = true;
        }
    }
    if (!rebuild) return;
    InitIconList();
    if (_menuWindow) OnChangeTab(_menuWindow->SelectTabIndex());
}

// ---- states

bool ThrowController::TopReady() const {
    return _state == State::Parent && _catchToyPlayer && _catchToyPlayer->NextAction == CatchToyPlayer::NextActionType::None;
}

void ThrowController::FadeGroup(engine::GameObject* group, bool in) {
    AnimationUtil::ChangeFadeAnim(group, in ? Fade::FadeIn : Fade::FadeOut);
}

void ThrowController::ShowCameraButtons(bool show) { FadeGroup(_camRotateGrp.get(), show); }

void ThrowController::SetBackKey(bool top, bool window, bool throwing) {
    auto& key = AndroidBackKey::AndroidBackKeyEvent;
    const Handler topHandler = Handler::Bind(this, &ThrowController::OnTopBack);
    const Handler windowHandler = Handler::Bind(this, &ThrowController::OnWindowBack);
    const Handler throwHandler = Handler::Bind(this, &ThrowController::OnThrowBack);
    if (top) key += topHandler;
    else key -= topHandler;
    if (window) key += windowHandler;
    else key -= windowHandler;
    if (throwing) key += throwHandler;
    else key -= throwHandler;
}

void ThrowController::InitTopState() {
    FadeGroup(_topButtonGroup.get(), true);
    FadeGroup(_throwButtonGroup.get(), false);
    ShowCameraButtons(true);
    SetBackKey(true, false, false);
}

void ThrowController::InitThrowState() {
    FadeGroup(_topButtonGroup.get(), false);
    FadeGroup(_throwButtonGroup.get(), true);
    FadeGroup(_receiveButtonGroup.get(), false);
    ShowCameraButtons(true);
    if (_throwBackButton) {
        AnimationUtil::ChangeFadeAnim(_throwBackButton->gameObject(), Fade::FadeIn);
        _throwBackButton->interactable(true);
    }
    SetBackKey(false, false, true);
}

void ThrowController::InitPickState() {
    if (_catchToyPlayer) _catchToyPlayer->_command.ForciblyPick = false;
    FadeGroup(_throwButtonGroup.get(), false);
    FadeGroup(_pickButtonGroup.get(), true);
    FadeGroup(_petInfoParent.get(), false);
    if (_catchToyPlayer && _catchToyPlayer->ToyCamera()) ShowCameraButtons(true);
}

void ThrowController::EndPickState() {
    FadeGroup(_pickButtonGroup.get(), false);
    ShowCameraButtons(false);
    FadeGroup(_petInfoParent.get(), true);
}

void ThrowController::InitReceiveState() {
    FadeGroup(_pickButtonGroup.get(), false);
    FadeGroup(_receiveButtonGroup.get(), true);
    ShowCameraButtons(false);
}

void ThrowController::FadeWindow() {
    InitTopState();
    EventNotifier::Notify(EventNotifier::Type::UI_OnFadeThrowMenu);
}

void ThrowController::SwitchFade(bool fade) {
    if (fade) {
        ChangeState(State::Parent);
        AnimationUtil::ChangeFadeAnim(_petInfoParent.get(), Fade::Finish);
        ChangeFade(Fade::FadeOut);
        AnimationUtil::ChangeFadeAnim(_buttonParent.get(), Fade::FadeIn);
    } else {
        ChangeState(State::Window);
        AnimationUtil::ChangeFadeAnim(_petInfoParent.get(), Fade::Init);
        ChangeFade(Fade::FadeIn);
        AnimationUtil::ChangeFadeAnim(_buttonParent.get(), Fade::FadeOut);
    }
}

void ThrowController::FinishThrowMode() {
    ChangeState(State::Finish);
    PlayMenuSE("cancel");
    SetBackKey(false, false, false);
    StopRoutine(_finishRoutine);
    _finishRoutine = StartRoutine(FinishModeCoroutine());
}

engine::Routine ThrowController::FinishModeCoroutine() {
    for (const auto& group : _fadeAnim) AnimationUtil::ChangeFadeAnim(group.get(), Fade::FadeOut);
    AnimationUtil::ChangeFadeAnim(_buttonParent.get(), Fade::FadeOut);
    ShowCameraButtons(false);
    engine::Ref<engine::Animator> parent = _buttonParent;
    while (parent && parent->GetCurrentAnimatorStateInfo(0).IsName(IDLE_STATE)) co_await engine::NextFrame();
    EventNotifier::Notify(EventNotifier::Type::UI_OnOutThrowUI);
    engine::Log::Info("ModeFinish");
}

// ---- buttons

void ThrowController::BindButtons() {
    engine::Ref<ThrowController> self(this);
    auto call = [self](void (ThrowController::*method)()) {
        return [self, method] {
            if (self) (self.get()->*method)();
        };
    };
    Bind(_topThrowButton.get(), call(&ThrowController::OnTopThrow));
    Bind(_selectButton.get(), call(&ThrowController::OnSelect));
    Bind(_topBackButton.get(), call(&ThrowController::OnTopBack));
    Bind(_throwBackButton.get(), call(&ThrowController::OnThrowBack));
    Bind(_forciblyPick.get(), call(&ThrowController::OnForciblyPick));
    Bind(_pickCameraChangeLeft.get(), call(&ThrowController::OnPickCamera));
    Bind(_pickCameraChangeRight.get(), call(&ThrowController::OnPickCamera));
    for (const auto& b : _strokButton) Bind(b.get(), call(&ThrowController::OnStroke));
    for (const auto& b : _takeButton) Bind(b.get(), call(&ThrowController::OnTake));
    if (_throwRangeButton) {
        _throwRangeButton->onTapDown.RemoveAllListeners();
        _throwRangeButton->onTapUp.RemoveAllListeners();
        _throwRangeButton->onTapDown.AddListener(call(&ThrowController::OnThrowPress));
        _throwRangeButton->onTapUp.AddListener(call(&ThrowController::OnThrowRelease));
    }
    if (CatchToyCamera* camera = FindInParents<CatchToyCamera>(gameObject())) BindCameraButtons(camera);
    if (!_catchToyPlayer) return;
    CatchToyPlayer::CatchToyControllerCommand& command = _catchToyPlayer->_command;
    command.OnPickStart = call(&ThrowController::InitPickState);
    command.OnPickEnd = call(&ThrowController::EndPickState);
    command.OnStrokeStart = [self](bool) {
        if (self) self->InitReceiveState();
    };
    command.OnReceiveEnd = call(&ThrowController::InitThrowState);
    command.OnToyBreak = call(&ThrowController::OnToyBreak);
    _catchToyPlayer->ToyCameraChanged = [self](bool on) {
        if (self) self->OnToyCameraChanged(on);
    };
}

void ThrowController::BindCameraButtons(CatchToyCamera* camera) {
    engine::Ref<CatchToyCamera> cam(camera);
    camera->OnStartFocusAnimalCamera = nullptr;
    camera->OnEndFocusAnimalCamera = nullptr;
    auto hold = [cam](engine::Ref<LongTapButton> button, bool left) {
        if (!button) return;
        button->onTapDown.RemoveAllListeners();
        button->onTapUp.RemoveAllListeners();
        button->onTapDown.AddListener([cam, left] {
            if (cam) (left ? cam->_camRotCtrl.left : cam->_camRotCtrl.right) = true;
        });
        button->onTapUp.AddListener([cam, left] {
            if (cam) (left ? cam->_camRotCtrl.left : cam->_camRotCtrl.right) = false;
        });
    };
    hold(_leftCamRotateButton, true);
    hold(_rightCamRotateButton, false);
}

void ThrowController::OnTopThrow() {
    if (!TopReady()) return;
    ChangeState(State::Game);
    InitThrowState();
    PlayMenuSE("next");
}

void ThrowController::OnSelect() {
    if (!TopReady()) return;
    ChangeState(State::Window);
    _catchToyPlayer->NextAction = CatchToyPlayer::NextActionType::Select;
    FadeGroup(_topButtonGroup.get(), false);
    ShowCameraButtons(false);
    SetBackKey(false, true, false);
    PlayMenuSE("next");
}

void ThrowController::OnTopBack() {
    if (!TopReady()) return;
    _catchToyPlayer->NextAction = CatchToyPlayer::NextActionType::Quit;
    SetBackKey(false, false, false);
}

void ThrowController::OnWindowDecide() {
    if (_state != State::Window || !_menuWindow) return;
    _menuWindow->ExecDoNotDecide();
    PlayMenuSE("decide");
    FadeWindow();
}

void ThrowController::OnWindowBack() {
    if (_state != State::Window) return;
    PlayMenuSE("cancel");
    FadeWindow();
}

void ThrowController::OnThrowPress() {
    if (_state != State::Game || !_catchToyPlayer) return;
    _catchToyPlayer->_command.ThrowStart = true;
    _catchToyPlayer->_command.ThrowHold = true;
    if (_throwBackButton) {
        AnimationUtil::ChangeFadeAnim(_throwBackButton->gameObject(), Fade::FadeOut);
        _throwBackButton->interactable(false);
    }
    AndroidBackKey::AndroidBackKeyEvent -= Handler::Bind(this, &ThrowController::OnThrowBack);
}

void ThrowController::OnThrowRelease() {
    if (_state != State::Game || !_catchToyPlayer) return;
    _catchToyPlayer->_command.ThrowHold = false;
    AndroidBackKey::AndroidBackKeyEvent += Handler::Bind(this, &ThrowController::OnForciblyPick);
}

void ThrowController::OnThrowBack() {
    if (_state != State::Game) return;
    ChangeState(State::Parent);
    InitTopState();
    PlayMenuSE("back");
}

void ThrowController::OnForciblyPick() {
    if (_state != State::Game || !_catchToyPlayer) return;
    _catchToyPlayer->_command.ForciblyPick = true;
    EndPickState();
    AndroidBackKey::AndroidBackKeyEvent -= Handler::Bind(this, &ThrowController::OnForciblyPick);
}

void ThrowController::OnPickCamera() {
    if (_state != State::Game || !_catchToyPlayer) return;
    const bool requested = !_catchToyPlayer->ToyCamera();
    if (requested != _catchToyPlayer->ToyCamera()) _catchToyPlayer->_command.CameraChange = true;
    PlayMenuSE("next");
}

void ThrowController::OnStroke() {
    if (_state != State::Game || !_catchToyPlayer) return;
    _catchToyPlayer->_command.Stroke = true;
    FadeGroup(_receiveButtonGroup.get(), false);
}

void ThrowController::OnTake() {
    if (_state != State::Game || !_catchToyPlayer) return;
    _catchToyPlayer->_command.Take = true;
}

void ThrowController::OnToyCameraChanged(bool on) {
    ShowCameraButtons(on);
    SetText(_pickCameraText.get(), on ? FRIENDS_CAMERA_TEXT_ID : FIX_CAMERA_TEXT_ID);
}

void ThrowController::OnToyBreak() {
    FadeGroup(_throwButtonGroup.get(), false);
    ShowCameraButtons(false);
}

// ---- the icon

engine::RectTransform* ThrowMenuIcon::transform() { return dynamic_cast<engine::RectTransform*>(gameObject()->transform()); }

engine::Animator* ThrowMenuIcon::GetAnimator() {
    return _animator ? _animator.get() : gameObject()->GetComponentInChildren<engine::Animator>(true);
}

void ThrowMenuIcon::SetParam(const MenuIconParam& param, bool remove_check) {
    if (_image && !remove_check) _image->sprite = param.sprite;
    if (_countText) _countText->text("x" + std::to_string(param.count));
    if (_check) _check->SetActive(param.selected);
    const auto* toy = dynamic_cast<const ThrowIconParam*>(&param);
    if (!toy) return;
    if (toy->durable == NONE_DURABLE) {
        if (_durableObj) _durableObj->SetActive(false);
    } else {
        if (_durableText) _durableText->text(std::to_string(toy->durable));
        if (_durableObj) _durableObj->SetActive(true);
    }
}

// ---- registration

void ThrowController::RegisterType() {
    using T = ThrowController;
    engine::ComponentRegistry::Register<T>("ThrowController")
        .Extends<MenuCommonBase>()
        .Field("_buttonParent", &T::_buttonParent)
        .Field("_buttonImage", &T::_buttonImage)
        .Field("_buttonBreakObject", &T::_buttonBreakObject)
        .Field("_buttonDurable", &T::_buttonDurable)
        .Field("_defaultSprite", &T::_defaultSprite)
        .Field("_topButtonGroup", &T::_topButtonGroup)
        .Field("_topThrowButton", &T::_topThrowButton)
        .Field("_topThrowText", &T::_topThrowText)
        .Field("_selectButton", &T::_selectButton)
        .Field("_topBackButton", &T::_topBackButton)
        .Field("_throwButtonGroup", &T::_throwButtonGroup)
        .Field("_throwRangeButton", &T::_throwRangeButton)
        .Field("_operationGuide", &T::_operationGuide)
        .Field("_throwBackButton", &T::_throwBackButton)
        .Field("_pickButtonGroup", &T::_pickButtonGroup)
        .Field("_pickButtonBG", &T::_pickButtonBG)
        .Field("_forciblyPick", &T::_forciblyPick)
        .Field("_forciblyPickText", &T::_forciblyPickText)
        .Field("_pickCameraChangeLeft", &T::_pickCameraChangeLeft)
        .Field("_pickCameraChangeRight", &T::_pickCameraChangeRight)
        .Field("_pickCameraText", &T::_pickCameraText)
        .Field("_receiveButtonGroup", &T::_receiveButtonGroup)
        .Field("_strokButton", &T::_strokButton)
        .Field("_strokText", &T::_strokText)
        .Field("_takeButton", &T::_takeButton)
        .Field("_takeText", &T::_takeText)
        .Field("_camRotateGrp", &T::_camRotateGrp)
        .Field("_leftCamRotateButton", &T::_leftCamRotateButton)
        .Field("_rightCamRotateButton", &T::_rightCamRotateButton);
    using I = ThrowMenuIcon;
    engine::ComponentRegistry::Register<I>("ThrowMenuIcon")
        .Field("_image", &I::_image)
        .Field("_check", &I::_check)
        .Field("_countText", &I::_countText)
        .Field("_durableText", &I::_durableText)
        .Field("_durableObj", &I::_durableObj)
        .Field("_animator", &I::_animator);
}

}  // namespace Morvane
