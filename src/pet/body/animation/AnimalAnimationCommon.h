#pragma once
// AnimalAnimationCommon: the one place through which pet behaviours play animations. Each action
// call sets the animator values it needs, fires its trigger and calls back once the base layer
// has reached one of the action's awaited states (the away actions call back a second time once
// the pet has left it). Four controls blend per-frame requests into animator values (neck look,
// jaw, face and tail feeling, one lifted leg); a registry of play speeds per base-layer state lets
// the locomotion match the legs to the ground speed; one attachment component per pet is chosen
// by the current move. The rule: a callback comes when the awaited state is reached, when a newer
// action has fired meanwhile, or at once without an animator; callers cannot tell these apart.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/animation/Animator.h"
#include "pet/body/animation/AnimalAnimationAttachment.h"

namespace Morvane {

struct AnimationCommonStepSetting {
    AnimationCommonStepSetting(float s, float m) : Step(s), StepMax(m) {}
    float Step;     // growth per second of the per-frame step
    float StepMax;  // cap of the per-frame step
};

struct AnimationCommonStepSettingNeck : AnimationCommonStepSetting {
    AnimationCommonStepSettingNeck(float s, float m, float w, float wm, float r)
        : AnimationCommonStepSetting(s, m), WeightStep(w), WeightMax(wm), Reverse(r) {}
    AnimationCommonStepSettingNeck(const AnimationCommonStepSettingNeck&) = default;
    AnimationCommonStepSettingNeck& operator=(const AnimationCommonStepSettingNeck&) = default;
    float WeightStep;  // per-second change of the neck layer weight
    float WeightMax;   // the neck layer weight aimed at
    float Reverse;     // a pull-back beyond this restarts the step
};

class AnimalAnimationCommon : public engine::Behaviour {
public:
    using Action = std::function<void()>;

    enum class LegUpType { LEGUP_NONE = 0, LEGUP_LEFTFRONT = 1, LEGUP_LEFTBACK = 2, LEGUP_RIGHTFRONT = 3, LEGUP_RIGHTBACK = 4 };

    static constexpr const char* kBaseLayer = "Base Layer";
    static constexpr const char* kEyeLayer = "Eye Layer Add";
    static constexpr const char* kNeckLayer = "Neck Layer Mask";

    AnimationCommonStepSettingNeck NeckStepSetting{0.06f, 0.1f, 1.0f, 1.0f, 0.1f};
    AnimationCommonStepSetting FeelingStepSetting{0.04f, 0.04f};
    AnimationCommonStepSetting LegupStepSetting{0.1f, 0.1f};

    engine::Animator* MyAnimator() const { return _myAnimator.get(); }
    Morvane::AnimalAnimationAttachment* AnimalAnimationAttachment() const { return _animationAttachment.get(); }

    // ---- controls (per-frame requests; a behaviour that holds a value asks every frame)
    virtual void DoNeck(glm::vec3 direction);
    virtual void DoJaw(float jaw);
    void DoFace(float face);
    void DoTail(float tail);
    void DoLegup(LegUpType type) { _legupType = type; }  // stays until changed
    void ResetControl();
    bool IsNeckMove() const;
    bool IsJawMove() const;
    glm::vec2 GetNeckParameter(glm::vec3 attention);

    // ---- play speeds of base-layer states
    void RegisterAnimationSpeed(const std::string& name, float speed);
    void UnregisterAnimationSpeed(const std::string& name);
    static float ChangeValueStep(float value, float target, float step);

    // Replaces the attachment component with a new T (the current move's choice).
    template <class T>
    T* AnimationAttachment() {
        if (auto* old = _animationAttachment.get()) engine::Object::Destroy(old);
        T* attachment = gameObject()->AddComponent<T>();
        _animationAttachment = attachment;
        return attachment;
    }

    // ---- waits
    virtual void WaitAway(const std::string& state, Action finishNotify);
    virtual void WaitAway(std::vector<std::string> states, Action finishNotify);
    virtual void WaitIdle(Action finishNotify);

