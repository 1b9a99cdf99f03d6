/*
 * Sets up small scenes of GameObjects in code and checks colliders, layers, rigid bodies and the
 * callbacks they send. Raycasts and bounds are queried directly after objects are placed or
 * changed, without a frame in between, whereas motion and callbacks need Engine::Tick. Ticks of
 * 0.02 s give one physics step each, which lets the trigger tests count callbacks exactly.
 * Recorder components turn callbacks into strings in order of arrival, and Ref handles tell
 * whether an object that may have been destroyed still exists.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <string>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Settings.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

namespace {

// Records the callbacks its object receives.
class Recorder : public Behaviour, public PhysicsMessages {
public:
    // Each entry is the callback's kind, a space and the other side's name, in the order received.
    // Tests match these strings whole, so changing the format or an object's name breaks them.
    std::vector<std::string> events;
    // Overwritten by each new collision; it describes the most recent enter only.
    Collision lastCollision;
    void OnCollisionEnter(const Collision& c) override {
        lastCollision = c;
        events.push_back("CollisionEnter " + c.gameObject()->name());
    }
    void OnCollisionExit(const Collision& c) override { events.push_back("CollisionExit " + c.gameObject()->name()); }
    void OnTriggerEnter(Collider& o) override { events.push_back("TriggerEnter " + o.name()); }
    void OnTriggerStay(Collider& o) override { events.push_back("TriggerStay " + o.name()); }
    void OnTriggerExit(Collider& o) override { events.push_back("TriggerExit " + o.name()); }
    int Count(const std::string& e) const { return static_cast<int>(std::count(events.begin(), events.end(), e)); }
};

GameObject* Floor() {
    GameObject* floor = GameObject::Create("Floor");
    floor->transform()->position({0, -0.5f, 0});
    auto* box = floor->AddComponent<BoxCollider>();
    box->size = {100, 1, 100};
    return floor;
}

}  // namespace

TEST(PhysicsComponents, CollidersFollowTheirTransforms) {
    GameObject* ball = GameObject::Create("Ball");
    ball->transform()->position({0, 0, 10});
    // A sphere stays a sphere under uneven scale by taking the largest factor: 0.5 * 3 = 1.5. From
    // the origin to the centre at z = 10 that leaves the 8.5 expected below.
    ball->transform()->localScale({2, 3, 1});
    ball->AddComponent<SphereCollider>()->radius = 0.5f;  // world radius 1.5

    GameObject* crate = GameObject::Create("Crate");
    crate->transform()->position({5, 0, 0});
    crate->transform()->rotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    auto* box = crate->AddComponent<BoxCollider>();
    box->size = {4, 1, 1};  // along world z after the turn
    box->center = {1, 0, 0};

    GameObject* log = GameObject::Create("Log");
    log->transform()->position({-5, 0, 0});
    log->transform()->localScale({2, 1, 1});
    auto* cap = log->AddComponent<CapsuleCollider>();
    // Direction 0 lays the capsule along x. Its height takes the x scale, 2 * 2 = 4, while the
    // radius keeps 0.25 because y and z are unscaled; a ray from y = 5 thus stops after 4.75.
    cap->direction = 0;
    cap->height = 2.0f;  // 4 long along x after scaling
    cap->radius = 0.25f;

    GameObject* wall = GameObject::Create("Wall");
    wall->transform()->position({0, 0, -5});
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
    // The vertex order sets the side that can be hit. For the first triangle the edges (0,2,0) and
    // (2,2,0) have the cross product (0,0,-4), hence -z.
    mesh->triangles = {0, 1, 2, 0, 2, 3};  // facing -z
    auto* mc = wall->AddComponent<MeshCollider>();
    mc->sharedMesh = mesh;

    struct Case {
        Ray ray;
        const char* object;
        float distance;
    } cases[] = {
        {Ray({0, 0, 0}, {0, 0, 1}), "Ball", 8.5f},
        // The crate's local +x is world -z after a +90 degree turn about y: its centre is at z = -1
        // and its long side (4) runs along z.
        {Ray({5, 0, 10}, {0, 0, -1}), "Crate", 10.0f + 1.0f - 2.0f},
        {Ray({-5, 5, 0}, {0, -1, 0}), "Log", 4.75f},
        // Scaled to 4 long along x: the end cap is 2 from the centre.
        {Ray({-10, 0, 0}, {1, 0, 0}), "Log", 10.0f - 5.0f - 2.0f},
        {Ray({0, 0, -10}, {0, 0, 1}), "Wall", 5.0f},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        // No frame has run since the objects were made, so the query itself has to take the
        // current transforms into account.
        ASSERT_TRUE(Physics::Raycast(c.ray, hit, 100.0f)) << c.object;
        ASSERT_TRUE(hit.collider);
        EXPECT_EQ(hit.collider->name(), c.object);
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f) << c.object;
    }
    // The wall is one-sided.
    RaycastHit hit;
    // This ray comes from the wall's back. Asking the collider directly keeps the other objects
    // out of the result.
    EXPECT_FALSE(mc->Raycast(Ray({0, 0, 0}, {0, 0, -1}), hit, 100.0f));
    // Replacing the mesh moves the surface at once.
    auto moved = std::make_shared<Mesh>(*mesh);
    // The vertices are local: with the wall at z = -5 the surface moves to z = -3, which is 7 from
    // the ray's start at z = -10.
    for (auto& v : moved->vertices) v.z = 2.0f;
    mc->sharedMesh = moved;
    ASSERT_TRUE(mc->Raycast(Ray({0, 0, -10}, {0, 0, 1}), hit, 100.0f));
    EXPECT_NEAR(hit.distance, 7.0f, 1e-4f);
    EXPECT_NEAR(ball->GetComponent<SphereCollider>()->bounds().extents.x, 1.5f, 1e-5f);
    // A turned, scaled mesh's bounds hold every world vertex.
    wall->transform()->rotation(glm::quat(glm::radians(glm::vec3(30, 40, 50))));
    wall->transform()->localScale({2, 1, 3});
    Bounds mb = mc->bounds();
    // Gives the triangles in world space, against which the box from bounds() is checked.
    geometry::Shape wallShape = mc->WorldShape();
    // The box is enlarged by 1e-4 in total size, because vertices that define its faces may fall
    // just outside through rounding.
    for (const auto& t : std::get<geometry::TriangleMesh>(wallShape).triangles)
        for (const glm::vec3& v : {t.a, t.b, t.c})
            EXPECT_TRUE(Bounds(mb.center, mb.size() + glm::vec3(1e-4f)).Contains(v));
}

TEST(PhysicsComponents, LayersMasksAndInactiveColliders) {
    // User layers are numbered from 8 in the order listed, so "Recording" is 8 and "Pets" is 9.
    Settings::Set("layers.user", "Recording;Pets");
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Pets"), 9);
    EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
    EXPECT_EQ(LayerMask::LayerToName(8), "Recording");
    // An unknown name adds nothing to the mask. Shifting by the -1 that NameToLayer returns for it
    // would be undefined, so it has to be skipped.
    EXPECT_EQ(LayerMask::GetMask({"Default", "Pets", "Nope"}), (1 << 0) | (1 << 9));

    GameObject* near = GameObject::Create("Near");
    near->layer(9);
    near->transform()->position({0, 0, 2});
    near->AddComponent<SphereCollider>();
    GameObject* far = GameObject::Create("Far");
    far->transform()->position({0, 0, 6});
    auto* farCollider = far->AddComponent<SphereCollider>();

    RaycastHit hit;
    Ray ray({0, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(Physics::Raycast(ray, hit, 20.0f));
    EXPECT_EQ(hit.collider->name(), "Near");
    // The mask leaves out layer 9, so the ray passes through the nearer sphere and reaches the one
    // on the default layer.
    ASSERT_TRUE(Physics::Raycast(ray, hit, 20.0f, LayerMask::GetMask({"Default"})));
    EXPECT_EQ(hit.collider->name(), "Far");
    near->SetActive(false);
    ASSERT_TRUE(Physics::Raycast(ray, hit, 20.0f));
    EXPECT_EQ(hit.collider->name(), "Far");
    farCollider->enabled(false);
    EXPECT_FALSE(Physics::Raycast(ray, hit, 20.0f));
    // A disabled collider also refuses a ray aimed at it alone, not just a query of the whole
    // scene.
    EXPECT_FALSE(farCollider->Raycast(ray, hit, 20.0f));
    // Enabled again first, so that the last miss can only come from the destruction.
    farCollider->enabled(true);
    Object::DestroyImmediate(far);
    EXPECT_FALSE(Physics::Raycast(ray, hit, 20.0f));
}

TEST(PhysicsComponents, ABallThrownOnTheFloorLandsAndRests) {
    GameObject* floor = Floor();
    auto* floorLog = floor->AddComponent<Recorder>();
    GameObject* ball = GameObject::Create("Ball");
    ball->transform()->position({0, 1.1f, 0});
    ball->AddComponent<SphereCollider>()->radius = 0.1f;
    auto* body = ball->AddComponent<Rigidbody>();
    auto* ballLog = ball->AddComponent<Recorder>();
    body->velocity({2, 3, 0});

    // 1.1 + 3t - g t^2 / 2 = 0.1 at t = 0.851 s; frames of 1/60 s run 0.02 s physics steps.
    const float tLand = (3.0f + std::sqrt(9.0f + 2.0f * 9.81f)) / 9.81f;
    int frames = 0;
    // The limit of 200 frames, about 3.3 s, turns a ball that never lands into a failed check and
    // not an endless loop.
    while (ballLog->events.empty() && frames < 200) {
        Engine::Tick();
        ++frames;
    }
    ASSERT_EQ(ballLog->Count("CollisionEnter Floor"), 1);
    // The floor has no Rigidbody, yet its behaviours are told of the contact too.
    EXPECT_EQ(floorLog->Count("CollisionEnter Ball"), 1);
    // The tolerance is two physics steps of 0.02 s, as contact is only found at a step.
    EXPECT_NEAR(frames / 60.0f, tLand, 0.04f);
    EXPECT_NEAR(ball->transform()->position().x, 2.0f * tLand, 0.08f);
    EXPECT_NEAR(ball->transform()->position().y, 0.1f, 1e-3f);
    // This is the speed on arrival, about 3 - 8.35 = -5.35, and not the speed left after the
    // contact was resolved.
    EXPECT_NEAR(ballLog->lastCollision.relativeVelocity.y, 3.0f - 9.81f * tLand, 0.25f);
    // Seen from the ball the normal points up, away from the floor.
    EXPECT_EQ(ballLog->lastCollision.normal, glm::vec3(0, 1, 0));
    // With drag it comes to rest on the floor.
    body->drag = 2.0f;
    for (int i = 0; i < 300; ++i) Engine::Tick();
    EXPECT_TRUE(body->IsSleeping());
    EXPECT_NEAR(ball->transform()->position().y, 0.1f, 1e-3f);
    float restX = ball->transform()->position().x;
    for (int i = 0; i < 30; ++i) Engine::Tick();
    // Compared exactly: a sleeping body must not be moved at all, not even by a rounding error.
    EXPECT_EQ(ball->transform()->position().x, restX);
    // Falling asleep does not end a contact, so no exit may be sent while the ball lies there.
    EXPECT_EQ(ballLog->Count("CollisionExit Floor"), 0);
    // An inactive body is not simulated.
    body->velocity({0, 5, 0});
    ball->SetActive(false);
    for (int i = 0; i < 10; ++i) Engine::Tick();
    EXPECT_NEAR(ball->transform()->position().y, 0.1f, 1e-3f);
}

TEST(PhysicsComponents, TriggerEnterStayExitReachBehaviours) {
    GameObject* zone = GameObject::Create("Zone");
    auto* zoneCollider = zone->AddComponent<BoxCollider>();
    zoneCollider->isTrigger = true;
    zoneCollider->size = {2, 2, 2};
    auto* zoneLog = zone->AddComponent<Recorder>();

    GameObject* cat = GameObject::Create("Cat");
    cat->transform()->position({-3, 0, 0});
    // A kinematic body is moved only by the test's code, but it still lets its colliders form
    // trigger pairs.
    cat->AddComponent<Rigidbody>()->isKinematic = true;
    GameObject* bodyPart = GameObject::Create("Body", cat);  // the collider sits below the body
    bodyPart->AddComponent<SphereCollider>()->radius = 0.5f;
    auto* catLog = cat->AddComponent<Recorder>();
    auto* partLog = bodyPart->AddComponent<Recorder>();
    // A disabled receiver still hears physics messages.
    catLog->enabled(false);

    // The box reaches 1 from its centre and the sphere has radius 0.5, so they overlap from x =
    // -1.5 (i = 15) to x = 1.5 (i = 45).
    for (int i = 0; i < 60; ++i) {
        cat->transform()->position({-3.0f + 0.1f * i, 0, 0});
        Engine::Tick(0.02f);  // one physics step per frame
    }
    // Overlap while |x| <= 1.5: 31 steps.
    EXPECT_EQ(zoneLog->Count("TriggerEnter Body"), 1);
    // The step that sends the enter sends no stay, which leaves 30 of the 31 steps.
    EXPECT_EQ(zoneLog->Count("TriggerStay Body"), 30);
    EXPECT_EQ(zoneLog->Count("TriggerExit Body"), 1);
    EXPECT_EQ(zoneLog->events.front(), "TriggerEnter Body");
    EXPECT_EQ(zoneLog->events.back(), "TriggerExit Body");
    EXPECT_EQ(partLog->Count("TriggerEnter Zone"), 1);
    EXPECT_EQ(catLog->Count("TriggerEnter Zone"), 1);  // the body's object hears it too
    EXPECT_EQ(catLog->Count("TriggerExit Zone"), 1);

    // Destroying an object inside the zone ends the pair with an exit.
    cat->transform()->position({0, 0, 0});
    // Jumping straight into the zone counts as a new entry after the earlier exit.
    Engine::Tick(0.02f);
    ASSERT_EQ(zoneLog->Count("TriggerEnter Body"), 2);
    Object::Destroy(cat);
    // Two steps are allowed between Object::Destroy and the expected exit.
    Engine::Tick(0.02f);
    Engine::Tick(0.02f);
    EXPECT_EQ(zoneLog->Count("TriggerExit Body"), 2);
    // Without any rigid body two colliders never form a trigger pair.
    GameObject* post = GameObject::Create("Post");
    // Post and Zone both keep the default position, so they overlap and only the missing body
    // prevents a pair.
    post->AddComponent<SphereCollider>();
    Engine::Tick(0.02f);
    EXPECT_EQ(zoneLog->Count("TriggerEnter Post"), 0);
}

TEST(PhysicsComponents, RegisteredForData) {
    // Called before the lookups by name below, so that these do not depend on another test having
    // registered the types.
    Collider::RegisterTypes();
    GameObject* o = GameObject::Create("Data");
    auto* c = static_cast<CapsuleCollider*>(o->AddComponent("CapsuleCollider"));
    ASSERT_TRUE(c);
    // Fields are set by name from JSON, with fractions, an integer and a boolean in one call; the
    // checks after it read the members directly.
    EXPECT_TRUE(ComponentRegistry::SetFields(*c, {{"radius", 0.2}, {"height", 1.5}, {"direction", 2}, {"isTrigger", true}}));
    EXPECT_FLOAT_EQ(c->radius, 0.2f);
    EXPECT_EQ(c->direction, 2);
    EXPECT_TRUE(c->isTrigger);
    auto* rb = static_cast<Rigidbody*>(o->AddComponent("Rigidbody"));
    ASSERT_TRUE(rb);
    EXPECT_TRUE(ComponentRegistry::SetFields(*rb, {{"isKinematic", true}, {"drag", 0.5}}));
    EXPECT_TRUE(rb->isKinematic);
    EXPECT_FLOAT_EQ(rb->drag, 0.5f);
}

namespace {
// Destroys the other object at once on entering its trigger.
class Destroyer : public Behaviour, public PhysicsMessages {
public:
    // The other object is gone when this returns, so whatever delivers the message must not touch
    // its collider or its components afterwards.
    void OnTriggerEnter(Collider& other) override { Object::DestroyImmediate(other.gameObject()); }
};
}  // namespace

TEST(PhysicsComponents, ACallbackMayDestroyTheOtherSideAtOnce) {
    GameObject* zone = GameObject::Create("Zone");
    // The zone's collider is the trigger and the toy brings the rigid body; a pair needs both.
    zone->AddComponent<SphereCollider>()->isTrigger = true;
    zone->AddComponent<Destroyer>();
    auto* zoneLog = zone->AddComponent<Recorder>();  // after the destroyer
    GameObject* toy = GameObject::Create("Toy");
    // Without gravity the toy stays where it was made, overlapping the zone.
    toy->AddComponent<Rigidbody>()->useGravity = false;
    toy->AddComponent<SphereCollider>();
    auto* toyLog = toy->AddComponent<Recorder>();
    // The raw pointer dangles once the callback has run, so only the Ref may be asked about the
    // toy.
    Ref<GameObject> toyRef(toy);
    Engine::Tick(0.02f);
    EXPECT_FALSE(toyRef);
    // The enter stops at the destroyer; the pair's end still reaches the zone, once.
    EXPECT_EQ(zoneLog->events, std::vector<std::string>{"TriggerExit Toy"});
    (void)toyLog;
    // A further step must not report the end of the same pair again.
    Engine::Tick(0.02f);
    EXPECT_EQ(zoneLog->events.size(), 1u);
}

// A sleeping body is not stepped, so every change that takes away its support or moves it has to
// wake it. Each case lets a body fall asleep, makes one such change, and checks that it has
// dropped a second later.
TEST(PhysicsComponents, ARestingBallWakesWhenDisturbed) {
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas cannot capture and work only on the two objects
        // passed in.
        void (*disturb)(GameObject* floor, GameObject* ball);
        float below;       // the ball's height after a second is under this
        bool box = false;  // a standing 0.2 x 1 x 0.2 box in place of the ball
    };
    // Limits lie between staying put and the true result. With no support a second of free fall
    // covers about 4.9, well past -1. On the lowered floor the top is at -1 and the ball rests at
    // -0.9, under -0.8. With its collider raised by 1 the ball's own position ends near -0.9,
    // under -0.5. The box drops from 0.5 to 0.1 once lying, under 0.3.
    const Case cases[] = {
        {"floor disabled", [](GameObject* f, GameObject*) { f->GetComponent<BoxCollider>()->enabled(false); }, -1.0f},
        {"floor object inactive", [](GameObject* f, GameObject*) { f->SetActive(false); }, -1.0f},
        {"floor destroyed", [](GameObject* f, GameObject*) { Object::Destroy(f); }, -1.0f},
        {"floor made a trigger", [](GameObject* f, GameObject*) { f->GetComponent<BoxCollider>()->isTrigger = true; }, -1.0f},
        {"floor lowered", [](GameObject* f, GameObject*) { f->transform()->position({0, -1.5f, 0}); }, -0.8f},
        {"ball lifted by code", [](GameObject*, GameObject* b) { b->transform()->position({0, 2, 0}); }, 1.0f},
        {"its collider raised", [](GameObject*, GameObject* b) { b->GetComponent<SphereCollider>()->center = {0, 1, 0}; }, -0.5f},
        {"its collider disabled", [](GameObject*, GameObject* b) { b->GetComponent<SphereCollider>()->enabled(false); }, -1.0f},
        {"box laid down by code",
         [](GameObject*, GameObject* b) { b->transform()->rotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1))); },
         0.3f, true},
    };
    for (const Case& c : cases) {
        // Held by Ref because one of the cases destroys the floor.
        Ref<GameObject> floor(Floor());
        GameObject* ball = GameObject::Create("Ball");
        // Both shapes start 0.2 above their resting height: 0.7 against 0.5 for the standing box,
        // 0.3 against 0.1 for the ball.
        ball->transform()->position({0, c.box ? 0.7f : 0.3f, 0});
        if (c.box)
            ball->AddComponent<BoxCollider>()->size = {0.2f, 1, 0.2f};
        else
            ball->AddComponent<SphereCollider>()->radius = 0.1f;
        Ref<Rigidbody> body(ball->AddComponent<Rigidbody>());
        for (int i = 0; i < 60; ++i) Engine::Tick();
        // The body must be asleep before the change, or the case would say nothing about waking.
        ASSERT_TRUE(body->IsSleeping()) << c.what;
        // At rest it stays asleep where it is.
        for (int i = 0; i < 30; ++i) {
            Engine::Tick();
            ASSERT_TRUE(body->IsSleeping()) << c.what;
        }
        EXPECT_NEAR(ball->transform()->position().y, c.box ? 0.5f : 0.1f, 1e-3f) << c.what;

        c.disturb(floor.get(), ball);
        for (int i = 0; i < 60; ++i) Engine::Tick();
        EXPECT_LT(ball->transform()->position().y, c.below) << c.what;
        Object::Destroy(ball);
        // False once the case has destroyed the floor itself, which avoids destroying it a second
        // time.
        if (floor) Object::Destroy(floor.get());
        // Gives the destroyed objects a frame to go before the next case puts a new floor in the
        // same place.
        Engine::Tick();
    }
}
