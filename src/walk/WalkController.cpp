/*
 * Drives the walk screen in both directions. Progress flows outward: setters store current and
 * target pairs in the screen root, its Update copies them into the three gauges, and the gauges
 * ease their sliders in WalkParamWalk's own Update. Touch flows inward: SetupWalkButton binds the
 * widgets to lambdas that write the steering controller's command record. The screen root finds
 * its parts in Start, so calls that arrive earlier fall through the null checks.
 */
#include "walk/WalkController.h"

#include <algorithm>

#include "content/text/TextData.h"
#include "core/AnimationUtil.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "walk/WalkAttentionPoint.h"
#include "walk/WalkwayAnimal.h"
#include "walk/WalkwayAnimalController.h"

namespace Morvane {
namespace {

constexpr int kGaugeMax = 9999;
constexpr float kFillRate = 3.0f;

using Fade = AnimationUtil::FadeAnimStates;

}  // namespace

// ---- gauges ----------------------------------------------------------------------------------------

WalkGaugeImpl::WalkGaugeImpl(const WalkTextSlider& textSlider) : _textSlider(textSlider) {
    // Without an icon animator the index stays at -1, which makes UpdateFill skip the icon.
    if (_textSlider.IconAnimator) _iconBaseLayerIndex = _textSlider.IconAnimator->GetLayerIndex("Base Layer");
}

void WalkGaugeImpl::SetCurrentValue(int value) {
    _currentValue = std::clamp(value, 0, kGaugeMax);
    SetValues();
}

void WalkGaugeImpl::SetTargetValue(int value) {
    _targetValue = std::clamp(value, 0, kGaugeMax);
    SetValues();
}

// GetUnitString is virtual, so the unit is right only once the derived gauge is fully built.
// MakeGauges therefore calls this after construction; a call from the base constructor would print
// no unit.
void WalkGaugeImpl::SetValues() {
    if (_textSlider.CurrentText) _textSlider.CurrentText->text(std::to_string(_currentValue));
    if (_textSlider.TargetText) _textSlider.TargetText->text(std::to_string(_targetValue) + GetUnitString());
}

float WalkGaugeImpl::FillTarget() const {
    // Also guards the division below. With a real target, 150 of 200 gives 0.75, and 300 of 200 is
    // held at 1.
    if (_targetValue <= 0) return 0.0f;
    return std::clamp(static_cast<float>(_currentValue) / static_cast<float>(_targetValue), 0.0f, 1.0f);
}

void WalkGaugeImpl::UpdateFill(float deltaTime) {
    engine::Slider* slider = _textSlider.MySlider.get();
    if (slider == nullptr) return;
    const float f = FillTarget();
    const float step = (f - slider->value()) * deltaTime * kFillRate;
    // Both sides carry the same factor, so for a running clock this asks whether the gap is at
    // least 0.005. From 0.2 towards 0.8 at 0.02 s the step is 0.036. A smaller gap snaps to the
    // end, and so does a negative one, which is how a drop becomes immediate.
    if (step >= 0.005f * deltaTime * kFillRate) slider->value(slider->value() + step);
    else slider->value(f);
    engine::Animator* icon = _textSlider.IconAnimator.get();
    if (icon == nullptr || _iconBaseLayerIndex < 0) return;
    // Easing alone would only approach 1; the snap above is what lets the slider reach it and the
    // icon switch on.
    const char* state = slider->value() < 1.0f ? "ui_param_walking_off" : "ui_param_walking_on";
    // Play restarts the state from its beginning, so it is called only when the icon is in another
    // state; calling it each frame would hold the icon at its first frame.
    if (!icon->GetCurrentAnimatorStateInfo(_iconBaseLayerIndex).IsName(state)) icon->Play(state, _iconBaseLayerIndex, 0.0f);
}

void WalkParamWalk::Start() {
    MakeGauges();
    if (MyAnimator) MyAnimator->SetTrigger("Init");
}

// Each gauge copies its WalkTextSlider, so the widget references must be filled in before Start;
// assigning them to WalkingRange, FoundParam or MarkingParam later does not reach the gauges.
void WalkParamWalk::MakeGauges() {
    _walkRangeSlider = std::make_unique<WalkGaugeRange>(WalkingRange);
    _walkFoundSlider = std::make_unique<WalkGaugePoint>(FoundParam);
    _walkMarkingSlider = std::make_unique<WalkGaugePoint>(MarkingParam);
    for (WalkGaugeImpl* gauge : {static_cast<WalkGaugeImpl*>(_walkRangeSlider.get()),
                                 static_cast<WalkGaugeImpl*>(_walkFoundSlider.get()),
                                 static_cast<WalkGaugeImpl*>(_walkMarkingSlider.get())})
        gauge->SetValues();
}

void WalkParamWalk::Update() {
    const float dt = engine::Time::deltaTime();
    for (WalkGaugeImpl* gauge : {static_cast<WalkGaugeImpl*>(_walkRangeSlider.get()),
                                 static_cast<WalkGaugeImpl*>(_walkFoundSlider.get()),
                                 static_cast<WalkGaugeImpl*>(_walkMarkingSlider.get())})
        if (gauge) gauge->UpdateFill(dt);
}

void WalkParamWalk::Open() {
    if (MyAnimator) MyAnimator->SetTrigger("FadeIn");
}

void WalkParamWalk::Close() {
    if (MyAnimator) MyAnimator->SetTrigger("FadeOut");
}

namespace {
// The gauges are null until WalkParamWalk::Start has built them, and values sent before that are
// dropped. The screen root sends its pairs again on each Update, so the gauges catch up.
void SetGauge(WalkGaugeImpl* gauge, int current, int target) {
    if (gauge == nullptr) return;
    gauge->SetCurrentValue(current);
    gauge->SetTargetValue(target);
}
}  // namespace

void WalkParamWalk::SetParamRange(int current, int target) { SetGauge(_walkRangeSlider.get(), current, target); }
void WalkParamWalk::SetParamFound(int current, int target) { SetGauge(_walkFoundSlider.get(), current, target); }
void WalkParamWalk::SetParamMarking(int current, int target) { SetGauge(_walkMarkingSlider.get(), current, target); }

// ---- buttons ---------------------------------------------------------------------------------------

const std::array<std::string, 3> WalkButton::PARAM_TEXT_ID_LIST = {"Walk_GaugeDistance", "Walk_GaugeSearch",
                                                                    "Walk_GaugeResting"};

void WalkScreenButton::OnPointerClick(engine::PointerEventData& e) {
    const auto callbacks = onClick;  // a callback may change the list
    for (const auto& callback : callbacks)
        if (callback) callback(e.position);
}

void WalkButton::Start() {
    AnimationUtil::ChangeFadeAnim(MyAnimator.get(), Fade::Init);
    // The index pairs a label with its text id, so _paramText must be ordered distance, search,
    // resting. An empty slot keeps its place, and labels beyond the id list are left alone.
    for (size_t i = 0; i < _paramText.size() && i < PARAM_TEXT_ID_LIST.size(); ++i)
        if (_paramText[i]) _paramText[i]->text(TextData::GetText(PARAM_TEXT_ID_LIST[i]));
}

void WalkButton::Open() {
    if (MyAnimator) AnimationUtil::ChangeFadeAnim(MyAnimator.get(), Fade::FadeIn);
}

void WalkButton::Close() {
    if (MyAnimator) AnimationUtil::ChangeFadeAnim(MyAnimator.get(), Fade::FadeOut);
}

// Only the rest flag has an effect here; the dash and action flags are accepted and ignored.
void WalkButton::SetButtonState(bool rest, bool, bool) {
    if (!restButton) return;
    AnimationUtil::ChangeButtonAnim(restButton->gameObject(),
                                    rest ? AnimationUtil::ButtonAnimStates::Normal : AnimationUtil::ButtonAnimStates::Disabled);
}

void WalkButton::PressedRestButton() {
    if (restButton) AnimationUtil::ChangeButtonAnim(restButton->gameObject(), AnimationUtil::ButtonAnimStates::Pressed);
}

// The dash button stops taking input when the fade-out starts, not when it ends. Each call that
// hides the group needs a later one with false, such as the one in WalkwayAnimal::StopWalkway, or
// the dash button stays off.
void WalkButton::SetupHideControlGroup(bool isHide) {
    AnimationUtil::ChangeFadeAnim(_controlGroup.get(), isHide ? Fade::FadeOut : Fade::FadeIn);
    if (dashButton) dashButton->interactable(!isHide);
}

// Gives null without an input area; WalkwayAnimal::SetWalkwayAnimal passes the result on to the
// camera as it is.
SwipeInput* WalkButton::InputSwipe() const {
    return _inputComponent ? _inputComponent->gameObject()->GetComponent<SwipeInput>() : nullptr;
}

PinchInOut* WalkButton::InputPinch() const {
    return _inputComponent ? _inputComponent->gameObject()->GetComponent<PinchInOut>() : nullptr;
}

// ---- the screen ------------------------------------------------------------------------------------

void WalkController::Start() {
    // The gauges and the button panel must sit on this same object, while the marker is searched
    // for among the children. A part that is not found stays null, and the screen works without
    // it.
    _walkParamWalk = engine::Ref<WalkParamWalk>(GetComponent<WalkParamWalk>());
    _walkButton = engine::Ref<WalkButton>(GetComponent<WalkButton>());
    _walkAttentionPoint = engine::Ref<WalkAttentionPoint>(gameObject()->GetComponentInChildren<WalkAttentionPoint>(false));
    openState = true;
    Open();
}

void WalkController::Open() {
    openState = true;
    if (_walkParamWalk) _walkParamWalk->Open();
    if (_walkButton) _walkButton->Open();
}

void WalkController::Close() {
    openState = false;
    if (_walkParamWalk) _walkParamWalk->Close();
    if (_walkButton) _walkButton->Close();
}

// The setters only store numbers, so a new value reaches the gauges on the next Update, however
// often it was set in between.
void WalkController::Update() {
    if (!_walkParamWalk) return;
    _walkParamWalk->SetParamRange(_paramRange[0], _paramRange[1]);
    _walkParamWalk->SetParamFound(_paramFound[0], _paramFound[1]);
    _walkParamWalk->SetParamMarking(_paramMarking[0], _paramMarking[1]);
}

// This and the forwarding methods below do nothing while their component is null, so a call made
// before Start is lost, not queued.
void WalkController::SetButtonState(bool rest, bool dash, bool action) {
    if (_walkButton) _walkButton->SetButtonState(rest, dash, action);
}
void WalkController::PressedRestButton() {
    if (_walkButton) _walkButton->PressedRestButton();
}
void WalkController::PressedDashButton() {
    if (_walkButton) _walkButton->PressedDashButton();
}
void WalkController::SetDashGauge(float value) {
    if (_walkButton) _walkButton->SetDashGauge(value);
}
void WalkController::SetAttentionVisible(bool visible) {
    if (_walkAttentionPoint) _walkAttentionPoint->SetVisible(visible);
}
void WalkController::UpdateAttentionPosition(const glm::vec3& world) {
    if (_walkAttentionPoint) _walkAttentionPoint->UpdatePosition(world);
}

void WalkController::RegisterTypes() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<WalkController>("WalkController");
    // Registers the four references inside one WalkTextSlider under dotted names such as
    // "WalkingRange.IconAnimator". The member pointer is captured by value because the accessors
    // are used after this helper returns, and they return references so that the field itself can
    // be written, not a copy.
    auto gauge = [](auto& type, const std::string& name, WalkTextSlider WalkParamWalk::*member) {
        type.FieldAt(name + ".IconAnimator", [member](WalkParamWalk& w) -> auto& { return (w.*member).IconAnimator; })
            .FieldAt(name + ".CurrentText", [member](WalkParamWalk& w) -> auto& { return (w.*member).CurrentText; })
            .FieldAt(name + ".TargetText", [member](WalkParamWalk& w) -> auto& { return (w.*member).TargetText; })
            .FieldAt(name + ".MySlider", [member](WalkParamWalk& w) -> auto& { return (w.*member).MySlider; });
    };
    auto param = ComponentRegistry::Register<WalkParamWalk>("WalkParamWalk").Field("MyAnimator", &WalkParamWalk::MyAnimator);
    gauge(param, "WalkingRange", &WalkParamWalk::WalkingRange);
    gauge(param, "FoundParam", &WalkParamWalk::FoundParam);
    gauge(param, "MarkingParam", &WalkParamWalk::MarkingParam);
    ComponentRegistry::Register<WalkScreenButton>("WalkScreenButton");
    // The strings are keys of their own: renaming a member does not rename its key, and changing a
    // key cuts off templates that still use the old one.
    ComponentRegistry::Register<WalkButton>("WalkButton")
        .Field("MyAnimator", &WalkButton::MyAnimator)
        .Field("_paramText", &WalkButton::_paramText)
        .Field("restButton", &WalkButton::restButton)
        .Field("actionButton", &WalkButton::actionButton)
        .Field("_controlGroup", &WalkButton::_controlGroup)
        .Field("dashButton", &WalkButton::dashButton)
        .Field("dashAmount", &WalkButton::dashAmount)
        .Field("leadSwipeInput", &WalkButton::leadSwipeInput)
        .Field("leadScrollbar", &WalkButton::leadScrollbar)
        .Field("_screenButtons", &WalkButton::_screenButtons)
        .Field("backButton", &WalkButton::backButton)
        .Field("_leadGuide", &WalkButton::_leadGuide)
        .Field("_inputComponent", &WalkButton::_inputComponent)
        .Field("_inputCameraGroup", &WalkButton::_inputCameraGroup)
        .Field("_inputCameraLeft", &WalkButton::_inputCameraLeft)
        .Field("_inputCameraRight", &WalkButton::_inputCameraRight);
}

