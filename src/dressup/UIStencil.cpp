/*
 * Runs the charm-point editor: it fills the three lists from the component's sprites and colours
 * and the saved choice, then moves a state machine between the top menu, the lists, a preview and
 * the exit. The component holds the widgets and drives the machine from Update; the machine binds
 * the buttons on entering a state and fades that state's widgets on leaving. In a list, a second
 * tap on an entry ends in Decide, which stores the cursor position, while Back restores the stored
 * one. Part, shape and colour share this code, with the state value picking the window, the
 * records and the decided index.
 */
#include "dressup/UIStencil.h"

#include <algorithm>

#include "content/text/TextData.h"
#include "core/AnimationUtil.h"
#include "core/EventNotifier.h"
#include "dressup/CStencilsController.h"
#include "engine/ComponentRegistry.h"
#include "engine/JsonGlm.h"
#include "engine/ui/UIScreen.h"
#include "save/UserData.h"
#include "ui/ButtonBinding.h"
#include "ui/menu/MenuWindowBase.h"

namespace Morvane {

using Ev = EventNotifier::Type;
using Fade = AnimationUtil::FadeAnimStates;

// ---- icons -------------------------------------------------------------------------------------

namespace {

// Does nothing for a button that is not wired or has no label.
void Caption(engine::Button* button, const std::string& text) {
    if (auto* label = button ? button->GetComponentInChildren<engine::Text>(true) : nullptr) label->text(text);
}

// An icon shows only a picture or a tint: it is read by the name of what it shows.
void Name(engine::Button* button, std::string_view name) {
    if (button) engine::UIScreen::NameControl(*button->gameObject(), std::string(name));
}

void ShowSprite(engine::Image* image, const StencilSprite& sprite) {
    if (image) image->sprite = sprite;
}

void ShowCheck(engine::GameObject* checkMark, bool on) {
    if (checkMark) checkMark->SetActive(on);
}

}  // namespace

// Refills the icon from its record; a record of another type fails the cast and leaves the old
// picture, name and check mark in place.
void UIStencilPartIcon::SetParam(const IItemData& data) {
    const auto* d = dynamic_cast<const StencilPartData*>(&data);
    if (!d) return;
    _parts = d->Parts;
    ShowSprite(_image.get(), d->SpriteReference);
    Name(_button.get(), StencilsPartsName(d->Parts));
    ShowCheck(_checkMark.get(), d->IsCheckMark);
}

void UIStencilShapeIcon::SetParam(const IItemData& data) {
    const auto* d = dynamic_cast<const StencilsShapeData*>(&data);
    if (!d) return;
    _shape = d->Shape;
    ShowSprite(_image.get(), d->SpriteReference);
    Name(_button.get(), StencilsShapeName(d->Shape));
    ShowCheck(_checkMark.get(), d->IsCheckMark);
}

void UIStencilColorIcon::SetParam(const IItemData& data) {
    const auto* d = dynamic_cast<const StencilColorData*>(&data);
    if (!d) return;
    if (_image) _image->color = d->Color;
    // The name comes from the position and not from the tint, so _colors must keep the order that
    // StencilsColorName uses.
    Name(_button.get(), StencilsColorName(d->Index));
    ShowCheck(_checkMark.get(), d->IsCheckMark);
}

// ---- the state machine: building the lists -----------------------------------------------------

Stencil::Stencil() : FSM(this) {}

// The registered back-key handler is bound to this object, so it has to come off before the object
// goes; otherwise the event would keep calling into a destroyed machine.
Stencil::~Stencil() { RemoveBackKey(); }

// Appends to the three record lists without clearing them, so it expects a fresh Stencil;
// UIStencil::Initialize makes a new one each time. The windows later receive pointers into these
// lists, which stay valid because no records are added after this method.
void Stencil::Initialize(UIStencil* controller, const SStencilsParamSaveData& saveData,
                         const std::map<EStencilsShape, bool>& ownShapes) {
    _stencilUI = controller;
    AnimationUtil::ChangeFooterAnim(controller->_topGroup.get(), false);

    _CurrentPartIndex = saveData.PartsIndex;
    if (controller->_partWindow) controller->_partWindow->Initialize(_CurrentPartIndex);
    if (controller->_partWindowTitle) controller->_partWindowTitle->text(TextData::GetText("Stencils_Part"));
    for (size_t i = 0; i < controller->_partSprites.size(); ++i) {
        StencilPartData d;
        // The sprite's position is the part, so _partSprites must follow the order of
        // EStencilsParts: sprite 0 stands for None and sprite 3 for BodyLeft.
        d.Parts = static_cast<EStencilsParts>(i);
        d.SpriteReference = controller->_partSprites[i];
        d.IsCheckMark = static_cast<int>(i) == saveData.PartsIndex;
        _partItemDatas.push_back(d);
    }

    const std::vector<EStencilsShape> offered = CStencilsController::OfferedShapes(ownShapes);
    for (EStencilsShape shape : offered) {
        StencilsShapeData d;
        d.Shape = shape;
        const size_t at = static_cast<size_t>(shape);
        // _shapeSprites is indexed by the shape's enumeration value, unlike the record list, which
        // follows the offered order. A shape beyond the last sprite still gets its entry, only
        // without a picture.
        if (at < controller->_shapeSprites.size()) d.SpriteReference = controller->_shapeSprites[at];
        _shapeItemDatas.push_back(d);
    }
    // The save holds a shape value, while _CurrentShapeIndex is a position in the offered list. If
    // the saved shape is the third one offered, the index becomes 2 whatever the shape's value is;
    // a save of -1, or a shape that is not offered, gives 0.
    auto saved = std::find(offered.begin(), offered.end(), static_cast<EStencilsShape>(saveData.ShapeIndex));
    _CurrentShapeIndex = saveData.ShapeIndex == -1 || saved == offered.end() ? 0 : static_cast<int>(saved - offered.begin());
    // With no shapes offered the index is still 0, so this test keeps the mark from being written
    // into an empty list.
    if (_CurrentShapeIndex < static_cast<int>(_shapeItemDatas.size())) _shapeItemDatas[_CurrentShapeIndex].IsCheckMark = true;
    if (controller->_shapeWindow) controller->_shapeWindow->Initialize(_CurrentShapeIndex);
    if (controller->_shapeWindowTitle) controller->_shapeWindowTitle->text(TextData::GetText("Stencils_Shape"));

    // Colours need no lookup, because the saved number is itself the position in _colors; -1
    // starts at the first colour.
    _CurrentColorIndex = saveData.ColorIndex == -1 ? 0 : saveData.ColorIndex;
    if (controller->_colorWindow) controller->_colorWindow->Initialize(_CurrentColorIndex);
    if (controller->_colorWindowTitle) controller->_colorWindowTitle->text(TextData::GetText("Stencils_Color"));
    for (size_t i = 0; i < controller->_colors.size(); ++i) {
        StencilColorData d;
        d.Index = static_cast<int>(i);
        d.Color = controller->_colors[i];
        d.IsCheckMark = d.Index == _CurrentColorIndex;
        _colorItemDatas.push_back(d);
    }
    Caption(controller->_topPartButton.get(), TextData::GetText("Stencils_Part"));
    Caption(controller->_topShapeButton.get(), TextData::GetText("Stencils_Shape"));
    Caption(controller->_topColorButton.get(), TextData::GetText("Stencils_Color"));
    // Sends the first colour of the list, whatever colour the save holds.
    if (!_colorItemDatas.empty()) EventNotifier::Notify(Ev::UI_OnSetDefaultColor, _colorItemDatas.front());
}

// ---- Top, Adjustment, Preview, Finish ----------------------------------------------------------

namespace {

void ShowButton(engine::Button* button, bool show) {
    if (button) button->gameObject()->SetActive(show);
}

}  // namespace

// Plays the sound and asks for the next state without checking the current one. The callers test
// State() first, so a late click or back key cannot pull the machine out of another state.
void Stencil::Go(States next, const char* sound) {
    PlayMenuSE(sound);
    NextStateInt(static_cast<int>(next));
}

void Stencil::InitTop() {
    UIStencil* ui = _stencilUI;
    ShowButton(ui->_previewBackButton.get(), false);
    // The buttons can outlive this object. Their handlers hold a weak pointer to _life, which
    // expires with the Stencil, and must test it before they touch this, even before calling
    // State().
    std::weak_ptr<int> life = _life;
    auto open = [this, life](States list) {
        return [this, life, list] {
            if (!life.expired() && State() == States::Top) Go(list, "next");
        };
    };
    BindClick(ui->_topPartButton.get(), open(States::Part));
    BindClick(ui->_topShapeButton.get(), open(States::Shape));
    BindClick(ui->_topColorButton.get(), open(States::Color));
    BindClick(ui->_topBackButton.get(), [this, life] {
        if (!life.expired()) OnTopBackButton();
    });
    // The adjustment state has no screen of its own: its button stays hidden.
    ShowButton(ui->_topAdjustmentButton.get(), false);
    RegisterBackKey(States::Top);
    AnimationUtil::ChangeFooterAnim(ui->_topGroup.get(), true);
}

void Stencil::FinTop() {
    AnimationUtil::ChangeFooterAnim(_stencilUI->_topGroup.get(), false);
    RemoveBackKey();
}

// Serves both the button on screen and the back key, so the state test sits here and not in the
// click handler.
void Stencil::OnTopBackButton() {
    if (State() == States::Top) Go(States::Finish, "back");
}

// Nothing is defined for the adjustment state; entered by any means, it returns to Top.
void Stencil::InitAdjustment() { NextStateInt(static_cast<int>(States::Top)); }

void Stencil::InitPreview() {
    UIStencil* ui = _stencilUI;
    std::weak_ptr<int> life = _life;
    ShowButton(ui->_previewBackButton.get(), true);
    BindClick(ui->_previewBackButton.get(), [this, life] {
        if (!life.expired()) OnPreviewBackButton();
    });
    AnimationUtil::ChangeFadeAnim(ui->_previewGroup.get(), Fade::FadeIn);
    // Coming from the part list, the part under the cursor may not be decided yet, so the window's
    // position is sent. From the shape or colour list the decided part is used. With part 1
    // decided and the cursor on 4, a preview from the part list sends 4 and one from the colour
    // list sends 1.
    const int part = _BeforeState == States::Part && ui->_partWindow ? ui->_partWindow->CurrentIndex : _CurrentPartIndex;
    EventNotifier::Notify(Ev::UI_OnPreviewSelected, part);
    RegisterBackKey(States::Preview);
}

void Stencil::FinPreview() {
    AnimationUtil::ChangeFadeAnim(_stencilUI->_previewGroup.get(), Fade::FadeOut);
    NextStateInt(static_cast<int>(_BeforeState));
    // InitPreview raises this event with a part number; raised without one, it marks the end of
    // the preview.
    EventNotifier::Notify(Ev::UI_OnPreviewSelected);
    RemoveBackKey();
}

void Stencil::OnPreviewBackButton() {
    if (State() == States::Preview) Go(_BeforeState, "back");
}

void Stencil::InitFinish() {
    AnimationUtil::ChangeFooterAnim(_stencilUI->_topGroup.get(), false);
    // OnFinish is passed by value, so the waiting routine has its own copy and does not need this
    // object to stay alive.
    _stencilUI->StartFinishWaitFadeOut(OnFinish);
}

// ---- the three lists ---------------------------------------------------------------------------

CommonItemWindow* Stencil::WindowOf(States list) const {
    // The result is null for a state without a list and also for a window that is not wired, so
    // callers must test it.
    switch (list) {
        case States::Part: return _stencilUI->_partWindow.get();
        case States::Shape: return _stencilUI->_shapeWindow.get();
        case States::Color: return _stencilUI->_colorWindow.get();
        default: return nullptr;
    }
}

// Returns a reference so that Decide can write the new choice through it. Any state other than
// Part or Shape lands on the colour index, so pass list states only.
int& Stencil::DecidedOf(States list) {
    if (list == States::Part) return _CurrentPartIndex;
    if (list == States::Shape) return _CurrentShapeIndex;
    return _CurrentColorIndex;
}

// Collects pointers to the records themselves, so changes made by MarkEntry show through them.
// They are valid only while the record vectors are not resized.
std::vector<const IItemData*> Stencil::RecordsOf(States list) const {
    std::vector<const IItemData*> records;
    auto add = [&records](const auto& items) {
        for (const auto& item : items) records.push_back(&item);
    };
    if (list == States::Part) add(_partItemDatas);
    else if (list == States::Shape) add(_shapeItemDatas);
    else add(_colorItemDatas);
    return records;
}

int Stencil::CountOf(States list) const { return static_cast<int>(RecordsOf(list).size()); }

// Tells the bus which entry to show. Part and shape send their enumeration value, colour sends its
// whole record; a position outside the list raises nothing, which also covers an empty list.
void Stencil::RaiseEntry(States list, int position) {
    if (position < 0 || position >= CountOf(list)) return;
    const size_t at = static_cast<size_t>(position);
    if (list == States::Part) EventNotifier::Notify(Ev::UI_OnPartSelected, _partItemDatas[at].Parts);
    else if (list == States::Shape) EventNotifier::Notify(Ev::UI_OnShapeSelected, _shapeItemDatas[at].Shape);
    else EventNotifier::Notify(Ev::UI_OnColorSelected, _colorItemDatas[at]);
}

// Rewrites the mark on each record of the list, so the previous choice loses it in the same pass
// and at most one entry stays marked.
void Stencil::MarkEntry(States list, int position) {
    auto mark = [position](auto& items) {
        for (size_t i = 0; i < items.size(); ++i) items[i].IsCheckMark = static_cast<int>(i) == position;
    };
    if (list == States::Part) mark(_partItemDatas);
    else if (list == States::Shape) mark(_shapeItemDatas);
    else mark(_colorItemDatas);
}

// The cast also fails on a null icon, so that counts as belonging to no list and SetUpIcon skips
// it.
bool Stencil::IsIconOf(States list, IItemIcon* icon) {
    if (list == States::Part) return dynamic_cast<UIStencilPartIcon*>(icon) != nullptr;
    if (list == States::Shape) return dynamic_cast<UIStencilShapeIcon*>(icon) != nullptr;
    return dynamic_cast<UIStencilColorIcon*>(icon) != nullptr;
}

engine::Button* Stencil::ButtonOf(IItemIcon* icon) {
    if (auto* i = dynamic_cast<UIStencilPartIcon*>(icon)) return i->ItemButton();
    if (auto* i = dynamic_cast<UIStencilShapeIcon*>(icon)) return i->ItemButton();
    if (auto* i = dynamic_cast<UIStencilColorIcon*>(icon)) return i->ItemButton();
    return nullptr;
}

void Stencil::InitPart() { EnterList(States::Part); }
void Stencil::FinPart() { LeaveList(States::Part); }
void Stencil::InitShape() { EnterList(States::Shape); }
void Stencil::FinShape() { LeaveList(States::Shape); }
void Stencil::InitColor() { EnterList(States::Color); }
void Stencil::FinColor() { LeaveList(States::Color); }

void Stencil::EnterList(States list) {
    // FinPreview leaves this button active, so coming back from a preview has to hide it here.
    ShowButton(_stencilUI->_previewBackButton.get(), false);
    CommonItemWindow* window = WindowOf(list);
    RegisterBackKey(list);
    if (window) {
        std::weak_ptr<int> life = _life;
        // Wraps a member handler in the same lifetime test as the top menu's buttons, since the
        // window could still call it after the machine is gone.
        auto guarded = [this, life](void (Stencil::*handler)()) {
            return [this, life, handler] {
                if (!life.expired()) (this->*handler)();
            };
        };
        if (list == States::Part)
            window->SetButtonAction(guarded(&Stencil::OnPartItemDecide), guarded(&Stencil::OnPartPreview),
                                    guarded(&Stencil::OnPartBackButton));
        else if (list == States::Shape)
            window->SetButtonAction(guarded(&Stencil::OnShapeItemDecide), guarded(&Stencil::OnShapePreview),
                                    guarded(&Stencil::OnShapeBackButton));
        else
            window->SetButtonAction(guarded(&Stencil::OnColorItemDecide), guarded(&Stencil::OnColorPreview),
                                    guarded(&Stencil::OnColorBackButton));
        window->FadeWindow(true);
        window->ChangeItemList(RecordsOf(list), [this, list](IItemIcon* icon, int position) { SetUpIcon(list, icon, position); });
        // The cursor starts at the window's own position and not at the decided index. After a
        // preview that is still the entry being looked at, because neither Preview nor LeaveList
        // sets a new position.
        window->SetCursor(window->CurrentIndex);
    }
    EventNotifier::Notify(Ev::UI_OnStencilsCameraSet);
}

void Stencil::LeaveList(States list) {
    if (CommonItemWindow* window = WindowOf(list)) window->FadeWindow(false);
    RemoveBackKey();
}

void Stencil::SetUpIcon(States list, IItemIcon* icon, int position) {
    engine::Button* button = IsIconOf(list, icon) ? ButtonOf(icon) : nullptr;
    if (!button) return;
    std::weak_ptr<int> life = _life;
    // Old listeners must go first, in case the icon has been set up before. With two of them one
    // press would call Tap twice: the first call moves the cursor and the second finds it there
    // and decides at once.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([this, life, list, position] {
        if (!life.expired()) Tap(list, position);
    });
}

