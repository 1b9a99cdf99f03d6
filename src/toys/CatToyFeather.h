#pragma once
// CatToyFeather: the controller of feather play for one cat, on the root of the template
// "cat/cat_toy_feather"/"CatToyFeather" beside the feather camera, with the HUD (which makes the
// feather menu) and the hit effect below it. It walks the cat up to the camera (with the play's
// tutorial), lets the player choose a feather, runs the tempt loop (the rod in standby or
// tempting as the menu's play button says, the cat's strikes, rewards, wear, breaks and a new
// choice) and ends with the cat's mind back.
// The rules: `Feather` is counted once per play; every strike sequence is rewarded and counts
// `FeatherPunch`, whether it hit or not; the feather wears only on a hit and a record at N breaks
// on its N-th hit; leaving and choosing wait while the play button is on; a rod that cannot be
// made leaves no rod, and the choice opens again (without any feather owned the play waits at
// the top buttons instead); the room's callback runs once.
#include <functional>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "content/CacheLoader.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/assets/DataAssets.h"
#include "save/AnimalDataAccessor.h"

namespace Morvane {

class CatToyFeatherAnimal;
class CatToyFeatherAttackSettings;
class CatToyFeatherCamera;
class CatToyFeatherHUD;
class CatToyFeatherObject;
class CatToyFeatherTemptSettings;

class CatToyFeather : public engine::Behaviour {
public:
    static constexpr const char* kName = "CatToyFeather";
    static constexpr const char* TITLE_TEXT_ID = "Button_Minus_HowToPlay";
    static constexpr float kApproachMps = 1.0f;
    static constexpr float kNearRangeWithoutCamera = 0.5f;

    // What the feather menu writes; the one-shot callbacks are cleared once invoked.
    struct CatchToyFeatherCommand {
        bool Select = false;
        bool Quit = false;
        bool Play = false;
        glm::vec2 FeatherPosition{0.0f};
        std::function<void()> OnPlayStart;
        std::function<void()> OnPlayEnd;
        std::function<void()> OnToyBreak;
    };

    // ---- tuning
    engine::Ref<engine::GameObject> ToyObjectPin;
    glm::vec3 ToyObjectPinOffset{0.0f};
    glm::vec2 VerticalLimit{-25.0f, 25.0f};
    glm::vec2 HorizontalLimit{-25.0f, 25.0f};
    glm::vec3 FeatherOffset{0.0f, -0.07f, 0.1f};
    glm::vec3 StandbyDirecion{-45.0f, 0.0f, 0.0f};
    std::shared_ptr<CatToyFeatherTemptSettings> TempSettings;
    std::shared_ptr<const CatToyFeatherAttackSettings> AttackSettings;
    float AvoidnceContinueValue = 5.0f;
    float KeepTemptTime = 5.0f;
    std::vector<glm::vec2> AttackReadyTimes = std::vector<glm::vec2>(5, glm::vec2(0.0f));

    // ---- the menu's side
    // Called once the tutorial has ended or was not due (at once when that was before).
    void OnTutorialFinish(std::function<void()> action);
    CatchToyFeatherCommand _command;

    void StartFeatherToy(engine::GameObject* animal, AnimalDataAccessorPtr accessor, std::function<void()> finishNotify);
    CatToyFeatherCamera* FeatherCamera() const { return _featherCamera.get(); }
    glm::vec2 FeatherDirection() const;

    // ---- virtual operations
    virtual engine::Routine CreateNewCatToyFeather(int toyID);
    virtual engine::Routine LoadAssetBundle(int toyID, std::function<void(std::shared_ptr<engine::TemplateAsset>)> loadNotify);
    virtual engine::Routine DecreaseToyDurable(std::function<void(bool)> finishNotify);

    // ---- what the play holds
    engine::GameObject* Animal() const { return _targetAnimal.get(); }
    CatToyFeatherHUD* HUD() const { return _featherHUD.get(); }
    CatToyFeatherAnimal* FeatherAnimal() const { return _featherAnimal.get(); }
    CatToyFeatherObject* CurrentFeather() const { return _currentFeather.get(); }
    bool IsCreating() const { return _createFeather.IsRunning(); }
    bool IsTempting() const { return _tempting; }

    static void RegisterType();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine OnStartFeatherToy();
    engine::Routine OnWaitApproach();
    engine::Routine OnInitializeFeatherSelect();
    engine::Routine OnFeatherSelect();
    engine::Routine OnTemptAnimal();
    engine::Routine OnAvoidanceAnimal();
    engine::Routine WaitWithoutFeather();
    void SelectFeather(int toyID);
    void RunPlayCallbacks();
    void SetNextStance(int stance);
    void FinishFeatherToy();
    engine::Routine OnFinishFeatherToy();

    engine::Ref<engine::GameObject> _targetAnimal;
    AnimalDataAccessorPtr _animalAccessor;
    std::function<void()> _finishNotify;
    bool _initialized = false;
    engine::Ref<CatToyFeatherAnimal> _featherAnimal;
    engine::Ref<CatToyFeatherCamera> _featherCamera;
    engine::Ref<CatToyFeatherHUD> _featherHUD;
    engine::Ref<CatToyFeatherObject> _currentFeather;
    engine::RoutineHandle _createFeather;
    std::function<void()> _onTutorialFinish;
    bool _tutorialEnded = false;
    bool _attackedAnimal = false;
    bool _tempting = false;
    bool _finishing = false;
    CacheLoader<engine::TemplateAsset> _toyCache;
};

}  // namespace Morvane
