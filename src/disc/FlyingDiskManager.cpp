/*
 * Runs disc play for one thrower, the player or a computer, and that thrower's pets.
 * AddFlyingDiskAnimal moves a pet from its own thinking to the disc move; StartFlyingDisk waits
 * for such a pet, focuses one and starts the thrower. ThrowToy grades the throw and sends the
 * focused pet after it, and CallCatchedEvent turns the catch into points, HUD and sound. Between
 * throws the throw location follows the pet or is pulled back inside the foul circle. The routines
 * wait for Start, and the pet and record lists share one index.
 */
#include "disc/FlyingDiskManager.h"

#include <algorithm>
#include <cmath>

#include "core/EventNotifier.h"
#include "core/sound/Audio.h"
#include "disc/CatchToyPlayer_FlyingDisk.h"
#include "disc/DiscMenuController.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/MathUtil.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "pet/body/AnimalController.h"
#include "pet/body/animation/AnimalAnimationCommon.h"
#include "pet/body/motion/AnimalMoveManager.h"
#include "pet/body/motion/AnimalMoves.h"
#include "pet/mind/AnimalThinkBase.h"
#include "progress/tutorial/Tutorial.h"
#include "save/UserData.h"
#include "toys/CatchToyCamera.h"
#include "toys/CatchToyDisc.h"
#include "toys/CatchToyHUD.h"

