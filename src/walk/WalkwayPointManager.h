#pragma once
// WalkwayPointManager: places a walk's event points from one point table, puts them on the
// ground, adds one statue of the scene, and then decides each frame which point the pet goes
// for. The rules: of the rows of each group that fit the route, one weighted row is placed; a
// point becomes the pet's target only once the player has tapped it (through a collider on the
// point's own object) and the pet is within its reach and in front of it; a tapped point stays
// wanted until another is tapped or the target is cancelled. WalkwayPointManager_Statue holds the
// scene's statues, hidden, and shows one per walk turned towards the route; The screen marker over an
// actionable point in reach is WalkAttentionPoint.
#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/assets/DataAssets.h"
#include "walk/WalkwayParams.h"
#include "walk/WalkwayPointType.h"

namespace Morvane {

class WalkwayAnimal;
class WalkwayPointImpl;
class WalkwayPointImpl_Gratification;
class WalkwayRouteManager;

// A placed point whose root carries this is a cluster: ground snapping moves its children.
class WalkwayPointGroup : public engine::Behaviour {};

class WalkwayPointManager_Statue : public engine::Behaviour {
public:
    using Notify = std::function<void(WalkwayPointImpl_Gratification*)>;

    void StartWalkwayPoint(WalkwayRouteManager* route, Notify finishNotify);
    engine::Routine OnStartWalkwayStatue(Notify finishNotify);
    // Shows `statue` and turns it to face back along the route, towards it.
    void TurnTowardsRoute(WalkwayPointImpl_Gratification& statue) const;

    bool _initialized = false;
    std::vector<engine::Ref<WalkwayPointImpl_Gratification>> _statues;
    engine::Ref<WalkwayRouteManager> _walkRouteManager;

protected:
    void Start() override;
};

class WalkwayPointManager : public engine::Behaviour {
public:
    using POINTTYPE = WalkwayPointType;

    std::vector<std::shared_ptr<engine::TemplateAsset>> PointObjects =
        std::vector<std::shared_ptr<engine::TemplateAsset>>(static_cast<size_t>(WalkwayPointType::NUM));

    void StartWalkwayPoint(WalkwayRouteManager* route, WalkwayAnimal* walkway, const WalkwayPointParamSO* pointParam);
    void CreatePoints(const WalkwayPointParamSO* table);
    // Destroys every child object at once.
    void ClearAllPoints();
    // The row of each group drawn by weight; rows beyond the route's length take no part.
    void CreatePointsInternal(const WalkwayPointParamSO* table);
    engine::GameObject* CreatePointsImpl(const WalkwayPointParam& row);
    void AdjustGround();
    void AdjustGroundTransform(engine::Transform& target) const;
    bool IsIrruptionTarget(WalkwayPointImpl* point) const;
    void CheckIndicateTargetPoint();
    engine::Routine OnStartWalkwayPoint();
    engine::Routine OnIrruptionCoroutine();

    // Registers the point manager, the statue placer, the group marker, the marker and the kinds.
    static void RegisterTypes();

    engine::Ref<WalkwayPointManager_Statue> _statues;
    const WalkwayPointParamSO* _walkwayPointParamSO = nullptr;  // held by the walk manager
    engine::Ref<WalkwayRouteManager> _routeManager;
    engine::Ref<WalkwayAnimal> _walkwayAnimal;
    std::vector<engine::Ref<WalkwayPointImpl>> _pointImpls;
    engine::Ref<WalkwayPointImpl> _targetPoint;
    bool _initialized = false;
    engine::RoutineHandle _irruptionCoroutine;

protected:
    void Start() override;

private:
    // The pet's place, or null without a pet.
    const engine::Transform* PetTransform() const;
};


}  // namespace Morvane