// With the cursor on 2, tapping entry 4 moves the cursor there and raises entry 4; tapping 4 again
// decides it. A tap on the entry where the cursor rests when the list opens therefore decides
// straight away.
void Stencil::Tap(States list, int position) {
    CommonItemWindow* window = WindowOf(list);
    if (State() != list || !window) return;
    if (window->CurrentIndex == position) return Decide(list);
    window->CurrentIndex = position;
    window->SetCursor(position);
    PlayMenuSE("select");
    RaiseEntry(list, position);
}

void Stencil::Decide(States list) {
    CommonItemWindow* window = WindowOf(list);
    if (State() != list || !window) return;
    // The state change is requested before the range test, so an empty list still leads back to
    // Top with the choice unchanged. The steps below use the list argument and not State(), so
    // they do not depend on when the change takes effect.
    Go(States::Top, "decide");
    const int position = window->CurrentIndex;
    if (position < 0 || position >= CountOf(list)) return;
    MarkEntry(list, position);
    DecidedOf(list) = position;
    // MarkEntry has to run before this, because the icon takes its check mark from the record
    // handed over here.
    window->SetItemParam(position, *RecordsOf(list)[static_cast<size_t>(position)]);
    RaiseEntry(list, position);
    // Counts each decision for a part other than None, even when the same part is chosen again.
    // Shapes and colours do not count.
    if (list == States::Part && _partItemDatas[static_cast<size_t>(position)].Parts != EStencilsParts::None)
        UserData::AddAchievementCount(AchievementType::SetCharmPoint, 1);
}

