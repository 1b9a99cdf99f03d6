#pragma once
// Reaction points: invisible colliders of the touch mode that ride on the pet's head and body
// bones. The touched one turns the pet's neck (head) or twists its body (body) according to where
// the hand is, and passes the pet's feeling to its face and tail through the touch attachment.
// The rule: a point without an attachment reacts to nothing; only its bone binding works.
#include <string>

#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"

namespace Morvane {

class TouchCommunicationAttachment;

class TouchCommunicationReaction : public engine::Behaviour {
public:
    std::string JointBoneName;
    glm::vec3 ReactionCenterOffset{0.0f};

    void SetCommunicationTarget(engine::GameObject* pet);
    void SetTouchCommunicationAnime(TouchCommunicationAttachment* attachment);
    TouchCommunicationAttachment* CommunicationAnime() const;

    virtual void Reaction(engine::Transform* leftTouch, engine::Transform* rightTouch) {
        (void)leftTouch;
        (void)rightTouch;
    }
    virtual void ReactionStrokeAction(bool stroke) { (void)stroke; }
    virtual void ReactionFeeling(float feeling) { DoReactionFeeling(feeling, feeling); }
    void DoReactionFeeling(float face, float tail);

    glm::vec3 GetReactionBasePosition() const;
    glm::vec3 TouchDirectionRelative(engine::Transform* touch) const;
    glm::vec3 TouchDirectionRelative(engine::Transform* leftTouch, engine::Transform* rightTouch) const;

    static void RegisterTypes();

protected:
    void Start() override;
    virtual void OnStartHook() {}

    engine::Ref<engine::Transform> _revertTransform;
    engine::Ref<TouchCommunicationAttachment> _communicationAnime;
    bool _initialized = false;
    engine::Ref<engine::GameObject> _targetAnimal;

private:
    engine::Routine BindWhenStarted();
    void Rebind();
};

class TouchCommunicationReactionHead : public TouchCommunicationReaction {
public:
    enum class EStrokeDirection { FRONT = 0, EDGE = 1 };

    void Reaction(engine::Transform* leftTouch, engine::Transform* rightTouch) override;
    void ReactionStrokeAction(bool stroke) override;
    void ReactionFeeling(float feeling) override { DoReactionFeeling(feeling, feeling * 0.5f); }
    void DoNeck(glm::vec3 dir);

    glm::vec3 LastNeckDir() const { return _lastNeckDir; }
    EStrokeDirection HorDir() const { return _horDir; }
    EStrokeDirection VerDir() const { return _verDir; }

private:
    float StrokeHorizontal(float x);
    float StrokeVertical(float y);

    EStrokeDirection _horDir = EStrokeDirection::FRONT;
    EStrokeDirection _verDir = EStrokeDirection::FRONT;
    glm::vec3 _lastNeckDir{0.0f};
    bool _stroke = false;
    bool _strokeFirst = false;
};

class TouchCommunicationReactionBody : public TouchCommunicationReaction {
public:
    glm::vec3 VirtualCubeAdjust{0.85f, 0.5f, 0.85f};

    void Reaction(engine::Transform* leftTouch, engine::Transform* rightTouch) override;
    void ReactionStrokeAction(bool stroke) override;
    void ReactionFeeling(float feeling) override { DoReactionFeeling(feeling * 0.75f, feeling); }
    glm::vec3 VirtualCube() const { return _virtualCube; }

protected:
    void OnStartHook() override;

private:
    void CalculationVirtualCube(const engine::CapsuleCollider* capsule);
    glm::vec3 _virtualCube{0.0f};
};

}  // namespace Morvane
