#pragma once
// The cat's side of feather play: CatToyFeatherApproach walks the cat up to the camera,
// CatToyFeatherAnimal sits it in front of the rod, lets it be tempted by the rod's movements and
// strike at it, CatToyFeatherAttackSettings holds the strike tables and CatToyFeatherEffects the
// hit effect. The tempt value (0..100) grows with the amounts the rod measures; at 100 the cat
// waits a short, level-dependent time with its excitement wavering and then strikes one or more
// times with one paw or both; a strike whose animation reaches the hit window hits the rod.
// The rules: a hungry cat's tempt value stops at 50; in standby the value halves at once and is
// lost after KeepTemptTime; the hit window is tested between the strike animation's samples, so a
// low frame rate never skips it; a sequence with a hit leaves the cat at 0, a sequence without
// one at 50 + AvoidnceContinueValue per earlier miss in a row; every sequence ends in the idled
// callback (the play's reward).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "content/AnimalEnums.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/assets/DataAssets.h"
#include "pet/body/motion/AnimalMoveCommon.h"
#include "save/AnimalDataAccessor.h"

namespace Morvane {

class CatToyFeather;
class CatToyFeatherHUD;
class CatToyFeatherObject;

class CatToyFeatherAttackSettings {
public:
    enum class AttackPattern { NO_MOTION = 0, RIGHT_HAND = 1, LEFT_HAND = 2, BOTH_HAND = 3, ATTACK_NUM = 4 };
    struct AttackSetting {
        AttackSetting(bool b, int c, float s, float w) : Both(b), ContCount(c), Speed(s), Weight(w) {}
        AttackSetting(const AttackSetting&) = default;
        AttackSetting& operator=(const AttackSetting&) = default;
        bool Both;
        int ContCount;
        float Speed;
        float Weight;
    };
    using Rows = std::vector<AttackSetting>;
    static constexpr int kLevels = 5;

    std::vector<float> FineMotionPattern = std::vector<float>(4, 0.0f);
    std::vector<float> MildMotionPattern = std::vector<float>(4, 0.0f);
    std::vector<float> HonestMotionPattern = std::vector<float>(4, 0.0f);
    Rows FineAttackSettings_Lv0, FineAttackSettings_Lv1, FineAttackSettings_Lv2, FineAttackSettings_Lv3, FineAttackSettings_Lv4;
    Rows MildAttackSettings_Lv0, MildAttackSettings_Lv1, MildAttackSettings_Lv2, MildAttackSettings_Lv3, MildAttackSettings_Lv4;
    Rows HonestAttackSettings_Lv0, HonestAttackSettings_Lv1, HonestAttackSettings_Lv2, HonestAttackSettings_Lv3,
        HonestAttackSettings_Lv4;

    AttackPattern GetAttackPattern(AnimalCharacter character, int level) const;
    // The drawn row's `Both`; count 1 and speed 1 (and false) unless a row is drawn.
    bool GetAttackSetting(AnimalCharacter character, int level, AttackPattern pattern, int& contCount, float& speed) const;

    // A settings record written inline in a template.
    static std::shared_ptr<const CatToyFeatherAttackSettings> FromJson(const nlohmann::json& j);

private:
    const std::vector<float>* Weights(AnimalCharacter character) const;
    const Rows* LevelRows(AnimalCharacter character, int level) const;
};

// The hit effect below the feather template's root.
class CatToyFeatherEffects : public engine::Behaviour {
public:
    std::shared_ptr<engine::TemplateAsset> HitParticle;

    engine::Routine OnPlay(engine::GameObject* effect, glm::vec3 position);
    void CallHit(glm::vec3 position);
    void Stop(engine::GameObject* effect);
    void StopAll() { Stop(_hitdParticleInstance.get()); }
    engine::GameObject* HitInstance() const { return _hitdParticleInstance.get(); }

