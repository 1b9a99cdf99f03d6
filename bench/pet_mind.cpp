// Cats living on their own in the furnished first room: the room scene with its painted patterns,
// the large interiors on their slot anchors, the small-interior points, the fixed room cameras of
// "RoomCommon", the pet camera following the first cat with the camera collider, and each cat
// loaded from its breed template (animator over the shipped controller, rigid body, push-apart
// colliders) with its move manager, moves and mind drawing its idle life from the shipped tables.
// Everything is ticked frame by frame at 60 frames per second, physics included. Reports how many
// times faster than real time one cat and nine cats are simulated (the figures to keep at 1,000
// and 100 or more).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "FrameTimer.h"
#include "content/AssetBundleLoader.h"
#include "content/master/Master.h"
#include "content/param/GameParam.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/animation/Animator.h"
#include "engine/assets/DataAssets.h"
#include "engine/assets/ObjectTree.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "furniture/SmallInterior.h"
#include "pet/body/AnimalUtils.h"
#include "pet/mind/AnimalThinkBase.h"
#include "room/InteriorUtil.h"
#include "room/RoomChangeUtil.h"
#include "pet/camera/AnimalCameraController.h"
#include "pet/camera/CameraCollider.h"
#include "save/FavoritePoint.h"
#include "save/UserData.h"
#include "startup/GameRegistration.h"

using namespace Morvane;

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;

// Frames (with a moment of real time for the package reads) until `done`; false when it never is.
bool FramesUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 5000 && !done(); ++i) {
        engine::Engine::Tick(static_cast<float>(kFrameSeconds));
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    return done();
}

engine::GameObject* InstantiateTemplate(const std::string& package, const std::string& asset) {
    auto tree = AssetBundleLoader::LoadAsset<engine::TemplateAsset>(package, asset);
    return tree ? engine::ObjectTree::Instantiate(*tree) : nullptr;
}

// The first theme's room as its record furnishes it: patterns, large interiors, small-interior
// points (those of the theme's grade), route group, fixed cameras. Returns false when the room
// could not be built from the built-in packages.
bool FurnishRoom(const RoomDataAccessor& room, int& interiors) {
    std::optional<std::string> scene, common;
    AssetBundleLoader::LoadSceneAsync("room01A_noon", [&](const std::string& p) { scene = p; }, false);
    if (!FramesUntil([&] { return scene.has_value(); })) return false;
    AssetBundleLoader::LoadSceneAsync("RoomCommon", [&](const std::string& p) { common = p; }, true);
    if (!FramesUntil([&] { return common.has_value(); })) return false;
    RoomChangeUtil patterns;
    if (!patterns.Enable()) return false;
    for (int i = 0; i < SAVE_ROOM_PATTERN_CNT; ++i)
        patterns.ChangePattern(static_cast<RoomChangeUtil::Target>(i), 0, room.roomPatternIds[static_cast<size_t>(i)]);
    std::optional<std::vector<engine::GameObject*>> arranged;
    InteriorUtil::ArrangementInteriors(room.interiorIds, [&](const std::vector<engine::GameObject*>& o) { arranged = o; });
    if (!FramesUntil([&] { return arranged.has_value(); })) return false;
    interiors = 0;
    for (engine::GameObject* o : *arranged) interiors += o != nullptr;
    AnimalThinkBase::SetInteriorList(*arranged);
    engine::GameObject* points = InstantiateTemplate("room01_small_interior_locators", "Room01SmallInteriorLocators");
    auto* parent = points ? points->GetComponent<SmallInteriorLocatorParent>() : nullptr;
    if (!parent) return false;
    std::vector<engine::Ref<SmallInteriorLocator>> kept;
    for (const auto& point : parent->Locators())
        if (point && point->IsValidGrade(0)) kept.push_back(point);
    parent->Locators(kept);
    AnimalThinkBase::SetSmallInterior(parent);
    if (engine::GameObject* routes = InstantiateTemplate("room01_small_interior_routegroup", "Room01SmallInteriorRouteGroup"))
        if (auto* group = routes->GetComponent<SmallInteriorRouteGroup>()) AnimalThinkBase::SetRouteGroup(group);
    return true;
}

