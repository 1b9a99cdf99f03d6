// Physics hot paths: a burst of rays into a furnished room with a pet body built of capsules,
// and one fixed step with twenty bodies falling onto that room, and with them resting there.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/Random.h"
#include "engine/physics/Physics.h"

using namespace engine;
using namespace engine::geometry;

namespace {

struct BenchBody : PhysicsBody {
    glm::vec3 position{0.0f};
    glm::vec3 BodyPosition() const override { return position; }
    void SetBodyPosition(const glm::vec3& p) override { position = p; }
};

struct BenchCollider : PhysicsCollider {
    Shape shape;
    BenchBody* body = nullptr;
    BenchCollider(Shape s, BenchBody* b = nullptr) : shape(std::move(s)), body(b) { Physics::Register(this); }
    ~BenchCollider() override { Physics::Unregister(this); }
    Shape WorldShape() const override {
        if (!body) return shape;
        Shape moved = shape;
        if (auto* s = std::get_if<Sphere>(&moved)) s->center += body->position;
        return moved;
    }
    bool IsActive() const override { return true; }
    int Layer() const override { return 0; }
    PhysicsBody* AttachedBody() const override { return body; }
};

// Floor, four walls, 45 pieces of furniture (boxes, spheres, capsules), and a pet body of
// capsules (trunk, neck, head, four legs, tail).
std::vector<std::unique_ptr<BenchCollider>> BuildRoom() {
    std::vector<std::unique_ptr<BenchCollider>> room;
    auto box = [&](glm::vec3 c, glm::vec3 h) {
        room.push_back(std::make_unique<BenchCollider>(Box{c, glm::quat(1, 0, 0, 0), h}));
    };
    box({0, -0.5f, 0}, {5, 0.5f, 5});
    box({5.5f, 1.5f, 0}, {0.5f, 1.5f, 5});
    box({-5.5f, 1.5f, 0}, {0.5f, 1.5f, 5});
    box({0, 1.5f, 5.5f}, {5, 1.5f, 0.5f});
    box({0, 1.5f, -5.5f}, {5, 1.5f, 0.5f});
    Random::InitState(7);
    for (int i = 0; i < 45; ++i) {
        glm::vec3 c(Random::Range(-4.5f, 4.5f), Random::Range(0.2f, 1.5f), Random::Range(-4.5f, 4.5f));
        if (i % 3 == 0) box(c, glm::vec3(Random::Range(0.1f, 0.6f)));
        if (i % 3 == 1) room.push_back(std::make_unique<BenchCollider>(Sphere{c, Random::Range(0.1f, 0.4f)}));
        if (i % 3 == 2)
            room.push_back(std::make_unique<BenchCollider>(Capsule{c, c + glm::vec3(0, 0.5f, 0), 0.15f}));
    }
    auto capsule = [&](glm::vec3 a, glm::vec3 b, float r) {
        room.push_back(std::make_unique<BenchCollider>(Capsule{a, b, r}));
    };
    capsule({-0.3f, 0.35f, 0}, {0.3f, 0.35f, 0}, 0.15f);  // trunk
    capsule({0.3f, 0.4f, 0}, {0.4f, 0.55f, 0}, 0.06f);    // neck
    capsule({0.42f, 0.6f, 0}, {0.5f, 0.6f, 0}, 0.09f);    // head
    for (float x : {-0.25f, 0.25f})
        for (float z : {-0.08f, 0.08f}) capsule({x, 0.05f, z}, {x, 0.3f, z}, 0.04f);  // legs
    capsule({-0.35f, 0.4f, 0}, {-0.6f, 0.55f, 0}, 0.03f);  // tail
    return room;
}

void BM_ThousandRaysIntoARoom(benchmark::State& state) {
    Physics::Reset();
    auto room = BuildRoom();
    std::vector<Ray> rays;
    for (int i = 0; i < 1000; ++i)
        rays.emplace_back(glm::vec3(Random::Range(-4.0f, 4.0f), 2.5f, Random::Range(-4.0f, 4.0f)),
                          glm::vec3(Random::Range(-0.5f, 0.5f), -1.0f, Random::Range(-0.5f, 0.5f)));
    for (auto _ : state) {
        int hits = 0;
        for (const Ray& r : rays) {
            RaycastHit hit;
            hits += Physics::Raycast(r, hit, 20.0f);
        }
        benchmark::DoNotOptimize(hits);
    }
    room.clear();
    Physics::Reset();
}
BENCHMARK(BM_ThousandRaysIntoARoom)->Unit(benchmark::kMicrosecond);

// Twenty balls of 0.1 m dropped from random heights over the room.
struct Balls {
    std::vector<std::unique_ptr<BenchBody>> bodies;
    std::vector<std::unique_ptr<BenchCollider>> colliders;
    Balls() {
        for (int i = 0; i < 20; ++i) {
            auto b = std::make_unique<BenchBody>();
            b->position = {Random::Range(-4.0f, 4.0f), Random::Range(0.5f, 2.5f), Random::Range(-4.0f, 4.0f)};
            b->drag = 0.5f;
            Physics::Register(b.get());
            colliders.push_back(std::make_unique<BenchCollider>(Sphere{{0, 0, 0}, 0.1f}, b.get()));
            bodies.push_back(std::move(b));
        }
    }
};

void BM_OneStepWithTwentyBodies(benchmark::State& state) {
    Physics::Reset();
    auto room = BuildRoom();
    Balls balls;
    for (auto _ : state) {
        // Keep them moving so no body sleeps through the measurement.
        for (auto& b : balls.bodies) b->velocity({1.0f, -1.0f, 0.5f});
        Physics::Simulate(0.02f);
    }
    balls.colliders.clear();
    room.clear();
    Physics::Reset();
}
BENCHMARK(BM_OneStepWithTwentyBodies)->Unit(benchmark::kMicrosecond);

// The same balls once they have come to rest: sleeping bodies only check what they rest on.
void BM_OneStepWithTwentyRestingBodies(benchmark::State& state) {
    Physics::Reset();
    auto room = BuildRoom();
    Balls balls;
    for (int i = 0; i < 500; ++i) Physics::Simulate(0.02f);
    int sleeping = 0;
    for (auto& b : balls.bodies) sleeping += b->IsSleeping();
    for (auto _ : state) Physics::Simulate(0.02f);
    state.counters["sleeping"] = sleeping;
    balls.colliders.clear();
    room.clear();
    Physics::Reset();
}
BENCHMARK(BM_OneStepWithTwentyRestingBodies)->Unit(benchmark::kMicrosecond);

}  // namespace
