/*
 * Ties a rope between a pet's bone and a requested hand position. SetEdgePositions and
 * MoveEdgePositions only record the request in _nextEndPosition; PreLateUpdate applies it once a
 * frame, together with the bone's current pose. LinkStartTransform has to find the bone first, as
 * PreLateUpdate moves nothing without it.
 */
#include "walk/RopeLead.h"

#include "core/ObjectSort.h"
#include "engine/assets/ObjectTree.h"

namespace Morvane {

void RopeLead::CaptureBaseGravity() {
    if (_isGetBaseGravity) return;
    // Gravity times length, taken once before a build changes RopeRange; CreateRopeJoint divides
    // it by the new length. Gravity 10 at range 2 stores 20, which gives 5 at range 4.
    _baseGravity = RopeRange > 0.0f ? CustomGravity * RopeRange : CustomGravity;
    _isGetBaseGravity = true;
}

void RopeLead::OnStartInternal() {
    CaptureBaseGravity();
    _fixedType = FixedType::START;  // the neck end never gives way
}

void RopeLead::CreateRope(glm::vec3 position, glm::quat rotation) {
    if (engine::GameObject* handle = _ornamentInstance.get()) engine::Object::DestroyImmediate(handle);
    _ornamentInstance = nullptr;
    CaptureBaseGravity();
    RopeSimple::CreateRope(position, rotation);
}

void RopeLead::CreateRopeJoint(glm::vec3 position) {
    if (_isGetBaseGravity && RopeRange > 0.0f) CustomGravity = _baseGravity / RopeRange;
    RopeSimple::CreateRopeJoint(position);
    // Starts the request at the built end, so the first PreLateUpdate does not drag it toward the
    // origin.
    if (engine::Transform* end = _endEdge.get()) _nextEndPosition = end->position();
}

void RopeLead::LateCreateRopeJoint() {
    if (!HandOrnament || !_endEdge) return;
    engine::GameObject* copy = engine::Instantiate(HandOrnament, gameObject());
    if (!copy) return;
    if (copy->GetComponent<RopeOrnament>()) {
        _ornamentInstance = copy;
        JointHandOrnament();
    } else {
        engine::Object::DestroyImmediate(copy);
    }
}

void RopeLead::JointHandOrnament() {
    engine::GameObject* copy = _ornamentInstance.get();
    engine::Transform* end = _endEdge.get();
    if (!copy || !end) return;
    if (auto* ornament = copy->GetComponent<RopeOrnament>()) ornament->JointRopePoint(end->gameObject());
    copy->transform()->SetParent(end, true);
}

void RopeLead::PreLateUpdate() {
    engine::Transform* neck = _linkTransform.get();
    if (!neck) return;
    glm::vec3 start(0.0f);
    if (_startEdge) start = neck->position() + neck->rotation() * (RelativeOffset * _animalScale);
    // The base version is called by name because the override would only store the request; it
    // clips _nextEndPosition by reference when the pull is too long.
    RopeSimple::SetEdgePositions(start, _nextEndPosition);
}

void RopeLead::SetEdgePositions(glm::vec3& /*start*/, glm::vec3& end) { _nextEndPosition = end; }

void RopeLead::MoveEdgePositions(glm::vec3& /*start*/, glm::vec3& end) {
    if (engine::Transform* edge = _endEdge.get()) _nextEndPosition = edge->position() + end;
}

void RopeLead::SetRopeRange(float range) {
    RopeSimple::SetRopeRange(range);
    // A new length can pick another end joint, so the handle moves to it.
    JointHandOrnament();
}

void RopeLead::LinkStartTransform(engine::GameObject* animal) {
    if (!animal) return;
    engine::Transform* root = animal->transform();
    _linkTransform = TransformSearch::SearchTransformFromNameInChildren(root, LinkName);
    _animalScale = root->lossyScale().x;
    for (AddAnimalCollider& entry : AddAnimalColliders) {
        engine::Collider* collider = entry.ColliderObject.get();
        if (!collider) continue;
        entry._revrertTransform = collider->transform()->parent();
        if (engine::Transform* bone = TransformSearch::SearchTransformFromNameInChildren(root, entry.JointName))
            collider->transform()->SetParent(bone, false);
    }
}

void RopeLead::OnDestroyInternal() {
    for (AddAnimalCollider& entry : AddAnimalColliders) {
        engine::Collider* collider = entry.ColliderObject.get();
        if (!collider || !entry._revrertTransform) continue;
        // A collider moved onto a bone is outside the lead's hierarchy and would outlive it.
        if (collider->transform()->parent() != entry._revrertTransform.get()) engine::Object::Destroy(collider->gameObject());
    }
}

}  // namespace Morvane