// ---- binding to the steering controller ---------------------------------------------------------

void WalkButton::Initialize(WalkwayAnimalController* controller) {
    // The listeners are in place before the fade-in starts, so the panel does not appear unbound.
    SetupWalkButton(controller);
    Open();
    if (_leadGuide) _leadGuide->SetDescription(TextData::GetText("WalkwayGuide"));
}

// Clears the old listeners before adding new ones, so it can be called again without one touch
// firing twice. Called with null it only unbinds the touch widgets and returns.
void WalkButton::SetupWalkButton(WalkwayAnimalController* controller) {
    if (restButton) restButton->onClick.RemoveAllListeners();
    if (actionButton) actionButton->onClick.RemoveAllListeners();
    if (backButton) backButton->onClick.RemoveAllListeners();
    if (dashButton) dashButton->onTapDown.RemoveAllListeners(), dashButton->onTapUp.RemoveAllListeners();
    if (leadSwipeInput) leadSwipeInput->OnTapDown = leadSwipeInput->OnTapUp = leadSwipeInput->OnSwipe = nullptr;
    for (const auto& screen : _screenButtons)
        if (screen) screen->RemoveAllListeners();
    if (controller == nullptr) return;
    engine::Ref<WalkwayAnimalController> target(controller);
    // Every touch writes the controller's command record, which the steering reads and clears.
    auto command = [target](auto write) {
        // Turns a writer into a callback without parameters. Both captures are copies, since the
        // callback outlives this call, and the controller reference is tested again at each touch.
        return [target, write] {
            if (target) write(target->_command);
        };
    };
    using Command = WalkwayAnimalController::WalkControllerCommand;
    if (restButton) restButton->onClick.AddListener(engine::Delegate<>(command([](Command& c) { c.Rest = true; })));
    if (actionButton) actionButton->onClick.AddListener(engine::Delegate<>(command([](Command& c) { c.Action = true; })));
    if (backButton) backButton->onClick.AddListener(engine::Delegate<>(command([](Command& c) { c.Quit = true; })));
    if (dashButton) {
        // Press and release set separate flags, so a release does not erase a press that the
        // steering has yet to read.
        dashButton->onTapDown.AddListener(engine::Delegate<>(command([](Command& c) { c.DashHold = true; })));
        dashButton->onTapUp.AddListener(engine::Delegate<>(command([](Command& c) { c.DashReset = true; })));
    }
    if (SwipeInput* swipe = leadSwipeInput.get()) {
        // The swipe callback reads the widget's own positions, so it needs a reference to the
        // widget besides the controller.
        engine::Ref<SwipeInput> lead(swipe);
        swipe->OnTapDown = [target](const PointerEventData&) {
            if (target) target->_command.ConductHold = true;
        };
        swipe->OnTapUp = [target](const PointerEventData&) {
            if (!target) return;
            // Releasing the lead must zero the steering as well as the hold flag; otherwise the
            // last swipe value would stay in the record.
            target->_command.Conduct = 0.0f;
            target->_command.inputDelta = glm::vec2(0.0f);
            target->_command.ConductHold = false;
        };
        swipe->OnSwipe = [target, lead](const PointerEventData&) {
            if (!target || !lead) return;
            // Steering follows the whole distance from where the touch began, not the last
            // movement: 0.2 to the right of the start gives 0.5, and moving back to the start
            // gives 0. The last movement goes separately into inputDelta.
            target->_command.Conduct = (lead->CurrentPosition().x - lead->StartPosition().x) * 2.5f;
            target->_command.inputDelta = lead->Delta();
        };
    }
    engine::Ref<engine::Slider> bar = leadScrollbar;
    // This callback is stored in the controller, so it captures its own reference to the bar
    // instead of the panel's this pointer. The bar runs from 0 to 1: conduct -1 maps to 0, 0 to
    // 0.5 and 1 to 1.
    controller->DisplayConduct = [bar](float conduct) {
        if (bar) bar->value((conduct + 1.0f) / 2.0f);
    };
    // The stamina fill is bound only if the controller already has its pet, so the pet must be set
    // before this runs.
    if (WalkwayAnimal* pet = controller->GetWalkwayAnimal()) {
        engine::Ref<engine::Image> fill = dashAmount;
        pet->OnStaminaChanged = [fill](float stamina) {
            if (fill) fill->fillAmount = std::clamp(stamina, 0.0f, 1.0f);
        };
    }
    // The tap areas share this one callback and one position slot: a second tap before the
    // steering reads the record replaces the first.
    auto tap = [target](glm::vec2 position) {
        if (!target) return;
        target->_command.ScreenTap = true;
        target->_command.ScreenTapPosition = position;
    };
    for (const auto& screen : _screenButtons)
        if (screen) screen->AddListener(tap);
}

}  // namespace Morvane