namespace Morvane {

namespace {

using Ev = EventNotifier::Type;

float Yaw(const glm::quat& q) { return engine::EulerAngles(q).y; }
float Pitch(const glm::quat& q) { return engine::EulerAngles(q).x; }
// Drops pitch and roll, so offsets turned by the result stay level however far the view looks up
// or down.
glm::quat Heading(const glm::quat& q) { return engine::Euler({0.0f, Yaw(q), 0.0f}); }
float HorizontalDistance(glm::vec3 p) { return std::hypot(p.x, p.z); }

// The turn that faces the horizontal `direction`, keeping `current`'s pitch about x.
glm::quat FaceHorizontally(glm::vec3 direction, const glm::quat& current) {
    direction.y = 0.0f;
    // A zero direction has no facing, so the current heading is kept instead of being passed to
    // LookRotation.
    const glm::quat look = glm::length(direction) > 0.0f ? engine::LookRotation(direction) : Heading(current);
    return look * engine::Euler({Pitch(current), 0.0f, 0.0f});
}

}  // namespace

// ---- the marker

engine::Transform* FlyingDiskAnimalLocation::GetLocation(int index) const {
    // The places are the marker's children. The index is clamped, so with three places a fifth pet
    // (index 4) shares the last one, child 2; a marker without children gives null, which Place
    // ignores.
    engine::Transform* t = transform();
    const int n = t->childCount();
    if (n == 0) return nullptr;
    return t->GetChild(std::clamp(index, 0, n - 1));
}

void FlyingDiskAnimalLocation::Place(engine::GameObject* pet, const engine::Transform* location) {
    if (!pet || !location) return;
    const glm::vec3 p = location->position();
    // The pet stands at height 0 whatever the marker's height, and takes just the marker's
    // heading, so a tilted marker does not tilt the pet.
    pet->transform()->SetPositionAndRotation({p.x, 0.0f, p.z}, Heading(location->rotation()));
}

// ---- the grading rules

FlyingDiskManager::Result FlyingDiskManager::SuccessType(const FlyingDiskClassSettings* settings,
                                                         const DiscSuccessCollectionParamSO* table, int diskLevel,
                                                         float baseRange, float roll) {
    // Missing settings, table or level row grade as a failed throw, so a lack of data never gives
    // a lucky catch.
    if (!settings || !table) return Result::FAILED;
    const DiscSuccessCollectionParam* row = table->RowForLevel(diskLevel);
    if (!row) return Result::FAILED;
    // The bonus depends on the disc level and the distance class of the throw, and the roll is
    // added on top: a bonus of 20 and a roll of 55 give a score of 75, which the settings turn
    // into a result.
    const float score = row->Bonus(settings->GetClass(baseRange)) + roll;
    return static_cast<Result>(settings->CheckResultType(score));
}

int FlyingDiskManager::CatchPoints(const FlyingDiskClassSettings* settings, float caughtRange, Result result) {
    if (!settings) return 0;
    // The class comes from the distance of the catch itself, while the grade was decided from the
    // throw's base range before the disc flew.
    const int points = CATCH_POINTS[static_cast<int>(settings->GetClass(caughtRange))];
    return result == Result::EXCELLENT ? static_cast<int>(static_cast<float>(points) * 2.0f) : points;
}

glm::vec3 FlyingDiskManager::FoulReturnPoint(glm::vec3 point, float foulRange) {
    point.y = 0.0f;
    // The foul circle is centred on the world origin, so the length of the flattened point is its
    // distance from the middle.
    const float length = glm::length(point);
    // Points outside are pulled to 0.2 inside the line, and points further in stay put. With a
    // foul range of 10, (12, 0, 0) becomes (9.8, 0, 0), while (4, 0, 0) is unchanged. The test for
    // length 0 below avoids a division by zero at the middle.
    const float limit = std::min(length, foulRange - 0.2f);
    return length > 0.0f ? point / length * limit : point;
}

// Draws a new roll at each call, so two calls for the same throw may differ; ThrowToy calls it
// once and hands the result to the disc.
FlyingDiskManager::Result FlyingDiskManager::CalculationSuccessType(float range) const {
    if (!_currentAnimal) return Result::FAILED;
    return SuccessType(_classSettings.get(), _successTable.get(), _currentAnimal->GetDiskLevel(), range,
                       engine::Random::Range(1.0f, 100.0f));
}

// ---- start

CatchToyAnimal_FlyingDisk* FlyingDiskManager::DiscMove(engine::GameObject* pet) {
    return pet ? pet->GetComponent<CatchToyAnimal_FlyingDisk>() : nullptr;
}

// Tells the two kinds of thrower apart by type. A computer's throw location is this object's own
// transform, the player's is the main camera, and the placement code below branches on this.
bool FlyingDiskManager::IsComputerThrower() const {
    return dynamic_cast<CatchToyPlayer_FlyingDiskAuto*>(_catchToyPlayer.get()) != nullptr;
}

// Relies on the record list running parallel to the pet list. An index out of range or a pet
// without a record counts as not a cat.
bool FlyingDiskManager::IsCatRecord(size_t index) const {
    return index < _toyAccessor.size() && _toyAccessor[index] && _toyAccessor[index]->Data().animal == Animal::Cat;
}

void FlyingDiskManager::MainCameraPose(glm::vec3& pos, glm::quat& rot) const {
    if (engine::Camera* camera = engine::Camera::main()) {
        pos = camera->transform()->position();
        rot = camera->transform()->rotation();
    } else {
        // Without a main camera the callers work from the origin with no rotation rather than from
        // unset values.
        pos = glm::vec3(0.0f);
        rot = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    }
}

// Finds the parts and records the start pose. The adding and ready routines wait for the flag set
// on the last line, so whatever they read must be filled in before it.
void FlyingDiskManager::Start() {
    _toyHUD = GetComponentInChildren<CatchToyHUD>(true);
    _catchToyCamera = GetComponent<CatchToyCamera>();
    _catchToyPlayer = GetComponent<CatchToyPlayer_FlyingDisk>();
    _flyingdiskLocation = GetComponentInChildren<FlyingDiskAnimalLocation>(true);
    if (ClassSettings) _classSettings = ReadTableAsset<FlyingDiskClassSettings>(ClassSettings->data(), ClassSettings->name());
    if (SuccessCollections)
        _successTable = ReadTableAsset<DiscSuccessCollectionParamSO>(SuccessCollections->data(), SuccessCollections->name());
    // The mode may have been set before the camera was found, when SetResetLocationMode could only
    // store it, so the stored value is passed on here.
    if (_catchToyCamera) {
        _catchToyCamera->SetResetLocationMode(_isResetLocation);
        _catchToyCamera->ReverseCamera();
    }
    engine::Transform* t = transform();
    _basePosition = t->forward() * AnimalRelativeRange;
    _resetLocationPosition = glm::inverse(t->rotation()) * -_basePosition;
    // The start pose is kept because a computer's throw location moves during play; SetGameReward
    // returns to it for the results.
    _initializePosition = t->position();
    _initializeRotation = t->rotation();
    glm::vec3 cameraPos;
    glm::quat cameraRot;
    MainCameraPose(cameraPos, cameraRot);
    CreateAttentionTarget(cameraPos);
    _initialized = true;
}

void FlyingDiskManager::OnDestroy() {
    // The target is created as an object of its own and may hang under the camera, so it has to be
    // destroyed explicitly.
    if (_baseAttention) engine::Object::Destroy(_baseAttention.get());
}

void FlyingDiskManager::CreateAttentionTarget(glm::vec3 position) {
    _baseAttention = engine::Ref<engine::GameObject>(engine::GameObject::Create(ATTENTION_NAME));
    _baseAttention->transform()->position(position);
    // Reaches the pets that already have the disc move; pets that get it later are given the
    // target at the end of OnAddFlyingDiskAnimal.
    for (const auto& pet : _toyAnimals)
        if (auto* move = DiscMove(pet.get())) move->SetBaseAttentionTransform(_baseAttention->transform());
    if (_isResetLocation) ParentAttentionTarget();
}

// Hangs the target on the thrower, at its exact position, so that it moves along with the throw
// location. With neither a computer thrower nor a main camera it stays where it is.
void FlyingDiskManager::ParentAttentionTarget() {
    if (!_baseAttention) return;
    engine::Transform* parent = nullptr;
    if (IsComputerThrower()) parent = transform();
    else if (engine::Camera* camera = engine::Camera::main()) parent = camera->transform();
    if (!parent) return;
    _baseAttention->transform()->SetParent(parent, false);
    _baseAttention->transform()->localPosition(glm::vec3(0.0f));
}

void FlyingDiskManager::SetResetLocationMode(bool enable) {
    _isResetLocation = enable;
    if (_catchToyCamera) _catchToyCamera->SetResetLocationMode(enable);
    // Covers the pets present now; the stored flag serves the pets added afterwards.
    for (const auto& pet : _toyAnimals)
        if (auto* move = DiscMove(pet.get())) move->SetResetLocationMode(enable);
    if (!_baseAttention) return;
    if (enable) ParentAttentionTarget();
    else _baseAttention->transform()->SetParent(nullptr, true);
}

// Both callbacks are stored before the routine starts, since ReadyThrowToy may report the finish
// when it finds no pet or thrower to play with.
void FlyingDiskManager::StartFlyingDisk(bool game, CatchNotify catchNotify, FinishNotify finishNotify) {
    _catchNotify = std::move(catchNotify);
    _finishNotify = std::move(finishNotify);
    StartRoutine(ReadyThrowToy(game));
}

void FlyingDiskManager::StartFlyingDisk(bool game, FinishNotify finishNotify) { StartFlyingDisk(game, nullptr, std::move(finishNotify)); }

// Releases the lock that ReadyThrowToy sets in a competition, so it has to come after that point;
// called earlier, the routine would lock the throws again.
void FlyingDiskManager::StartGameToyPlayer() {
    if (_catchToyPlayer) _catchToyPlayer->SetLockedThrow(false);
}

bool FlyingDiskManager::IsThrowerPrepared() const { return _catchToyPlayer && _catchToyPlayer->IsToyPrepared(); }

void FlyingDiskManager::CallTimeLimit() {
    if (!_catchToyPlayer) return;
    _catchToyPlayer->CallTimeLimit();
    // OnFoulProcess watches this flag to cut its dialog short. It stays unset when there is no
    // thrower.
    _timeLimit = true;
}

void FlyingDiskManager::SetEnemyParameter(const DiscGameDogsParam* row, int level) {
    // Keeps its own copy of the row, so the caller's pointer need not outlive this call; null
    // clears the row and the dog type goes back to 0.
    _gameParam = row ? std::make_shared<const DiscGameDogsParam>(*row) : nullptr;
    _gameDiskLevel = level;
    const int dogType = row ? static_cast<int>(row->dogType) : 0;
    for (const auto& pet : _toyAnimals)
        if (auto* move = DiscMove(pet.get())) move->SetGameParameter(level, dogType);
}

int FlyingDiskManager::LotteryGameDiskID() const {
    if (_gameLotteryDiskIds.empty()) return 0;
    // The list's size is passed as the upper bound, so this relies on the integer Range leaving
    // that bound out. An empty list gives id 0 above.
    return _gameLotteryDiskIds[engine::Random::Range(0, static_cast<int>(_gameLotteryDiskIds.size()))];
}

// ---- adding pets

void FlyingDiskManager::AddFlyingDiskAnimal(engine::GameObject* animal, AnimalDataAccessorPtr accessor, AddedNotify onAdded) {
    StartRoutine(OnAddFlyingDiskAnimal(engine::Ref<engine::GameObject>(animal), std::move(accessor), std::move(onAdded)));
}

void FlyingDiskManager::AddFlyingDiskAnimal(const CatchToyAnimalData& data, AddedNotify onAdded) {
    AddFlyingDiskAnimal(data.obj.get(), data.accessor, std::move(onAdded));
}

void FlyingDiskManager::AddFlyingDiskAnimal(const std::vector<CatchToyAnimalData>& data, AddedNotify onAdded) {
    // Each pet gets its own routine and its own copy of the callback, so onAdded runs once per pet
    // that gets the disc move. Cats and pets destroyed on the way never trigger it, so its calls
    // cannot be counted against the size of the list.
    for (const auto& d : data) AddFlyingDiskAnimal(d, onAdded);
}

void FlyingDiskManager::AddFlyingDiskAnimal(const std::vector<CatchToyAnimalData>& data) { AddFlyingDiskAnimal(data, nullptr); }

// Takes the pet through an idle move into the disc move, over several frames. The pet may be
// destroyed during any wait, so it is tested again after each one.
engine::Routine FlyingDiskManager::OnAddFlyingDiskAnimal(engine::Ref<engine::GameObject> target, AnimalDataAccessorPtr record,
                                                         AddedNotify onAdded) {
    if (!target) co_return;
    // Pet and record are stored together before the first wait: this keeps the lists parallel,
    // fixes the pet's place by the order of adding, and lets ReadyThrowToy see a pet that is still
    // on its way.
    const size_t index = _toyAnimals.size();
    _toyAnimals.push_back(target);
    _toyAccessor.push_back(record);
    while (!_initialized) co_await engine::NextFrame();
    if (!target) co_return;

    // The pet's own thinking is taken off first so that it cannot choose moves against the ones
    // forced here; FinishSetlement gives it back to pets without a disc move.
    AnimalThinkBase::DetachThink(target.get());
    AnimalMoveManager* moves = AnimalMoveManager::GetMoveManager(target.get());
    if (!moves) co_return;
    // The flag is shared with the callback, which may still fire after this routine has ended and
    // its locals are gone.
    auto idle = std::make_shared<bool>(false);
    moves->ChangeAnimalMoveForce<AnimalMoveForceIdle>([idle](AnimalMoveForceIdle*) { *idle = true; });
    // Even an idle pet is held here while the opening direction runs, so it is not pulled to its
    // place in the middle of the scene.
    while (!*idle || _openingDirection) {
        co_await engine::NextFrame();
        if (!target) co_return;
    }
    auto* view = target->GetComponent<AnimalController>();
    // A cat is hidden and gets no disc move, but its entry stays in both lists; code that walks
    // them has to skip it.
    if (record && record->Data().animal == Animal::Cat) {
        if (view) view->SetEnabled(false);
        co_return;
    }
    if (_flyingdiskLocation) FlyingDiskAnimalLocation::Place(target.get(), _flyingdiskLocation->GetLocation(static_cast<int>(index)));
    if (view) view->SetIgnoreAlphaSetting(false);
    auto delivered = std::make_shared<engine::Ref<CatchToyAnimal_FlyingDisk>>();
    moves->ChangeAnimalMoveForce<CatchToyAnimal_FlyingDisk>(
        [delivered](CatchToyAnimal_FlyingDisk* m) { *delivered = engine::Ref<CatchToyAnimal_FlyingDisk>(m); });
    while (!*delivered) {
        co_await engine::NextFrame();
        if (!target) co_return;
    }
    CatchToyAnimal_FlyingDisk* move = delivered->get();
    const int infoId = _infoIDs++;
    // The disc move can be found on the pet before this routine resumes, so ReadyThrowToy may
    // already have focused it. Such a pet is set up with the base position in front of the
    // thrower, the others without one.
    if (_currentAnimal.get() == move) {
        glm::vec3 pos;
        glm::quat rot;
        MainCameraPose(pos, rot);
        move->SetCatchToyAnimal(record, infoId, GetCurrentAnimalBasePosition(pos, rot, target->transform()->lossyScale().x));
    } else {
        move->SetCatchToyAnimal(record, infoId);
    }
    move->SetResetLocationMode(_isResetLocation);
    move->SetBaseAttentionTransform(_baseAttention ? _baseAttention->transform() : nullptr);
    move->SetAttentionTransform(nullptr);
    move->SetGameParameter(_gameDiskLevel, _gameParam ? static_cast<int>(_gameParam->dogType) : 0);
    // The event may fire after this manager is destroyed, so the callback holds a Ref and tests it
    // instead of capturing this.
    engine::Ref<FlyingDiskManager> self(this);
    move->RegisterCatchedEvent([self](engine::GameObject* animal, CatchObjectToy* toy) {
        if (self) self->CallCatchedEvent(animal, toy);
    });
    if (_toyHUD) _toyHUD->AddAnimal(record);
    if (!_currentAnimal) ChangeFocusAnimal(1);
    if (onAdded) onAdded();
}

// ---- the ready routine and the end

engine::Routine FlyingDiskManager::ReadyThrowToy(bool game) {
    _isReadyStart = false;
    _isGame = game;
    while (!_initialized) co_await engine::NextFrame();
    // A room with cats only never gives a pet the disc move: the play ends instead of waiting.
    for (;;) {
        // One pet with the disc move is enough to go on. An empty list keeps waiting, since pets
        // may still be added; a list holding just cats or destroyed pets ends the play.
        bool anyMove = false, pending = false;
        for (size_t i = 0; i < _toyAnimals.size(); ++i) {
            if (DiscMove(_toyAnimals[i].get())) anyMove = true;
            else if (!IsCatRecord(i) && _toyAnimals[i]) pending = true;
        }
        if (anyMove) break;
        if (!pending && !_toyAnimals.empty()) {
            if (_finishNotify) _finishNotify(this);
            co_return;
        }
        co_await engine::NextFrame();
    }
    if (_flyingdiskLocation) {
        // Places are counted over the pets that play, without gaps: for a cat and two dogs the
        // dogs take places 0 and 1, where adding had put them on 1 and 2 by list index.
        int child = 0;
        for (size_t i = 0; i < _toyAnimals.size(); ++i) {
            if (IsCatRecord(i) || !_toyAnimals[i]) continue;
            FlyingDiskAnimalLocation::Place(_toyAnimals[i].get(), _flyingdiskLocation->GetLocation(child++));
        }
    }
    if (!_currentAnimal) ChangeFocusAnimal(1);
    if (!_catchToyPlayer || !_currentAnimal) {
        if (_finishNotify) _finishNotify(this);
        co_return;
    }
    if (game) {
        // In a competition the throws stay locked until StartGameToyPlayer, so that a thrower who
        // is ready early cannot start before the others.
        _catchToyPlayer->SetLockedThrow(true);
    } else {
        EventNotifier::Notify(Ev::Scene_OnFinishedLoading);
        if (UserData::PlayTutorial(TutorialType::Disc)) {
            auto seen = std::make_shared<bool>(false);
            Tutorial::Play(TutorialType::Disc, [seen] { *seen = true; }, {}, "Button_Minus_HowToPlay");
            while (!*seen) co_await engine::NextFrame();
        }
    }
    // Readiness is raised before the wait on _gameTutorial, so a tutorial that is still open does
    // not hold it back.
    _isReadyStart = true;
    while (_gameTutorial) co_await engine::NextFrame();
    engine::Ref<FlyingDiskManager> self(this);
    _catchToyPlayer->StartToyPlayer([self] {
        if (self) self->StartRoutine(self->FinishSetlement(self->_isGame));
    });
}

engine::Routine FlyingDiskManager::FinishSetlement(bool game) {
    for (size_t i = 0; i < _toyAnimals.size(); ++i) {
        engine::GameObject* pet = _toyAnimals[i].get();
        if (!pet) continue;
        // Pets with the disc move end through it; the others, such as cats, had their thinking
        // detached when added and get it back here with their own record.
        if (auto* move = DiscMove(pet)) move->FinishCatchToy(game);
        else AnimalThinkBase::AttachThink(pet, _toyAccessor[i], false);
    }
    // The pets get a tenth of a second to act on the end before the owner is told.
    const float until = engine::Time::time() + 0.1f;
    while (engine::Time::time() < until) co_await engine::NextFrame();
    if (_finishNotify) _finishNotify(this);
}

// ---- pets and places

glm::vec3 FlyingDiskManager::GetCurrentAnimalBasePosition(glm::vec3 pos, glm::quat rot, float scale) const {
    // The gap in front of the thrower grows with the pet's size, by 0.19 per unit of scale: a pet
    // of scale 2 stands 0.38 further off.
    const glm::vec3 offset = _basePosition + glm::vec3(0.0f, 0.0f, 0.19f * scale);
    if (IsComputerThrower()) return transform()->position() + transform()->rotation() * offset;
    return pos + Heading(rot) * offset;
}

// Moves the focus by amount, skipping entries without a disc move; an amount of 0 puts the current
// pet back in its place. When no entry has the move, the focus stays as it was.
void FlyingDiskManager::ChangeFocusAnimal(int amount) {
    const int n = GetAnimalCount();
    if (n == 0) return;
    glm::vec3 pos;
    glm::quat rot;
    MainCameraPose(pos, rot);
    if (_currentAnimal) _currentAnimal->SetStandbyPosition(pos, rot);
    // Keeps negative steps in range: with three pets, going back from index 0 gives -1 % 3 = -1,
    // then +3 makes 2.
    auto wrap = [n](int index) { return ((index % n) + n) % n; };
    int index = wrap(_currentIndex + amount);
    const int step = amount < 0 ? -1 : 1;
    for (int tries = 0; tries < n; ++tries, index = wrap(index + step)) {
        CatchToyAnimal_FlyingDisk* move = DiscMove(_toyAnimals[index].get());
        if (!move) continue;
        _currentIndex = index;
        _currentAnimal = engine::Ref<CatchToyAnimal_FlyingDisk>(move);
        // Follows the standby call above, because the pet chosen may be the one just sent to
        // standby, and then the base position must come last.
        move->SetBasePosition(GetCurrentAnimalBasePosition(pos, rot, move->transform()->lossyScale().x));
        if (_toyHUD) _toyHUD->SetCurrentPetInfoState(move->InfoID());
        return;
    }
}

void FlyingDiskManager::SetStandbyPositionToAnimals() {
    glm::vec3 pos;
    glm::quat rot;
    MainCameraPose(pos, rot);
    SetStandbyPositionToAnimals(pos, rot);
}

void FlyingDiskManager::SetStandbyPositionToAnimals(glm::vec3 pos, glm::quat rot) {
    for (const auto& pet : _toyAnimals)
        if (auto* move = DiscMove(pet.get())) move->SetStandbyPosition(pos, rot);
    // The focused pet was sent to standby with the rest, so its base position is set after the
    // loop.
    if (_currentAnimal)
        _currentAnimal->SetBasePosition(GetCurrentAnimalBasePosition(pos, rot, _currentAnimal->transform()->lossyScale().x));
}

void FlyingDiskManager::SetAttentionTransformToAnimals(engine::Transform* attention) {
    for (const auto& pet : _toyAnimals)
        if (auto* move = DiscMove(pet.get())) move->SetAttentionTransform(attention);
}

// ---- throws and catches

void FlyingDiskManager::ThrowToy(CatchObjectToy* toy, float power, ThrowNotify finishNotify) {
    // The notification is sent even without a throw, so a thrower waiting for the outcome is not
    // left hanging.
    if (!toy || !_currentAnimal) {
        if (finishNotify) finishNotify(nullptr, false);
        return;
    }
    _forceCollectToy = false;
    toy->SetFoulRange(FoulRange, WarningFoulRange);
    // The result is settled before the disc leaves, from the range this power would give, and is
    // handed to the disc with the throw.
    const Result type = CalculationSuccessType(toy->GetBaseThrowRange(power));
    toy->ThrowObject(power, type, _currentAnimal->transform()->lossyScale().x);
    engine::Ref<FlyingDiskManager> self(this);
    _currentAnimal->DecideCatchToy(
        toy,
        [self](engine::GameObject*) {
            // In reset-location mode the view is left alone here, because FixedResetLocation will
            // move it to the pet.
            if (self && !self->_isResetLocation && self->_catchToyCamera) self->_catchToyCamera->ReverseCamera();
        },
        std::move(finishNotify));
    _currentAnimal->RegisterFollowToyAnimal([self](engine::GameObject* pet) {
        if (self && self->_catchToyCamera) self->_catchToyCamera->StartFocusAnimalCamera(pet);
    });
    if (_isResetLocation) StartRoutine(OnResetLocationProcess(engine::Ref<CatchObjectToy>(toy)));
}

void FlyingDiskManager::CallCatchedEvent(engine::GameObject* /*animal*/, CatchObjectToy* toy) {
    if (!toy) return;
    const Result result = toy->ResultType();
    const bool foul = toy->IsFoul();
    // Points are reported before the HUD test below, so a competitor without a HUD still scores.
    // Fouls and failed catches report nothing.
    if (_catchNotify && result != Result::FAILED && !foul)
        _catchNotify(this, CatchPoints(_classSettings.get(), toy->GetCatchedRange(), result));
    if (result != Result::FAILED && !foul)
        engine::Log::Info("disc play: caught at " + DiscMenuController::FormatDistance(toy->GetCatchedRange()));
    if (!_toyHUD) return;
    if (foul) {
        // A foul shows a distance of 0 as a failure, whereas a plain failure leaves the HUD as it
        // was.
        _toyHUD->SetCatchedDistance(0.0f, Result::FAILED, false);
        return;
    }
    if (result == Result::FAILED) return;
    _toyHUD->SetCatchedDistance(toy->GetCatchedRange(), result, true);
    const auto& se = Audio::GameSE();
    if (result == Result::SUCCESS) Audio::PlaySE(_isGame ? se.snd_se_1045 : se.snd_se_1047);
    else Audio::PlaySE(_isGame ? se.snd_se_1046 : se.snd_se_1048);
}

// ---- the throw location and fouls

engine::Routine FlyingDiskManager::OnResetLocationProcess(engine::Ref<CatchObjectToy> toy) {
    float interval = 1.0f, finish = 0.0f;
    for (;;) {
        co_await engine::NextFrame();
        // When the mode is switched off during the throw, the location is settled once and the
        // routine ends.
        if (!_isResetLocation) {
            FixedResetLocation();
            co_return;
        }
        // A foul and a forced collection move the throw location themselves, so this routine
        // leaves without moving it a second time.
        if ((toy && toy->IsFoul()) || _forceCollectToy) co_return;
        const float dt = engine::Time::deltaTime();
        interval -= dt;
        if (interval <= 0.0f) {
            SetStandbyPositionToAnimals();
            interval = 1.0f;
        }
        if (finish > 0.0f) {
            finish -= dt;
            if (finish <= 0.0f) {
                FixedResetLocation();
                co_return;
            }
        } else if (!toy || toy->IsCatched()) {
            // A disc that no longer exists counts as caught, so the routine cannot wait forever.
            // The delay starts counting in the next frame: with frames of 0.1 s it goes 0.15,
            // 0.05, -0.05, and the location moves in the third.
            finish = 0.25f;
        }
    }
}

bool FlyingDiskManager::IsCurrentAnimalAtBase() const { return _currentAnimal && _currentAnimal->IsAtBase(); }

// Brings the throw location to where the focused pet stands now. A computer is moved at once; for
// the player the camera makes the move and passes the new pose back for placing the pets.
void FlyingDiskManager::FixedResetLocation() {
    if (!_currentAnimal) return;
    engine::Transform* pet = _currentAnimal->transform();
    if (IsComputerThrower()) {
        engine::Transform* t = transform();
        const glm::quat rotation = FaceHorizontally(pet->position() - t->position(), t->rotation());
        // Steps back from the pet by the base offset, turned to the new facing; the thrower's own
        // height is restored below.
        glm::vec3 place = pet->position() + rotation * -_basePosition;
        place.y = t->position().y;
        t->SetPositionAndRotation(place, rotation);
        // A pet that brought the disc back from far out would take the throw location with it
        // past the foul line, where every throw is a foul from its first step: beyond the warning
        // range the thrower stands inside the circle facing the middle, as after a near-foul.
        if (HorizontalDistance(place) >= WarningFoulRange) TurnAndMoveTo(FoulReturnPoint(place, FoulRange));
        // Comes after the moves, since the focused pet's base position is worked out from the
        // thrower's transform.
        SetStandbyPositionToAnimals();
        return;
    }
    if (!_catchToyCamera) return;
    engine::Ref<FlyingDiskManager> self(this);
    _catchToyCamera->ResetThrowLocation(
        pet, _resetLocationPosition,
        [self](glm::vec3 place, glm::quat rotation) {
            if (self) self->SetStandbyPositionToAnimals(place, rotation);
        },
        _forceCollectToy);
}

void FlyingDiskManager::ForceCollectToy(CatchObjectToy* toy) {
    // Set before the reset, which passes it to the camera; it also ends the running
    // OnResetLocationProcess. The next ThrowToy clears it.
    _forceCollectToy = true;
    FixedResetLocation();
    if (!toy) return;
    engine::Transform* above = IsComputerThrower() ? transform() : nullptr;
    if (!above)
        if (engine::Camera* camera = engine::Camera::main()) above = camera->transform();
    // The disc is put one unit above the thrower after the reset, so a computer's disc goes to its
    // new place and not the old one.
    if (above) toy->transform()->position(above->position() + glm::vec3(0.0f, 1.0f, 0.0f));
}

void FlyingDiskManager::FoulProcess(CatchObjectToy* toy, std::function<void()> finishNotify) {
    StartRoutine(OnFoulProcess(engine::Ref<CatchObjectToy>(toy), std::move(finishNotify)));
}

// Faces the middle of the circle and steps 0.5 towards it. A level thrower sent to (9.8, 0, 0)
// ends up at x = 9.3, clear of the edge; at the middle itself the heading is kept.
void FlyingDiskManager::TurnAndMoveTo(glm::vec3 point) {
    engine::Transform* t = transform();
    const glm::quat rotation = FaceHorizontally(-point, t->rotation());
    glm::vec3 place(point.x, t->position().y, point.z);
    place += rotation * glm::vec3(0.0f, 0.0f, 0.5f);
    t->SetPositionAndRotation(place, rotation);
}

engine::Routine FlyingDiskManager::OnFoulProcess(engine::Ref<CatchObjectToy> toy, std::function<void()> finishNotify) {
    // After time-up there is no next throw to prepare, so the foul ends without its dialog.
    if (_timeLimit) {
        if (finishNotify) finishNotify();
        co_return;
    }
    if (_toyHUD) _toyHUD->OpenInformationDialog("FlyingDisk_Foul");
    // The dialog stays for three seconds or until time-up, whichever comes first.
    const float until = engine::Time::time() + 3.0f;
    while (engine::Time::time() < until && !_timeLimit) co_await engine::NextFrame();
    if (_toyHUD) _toyHUD->CloseInformationDialog();
    // The disc may have been destroyed during the wait, and without it there is no foul point to
    // return to.
    if (toy) {
        const glm::vec3 point = FoulReturnPoint(toy->FoulPosition(), FoulRange);
        engine::Transform* above = nullptr;
        if (IsComputerThrower()) {
            TurnAndMoveTo(point);
            above = transform();
        } else {
            if (_catchToyCamera) _catchToyCamera->SetReverseFoulLocation(point);
            if (engine::Camera* camera = engine::Camera::main()) above = camera->transform();
        }
        if (!_timeLimit && above) toy->transform()->position(above->position() + glm::vec3(0.0f, 1.0f, 0.0f));
    }
    // Re-seats the focused pet from the current poses, which is what a computer needs. For the
    // player the next call places the pets again by the coming view, so this order matters.
    ChangeFocusAnimal(0);
    PlaceAnimalsAtReverseLocation();
    if (finishNotify) finishNotify();
}

void FlyingDiskManager::PlaceAnimalsAtReverseLocation() {
    // The view glides back to the new throw place while the player may already throw: the pets
    // take their places by where the view will stand, not by where it stands now (they would wait
    // beside or behind the player, out of reach of a short throw).
    if (IsComputerThrower() || !_catchToyCamera) return;
    SetStandbyPositionToAnimals(_catchToyCamera->ReversePosition(), _catchToyCamera->ReverseRotation());
}

void FlyingDiskManager::WarningFoulPosition(CatchObjectToy* toy) {
    if (!toy) return;
    if (IsComputerThrower()) {
        glm::vec3 own = transform()->position();
        own.y = 0.0f;
        // A computer near the line turns to the middle and moves 0.5 inwards from where it stands,
        // without the clamp used for the player.
        TurnAndMoveTo(own);
        return;
    }
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const glm::vec3 point = FoulReturnPoint(camera->transform()->position(), FoulRange);
    if (_catchToyCamera) _catchToyCamera->SetReverseFoulLocation(point);
    PlaceAnimalsAtReverseLocation();
}

// ---- the competition's results

void FlyingDiskManager::SetGameReward(glm::vec3 camPos, glm::quat camRot) {
    if (_toyAnimals.empty()) return;
    // Undoes the moves made during play before the pet is placed and the reward view is set up.
    transform()->SetPositionAndRotation(_initializePosition, _initializeRotation);
    if (_currentAnimal) {
        engine::GameObject* pet = _currentAnimal->gameObject();
        if (_flyingdiskLocation) FlyingDiskAnimalLocation::Place(pet, _flyingdiskLocation->GetLocation(_currentIndex));
        if (AnimalMoveManager* moves = AnimalMoveManager::GetMoveManager(pet)) moves->ChangeAnimalMove<AnimalMoveIdleSit>();
    }
    if (_catchToyPlayer) _catchToyPlayer->SetRewardState();
    if (!_catchToyCamera || !_currentAnimal) return;
    if (engine::Camera* camera = engine::Camera::main()) {
        engine::Transform* pet = _currentAnimal->transform();
        // The camera offset grows with the pet but never falls below a factor of 3: an offset of
        // (0, 1, 2) becomes (0, 3, 6) for a pet of scale 1 and (0, 4, 8) for scale 4.
        const float scale = std::max(pet->lossyScale().x, 3.0f);
        camera->transform()->SetPositionAndRotation(pet->position() + camPos * scale, camRot);
    }
}

void FlyingDiskManager::PlayResultReward(int rank, engine::GameObject* trophyObject) {
    if (_toyAnimals.empty() || !_currentAnimal) return;
    engine::GameObject* pet = _currentAnimal->gameObject();
    if (rank == 0) {
        StartRoutine(OnGameAnimalHowl(engine::Ref<engine::GameObject>(pet)));
    } else if (auto* driver = pet->GetComponent<AnimalAnimationCommon>()) {
        driver->OnShout(false, 0.0f, nullptr);
    }
    // The trophy becomes a child of the pet and moves with it; null is passed over, so a result
    // without a trophy needs no special call.
    if (trophyObject) trophyObject->transform()->SetParent(pet->transform(), false);
}

engine::Routine FlyingDiskManager::OnGameAnimalHowl(engine::Ref<engine::GameObject> pet) {
    auto* driver = pet ? pet->GetComponent<AnimalAnimationCommon>() : nullptr;
    if (!driver) co_return;
    auto howled = std::make_shared<bool>(false);
    driver->OnHowl([howled] { *howled = true; });
    while (!*howled) {
        co_await engine::NextFrame();
        if (!pet) co_return;
    }
    const float until = engine::Time::time() + engine::Random::Range(2.0f, 3.0f);
    while (engine::Time::time() < until) co_await engine::NextFrame();
    // The pet may have gone during the wait of two to three seconds, so its driver is looked up
    // again instead of reusing the earlier pointer.
    if (auto* d = pet ? pet->GetComponent<AnimalAnimationCommon>() : nullptr) d->OnSit(nullptr);
}

// ---- registration

void FlyingDiskManager::RegisterType() {
    using M = FlyingDiskManager;
    // The assets and ranges are registered as fields; the camera, thrower, HUD and marker are not,
    // as Start finds them on the object and its children.
    engine::ComponentRegistry::Register<M>("FlyingDiskManager")
        .Field("ClassSettings", &M::ClassSettings)
        .Field("SuccessCollections", &M::SuccessCollections)
        .Field("AnimalRelativeRange", &M::AnimalRelativeRange)
        .Field("FoulRange", &M::FoulRange)
        .Field("WarningFoulRange", &M::WarningFoulRange);
    engine::ComponentRegistry::Register<FlyingDiskAnimalLocation>("FlyingDiskAnimalLocation");
}

}  // namespace Morvane
