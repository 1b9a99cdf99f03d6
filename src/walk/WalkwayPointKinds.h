#pragma once
// The seven kinds of walk event point. Each action plays the pet's animations through the pet's
// animation driver and grants the point's gratification; without the pet's walk animation
// attachment a kind that needs animations grants nothing and finishes at once (the resting place
// and the catnip plant still grant theirs). The statue, the dig spot and the catnip plant serve
// once a walk; the others become usable again once the pet has gone five reaches away.
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "walk/WalkwayPointImpl.h"

namespace Morvane {

class WalkwayPointImpl_Avoidance : public WalkwayPointImpl {
public:
    engine::Routine OnPointAction(WalkwayAnimal* pet, Action finishNotify) override;
};

class WalkwayPointImpl_Gratification : public WalkwayPointImpl {
public:
    bool IsPass() override { return false; }
    bool IsAttention() override { return true; }
    glm::vec3 GetEnconterPosition(const glm::vec3& current) override;
    engine::Routine OnPointAction(WalkwayAnimal* pet, Action finishNotify) override;
    engine::Routine OnReactivePoint(WalkwayAnimal* pet) override;
};

class WalkwayPointImpl_Marking : public WalkwayPointImpl {
public:
    bool IsPass() override { return false; }
    glm::vec3 GetEnconterPosition(const glm::vec3& current) override;
    engine::Routine OnPointAction(WalkwayAnimal* pet, Action finishNotify) override;
};

class WalkwayPointImpl_Recover : public WalkwayPointImpl {
public:
    float Recover = 0.5f;  // share of full stamina
    engine::Routine OnPointAction(WalkwayAnimal* pet, Action finishNotify) override;
};

class WalkwayPointImpl_Resting : public WalkwayPointImpl {
public:
    engine::Ref<engine::Transform> AttentionPoint;
    bool IsPass() override { return false; }
    bool IsActionable() override { return true; }
    glm::vec3 GetEnconterPosition(const glm::vec3& current) override { return TowardsPet(current, 0.1f); }
    glm::vec3 GetAttentionPosition() override;
    engine::Routine OnPointAction(WalkwayAnimal* pet, Action finishNotify) override;
};

class WalkwayPointImpl_Search : public WalkwayPointImpl {
public:
    engine::Ref<engine::GameObject> BallonObject;
    engine::Ref<engine::Animator> _myAnimator;
    bool _enableTreasure = true;  // not dug yet

    bool IsPass() override { return false; }
    glm::vec3 GetEnconterPosition(const glm::vec3& current) override { return TowardsPet(current, 0.5f); }
    engine::Routine OnPointAction(WalkwayAnimal* pet, Action finishNotify) override;
    engine::Routine OnReactivePoint(WalkwayAnimal* pet) override;

protected:
    void Start() override;

private:
    engine::Routine Balloon();
};

class WalkwayPointImpl_Silvervine : public WalkwayPointImpl {
public:
    engine::Ref<engine::Transform> AttentionPoint;
    bool IsPass() override { return false; }
    bool IsActionable() override { return true; }
    glm::vec3 GetEnconterPosition(const glm::vec3& current) override { return TowardsPet(current, 0.5f); }
    glm::vec3 GetAttentionPosition() override;
    engine::Routine OnPointAction(WalkwayAnimal* pet, Action finishNotify) override;
    engine::Routine OnReactivePoint(WalkwayAnimal* pet) override;
};

}  // namespace Morvane
