/*
 * Runs one disc competition from the hand-over of the dogs to the finish callback.
 * StartFlyingDiskGame sets off a chain of routines: the opening scene is loaded, played and
 * unloaded, then the managers are started, the tutorial and countdown are waited for, and the
 * clock runs until the result or a manual quit. Both ends meet in Finish. The managers report
 * catches, finishes and the quit through callbacks that only write to the shared MatchState; the
 * clock routine reads it once a frame and decides what happens next. The dogs and opponent rows
 * must be set before the start.
 */
#include "disc/FlyingDiskGameManager.h"

#include <algorithm>
#include <map>

#include "content/AssetBundleLoader.h"
#include "content/param/GameParam.h"
#include "core/EventNotifier.h"
#include "core/analytics/AnalyticsUtility.h"
#include "core/sound/Audio.h"
#include "disc/CatchToyHUD_FlyingDisk.h"
#include "disc/DiscGameOpening.h"
#include "disc/FlyingDiskManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/DebugLogManager.h"
#include "engine/JsonGlm.h"
#include "engine/Log.h"
#include "engine/MathUtil.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/assets/ObjectTree.h"
#include "engine/render/Camera.h"
#include "progress/tutorial/Tutorial.h"
#include "save/SaveData.h"
#include "save/UserData.h"
#include "toys/CatchToyAnimal_FlyingDisk.h"