    static void RegisterType();

protected:
    void Start() override;

private:
    engine::Ref<engine::GameObject> _hitdParticleInstance;
    bool _initialized = false;
};

// The walk up to the camera before the play.
class CatToyFeatherApproach : public AnimalMoveCommon {
public:
    engine::Routine OnApproach(glm::vec3 target, float mps, float nearRange, std::function<void()> finishNotify);
    void StartApproach(glm::vec3 target, float mps, float nearRange, std::function<void()> finishNotify) {
        StartRoutine(OnApproach(target, mps, nearRange, std::move(finishNotify)));
    }
};

class CatToyFeatherAnimal : public AnimalMoveCommon {
public:
    using AttackPattern = CatToyFeatherAttackSettings::AttackPattern;
    static constexpr float kHitWindowStart = 0.19f;
    static constexpr float kHitWindowEnd = 0.21f;
    static constexpr float kHungryTemptCap = 50.0f;
    static constexpr float kMissRestart = 50.0f;
    static constexpr float kStrikeTimeLimit = 3.0f;  // seconds a strike may wait for its animation
    static constexpr const char* ATTACK_STATE = "SitPlayAttack";
    static constexpr const char* ATTACK_STATE2 = "SitPlayAttack2";

    // ---- tuning (the play overwrites the last four with its own)
    std::string NosePositionName = "Nose";
    float AvoidnceContinueValue = 5.0f;
    std::shared_ptr<const CatToyFeatherAttackSettings> AttackSettings;
    float KeepTemptTime = 5.0f;
    std::vector<glm::vec2> AttackReadyTimes = std::vector<glm::vec2>(5, glm::vec2(0.0f));

    std::function<void()> _featherAttacked, _featherIdled;
    float _animationExcite = 0.0f;  // the excitement shown, 0..1

    // ---- overrides of the move base
    bool IsSuddenLeave() override { return false; }
    engine::Routine OnStopAndLeave() override;

    void SetFeatherAnimal(CatToyFeather* controller, AnimalDataAccessorPtr accessor);
    void SetFeatherToy(CatToyFeatherObject* rod);
    void StartFeatherPlay(std::function<void()> attacked, std::function<void()> idled);
    engine::Routine OnFeatherPlay();
    void FinishFeatherPlay();
    void GiveReward(int featherId);
    float TemptValue() const { return _animationExcite * 100.0f; }
    glm::vec3 GetNosePosition() const;
    void LotteryAttackedType();
    void SetHandType();

    // ---- what the play holds
    float CurrentTemptValue() const { return _temptValue; }
    bool IsFeatherPlay() const { return _isFeatherPlay; }
    bool IsFeatherAttack() const { return _isFeatherAttack; }
    int AvoidanceContinue() const { return _avoidanceContinue; }
    AttackPattern CurrentPattern() const { return _currentPattern; }
    float HandType() const { return _handType; }
    // Whether a strike animation that went from normalised time `previous` to `current` (both of
    // the strike's own state, without the loop wrap) reached the hit window in between.
    static bool ReachesHitWindow(float previous, float current);

private:
    AnimalCharacter Character() const;
    int Level() const;
    engine::Routine OnFeatherAttack();
    engine::Routine OnStrike();
    engine::Routine NeckAttention();
    engine::Routine Excitement();
    engine::Routine PawSide();
    engine::Routine PlayAndWait(void (AnimalAnimationCommon::*action)(std::function<void()>));

    engine::Ref<CatToyFeatherEffects> _featherEffects;
    engine::Ref<CatToyFeatherHUD> _featherHUD;
    AnimalDataAccessorPtr _animalAccessor;
    engine::Ref<engine::Transform> _noseTransform;
    engine::Ref<CatToyFeatherObject> _currentToy;
    bool _isFeatherPlay = false;
    bool _isFeatherAttack = false;
    bool _isFeatherHit = false;
    bool _strikeHit = false;  // the current strike's
    int _avoidanceContinue = 0;
    float _temptValue = 0.0f;
    float _keepTime = 0.0f;
    bool _isPrevMotion = true;
    AttackPattern _currentPattern = AttackPattern::NO_MOTION;
    float _handType = 0.0f;
};

}  // namespace Morvane
