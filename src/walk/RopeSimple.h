#pragma once
// A jointed rope. The visible rope is a skinned model whose bones follow a chain of small physics
// bodies (the joints); the owner moves only the two ends (the edges). The joints between them
// hang under gravity with angular springs while the rope is slack, and are laid on the straight
// line between the edges (blended in over 0.1 s) while it is pulled taut; an over-long pull gives
// way at the end the fixed type names. The rope can be shortened at run time (joints outside the
// active span are parked on an edge), can carry an ornament along its length, and can give its
// joints a gravity of its own that also pulls them toward the line between the edges.
// RopeCustomGravity applies that gravity on a joint, RopeOrnament keeps an ornament on its
// joint, and RopeWithOrnament hangs one ornament at a fraction of the length.
// The rule: a rope without edges (not built yet) does nothing in any per-frame or per-step call.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/assets/DataAssets.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"

namespace Morvane {

class RopeSimple : public engine::Behaviour {
public:
    enum class FixedType : int { NONE = 0, START = 1, END = 2 };

    // ---- tuning (templates override them)
    std::shared_ptr<engine::TemplateAsset> JointInstance;
    std::shared_ptr<engine::TemplateAsset> RopeInstance;
    std::string RopeRootName = "Root";
    float RopeRange = 0.0f;
    float PhysicsMass = 10.0f;
    float AngularMax = 10000.0f;
    float SpringRate = 0.5f;
    bool IsCustomGravity = false;
    glm::vec3 CustomGravity{0.0f};
    float AttractionScale = 70.0f;
    float AttractionLimit = 0.1f;

    // ---- building
    virtual void CreateRope();  // at the rope object's own pose
    virtual void CreateRope(glm::vec3 position, glm::quat rotation);
    virtual void CreateRopeJoint(glm::vec3 position);
    virtual void LateCreateRopeJoint() {}
    void LinkRopeInstance(glm::vec3 position);
    void InitalizeColliders();

    // ---- the edges and the length
    virtual void GetEdgePositions(glm::vec3& start, glm::vec3& end) const;
    virtual void GetEdgeRotations(glm::quat& start, glm::quat& end) const;
    virtual void MoveEdgePositions(glm::vec3& start, glm::vec3& end);
    virtual void SetEdgePositions(glm::vec3& start, glm::vec3& end);
    virtual void SetRopeRange(float range);
    float GetRopeRange() const { return RopeRange; }
    void SetRopeFixedType(FixedType type);
    void SetKinameticSpring(bool kinematic);

    // ---- what the rope holds
    const std::vector<engine::Ref<engine::GameObject>>& Joints() const { return _jointInstance; }
    engine::Transform* StartEdge() const { return _startEdge.get(); }
    engine::Transform* EndEdge() const { return _endEdge.get(); }
    int StartEdgeIndex() const { return _startEdgeIndex; }
    int EndEdgeIndex() const { return _endEdgeIndex; }
    float RopeMaxRange() const { return _ropeMaxRange; }
    float RopeUnitScale() const { return _ropeUnitScale; }
    float TensionLerp() const { return _tensitonLerp; }
    FixedType GetFixedType() const { return _fixedType; }
    engine::GameObject* RopeModel() const { return _ropeInstance.get(); }
    // The model bones that follow the joint's body (empty for a joint no bone follows).
    std::vector<engine::Transform*> LinkedBones(engine::GameObject* joint) const;

    static constexpr float kRopeInterval = 1.01f;  // joints stand the joint size x 1.01 apart

    // The angular drive of the inner joints for a rope of length `length` whose edges stand
    // `span` apart: none below `springRate` of the length, rising to `angularMax` at the length.
    static engine::JointDrive SpringDrive(float length, float span, float springRate, float angularMax);

    static void RegisterTypes();

protected:
    void Start() override { OnStartInternal(); }
    void OnDestroy() override { OnDestroyInternal(); }
    void FixedUpdate() override { AdjustGravityAttraction(); }
    void LateUpdate() override;

    virtual void OnStartInternal() {}
    virtual void OnDestroyInternal() {}
    virtual void PreLateUpdate() {}
    virtual void AdjustGravityAttraction();
    virtual void AdjustEdgeRotation();
    void UpdateBones();
    bool HasEdges() const { return _startEdge && _endEdge; }
    engine::Rigidbody* BodyAt(int index) const;

    glm::quat _ropeRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float _ropeUnitScale = 0.02f;
    float _ropeMaxRange = 0.0f;
    engine::Ref<engine::GameObject> _ropeInstance;
    engine::Ref<engine::Transform> _ropeRootTransform;
    std::vector<engine::Ref<engine::GameObject>> _jointInstance;
    float _ropeInterval = kRopeInterval;
    engine::Ref<engine::Transform> _startEdge, _endEdge;
    int _startEdgeIndex = 0, _endEdgeIndex = 0;
    std::vector<std::pair<engine::Ref<engine::Rigidbody>, std::vector<engine::Ref<engine::Transform>>>> _linkRope;
    float _tensitonLerp = 0.0f;
    std::vector<std::pair<engine::Ref<engine::GameObject>, glm::vec3>> _tensionLerpPosition;
    FixedType _fixedType = FixedType::NONE;

private:
    glm::vec3* StoredPosition(engine::GameObject* joint);
    void StorePosition(engine::GameObject* joint, glm::vec3 position);
};

// The rope's own gravity on one joint, as an acceleration at every physics step.
class RopeCustomGravity : public engine::Behaviour {
public:
    void SetCustomGravity(glm::vec3 gravity);
    void ResetCustomGravity();
    glm::vec3 GetLastVelocity() const { return _lastVelocity; }
    glm::vec3 CustomGravity() const { return _customGravity; }
    bool IsCustomGravity() const { return _isCutomGravity; }

protected:
    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    engine::Rigidbody* Body();

    engine::Ref<engine::Rigidbody> _myRigidBody;
    bool _isCutomGravity = false;
    glm::vec3 _customGravity{0.0f};
    glm::vec3 _lastPosition{0.0f};
    glm::vec3 _lastVelocity{0.0f};
};

// On an ornament template: keeps OrnamentRoot on the joint it hangs from.
class RopeOrnament : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> OrnamentRoot;

    void JointRopePoint(engine::GameObject* joint);
    engine::GameObject* JointPoint() const { return m_JointPoint.get(); }

protected:
    void LateUpdate() override;

private:
    engine::Ref<engine::GameObject> m_JointPoint;
};

// A rope that hangs one ornament at JointOrnamentPoint (a fraction of its length from the start).
class RopeWithOrnament : public RopeSimple {
public:
    std::shared_ptr<engine::TemplateAsset> JointOrnament;
    float JointOrnamentPoint = 0.8f;

    using RopeSimple::CreateRope;
    void CreateRope() override;
    void LateCreateRopeJoint() override;
    void JointOrnamentObject(engine::GameObject* joint);
    engine::GameObject* OrnamentInstance() const { return _ornamentInstance.get(); }

private:
    engine::Ref<engine::GameObject> _ornamentInstance;
};

}  // namespace Morvane
