#pragma once
// The physics world: every registered collider and rigid body, scene ray casts, and the fixed
// step (run by the frame loop once per fixed step of Time::fixedDeltaTime). A step integrates each awake, non-kinematic body (gravity, forces, drag), pushes it out
// of the solid colliders it overlaps that do not move with it (static ones and kinematic
// bodies'), then finds trigger overlaps; enter / stay / exit callbacks follow the step. A body
// resting in contact falls asleep and wakes when moved by code or when what it rests on goes
// away or moves.
// The rules: a trigger pair needs a rigid body on at least one side; moving bodies do not push
// each other; a collider that goes inactive or unregisters ends its pairs with an exit.
#include <vector>

#include "engine/physics/PhysicsTypes.h"

namespace engine {

class Physics {
public:
    static constexpr int DefaultRaycastLayers = ~(1 << 2);  // all but "Ignore Raycast"
    static constexpr int AllLayers = ~0;
    static constexpr float kContactOffset = 0.01f;  // touching within this counts as contact
    static constexpr float kSleepSpeed = 0.01f;     // m/s; slower bodies in contact fall asleep

    static glm::vec3 gravity();
    static void gravity(const glm::vec3& g);
    static bool queriesHitTriggers();
    static void queriesHitTriggers(bool value);

    static void Register(PhysicsCollider* collider);
    // Ends the collider's pairs (the other sides hear the exit) and forgets it.
    static void Unregister(PhysicsCollider* collider);
    // Forgets it silently (an object torn down without running game code).
    static void Forget(PhysicsCollider* collider);
    static void Register(PhysicsBody* body);
    static void Unregister(PhysicsBody* body);

    // Nearest hit of the active colliders on the mask's layers within maxDistance.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = 1e30f,
                        int layerMask = DefaultRaycastLayers);
    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                        float maxDistance = 1e30f, int layerMask = DefaultRaycastLayers);
    // Every hit, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = 1e30f,
                                              int layerMask = DefaultRaycastLayers);

    // One step of dt seconds.
    static void Simulate(float dt);

    // Adds the physics step to the frame loop's fixed-step slot (done on first registration).
    static void Install();
    static void Reset();
};

}  // namespace engine
