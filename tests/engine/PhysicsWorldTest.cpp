#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/Physics.h"

using namespace engine;
using namespace engine::geometry;

namespace {

struct FakeBody : PhysicsBody {
    glm::vec3 position{0.0f};
    glm::vec3 BodyPosition() const override { return position; }
    void SetBodyPosition(const glm::vec3& p) override { position = p; }
};

struct Event {
    PhysicsEventType type;
    std::string other;
};

// A collider whose shape is given in world space, or relative to its body's position.
struct FakeCollider : PhysicsCollider {
    std::string name;
    Shape shape;
    FakeBody* body = nullptr;
    int layer = 0;
    bool active = true;
    std::vector<Event> events;

    FakeCollider(std::string n, Shape s, FakeBody* b = nullptr) : name(std::move(n)), shape(std::move(s)), body(b) {
        Physics::Register(this);
    }
    ~FakeCollider() override { Physics::Unregister(this); }

    Shape WorldShape() const override {
        if (!body) return shape;
        Shape moved = shape;
        glm::vec3 p = body->position;
        if (auto* s = std::get_if<Sphere>(&moved)) s->center += p;
        if (auto* c = std::get_if<Capsule>(&moved)) c->a += p, c->b += p;
        if (auto* b = std::get_if<Box>(&moved)) b->center += p;
        return moved;
    }
    bool IsActive() const override { return active; }
    int Layer() const override { return layer; }
    PhysicsBody* AttachedBody() const override { return body; }
    void OnPhysicsEvent(PhysicsEventType type, PhysicsCollider& other, const PhysicsContact&) override {
        events.push_back({type, static_cast<FakeCollider&>(other).name});
    }
    int Count(PhysicsEventType type) const {
        int n = 0;
        for (const Event& e : events) n += e.type == type;
        return n;
    }
};

Box FloorBox() { return Box{{0, -0.5f, 0}, {1, 0, 0, 0}, {50, 0.5f, 50}}; }

}  // namespace

TEST(PhysicsWorld, SceneRaycastFindsTheNearestOnTheMaskedLayers) {
    FakeCollider floor("floor", FloorBox());
    FakeCollider table("table", Box{{0, 0.5f, 0}, {1, 0, 0, 0}, {0.5f, 0.5f, 0.5f}});
    FakeCollider ball("ball", Sphere{{0, 2, 0}, 0.25f});
    ball.layer = 8;
    FakeCollider zone("zone", Box{{0, 3, 0}, {1, 0, 0, 0}, {1, 0.1f, 1}});
    zone.isTrigger = true;

    Ray down({0, 5, 0}, {0, -1, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(down, hit, 10.0f));
    EXPECT_EQ(static_cast<FakeCollider*>(hit.physicsCollider)->name, "zone");  // triggers are hit by default
    Physics::queriesHitTriggers(false);
    ASSERT_TRUE(Physics::Raycast(down, hit, 10.0f));
    EXPECT_EQ(static_cast<FakeCollider*>(hit.physicsCollider)->name, "ball");
    EXPECT_NEAR(hit.distance, 2.75f, 1e-5f);
    // Masks: only Default, then only layer 8.
    ASSERT_TRUE(Physics::Raycast(down, hit, 10.0f, 1 << 0));
    EXPECT_EQ(static_cast<FakeCollider*>(hit.physicsCollider)->name, "table");
    EXPECT_NEAR(hit.distance, 4.0f, 1e-5f);
    EXPECT_EQ(hit.normal, glm::vec3(0, 1, 0));
    EXPECT_FALSE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, hit, 10.0f, 1 << 9));
    // Length limits the ray.
    EXPECT_FALSE(Physics::Raycast(Ray({0, 5, 0}, {0, -1, 0}), hit, 2.0f, 1 << 0));
    // An inactive collider is not hit; the next one is.
    table.active = false;
    ASSERT_TRUE(Physics::Raycast(down, hit, 10.0f, 1 << 0));
    EXPECT_EQ(static_cast<FakeCollider*>(hit.physicsCollider)->name, "floor");
    table.active = true;
    // Every hit, nearest first.
    auto all = Physics::RaycastAll(down, 10.0f, Physics::AllLayers);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(static_cast<FakeCollider*>(all[0].physicsCollider)->name, "ball");
    EXPECT_EQ(static_cast<FakeCollider*>(all[2].physicsCollider)->name, "floor");
    // A collider alone ignores layers; an inactive one answers nothing.
    ASSERT_TRUE(ball.Raycast(Ray({0, 2, -3}, {0, 0, 1}), hit, 5.0f));
    EXPECT_NEAR(hit.distance, 2.75f, 1e-5f);
    ball.active = false;
    EXPECT_FALSE(ball.Raycast(Ray({0, 2, -3}, {0, 0, 1}), hit, 5.0f));
}

