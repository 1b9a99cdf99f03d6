/*
 * Runs repeated test walks, drives the walk screen from the keyboard and plays a camera timeline,
 * each in its own component. The walks form a loop: OnStartWalkway clears the last manager, waits,
 * prepares record and pet and starts a new manager, whose finish callback starts OnStartWalkway
 * again. Manager, pet and record copy are members, so they carry over from one pass to the next.
 * The keyboard test turns held time into gauge values, and its targets in Start have to agree with
 * the factors in SetParamValues. RegisterWalkTestTypes makes all the types known to scene data.
 */
#include "debug/WalkTests.h"

#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/animation/PlayableDirector.h"
#include "engine/assets/ObjectTree.h"
#include "engine/camera/CameraBrain.h"
#include "engine/render/Camera.h"
#include "pet/body/AnimalController.h"
#include "save/UserData.h"
#include "walk/WalkController.h"
#include "walk/WalkwayController.h"
#include "walk/WalkwayManager.h"
#include "walk/WalkwayPointManager.h"

namespace Morvane {

// ---- WalkwayTest ------------------------------------------------------------------------------

void WalkwayTest::Start() {
    // Saving is locked before anything else, so the first walk already runs under the guard.
    // OnDestroy releases it.
    _saveGuard.Lock();
    DeleteTemporaryPoint();
    StartRoutine(OnStartWalkway(false));
}

void WalkwayTest::OnDestroy() { _saveGuard.Unlock(); }

// One pass of the loop. Each early return ends the loop for good, because only a finished walk's
// callback starts the next pass. The argument is not read.
engine::Routine WalkwayTest::OnStartWalkway(bool) {
    if (_walkManager) engine::Object::Destroy(_walkManager->gameObject());
    _walkManager = nullptr;
    // The current frame's time is taken off before the first wait. At 0.25 s per frame, left goes
    // 0.5, 0.25, waits one frame, reaches 0 and leaves; a single frame of 0.5 s or more passes
    // without waiting.
    for (float left = WAIT_SECONDS;;) {
        left -= engine::Time::deltaTime();
        if (left <= 0.0f) break;
        engine::WaitFrames frame(1);
        co_await frame;
    }
    // Checked after the wait rather than before it, so a game walk that appeared in the meantime
    // also stops the test.
    if (engine::Object::FindObjectOfType<WalkwayController>(false) != nullptr) co_return;
    if (!WalkwayManagerObject) co_return;
    const std::vector<int> ids = UserData::GetInRoomAnimalIds();
    // The record is null when no pet is in a room or none is found for the first id; both cases
    // end in the warning below.
    AnimalDataAccessorPtr record = ids.empty() ? nullptr : UserData::GetAnimalData(ids.front());
    if (!record) {
        engine::Log::Warning("WalkwayTest: no pet in a room to walk");
        co_return;
    }
    // The walk sees a copy: the test's traits never reach the player's pet.
    _walkRecord = std::make_shared<AnimalDataAccessor>(record->Data());
    // The copy is made afresh on each pass, so what one walk changed in it does not carry into the
    // next. The settings are read again too, and an edit made between walks takes effect.
    _walkRecord->Data().character = WalkwayCharacter;
    _walkRecord->Data().sex = WalkwaySex;
    _walkRecord->Data().walkLv = WalkwayLevel;
    // A pet already held is used again, so loading happens at most once while it lives. The
    // routine gets the original record, from which it only reads the kind and colour.
    if (!_walkAnimal) {
        engine::Routine take = TakeWalkAnimal(record);
        co_await take;
    }
    engine::GameObject* object = engine::Instantiate(WalkwayManagerObject);
    WalkwayManager* manager = object ? object->GetComponent<WalkwayManager>() : nullptr;
    if (manager == nullptr) co_return;
    // Kept so that the next pass can destroy this manager.
    _walkManager = manager;
    // The callback belongs to the walk and may fire after this component is gone. It holds a
    // checked reference, and in that case starts nothing.
    engine::Ref<WalkwayTest> self(this);
    manager->StartWalkway(_walkAnimal.get(), _walkRecord, PointFileName, SelectRouteNumber, SelectStartPoint, [self] {
        if (self) self->StartRoutine(self->OnStartWalkway(false));
    });
}

// The record is taken by value, so the routine's own copy of the pointer keeps it alive across the
// wait, while data refers into it.
engine::Routine WalkwayTest::TakeWalkAnimal(AnimalDataAccessorPtr record) {
    const auto& pets = AnimalUtils::_inRoomAnimals;
    if (!pets.empty() && pets.front()) {
        _walkAnimal = pets.front();
    } else {
        // Stored in a member, so the loader lives on after the routine has ended.
        _loader = std::make_shared<AnimalUtils::Loader>();
        // Shared with the callback, which can then set it whether or not the routine still exists.
        auto loaded = std::make_shared<bool>(false);
        const auto& data = record->Data();
        _loader->LoadAnimalsAsync({{data.animal, data.typeInAnimal, data.color}}, [loaded] { *loaded = true; });
        engine::WaitUntil arrived([loaded] { return *loaded; });
        co_await arrived;
        // Index 0 is the only pet that was requested. If nothing could be made, _walkAnimal stays
        // null.
        engine::GameObject* pet = _loader->Instantiate(0);
        if (pet != nullptr) {
            // Only a loaded pet is moved to the origin and turned to no rotation; a pet taken from
            // the room keeps its place.
            pet->transform()->position(glm::vec3(0.0f));
            pet->transform()->rotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        }
        _walkAnimal = pet;
    }
    // Applies to both branches, since a pet taken from the room may have had its controller
    // switched off.
    if (auto* controller = _walkAnimal ? _walkAnimal->GetComponent<AnimalController>() : nullptr) controller->SetEnabled(true);
}

// The points are cleared first, while their manager still exists. Setting the reference to null
// makes a second call do nothing.
void WalkwayTest::DeleteTemporaryPoint() {
    if (!_tempPointManager) return;
    if (auto* points = _tempPointManager->GetComponent<WalkwayPointManager>()) points->ClearAllPoints();
    engine::Object::Destroy(_tempPointManager.get());
    _tempPointManager = nullptr;
}

// Reuses an existing object, so repeated calls make only one. An instance without the point
// manager component is destroyed at once; afterwards a held object is one that has the component.
void WalkwayTest::CreateTemporaryPoint() {
    if (!WalkwayPointManagerObject) return;
    if (!_tempPointManager) {
        _tempPointManager = engine::Instantiate(WalkwayPointManagerObject);
        if (_tempPointManager) _tempPointManager->name(TEMPORARY_POINT_NAME);
    }
    if (_tempPointManager && _tempPointManager->GetComponent<WalkwayPointManager>() == nullptr) {
        engine::Object::Destroy(_tempPointManager.get());
        _tempPointManager = nullptr;
    }
}

void WalkwayTest::RegisterType() {
    using T = WalkwayTest;
    // The strings follow the members' spelling exactly, odd ones included. Correcting one here
    // alone would cut it off from the scene data that uses it.
    engine::ComponentRegistry::Register<T>("WalkwayTest")
        .Field("WalkwayManagerObject", &T::WalkwayManagerObject)
        .Field("WalkwayPointManagerObject", &T::WalkwayPointManagerObject)
        .Field("PointFileName", &T::PointFileName)
        .Field("SelectRouteNumber", &T::SelectRouteNumber)
        .Field("SelectStartPoint", &T::SelectStartPoint)
        .Field("WalwayDogType", &T::WalwayDogType)
        .Field("WalwayCatType", &T::WalwayCatType)
        .Field("DogColor", &T::DogColor)
        .Field("WalkwayCharacter", &T::WalkwayCharacter)
        .Field("WalkwaySex", &T::WalkwaySex)
        .Field("WalkwayLevel", &T::WalkwayLevel)
        .Field("_isPlayTutorial", &T::_isPlayTutorial)
        .Field("_isUnfocusApplication", &T::_isUnfocusApplication);
}

// ---- UIWalkTest -------------------------------------------------------------------------------

void UIWalkTest::Start() {
    // Without a walk screen the reference stays null, and Update then ignores all keys.
    _walkController = engine::Object::FindObjectOfType<WalkController>(false);
    WalkController* walk = _walkController.get();
    if (walk == nullptr) return;
    walk->Open();
    // Targets 1000, 2 and 5 are the factors used in SetParamValues; change them together, or the
    // gauges no longer fill in PARAM_SECONDS. The two false flags match operation type 0, the
    // starting value of _operationType.
    walk->SetWalkParameTargetRange(1000);
    walk->SetWalkParameTargetFound(2);
    walk->SetWalkParameTargetMarking(5);
    walk->ChangeOperationsHandheld(false);
    walk->ChangeOperationCamera(false);
}

void UIWalkTest::Update() {
    using engine::Input;
    using engine::KeyCode;
    WalkController* walk = _walkController.get();
    if (walk == nullptr) return;
    const float dt = engine::Time::deltaTime();
    if (Input::GetKeyDown(KeyCode::F)) {
        if (walk->openState) walk->Close();
        else walk->Open();
    }
    if (Input::GetKeyDown(KeyCode::O)) {
        // Steps through 0, 1, 2, 3 and back to 0, as (3 + 1) % 4 is 0. The type indexes both flag
        // tables, so the 4 must equal their length.
        _operationType = (_operationType + 1) % 4;
        walk->ChangeOperationsHandheld(HANDHELD[_operationType]);
        walk->ChangeOperationCamera(CAMERA[_operationType]);
    }
    // Acts on every frame while held, unlike the keys read with GetKeyDown. The value has no upper
    // limit here: 40 s of holding asks for twice each target.
    if (Input::GetKey(KeyCode::P)) {
        _paramValue += dt;
        SetParamValues();
    }
    // Both accumulators are cleared along with the display; otherwise the next P or C would jump
    // back to the old level.
    if (Input::GetKeyDown(KeyCode::R)) {
        _paramValue = 0.0f;
        SetParamValues();
        _gaugeValue = 0.0f;
        walk->SetDashGauge(0.0f);
    }
    if (Input::GetKeyDown(KeyCode::Z)) {
        walk->PressedRestButton();
        walk->PressedDashButton();
    }
    // A and Q differ in the first two flags; the third is true in both.
    if (Input::GetKeyDown(KeyCode::A)) walk->SetButtonState(true, true, true);
    if (Input::GetKeyDown(KeyCode::Q)) walk->SetButtonState(false, false, true);
    if (Input::GetKey(KeyCode::C)) {
        _gaugeValue += dt;
        // Passes a share of the full gauge: 5 s of holding gives 0.5, and beyond 10 s it exceeds
        // 1.
        walk->SetDashGauge(_gaugeValue / GAUGE_SECONDS);
    }
}

// Needs a living walk screen, which Update has checked before calling. Fractions are cut, not
// rounded: after 5 s the share is 0.25, giving range 250, found 0 (from 0.5) and marking 1 (from
// 1.25).
void UIWalkTest::SetParamValues() {
    WalkController* walk = _walkController.get();
    const float share = _paramValue / PARAM_SECONDS;
    walk->SetWalkParameCurrentRange(static_cast<int>(std::trunc(share * 1000.0f)));
    walk->SetWalkParameCurrentFound(static_cast<int>(std::trunc(share * 2.0f)));
    walk->SetWalkParameCurrentMarking(static_cast<int>(std::trunc(share * 5.0f)));
}

void UIWalkTest::RegisterType() { engine::ComponentRegistry::Register<UIWalkTest>("UIWalkTest"); }

// ---- small components -------------------------------------------------------------------------

// ---- cameraRigTest ----------------------------------------------------------------------------

void cameraRigTest::Start() {
    engine::GameObject* timeline = timelineTemplate ? engine::Instantiate(timelineTemplate) : nullptr;
    // Stored before the checks, so Timeline() returns the object even when the start is given up
    // below.
    _timeline = engine::Ref<engine::GameObject>(timeline);
    auto* director = timeline ? timeline->GetComponent<engine::PlayableDirector>() : nullptr;
    engine::Camera* main = engine::Camera::main();
    if (!director || !main) {
        engine::Log::Warning("cameraRigTest: no timeline or no main camera");
        return;
    }
    auto* brain = main->gameObject()->AddComponent<engine::CameraBrain>();
    const int track = director->FindOutputOfType(engine::CameraBrain::TRACK_TYPE);
    // A negative index means the timeline has no such track; it then plays without a binding.
    if (track >= 0)
        director->SetGenericBinding(director->FindOutput(director->outputs[static_cast<size_t>(track)]), brain->gameObject());
    // Played only after the binding, so the track has its target from the start.
    director->Play();
}

void cameraRigTest::RegisterType() {
    engine::ComponentRegistry::Register<cameraRigTest>("cameraRigTest").Field("timelineTemplate", &cameraRigTest::timelineTemplate);
}

// The first three types register themselves; the others have no RegisterType of their own and are
// entered here.
void RegisterWalkTestTypes() {
    using engine::ComponentRegistry;
    WalkwayTest::RegisterType();
    UIWalkTest::RegisterType();
    cameraRigTest::RegisterType();
    ComponentRegistry::Register<DressChangeTest>("DressChangeTest").Field("_animals", &DressChangeTest::_animals);
    ComponentRegistry::Register<ShopCameraTester>("ShopCameraTester");
    ComponentRegistry::Register<SetDummyData>("SetDummyData").Field("_deactivateObjects", &SetDummyData::_deactivateObjects);
}

}  // namespace Morvane
