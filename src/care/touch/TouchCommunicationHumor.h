#pragma once
// TouchCommunicationHumor: decides which part of the pet a hand strokes and how much humor
// (contentment) each stroke gives. Humor tables list body nodes (bone or humor-point names) with an
// amount; at the start of a run every row is bound to the pet's bone of that name, or to a humor
// point of that name. While a hand strokes, its judge takes the binding nearest to the hand and,
// each time the hand has travelled the judge distance (0.1 x pet scale) over that binding, counts
// the row's amount corrected by the pet's favourite and hated node. Positive amounts fill the
// gauge (0..100); every non-zero amount reaches the listeners; a full gauge is reported with 100
// and then starts again from 0.
// The rule: listeners receive the corrected amount before the continuation scale divides it; only
// positive amounts move the gauge.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "content/AnimalEnums.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace Morvane {

class TouchCommunicationReaction;

class TouchCommunicationHumorTable {
public:
    struct ParameterImpl {
        std::string Name;
        float Amount = 0.0f;
        // A row with the first row's name and the sum of both amounts.
        ParameterImpl operator+(const ParameterImpl& other) const { return {Name, Amount + other.Amount}; }
    };

    std::vector<ParameterImpl> HumorParameter;

    const std::vector<ParameterImpl>& GetParameter() const { return HumorParameter; }
    void ChangeAmount(const std::string& name, float value);
    // Rebuilding the list: rows registered between StartCreate and EndCreate keep the amount of
    // the earlier row of their name (0 for a new name).
    void StartCreate();
    void RegisterTarget(const std::string& name);
    void EndCreate();

private:
    std::map<std::string, ParameterImpl> _lastList;
    bool _updateDirty = false;
};

class TouchCommunicationHumorTarget {
public:
    struct TargetSelectImpl {
        std::string Name;
        bool Used = true;
    };

    std::vector<TargetSelectImpl> TargetSelects;

    const std::vector<TargetSelectImpl>& GetTargetSelect() const { return TargetSelects; }
    void ChangeUse(const std::string& name, bool used);
    bool IsUseSelect(const std::string& name) const;  // true for an absent name
    void StartCreate();
    void RegisterTarget(const std::string& name);
    void EndCreate();

private:
    std::map<std::string, TargetSelectImpl> _lastList;
    bool _updateDirty = false;
};

using TouchCommunicationHumorTablePtr = std::shared_ptr<TouchCommunicationHumorTable>;

class TouchCommunicationHumorSettings : public engine::Behaviour {
public:
    std::vector<TouchCommunicationHumorTablePtr> StrokeParameters{nullptr};
    std::vector<TouchCommunicationHumorTablePtr> TicklingParameters{nullptr};

    // The table drawn for this run (a new draw when none was drawn yet or reLottery); may be null.
    TouchCommunicationHumorTable* GetStrokeParameter(bool reLottery);
    TouchCommunicationHumorTable* GetTicklingParameter(bool reLottery);
    int StrokeLottery() const { return _strokeLottery; }
    int TicklingLottery() const { return _ticklingLottery; }

private:
    static TouchCommunicationHumorTable* Draw(const std::vector<TouchCommunicationHumorTablePtr>& tables, int& lottery,
                                              bool reLottery);
    int _strokeLottery = -1;
    int _ticklingLottery = -1;
};

// A named marker riding on a pet bone, for humor rows that no bone of the model names.
class TouchCommunicationHumorPoint : public engine::Behaviour {
public:
    std::string JointBoneName;
    void SetCommunicationTarget(engine::GameObject* pet);

protected:
    void Start() override;

private:
    void Rebind();
    engine::Ref<engine::Transform> _revertTransform;
    engine::Ref<engine::GameObject> _targetAnimal;
    bool _initialized = false;
};

struct HumorSettingsWithBone {
    engine::Ref<engine::Transform> _targetBone;
    TouchCommunicationHumorTable::ParameterImpl _setting;
};
using HumorSettingsWithBonePtr = std::shared_ptr<HumorSettingsWithBone>;

// One per hand: counts travel (stroke) or time (tickling) over one binding.
class HumorJudge {
public:
    using Callback = std::function<void(const HumorSettingsWithBonePtr&)>;

    void DoTouch(const HumorSettingsWithBonePtr& settings, glm::vec3 position, const Callback& callback);
    void DoTickling(const HumorSettingsWithBonePtr& settings, glm::vec3 position, const Callback& callback);
    void Reset();
    void SetJudgeParameter(float range) { _judgeRange = range; }
    void SetTargetScale(float scale) { _targetScale = scale; }

    const HumorSettingsWithBonePtr& CurrentSettings() const { return _currentSettings; }
    float TotalRange() const { return _totalRange; }
    float TotalTime() const { return _totalTime; }

private:
    void Restart(const HumorSettingsWithBonePtr& settings);
    HumorSettingsWithBonePtr _currentSettings;
    glm::vec3 _lastPosition{0.0f};
    float _totalRange = 0.0f;
    float _totalTime = 0.0f;
    float _judgeRange = 0.1f;
    float _targetScale = 1.0f;
};

