#pragma once
// The walk screen: WalkController (the screen's root), WalkParamWalk with its three gauges
// (metres walked, catnip points used, resting points used, each against its target), the
// WalkButton panel that turns touches into the steering controller's commands, and the tap
// areas over the walk view. The rules: gauge values are clamped to [0, 9999]; a gauge fills
// towards current / target (0 when the target is 0 or less), easing upward at a rate of 3 per
// second and dropping at once; the target text carries the unit ("m" for the distance).
#include <array>
#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"
#include "ui/LongTapButton.h"
#include "ui/PinchInOut.h"
#include "ui/SmallComponents.h"
#include "ui/SwipeInput.h"

namespace Morvane {

class WalkAttentionPoint;
class WalkwayAnimalController;

struct WalkTextSlider {
    engine::Ref<engine::Animator> IconAnimator;
    engine::Ref<engine::Text> CurrentText;
    engine::Ref<engine::Text> TargetText;
    engine::Ref<engine::Slider> MySlider;
};

class WalkGaugeImpl {
public:
    explicit WalkGaugeImpl(const WalkTextSlider& textSlider);
    virtual ~WalkGaugeImpl() = default;
    virtual std::string GetUnitString() const { return ""; }

    void SetCurrentValue(int value);
    void SetTargetValue(int value);
    void SetValues();
    // One frame of the fill: eases up towards the share reached, drops at once.
    void UpdateFill(float deltaTime);
    // The share of the target reached, in [0, 1]; 0 for a target of 0 or less.
    float FillTarget() const;
    int CurrentValue() const { return _currentValue; }
    int TargetValue() const { return _targetValue; }

    WalkTextSlider _textSlider;
    int _iconBaseLayerIndex = -1;
    int _currentValue = 0;
    int _targetValue = 0;
};

class WalkGaugeRange : public WalkGaugeImpl {
public:
    using WalkGaugeImpl::WalkGaugeImpl;
    std::string GetUnitString() const override { return "m"; }
};

class WalkGaugePoint : public WalkGaugeImpl {
public:
    using WalkGaugeImpl::WalkGaugeImpl;
};

class WalkParamWalk : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> MyAnimator;
    WalkTextSlider WalkingRange, FoundParam, MarkingParam;

    void Open();
    void Close();
    void SetParamRange(int current, int target);
    void SetParamFound(int current, int target);
    void SetParamMarking(int current, int target);

    std::unique_ptr<WalkGaugeRange> _walkRangeSlider;
    std::unique_ptr<WalkGaugePoint> _walkFoundSlider, _walkMarkingSlider;

protected:
    void Start() override;
    void Update() override;

private:
    void MakeGauges();
};

// A tap area over the walk view: a click calls every callback with the click's screen position.
class WalkScreenButton : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    using OnClickDelegate = std::function<void(glm::vec2)>;
    void AddListener(OnClickDelegate callback) { onClick.push_back(std::move(callback)); }
    void RemoveAllListeners() { onClick.clear(); }
    void OnPointerClick(engine::PointerEventData& e) override;

    std::vector<OnClickDelegate> onClick;
};

class WalkButton : public engine::Behaviour {
public:
    static const std::array<std::string, 3> PARAM_TEXT_ID_LIST;

    engine::Ref<engine::Animator> MyAnimator;
    std::vector<engine::Ref<engine::Text>> _paramText;
    engine::Ref<engine::Button> restButton;
    engine::Ref<engine::Button> actionButton;
    engine::Ref<engine::Animator> _controlGroup;
    engine::Ref<LongTapButton> dashButton;
    engine::Ref<engine::Image> dashAmount;
    engine::Ref<SwipeInput> leadSwipeInput;
    engine::Ref<engine::Slider> leadScrollbar;
    std::vector<engine::Ref<WalkScreenButton>> _screenButtons;
    engine::Ref<engine::Button> backButton;
    engine::Ref<UIOperationGuide> _leadGuide;
    engine::Ref<engine::RectTransform> _inputComponent;
    engine::Ref<engine::Animator> _inputCameraGroup;
    engine::Ref<LongTapButton> _inputCameraLeft, _inputCameraRight;

    // Binds the panel to the controller, shows it and writes the guide.
    void Initialize(WalkwayAnimalController* controller);
    void SetupWalkButton(WalkwayAnimalController* controller);
    void Open();
    void Close();
    void SetButtonState(bool rest, bool dash, bool action);
    void PressedRestButton();
    void PressedDashButton() {}
    void SetDashGauge(float) {}
    void SetupHideControlGroup(bool isHide);
    // The walk camera's swipe and pinch inputs on the input area.
    SwipeInput* InputSwipe() const;
    PinchInOut* InputPinch() const;

protected:
    void Start() override;
};

class WalkController : public engine::Behaviour {
public:
    engine::Ref<WalkParamWalk> _walkParamWalk;
    engine::Ref<WalkButton> _walkButton;
    engine::Ref<WalkAttentionPoint> _walkAttentionPoint;
    bool openState = false;
    bool _isCamera = false;
    std::array<int, 2> _paramRange{0, 0}, _paramFound{0, 0}, _paramMarking{0, 0};

    WalkButton* GetWalkButton() const { return _walkButton.get(); }
    WalkAttentionPoint* GetWalkAttentionPoint() const { return _walkAttentionPoint.get(); }
    bool OpenState() const { return openState; }

    void Open();
    void Close();
    void SetWalkParameTargetRange(int target) { _paramRange[1] = target; }
    void SetWalkParameTargetFound(int target) { _paramFound[1] = target; }
    void SetWalkParameTargetMarking(int target) { _paramMarking[1] = target; }
    void SetWalkParameCurrentRange(int current) { _paramRange[0] = current; }
    void SetWalkParameCurrentFound(int current) { _paramFound[0] = current; }
    void SetWalkParameCurrentMarking(int current) { _paramMarking[0] = current; }
    void SetButtonState(bool rest, bool dash, bool action);
    void PressedRestButton();
    void PressedDashButton();
    void SetDashGauge(float value);
    void SetAttentionVisible(bool visible);
    void UpdateAttentionPosition(const glm::vec3& world);
    void ChangeOperationCamera(bool camera) { _isCamera = camera; }
    void ChangeOperationsHandheld(bool) {}
    void ChageFinishButtonType(bool) {}

    static void RegisterTypes();

protected:
    void Start() override;
    void Update() override;
};

}  // namespace Morvane
