// One frame of 9 pets walking about a room: each with its move manager, a random walk, the
// animation driver with its four controls, and the animator over the shipped cat controller
// (5 layers, root motion, clip-event state behaviours). Reports the frame's cost as a fraction of
// a 16.7 ms frame (the figure to keep under 0.01).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "FrameTimer.h"
#include "content/AssetBundleLoader.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/assets/DataAssets.h"
#include "pet/body/PetBodyTypes.h"
#include "pet/body/motion/AnimalMoveManager.h"
#include "pet/body/motion/AnimalMoves.h"

using namespace Morvane;

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;

void BM_PetMotionFrame(benchmark::State& state) {
    engine::Engine::Reset();
    engine::Animator::Reset();
    engine::Log::SetEchoEnabled(false);
    RegisterPetBodyTypes();
    AssetBundleLoader::Init();
    auto asset = AssetBundleLoader::LoadAsset<engine::AnimatorControllerAsset>("cat/animator", "cat");
    if (!asset) {
        state.SkipWithError("no cat controller in the built-in packages");
        return;
    }
    std::vector<engine::GameObject*> pets;
    for (int i = 0; i < 9; ++i) {
        engine::GameObject* pet = engine::GameObject::Create("Cat" + std::to_string(i));
        pet->transform()->position(glm::vec3(static_cast<float>(i % 3) - 1.0f, 0.0f, static_cast<float>(i / 3) - 1.0f));
        pet->AddComponent<engine::Animator>()->runtimeAnimatorController(asset->controller());
        AnimalMoveManager::GetMoveManager(pet)->ChangeAnimalMove<AnimalMoveRandom>(
            [](AnimalMoveRandom* m) { m->SetMoveParameter(glm::vec3(0.0f), glm::vec2(2.5f), glm::vec2(0.5f, 1.5f)); });
        pets.push_back(pet);
    }
    for (int f = 0; f < 120; ++f) engine::Engine::Tick(static_cast<float>(kFrameSeconds));  // all walking
    const bench::FrameTimes t = bench::TimeFrames(state, kFrameSeconds);
    int walking = 0;
    for (engine::GameObject* pet : pets) {
        AnimalMoveCommon* move = AnimalMoveCommon::CurrentMove(pet);
        walking += move && move->IsWalkMove();
    }
    double fraction = t.PerFrame() / kFrameSeconds;
    state.counters["frame_fraction"] = fraction;
    std::printf("9 pets moving and animating (%d walking at the end): %.4f of a 16.7 ms frame (%.1f us per frame)\n",
                walking, fraction, t.PerFrame() * 1e6);
    engine::Engine::Reset();
}
BENCHMARK(BM_PetMotionFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