class TouchCommunicationHumor : public engine::Behaviour {
public:
    enum class TouchHumorType { IDLE = 0, LEFT_STROKE = 1, RIGHT_STROKE = 2, LEFT_TICKLING = 3, RIGHT_TICKLING = 4 };
    using HumorNotify = std::function<void(float amount, float total)>;
    using HumorDictionary = std::vector<std::pair<std::string, HumorSettingsWithBonePtr>>;  // insertion order

    struct HumorUnit {
        HumorJudge _judge;
        engine::Ref<TouchCommunicationReaction> _currnentReaction;
        engine::Ref<engine::Transform> _touchTransform;
        float _time = 0.0f;  // when the hand started missing every reaction point; 0 while it touches one
    };

    float HumorJudgeRange = 0.1f;

    void SetCommunicationTarget(engine::GameObject* pet);
    void RegisterChangeHumorNotify(const std::string& name, HumorNotify callback);
    void RegisterFavoriteNode(AnimalTouchNode touchNode, AnimalTouchNode brushingNode);
    void RegisterHateNode(AnimalTouchNode touchNode, AnimalTouchNode brushingNode);
    void SetBrush(bool brush) { _isBrush = brush; }
    void SetHumorAmountScale(float scale) { _humorAmountScale = scale <= 0.0f ? 1.0f : scale; }
    void ResetHumorSettings(bool lottery);
    void AddHumorSettings(HumorDictionary& dictionary, const TouchCommunicationHumorTable* table, bool lottery);
    void ResetHumorData(bool clear);
    void NearestReaction(engine::Transform* leftTouch, engine::Transform* rightTouch);
    TouchCommunicationReaction* FindNearestReaction(engine::Transform* touch) const;
    void CallReaction();
    float GetHumorAmount(HumorUnit& unit, bool tickling);
    float GetFavoriteHateCollection(const std::string& name) const;

    void HumorTypeIdle();
    void HumorTypeLeftStroke() { HumorTypeFromIdle(TouchHumorType::LEFT_STROKE); }
    void HumorTypeRightStroke() { HumorTypeFromIdle(TouchHumorType::RIGHT_STROKE); }
    void HumorTypeLeftTickling() { HumorTypeFromIdle(TouchHumorType::LEFT_TICKLING); }
    void HumorTypeRightTickling() { HumorTypeFromIdle(TouchHumorType::RIGHT_TICKLING); }
    TouchHumorType CurrentHumorType() const { return _currentHumorType; }
    void CurrentHumorType(TouchHumorType type) { _currentHumorType = type; }  // the driver's hand state

    float TotalHumor() const { return _totalHumor; }
    float IntervalHumor() const { return _intervalHumor; }
    float HumorAmountScale() const { return _humorAmountScale; }
    const HumorDictionary& StrokeHumorSettings() const { return _strokeHumorSettings; }
    const HumorDictionary& TicklingHumorSettings() const { return _ticklingHumorSettings; }
    const HumorUnit& LeftUnit() const { return _leftUnit; }
    const HumorUnit& RightUnit() const { return _rightUnit; }
    engine::Transform* RootBone() const { return _rootBone.get(); }
    bool Initialized() const { return _initialized; }

    static std::string TouchNodeName(AnimalTouchNode node);  // the member name, in lower case
    static void RegisterTypes();

protected:
    void Start() override;

private:
    void HumorTypeFromIdle(TouchHumorType type);
    void MissCheck(HumorUnit& unit, engine::Transform* touch, float now, bool& reset);
    void IdleCheck(float now);

    engine::Ref<engine::Transform> _rootBone;
    HumorUnit _leftUnit, _rightUnit;
    HumorDictionary _strokeHumorSettings, _ticklingHumorSettings;
    std::vector<engine::Ref<TouchCommunicationReaction>> _communicationReactions;
    std::vector<engine::Ref<TouchCommunicationHumorPoint>> _communicationHumorPoints;
    engine::Ref<TouchCommunicationHumorSettings> _communicationHumorSettings;
    std::vector<std::pair<std::string, HumorNotify>> _changeHumorNotifys;
    TouchHumorType _currentHumorType = TouchHumorType::IDLE;
    float _totalHumor = 0.0f;
    float _intervalHumor = 0.0f;
    float _humorAmountScale = 1.0f;
    float _lastHumorTime = 0.0f;
    bool _isBrush = false;
    AnimalTouchNode _favoriteNode[2] = {AnimalTouchNode::None, AnimalTouchNode::None};
    AnimalTouchNode _hateNode[2] = {AnimalTouchNode::None, AnimalTouchNode::None};
    bool _initialized = false;
    engine::Ref<engine::GameObject> _targetAnimal;
};

}  // namespace Morvane
