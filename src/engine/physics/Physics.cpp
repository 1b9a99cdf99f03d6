/*
 * Simulates the registered bodies, reports collisions and triggers, and answers ray queries.
 * Colliders and bodies register into one shared World, and registering also hooks Simulate into
 * the fixed step. A step wakes disturbed sleepers, moves bodies, solves joints, pushes bodies out
 * of contacts and finds trigger overlaps; only then does it send events, by comparing the new
 * pairs with those of the step before. World holds plain pointers it does not own, so a collider
 * or body has to be taken out before it is destroyed.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <map>
#include <type_traits>
#include <unordered_set>

#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/physics/Integrator.h"
#include "engine/physics/JointStep.h"

namespace engine {
namespace {

using Pair = std::pair<PhysicsCollider*, PhysicsCollider*>;

struct World {
    glm::vec3 gravity{0.0f, -9.81f, 0.0f};
    int stepId = 0;  // the frame loop's physics step, added on first use
    bool queriesHitTriggers = true;
    std::vector<PhysicsCollider*> colliders;
    // Holds the same colliders as the list above, and the two must change together. It tells
    // whether a stored pointer is still registered without dereferencing it.
    std::unordered_set<PhysicsCollider*> registered;
    std::vector<PhysicsBody*> bodies;
    // Collision pairs are (collider of the moving body, the other); the value is what the
    // moving body's side saw.
    std::map<Pair, PhysicsContact> collisions;
    // Used as a set: presence of the key is what counts.
    std::map<Pair, bool> triggers;
};

World& W() {
    static World w;
    return w;
}

// Neither side of a trigger pair leads, so the addresses decide the order; the same two colliders
// then give the same key in each step.
Pair Ordered(PhysicsCollider* a, PhysicsCollider* b) { return a < b ? Pair{a, b} : Pair{b, a}; }

// A collider without a body, or with a kinematic one, acts as a fixed obstacle. Two non-kinematic
// bodies are not obstacles to each other, so they neither push each other nor get collision
// events.
bool IsStaticFor(const PhysicsBody* owner, const PhysicsBody* body) { return owner != body && (!owner || owner->isKinematic); }

// The body each registered collider moves with, in collider order: found once per step, since
// looking it up walks the collider's object and its parents.
std::vector<PhysicsBody*> AttachedBodies() {
    std::vector<PhysicsBody*> owners;
    owners.reserve(W().colliders.size());
    for (PhysicsCollider* c : W().colliders) owners.push_back(c->AttachedBody());
    return owners;
}

// Turns the stored view of one side into that of the other; other is the collider the receiver is
// told about.
PhysicsContact Mirror(const PhysicsContact& c, PhysicsCollider* other) {
    PhysicsContact m = c;
    m.collider = other;
    m.normal = -c.normal;
    m.relativeVelocity = -c.relativeVelocity;
    return m;
}

void Deliver(PhysicsEventType type, PhysicsCollider* a, PhysicsCollider* b, const PhysicsContact& forA) {
    auto& reg = W().registered;
    if (reg.count(a) && reg.count(b)) a->OnPhysicsEvent(type, *b, forA);
    // Checked again because the first handler may have unregistered either collider.
    if (reg.count(a) && reg.count(b)) b->OnPhysicsEvent(type, *a, Mirror(forA, a));
}

}  // namespace

// The parts of a step that touch a body's own state.
struct PhysicsStep {
static bool SameBounds(const Bounds& a, const Bounds& b) { return a.center == b.center && a.extents == b.extents; }

// A sleeping body wakes when code moved it, when one of its own colliders changed (turned,
// resized, disabled), or when something it rests on went away (disabled, destroyed, turned into
// a trigger) or moved.
static bool Disturbed(const PhysicsBody* body) {
    // Compared exactly with the position saved by Sleep, so even the smallest move wakes the body.
    if (body->BodyPosition() != body->_restPosition) return true;
    for (const PhysicsBody::Support& s : body->_supports) {
        // Must come before the other checks: a collider that is no longer registered may have been
        // destroyed, and its pointer cannot be followed.
        if (!W().registered.count(s.collider)) return true;
        if (!s.collider->IsActive() || s.collider->isTrigger) return true;
        if (!SameBounds(s.collider->bounds(), s.bounds)) return true;
    }
    return false;
}

static void WakeDisturbedBodies() {
    for (PhysicsBody* body : W().bodies)
        if (body->IsSleeping() && Disturbed(body)) body->WakeUp();
}

static void FallAsleep(PhysicsBody* body, const std::vector<PhysicsCollider*>& own,
                       const std::vector<PhysicsCollider*>& touched) {
    // Sleep clears the supports, so it has to run before they are recorded. The body's own
    // colliders are listed too, which is how turning or resizing one is noticed.
    body->Sleep();
    for (const auto* list : {&own, &touched})
        for (PhysicsCollider* c : *list) body->_supports.push_back({c, c->bounds()});
}

static void IntegrateBodies(float dt) {
    for (PhysicsBody* body : W().bodies) {
        if (body->isKinematic || body->IsSleeping() || !body->BodyActive()) {
            // Forces given to a body that is not moved are thrown away; kept, they would add up
            // and be released at once when it starts moving.
            body->_acceleration = glm::vec3(0.0f);
            continue;
        }
        glm::vec3 a = body->_acceleration + (body->useGravity ? W().gravity : glm::vec3(0.0f));
        BodyMotion m{body->BodyPosition(), body->_velocity};
        IntegrateMotion(m, a, body->drag, dt);
        body->SetBodyPosition(m.position);
        body->_velocity = m.velocity;
        // An applied force lasts for one step, so a lasting push has to be added again before each
        // one.
        body->_acceleration = glm::vec3(0.0f);
    }
}

static std::map<Pair, PhysicsContact> ResolveContacts(const std::vector<PhysicsBody*>& owners) {
    std::map<Pair, PhysicsContact> found;
    auto& w = W();
    for (PhysicsBody* body : w.bodies) {
        if (body->isKinematic || !body->BodyActive()) continue;
        std::vector<PhysicsCollider*> own, others;
        for (size_t i = 0; i < w.colliders.size(); ++i) {
            PhysicsCollider* c = w.colliders[i];
            if (!c->IsActive() || c->isTrigger) continue;
            if (owners[i] == body)
                own.push_back(c);
            else if (IsStaticFor(owners[i], body))
                others.push_back(c);
        }
        // Saved before any push removes the speed into the surface, so that events report the
        // velocity on impact.
        glm::vec3 before = body->_velocity;
        std::vector<PhysicsCollider*> touched;
        // A few passes settle corners where two surfaces push at once; a pass that pushes
        // nothing would be repeated unchanged (a resting body needs one).
        bool pushed = true;
        for (int pass = 0; pass < 3 && pushed; ++pass) {
            pushed = false;
            for (PhysicsCollider* mine : own)
                for (PhysicsCollider* other : others) {
                    // Built again for each pair, because a push earlier in the same pass may have
                    // moved the body.
                    geometry::Shape a = mine->WorldShape(), b = other->WorldShape();
                    Bounds ba = geometry::BoundsOf(a);
                    // Widened by the contact offset so that this quick test does not drop near
                    // contacts the next one accepts.
                    ba.extents += glm::vec3(Physics::kContactOffset);
                    if (!ba.Intersects(geometry::BoundsOf(b))) continue;
                    Contact c;
                    // A gap smaller than the offset still counts as touching. A resting body
                    // therefore keeps its contact when rounding leaves it slightly above the
                    // surface.
                    if (!geometry::ComputeContact(a, b, c) || c.depth <= -Physics::kContactOffset) continue;
                    if (std::find(touched.begin(), touched.end(), other) == touched.end()) touched.push_back(other);
                    // The first contact of a pair in the step is the one reported; later passes,
                    // run after pushes, do not replace it.
                    if (!found.count({mine, other})) found[{mine, other}] = PhysicsContact{other, c.point, c.normal, before};
                    if (c.depth <= 0.0f) continue;
                    // A body at rest sits within rounding of its contacts; only a real overlap
                    // (something moved into it) wakes it and pushes it out.
                    if (body->IsSleeping() && c.depth <= Physics::kContactOffset) continue;
                    body->WakeUp();
                    pushed = true;
                    // The body takes the whole correction, since the other side is a fixed
                    // obstacle.
                    body->SetBodyPosition(body->BodyPosition() + c.normal * c.depth);
                    float vn = glm::dot(body->_velocity, c.normal);
                    // Only the speed into the surface is removed. With velocity (3, -4, 0) and
                    // normal (0, 1, 0), vn is -4 and (3, 0, 0) remains, so the body slides on
                    // without bouncing.
                    if (vn < 0.0f) body->_velocity -= c.normal * vn;
                }
        }
        // Requires a contact, so a thrown body that is almost still at the top of its path does
        // not fall asleep in mid-air.
        if (!touched.empty() && !body->IsSleeping() && glm::length(body->_velocity) < Physics::kSleepSpeed)
            FallAsleep(body, own, touched);
    }
    return found;
}

};

namespace {

// Drops every pair with `gone` and tells the other side it ended.
template <typename Info>
void EndPairsWith(PhysicsCollider* gone, std::map<Pair, Info>& pairs, PhysicsEventType exit) {
    for (auto it = pairs.begin(); it != pairs.end();) {
        auto [first, second] = it->first;
        if (first != gone && second != gone) {
            ++it;
            continue;
        }
        PhysicsCollider* survivor = first == gone ? second : first;
        PhysicsContact info{gone};
        // The stored contact is the first collider's view. If the first one is gone, the survivor
        // is the second and needs the mirrored view. The copy must be made before the erase below
        // destroys the entry.
        if constexpr (std::is_same_v<Info, PhysicsContact>) info = first == gone ? Mirror(it->second, gone) : it->second;
        it = pairs.erase(it);
        if (W().registered.count(survivor)) survivor->OnPhysicsEvent(exit, *gone, info);
    }
}

std::map<Pair, bool> FindTriggers(const std::vector<PhysicsBody*>& owners) {
    std::map<Pair, bool> found;
    auto& list = W().colliders;
    std::vector<PhysicsCollider*> active;
    std::vector<PhysicsBody*> activeOwners;
    std::vector<Bounds> bounds;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i]->IsActive()) {
            active.push_back(list[i]);
            activeOwners.push_back(owners[i]);
            // Bounds are worked out once per collider here, as the loop below looks at each pair
            // of active colliders.
            bounds.push_back(list[i]->bounds());
        }
    for (size_t i = 0; i < active.size(); ++i)
        for (size_t j = i + 1; j < active.size(); ++j) {
            PhysicsCollider *a = active[i], *b = active[j];
            if (!a->isTrigger && !b->isTrigger) continue;
            PhysicsBody *ra = activeOwners[i], *rb = activeOwners[j];
            // A trigger needs a body on at least one side, and colliders of the same body do not
            // trigger each other. Two triggers without bodies stay silent even when they overlap.
            if ((!ra && !rb) || ra == rb) continue;
            if (!bounds[i].Intersects(bounds[j])) continue;
            if (geometry::Overlaps(a->WorldShape(), b->WorldShape())) found[Ordered(a, b)] = true;
        }
    return found;
}

}  // namespace

void PhysicsBody::velocity(const glm::vec3& v) {
    _velocity = v;
    WakeUp();
}

void PhysicsBody::AddForce(const glm::vec3& f, ForceMode mode) {
    // A mass of zero or less is taken as 1, which avoids dividing by zero or reversing the force.
    float m = mass > 0.0f ? mass : 1.0f;
    switch (mode) {
        // The first two modes gather up until the next step, while the last two change the
        // velocity at once. With mass 2, a Force of 10 over a 0.02 step adds 5 * 0.02 = 0.1 to the
        // speed; an Impulse of 10 adds 5.
        case ForceMode::Force: _acceleration += f / m; break;
        case ForceMode::Acceleration: _acceleration += f; break;
        case ForceMode::Impulse: _velocity += f / m; break;
        case ForceMode::VelocityChange: _velocity += f; break;
    }
    WakeUp();
}

void PhysicsBody::Sleep() {
    _sleeping = true;
    _velocity = glm::vec3(0.0f);
    _restPosition = BodyPosition();
    // A body put to sleep by this call alone has no supports to watch and is woken only by a
    // change of position or an explicit wake; FallAsleep adds the supports afterwards.
    _supports.clear();
}

void PhysicsBody::WakeUp() {
    _sleeping = false;
    _supports.clear();
}

// Tests this collider alone, so layers and queriesHitTriggers play no part. On a miss, hit is left
// as it was.
bool PhysicsCollider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    if (!IsActive()) return false;
    ShapeHit h;
    if (!geometry::Raycast(ray, WorldShape(), maxDistance, h)) return false;
    auto* self = const_cast<PhysicsCollider*>(this);
    hit = {self->AsCollider(), self, h.point, h.normal, h.distance};
    return true;
}

glm::vec3 Physics::gravity() { return W().gravity; }
void Physics::gravity(const glm::vec3& g) { W().gravity = g; }
bool Physics::queriesHitTriggers() { return W().queriesHitTriggers; }
void Physics::queriesHitTriggers(bool value) { W().queriesHitTriggers = value; }

void Physics::Install() {
    // Runs on each registration, so it must not add a second step, which would simulate twice per
    // tick.
    if (Engine::HasStep(W().stepId)) return;
    W().stepId = Engine::AddStep(FrameSlot::FixedStep, [] { Simulate(Time::fixedDeltaTime()); });
}

void Physics::Register(PhysicsCollider* c) {
    Install();
    // The set turns away a repeated registration, which would otherwise list the collider twice
    // and pair it with itself.
    if (W().registered.insert(c).second) W().colliders.push_back(c);
}

void Physics::Unregister(PhysicsCollider* c) {
    auto& w = W();
    if (!w.registered.erase(c)) return;
    // Removed before the exit events go out, so a handler that casts a ray no longer finds this
    // collider, and the collider itself is not notified.
    w.colliders.erase(std::remove(w.colliders.begin(), w.colliders.end(), c), w.colliders.end());
    // Survivors hear the pair end.
    EndPairsWith(c, w.collisions, PhysicsEventType::CollisionExit);
    EndPairsWith(c, w.triggers, PhysicsEventType::TriggerExit);
}

// Like Unregister but silent: the pairs are dropped and the other colliders get no exit event.
void Physics::Forget(PhysicsCollider* c) {
    auto& w = W();
    if (!w.registered.erase(c)) return;
    w.colliders.erase(std::remove(w.colliders.begin(), w.colliders.end(), c), w.colliders.end());
    std::erase_if(w.collisions, [c](const auto& p) { return p.first.first == c || p.first.second == c; });
    std::erase_if(w.triggers, [c](const auto& p) { return p.first.first == c || p.first.second == c; });
}

void Physics::Register(PhysicsBody* b) {
    Install();
    auto& list = W().bodies;
    if (std::find(list.begin(), list.end(), b) == list.end()) list.push_back(b);
}

void Physics::Unregister(PhysicsBody* b) {
    auto& list = W().bodies;
    list.erase(std::remove(list.begin(), list.end(), b), list.end());
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    bool found = false;
    for (PhysicsCollider* c : W().colliders) {
        // Bit n of the mask stands for layer n, so a mask of 32 admits only layer 5.
        if (!c->IsActive() || !(layerMask & (1 << c->Layer()))) continue;
        if (c->isTrigger && !W().queriesHitTriggers) continue;
        float entry;
        // Skips a collider whose bounds begin beyond the best hit so far. From inside the bounds
        // entry is 0, so the exact test still runs.
        if (!c->bounds().IntersectRay(ray, entry) || entry > (found ? hit.distance : maxDistance)) continue;
        ShapeHit h;
        if (geometry::Raycast(ray, c->WorldShape(), found ? hit.distance : maxDistance, h)) {
            hit = {c->AsCollider(), c, h.point, h.normal, h.distance};
            found = true;
        }
    }
    return found;
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask) {
    return Raycast(Ray(origin, direction), hit, maxDistance, layerMask);
}

// Gives at most one hit per collider, the nearest on its shape, sorted from near to far. Hits at
// equal distance come in no fixed order.
std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    std::vector<RaycastHit> out;
    for (PhysicsCollider* c : W().colliders) {
        if (!c->IsActive() || !(layerMask & (1 << c->Layer()))) continue;
        if (c->isTrigger && !W().queriesHitTriggers) continue;
        ShapeHit h;
        if (geometry::Raycast(ray, c->WorldShape(), maxDistance, h)) out.push_back({c->AsCollider(), c, h.point, h.normal, h.distance});
    }
    std::sort(out.begin(), out.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return out;
}

void Physics::Simulate(float dt) {
    auto& w = W();
    // Waking comes before integration, so a body that has lost its support begins to fall in this
    // same step.
    PhysicsStep::WakeDisturbedBodies();
    PhysicsStep::IntegrateBodies(dt);
    jointstep::SolveAll();
    // Both calls below index this list in step with W().colliders, so no collider may be added or
    // removed until they are done.
    const std::vector<PhysicsBody*> owners = AttachedBodies();
    auto collisions = PhysicsStep::ResolveContacts(owners);
    auto triggers = FindTriggers(owners);
    auto previousCollisions = std::move(w.collisions);
    auto previousTriggers = std::move(w.triggers);
    // Stored before any event is sent, while the loops below run over local maps. A handler that
    // unregisters a collider then edits the stored maps and not the ones being walked.
    w.collisions = collisions;
    w.triggers = triggers;
    for (const auto& [pair, info] : collisions)
        Deliver(previousCollisions.count(pair) ? PhysicsEventType::CollisionStay : PhysicsEventType::CollisionEnter,
                pair.first, pair.second, info);
    // A pair that has ended has no contact in this step, so its exit event carries the one from
    // the step before.
    for (const auto& [pair, info] : previousCollisions)
        if (!collisions.count(pair)) Deliver(PhysicsEventType::CollisionExit, pair.first, pair.second, info);
    for (const auto& [pair, _] : triggers)
        Deliver(previousTriggers.count(pair) ? PhysicsEventType::TriggerStay : PhysicsEventType::TriggerEnter,
                pair.first, pair.second, PhysicsContact{pair.second});
    for (const auto& [pair, _] : previousTriggers)
        if (!triggers.count(pair)) Deliver(PhysicsEventType::TriggerExit, pair.first, pair.second, PhysicsContact{pair.second});
}

// Drops registrations and pairs without exit events and puts gravity and the trigger setting back
// to their defaults. Colliders and bodies that live on must register again to take part.
void Physics::Reset() {
    // The frame loop's own reset drops the step; a new one is added on the next registration.
    W() = World();
    jointstep::Reset();
}

}  // namespace engine
