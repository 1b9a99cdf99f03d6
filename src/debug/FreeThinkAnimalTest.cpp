/*
 * Drives one pet and the main camera from the keyboard. Start runs a routine that waits for the
 * extra scenes and then starts an endless key loop. A stance key makes that loop await a command
 * routine, which detaches the pet's mind, sends the configured state to a dispatcher and waits for
 * its notification. Yaw and range live in the loop, not in the component.
 */
#include "debug/FreeThinkAnimalTest.h"

#include <algorithm>
#include <memory>

#include "debug/AdditionScenes.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/MathUtil.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "pet/body/motion/AnimalMoveManager.h"
#include "pet/body/motion/AnimalMoves.h"
#include "pet/mind/AnimalThinkBase.h"

namespace Morvane {
namespace {

using engine::Input;
using engine::KeyCode;

void Place(engine::Transform& camera, float yaw, float range) {
    camera.localRotation(engine::Euler({FreeThinkAnimalTest::kPitch, yaw, 0.0f}));
    // The position is derived from the rotation just written, so the rotation has to be set first;
    // both are relative to the camera's parent.
    camera.localPosition(FreeThinkAnimalTest::CameraLocalPosition(camera.localRotation(), range));
}

// A think state from data: its number, or its member name.
template <class State>
State StateFrom(const nlohmann::json& j) {
    // A name must match exactly, and its index in the list becomes the state's value, so the names
    // must stand in enumerator order.
    if (j.is_string()) {
        const auto names = ThinkStateNames<State>();
        for (size_t i = 0; i < names.size(); ++i)
            if (names[i] == j.get<std::string>()) return static_cast<State>(i);
        engine::Log::Warning("FreeThinkAnimalTest: no think state " + j.get<std::string>());
        return static_cast<State>(0);
    }
    const int value = j.get<int>();
    // Out-of-range numbers are pulled to the nearest end: with six names, 9 becomes 5 and -2
    // becomes 0.
    return static_cast<State>(std::clamp(value, 0, static_cast<int>(ThinkStateNames<State>().size()) - 1));
}

template <class State>
std::string StateName(State state) {
    return std::string(ThinkStateNames<State>()[static_cast<size_t>(state)]);
}

}  // namespace

glm::vec3 FreeThinkAnimalTest::CameraLocalPosition(const glm::quat& localRotation, float range) {
    // With no rotation and range 1.5 this gives (0, 0.375, -1.5). The lift is added after the
    // rotation, so it stays along the parent's up axis.
    return localRotation * glm::vec3(0.0f, 0.0f, -1.0f) * range + glm::vec3(0.0f, 0.25f * range, 0.0f);
}

void FreeThinkAnimalTest::Start() { StartRoutine(StartFreeThinkAnimalTest()); }

engine::Routine FreeThinkAnimalTest::StartFreeThinkAnimalTest() {
    co_await LoadAdditionScenes(AdditionScenes);
    StartRoutine(UpdateFreeThinkAnimalTest());
}

engine::Routine FreeThinkAnimalTest::UpdateFreeThinkAnimalTest() {
    float range = kStartRange;
    float yaw = 0.0f;
    for (;;) {
        engine::GameObject* pet = TargetAnimal.get();
        if (Input::GetKeyDown(KeyCode::A)) co_await OnChangeStandThink();
        if (Input::GetKeyDown(KeyCode::S)) co_await OnChangeSitThink();
        if (Input::GetKeyDown(KeyCode::D)) co_await OnChangeLieThink();
        if (Input::GetKeyDown(KeyCode::F)) co_await OnChangeSleepThink();
        if (Input::GetKeyDown(KeyCode::G)) AnimalThinkBase::AttachThink(pet, nullptr, false);
        // Fetched after the stance commands, whose waits can span frames, so the steps below use
        // the current main camera.
        engine::Camera* main = engine::Camera::main();
        engine::Transform* camera = main ? main->transform() : nullptr;
        if (Input::GetKeyDown(KeyCode::H)) {
            AnimalThinkBase::AnimalCall(pet);
            // Without a parent the orbit block below is skipped, so the arrows do nothing until
            // the camera is hung again.
            if (camera) camera->SetParent(nullptr, true);
        }
        if (Input::GetKeyDown(KeyCode::J)) AnimalThinkBase::RestartThink(pet);
        if (Input::GetKeyDown(KeyCode::K)) {
            if (AnimalMoveManager* manager = AnimalMoveManager::GetMoveManager(pet))
                manager->ChangeAnimalMoveForce<AnimalMoveForceIdle>(nullptr, nullptr);
        }
        // Pressing C while already hung on this pet changes nothing, so the yaw is kept. SetParent
        // comes before Place because Place writes local values.
        if (Input::GetKeyDown(KeyCode::C) && camera && pet && camera->parent() != pet->transform()) {
            camera->SetParent(pet->transform(), false);
            Place(*camera, 0.0f, range);
            yaw = 0.0f;
        }
        // At 60 frames a second a held arrow turns the camera 3 degrees a frame; going from the
        // nearest to the farthest range takes 4 seconds.
        if (camera && camera->parent()) {
            const float dt = engine::Time::deltaTime();
            if (Input::GetKey(KeyCode::LeftArrow)) yaw -= kYawSpeed * dt;
            if (Input::GetKey(KeyCode::RightArrow)) yaw += kYawSpeed * dt;
            if (Input::GetKey(KeyCode::UpArrow)) range = std::max(range - kRangeSpeed * dt, kMinRange);
            if (Input::GetKey(KeyCode::DownArrow)) range = std::min(range + kRangeSpeed * dt, kMaxRange);
            Place(*camera, yaw, range);
        }
        co_await engine::NextFrame();
    }
}

template <class State>
engine::Routine FreeThinkAnimalTest::ChangeThink(void (*dispatch)(engine::GameObject*, State, int, float, ThinkFinishNotify),
                                                 State state, const char* text) {
    engine::GameObject* pet = TargetAnimal.get();
    AnimalThinkBase::DetachThink(pet);
    // Owned by both this routine and the callback, so the flag outlives whichever goes first. A
    // notification during the dispatch itself clears it before the loop, which then waits no
    // frame.
    auto waiting = std::make_shared<bool>(true);
    // Heard once the move manager has installed and set up the new move (at once without a pet).
    dispatch(pet, state, CountinueCnt, kStanceParameter, [waiting](AnimalThinkStanceBase*) { *waiting = false; });
    while (*waiting) co_await engine::NextFrame();
    // The reference is read again because the pet may have gone while frames passed.
    engine::Log::Info((TargetAnimal ? TargetAnimal->name() : std::string("(no pet)")) + text + StateName(state));
}

engine::Routine FreeThinkAnimalTest::OnChangeStandThink() {
    // The state is passed by value at the call, while CountinueCnt is read when the routine
    // reaches the dispatch.
    return ChangeThink(&AnimalThinkStand::ChangeStandThinkAnimal, StandThinkState, " : ChangeStandState : ");
}
engine::Routine FreeThinkAnimalTest::OnChangeSitThink() {
    return ChangeThink(&AnimalThinkSit::ChangeSitThinkAnimal, SitThinkState, " : ChangeSitState : ");
}
engine::Routine FreeThinkAnimalTest::OnChangeLieThink() {
    return ChangeThink(&AnimalThinkLie::ChangeLieThinkAnimal, LieThinkState, " : ChangeLieState : ");
}
engine::Routine FreeThinkAnimalTest::OnChangeSleepThink() {
    return ChangeThink(&AnimalThinkSleep::ChangeSleepThinkAnimal, SleepThinkState, " : ChangeSleepState : ");
}

void FreeThinkAnimalTest::RegisterType() {
    using T = FreeThinkAnimalTest;
    engine::ComponentRegistry::Register<T>("FreeThinkAnimalTest")
        .Field("AdditionScenes", &T::AdditionScenes)
        .Field("TargetAnimal", &T::TargetAnimal)
        .Field("StandThinkState", [](T& t, const nlohmann::json& j) { t.StandThinkState = StateFrom<AnimalThinkStand::ThinkState>(j); })
        .Field("SitThinkState", [](T& t, const nlohmann::json& j) { t.SitThinkState = StateFrom<AnimalThinkSit::ThinkState>(j); })
        .Field("LieThinkState", [](T& t, const nlohmann::json& j) { t.LieThinkState = StateFrom<AnimalThinkLie::ThinkState>(j); })
        .Field("SleepThinkState", [](T& t, const nlohmann::json& j) { t.SleepThinkState = StateFrom<AnimalThinkSleep::ThinkState>(j); })
        .Field("CountinueCnt", &T::CountinueCnt);
}

}  // namespace Morvane
