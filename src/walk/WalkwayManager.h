#pragma once
// WalkwayManager: runs one walk from its start to its end, as the root of the manager template
// the walk scene loads. It takes the pet over (its mind detached, the led-pet move forced on it),
// copies its tuning to the move, draws the purpose and the point table, files the treasure
// table, chooses a route, places the event points, lights the pet at night, plays the
// exploration tutorial and the start dialog, and then loops between walking and the finish
// question until the player goes home. It also serves the treasure lottery of the dig spots.
// The rules: routes are drawn among the registered routes themselves (every route alike); the
// walk's analytics counters are updated before the finish callback starts the save.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/assets/DataAssets.h"
#include "engine/physics/Collider.h"
#include "save/AnimalDataAccessor.h"
#include "walk/WalkwayParams.h"

namespace Morvane {

class WalkwayAnimal;
class WalkwayAnimalController;
class WalkwayHUD;
class WalkwayRopeLead;
class WalkwayRouteManager;

class WalkwayManager : public engine::Behaviour {
public:
    std::shared_ptr<engine::TemplateAsset> WalkwayPointManagerObject;
    std::shared_ptr<engine::TemplateAsset> WalkwaySpotLightObject;
    float WalkSpeed = 0.75f;
    float DashSpeed = 1.7f;
    float InterruptRun = 0.5f;
    float StaminaConsumeRate = 10.0f;
    float StaminaRecoverRate = 10.0f;
    float StanimaRecoverRest = 2.0f;
    float StaminaRecoverWait = 1.0f;
    float TiredTime = 10.0f;
    float StaminaRecoverInterrupt = 50.0f;
    glm::vec2 JoyfulTimeReset{10.0f, 20.0f};
    glm::vec2 AdressIntervalReset{5.0f, 5.0f};
    float GratificationUnit_Walk = 10.0f;
    float GratificationUnit_Dash = 10.0f;
    float GratificationUnit_Rest = 10.0f;
    float DirtyDemeritTime = 10.0f;

    void StartWalkway(engine::GameObject* animal, AnimalDataAccessorPtr accessor, const std::string& pointName,
                      int routeNumber, int startPoint, std::function<void()> finishNotify);
    // An item id found in `groupID`, or -1; `itemNum` the amount (0 with nothing).
    int LotteryTreasure(int groupID, int& itemNum) const {
        std::optional<int> walkLv;
        if (_animalDataAccessor) walkLv = _animalDataAccessor->Data().walkLv;
        return _walkwayTreasure.Lottery(groupID, walkLv, itemNum);
    }
    // A loaded scene's name carries "_night".
    bool CheckNeedSpotLight() const;
    // The route registered under `number`, else the first registered one that still exists.
    WalkwayRouteManager* ChooseRoute(int number) const;
    // Draws a route number among the registered routes (every route alike) when `number` is
    // negative; otherwise keeps it.
    int DrawRouteNumber(int number) const;

    engine::Routine OnStartWalkway();
    engine::Routine LotteryPurpose(std::function<void(const WalkwayPurposeParam*)> notify);
    engine::Routine LotteryPoint(std::function<void(std::shared_ptr<WalkwayPointParamSO>)> notify);
    engine::Routine LoadTreasureFile();
    engine::Routine OnPreviousStartWalkway();
    engine::Routine OnFinishWalkway();

    static void RegisterType();

    std::vector<std::string> _walkwayPointNames = {""};
    bool _initialized = false;
    engine::Ref<WalkwayAnimal> _walkwayAnimal;
    engine::Ref<WalkwayAnimalController> _walkwayController;
    engine::Ref<WalkwayHUD> _walkwayHUD;
    engine::Ref<WalkwayRopeLead> _walkwayLead;
    engine::Ref<engine::GameObject> _targetAnimal;
    AnimalDataAccessorPtr _animalDataAccessor;
    int _routeNumber = -1;
    int _startPoint = -1;
    std::string _walkwayPointName;
    WalkwayTreasureTable _walkwayTreasure;
    std::function<void()> _finishNotify;
    std::map<int, engine::Ref<WalkwayRouteManager>> _walkwayRoute;
    std::vector<engine::Ref<engine::Collider>> _sceneColliders;

protected:
    void Start() override;

private:
    // Takes the scene's colliders and routes (the statues' colliders with them).
    void ScanScene();
    void RemovePetColliders();
    void CopyTuning(WalkwayAnimal& pet) const;
    void StartFinishQuestion();

    WalkwayPurposeParam _purpose;  // the drawn purpose (the pet holds its own copy)
    std::shared_ptr<WalkwayPointParamSO> _pointTable;
};

}  // namespace Morvane
