#pragma once
// CatchObjectDataCollection: a developer tool that measures a pet model's locomotion and prints
// the tables of the pet body's motion data (ShibaDogDatas) as source text: it walks the model
// through the animator "Speed" values 0.10 .. 1.00 (3 seconds each) and measures the ground
// speed, fires the low and the high jump (value 0, and 0 .. 1 in steps of 0.1) and measures the
// time, ground range and height of the named body point up to the jump's peak, and can turn the
// pet round through its move manager. A phase switched off is skipped (its 2-second pause stays).
// While it measures, the pet's current move is switched off so that only the tool drives the
// animator (the move's locomotion would set "Speed" every frame). Nothing is saved.
// TempTurn: the move of the turn phase, a half turn on the spot.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "pet/body/motion/AnimalMoveCommon.h"
#include "pet/body/motion/ShibaDogDatas.h"

namespace engine {
class Animator;
class GameObject;
class Transform;
}  // namespace engine

namespace Morvane {

class AnimalMoveManager;

class CatchObjectDataCollection : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> TargetAnimal;
    std::string CatchPositionName = "Nose";
    bool WalkCollection = false;
    bool PounceCollection = false;
    bool JumpCollection = false;
    bool TurnCollection = false;

    // The measured rows in insertion order: walk rows by animator value, jump rows by state name
    // followed by the jump value.
    using WalkRows = std::vector<std::pair<float, ShibaDogDatas::WalkData>>;
    using JumpRows = std::vector<std::pair<std::string, ShibaDogDatas::JumpData>>;

    static constexpr const char* kStartText = "Start Collection Animator Data";
    static constexpr const char* kFinishText = "Finish Collection Animator Data";

    // The animator values of the walk rows: 0.1, then + 0.01 in single precision while not above 1.
    static std::vector<float> WalkValues();
    // A steady walk row: its value lies outside 0.71 .. 0.74 (the walk-to-run change).
    static bool IsSteadyWalkValue(float value) { return value < 0.71f || value > 0.74f; }
    // The source text of one table: "const std::vector<ShibaDogDatas::WalkData>
    // ShibaDogDatas::m_WalkData = {", the rows, "};".
    static std::string WalkTableText(const WalkRows& rows);
    static std::string JumpTableText(const std::string& tableName, const JumpRows& rows);

    const WalkRows& moveDatas() const { return _moveDatas; }
    const JumpRows& pounceDatas() const { return _pounceDatas; }
    const JumpRows& jumpDatas() const { return _jumpDatas; }
    bool Collecting() const { return _collecting; }

    static void RegisterType();

protected:
    void Start() override;

private:
    engine::Routine CollectionStep();
    engine::Routine WalkMeasurement();
    engine::Routine JumpMeasurement(std::string state, float highest, float peak, JumpRows* target);
    engine::Routine TurnPhase();
    void PrintTables() const;
    engine::GameObject* Target() const { return TargetAnimal.get(); }

    engine::Ref<AnimalMoveManager> _moveManager;
    engine::Ref<engine::Transform> _catchPositionTransform;
    engine::Ref<engine::Animator> _animator;
    WalkRows _moveDatas;
    JumpRows _pounceDatas, _jumpDatas;
    bool _collecting = false;
};

class TempTurn : public AnimalMoveCommon {
public:
    std::function<void()> onTurned;  // once the half turn is done

protected:
    void OnStart() override;

private:
    engine::Routine Turn();
};

}  // namespace Morvane
