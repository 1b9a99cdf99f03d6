/*
 * Turns the position of one or two hands into a neck direction or a body twist for the pet's
 * attachment. Start stores the point's own parent, and only then can the point move under the
 * named bone of its pet. Both reactions measure from the same base position and work in the
 * point's own axes. For the head, ReactionStrokeAction sets the stroke state that later DoNeck
 * calls read, and DoNeck keeps its result as the starting value of the next call.
 */
#include "care/touch/TouchCommunicationReaction.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "care/touch/TouchCommunicationAttachment.h"
#include "core/ObjectSort.h"
#include "engine/ComponentRegistry.h"
#include "engine/Time.h"

namespace Morvane {

// ---- base

void TouchCommunicationReaction::Start() {
    // The parent has to be stored before _initialized lets Rebind run, because Rebind falls back
    // to it when there is no pet or no matching bone.
    _revertTransform = transform()->parent();
    _initialized = true;
    OnStartHook();
}

void TouchCommunicationReaction::SetCommunicationTarget(engine::GameObject* pet) {
    _targetAnimal = pet;
    if (pet != nullptr) {
        // The routine carries no pet of its own: Rebind reads _targetAnimal when it runs, so if
        // the target changes before Start, the latest one wins.
        StartRoutine(BindWhenStarted());
    } else if (_initialized) {
        // Before Start a null target needs no work here, since the point still sits under its own
        // parent.
        Rebind();
    }
}

engine::Routine TouchCommunicationReaction::BindWhenStarted() {
    while (!_initialized) co_await engine::NextFrame();
    Rebind();
}

void TouchCommunicationReaction::Rebind() {
    engine::Transform* bone = nullptr;
    if (engine::GameObject* pet = _targetAnimal.get())
        bone = TransformSearch::SearchTransformFromNameInChildren(pet->transform(), JointBoneName);
    transform()->SetParent(bone ? bone : _revertTransform.get(), false);
}

void TouchCommunicationReaction::SetTouchCommunicationAnime(TouchCommunicationAttachment* attachment) {
    _communicationAnime = attachment;
}

TouchCommunicationAttachment* TouchCommunicationReaction::CommunicationAnime() const { return _communicationAnime.get(); }

void TouchCommunicationReaction::DoReactionFeeling(float face, float tail) {
    if (TouchCommunicationAttachment* attachment = _communicationAnime.get()) attachment->DoFeeling(face, tail);
}

// The offset turns with the point but is not scaled, so it is a distance in world units along the
// point's axes.
glm::vec3 TouchCommunicationReaction::GetReactionBasePosition() const {
    return transform()->position() + transform()->rotation() * ReactionCenterOffset;
}

// Undoing the rotation gives the hand's offset in the point's axes. The result is not normalized,
// so its length is still the world distance; a null hand gives zero.
glm::vec3 TouchCommunicationReaction::TouchDirectionRelative(engine::Transform* touch) const {
    if (touch == nullptr) return glm::vec3(0.0f);
    return glm::inverse(transform()->rotation()) * (touch->position() - GetReactionBasePosition());
}

glm::vec3 TouchCommunicationReaction::TouchDirectionRelative(engine::Transform* leftTouch,
                                                            engine::Transform* rightTouch) const {
    // Two hands are averaged: (0.4, 0, 0) and (0.2, 0.2, 0) give (0.3, 0.1, 0). With one hand the
    // other pointer is ignored, and with none the result is zero.
    if (leftTouch && rightTouch) return (TouchDirectionRelative(leftTouch) + TouchDirectionRelative(rightTouch)) * 0.5f;
    return TouchDirectionRelative(leftTouch ? leftTouch : rightTouch);
}

// ---- head

void TouchCommunicationReactionHead::Reaction(engine::Transform* leftTouch, engine::Transform* rightTouch) {
    if (!leftTouch && !rightTouch) return;
    // Gives the unit vector from the hand to the base position. A hand exactly on the base
    // position gives zero instead of a division by zero.
    auto away = [this](engine::Transform* touch) {
        glm::vec3 d = GetReactionBasePosition() - touch->position();
        float length = glm::length(d);
        return length > 0.0f ? d / length : glm::vec3(0.0f);
    };
    glm::vec3 direction;
    if (leftTouch && rightTouch) {
        // Unit vectors are summed so that both hands count equally whatever their distance. Hands
        // on exactly opposite sides cancel out and leave a zero direction.
        glm::vec3 sum = away(leftTouch) + away(rightTouch);
        float length = glm::length(sum);
        direction = length > 0.0f ? sum / length : glm::vec3(0.0f);
    } else {
        direction = away(leftTouch ? leftTouch : rightTouch);
    }
    DoNeck(direction);
}

// While a stroke goes on the head drifts slowly toward the side the hand comes from; a hand far
// out to a side switches that axis to its edge state until it comes back near the middle.
float TouchCommunicationReactionHead::StrokeHorizontal(float x) {
    const float dt = engine::Time::deltaTime();
    if (_horDir == EStrokeDirection::EDGE) {
        if (std::abs(x) < 0.15f) _horDir = EStrokeDirection::FRONT;
        // At the edge the result follows the hand directly, without drift: x = -0.8 gives 0.2 and
        // x = 0.9 gives -0.1.
        return x < 0.0f ? x + 1.0f : x - 1.0f;
    }
    // The edge state takes effect on the next call; this one still drifts. Entering at 0.75 and
    // leaving below 0.15 keeps the state from flickering around a single threshold.
    if (std::abs(x) > 0.75f) _horDir = EStrokeDirection::EDGE;
    if (x < 0.0f) {
        // The first call of a stroke adds a jump worth one second of drift. From 0.2 with dt 0.02
        // it gives 0.2 + 0.135 + 0.0027 = 0.3377, capped at 0.5.
        if (_strokeFirst) _lastNeckDir.x += 0.135f;
        return std::min(_lastNeckDir.x + dt * 0.135f, 0.5f);
    }
    if (x > 0.0f) {
        if (_strokeFirst) _lastNeckDir.x -= 0.135f;
        return std::max(_lastNeckDir.x - dt * 0.135f, -0.5f);
    }
    return _lastNeckDir.x;
}

// Works like StrokeHorizontal, but with unequal speeds and limits: it rises at 0.07 per second to
// 0.3 and falls at 0.2 per second to -0.5. The first jump is worth 0.2 seconds of drift either
// way.
float TouchCommunicationReactionHead::StrokeVertical(float y) {
    const float dt = engine::Time::deltaTime();
    if (_verDir == EStrokeDirection::EDGE) {
        if (std::abs(y) < 0.1f) _verDir = EStrokeDirection::FRONT;
        return -y;
    }
    if (std::abs(y) > 0.75f) _verDir = EStrokeDirection::EDGE;
    if (y < 0.0f) {
        if (_strokeFirst) _lastNeckDir.y += 0.014f;
        return std::min(_lastNeckDir.y + dt * 0.07f, 0.3f);
    }
    if (y > 0.0f) {
        if (_strokeFirst) _lastNeckDir.y -= 0.04f;
        return std::max(_lastNeckDir.y - dt * 0.2f, -0.5f);
    }
    return _lastNeckDir.y;
}

void TouchCommunicationReactionHead::DoNeck(glm::vec3 dir) {
    TouchCommunicationAttachment* attachment = _communicationAnime.get();
    if (attachment == nullptr) return;
    glm::vec3 v = glm::inverse(transform()->rotation()) * dir;
    float x = v.x, y = v.y;
    if (_stroke) {
        x = StrokeHorizontal(x);
        y = StrokeVertical(y);
        // Cleared only after both axes have run, so that each of them gets its first jump.
        _strokeFirst = false;
        attachment->DoNeck(glm::vec3(-x, y, 0.0f));
    } else {
        // A component under 0.15 holds its last value, which keeps the neck still near the middle.
        // With a last x of 0.4, an x of 0.1 sends -0.2.
        if (std::abs(x) < 0.15f) x = _lastNeckDir.x;
        if (std::abs(y) < 0.15f) y = _lastNeckDir.y;
        attachment->DoNeck(glm::vec3(x * -0.5f, y * 0.5f, 0.0f));
        _horDir = EStrokeDirection::FRONT;
        _verDir = EStrokeDirection::FRONT;
    }
    // Stores x and y before the sign change and the halving applied to the sent vector, so the
    // next call continues in the same units.
    _lastNeckDir = glm::vec3(x, y, v.z);
}

void TouchCommunicationReactionHead::ReactionStrokeAction(bool stroke) {
    if (stroke) {
        if (!_stroke) {
            // Plain touches send half of the stored value and strokes send all of it, so halving
            // it once keeps the neck where it was: a stored 0.6 was sent as -0.3, and 0.3 now
            // gives the same. Repeated true calls must not halve it again.
            _lastNeckDir *= 0.5f;
            _strokeFirst = true;
        }
        _stroke = true;
    } else {
        _stroke = false;
        _lastNeckDir = glm::vec3(0.0f);
    }
}

// ---- body

void TouchCommunicationReactionBody::OnStartHook() { CalculationVirtualCube(GetComponent<engine::CapsuleCollider>()); }

// Computes half the size of a box around the capsule, in world scale. Half the height includes the
// round ends, so it is at least the radius. Upright with radius 0.2, height 1 and scale 1 it is
// (0.2, 0.5, 0.2), and the default adjustment makes it (0.17, 0.25, 0.17). It is computed once at
// start, so later scale changes do not reach it.
void TouchCommunicationReactionBody::CalculationVirtualCube(const engine::CapsuleCollider* capsule) {
    if (capsule == nullptr) return;
    const glm::vec3 s = capsule->transform()->lossyScale();
    const float r = capsule->radius;
    const float h = std::max(r, capsule->height / 2.0f);
    switch (capsule->direction) {
        case 0: _virtualCube = glm::vec3(s.x * h, std::max(s.y, s.z) * r, std::max(s.y, s.z) * r); break;
        case 1: _virtualCube = glm::vec3(std::max(s.x, s.z) * r, s.y * h, std::max(s.x, s.z) * r); break;
        default: _virtualCube = glm::vec3(std::max(s.x, s.y) * r, std::max(s.x, s.y) * r, s.z * h); break;
    }
    _virtualCube *= VirtualCubeAdjust;
}

void TouchCommunicationReactionBody::Reaction(engine::Transform* leftTouch, engine::Transform* rightTouch) {
    TouchCommunicationAttachment* attachment = _communicationAnime.get();
    if (attachment == nullptr) return;
    // Without hands the offset is zero, so the body is sent a zero twist, whereas the head sends
    // nothing. With a side of 0.17, an offset of 0.085 gives 0.5 and 0.3 is clamped to 1.
    glm::vec3 v = TouchDirectionRelative(leftTouch, rightTouch);
    for (int i = 0; i < 3; ++i) {
        // A cube side of 0 (no capsule) leaves that axis unbent instead of dividing by zero.
        v[i] = _virtualCube[i] != 0.0f ? std::clamp(v[i] / _virtualCube[i], -1.0f, 1.0f) : 0.0f;
    }
    attachment->DoTwist(v);
}

void TouchCommunicationReactionBody::ReactionStrokeAction(bool stroke) {
    if (TouchCommunicationAttachment* attachment = _communicationAnime.get()) attachment->_strokeBody = stroke;
}

namespace {
// The fields belong to the base class, so their member pointers are cast to the derived type that
// the builder works with.
template <class T>
engine::ComponentTypeBuilder<T> RegisterReaction(const char* name) {
    return engine::ComponentRegistry::Register<T>(name)
        .Field("JointBoneName", static_cast<std::string T::*>(&T::JointBoneName))
        .Field("ReactionCenterOffset", static_cast<glm::vec3 T::*>(&T::ReactionCenterOffset));
}
}  // namespace

void TouchCommunicationReaction::RegisterTypes() {
    RegisterReaction<TouchCommunicationReactionHead>("TouchCommunicationReactionHead");
    RegisterReaction<TouchCommunicationReactionBody>("TouchCommunicationReactionBody")
        .Field("VirtualCubeAdjust", &TouchCommunicationReactionBody::VirtualCubeAdjust);
}

}  // namespace Morvane
