/*
 * Start resolves the target's components and launches one routine that runs the walk, low jump,
 * high jump and turn phases strictly one after another, because they share one animator and one
 * body. The measuring phases set animator parameters, wait on engine time, compare positions and
 * append rows to the member tables. Once the last phase has ended, the tables of the enabled
 * phases are logged as source text. The turn phase adds no rows; it hands a temporary move to the
 * move manager and waits for its callback.
 */
#include "debug/CatchObjectDataCollection.h"

#include <cstdio>
#include <memory>

#include "core/ObjectSort.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MathUtil.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "pet/body/motion/AnimalMoveManager.h"
#include "toys/CatchToyPlayer.h"

namespace Morvane {
namespace {

constexpr float kPhasePause = 2.0f;
// Each walk value acts for 0.2 seconds before the first position is taken, which keeps the moment
// of change out of the 3 second span. About 90 values at 3.2 seconds each make the walk phase last
// nearly five minutes.
constexpr float kWalkSettle = 0.2f, kWalkSpan = 3.0f;
constexpr float kJumpPause = 1.0f;

std::string Fixed3(float v) {
    char text[32];
    // The second f is literal text: 0.5 becomes "0.500f", a C++ float literal.
    std::snprintf(text, sizeof text, "%.3ff", v);
    return text;
}

// A number as the default text form: the shortest that reads back the same value.
std::string DefaultNumber(float v) {
    char text[32];
    // Nine significant digits are enough to bring back any float, so the last pass succeeds at the
    // latest. 0.5 stops at one digit, while 0.1f added up seven times needs eight and gives
    // "0.70000005".
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, v);
        if (std::strtof(text, nullptr) == v) break;
    }
    return text;
}

}  // namespace

std::vector<float> CatchObjectDataCollection::WalkValues() {
    std::vector<float> values;
    // The sum is carried in floats, so later values lie near whole hundredths without having to
    // equal them; compare them by range, not for equality.
    for (float value = 0.1f; value <= 1.0f; value += 0.01f) values.push_back(value);
    return values;
}

std::string CatchObjectDataCollection::WalkTableText(const WalkRows& rows) {
    std::string text = "const std::vector<ShibaDogDatas::WalkData> ShibaDogDatas::m_WalkData = {\n";
    for (size_t i = 0; i < rows.size(); ++i) {
        const ShibaDogDatas::WalkData& row = rows[i].second;
        // The animator value (rows[i].first) is not written, so only the order of the rows tells
        // which value a speed belongs to.
        text += "\t{" + Fixed3(row.speed) + ", " + (row.enabled ? "true" : "false") + "},";
        // Five rows a line; the last line ends however many it holds.
        if ((i + 1) % 5 == 0 || i + 1 == rows.size()) text += "\n";
    }
    return text + "};";
}

std::string CatchObjectDataCollection::JumpTableText(const std::string& tableName, const JumpRows& rows) {
    std::string text = "const std::vector<ShibaDogDatas::JumpData> ShibaDogDatas::" + tableName + " = {\n";
    for (const auto& [key, row] : rows)
        text += "\t{" + Fixed3(row.value) + ", " + Fixed3(row.time) + ", " + Fixed3(row.range) + ", " + Fixed3(row.height) + "},\n";
    return text + "};";
}

void CatchObjectDataCollection::Start() {
    engine::GameObject* target = Target();
    if (!target) return;
    _moveManager = engine::Ref<AnimalMoveManager>(AnimalMoveManager::GetMoveManager(target));
    // A pet played with as a toy's player is not measured.
    if (auto* player = target->GetComponent<CatchToyPlayer>(); player && player->enabled()) return;
    engine::Transform* point = TransformSearch::SearchTransformFromNameInChildren(target->transform(), CatchPositionName);
    _catchPositionTransform = engine::Ref<engine::Transform>(point);
    _animator = engine::Ref<engine::Animator>(target->GetComponent<engine::Animator>());
    // Without the named body point nothing is measured at all, not even the walk.
    if (point) StartRoutine(CollectionStep());
}

engine::Routine CatchObjectDataCollection::CollectionStep() {
    // This exit comes before _collecting is set, so without an animator neither the start nor the
    // finish text is logged.
    if (!_animator) co_return;
    _collecting = true;
    _moveDatas.clear();
    _pounceDatas.clear();
    _jumpDatas.clear();
    engine::Log::Info(kStartText);
    if (AnimalMoveCommon* move = AnimalMoveCommon::CurrentMove(Target())) move->enabled(false);

    if (WalkCollection) co_await WalkMeasurement();
    co_await engine::WaitSeconds(kPhasePause);
    // The two numbers are the highest "JumpHeight" value and the normalized time at which the peak
    // is sampled: the low jump runs once, at 0, and is read 37 % into its state.
    if (PounceCollection) co_await JumpMeasurement("JumpLow", 0.0f, 0.37f, &_pounceDatas);
    co_await engine::WaitSeconds(kPhasePause);
    if (JumpCollection) co_await JumpMeasurement("JumpHigh", 1.0f, 0.4f, &_jumpDatas);
    co_await engine::WaitSeconds(kPhasePause);
    if (TurnCollection) co_await TurnPhase();
    co_await engine::WaitSeconds(kPhasePause);

    PrintTables();
    engine::Log::Info(kFinishText);
    // Cleared only after the tables are logged, so whoever polls Collecting() finds the rows
    // complete.
    _collecting = false;
}

