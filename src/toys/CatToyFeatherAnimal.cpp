/*
 * Draws random strikes from weighted tables, walks the cat to its place and runs the play as
 * coroutines. The play loop turns the rod's measured movements into the tempt value and, when that
 * is full, awaits a whole strike sequence before it looks at the rod again. Three looping routines
 * for neck, excitement and paw side run beside it and read the fields it writes, so the animation
 * follows without direct calls. SetFeatherAnimal must come before StartFeatherPlay, since it
 * supplies the accessor and starts those loops; FinishFeatherPlay ends the play by clearing a flag
 * the loop polls.
 */
#include "toys/CatToyFeatherAnimal.h"

#include <algorithm>
#include <cmath>

#include "content/master/ItemParams.h"
#include "content/master/Master.h"
#include "core/ObjectSort.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/assets/ObjectTree.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "pet/mind/AnimalThinkBase.h"
#include "save/UserData.h"
#include "toys/CatToyFeather.h"
#include "toys/CatToyFeatherHUD.h"
#include "toys/CatToyFeatherObject.h"

namespace Morvane {

namespace {

using Pattern = CatToyFeatherAttackSettings::AttackPattern;

// What an animation callback sets; shared so that a callback after the routine ended is harmless.
struct Reached {
    bool done = false;
};

// The lambda holds its own shared_ptr copy, so the flag lives as long as either the animation or
// the waiting routine still needs it.
std::function<void()> Mark(const std::shared_ptr<Reached>& r) {
    return [r] { r->done = true; };
}

engine::WaitUntil Until(const std::shared_ptr<Reached>& r) {
    return engine::WaitUntil([r] { return r->done; });
}

}  // namespace

// ---- the strike tables

const std::vector<float>* CatToyFeatherAttackSettings::Weights(AnimalCharacter character) const {
    switch (character) {
        case AnimalCharacter::Fine: return &FineMotionPattern;
        case AnimalCharacter::Mild: return &MildMotionPattern;
        case AnimalCharacter::Honest: return &HonestMotionPattern;
    }
    return nullptr;
}

// The tables are indexed by level, so the range check has to come before the array access. A null
// result means there is no row to draw from, and both callers treat it that way.
const CatToyFeatherAttackSettings::Rows* CatToyFeatherAttackSettings::LevelRows(AnimalCharacter character, int level) const {
    const Rows* fine[kLevels] = {&FineAttackSettings_Lv0, &FineAttackSettings_Lv1, &FineAttackSettings_Lv2,
                                 &FineAttackSettings_Lv3, &FineAttackSettings_Lv4};
    const Rows* mild[kLevels] = {&MildAttackSettings_Lv0, &MildAttackSettings_Lv1, &MildAttackSettings_Lv2,
                                 &MildAttackSettings_Lv3, &MildAttackSettings_Lv4};
    const Rows* honest[kLevels] = {&HonestAttackSettings_Lv0, &HonestAttackSettings_Lv1, &HonestAttackSettings_Lv2,
                                   &HonestAttackSettings_Lv3, &HonestAttackSettings_Lv4};
    if (level < 0 || level >= kLevels) return nullptr;
    switch (character) {
        case AnimalCharacter::Fine: return fine[level];
        case AnimalCharacter::Mild: return mild[level];
        case AnimalCharacter::Honest: return honest[level];
    }
    return nullptr;
}

// Weighted draw whose index is the enum value, so the order of the weights must match
// AttackPattern. With weights 1, 2, 1 and r = 2.5, the rest goes 1.5, then -0.5, which picks index
// 1, RIGHT_HAND.
Pattern CatToyFeatherAttackSettings::GetAttackPattern(AnimalCharacter character, int level) const {
    const std::vector<float>* weights = Weights(character);
    if (!weights) return Pattern::NO_MOTION;
    const Rows* rows = LevelRows(character, level);
    // BOTH_HAND, index 3, takes part only if this level has a row for both paws; otherwise the
    // draw could pick a pattern that GetAttackSetting has no row for.
    const bool both = rows && std::any_of(rows->begin(), rows->end(), [](const AttackSetting& r) { return r.Both; });
    // The weights come from data and may be shorter than four entries, so the size caps the loop
    // bounds.
    const int patterns = std::min<int>(both ? 4 : 3, static_cast<int>(weights->size()));
    float sum = 0.0f;
    for (int i = 0; i < patterns; ++i) sum += (*weights)[i];
    if (patterns == 0 || sum <= 0.0f) return Pattern::NO_MOTION;
    float r = engine::Random::Range(0.0f, sum);
    for (int i = 0; i < patterns; ++i) {
        r -= (*weights)[i];
        if (r <= 0.0f) return static_cast<Pattern>(i);
    }
    // Reached only if rounding leaves a tiny positive rest after the last weight.
    return Pattern::NO_MOTION;
}

// Second draw, this time for strike count and speed among the rows that suit the pattern. A false
// result does not mean failure: it also comes back when a single-paw row was drawn and the outputs
// were filled from it.
bool CatToyFeatherAttackSettings::GetAttackSetting(AnimalCharacter character, int level, Pattern pattern, int& contCount,
                                                   float& speed) const {
    contCount = 1;
    speed = 1.0f;
    const Rows* rows = LevelRows(character, level);
    if (!rows) return false;
    auto eligible = [pattern](const AttackSetting& row) {
        switch (pattern) {
            case Pattern::RIGHT_HAND:
            case Pattern::LEFT_HAND: return !row.Both;
            case Pattern::BOTH_HAND: return row.Both;
            // Without a fixed pattern any row may be drawn, and the returned Both then tells the
            // caller whether a side still has to be chosen.
            case Pattern::NO_MOTION: return true;
            case Pattern::ATTACK_NUM: break;
        }
        return false;
    };
    // The sum covers just the eligible rows, so weights need not add up to 1. Eligible weights 3
    // and 1 give a sum of 4; r = 3.5 leaves 0.5 after the first row and -0.5 after the second,
    // which is drawn.
    float sum = 0.0f;
    for (const AttackSetting& row : *rows)
        if (eligible(row)) sum += row.Weight;
    if (sum <= 0.0f) return false;
    float r = engine::Random::Range(0.0f, sum);
    for (const AttackSetting& row : *rows) {
        if (!eligible(row)) continue;
        r -= row.Weight;
        if (r <= 0.0f) {
            contCount = row.ContCount;
            speed = row.Speed;
            return row.Both;
        }
    }
    return false;
}

std::shared_ptr<const CatToyFeatherAttackSettings> CatToyFeatherAttackSettings::FromJson(const nlohmann::json& j) {
    if (j.is_null()) return nullptr;
    auto s = std::make_shared<CatToyFeatherAttackSettings>();
    auto weights = [&](const char* key, std::vector<float>& out) {
        // A missing key keeps the four default zeros, whose sum of 0 makes GetAttackPattern return
        // NO_MOTION. A present key replaces the whole vector, including its length.
        if (j.contains(key)) out = j.at(key).get<std::vector<float>>();
    };
    weights("FineMotionPattern", s->FineMotionPattern);
    weights("MildMotionPattern", s->MildMotionPattern);
    weights("HonestMotionPattern", s->HonestMotionPattern);
    auto rows = [&](const std::string& key, Rows& out) {
        if (!j.contains(key)) return;
        // A row without a Weight gets 0 and adds nothing to the sum, so a level whose rows all
        // lack it yields count 1 and speed 1.
        for (const auto& row : j.at(key))
            out.emplace_back(row.value("Both", false), row.value("ContCount", 1), row.value("Speed", 1.0f), row.value("Weight", 0.0f));
    };
    // Pairs each JSON key with the member it fills. A new level needs an entry here, a member, a
    // slot in LevelRows and a higher kLevels.
    const std::pair<const char*, Rows*> levels[] = {
        {"FineAttackSettings_Lv0", &s->FineAttackSettings_Lv0},     {"FineAttackSettings_Lv1", &s->FineAttackSettings_Lv1},
        {"FineAttackSettings_Lv2", &s->FineAttackSettings_Lv2},     {"FineAttackSettings_Lv3", &s->FineAttackSettings_Lv3},
        {"FineAttackSettings_Lv4", &s->FineAttackSettings_Lv4},     {"MildAttackSettings_Lv0", &s->MildAttackSettings_Lv0},
        {"MildAttackSettings_Lv1", &s->MildAttackSettings_Lv1},     {"MildAttackSettings_Lv2", &s->MildAttackSettings_Lv2},
        {"MildAttackSettings_Lv3", &s->MildAttackSettings_Lv3},     {"MildAttackSettings_Lv4", &s->MildAttackSettings_Lv4},
        {"HonestAttackSettings_Lv0", &s->HonestAttackSettings_Lv0}, {"HonestAttackSettings_Lv1", &s->HonestAttackSettings_Lv1},
        {"HonestAttackSettings_Lv2", &s->HonestAttackSettings_Lv2}, {"HonestAttackSettings_Lv3", &s->HonestAttackSettings_Lv3},
        {"HonestAttackSettings_Lv4", &s->HonestAttackSettings_Lv4}};
    for (const auto& [key, out] : levels) rows(key, *out);
    return s;
}

// ---- the hit effect

void CatToyFeatherEffects::Start() {
    // The particle object is made once and reused for later hits. It is stopped right away so that
    // it does not play before the first hit.
    if (HitParticle) {
        engine::GameObject* instance = engine::ObjectTree::Instantiate(*HitParticle, gameObject());
        if (instance) {
            instance->transform()->localScale(glm::vec3(0.5f));
            _hitdParticleInstance = instance;
            Stop(instance);
        }
    }
    _initialized = true;
}

// There is no co_await in the body, so the raw effect pointer is never held across a frame. A null
// effect, as when no HitParticle was set, ends the routine at once.
engine::Routine CatToyFeatherEffects::OnPlay(engine::GameObject* effect, glm::vec3 position) {
    if (!effect) co_return;
    for (engine::ParticleSystem* system : effect->GetComponentsInChildren<engine::ParticleSystem>(true)) {
        // A system still playing from an earlier hit is cleared first, so quick hits in a row
        // restart the effect instead of piling up particles.
        if (system->isPlaying()) system->Clear(false);
        system->Play(false);
    }
    effect->transform()->position(position);
}

void CatToyFeatherEffects::CallHit(glm::vec3 position) { StartRoutine(OnPlay(_hitdParticleInstance.get(), position)); }

void CatToyFeatherEffects::Stop(engine::GameObject* effect) {
    if (!effect) return;
    for (engine::ParticleSystem* system : effect->GetComponentsInChildren<engine::ParticleSystem>(true)) system->Stop(false);
}

void CatToyFeatherEffects::RegisterType() {
    engine::ComponentRegistry::Register<CatToyFeatherEffects>("CatToyFeatherEffects")
        .Field("HitParticle", &CatToyFeatherEffects::HitParticle);
}

// ---- the approach

engine::Routine CatToyFeatherApproach::OnApproach(glm::vec3 target, float mps, float nearRange, std::function<void()> finishNotify) {
    while (!_initialized) co_await engine::NextFrame();
    // The range is given for a cat of scale 1: a nearRange of 0.5 becomes 1.0 for a cat scaled by
    // 2.
    nearRange *= transform()->lossyScale().x;
    SetSpeedAtMps(mps);
    for (;;) {
        float range, angle;
        glm::vec3 cross;
        ToTargetParameter(target, range, angle, cross);
        SetTargetDirection(angle, cross.y < 0.0f);
        // The walk breaks off early by the estimated stopping distance, so that the cat comes to
        // rest about nearRange from the target instead of running past it.
        if (range <= EstimateStopRange(0.0f) + nearRange) break;
        co_await engine::NextFrame();
    }
    // The turn to the camera starts only after the walk has stopped, and the notification comes
    // only after the turn has stopped too.
    co_await OnWaitStopped(true);
    // An empty check kept as a named local: it lives in the coroutine frame and therefore outlasts
    // the awaited turn, even if that takes it by reference.
    const std::function<bool()> noArrivalCheck;
    if (engine::Camera* camera = engine::Camera::main()) co_await OnTurnTarget(camera->transform()->position(), 5.0f, noArrivalCheck);
    co_await OnWaitStopped(true);
    if (finishNotify) finishNotify();
}

// ---- the tempted cat: set-up

void CatToyFeatherAnimal::SetFeatherAnimal(CatToyFeather* controller, AnimalDataAccessorPtr accessor) {
    if (controller) {
        _featherEffects = controller->gameObject()->GetComponentInChildren<CatToyFeatherEffects>(true);
        _featherHUD = controller->gameObject()->GetComponentInChildren<CatToyFeatherHUD>(true);
    }
    _animalAccessor = std::move(accessor);
    _noseTransform = TransformSearch::SearchTransformFromNameInChildren(transform(), NosePositionName);
    StartRoutine(NeckAttention());
    StartRoutine(Excitement());
    StartRoutine(PawSide());
}

void CatToyFeatherAnimal::SetFeatherToy(CatToyFeatherObject* rod) {
    // Setting the same rod again must not cost the cat its excitement; only a real change,
    // including one to null, resets the tempt value.
    if (_currentToy.get() == rod) return;
    _currentToy = rod;
    _temptValue = 0.0f;
}

void CatToyFeatherAnimal::StartFeatherPlay(std::function<void()> attacked, std::function<void()> idled) {
    _featherAttacked = std::move(attacked);
    _featherIdled = std::move(idled);
    StartRoutine(OnFeatherPlay());
}

glm::vec3 CatToyFeatherAnimal::GetNosePosition() const {
    return _noseTransform ? _noseTransform->position() : transform()->position();
}

AnimalCharacter CatToyFeatherAnimal::Character() const {
    return _animalAccessor ? _animalAccessor->Data().character : AnimalCharacter::Honest;
}

// The saved level is clamped to the table range, so a featherLv of 7 uses row 4. Without an
// accessor the cat plays at level 0.
int CatToyFeatherAnimal::Level() const { return _animalAccessor ? std::clamp(_animalAccessor->Data().featherLv, 0, 4) : 0; }

// Turns a callback-style animation call into something a routine can await. The wait has no time
// limit, so the action passed in must call back.
engine::Routine CatToyFeatherAnimal::PlayAndWait(void (AnimalAnimationCommon::*action)(std::function<void()>)) {
    if (!_animalAnimation) co_return;
    auto reached = std::make_shared<Reached>();
    (_animalAnimation.get()->*action)(Mark(reached));
    co_await Until(reached);
}

// ---- the play loop

engine::Routine CatToyFeatherAnimal::OnFeatherPlay() {
    while (!_initialized) co_await engine::NextFrame();
    co_await PlayAndWait(&AnimalAnimationCommon::OnSitPlay);
    // Set only once the cat sits, which also keeps NeckAttention from turning the neck during the
    // sit-down.
    _isFeatherPlay = true;
    // Starts as true so that the first frame with a moving rod draws an attack pattern.
    bool standbyPhase = true;
    for (;;) {
        if (!_isFeatherPlay) {
            if (_animalAnimation) _animalAnimation->OnIdle(nullptr);
            co_return;
        }
        CatToyFeatherObject* rod = _currentToy.get();
        if (!rod || rod->IsStandby()) {
            // The comparison of floats is exact on purpose of the halving: _keepTime was assigned
            // this very value in the last active frame, so it matches in the first standby frame
            // and no longer once time is subtracted. A value of 80 drops to 40 once and then stays
            // until the time is up.
            if (_keepTime == KeepTemptTime) _temptValue *= 0.5f;
            _keepTime -= engine::Time::deltaTime();
            if (_keepTime <= 0.0f) _temptValue = 0.0f;
            standbyPhase = true;
        } else {
            if (standbyPhase) {
                // One draw per return from standby; between strikes in the same phase,
                // OnFeatherAttack makes the next draw itself.
                standbyPhase = false;
                LotteryAttackedType();
            }
            const FeatherActionType favorite =
                _animalAccessor ? _animalAccessor->Data().favoriteFeatherAction : FeatherActionType::Normal;
            const int type = rod->LastTemptType();
            const float gain = rod->PopLastTempValue(favorite);
            if (gain > 0.0f)
                engine::Log::Info("feather: tempted by class " + std::to_string(type) + " (+" + std::to_string(static_cast<int>(gain)) + ")");
            _temptValue += gain;
            // The cap is applied before the test for 100, so a hungry cat never strikes: 45 plus a
            // gain of 20 gives 65, which becomes 50.
            if (_animalAccessor && _animalAccessor->IsHunger()) _temptValue = std::min(_temptValue, kHungryTemptCap);
            if (_temptValue >= 100.0f) {
                _temptValue = 100.0f;
                co_await OnFeatherAttack();
                // Discards what the rod measured during the strikes, so that it does not count
                // toward the next one. The toy is looked up again because it may have changed or
                // vanished while the sequence was awaited; rod must not be used here.
                if (_currentToy) _currentToy->PopLastTempValue(favorite);
            }
            // Refilled in each active frame, so the standby countdown starts from the full time.
            _keepTime = KeepTemptTime;
        }
        co_await engine::NextFrame();
    }
}

// ---- the strike sequence

bool CatToyFeatherAnimal::ReachesHitWindow(float previous, float current) {
    // An overlap test of two intervals, not a test of one sample. From 0.15 to 0.30 counts
    // although neither end lies in the window; from 0.05 to 0.18 and from 0.22 to 0.40 do not.
    return previous <= kHitWindowEnd && current >= kHitWindowStart;
}

engine::Routine CatToyFeatherAnimal::OnFeatherAttack() {
    _isFeatherAttack = true;
    if (_featherAttacked) _featherAttacked();
    const AnimalCharacter character = Character();
    const int level = Level();
    int count = 1;
    float speed = 1.0f;
    // AttackReadyTimes can be replaced by a shorter list; a level beyond its end strikes without
    // waiting.
    if (level < static_cast<int>(AttackReadyTimes.size())) {
        const glm::vec2 ready = AttackReadyTimes[level];
        float wait = engine::Random::Range(ready.x, ready.y);
        bool downward = true;
        // The wait is cut short as soon as the rod is in avoidance.
        while (wait > 0.0f && !(_currentToy && _currentToy->IsAvoidance())) {
            // The value swings between 100 and 80 at 100 units per second, so one way takes 0.2
            // seconds and a full swing 0.4. Clamping at both ends keeps a long frame from
            // overshooting.
            const float step = 100.0f * engine::Time::deltaTime();
            _temptValue += downward ? -step : step;
            if (downward && _temptValue <= 80.0f) {
                _temptValue = 80.0f;
                downward = false;
            } else if (!downward && _temptValue >= 100.0f) {
                _temptValue = 100.0f;
                downward = true;
            }
            wait -= engine::Time::deltaTime();
            co_await engine::NextFrame();
        }
    }
    if (AttackSettings) {
        const bool both = AttackSettings->GetAttackSetting(character, level, _currentPattern, count, speed);
        // SetHandType left the side at 0 for NO_MOTION. If the drawn row is for one paw, a side is
        // chosen by an even draw; if it is for both, 0 stays and means both paws.
        if (!both && _currentPattern == Pattern::NO_MOTION) _handType = engine::Random::Range(-1.0f, 1.0f) < 0.0f ? -1.0f : 1.0f;
    }
    if (_animalAnimation) {
        // Both states get the speed because a chain of strikes can play in either of them.
        _animalAnimation->RegisterAnimationSpeed(ATTACK_STATE, speed);
        _animalAnimation->RegisterAnimationSpeed(ATTACK_STATE2, speed);
    }
    _isFeatherHit = false;
    for (int strike = 0; strike < count; ++strike) {
        co_await OnStrike();
        // Emptied after each strike, so the excitement already sinks while the rest of the chain
        // plays.
        _temptValue = 0.0f;
        // One hit anywhere in the chain makes the whole sequence a hit.
        _isFeatherHit = _isFeatherHit || _strikeHit;
    }
    if (_animalAnimation) {
        auto away = std::make_shared<Reached>();
        // The speeds stay registered until the animator has left both strike states; removing them
        // sooner would change the speed of the last strike while it is still playing.
        _animalAnimation->WaitAway(std::vector<std::string>{ATTACK_STATE, ATTACK_STATE2}, Mark(away));
        co_await Until(away);
        _animalAnimation->UnregisterAnimationSpeed(ATTACK_STATE);
        _animalAnimation->UnregisterAnimationSpeed(ATTACK_STATE2);
    }
    if (_isFeatherHit) {
        _temptValue = 0.0f;
        _avoidanceContinue = 0;
    } else {
        // The counter is raised after use. With the default of 5, misses in a row restart at 50,
        // 55, 60 and so on; the eleventh reaches 100, so a cat that is not hungry strikes again
        // without any new gain.
        _temptValue = AvoidnceContinueValue * static_cast<float>(_avoidanceContinue) + kMissRestart;
        ++_avoidanceContinue;
    }
    engine::Log::Info(std::string("feather: strike sequence ") + (_isFeatherHit ? "hit" : "missed"));
    if (_featherIdled) _featherIdled();
    // Draws the pattern for the next sequence now, so that paw side and excitement can already
    // show it while the value climbs.
    LotteryAttackedType();
    _isFeatherAttack = false;
}

// One strike: the strike action, and the hit window of its animation. The samples count only in
// the strike's own state (the state it was fired from is another one), each state starting at 0.
engine::Routine CatToyFeatherAnimal::OnStrike() {
    _strikeHit = false;
    engine::Animator* animator = MyAnimator();
    if (!_animalAnimation || !animator) co_return;
    const int layer = animator->GetLayerIndex(AnimalAnimationCommon::kBaseLayer);
    const int attack = engine::Animator::StringToHash(ATTACK_STATE), attack2 = engine::Animator::StringToHash(ATTACK_STATE2);
    // In a chain the previous strike may still be in its state. Fired from SitPlayAttack, only
    // samples of SitPlayAttack2 count, so the old strike's late times cannot pass for the new
    // one's.
    const int firedFrom = animator->GetCurrentAnimatorStateInfo(layer).shortNameHash;
    auto reached = std::make_shared<Reached>();
    _animalAnimation->OnAttack(Mark(reached));
    bool windowDone = false;
    int state = 0;
    float previous = 0.0f, latest = 0.0f;
    // The limit ends the strike even if the callback or the state never comes; such a strike
    // counts as a miss unless it had already hit.
    for (float waited = 0.0f; waited < kStrikeTimeLimit; waited += engine::Time::deltaTime()) {
        co_await engine::NextFrame();
        // Fetched anew after each frame, since the animator may be gone after the wait.
        animator = MyAnimator();
        if (!animator) co_return;
        // While blending, the strike is the next state and not yet the current one. Reading the
        // current one would miss the strike's early samples.
        const engine::AnimatorStateInfo info =
            animator->IsInTransition(layer) ? animator->GetNextAnimatorStateInfo(layer) : animator->GetCurrentAnimatorStateInfo(layer);
        const bool own = (info.shortNameHash == attack || info.shortNameHash == attack2) && info.shortNameHash != firedFrom;
        if (own) {
            if (info.shortNameHash != state) {
                state = info.shortNameHash;
                // A first sample of 0.25 is tested as the step from 0 to 0.25 and so still reaches
                // the window.
                previous = 0.0f;
            }
            latest = info.normalizedTime;
            if (!windowDone && ReachesHitWindow(previous, latest)) {
                // The rod is asked once per strike. The HUD mark appears for a miss as well, while
                // the particle effect needs a confirmed hit.
                windowDone = true;
                if (_featherHUD)
                    _featherHUD->ShowAttack(_handType < 0.0f   ? CatToyFeatherHUD::ScratchType::LEFT
                                            : _handType > 0.0f ? CatToyFeatherHUD::ScratchType::RIGHT
                                                               : CatToyFeatherHUD::ScratchType::BOTH);
                glm::vec3 hitPosition(0.0f);
                if (_currentToy && _currentToy->CallHit(hitPosition)) {
                    _strikeHit = true;
                    if (_featherEffects) _featherEffects->CallHit(hitPosition);
                }
            }
            previous = latest;
        }
        // A callback that arrives before the window does not end the strike; sampling goes on
        // until the window is passed or the time runs out.
        if (reached->done && (windowDone || latest > kHitWindowEnd)) co_return;
    }
}

// ---- the draws

void CatToyFeatherAnimal::LotteryAttackedType() {
    // Without tables the cat plays a fixed left-paw strike and still shows its excitement.
    if (!AttackSettings) {
        _currentPattern = Pattern::LEFT_HAND;
        _handType = 1.0f;
        _isPrevMotion = true;
        return;
    }
    _currentPattern = AttackSettings->GetAttackPattern(Character(), Level());
    // Excitement reads this flag: a NO_MOTION pattern keeps the Excite parameter at 0, so the
    // strike comes without visible build-up.
    _isPrevMotion = _currentPattern != Pattern::NO_MOTION;
    SetHandType();
}

// The sign goes straight into the LeftRight parameter: -1 for the right paw, 1 for the left, 0 for
// both or not yet decided.
void CatToyFeatherAnimal::SetHandType() {
    switch (_currentPattern) {
        case Pattern::RIGHT_HAND: _handType = -1.0f; break;
        case Pattern::LEFT_HAND: _handType = 1.0f; break;
        default: _handType = 0.0f; break;
    }
}

// ---- the per-frame looks

engine::Routine CatToyFeatherAnimal::NeckAttention() {
    while (!_initialized) co_await engine::NextFrame();
    for (;;) {
        CatToyFeatherObject* rod = _currentToy.get();
        if (_isFeatherPlay && rod && !rod->IsStandby() && _animalAnimation) {
            const glm::vec2 neck = _animalAnimation->GetNeckParameter(rod->GetAttentionPosition());
            _animalAnimation->DoNeck(glm::vec3(neck.x, neck.y, 0.0f));
        }
        co_await engine::NextFrame();
    }
}

engine::Routine CatToyFeatherAnimal::Excitement() {
    for (;;) {
        while (!MyAnimator()) co_await engine::NextFrame();
        // The reference turns false when the animator goes away; the outer loop then waits for a
        // new one and begins again from that one's own Excite value.
        engine::Ref<engine::Animator> animator(MyAnimator());
        float shown = animator->GetFloat("Excite");
        while (animator) {
            const float dt = engine::Time::deltaTime();
            const float target = _temptValue / 100.0f;
            // The rate follows the gap but stays between 0.1 and 0.4 per second: a gap of 0.8
            // moves at 0.4, a gap of 0.02 at 0.1. During a strike sequence it is a fixed 0.5.
            const float step = _isFeatherAttack ? 0.5f * dt : std::clamp(std::abs(_animationExcite - target), 0.1f, 0.4f) * dt;
            _animationExcite = AnimalAnimationCommon::ChangeValueStep(_animationExcite, target, step);
            // A second smoothing step, so that switching to or from NO_MOTION fades the pose
            // instead of snapping it. TemptValue reads _animationExcite and is not affected by
            // this hiding.
            shown = AnimalAnimationCommon::ChangeValueStep(shown, _isPrevMotion ? _animationExcite : 0.0f, 0.5f * dt);
            animator->SetFloat("Excite", shown);
            co_await engine::NextFrame();
        }
    }
}

// At 2 units per second, a change from one paw to the other, -1 to 1, takes one second.
engine::Routine CatToyFeatherAnimal::PawSide() {
    for (;;) {
        if (engine::Animator* animator = MyAnimator())
            animator->SetFloat("LeftRight",
                               AnimalAnimationCommon::ChangeValueStep(animator->GetFloat("LeftRight"), _handType, 2.0f * engine::Time::deltaTime()));
        co_await engine::NextFrame();
    }
}

// ---- reward and end

void CatToyFeatherAnimal::GiveReward(int featherId) {
    if (!_animalAccessor) return;
    auto row = Master::Feather::GetParam(featherId);
    if (!row) return;
    // Levels 1 to 5 become 0 to 4. A feather of level 5 earns one like and a matching favourite
    // feature another, so likes run from 0 to 2 and feed both the points and the mood.
    const int param0 = std::clamp(row->_.lv - 1, 0, 4);
    const int likes = (param0 == 4 ? 1 : 0) + (row->_.feature == _animalAccessor->Data().favoriteFeatherFeature ? 1 : 0);
    UserData::AddPoints(_animalAccessor->Id(), PointActionType::Feather, param0, 0, likes, 1.0f, nullptr);
    _animalAccessor->AddMoodByAction(PointActionType::Feather, 0, likes, 1.0f);
}

void CatToyFeatherAnimal::FinishFeatherPlay() {
    _temptValue = 0.0f;
    // The play loop sees this on its next pass and goes to idle; if it is awaiting a strike
    // sequence, that pass comes only after the sequence.
    _isFeatherPlay = false;
    AnimalThinkBase::AttachThink(gameObject(), _animalAccessor, false);
    engine::Log::Info("feather: the cat thinks for itself again");
}

engine::Routine CatToyFeatherAnimal::OnStopAndLeave() {
    co_await PlayAndWait(&AnimalAnimationCommon::OnIdle);
    // Told only after the idle animation has called back, so whoever listens finds the cat out of
    // its sitting pose.
    if (_leaveNotify) _leaveNotify();
}

}  // namespace Morvane
