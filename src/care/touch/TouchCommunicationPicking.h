#pragma once
// TouchCommunicationPicking: taking hold of the pet, either by both cheeks or by one body part
// through a chain of the pet model's bone-chain solver. Every frame the touch mode asks which
// cheeks are within reach of the hands and which chain is nearest the right hand; a picking
// started with StartPicking holds the cheek bones where the caller's functions put them (from
// the finger drag) after the animation, or moves the held chain's target there while the chain's
// weight rises to its authored value; EndPicking lets the cheeks go back to their rest pose, or
// fades the chain out (2 per second) and switches it off again. Nothing in the game starts a
// picking yet: the touch mode only keeps the candidates and ends a picking when the player leaves.
// The rules: while a picking runs the candidates stay as they were, and the touch mode does no
// other touch handling; the cheeks win over a chain; the chains are inert (joints and objectives
// off, weight 0) except while held.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/animation/IKSolver.h"

namespace Morvane {

class TouchCommunicationPicking : public engine::Behaviour {
public:
    // Maps a rest position and a range vector (world space) to where the target is held.
    using PickNotify = std::function<glm::vec3(const glm::vec3& rest, const glm::vec3& range)>;
    static constexpr float CHEEK_RANGE = 0.07f;  // m, along z
    static constexpr float IK_RANGE = 0.15f;     // m, along z
    static constexpr double IK_WEIGHT_SPEED = 2.0;  // per second, up and down

    // A chain that can be held: the solver segments of the named bones. The rest is found by
    // InitializeIK: the named bone whose segment has a position objective, that objective, its
    // target and its authored weight.
    struct IKSegment {
        std::vector<std::string> SegmentNames;
        engine::Ref<engine::Transform> _pickingObject;
        engine::Ref<engine::Transform> _targetObject;
        double _targetWeight = 0.0;
        std::shared_ptr<engine::IKObjective> _targetObjective;
    };

    std::string LeftCheekName, RightCheekName;
    float PickingRange = 0.08f;  // m
    std::vector<IKSegment> IKSegments = std::vector<IKSegment>(4);

    void SetCommunicationTarget(engine::GameObject* pet);
    void InitializeIK(engine::GameObject* pet);
    void IsCheek(engine::Transform* left, engine::Transform* right, bool handheld);
    void IsIK(engine::Transform* touch);
    void CheckPickingTarget(engine::Transform* left, engine::Transform* right, bool handheld) {
        IsCheek(left, right, handheld);
        IsIK(right);
    }
    bool IsPickingTarget() const { return _isPickCheek != 0 || _pickingIK != -1; }
    // right: the left cheek or a chain is in reach; left: the right cheek is (the hands are crossed).
    void GetPickingCheekHand(bool& left, bool& right) const;
    void StartPicking(PickNotify leftNotify, PickNotify rightNotify);
    void EndPicking() { _pickingNow = false; }
    bool IsPickingNow() const { return _pickingNow; }
    int PickCheek() const { return _isPickCheek; }
    int PickingIK() const { return _pickingIK; }
    double PickingIKWeight() const { return _pickingIKWeight; }
    engine::IKSolver* Solver() const { return _solver.get(); }
    engine::Transform* LeftCheekTarget() const { return _leftCheekTarget.get(); }
    engine::Transform* RightCheekTarget() const { return _rightCheekTarget.get(); }

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void FindCheeks();
    engine::Routine PickingCheek(PickNotify leftNotify, PickNotify rightNotify);
    engine::Routine PickingIK(IKSegment chain, PickNotify notify);
    // Switches the chain's joints and objectives on or off.
    void EnableChain(const IKSegment& chain, bool on);
    void SetChainWeight(const IKSegment& chain, double weight);
    double AuthoredWeight(const std::shared_ptr<engine::IKObjective>& objective);

    engine::Ref<engine::Transform> _leftCheekTarget, _rightCheekTarget;
    engine::Ref<engine::GameObject> _targetAnimal;
    glm::vec3 _leftCheekPosition{0.0f}, _rightCheekPosition{0.0f};
    int _isPickCheek = 0;  // 1 left cheek, 2 right cheek, 3 both
    int _pickingIK = -1;   // the nearest chain in reach
    double _pickingIKWeight = 0.0;
    engine::Ref<engine::IKSolver> _solver;
    engine::RoutineHandle _chainRoutine;
    IKSegment _heldChain;  // the chain of the running chain routine, on the solver it was held on
    engine::Ref<engine::IKSolver> _heldSolver;
    std::vector<std::pair<std::weak_ptr<engine::IKObjective>, double>> _authoredWeights;
    bool _pickingNow = false;
    bool _initialized = false;
};

}  // namespace Morvane