    // ---- actions (each returns at once; the callbacks come later)
    virtual void OnIdle(Action finishNotify);
    virtual void OnIdleExcite(Action finishNotify);
    virtual void OnTurn(Action finishNotify, Action awayNotify);
    virtual void OnHind(Action finishNotify);
    virtual void OnSit(Action finishNotify);
    virtual void OnSitSide(Action finishNotify);
    virtual void OnLie(int type, Action finishNotify);
    virtual void OnLieSide(Action finishNotify);
    virtual void OnSleep(Action finishNotify);
    virtual void OnFacedup(Action finishNotify);
    virtual void OnFacedUpStretch(Action finishNotify);
    virtual void OnShout(bool jawOnly, float angle, Action finishNotify);
    virtual void OnThreat(Action finishNotify);
    virtual void OnAppeal(Action finishNotify);
    virtual void OnLickWall(Action finishNotify);
    virtual void OnShake(Action finishNotify);
    virtual void OnScratch(Action finishNotify);
    virtual void OnLickbody(Action finishNotify);
    virtual void OnGrooming(Action finishNotify);
    virtual void OnLickHand(Action finishNotify);
    virtual void OnStretch(Action finishNotify);
    virtual void OnTiltHead(Action finishNotify);
    virtual void OnSneeze(Action finishNotify);
    virtual void OnHowl(Action finishNotify);
    virtual void OnStamp(Action finishNotify);
    virtual void OnTouch(Action finishNotify);
    virtual void OnYawn(Action finishNotify);
    virtual void OnSmell(Action finishNotify);
    virtual void OnEat(bool excite, Action finishNotify);
    virtual void OnDrink(Action finishNotify);
    virtual void OnDig(Action finishNotify);
    virtual void OnPee(bool right, bool female, Action finishNotify);
    virtual void OnJump(bool high, float highValue, Action finishNotify, Action awayNotify);
    virtual void OnPickup(Action finishNotify, Action awayNotify);
    virtual void OnSpin(bool reverse, Action finishNotify);
    virtual void OnPaw(Action finishNotify);
    virtual void OnPawOther(Action finishNotify);
    virtual void OnSitBeg(Action finishNotify);
    virtual void OnJumpUp(Action finishNotify);
    virtual void OnJumpDown(Action finishNotify);
    virtual void OnJumpHurdle(Action finishNotify, Action awayNotify);
    virtual void OnSmellObject(Action finishNotify);
    virtual void OnSmellObject(float scale, Action finishNotify);
    virtual void OnSurprised(Action finishNotify);
    virtual void OnSitPlay(Action finishNotify);
    virtual void OnAttack(Action finishNotify);
    virtual void OnCatTowerUp(Action finishNotify, Action awayNotify);
    virtual void OnCatTowerDown(int step, Action finishNotify, Action awayNotify);
    virtual void OnCatScratcher(Action finishNotify);
    virtual void OnCatWindowUp(bool right, Action finishNotify, Action awayNotify);
    virtual void OnCatWindowUp(float leftRight, Action finishNotify, Action awayNotify);
    virtual void OnCatWindowDown(Action finishNotify, Action awayNotify);
    virtual void OnRubAgainst(bool right, Action finishNotify);
    virtual void OnSliderPositive(bool slide, Action finishNotify);
    virtual void OnSliderNegative(Action finishNotify);
    virtual void OnLookCardboard(bool inner, Action finishNotify);
    virtual void OnJumpCardboard(Action finishNotify);
    virtual void AddTired(bool OnOff);
    virtual void OnEyeClose(Action finishNotify);

    // The trigger the most recent action fired while it is still waited for ("" when none).
    const std::string& ReservedTrigger() const { return _reservedTrigger; }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    // The heart of every action: fire `trigger` on `layer`, call back once the layer rests in one
    // of `states` (or a newer action has fired, or there is no animator).
    void Trigger(const char* layer, std::string trigger, std::vector<std::string> states, Action finishNotify);
    void Trigger(std::string trigger, std::vector<std::string> states, Action finishNotify) {
        Trigger(kBaseLayer, std::move(trigger), std::move(states), std::move(finishNotify));
    }
    // An away action: `finishNotify` once `state` is reached, then `awayNotify` once it is left.
    void AwayTrigger(std::string trigger, std::string state, Action finishNotify, Action awayNotify);
    engine::Routine TriggerRoutine(int layer, std::string trigger, std::vector<int> states, Action finishNotify);
    engine::Routine WaitAwayRoutine(std::vector<int> states, bool untilIn, Action finishNotify);
    void SetFloat(const char* name, float value);
    float ModelScale() const;
    bool InAnyState(int layer, const std::vector<int>& stateHashes) const;
    void ApplyPlaySpeed();

    engine::Routine NeckControl();
    engine::Routine JawControl();
    engine::Routine FeelingControl();
    engine::Routine LegControl();
    static void Average(int& count, float& value, float request);

    engine::Ref<engine::Animator> _myAnimator;
    engine::Ref<Morvane::AnimalAnimationAttachment> _animationAttachment;

    int _controlNeck = 0;
    glm::vec3 _neckValue{0.0f};
    bool _resetNeck = false;
    engine::Ref<engine::Transform> _headTransform, _spine3Transform, _spine4Transform;
    bool _bonesSearched = false;

    int _controlJaw = 0;
    float _jawValue = 0.0f;
    bool _resetJaw = false;

    int _controlFace = 0;
    float _faceValue = 0.0f;
    int _controlTail = 0;
    float _tailValue = 0.0f;
    bool _resetFeeling = false;

    LegUpType _legupType = LegUpType::LEGUP_NONE;
    bool _resetLegs = false;

    struct PlaySpeed {
        std::string name;
        int hash;
        float speed;  // 0 or less: unregistered, removed once its state is seen
    };
    std::vector<PlaySpeed> _animationPlaySpeed;  // in registration order
    std::string _reservedTrigger;
    std::vector<engine::RoutineHandle> _controlList;
};

}  // namespace Morvane