engine::Routine CatchObjectDataCollection::WalkMeasurement() {
    for (float value : WalkValues()) {
        if (!_animator || !Target()) co_return;
        _animator->SetFloat("Speed", value);
        co_await engine::WaitSeconds(kWalkSettle);
        const glm::vec3 from = Target()->transform()->position();
        const float start = engine::Time::time();
        co_await engine::WaitSeconds(kWalkSpan);
        if (!_animator || !Target()) co_return;
        // The wait ends on a frame at or after the 3 seconds, so the distance is divided by the
        // time really passed: 4.53 units in 3.02 seconds give 1.5, where dividing by 3 would give
        // 1.51.
        const float elapsed = engine::Time::time() - start;
        const float speed = glm::length(Target()->transform()->position() - from) / elapsed;
        // A value in the walk-to-run change, such as 0.72, still gets its row, only with the flag
        // false, so the rows after it keep their places.
        _moveDatas.emplace_back(value, ShibaDogDatas::WalkData(speed, IsSteadyWalkValue(value)));
        co_await engine::NextFrame();
    }
    if (_animator) _animator->SetFloat("Speed", 0.0f);
}

engine::Routine CatchObjectDataCollection::JumpMeasurement(std::string state, float highest, float peak, JumpRows* target) {
    const int layer = _animator->GetLayerIndex("Base Layer");
    // The half-open limit one step above `highest` absorbs float drift: for 1 the eleventh value
    // is about 1.0000001 and still runs, and for 0 only the value 0 does.
    for (float value = 0.0f; value < highest + 0.1f; value += 0.1f) {
        if (!_animator || !Target()) co_return;
        const float start = engine::Time::time();
        const glm::vec3 from = Target()->transform()->position();
        bool started = false, peaked = false;
        // These zeros are what gets stored if the state ends before a frame reaches the peak.
        ShibaDogDatas::JumpData row(value, 0.0f, 0.0f, 0.0f);
        _animator->SetFloat("JumpHeight", value);
        _animator->SetTrigger(state);
        while (true) {
            co_await engine::NextFrame();
            if (!_animator || !Target()) co_return;
            const engine::AnimatorStateInfo info = _animator->GetCurrentAnimatorStateInfo(layer);
            const bool inState = info.IsName(state);
            // The trigger may take some frames to bring the state in; without `started`, the first
            // frame outside it would already count as the end of the jump.
            if (!started && !inState) continue;
            started = true;
            if (!inState) break;
            if (!peaked && info.normalizedTime >= peak) {
                peaked = true;
                const glm::vec3 at = Target()->transform()->position();
                const float pointHeight = _catchPositionTransform ? _catchPositionTransform->position().y : at.y;
                // The time runs from just before the trigger, so it includes the wait for the
                // state. Range ignores height, and height is the point above the pet's starting
                // position: a nose at 1.4 with a start at 0.2 gives 1.2.
                row = ShibaDogDatas::JumpData(value, engine::Time::time() - start,
                                              glm::length(glm::vec2(at.x - from.x, at.z - from.z)), pointHeight - from.y);
            }
        }
        target->emplace_back(state + DefaultNumber(value), row);
        co_await engine::WaitSeconds(kJumpPause);
    }
}

engine::Routine CatchObjectDataCollection::TurnPhase() {
    if (!_moveManager) co_return;
    // The flag is shared with the callback, so it stays valid for the move even if this routine is
    // gone by then.
    auto turned = std::make_shared<bool>(false);
    _moveManager->ChangeAnimalMove<TempTurn>([turned](TempTurn* move) { move->onTurned = [turned] { *turned = true; }; });
    while (!*turned) co_await engine::NextFrame();
}

void CatchObjectDataCollection::PrintTables() const {
    if (WalkCollection) engine::Log::Info(WalkTableText(_moveDatas));
    if (PounceCollection) engine::Log::Info(JumpTableText("m_PounceData", _pounceDatas));
    if (JumpCollection) engine::Log::Info(JumpTableText("m_JumpData", _jumpDatas));
}

void TempTurn::OnStart() {
    if (!_moveRoutine) _moveRoutine = StartRoutine(Turn());
}

engine::Routine TempTurn::Turn() {
    const glm::quat half = engine::Euler({0.0f, 180.0f, 0.0f}) * transform()->rotation();
    // A point one unit behind the pet: from the origin, facing +z, it is (0, 0, -1).
    const glm::vec3 ahead = transform()->position() + half * glm::vec3(0.0f, 0.0f, 1.0f);
    co_await OnTurnTarget(ahead, 2.0f, nullptr);
    if (onTurned) onTurned();
}

void CatchObjectDataCollection::RegisterType() {
    using T = CatchObjectDataCollection;
    engine::ComponentRegistry::Register<T>("CatchObjectDataCollection")
        .Field("TargetAnimal", &T::TargetAnimal)
        .Field("CatchPositionName", &T::CatchPositionName)
        .Field("WalkCollection", &T::WalkCollection)
        .Field("PounceCollection", &T::PounceCollection)
        .Field("JumpCollection", &T::JumpCollection)
        .Field("TurnCollection", &T::TurnCollection);
}

}  // namespace Morvane
