#pragma once
// WalkwayRopeLead: the walk's lead controller, on the walk manager's object. It keeps the lead's
// tuning and follows the walk's tension, dash and pause changes, and tells the walk camera how
// far the lead reaches. No walk creates a lead rope: its set-up makes none, so the rope-driving
// operations do nothing and the reach is 0, while the tension, dash and pause state is kept.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/assets/DataAssets.h"

namespace Morvane {

class RopeLead;
class WalkwayAnimal;

class WalkwayRopeLead : public engine::Behaviour {
public:
    std::shared_ptr<engine::TemplateAsset> RopeLeadObject;  // held, never created
    float RopeLeadRange = 1.2f;       // rope length while dashing
    float RopeLeadRange_Dash = 0.8f;  // rope length while not dashing
    float RopeLeadMaxSide = 0.3f;
    float RopeLeadHeight = 0.7f;
    float RopeLeadTension = 0.65f;
    float RopeLeadSideShift = 0.2f;

    void SetWalkwayAnimal(WalkwayAnimal* animal);
    void ChangeLeadTension(bool longTension);
    void SetDashLead(bool dash);
    void PauseConduct();
    void ResumeConduct();
    void ControlRopeLead(float side, float slide, float height);
    float GetRopeTensionRange() const;
    glm::vec3 GetCarryPosition() const { return _carryPosition; }
    float GetSlideSide() const { return _slideSide; }
    void SetRopeLeadRange();
    void CreateRopeLead() {}  // no walk creates a lead rope
    engine::Transform* MainCameraTransform() const;

    bool Initialized() const { return _initialized; }
    bool IsLongTension() const { return _longTension; }
    bool IsDash() const { return _isDash; }
    bool IsPauseConduct() const { return _pauseConduct; }
    float CurrentTension() const { return _currentTenstion; }
    float TensionLerp() const { return _tensionLerp; }
    float CurrentDivide() const { return _currentDivide; }
    glm::quat PauseCameraRotation() const { return _pauseCameraRotation; }
    WalkwayAnimal* GetWalkwayAnimal() const { return _warkwayAnimal.get(); }

    static void RegisterType();

protected:
    void Start() override;

private:
    engine::Routine OnSetWalkwayAnimal();

    bool _initialized = false;
    engine::Ref<RopeLead> _ropeLeadInstance;
    engine::Ref<WalkwayAnimal> _warkwayAnimal;
    glm::vec3 _carryPosition{0.0f};
    float _slideSide = 0.0f;
    bool _longTension = false;
    float _tensionLerp = 1.0f;
    float _currentTenstion = 0.0f;
    float _currentDivide = 0.0f;
    bool _pauseConduct = false;
    bool _isDash = false;
    glm::quat _pauseCameraRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace Morvane