namespace Morvane {

namespace {

using Ev = EventNotifier::Type;

// The analytics of one class: plain functions send the events, and member pointers name the
// accessor methods that raise the stored counts.
struct ClassCounters {
    void (*championEvent)();
    void (AnalyticsUserDataAccessor::*champion)(int);
    void (*matchEvent)();
    void (AnalyticsUserDataAccessor::*match)(int);
};

// The rows must stand in the order of the class enum, because CountMatch uses the enum's value as
// the index.
const ClassCounters kCounters[FlyingDiskClassSettings::CLASS_COUNT] = {
    {&AnalyticsUtility::EventGameplayInfoFlyingDiskBeginnerChampion, &AnalyticsUserDataAccessor::AddDiscGameBeginnerChampion,
     &AnalyticsUtility::EventGameplayInfoFlyingDiskBeginnerCount, &AnalyticsUserDataAccessor::AddDiscGameBeginner},
    {&AnalyticsUtility::EventGameplayInfoFlyingDiskAmatuerChampion, &AnalyticsUserDataAccessor::AddDiscGameAmatuerChampion,
     &AnalyticsUtility::EventGameplayInfoFlyingDiskAmatuerCount, &AnalyticsUserDataAccessor::AddDiscGameAmatuer},
    {&AnalyticsUtility::EventGameplayInfoFlyingDiskSemiprofessionalChampion,
     &AnalyticsUserDataAccessor::AddDiscGameSemiprofessionalChampion,
     &AnalyticsUtility::EventGameplayInfoFlyingDiskSemiprofessionalCount, &AnalyticsUserDataAccessor::AddDiscGameSemiprofessional},
    {&AnalyticsUtility::EventGameplayInfoFlyingDiskProfessionalChampion,
     &AnalyticsUserDataAccessor::AddDiscGameProfessionalChampion,
     &AnalyticsUtility::EventGameplayInfoFlyingDiskProfessionalCount, &AnalyticsUserDataAccessor::AddDiscGameProfessional},
    {&AnalyticsUtility::EventGameplayInfoFlyingDiskMasterChampion, &AnalyticsUserDataAccessor::AddDiscGameMasterChampion,
     &AnalyticsUtility::EventGameplayInfoFlyingDiskMasterCount, &AnalyticsUserDataAccessor::AddDiscGameMaster},
};

// A flag set by a one-shot callback; shared, since the callback may come after its waiter is gone.
using Flag = std::shared_ptr<bool>;
Flag NewFlag() { return std::make_shared<bool>(false); }

}  // namespace

// ---- the match state

void FlyingDiskGameManager::MatchState::Add(const FlyingDiskManager* manager, int competitor) {
    // The competitor number is the HUD's index: 0 for the player, enemy slot + 1 for an opponent.
    pointDict.push_back({manager, competitor, 0});
}

FlyingDiskGameManager::MatchState::Entry* FlyingDiskGameManager::MatchState::Find(const FlyingDiskManager* manager) {
    // The result points into pointDict, so a later Add may invalidate it; use it at once and do
    // not store it.
    for (auto& e : pointDict)
        if (e.manager == manager) return &e;
    return nullptr;
}

int FlyingDiskGameManager::MatchState::AddPoints(const FlyingDiskManager* manager, int points) {
    Entry* entry = Find(manager);
    // The answer is -1 for an unknown manager and for a catch after the clock has reached 0, so a
    // disc caught late changes no score. OnCatch takes a negative total as nothing to show.
    if (!entry || remainTime <= 0.0f) return -1;
    entry->points += points;
    return entry->points;
}

bool FlyingDiskGameManager::MatchState::AllFinished() const {
    // all_of is true for an empty list, so a template without enemy managers waits for the player
    // alone.
    return playerFinish && std::all_of(enemyFinish.begin(), enemyFinish.end(), [](bool f) { return f; });
}

FlyingDiskGameManager::MatchState::Step FlyingDiskGameManager::MatchState::Advance(float deltaTime, int hiddenPointTime) {
    // Done before previous is read, so a quit does not pass for a time-up: previous is already 0
    // and step.timeup stays false.
    if (manualQuit) remainTime = 0.0f;
    const float previous = remainTime;
    remainTime = std::max(previous - deltaTime, 0.0f);
    Step step;
    const float hide = static_cast<float>(hiddenPointTime);
    // True only in the frame that crosses the mark. With a mark of 30 and 30.01 seconds left, a
    // frame of 0.02 gives 29.99 and the step is raised; in the next frame previous is 29.99, below
    // 30, and it is not. The time-up works alike: 0.01 falls to 0 once, and after that previous is
    // no longer above 0.
    step.hidden = previous >= hide && remainTime < hide;
    step.timeup = previous > 0.0f && remainTime <= 0.0f;
    return step;
}

int FlyingDiskGameManager::MatchState::Rank() const {
    std::vector<Entry> order = pointDict;
    // The sort is stable and the player is added first, so the player wins a tie. With 5 points
    // for the player and 7 and 5 for the opponents, the order is 7, the player's 5, the other 5,
    // and the rank is 1. It sorts a copy, as pointDict keeps the order in which the competitors
    // were added.
    std::stable_sort(order.begin(), order.end(), [](const Entry& a, const Entry& b) { return a.points > b.points; });
    for (size_t i = 0; i < order.size(); ++i)
        if (order[i].competitor == 0) return static_cast<int>(i);
    return 0;
}

// ---- the rules

const DiscGameParam* FlyingDiskGameManager::ClassRow(FlyingDiskClass gameClass) {
    const int c = static_cast<int>(gameClass);
    // Classes 1 to 4 look for the row of their own number; class 0 and any value outside the
    // ladder share row 0.
    const int lv = c >= 1 && c <= 4 ? c : 0;
    const auto* rows = GameParam::DiscGameParam();
    if (!rows) return nullptr;
    for (const auto& row : *rows)
        if (row.lv == lv) return &row;
    return nullptr;
}

std::vector<int> FlyingDiskGameManager::GameDiskIds(FlyingDiskClass gameClass) {
    std::vector<int> ids;
    // Negative ids are dropped and the order is kept: {3, -1, 8} gives {3, 8}. The first id left
    // becomes the disc selected at the start of the match.
    if (const DiscGameParam* row = ClassRow(gameClass))
        for (int id : row->discIds)
            if (id >= 0) ids.push_back(id);
    return ids;
}

std::string FlyingDiskGameManager::TrophyName(FlyingDiskClass gameClass) {
    return "st_trophy_0" + std::to_string(static_cast<int>(gameClass));
}

engine::AudioClipPtr FlyingDiskGameManager::GameMusic(FlyingDiskClass gameClass) {
    switch (gameClass) {
        case FlyingDiskClass::BEGINNER:
        case FlyingDiskClass::AMATUER: return Audio::BGM().game0;
        case FlyingDiskClass::SEMIPROFESSIONAL:
        case FlyingDiskClass::PROFESSIONAL: return Audio::BGM().game1;
        case FlyingDiskClass::MASTER: return Audio::BGM().game2;
    }
    // Reached only by a value outside the enum; the match then starts no music.
    return nullptr;
}

void FlyingDiskGameManager::LotteryEnemyDogs(FlyingDiskClass gameClass, EnemyParam& weakParam, EnemyParam& strongParam) {
    // Both are cleared first, so that an early return leaves null for the opponent that was not
    // drawn and no row from an earlier call.
    weakParam = nullptr;
    strongParam = nullptr;
    const int c = static_cast<int>(gameClass);
    const bool known = c >= 0 && c < FlyingDiskClassSettings::CLASS_COUNT;
    std::vector<EnemyParam> candidates;
    for (int id : Master::DiscGameDogs::GetIds()) {
        // The thousands of an id give its class, shifted by one: class 0 takes 1000 to 1999, class
        // 4 takes 5000 to 5999. A class outside the ladder takes every id that is not negative.
        if (known && (id < 1000 * (c + 1) || id >= 1000 * (c + 2))) continue;
        if (id < 0) continue;
        if (auto row = Master::DiscGameDogs::GetParam(id)) candidates.push_back(row);
    }
    // A table without such a pair breaks its data requirement: no opponents rather than a bad index.
    if (candidates.empty()) {
        engine::Log::Warning("disc competition: no opponents for class " + std::to_string(c));
        return;
    }
    weakParam = candidates[engine::Random::Range(0, static_cast<int>(candidates.size()))];
    std::vector<EnemyParam> others;
    // Comparing owners also keeps the same dog from being drawn twice, since a row has the same
    // owner as itself. If nobody else is left, the weak opponent stays drawn and the strong one
    // stays null.
    for (const auto& row : candidates)
        if (row->_.owner != weakParam->_.owner) others.push_back(row);
    if (others.empty()) {
        engine::Log::Warning("disc competition: every opponent of class " + std::to_string(c) + " has one owner");
        return;
    }
    strongParam = others[engine::Random::Range(0, static_cast<int>(others.size()))];
}

void FlyingDiskGameManager::CountMatch(FlyingDiskClass gameClass, int rank) {
    const int c = static_cast<int>(gameClass);
    if (c < 0 || c >= FlyingDiskClassSettings::CLASS_COUNT) return;
    const ClassCounters& counters = kCounters[c];
    // A win counts twice over: once as a championship here and once as a match played below.
    if (rank == 0) {
        counters.championEvent();
        (UserData::analyticsData().*counters.champion)(1);
    }
    counters.matchEvent();
    (UserData::analyticsData().*counters.match)(1);
}

// ---- set-up

void FlyingDiskGameManager::Start() {
    _toyHUD = engine::Ref<CatchToyHUD_FlyingDiskGame>(GetComponentInChildren<CatchToyHUD_FlyingDiskGame>(true));
    // StartFlyingDiskGame can be called on a freshly made template before Start has run. The
    // opening and match routines wait for this flag, so they do not look at _toyHUD too early.
    _initialized = true;
}

void FlyingDiskGameManager::OnDestroy() {
    if (_sceneLoadedHandler) engine::SceneManager::RemoveSceneLoaded(_sceneLoadedHandler);
    _sceneLoadedHandler = 0;
}

// The player's manager comes first, then the enemies in slot order. Empty slots are left out, so
// an index into this list is not a slot number.
std::vector<FlyingDiskManager*> FlyingDiskGameManager::PresentManagers() const {
    std::vector<FlyingDiskManager*> managers;
    if (PlayerManager) managers.push_back(PlayerManager.get());
    for (const auto& m : EnemyManagers)
        if (m) managers.push_back(m.get());
    return managers;
}

void FlyingDiskGameManager::SetFlyingDiskAnimal(const CatchToyAnimalData& player, const std::vector<CatchToyAnimalData>& enemies) {
    SetFlyingDiskAnimal_Player(player);
    for (const auto& enemy : enemies) AddFlyingDiskAnimal_Enemy(enemy);
}

void FlyingDiskGameManager::SetFlyingDiskAnimal_Player(const CatchToyAnimalData& player) {
    if (!PlayerManager) return;
    // Index 0 of _openingAnimals is the player's dog and enemy slot n is at n + 1. The opening
    // scene uses another order, see FlyingDiskGameStartOpening.
    _openingAnimals[0] = player.obj;
    _openingAnimalData = player.accessor;
    engine::Ref<FlyingDiskGameManager> self(this);
    engine::Ref<engine::GameObject> pet = player.obj;
    PlayerManager->AddFlyingDiskAnimal(player.obj.get(), player.accessor, [self, pet] {
        auto* move = FlyingDiskManager::DiscMove(pet.get());
        if (!move) return;
        move->OnFailedCatch = [self] {
            if (self && self->_toyHUD) self->_toyHUD->SetCatchedDistance(0.0f, CatchObjectToy::RESULTTYPE::FAILED, true);
            Audio::PlaySE(Audio::GameSE().snd_se_1049);
        };
    });
}

void FlyingDiskGameManager::AddFlyingDiskAnimal_Enemy(const CatchToyAnimalData& enemy) {
    for (size_t slot = 0; slot < EnemyManagers.size(); ++slot) {
        FlyingDiskManager* manager = EnemyManagers[slot].get();
        // A dog goes to the first enemy manager that has none yet. With two managers, a third dog
        // finds no place and is left out of the match.
        if (!manager || manager->GetAnimalCount() >= 1) continue;
        // EnemyManagers is filled from the template and may be longer than the fixed array of the
        // opening.
        if (slot + 1 < _openingAnimals.size()) _openingAnimals[slot + 1] = enemy.obj;
        manager->AddFlyingDiskAnimal(enemy.obj.get(), enemy.accessor, nullptr);
        return;
    }
}

void FlyingDiskGameManager::SetEnemyParameter(int index, EnemyParam row, int level) {
    if (index < 0 || index >= static_cast<int>(EnemyManagers.size())) return;
    if (index < ENEMY_COUNT) _openingEnemyAnimalData[static_cast<size_t>(index)] = row;
    if (FlyingDiskManager* manager = EnemyManagers[static_cast<size_t>(index)].get())
        manager->SetEnemyParameter(row ? &row->_ : nullptr, level);
}

void FlyingDiskGameManager::StartFlyingDiskGame(FlyingDiskClass gameClass, std::function<void()> finishNotify) {
    _currentGameClass = gameClass;
    _finishNotify = std::move(finishNotify);
    // Put into the opening state before the scene load begins; OnFinishedOpening takes it back on
    // every path.
    for (FlyingDiskManager* m : PresentManagers()) m->OpeningDirection(true);
    StartRoutine(OnFlyingDiskGameLoadOpening());
}

// ---- the opening

engine::Routine FlyingDiskGameManager::OnFlyingDiskGameLoadOpening() {
    while (!_initialized) co_await engine::NextFrame();
    engine::Camera* camera = engine::Camera::main();
    // Remembered now because the opening turns this camera off, and OnFinishedOpening needs the
    // object itself to turn it on again.
    _mainCamera = engine::Ref<engine::GameObject>(camera ? camera->gameObject() : nullptr);
    engine::Ref<FlyingDiskGameManager> self(this);
    // Shared by the scene handler and the load's end callback below. The handler sets it when the
    // opening scene is there; if the load ends with the flag still unset, the scene did not come.
    // Only one of the two therefore leads on to the match.
    auto loaded = NewFlag();
    _sceneLoadedHandler = engine::SceneManager::AddSceneLoaded([self, loaded](engine::Scene scene, engine::LoadSceneMode) {
        // The handler hears of every scene that loads, so it has to filter by name.
        if (!self || scene.name() != OPENING_SCENE || *loaded) return;
        *loaded = true;
        self->FlyingDiskGameStartOpening();
    });
    DebugLogManager::startLoadSceneLog(OPENING_SCENE);
    AssetBundleLoader::LoadSceneAsync(
        OPENING_SCENE,
        [self, loaded](const std::string& bundle) {
            if (!self) return;
            // Stored before the flag is tested, so the bundle is released in OnFinishedOpening
            // whether or not the scene came.
            self->_openingBundle = bundle;
            if (*loaded) return;
            // Without its opening scene the match goes on at once.
            *loaded = true;
            engine::Log::Warning(std::string("disc competition: ") + OPENING_SCENE + " did not load");
            if (self->_sceneLoadedHandler) engine::SceneManager::RemoveSceneLoaded(self->_sceneLoadedHandler);
            self->_sceneLoadedHandler = 0;
            EventNotifier::Notify(Ev::Scene_OnFinishedLoading);
            self->OnFinishedOpening();
        },
        true);
}

void FlyingDiskGameManager::FlyingDiskGameStartOpening() {
    DebugLogManager::endLoadSceneLog(OPENING_SCENE);
    if (_sceneLoadedHandler) engine::SceneManager::RemoveSceneLoaded(_sceneLoadedHandler);
    _sceneLoadedHandler = 0;
    // Leaves the picture to the opening scene's own camera.
    if (_mainCamera) _mainCamera->SetActive(false);
    engine::GameObject* tagged = engine::GameObject::FindWithTag(OPENING_TAG);
    DiscGameOpening* opening = tagged ? tagged->GetComponent<DiscGameOpening>() : nullptr;
    if (!opening) {
        EventNotifier::Notify(Ev::Scene_OnFinishedLoading);
        OnFinishedOpening();
        return;
    }
    opening->Prepare();
    std::vector<DiscGameOpening::Param> params(DiscGameOpening::DOG_CNT);
    // The opening wants the opponents at 0 and 1 and the player at 2, while _openingAnimals has
    // the player at 0, hence the + 1. An opponent without a row keeps the default texts.
    for (int i = 0; i < ENEMY_COUNT; ++i) {
        DiscGameOpening::Param& p = params[static_cast<size_t>(i)];
        p.dog = _openingAnimals[static_cast<size_t>(i) + 1];
        if (const EnemyParam& row = _openingEnemyAnimalData[static_cast<size_t>(i)]) {
            p.name = row->_.name;
            p.owner = row->_.owner;
            p.sex = row->_.sex;
            p.personal = row->_.personal;
        }
    }
    DiscGameOpening::Param& own = params[2];
    own.dog = _openingAnimals[0];
    if (_openingAnimalData) {
        own.name = _openingAnimalData->Data().name;
        own.sex = _openingAnimalData->Data().sex;
        own.personal = _openingAnimalData->Data().personal;
    }
    own.owner = SaveData::PlayerName();
    // The end of loading is announced once on each path: here just before the opening plays, above
    // when the scene holds no opening, and in the load callback when the scene did not come.
    EventNotifier::Notify(Ev::Scene_OnFinishedLoading);
    engine::Ref<FlyingDiskGameManager> self(this);
    opening->Play(_currentGameClass, params, [self] {
        if (self) self->OnFinishedOpening();
    });
}

void FlyingDiskGameManager::OnFinishedOpening() {
    for (FlyingDiskManager* m : PresentManagers()) m->OpeningDirection(false);
    engine::Camera* camera = engine::Camera::main();
    // After a played opening the main camera is the opening's, and it is turned off before the
    // match's own comes back. When no opening played it is still the match's camera, and the
    // comparison keeps that one on.
    if (camera && camera->gameObject() != _mainCamera.get()) camera->gameObject()->SetActive(false);
    if (_mainCamera) _mainCamera->SetActive(true);
    // The scene is unloaded before its bundle is released. Each has its own test, since the scene
    // or the bundle may be missing after a failed load.
    if (engine::SceneManager::IsSceneLoaded(OPENING_SCENE)) engine::SceneManager::UnloadSceneAsync(OPENING_SCENE);
    if (!_openingBundle.empty()) AssetBundleLoader::UnloadSceneBundle(_openingBundle);
    _openingBundle.clear();
    StartRoutine(OnStartFlyingDiskGame());
}

// ---- the match

engine::Routine FlyingDiskGameManager::OnStartFlyingDiskGame() {
    while (!_initialized) co_await engine::NextFrame();
    const std::vector<int> ids = GameDiskIds(_currentGameClass);
    if (_toyHUD) {
        _toyHUD->SetDiskGameClass(_currentGameClass);
        // The names carry no index, so the order of the calls matters: the player first, then the
        // enemy slots, as in the competitor numbers. An empty name holds the place of an opponent
        // without a row.
        _toyHUD->AddAnimalName(_openingAnimalData ? _openingAnimalData->Data().name : std::string());
        _toyHUD->SetFitstSelectId(ids.empty() ? 0 : ids.front());
        for (size_t i = 0; i < EnemyManagers.size(); ++i) {
            const EnemyParam row = i < _openingEnemyAnimalData.size() ? _openingEnemyAnimalData[i] : nullptr;
            _toyHUD->AddAnimalName(row ? row->_.name : std::string());
        }
        co_await engine::NextFrame();
    }

    // Made before any manager starts, since their callbacks write to it and do nothing without it.
    _match = std::make_unique<MatchState>();
    _match->remainTime = static_cast<float>(LimitTime);
    const bool tutorial = UserData::PlayTutorial(TutorialType::DiscGame);
    _match->wait = true;
    engine::Ref<FlyingDiskGameManager> self(this);
    auto onCatch = [self](FlyingDiskManager* manager, int points) {
        if (self) self->OnCatch(manager, points);
    };
    auto prepare = [&](FlyingDiskManager* manager) {
        manager->SetGameTutiroal(tutorial);
        manager->SetResetLocationMode(IsResetLocationMode);
        manager->SetGameDiskIds(ids);
    };
    if (PlayerManager) {
        // The player has to be the first entry, because Rank settles a tie in favour of the one
        // added earlier.
        _match->Add(PlayerManager.get(), 0);
        prepare(PlayerManager.get());
        // The callback only raises a flag; the clock routine acts on it in its next pass, so the
        // quit is not carried out inside the manager's own call.
        PlayerManager->RegisterManualQuit([self] {
            if (self && self->_match) self->_match->manualQuit = true;
        });
        PlayerManager->StartFlyingDisk(true, onCatch, [self](FlyingDiskManager*) {
            if (self && self->_match) self->_match->playerFinish = true;
        });
    } else {
        // A missing manager can never report its finish. It counts as finished from the start, or
        // the clock would wait for it for ever; the enemy slots below begin as true for the same
        // reason.
        _match->playerFinish = true;
    }
    _match->enemyFinish.assign(EnemyManagers.size(), true);
    for (size_t i = 0; i < EnemyManagers.size(); ++i) {
        FlyingDiskManager* manager = EnemyManagers[i].get();
        if (!manager) continue;
        // Cleared before StartFlyingDisk, so that a finish reported during that call is not
        // overwritten.
        _match->enemyFinish[i] = false;
        _match->Add(manager, static_cast<int>(i) + 1);
        prepare(manager);
        manager->StartFlyingDisk(true, onCatch, [self, i](FlyingDiskManager*) {
            if (self && self->_match && i < self->_match->enemyFinish.size()) self->_match->enemyFinish[i] = true;
        });
    }
    co_await OnWaitReadyManagers();

    if (_toyHUD) _toyHUD->SetTimer(_match->remainTime);
    if (tutorial) {
        auto seen = NewFlag();
        Tutorial::Play(TutorialType::DiscGame, [seen] { *seen = true; }, {}, "Button_Minus_HowToPlay");
        while (!*seen) co_await engine::NextFrame();
        // The tutorial mode given to the managers in prepare ends when the player has closed the
        // tutorial, before the wait for the throwers and the countdown.
        for (FlyingDiskManager* m : PresentManagers()) m->SetGameTutiroal(false);
    }
    co_await OnWaitPreparedThrowers();
    if (_toyHUD) {
        auto counted = NewFlag();
        _toyHUD->ShowCountdown([counted] { *counted = true; });
        while (!*counted) co_await engine::NextFrame();
    }
    _match->wait = false;
    if (engine::AudioClipPtr music = GameMusic(_currentGameClass)) Audio::PlayBGM(music, false);
    // The throwers are released only now; the clock's first step follows in the same pass, so play
    // and time begin together.
    for (FlyingDiskManager* m : PresentManagers()) m->StartGameToyPlayer();
    co_await OnGameClock();
}

bool FlyingDiskGameManager::EveryUnfinished(bool (FlyingDiskManager::*holds)() const) const {
    // A manager that has already finished (no thrower, no dog) never gets there: it counts as there.
    if (PlayerManager && !(PlayerManager.get()->*holds)() && !_match->playerFinish) return false;
    for (size_t i = 0; i < EnemyManagers.size(); ++i)
        if (EnemyManagers[i] && !(EnemyManagers[i].get()->*holds)() && !_match->enemyFinish[i]) return false;
    return true;
}

engine::Routine FlyingDiskGameManager::OnWaitPreparedThrowers() {
    // The countdown waits for every thrower's first disc: a load that ends after it would leave
    // a thrower empty-handed while the clock runs, and its throws lost.
    while (!EveryUnfinished(&FlyingDiskManager::IsThrowerPrepared)) co_await engine::NextFrame();
}

engine::Routine FlyingDiskGameManager::OnWaitReadyManagers() {
    while (!EveryUnfinished(&FlyingDiskManager::IsReadyStart)) co_await engine::NextFrame();
}

void FlyingDiskGameManager::OnCatch(FlyingDiskManager* manager, int points) {
    if (!_match) return;
    const int total = _match->AddPoints(manager, points);
    // A catch worth 0 points leaves the total as it was, so the HUD is not asked to show it.
    if (total < 0 || points == 0 || !_toyHUD) return;
    if (const MatchState::Entry* entry = _match->Find(manager)) _toyHUD->AddPoint(entry->competitor, total);
}

engine::Routine FlyingDiskGameManager::OnGameClock() {
    float timeupMoment = 0.0f;
    for (;;) {
        // The loop ends when every manager has finished, not when the time reaches 0. After the
        // time-up it keeps turning with the clock at 0, which gives the managers time to answer
        // CallTimeLimit. It can also end early, if all of them finish before the time is over.
        if (_match->AllFinished()) break;
        const MatchState::Step step = _match->Advance(engine::Time::deltaTime(), HiddenPointTime);
        if (_toyHUD) {
            if (step.hidden) {
                Audio::PlaySE(Audio::GameSE().gameSpurt);
                _toyHUD->HiddenPoints();
            }
            _toyHUD->SetTimer(_match->remainTime);
        }
        if (step.timeup) {
            Audio::PlaySE(Audio::GameSE().gameTimeup);
            for (FlyingDiskManager* m : PresentManagers()) m->CallTimeLimit();
            if (_toyHUD) _toyHUD->ShowTimeup(true);
            timeupMoment = engine::Time::time();
        }
        // A quit skips the result: no rank is taken, no reward is shown and CountMatch is not
        // called.
        if (_match->manualQuit) {
            co_await OnManualQuit();
            co_return;
        }
        co_await engine::NextFrame();
    }
    co_await OnGameResult(timeupMoment);
}

// Keeps the time-up display for a minimum time. With a minimum of 3 and the time-up at 200,
// managers done at 201 wait until 203, while managers done at 205 go on at once. The moment is 0
// when there was no time-up.
engine::Routine FlyingDiskGameManager::OnGameResult(float timeupMoment) {
    while (engine::Time::time() < timeupMoment + TimeupDispTimeMin) co_await engine::NextFrame();
    if (_toyHUD) _toyHUD->ShowTimeup(false);
    _rank = _match->Rank();
    engine::Log::Info("disc competition: rank " + std::to_string(_rank + 1));
    if (PlayerManager) PlayerManager->SetGameReward(RewardCameraPosition, engine::Euler(RewardCameraRotation));
    for (const auto& m : EnemyManagers)
        if (m) m->SetGameReward(glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (_toyHUD) {
        auto shown = NewFlag();
        _toyHUD->ShowRewards(_openingAnimalData, _rank, [shown] { *shown = true; });
        while (!*shown) co_await engine::NextFrame();
        _toyHUD->ShowPoints();
    }
    // Only the winner gets a trophy. The load is awaited because PlayResultReward takes the
    // finished object; for the other ranks, or when the load fails, it gets null.
    if (_rank == 0) co_await LoadTrophy();
    if (PlayerManager) PlayerManager->PlayResultReward(_rank, _trophy.get());
    CountMatch(_currentGameClass, _rank);
    if (_command.OnResultExit) _command.OnResultExit();
    while (!_command.Exit) co_await engine::NextFrame();
    // Exit is a request that is polled and used up here; clearing it keeps it from counting a
    // second time.
    _command.Exit = false;
    if (_trophy) engine::Object::Destroy(_trophy.get());
    Finish();
}

engine::Routine FlyingDiskGameManager::LoadTrophy() {
    const std::string name = TrophyName(_currentGameClass);
    engine::Ref<FlyingDiskGameManager> self(this);
    auto arrived = NewFlag();
    // A trophy that cannot be loaded is left out; the results go on without it.
    AssetBundleLoader::LoadAssetAsync<engine::TemplateAsset>(name, name, [self, arrived](std::shared_ptr<engine::TemplateAsset> tree) {
        *arrived = true;
        // The flag is raised before this test, as the routine below waits for it even when no
        // template came or the manager is gone.
        if (!self || !tree) return;
        engine::GameObject* trophy = engine::Instantiate(tree);
        if (!trophy) return;
        trophy->transform()->SetPositionAndRotation(self->TrophyPosition, engine::Euler(self->TrophyRotation));
        self->_trophy = engine::Ref<engine::GameObject>(trophy);
    });
    while (!*arrived) co_await engine::NextFrame();
}

engine::Routine FlyingDiskGameManager::OnManualQuit() {
    if (_toyHUD) {
        auto closed = NewFlag();
        _toyHUD->ShowManualQuit([closed] { *closed = true; });
        while (!*closed) co_await engine::NextFrame();
    }
    Finish();
}

void FlyingDiskGameManager::Finish() {
    // Moved out and cleared before the call, so a second Finish does nothing. The callback leaves
    // the scene and may take this manager with it, so it runs from a local and no member is
    // touched afterwards.
    auto notify = std::move(_finishNotify);
    _finishNotify = nullptr;
    if (notify) notify();
}

// ---- registration

void FlyingDiskGameManager::RegisterType() {
    using M = FlyingDiskGameManager;
    // The quoted names are the keys under which the template stores the values; a member may be
    // renamed, but its key has to go on matching the content.
    engine::ComponentRegistry::Register<M>("FlyingDiskGameManager")
        .Field("PlayerManager", &M::PlayerManager)
        .Field("EnemyManagers", &M::EnemyManagers)
        .Field("IsResetLocationMode", &M::IsResetLocationMode)
        .Field("LimitTime", &M::LimitTime)
        .Field("HiddenPointTime", &M::HiddenPointTime)
        .Field("TimeupDispTimeMin", &M::TimeupDispTimeMin)
        .Field("RewardCameraPosition", &M::RewardCameraPosition)
        .Field("RewardCameraRotation", &M::RewardCameraRotation)
        .Field("TrophyPosition", &M::TrophyPosition)
        .Field("TrophyRotation", &M::TrophyRotation);
}

}  // namespace Morvane
