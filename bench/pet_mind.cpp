// Cats living on their own: each with its mind (idle life drawn from the shipped tables), its
// move manager, moves, animation driver and the animator over the shipped cat controller, ticked
// frame by frame at 60 frames per second. Reports how many times faster than real time one cat
// and nine cats are simulated (the figures to keep at 1,000 and 100 or more). There is no
// furnished room yet: the cats use the room walk box and give up the Interior stance.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "content/AssetBundleLoader.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/animation/Animator.h"
#include "engine/assets/DataAssets.h"
#include "pet/body/PetBodyTypes.h"
#include "pet/mind/AnimalThinkBase.h"

using namespace Morvane;

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;

void BM_CatsLiving(benchmark::State& state) {
    const int cats = static_cast<int>(state.range(0));
    engine::Engine::Reset();
    engine::Animator::Reset();
    engine::Log::SetEchoEnabled(false);
    engine::Random::InitState(7);
    RegisterPetBodyTypes();
    AssetBundleLoader::Init();
    AnimalThinkBase::LoadParams(nullptr, false);
    auto asset = AssetBundleLoader::LoadAsset<engine::AnimatorControllerAsset>("cat/animator", "cat");
    if (!asset || !AnimalThinkBase::StanceStandParam()) {
        state.SkipWithError("no cat controller or mind tables in the built-in packages");
        return;
    }
    for (int i = 0; i < cats; ++i) {
        engine::GameObject* pet = engine::GameObject::Create("Cat" + std::to_string(i));
        pet->transform()->position(glm::vec3(static_cast<float>(i % 3) - 1.0f, 0.0f, static_cast<float>(i / 3) - 1.0f));
        pet->AddComponent<engine::Animator>()->runtimeAnimatorController(asset->controller());
        auto record = std::make_shared<AnimalDataAccessor>(i + 1);
        record->Data().animal = Animal::Cat;
        record->Data().mood = AnimalMood::Normal;
        AnimalThinkBase::AttachThink(pet, record);
    }
    for (int f = 0; f < 600; ++f) engine::Engine::Tick(static_cast<float>(kFrameSeconds));
    double seconds = 0.0;
    long frames = 0;
    for (auto _ : state) {
        auto begin = std::chrono::steady_clock::now();
        engine::Engine::Tick(static_cast<float>(kFrameSeconds));
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        ++frames;
    }
    double factor = frames * kFrameSeconds / seconds;
    state.counters["times_real_time"] = factor;
    std::printf("%d cat(s) living on their own: %.0f times real time (%.1f us per frame)\n", cats, factor,
                seconds / frames * 1e6);
    AnimalThinkBase::Reset();
    engine::Engine::Reset();
}
BENCHMARK(BM_CatsLiving)->Arg(1)->Arg(9)->Unit(benchmark::kMicrosecond);

}  // namespace