void Stencil::Preview(States list) {
    if (State() != list) return;
    // Must be set before the state change, because InitPreview reads it to pick the part and
    // FinPreview reads it to return to this list.
    _BeforeState = list;
    Go(States::Preview, "next");
}

void Stencil::Back(States list) {
    CommonItemWindow* window = WindowOf(list);
    if (State() != list) return;
    Go(States::Top, "back");
    // Undoes what the cursor has previewed. With entry 2 decided and the cursor moved to 5, entry
    // 2 is raised again and the window's position goes back to 2, so the next visit starts there.
    const int decided = DecidedOf(list);
    RaiseEntry(list, decided);
    if (window) window->CurrentIndex = decided;
    // An optional hook, run after the decided entry has been restored.
    if (_stencilUI->CommonBackEvent) _stencilUI->CommonBackEvent();
}

// ---- the back key ------------------------------------------------------------------------------

AndroidBackKey::Handler Stencil::BackHandlerOf(States state) {
    // The same state must give an equal handler each time: RegisterBackKey adds one built here,
    // and RemoveBackKey builds another to take it off again.
    switch (state) {
        case States::Top: return AndroidBackKey::Handler::Bind(this, &Stencil::OnTopBackButton);
        case States::Part: return AndroidBackKey::Handler::Bind(this, &Stencil::OnPartBackButton);
        case States::Shape: return AndroidBackKey::Handler::Bind(this, &Stencil::OnShapeBackButton);
        case States::Color: return AndroidBackKey::Handler::Bind(this, &Stencil::OnColorBackButton);
        default: return AndroidBackKey::Handler::Bind(this, &Stencil::OnPreviewBackButton);
    }
}

