#pragma once
// FlyingDiskGameManager: one disc competition. The player's dog (thrown to by the player) plays
// against two computer opponents, each competitor on its own FlyingDiskManager, all at the same
// time. The match plays the opening (the additive scene "EventDiscdock"), the rules tutorial the
// first time, the countdown, then runs the clock: catch points add up per competitor, the last
// HiddenPointTime seconds hide the opponents' scores and every rank, time-up stops the throwers;
// then it ranks the player's dog, stages the reward scene (the trophy for a win), lets the
// reward window pay out, counts the analytics and waits for the player to leave the results.
// A manual quit ends the match at once with a message and no reward.
// The rules: ties go to the player (a stable order with the player first); catches after
// time-up, or from a manager that is not in the match, add nothing; the hide happens once, in
// the frame that crosses HiddenPointTime; the results come at least TimeupDispTimeMin after
// time-up; the finish callback is called exactly once. The two opponents never share an owner.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "content/master/Master.h"
#include "content/param/PlayTables.h"
#include "engine/audio/AudioClip.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "save/AnimalDataAccessor.h"
#include "scene/FlyingDiskClassSettings.h"
#include "toys/EnjoyToyManager.h"

namespace Morvane {

class CatchToyHUD_FlyingDiskGame;
class FlyingDiskManager;

class FlyingDiskGameManager : public engine::Behaviour {
public:
    using FlyingDiskClass = FlyingDiskClassSettings::FlyingDiskClass;
    using EnemyParam = Master::DiscGameDogs::Holder;

    static constexpr const char* OPENING_SCENE = "EventDiscdock";
    static constexpr const char* OPENING_TAG = "DiscGameOpening";
    static constexpr int ENEMY_COUNT = 2;

    // Requests of the disc menu: the player has left the results; called once they are shown.
    struct Command {
        bool Exit = false;
        std::function<void()> OnResultExit;
    };

    // The clock and the points of one match (competitor 0 is the player, 1 and 2 the opponents
    // in slot order; entries are kept in the order they were added).
    struct MatchState {
        struct Entry {
            const FlyingDiskManager* manager = nullptr;
            int competitor = 0;
            int points = 0;
        };
        // What one clock step crossed.
        struct Step {
            bool hidden = false;  // the remaining time fell below the hidden-point time
            bool timeup = false;  // the remaining time reached 0 (never on a manual quit)
        };

        std::vector<Entry> pointDict;
        float remainTime = 0.0f;
        bool playerFinish = false;
        std::vector<bool> enemyFinish;
        bool manualQuit = false;
        bool wait = false;

        void Add(const FlyingDiskManager* manager, int competitor);
        Entry* Find(const FlyingDiskManager* manager);
        // Adds a catch's points; the new total, or -1 when the catch counts for nothing (time
        // is up, or the manager is not in the match).
        int AddPoints(const FlyingDiskManager* manager, int points);
        bool AllFinished() const;
        // One frame of the clock (a manual quit first sets the clock to 0).
        Step Advance(float deltaTime, int hiddenPointTime);
        // The player's rank: entries with strictly more points than the player come first.
        int Rank() const;
    };

    // ---- tuning (the template's values)
    engine::Ref<FlyingDiskManager> PlayerManager;
    std::vector<engine::Ref<FlyingDiskManager>> EnemyManagers = std::vector<engine::Ref<FlyingDiskManager>>(ENEMY_COUNT);
    bool IsResetLocationMode = false;
    int LimitTime = 180;
    int HiddenPointTime = 30;
    float TimeupDispTimeMin = 3.0f;
    glm::vec3 RewardCameraPosition{0.0f};
    glm::vec3 RewardCameraRotation{0.0f};
    glm::vec3 TrophyPosition{0.0f};
    glm::vec3 TrophyRotation{0.0f};

    // ---- the rules
    // The class's table row: the first row whose lv is the class (a class outside 1..4 looks for
    // lv 0); none without one.
    static const DiscGameParam* ClassRow(FlyingDiskClass gameClass);
    // The class's disc ids: every id of its row's list that is 0 or more, in order.
    static std::vector<int> GameDiskIds(FlyingDiskClass gameClass);
    static std::string TrophyName(FlyingDiskClass gameClass);
    // The music of the class (none for a value outside the classes).
    static engine::AudioClipPtr GameMusic(FlyingDiskClass gameClass);
    // The opponents of a class: two DiscGameDogs rows of different owners (none when the class
    // has no such pair).
    static void LotteryEnemyDogs(FlyingDiskClass gameClass, EnemyParam& weakParam, EnemyParam& strongParam);
    // The champion counter (rank 0 only) and the class's match counter, as analytics events and
    // in the lifetime counters.
    static void CountMatch(FlyingDiskClass gameClass, int rank);

    // ---- set-up (the scene controller)
    void SetFlyingDiskAnimal(const CatchToyAnimalData& player, const std::vector<CatchToyAnimalData>& enemies);
    void SetFlyingDiskAnimal_Player(const CatchToyAnimalData& player);
    void AddFlyingDiskAnimal_Enemy(const CatchToyAnimalData& enemy);
    void SetEnemyParameter(int index, EnemyParam row, int level);
    void StartFlyingDiskGame(FlyingDiskClass gameClass, std::function<void()> finishNotify);

    Command& GetCommand() { return _command; }
    CatchToyHUD_FlyingDiskGame* ToyHUD() const { return _toyHUD.get(); }
    const MatchState* State() const { return _match.get(); }
    FlyingDiskClass CurrentGameClass() const { return _currentGameClass; }
    int ResultRank() const { return _rank; }

    static void RegisterType();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::vector<FlyingDiskManager*> PresentManagers() const;
    engine::Routine OnFlyingDiskGameLoadOpening();
    void FlyingDiskGameStartOpening();
    void OnFinishedOpening();
    engine::Routine OnStartFlyingDiskGame();
    // Whether `holds` is true of every manager of the match that has not finished.
    bool EveryUnfinished(bool (FlyingDiskManager::*holds)() const) const;
    engine::Routine OnWaitPreparedThrowers();
    engine::Routine OnWaitReadyManagers();
    engine::Routine OnGameClock();
    engine::Routine OnGameResult(float timeupMoment);
    engine::Routine OnManualQuit();
    engine::Routine LoadTrophy();
    void OnCatch(FlyingDiskManager* manager, int points);
    void Finish();

    bool _initialized = false;
    FlyingDiskClass _currentGameClass = FlyingDiskClass::BEGINNER;
    engine::Ref<CatchToyHUD_FlyingDiskGame> _toyHUD;
    std::function<void()> _finishNotify;
    std::array<engine::Ref<engine::GameObject>, 3> _openingAnimals;
    AnimalDataAccessorPtr _openingAnimalData;
    std::array<EnemyParam, ENEMY_COUNT> _openingEnemyAnimalData;
    engine::Ref<engine::GameObject> _mainCamera;
    Command _command;
    std::unique_ptr<MatchState> _match;
    int _sceneLoadedHandler = 0;
    std::string _openingBundle;
    engine::Ref<engine::GameObject> _trophy;
    int _rank = -1;
};

}  // namespace Morvane
