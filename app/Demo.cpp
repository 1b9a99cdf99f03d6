#include "Demo.h"

#include <cstdio>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Time.h"

namespace app {
namespace {

constexpr int kFrames = 120;

// A cat that paces along x while a routine counts its steps: enough to show objects updating
// and routines stepping under the frame loop.
class PacingCat : public engine::Behaviour {
public:
    int updates = 0;
    int routineSteps = 0;

protected:
    void Start() override { StartRoutine(Pace()); }
    void Update() override {
        ++updates;
        transform()->Translate({engine::Time::deltaTime(), 0, 0});
    }

private:
    engine::Routine Pace() {
        for (;;) {
            ++routineSteps;
            co_await engine::WaitSeconds(0.5);
        }
    }
};

}  // namespace

int RunDemo() {
    engine::Engine::Reset();
    if (!engine::SceneManager::LoadScene("empty")) {
        std::fprintf(stderr, "fennigo demo: the \"empty\" scene could not be loaded\n");
        return 1;
    }
    auto* cat = engine::GameObject::Create("Cat")->AddComponent<PacingCat>();
    engine::Ref<PacingCat> ref(cat);
    for (int i = 0; i < kFrames && !engine::Engine::QuitRequested(); ++i) engine::Engine::Tick();

    std::printf("fennigo demo: scene \"%s\", %d frames, %.2f s of game time\n",
                engine::SceneManager::GetActiveScene().name().c_str(), engine::Time::frameCount(),
                engine::Time::time());
    if (ref) {
        glm::vec3 p = ref->transform()->position();
        std::printf("  Cat: %d updates, %d routine steps, walked to x = %.2f\n", ref->updates, ref->routineSteps, p.x);
    }
    std::printf("  %d objects, %d behaviours alive\n", engine::Engine::LiveObjectCount(),
                engine::Engine::LiveBehaviourCount());
    engine::Engine::Shutdown();
    return 0;
}

}  // namespace app
