/*
 * Runs throw-toy play as frame-stepped routines over three parallel lists: the pets, their records
 * and a flag for each detached mind. StartEnjoyToy waits for Start, takes the player's place from
 * the camera, lays out base positions and a look target there, and then starts the thrower, whose
 * finish callback leads to FinishSetlement. Pets join in routines of their own, before or after
 * that place is known, so both paths hand out positions and look targets. ThrowToy launches the
 * toy and draws one ready pet to fetch it, while the others follow. If none is ready, NoTaker
 * waits for a newcomer.
 */
#include "toys/EnjoyToyManager.h"

#include <cmath>
#include <limits>

#include "content/master/ItemParams.h"
#include "content/master/Master.h"
#include "core/analytics/AnalyticsUtility.h"
#include "engine/ComponentRegistry.h"
#include "engine/MathUtil.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "pet/body/motion/AnimalMoveManager.h"
#include "pet/mind/AnimalThinkBase.h"
#include "progress/tutorial/Tutorial.h"
#include "save/UserData.h"
#include "toys/CatchToyCamera.h"
#include "toys/CatchToyHUD.h"
#include "toys/CatchToyPlayer.h"
#include "toys/ThrowController.h"

namespace Morvane {

namespace {

constexpr float kSlotPushOut = 0.19f;  // metres per unit of the pet's scale

// Unit direction on the ground plane: yaw 0 gives +z and yaw 90 gives +x.
glm::vec3 YawDirection(float yawDegrees) {
    const float r = glm::radians(yawDegrees);
    return {std::sin(r), 0.0f, std::cos(r)};
}

}  // namespace

CatchToyAnimal* EnjoyToyManager::ToyMove(engine::GameObject* animal) {
    return animal ? animal->GetComponent<CatchToyAnimal>() : nullptr;
}

void EnjoyToyManager::Start() {
    _toyHUD = GetComponentInChildren<CatchToyHUD>(true);
    _catchToyCamera = GetComponent<CatchToyCamera>();
    _catchToyPlayer = GetComponent<CatchToyPlayer>();
    // Set last, because the start and join routines poll this flag before they use the references
    // found above.
    _initialized = true;
}

void EnjoyToyManager::OnDestroy() {
    if (_baseAttention) engine::Object::Destroy(_baseAttention.get());
}

// ---- play routine

void EnjoyToyManager::StartEnjoyToy(std::function<void()> finishNotify) {
    // Stored before the routine starts, since a missing camera or thrower sends that routine
    // straight to FinishSetlement, which calls it.
    _finishNotify = std::move(finishNotify);
    StartRoutine(OnStartEnjoyToy());
}

engine::Routine EnjoyToyManager::OnStartEnjoyToy() {
    while (!_initialized) co_await engine::NextFrame();
    if (!_catchToyCamera || !_catchToyPlayer) {
        FinishSetlement();
        co_return;
    }
    // The flag lives on the heap because the camera's callback may outlast this routine's frame;
    // the manager is held by a checked Ref for the same reason.
    auto ready = std::make_shared<bool>(false);
    engine::Ref<EnjoyToyManager> self(this);
    _catchToyCamera->StartReadyToyThrow(
        [self](glm::vec3 position, glm::quat rotation) {
            if (!self) return;
            self->CreateAttentionTarget(position);
            self->SetBasePositionToAnimals(position, rotation, nullptr);
        },
        [ready] { *ready = true; });
    while (!*ready) co_await engine::NextFrame();
    // The thrower is not started until the tutorial reports its end, so no throw can overlap it.
    if (UserData::PlayTutorial(TutorialType::Toy)) {
        auto seen = std::make_shared<bool>(false);
        Tutorial::Play(TutorialType::Toy, [seen] { *seen = true; }, {}, "Button_Minus_HowToPlay");
        while (!*seen) co_await engine::NextFrame();
    }
    _catchToyPlayer->StartToyPlayer([self] {
        if (self) self->FinishSetlement();
    });
    if (_toyHUD && _toyHUD->GetThrowController()) _toyHUD->GetThrowController()->InitTopState();
}

// ---- joining

void EnjoyToyManager::AddEnjoyToyAnimal(const CatchToyAnimalData& data) { AddEnjoyToyAnimal(data.obj.get(), data.accessor); }

// The raw pointer becomes a Ref here because the join spans several frames and the pet may be
// destroyed meanwhile.
void EnjoyToyManager::AddEnjoyToyAnimal(engine::GameObject* animal, AnimalDataAccessorPtr accessor) {
    StartRoutine(OnAddEnjoyToyAnimal(engine::Ref<engine::GameObject>(animal), std::move(accessor)));
}

void EnjoyToyManager::AddEnjoyToyAnimal(const std::vector<CatchToyAnimalData>& data) {
    for (const auto& d : data) AddEnjoyToyAnimal(d);
}

engine::Routine EnjoyToyManager::OnAddEnjoyToyAnimal(engine::Ref<engine::GameObject> animal, AnimalDataAccessorPtr accessor) {
    if (!animal) co_return;
    // The three lists grow together before the first wait and entries are never removed, so
    // `index` stays valid across the waits below.
    _toyAnimals.push_back(animal);
    _toyAccessor.push_back(accessor);
    _detached.push_back(false);
    const size_t index = _toyAnimals.size() - 1;
    if (accessor && accessor->IsHunger()) co_return;  // sits out with its own mind
    while (!_initialized) co_await engine::NextFrame();
    if (!animal) co_return;
    AnimalThinkBase::DetachThink(animal.get());
    // Marked right after the detach, so that FinishSetlement can give the mind back even if the
    // play ends before the new move arrives.
    _detached[index] = true;
    AnimalMoveManager* manager = AnimalMoveManager::GetMoveManager(animal.get());
    if (!manager) co_return;
    // ChangeAnimalMove hands the new move over through a callback, possibly in a later frame, so a
    // shared holder carries it to the loop below.
    auto move = std::make_shared<engine::Ref<CatchToyAnimal>>();
    manager->ChangeAnimalMove<CatchToyAnimal>([move](CatchToyAnimal* m) { *move = engine::Ref<CatchToyAnimal>(m); });
    while (!*move) {
        co_await engine::NextFrame();
        if (!animal) co_return;
    }
    CatchToyAnimal* toyMove = move->get();
    // Ids count up in the order the moves arrive, and hungry pets use none. If the camera has not
    // reported yet there are no slots and the position is zero; SetBasePositionToAnimals replaces
    // it later.
    toyMove->SetCatchToyAnimal(accessor, _infoIDs++, PopBackPositions(animal->transform()->lossyScale().x, -1));
    toyMove->SetMoveSettings(CatchedMoveSettings, FollowMoveSettings, BackMoveSettings);
    if (_baseAttention) toyMove->SetBaseAttentionTransform(_baseAttention->transform());
    if (_toyHUD) _toyHUD->AddAnimal(accessor);
}

int EnjoyToyManager::CountToyMoves() const {
    int n = 0;
    for (const auto& pet : _toyAnimals)
        if (ToyMove(pet.get())) ++n;
    return n;
}

// ---- base positions

void EnjoyToyManager::CreateBackPositions(glm::vec3 position, glm::quat rotation, bool inFront) {
    _backPositionRoot = glm::vec3(position.x, 0.0f, position.z);
    const float yaw = engine::EulerAngles(rotation).y;
    const size_t count = _toyAnimals.size();
    // The pet list never shrinks, so a shortage means pets have joined since the last layout.
    // Slots are counted per listed pet, hungry ones included, so there are never fewer slots than
    // toy moves at layout time.
    if (_backPositions.size() < count) {
        _backPositions.assign(count, glm::vec3(0.0f));
        _backPositionsUsed.assign(count, false);
    }
    size_t k = 0;
    // Slot 0 goes exactly straight ahead, without the random turn, and is meant for the pet that
    // SetBasePositionToAnimals serves first.
    if (inFront && count > 0) {
        _backPositions[0] = _backPositionRoot + YawDirection(yaw) * engine::Random::Range(BackPositionRange.x, BackPositionRange.y);
        k = 1;
    }
    for (; k < count; ++k) {
        const float r = engine::Random::Range(-10.0f, 10.0f);
        const float d = engine::Random::Range(BackPositionRange.x, BackPositionRange.y);
        const float s = k % 2 == 0 ? 1.0f : -1.0f;
        // Slots fan out alternately to both sides in steps of 30 degrees, each up to 10 off.
        // Relative to yaw, k = 0 lies within 10 degrees of straight ahead, k = 1 at -20 to -40, k
        // = 2 at 20 to 40 and k = 3 at -50 to -70. Neighbouring slots thus keep at least 10
        // degrees between them until the fan reaches round the back.
        const float angle = yaw + s * (30.0f * static_cast<float>((k + 1) / 2) + r);
        _backPositions[k] = _backPositionRoot + YawDirection(angle) * d;
    }
    std::fill(_backPositionsUsed.begin(), _backPositionsUsed.end(), false);
}

// Takes a free slot and returns it pushed outwards for the pet's size; the stored slot is
// unchanged. A negative fixIndex starts the search at a random slot, otherwise at that index,
// wrapped to the slot count.
glm::vec3 EnjoyToyManager::PopBackPositions(float scale, int fixIndex) {
    if (_backPositions.empty()) return glm::vec3(0.0f);
    const int n = static_cast<int>(_backPositions.size());
    int index = fixIndex < 0 ? engine::Random::Range(0, n) : fixIndex % n;
    // Searches forward with wrap-around: with 3 slots, a start at 2 and slots 2 and 0 used, it
    // takes 1. If all are used, n steps lead back to the start and that slot is shared.
    for (int step = 0; step < n && _backPositionsUsed[index]; ++step) index = (index + 1) % n;
    _backPositionsUsed[index] = true;
    glm::vec3 slot = _backPositions[index];
    glm::vec3 out = slot - _backPositionRoot;
    out.y = 0.0f;
    // A slot 0.8 m out becomes 1.18 m for a pet of scale 2. The length check keeps a slot on the
    // root itself from being normalized, which would give NaN.
    if (glm::length(out) > 0.0f) slot += glm::normalize(out) * kSlotPushOut * scale;
    slot.y = 0.0f;
    return slot;
}

void EnjoyToyManager::SetBasePositionToAnimals(glm::vec3 position, glm::quat rotation, CatchToyAnimal* inFront) {
    CreateBackPositions(position, rotation, inFront != nullptr);
    // Served first, while all slots are free, so that index 0 really yields the slot straight
    // ahead. The others then draw at random from the rest.
    if (inFront) inFront->SetBasePosition(PopBackPositions(inFront->transform()->lossyScale().x, 0));
    for (const auto& pet : _toyAnimals) {
        CatchToyAnimal* move = ToyMove(pet.get());
        if (!move || move == inFront) continue;
        move->SetBasePosition(PopBackPositions(pet->transform()->lossyScale().x, -1));
    }
}

// ---- look targets

void EnjoyToyManager::CreateAttentionTarget(glm::vec3 position) {
    // The old target is replaced, so every pet with a toy move is pointed at the new one below;
    // pets that join later pick it up in their join routine.
    if (_baseAttention) engine::Object::Destroy(_baseAttention.get());
    _baseAttention = engine::Ref<engine::GameObject>(engine::GameObject::Create(ATTENTION_NAME));
    _baseAttention->transform()->position(position);
    for (const auto& pet : _toyAnimals)
        if (CatchToyAnimal* move = ToyMove(pet.get())) move->SetBaseAttentionTransform(_baseAttention->transform());
}

void EnjoyToyManager::SetAttentionTransformToAnimals(engine::Transform* attention) {
    for (const auto& pet : _toyAnimals)
        if (CatchToyAnimal* move = ToyMove(pet.get())) move->SetAttentionTransform(attention);
}

// ---- throw and lottery

CatchToyAnimal* EnjoyToyManager::ThrowToy(CatchObjectToy* toy, float power, PetNotify returnNotify, ReturnFinishNotify finishNotify) {
    // With no toy, the finish callback runs at once, inside this call, with no pet and false.
    if (!toy) {
        if (finishNotify) finishNotify(nullptr, false);
        return nullptr;
    }
    // Thrown before the draw, because the draw asks the toy for its estimated position.
    toy->ThrowObject(power, 1.0f);
    CatchToyAnimal* chosen = LotteryDecideAnimal(toy, nullptr, std::move(returnNotify), std::move(finishNotify));
    UserData::AddAchievementCount(AchievementType::Toy, 1);
    AnalyticsUtility::EventGameplayInfoThrowToyCount();
    UserData::analyticsData().AddThrowToy(1);
    return chosen;
}

// Draws the pet with the smallest product of ground distance and a random factor, then sets every
// toy move going. Returns null if no pet is ready to catch.
CatchToyAnimal* EnjoyToyManager::LotteryDecideAnimal(CatchObjectToy* toy, CatchToyAnimal* lastAnimal, PetNotify returnNotify,
                                                     ReturnFinishNotify finishNotify) {
    const glm::vec3 expected = toy ? toy->EstimatePosition() : glm::vec3(0.0f);
    CatchToyAnimal* winner = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const auto& pet : _toyAnimals) {
        CatchToyAnimal* move = ToyMove(pet.get());
        if (!move || !move->IsReadyCatch()) continue;
        const glm::vec3 catchPoint = move->GetCatchPosition();
        const float distance = glm::length(glm::vec2(catchPoint.x - expected.x, catchPoint.z - expected.z));
        // The previous catcher is handicapped but not excluded. At 1 m it scores 1.25 to 1.75,
        // while another pet at 2 m scores 1.0 to 3.0 and so can still win. ThrowToy passes no last
        // pet, so there all draw from the same range.
        const float factor = move == lastAnimal ? engine::Random::Range(1.25f, 1.75f) : engine::Random::Range(0.5f, 1.5f);
        const float product = distance * factor;
        if (!winner || product < best) {
            winner = move;
            best = product;
        }
    }
    // A second pass, since the winner is known only after all are compared. Pets that were not
    // ready follow the toy too.
    for (const auto& pet : _toyAnimals) {
        CatchToyAnimal* move = ToyMove(pet.get());
        if (!move) continue;
        if (move == winner) move->DecideCatchToy(toy, returnNotify, finishNotify);
        else move->StartFollowToy(toy, nullptr);
    }
    if (!winner) StartRoutine(NoTaker(engine::Ref<CatchObjectToy>(toy), std::move(finishNotify)));
    return winner;
}