void Stencil::RegisterBackKey(States state) {
    // Taking off the previous handler first means that one key press cannot reach the handlers of
    // two states.
    RemoveBackKey();
    AndroidBackKey::AndroidBackKeyEvent += BackHandlerOf(state);
    _backKeyState = static_cast<int>(state);
}

void Stencil::RemoveBackKey() {
    // _backKeyState doubles as the registered flag, so a repeated call, such as the destructor's
    // after a list was left, does nothing.
    if (_backKeyState < 0) return;
    AndroidBackKey::AndroidBackKeyEvent -= BackHandlerOf(static_cast<States>(_backKeyState));
    _backKeyState = -1;
}

// ---- the component -----------------------------------------------------------------------------

void UIStencil::Initialize(std::function<void()> onFinish, const SStencilsParamSaveData& saveData,
                           const std::map<EStencilsShape, bool>& ownShapes) {
    // Assigning a new machine destroys an earlier one, which takes off its back-key handler and
    // expires its button callbacks.
    _fsm = std::make_unique<Stencil>();
    _fsm->OnFinish = std::move(onFinish);
    _fsm->Initialize(this, saveData, ownShapes);
}

void UIStencil::Update() {
    // The machine is null before Initialize and after OnDestroy.
    if (_fsm) _fsm->Update();
}

