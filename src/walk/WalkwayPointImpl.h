#pragma once
// WalkwayPointImpl: the base of the walk's event points. A point has a kind, a reach and a
// half-angle of approach (it can be the pet's target only while the pet is that close and in
// front of it), the place the pet walks to before the action, and the action itself, a step
// routine of the point that ends by calling its finish callback. After an action the pet starts
// OnReactivePoint: a reusable point takes no target until the pet has gone five reaches away; a
// one-use kind takes none for the rest of the walk (its reach stays 0).
#include <functional>

#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "walk/WalkwayParams.h"
#include "walk/WalkwayPointType.h"

namespace Morvane {

class WalkwayAnimal;

class WalkwayPointImpl : public engine::Behaviour {
public:
    using Action = std::function<void()>;

    WalkwayPointType MyPointType = WalkwayPointType::NUM;
    float IrruptionRange = 2.0f;
    float IrruptionAngle = 45.0f;
    int GratificationPoint = 1;
    float EncounterRange = 0.5f;

    virtual WalkwayPointType GetPointType() { return MyPointType; }
    // The pet does the action while walking on (false: it stops at the encounter position first).
    virtual bool IsPass() { return true; }
    virtual bool IsNeedDiscovery() { return false; }
    // The pet turns to face the point before the action.
    virtual bool IsAttention() { return false; }
    virtual float GetIrruptionRange() { return IrruptionRange; }
    virtual float GetIrruptionAngle() { return IrruptionAngle; }
    virtual float GetEncounterRange() { return EncounterRange; }
    // Where the pet stands for the action, seen from its current position.
    virtual glm::vec3 GetEnconterPosition(const glm::vec3& current);
    // The attention marker may point at the point.
    virtual bool IsActionable() { return false; }
    virtual glm::vec3 GetAttentionPosition();
    // Stores the row; a positive reach or angle of the row replaces the point's own.
    virtual void SetParameters(const WalkwayPointParam& row);
    virtual void StartPointAction(WalkwayAnimal* pet, Action finishNotify);
    virtual engine::Routine OnPointAction(WalkwayAnimal* pet, Action finishNotify);
    virtual engine::Routine OnReactivePoint(WalkwayAnimal* pet);

    void OnCompletion(WalkwayAnimal* pet);
    // The row that placed the point; none for a scene statue.
    const WalkwayPointParam* MyParam() const { return _hasParam ? &_myParam : nullptr; }

protected:
    // The place `distance` metres from the point along the direction from it to `current`.
    glm::vec3 TowardsPet(const glm::vec3& current, float distance) const;

    WalkwayPointParam _myParam;
    bool _hasParam = false;
};

}  // namespace Morvane
