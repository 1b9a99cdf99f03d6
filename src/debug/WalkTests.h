#pragma once
// The walk test scenes' components and the small scene components without behaviour.
// - WalkwayTest runs walks one after another in a scene of its own: 0.5 s after the previous walk's
//   manager is gone it instantiates the walk template and walks the first in-room pet (its object
//   in the room when it lives, else one loaded from its record) with the component's route
//   settings. It writes its personality, sex and walk level into a scratch copy of the pet's
//   record that only the walk sees, and keeps saving locked while it lives, so nothing the test or
//   its walks change reaches the files. Next to the game's own walk (a WalkwayController in the
//   scenes) it stays idle.
// - UIWalkTest drives the walk screen's gauges and buttons from the keyboard, without a walk.
// - cameraRigTest plays a timeline with a camera-rig track on the main camera.
// - DressChangeTest, ShopCameraTester and SetDummyData only carry their settings.
#include <memory>
#include <string>
#include <vector>

#include "content/AnimalEnums.h"
#include "core/WaitingBehaviour.h"
#include "debug/TestSceneSaveGuard.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/assets/DataAssets.h"
#include "pet/body/AnimalUtils.h"
#include "save/AnimalDataAccessor.h"

namespace Morvane {

class WalkController;
class WalkwayManager;

class WalkwayTest : public engine::Behaviour {
public:
    static constexpr float WAIT_SECONDS = 0.5f;
    static constexpr const char* TEMPORARY_POINT_NAME = "TemporaryPoint";

    std::shared_ptr<engine::TemplateAsset> WalkwayManagerObject;
    std::shared_ptr<engine::TemplateAsset> WalkwayPointManagerObject;
    std::string PointFileName;
    int SelectRouteNumber = 0;
    int SelectStartPoint = -1;
    DogType WalwayDogType = DogType::Shiba;
    CatType WalwayCatType = CatType::Mike;
    int DogColor = 0;
    AnimalCharacter WalkwayCharacter = AnimalCharacter::Honest;
    Sex WalkwaySex = Sex::Male;
    int WalkwayLevel = 1;
    bool _isPlayTutorial = false;
    bool _isUnfocusApplication = false;

    engine::Ref<engine::GameObject> _walkAnimal;
    engine::Ref<WalkwayManager> _walkManager;
    engine::Ref<engine::GameObject> _tempPointManager;

    engine::Routine OnStartWalkway(bool first);
    void DeleteTemporaryPoint();
    void CreateTemporaryPoint();

    // The record the running walk was handed (the scratch copy); null before the first walk.
    const AnimalDataAccessorPtr& WalkRecord() const { return _walkRecord; }

    static void RegisterType();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // The walking pet: the room's first pet object when it lives, else one loaded from `record`.
    engine::Routine TakeWalkAnimal(AnimalDataAccessorPtr record);

    AnimalDataAccessorPtr _walkRecord;
    std::shared_ptr<AnimalUtils::Loader> _loader;
    TestSceneSaveGuard _saveGuard;
};

class UIWalkTest : public engine::Behaviour {
public:
    // Handheld and camera flags per operation type 0 .. 3.
    static constexpr bool HANDHELD[4] = {false, false, true, true};
    static constexpr bool CAMERA[4] = {false, true, false, true};
    static constexpr float PARAM_SECONDS = 20.0f;  // holding P this long brings the gauges to their targets
    static constexpr float GAUGE_SECONDS = 10.0f;  // holding C this long fills the dash gauge

    engine::Ref<WalkController> _walkController;
    int _operationType = 0;
    float _paramValue = 0.0f;
    float _gaugeValue = 0.0f;

    static void RegisterType();

protected:
    void Start() override;
    void Update() override;

private:
    void SetParamValues();
};

// Plays a timeline whose camera-rig track drives the main camera: when it starts, the timeline
// object is made from its template, the main camera's object gets a camera-rig brain, the brain
// is bound to the output named like the timeline's camera-rig track, and the timeline plays.
// Without a template, a director on it or a main camera it does nothing.
class cameraRigTest : public engine::Behaviour {
public:
    std::shared_ptr<engine::TemplateAsset> timelineTemplate;

    engine::GameObject* Timeline() const { return _timeline.get(); }

    static void RegisterType();

protected:
    void Start() override;

private:
    engine::Ref<engine::GameObject> _timeline;
};

class DressChangeTest : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> _animals;
};

class ShopCameraTester : public WaitingBehaviour {};

class SetDummyData : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> _deactivateObjects;
};

// Registers the walk tests and the small components for scene data.
void RegisterWalkTestTypes();

}  // namespace Morvane