// The pet camera on the scene's main camera, following `pet`, with the camera collider.
void FollowWithCamera(engine::GameObject* pet) {
    engine::GameObject* main = engine::GameObject::Find("Main Camera");
    auto* camera = main->AddComponent<engine::Camera>();
    main->tag("MainCamera");
    auto* rig = engine::GameObject::Create("AnimalCamera")->AddComponent<AnimalCameraController>();
    rig->Init(pet->transform(), camera);
    if (engine::GameObject* collider = InstantiateTemplate("camera_collider", "CameraCollider"))
        if (auto* c = collider->GetComponent<CameraCollider>()) c->Parent(main->transform());
}

void BM_FurnishedRoom(benchmark::State& state) {
    const int cats = static_cast<int>(state.range(0));
    engine::Engine::Reset();
    engine::Animator::Reset();
    engine::Physics::Reset();
    engine::Log::SetEchoEnabled(false);
    engine::Random::InitState(7);
    RegisterGameTypes();
    AssetBundleLoader::Init();
    GameParam::LoadBuiltInParams();
    Master::Interior::Init(Language::en, "interior", nullptr, false);
    Master::RoomPattern::Init(Language::en, "room_pattern", nullptr, false);
    Master::RoomTheme::Init(Language::en, "room_theme", nullptr, false);
    AnimalThinkBase::LoadParams(nullptr, false);
    if (!AnimalThinkBase::StanceStandParam()) {
        state.SkipWithError("no mind tables in the built-in packages");
        return;
    }
    UserData::Reset();
    auto first = UserData::AddAnimalData(-1);
    RoomDataAccessorPtr room = UserData::userInfo().GetActiveRoom();
    // A bed, a cushion, a hurdle and a jack-in-the-box; catnip on the bed for the whole run.
    room->interiorIds = {1, 3, 14, 15};
    room->favoritePointParams = {{static_cast<int32_t>(FavoritePoint::LocationType::Interior), 0, FavoritePoint::Now() + 86400}};
    int interiors = 0;
    if (!first || !FurnishRoom(*room, interiors)) {
        state.SkipWithError("the first room could not be furnished from the built-in packages");
        return;
    }

    AnimalUtils::Loader loader;
    bool loaded = false;
    loader.LoadAnimalsAsync({{Animal::Cat, 0, 3, AnimalTail::Long}}, [&] { loaded = true; });
    if (!FramesUntil([&] { return loaded; })) {
        state.SkipWithError("no cat template in the built-in packages");
        return;
    }
    std::vector<engine::GameObject*> pets;
    for (int i = 0; i < cats; ++i) {
        engine::GameObject* pet = loader.Instantiate(0);
        if (!pet) {
            state.SkipWithError("the cat could not be made");
            return;
        }
        pet->transform()->position(glm::vec3(static_cast<float>(i % 3) - 1.0f, 0.0f, static_cast<float>(i / 3) - 1.0f));
        auto record = i == 0 ? first : std::make_shared<AnimalDataAccessor>(100 + i);
        record->Data().animal = Animal::Cat;
        record->Data().mood = AnimalMood::Normal;
        AnimalThinkBase::AttachThink(pet, record);
        pets.push_back(pet);
    }
    FollowWithCamera(pets[0]);
    for (int f = 0; f < 600; ++f) engine::Engine::Tick(static_cast<float>(kFrameSeconds));

    const bench::FrameTimes t = bench::TimeFrames(state, kFrameSeconds);
    double factor = t.frames * kFrameSeconds / t.seconds;
    state.counters["times_real_time"] = factor;
    std::printf("%d cat(s) living in the furnished room (%d large interiors): %.0f times real time (%.1f us per frame)\n",
                cats, interiors, factor, t.PerFrame() * 1e6);
    AnimalThinkBase::Reset();
    AnimalThinkBase::ResetInteriors();
    UserData::Reset();
    engine::Engine::Reset();
}
// A fixed number of frames, so the room is built once per figure.
BENCHMARK(BM_FurnishedRoom)->Arg(1)->Iterations(6000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FurnishedRoom)->Arg(9)->Iterations(1200)->Unit(benchmark::kMicrosecond);

}  // namespace
