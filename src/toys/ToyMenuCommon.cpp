/*
 * Holds what the throw and feather menus share: the list of owned toys, the button showing the
 * chosen one, the binding helpers and the opening and closing fades. A derived Start calls
 * StartToyMenu, which builds _iconParamList from the derived class's OwnedToys and Row, sets up
 * the window and picks the default toy. Selection changes then arrive in OnChangeSelect, and
 * UpdateDurable carries save data changes into the list. _selectId follows the window's own
 * selection, and _state tells which part is open.
 */
#include "toys/ToyMenuCommon.h"

#include <algorithm>

#include "content/text/TextData.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/ui/UIScreen.h"
#include "toys/CatchToyCamera.h"
#include "ui/menu/MenuWindowBase.h"

namespace Morvane {

namespace {
using Fade = AnimationUtil::FadeAnimStates;
}  // namespace

// ---- start

bool ToyMenuCommon::InTab(const ToyIconParam& p, int tab) const {
    // Tabs 1 to 3 each keep one feature; any other number, such as 0, shows every toy.
    switch (tab) {
        case 1: return p.type == ToyFeature::Simple;
        case 2: return p.type == ToyFeature::Scent;
        case 3: return p.type == ToyFeature::Sound;
        default: return true;
    }
}

void ToyMenuCommon::StartToyMenu(engine::Animator* block, std::function<void()> decide, std::function<void()> back,
                                 int defaultId) {
    MenuCommon::Start();
    // The list is filled before Init sets up the tabs and their filter.
    InitIconList();
    Init(EmptyTextId(), TabTextIds(), [this](const ToyIconParam& p, int tab) { return InTab(p, tab); });
    if (_menuWindow) {
        MenuWindow* w = _menuWindow.get();
        // A negative defaultId leaves the window's own default in place.
        if (defaultId >= 0) w->DefaultId(defaultId);
        // The lambda holds a plain pointer to the window it is given to. Deciding on an icon and
        // deciding with the control button run the same action.
        w->SetupIconButton([w](int i) { w->ExecMove(i, false); }, decide, nullptr);
        w->SetupControlButton(decide, back, nullptr);
        w->ChangeCursorTargetIcon(0, false, false);
    }
    AnimationUtil::ChangeFadeAnim(block, Fade::Init);
    SetDefaultToy();
    ChangeState(State::Parent);
    ChangeFade(Fade::Init);
    AnimationUtil::ChangeFadeAnim(block, Fade::FadeIn);
    // The pet info joins the groups that fade in below and fade out in FadeOutMenu. The search
    // keeps it from being added, and so faded, twice when the template already lists it.
    if (_petInfoParent && std::find(_fadeAnim.begin(), _fadeAnim.end(), _petInfoParent) == _fadeAnim.end())
        _fadeAnim.push_back(_petInfoParent);
    for (const auto& group : _fadeAnim) {
        auto* anim = group ? group->GetComponent<engine::Animator>() : nullptr;
        // A group already standing in its idle state is set back first, so that its fade-in starts
        // from the beginning.
        if (anim && anim->GetCurrentAnimatorStateInfo(0).IsName(IDLE_STATE)) AnimationUtil::ChangeFadeAnim(anim, Fade::Init);
        AnimationUtil::ChangeFadeAnim(anim, Fade::FadeIn);
    }
}

void ToyMenuCommon::SetText(engine::Text* text, const std::string& textId) {
    if (text) text->text(TextData::GetText(textId));
}

void ToyMenuCommon::Bind(engine::Button* button, std::function<void()> action) {
    if (!button) return;
    // Old listeners go first, so binding again leaves a single action per tap; this also drops
    // listeners added elsewhere.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(action));
}

void ToyMenuCommon::FadeGroup(engine::GameObject* group, bool in) {
    AnimationUtil::ChangeFadeAnim(group, in ? Fade::FadeIn : Fade::FadeOut);
}

// Both events are replaced together, so a press and its release always belong to the same pair of
// actions.
void ToyMenuCommon::BindHold(LongTapButton* button, std::function<void()> down, std::function<void()> up) {
    if (!button) return;
    button->onTapDown.RemoveAllListeners();
    button->onTapUp.RemoveAllListeners();
    button->onTapDown.AddListener(std::move(down));
    button->onTapUp.AddListener(std::move(up));
}

void ToyMenuCommon::BindCameraTurn(LongTapButton* left, LongTapButton* right, CatchToyCamera* camera,
                                   std::function<bool()> allowed) {
    engine::Ref<CatchToyCamera> cam(camera);
    // Builds the action for one side and one event. The left button gets (true, true) on press,
    // setting left to true, and (true, false) on release, setting it back to false. An empty
    // allowed puts no limit on turning.
    auto turn = [cam, allowed](bool toLeft, bool held) {
        return [cam, allowed, toLeft, held] {
            if (!cam || (allowed && !allowed())) return;
            (toLeft ? cam->_camRotCtrl.left : cam->_camRotCtrl.right) = held;
        };
    };
    BindHold(left, turn(true, true), turn(true, false));
    BindHold(right, turn(false, true), turn(false, false));
}

void ToyMenuCommon::SwitchBackKey(const AndroidBackKey::Handler& handler, bool on) {
    if (on) AndroidBackKey::AndroidBackKeyEvent += handler;
    else AndroidBackKey::AndroidBackKeyEvent -= handler;
}

// ---- the toy list

void ToyMenuCommon::InitIconList() {
    // Every entry is made anew, so pointers from FindIcon and the selected marks do not carry over
    // a rebuild.
    _iconParamList.clear();
    for (const ToySaveData& owned : OwnedToys()) {
        // Toys used up, with a count of 0, stay in the save data but are not listed; neither are
        // ids that Row does not know.
        if (owned.count < 1) continue;
        std::optional<ToyRow> row = Row(owned.id);
        if (!row) continue;
        auto p = std::make_shared<ToyIconParam>();
        p->id = owned.id;
        p->count = owned.count;
        p->durable = owned.durable;
        p->type = row->feature;
        p->sortPrio = row->sortPrio;
        p->name = row->name;
        p->description = row->description;
        p->sprite = GetSprite(row->iconName);
        _iconParamList.push_back(p);
    }
}

// Returns null for an id not in the list. The entry belongs to _iconParamList, so the pointer
// should not be kept past the next InitIconList.
ToyIconParam* ToyMenuCommon::FindIcon(int id) {
    for (const auto& item : _iconParamList)
        if (item->id == id) return item.get();
    return nullptr;
}

void ToyMenuCommon::ShowSelected(const ToyIconParam* icon) {
    // The button shows the chosen toy's picture and durability: it is read by the toy's name.
    if (_selectButton) engine::UIScreen::NameControl(*_selectButton->gameObject(), icon ? icon->name : "");
    if (icon) {
        if (_buttonImage) _buttonImage->sprite = icon->sprite;
        if (_buttonDurable) _buttonDurable->text(std::to_string(icon->durable));
        // A durable of 0 still shows its number but hides this object; 1 or more shows both.
        if (_buttonBreakObject) _buttonBreakObject->SetActive(icon->durable > 0);
    } else {
        if (_buttonImage) _buttonImage->sprite = _defaultSprite;
        if (_buttonDurable) _buttonDurable->text("0");
        if (_buttonBreakObject) _buttonBreakObject->SetActive(false);
    }
}

void ToyMenuCommon::OnChangeSelect(int id, bool selected) {
    engine::Log::Info(std::string(selected ? "selected " : "deselected ") + std::to_string(id));
    ToyIconParam* icon = FindIcon(id);
    // Deselecting, or selecting an id that is not in the list, puts the default picture and "0" on
    // the button.
    ShowSelected(selected ? icon : nullptr);
    if (icon) icon->selected = selected;
    // Taken from the window and not from id, because a deselect call names the toy being left.
    if (_menuWindow) _selectId = _menuWindow->GetSelectId();
}

void ToyMenuCommon::SetDefaultToy() {
    if (!_menuWindow) return;
    // Steps back by the current index to reach the first tab: from tab 2 it moves by -2.
    _menuWindow->MoveTab(-_menuWindow->SelectTabIndex(), false);
    _menuWindow->SetDefaultItem();
    _menuWindow->ChangeCursorTargetIcon(0, false, false);
    _selectId = _menuWindow->GetSelectId();
}

// Refreshes the toys found both in the save data and in the list, and redraws the button if the
// chosen one is among them.
void ToyMenuCommon::UpdateDurable() {
    bool rebuild = false;
    for (const ToySaveData& owned : OwnedToys()) {
        for (const auto& icon : _iconParamList) {
            if (icon->id != owned.id) continue;
            icon->durable = owned.durable;
            icon->count = owned.count;
            if (_menuWindow) _menuWindow->UpdateIconParam(icon->id);
            if (icon->id == _selectId) ShowSelected(icon.get());
            // Only noted here, because InitIconList clears the very list this loop is walking. A
            // toy whose count fell from 1 to 0 is then dropped by the rebuild.
            if (icon->count <= 0) rebuild = true;
        }
    }
    if (!rebuild) return;
    InitIconList();
    // Sets the current tab up again, since the window must show the new entries in place of the
    // old ones.
    if (_menuWindow) OnChangeTab(_menuWindow->SelectTabIndex());
}

// ---- the list and the end

void ToyMenuCommon::SwitchToyList(bool fade, engine::Animator* block) {
    // The two branches mirror each other: the state, the pet info, the window's fade and the
    // button block change together, so the list and the buttons are not both open.
    if (fade) {
        ChangeState(State::Parent);
        AnimationUtil::ChangeFadeAnim(_petInfoParent.get(), Fade::Finish);
        ChangeFade(Fade::FadeOut);
        AnimationUtil::ChangeFadeAnim(block, Fade::FadeIn);
    } else {
        ChangeState(State::Window);
        AnimationUtil::ChangeFadeAnim(_petInfoParent.get(), Fade::Init);
        ChangeFade(Fade::FadeIn);
        AnimationUtil::ChangeFadeAnim(block, Fade::FadeOut);
    }
}

// The blocks and the awaited animator are taken by value because this is a coroutine: it goes on
// after the caller's arguments are gone. The event is sent only once awaited has left its idle
// state, so awaited must be among the faded blocks or the wait would not end. A null awaited skips
// the wait.
engine::Routine ToyMenuCommon::FadeOutMenu(std::vector<engine::Ref<engine::Animator>> blocks, engine::Ref<engine::Animator> awaited,
                                           EventNotifier::Type outEvent) {
    for (const auto& group : _fadeAnim) AnimationUtil::ChangeFadeAnim(group.get(), Fade::FadeOut);
    for (const auto& block : blocks) AnimationUtil::ChangeFadeAnim(block.get(), Fade::FadeOut);
    while (awaited && awaited->GetCurrentAnimatorStateInfo(0).IsName(IDLE_STATE)) co_await engine::NextFrame();
    EventNotifier::Notify(outEvent);
    engine::Log::Info("ModeFinish");
}

// ---- the icon

engine::RectTransform* ToyMenuIcon::transform() { return dynamic_cast<engine::RectTransform*>(gameObject()->transform()); }

engine::Animator* ToyMenuIcon::GetAnimator() {
    // Without a set animator the children are searched on each call, inactive ones included, and
    // the result is not stored.
    return _animator ? _animator.get() : gameObject()->GetComponentInChildren<engine::Animator>(true);
}

void ToyMenuIcon::SetParam(const MenuIconParam& param, bool remove_check) {
    // With remove_check true the picture is left as it is, and only the count, mark and durability
    // are refreshed.
    if (_image && !remove_check) _image->sprite = param.sprite;
    if (_countText) _countText->text("x" + std::to_string(param.count));
    if (_check) _check->SetActive(param.selected);
    // A plain menu parameter gives null here, and the durability part is then left untouched.
    const auto* toy = dynamic_cast<const ToyIconParam*>(&param);
    if (!toy) return;
    // A toy without durability hides the whole durability object, so its text need not be updated.
    if (toy->durable == NONE_DURABLE) {
        if (_durableObj) _durableObj->SetActive(false);
    } else {
        if (_durableText) _durableText->text(std::to_string(toy->durable));
        if (_durableObj) _durableObj->SetActive(true);
    }
}

// ---- registration

void ToyMenuCommon::RegisterType() {
    using T = ToyMenuCommon;
    // The derived menus get these fields by extending this type and must not list them again.
    engine::ComponentRegistry::Register<T>("ToyMenuCommon")
        .Extends<MenuCommonBase>()
        .Field("_buttonParent", &T::_buttonParent)
        .Field("_buttonImage", &T::_buttonImage)
        .Field("_buttonBreakObject", &T::_buttonBreakObject)
        .Field("_buttonDurable", &T::_buttonDurable)
        .Field("_defaultSprite", &T::_defaultSprite)
        .Field("_topButtonGroup", &T::_topButtonGroup)
        .Field("_selectButton", &T::_selectButton)
        .Field("_topBackButton", &T::_topBackButton);
}

void ToyMenuIcon::RegisterType() {
    using I = ToyMenuIcon;
    // The throw and feather icons extend this registration without adding fields, so a field added
    // here reaches both.
    engine::ComponentRegistry::Register<I>("ToyMenuIcon")
        .Field("_image", &I::_image)
        .Field("_check", &I::_check)
        .Field("_countText", &I::_countText)
        .Field("_durableText", &I::_durableText)
        .Field("_durableObj", &I::_durableObj)
        .Field("_animator", &I::_animator);
}

}  // namespace Morvane