void UIStencil::StartFinishWaitFadeOut(std::function<void()> onFinish) { StartRoutine(FinishWaitFadeOut(std::move(onFinish))); }

engine::Routine UIStencil::FinishWaitFadeOut(std::function<void()> onFinish) {
    engine::Ref<engine::Animator> footer = _topGroup;
    // The wait ends when the footer reaches its end state, or at the first check if there is no
    // footer, so a missing animator cannot hold up the exit. The condition captures its own copy
    // of the reference.
    engine::WaitUntil closed([footer] { return !footer || footer->GetCurrentAnimatorStateInfo(0).IsName(FOOTER_END_STATE); });
    co_await closed;
    if (onFinish) onFinish();
}

// The machine's destructor takes the back-key handler off, so no key press reaches it once the
// component is destroyed.
void UIStencil::OnDestroy() { _fsm.reset(); }

void UIStencil::RegisterTypes() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<UIStencilPartIcon>("UIStencilPartIcon")
        .Field("_image", &UIStencilPartIcon::_image)
        .Field("_button", &UIStencilPartIcon::_button)
        .Field("_checkMark", &UIStencilPartIcon::_checkMark);
    ComponentRegistry::Register<UIStencilShapeIcon>("UIStencilShapeIcon")
        .Field("_image", &UIStencilShapeIcon::_image)
        .Field("_button", &UIStencilShapeIcon::_button)
        .Field("_checkMark", &UIStencilShapeIcon::_checkMark);
    ComponentRegistry::Register<UIStencilColorIcon>("UIStencilColorIcon")
        .Field("_image", &UIStencilColorIcon::_image)
        .Field("_button", &UIStencilColorIcon::_button)
        .Field("_checkMark", &UIStencilColorIcon::_checkMark);
    // _cameraParameter is given a function in place of a member pointer, because
    // RotationCameraParameterFrom has to build it from the JSON value.
    ComponentRegistry::Register<UIStencil>("UIStencil")
        .Field("_partSprites", &UIStencil::_partSprites)
        .Field("_shapeSprites", &UIStencil::_shapeSprites)
        .Field("_colors", &UIStencil::_colors)
        .Field("_petInfoParent", &UIStencil::_petInfoParent)
        .Field("_topGroup", &UIStencil::_topGroup)
        .Field("_topPartButton", &UIStencil::_topPartButton)
        .Field("_topShapeButton", &UIStencil::_topShapeButton)
        .Field("_topColorButton", &UIStencil::_topColorButton)
        .Field("_topAdjustmentButton", &UIStencil::_topAdjustmentButton)
        .Field("_topBackButton", &UIStencil::_topBackButton)
        .Field("_partWindow", &UIStencil::_partWindow)
        .Field("_shapeWindow", &UIStencil::_shapeWindow)
        .Field("_colorWindow", &UIStencil::_colorWindow)
        .Field("_partWindowTitle", &UIStencil::_partWindowTitle)
        .Field("_shapeWindowTitle", &UIStencil::_shapeWindowTitle)
        .Field("_colorWindowTitle", &UIStencil::_colorWindowTitle)
        .Field("_previewGroup", &UIStencil::_previewGroup)
        .Field("_previewBackButton", &UIStencil::_previewBackButton)
        .Field("_cameraInput", &UIStencil::_cameraInput)
        .Field("_cameraParameter", [](UIStencil& ui, const nlohmann::json& j) { ui._cameraParameter = RotationCameraParameterFrom(j); });
}

}  // namespace Morvane
