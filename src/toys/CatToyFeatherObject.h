#pragma once
// CatToyFeatherObject: the feather rod of feather play, on the root of each rod template. It
// hangs in front of the feather camera's rig, turns with the player's drag while tempting, rests
// in its standby rotation otherwise, sways when it moves or is hit, and measures how it is moved:
// CatToyFeatherTemptSettings classes the travel of its attention point as stop, slow, normal or
// quick, and the last classed movement leaves a tempt amount for the cat to take. A strike that
// reaches it (CallHit) sets the hit flag the play turns into wear.
// The rules: the travel is classed once it reaches MoveJudge (quick under QuicklySetting.Time,
// slow at SlowlySetting.Time or more, normal between); holding still StopSetting.Time gives the
// stop amount; a favourite movement adds 10 (Vertical never: no movement is classed vertical);
// while a dodge offset is active nothing is measured and no strike lands.
#include <memory>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "content/AnimalEnums.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine

namespace Morvane {

class CatToyFeather;

class CatToyFeatherTemptSettings {
public:
    struct TemptSetting {
        TemptSetting(float t, float a) : Time(t), Amount(a) {}
        float Time;
        float Amount;
    };
    enum TemptType { Stop = 0, Slowly = 1, Normal = 2, Quickly = 3 };

    TemptSetting StopSetting{1.0f, 5.0f};
    float MoveJudge = 0.1f;
    TemptSetting SlowlySetting{3.0f, 15.0f};
    TemptSetting NormalSetting{0.0f, 10.0f};
    TemptSetting QuicklySetting{1.0f, 5.0f};

    void Reset();
    // Called once per frame while tempting with the frame's travel; true when a movement was
    // classed (its amount and class in `amount` and `type`).
    bool IsTemptation(float range, float& amount, int& type);

private:
    float _totalRange = 0.0f;
    float _totalTime = -1.0f;
    float _stopTime = 0.0f;
    double _lastTime = -1.0;
};

class CatToyFeatherObject : public engine::Behaviour {
public:
    enum class SOUNDFEATHER { NORMAL = 0, LEVEL1 = 1, LEVEL2 = 2, LEVEL3 = 3, LEVEL4 = 4, LEVEL5 = 5 };
    static constexpr float kStillRange = 0.002f;

    // ---- tuning
    engine::Ref<engine::GameObject> AttentionLocation;
    engine::Ref<engine::GameObject> HitLocation;
    float AvoidanceRange = 0.3f;
    float AvoidanceContinueTime = 0.5f;
    SOUNDFEATHER SoundType = SOUNDFEATHER::NORMAL;

    // ---- the play's side
    std::shared_ptr<CatToyFeatherTemptSettings> _temptSettings;
    glm::vec3 _direction{0.0f};  // wanted Euler angles while tempting, written every frame

    void SetFeatherData(int toyID, glm::vec3 offset, glm::vec3 standby, glm::vec3 pinOffset, engine::GameObject* animal,
                        CatToyFeather* root);
    void SetTemptSettings(std::shared_ptr<CatToyFeatherTemptSettings> settings) { _temptSettings = std::move(settings); }
    void StartStandBy();
    void StartTemptaion();
    glm::vec3 GetAttentionPosition() const;
    glm::vec3 GetBasePosition() const;
    glm::quat GetBaseRotation() const;
    void SetFeatherDirectionEuler(glm::vec2 dir) { _direction = {dir.x, dir.y, 0.0f}; }
    float PopLastTempValue(FeatherActionType favorite);
    void Avoidance(float horizontal, float vertical);
    void ClearAvoidance();
    bool IsAvoidance() const;
    bool CallHit(glm::vec3& hitPosition);
    void ClearHitted() { _isHitted = false; }
    void SetObjectTransformInformation(glm::vec3 position, glm::quat rotation, glm::vec3 scale);
    void SetObjectTransformPosRot(glm::vec3 position, glm::quat rotation);
    void SetObjectTransformRot(glm::quat rotation);
    void CallSwingSound();

    int ToyID() const { return _toyID; }
    bool IsStandby() const { return _isStandby; }
    bool IsHitted() const { return _isHitted; }
    int LastTemptType() const { return _lastTemptType; }
    float LastTemptAmount() const { return _lastTemptAmount; }
    glm::vec2 CurrentAvoidance() const { return _currentAvoidance; }
    // The class a favourite feather action matches (Vertical: 4, which no movement is).
    static int FavoriteTemptType(FeatherActionType favorite);

    static void RegisterType();

protected:
    void Start() override;
    void LateUpdate() override;

private:
    engine::Transform* Rig() const;
    float AnimalScale() const;
    bool HasDodge() const;
    void StartState(engine::Routine routine);
    void PlaceAtBase(glm::vec3 scale);
    engine::Routine EaseToBase();
    engine::Routine OnStandBy();
    engine::Routine OnTemptation();
    engine::Routine DirectionSmoothing();
    engine::Routine AvoidanceEasing();
    engine::Routine SwayAnimation();

    engine::Ref<engine::GameObject> _targetAnimal;
    engine::Ref<engine::Animator> _myAnimator;
    engine::Ref<engine::AudioSource> _myAudioSource;
    glm::vec3 _featherOffset{0.0f, -0.04f, 0.0f};
    engine::Ref<engine::GameObject> _pinObject;
    glm::vec3 _pinOffset{0.0f};
    int _toyID = 0;
    engine::RoutineHandle _currentState;
    bool _isStandby = true;
    glm::quat _currentDirection{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec2 _currentAngles{0.0f};
    glm::quat _standbyDirection{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec2 _avoidance{0.0f}, _avoidanceTime{0.0f}, _currentAvoidance{0.0f};
    int _lastTemptType = 0;
    float _lastTemptAmount = 0.0f;
    int _soundInterval = 0;
    bool _isHitted = false;
    bool _hittedTerminate = false;
    engine::Ref<CatToyFeather> _catToyFeather;
};

}  // namespace Morvane
