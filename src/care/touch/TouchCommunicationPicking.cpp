#include "care/touch/TouchCommunicationPicking.h"

#include <glm/geometric.hpp>

#include "engine/Transform.h"

namespace Morvane {

void TouchCommunicationPicking::Start() {
    _initialized = true;
    FindCheeks();
}

void TouchCommunicationPicking::SetCommunicationTarget(engine::GameObject* pet) {
    _leftCheekTarget.reset();
    _rightCheekTarget.reset();
    _targetAnimal = pet;
    if (_initialized) FindCheeks();
}

void TouchCommunicationPicking::FindCheeks() {
    if (!_targetAnimal) return;
    engine::Transform* root = _targetAnimal->transform();
    if (!LeftCheekName.empty()) _leftCheekTarget = root->FindDeep(LeftCheekName);
    if (!RightCheekName.empty()) _rightCheekTarget = root->FindDeep(RightCheekName);
}

void TouchCommunicationPicking::IsCheek(engine::Transform* left, engine::Transform* right, bool handheld) {
    if (_pickingNow) return;
    auto inReach = [&](engine::Transform* hand, const engine::Ref<engine::Transform>& cheek) {
        return handheld || (hand && glm::distance(hand->position(), cheek->position()) <= PickingRange);
    };
    _isPickCheek = 0;
    if (_leftCheekTarget && inReach(right, _leftCheekTarget)) _isPickCheek += 1;
    if (_rightCheekTarget && inReach(left, _rightCheekTarget)) _isPickCheek += 2;
}

void TouchCommunicationPicking::GetPickingCheekHand(bool& left, bool& right) const {
    right = (_isPickCheek & 1) != 0;
    left = (_isPickCheek & 2) != 0;
}

void TouchCommunicationPicking::StartPicking(PickNotify leftNotify, PickNotify rightNotify) {
    if (_pickingNow || _isPickCheek == 0) return;
    _pickingNow = true;
    StartRoutine(PickingCheek(std::move(leftNotify), std::move(rightNotify)));
}

engine::Routine TouchCommunicationPicking::PickingCheek(PickNotify leftNotify, PickNotify rightNotify) {
    struct Rest {
        engine::Ref<engine::Transform> bone;
        glm::vec3 offset{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 base{0.0f};
    };
    auto rest = [](const engine::Ref<engine::Transform>& bone) {
        Rest r;
        r.bone = bone;
        if (!bone) return r;
        r.offset = bone->localPosition() * bone->lossyScale().x;
        r.rotation = bone->localRotation();
        r.base = bone->position();
        return r;
    };
    Rest left = rest(_leftCheekTarget), right = rest(_rightCheekTarget);
    const glm::vec3 range(0.0f, 0.0f, CHEEK_RANGE);
    _rightCheekPosition = right.base;
    _leftCheekPosition = left.base;
    // The player's left hand moves the pet's right cheek, the right hand its left cheek.
    auto held = [&](Rest& r, const PickNotify& notify, glm::vec3& position) {
        if (!r.bone || !notify) return;
        if (engine::Transform* parent = r.bone->parent()) r.base = parent->position() + parent->rotation() * r.offset;
        position = notify(r.base, range);
    };
    while (_pickingNow) {
        held(right, leftNotify, _rightCheekPosition);
        held(left, rightNotify, _leftCheekPosition);
        co_await engine::NextFrame();
    }
    for (Rest* r : {&left, &right}) {
        if (!r->bone) continue;
        r->bone->localPosition(r->offset / r->bone->lossyScale().x);
        r->bone->localRotation(r->rotation);
    }
}

void TouchCommunicationPicking::LateUpdate() {
    if (!_pickingNow) return;
    if (_rightCheekTarget) _rightCheekTarget->position(_rightCheekPosition);
    if (_leftCheekTarget) _leftCheekTarget->position(_leftCheekPosition);
}

}  // namespace Morvane