TEST(PhysicsWorld, ThrownBallLandsOnTheBallisticPathAndComesToRestUnderDrag) {
    FakeCollider floor("floor", FloorBox());
    FakeBody body;
    body.position = {0, 1.1f, 0};
    body.velocity({2, 3, 0});
    FakeCollider ball("ball", Sphere{{0, 0, 0}, 0.1f}, &body);
    Physics::Register(&body);

    // Centre height 1.1 + 3t - g t^2 / 2 reaches the radius 0.1 at:
    const float g = 9.81f;
    float tLand = (3.0f + std::sqrt(9.0f + 2.0f * g * 1.0f)) / g;
    const float dt = 0.02f;
    int step = 0;
    while (ball.Count(PhysicsEventType::CollisionEnter) == 0 && step < 500) {
        Physics::Simulate(dt);
        ++step;
        float t = step * dt;
        if (ball.Count(PhysicsEventType::CollisionEnter) == 0) {
            // In flight the body is exactly on the parabola.
            ASSERT_NEAR(body.position.x, 2.0f * t, 1e-4f);
            ASSERT_NEAR(body.position.y, 1.1f + 3.0f * t - 0.5f * g * t * t, 1e-3f);
        }
    }
    ASSERT_EQ(floor.Count(PhysicsEventType::CollisionEnter), 1);
    EXPECT_EQ(floor.events[0].other, "ball");
    // It lands within one step of the formula's time and place, resting on the floor.
    EXPECT_NEAR(step * dt, tLand, dt);
    EXPECT_NEAR(body.position.x, 2.0f * tLand, 2.0f * dt);
    EXPECT_NEAR(body.position.y, 0.1f, 1e-4f);
    EXPECT_NEAR(body.velocity().y, 0.0f, 1e-5f);
    EXPECT_NEAR(body.velocity().x, 2.0f, 1e-5f);

    // Drag slows it on the floor; v / (1 + k dt) per step sums to about v / k metres.
    float landedX = body.position.x;
    body.drag = 3.0f;
    for (int i = 0; i < 500; ++i) Physics::Simulate(dt);
    EXPECT_TRUE(body.IsSleeping());
    EXPECT_EQ(body.velocity(), glm::vec3(0.0f));
    EXPECT_NEAR(body.position.y, 0.1f, 1e-3f);
    EXPECT_NEAR(body.position.x - landedX, 2.0f * (1.0f + 3.0f * dt) / 3.0f, 0.01f);
    EXPECT_EQ(ball.Count(PhysicsEventType::CollisionEnter), 1);
    EXPECT_EQ(ball.Count(PhysicsEventType::CollisionExit), 0);
    // A push wakes it and it leaves the floor.
    body.AddForce({0, 5, 0}, ForceMode::VelocityChange);
    EXPECT_FALSE(body.IsSleeping());
    for (int i = 0; i < 5; ++i) Physics::Simulate(dt);
    EXPECT_EQ(ball.Count(PhysicsEventType::CollisionExit), 1);
    EXPECT_GT(body.position.y, 0.3f);
    Physics::Unregister(&body);
}