// Waits until more pets have a toy move than at the draw, then reports no pet and true. It ends
// without a call if the toy is destroyed or caught first.
engine::Routine EnjoyToyManager::NoTaker(engine::Ref<CatchObjectToy> toy, ReturnFinishNotify finishNotify) {
    if (!toy || !finishNotify) co_return;
    const int count = CountToyMoves();
    for (;;) {
        co_await engine::NextFrame();
        if (!toy || toy->IsCatched()) co_return;
        if (CountToyMoves() > count) break;
    }
    // The new move can be counted before the join routine has set it up, so that routine gets one
    // more frame, after which the toy is checked again.
    co_await engine::NextFrame();
    if (!toy || toy->IsCatched()) co_return;
    finishNotify(nullptr, true);
}

// ---- rewards and end

void EnjoyToyManager::GiveRewards(CatchObjectToy* toy, bool posi_nega, bool stroke, CatchToyAnimal* currentAnimal) {
    if (!toy) return;
    // A toy id without a master row gives no reward to any pet.
    auto row = Master::ThrowToy::GetParam(toy->ToyID());
    if (!row) return;
    for (const auto& pet : _toyAnimals)
        if (CatchToyAnimal* move = ToyMove(pet.get())) move->GiveReward(row->_, posi_nega, stroke, move == currentAnimal);
}