TEST(PhysicsWorld, WallsAndKinematicBodiesStopMovingBodies) {
    FakeCollider floor("floor", FloorBox());
    FakeCollider wall("wall", Box{{2.5f, 1, 0}, {1, 0, 0, 0}, {0.5f, 1, 2}});
    FakeBody body;
    body.position = {0, 0.5f, 0};
    body.useGravity = false;
    body.velocity({4, 0, 0});
    FakeCollider box("box", Box{{0, 0, 0}, {1, 0, 0, 0}, {0.25f, 0.25f, 0.25f}}, &body);
    Physics::Register(&body);
    for (int i = 0; i < 100; ++i) Physics::Simulate(0.02f);
    EXPECT_NEAR(body.position.x, 2.0f - 0.25f, 1e-3f);
    EXPECT_NEAR(body.velocity().x, 0.0f, 1e-5f);
    EXPECT_EQ(wall.Count(PhysicsEventType::CollisionEnter), 1);
    // A kinematic body ignores gravity and forces, and dynamic ones collide with it.
    FakeBody lift;
    lift.isKinematic = true;
    lift.position = {-3, 0.5f, 0};
    FakeCollider liftBox("lift", Box{{0, 0, 0}, {1, 0, 0, 0}, {0.5f, 0.5f, 0.5f}}, &lift);
    Physics::Register(&lift);
    lift.AddForce({0, 100, 0});
    Physics::Simulate(0.02f);
    EXPECT_EQ(lift.position, glm::vec3(-3, 0.5f, 0));
    body.velocity({-10, 0, 0});
    for (int i = 0; i < 100; ++i) Physics::Simulate(0.02f);
    EXPECT_NEAR(body.position.x, -3.0f + 0.5f + 0.25f, 1e-3f);
    Physics::Unregister(&body);
    Physics::Unregister(&lift);
}

TEST(PhysicsWorld, TriggerEnterStayExitWithTheOtherCollider) {
    FakeCollider post("post", Box{{0, 0, 0}, {1, 0, 0, 0}, {0.5f, 1, 0.5f}});
    FakeCollider staticZone("staticZone", Sphere{{0, 0, 0}, 3.0f});
    staticZone.isTrigger = true;  // static against static: never a pair
    FakeBody mover;
    mover.isKinematic = true;
    mover.position = {-2, 0, 0};
    FakeCollider sensor("sensor", Sphere{{0, 0, 0}, 0.5f}, &mover);
    sensor.isTrigger = true;
    Physics::Register(&mover);

    std::vector<PhysicsEventType> seen;
    for (int i = 0; i < 40; ++i) {
        mover.position.x = -2.0f + 0.1f * i;  // passes through the post: overlap for x in [-1, 1]
        size_t before = sensor.events.size();
        Physics::Simulate(0.02f);
        for (size_t e = before; e < sensor.events.size(); ++e)
            if (sensor.events[e].other == "post") seen.push_back(sensor.events[e].type);
    }
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen.front(), PhysicsEventType::TriggerEnter);
    EXPECT_EQ(seen.back(), PhysicsEventType::TriggerExit);
    for (size_t i = 1; i + 1 < seen.size(); ++i) EXPECT_EQ(seen[i], PhysicsEventType::TriggerStay);
    EXPECT_EQ(seen.size(), 21u + 1u);  // 21 overlapping steps (x = -1.0 .. 1.0) and the exit
    EXPECT_EQ(post.Count(PhysicsEventType::TriggerEnter), 1);
    EXPECT_EQ(post.Count(PhysicsEventType::TriggerExit), 1);
    // The moving sensor also met the static trigger zone; the post never met the zone.
    EXPECT_EQ(staticZone.Count(PhysicsEventType::TriggerEnter), 1);
    for (const Event& e : post.events) EXPECT_NE(e.other, "staticZone");
    // No collision events from trigger contacts.
    EXPECT_EQ(post.Count(PhysicsEventType::CollisionEnter), 0);

    // Going inactive inside ends the pair with an exit; so does unregistering.
    mover.position.x = 0;
    Physics::Simulate(0.02f);
    ASSERT_EQ(post.Count(PhysicsEventType::TriggerEnter), 2);
    sensor.active = false;
    Physics::Simulate(0.02f);
    EXPECT_EQ(post.Count(PhysicsEventType::TriggerExit), 2);
    sensor.active = true;
    Physics::Simulate(0.02f);
    {
        FakeCollider late("late", Sphere{{0, 0, 0}, 0.2f}, &mover);
        late.isTrigger = true;
        Physics::Simulate(0.02f);
        EXPECT_EQ(post.Count(PhysicsEventType::TriggerEnter), 4);
    }
    EXPECT_EQ(post.Count(PhysicsEventType::TriggerExit), 3);
    EXPECT_EQ(post.events.back().other, "late");
    Physics::Unregister(&mover);
}