void EnjoyToyManager::IncreaseGratificationPoint(CatchObjectToy* toy) {
    for (const auto& pet : _toyAnimals)
        if (CatchToyAnimal* move = ToyMove(pet.get())) move->IncreaseGratificationPoint(toy);
}

void EnjoyToyManager::FinishSetlement() {
    for (size_t i = 0; i < _toyAnimals.size(); ++i) {
        engine::GameObject* pet = _toyAnimals[i].get();
        if (!pet) continue;
        // A pet with a toy move is ended through that move. One whose join was cut short after the
        // detach gets its mind back here, and a hungry pet matches neither branch and is left
        // alone.
        if (CatchToyAnimal* move = ToyMove(pet)) move->FinishCatchToy(false);
        else if (_detached[i]) AnimalThinkBase::AttachThink(pet, _toyAccessor[i], false);
    }
    // Pets still on their way in are not re-joined after the end.
    StopAllRoutines();
    // Moved out and cleared before the call, so a second FinishSetlement finds nothing to call and
    // the callback may set a new one. No member is touched after it.
    auto notify = std::move(_finishNotify);
    _finishNotify = nullptr;
    if (notify) notify();
}

// ---- registration

namespace {

// MpsRange is required and throws when missing; the other two keys fall back to false and 0.
CatchToyMoveSettings::MovePatternImpl PatternFrom(const nlohmann::json& j) {
    return {glm::vec2(j.at("MpsRange").at(0).get<float>(), j.at("MpsRange").at(1).get<float>()),
            j.value("IsShout", false), j.value("Pounce", 0.0f)};
}

std::vector<CatchToyMoveSettings::MovePatternThreshold> ThresholdsFrom(const nlohmann::json& j, const char* key) {
    std::vector<CatchToyMoveSettings::MovePatternThreshold> rows;
    // A level without a table yields an empty list, but each row present must have both keys.
    if (!j.contains(key)) return rows;
    for (const auto& row : j.at(key)) rows.emplace_back(row.at("PatternId").get<int>(), row.at("Threshold").get<float>());
    return rows;
}

// A move-settings record written inline in the template.
std::shared_ptr<const CatchToyMoveSettings> SettingsFrom(const nlohmann::json& j) {
    // A null record gives null settings, which the join hands to the pets' moves as they are.
    if (j.is_null()) return nullptr;
    auto s = std::make_shared<CatchToyMoveSettings>();
    for (const auto& p : j.value("MovePatternTable", nlohmann::json::array())) s->MovePatternTable.push_back(PatternFrom(p));
    s->MoveSettingsTable_Lv0 = ThresholdsFrom(j, "MoveSettingsTable_Lv0");
    s->MoveSettingsTable_Lv1 = ThresholdsFrom(j, "MoveSettingsTable_Lv1");
    s->MoveSettingsTable_Lv2 = ThresholdsFrom(j, "MoveSettingsTable_Lv2");
    s->MoveSettingsTable_Lv3 = ThresholdsFrom(j, "MoveSettingsTable_Lv3");
    s->MoveSettingsTable_Lv4 = ThresholdsFrom(j, "MoveSettingsTable_Lv4");
    return s;
}

}  // namespace

void EnjoyToyManager::RegisterType() {
    using M = EnjoyToyManager;
    // The strings are the keys used in the template data, so renaming one here needs the same
    // change there.
    engine::ComponentRegistry::Register<M>(kName)
        .Field("CatchedMoveSettings", [](M& m, const nlohmann::json& j) { m.CatchedMoveSettings = SettingsFrom(j); })
        .Field("FollowMoveSettings", [](M& m, const nlohmann::json& j) { m.FollowMoveSettings = SettingsFrom(j); })
        .Field("BackMoveSettings", [](M& m, const nlohmann::json& j) { m.BackMoveSettings = SettingsFrom(j); })
        .Field("BackPositionRange", &M::BackPositionRange);
}

}  // namespace Morvane
