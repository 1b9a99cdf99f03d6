/*
 * Finds the pet's cheek bones and solver chains that the hands can take hold of, and moves them
 * while a picking runs. Start and SetCommunicationTarget both bind the pet, so either may come
 * first. Each check leaves its candidate in _isPickCheek or _pickingIK, and StartPicking turns one
 * of them into a routine that runs frame by frame. _pickingNow ties the parts together: the checks
 * stand still while it is set, and clearing it sends the running routine into its release phase.
 */
#include "care/touch/TouchCommunicationPicking.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/Time.h"
#include "engine/Transform.h"

namespace Morvane {

void TouchCommunicationPicking::Start() {
    _initialized = true;
    FindCheeks();
    InitializeIK(_targetAnimal.get());
}

// Before Start has run this only stores the pet, and Start does the binding. A null pet leaves the
// cheeks, chains and solver unbound.
void TouchCommunicationPicking::SetCommunicationTarget(engine::GameObject* pet) {
    _leftCheekTarget.reset();
    _rightCheekTarget.reset();
    // The chains of the pet before are no candidates on the next one.
    for (IKSegment& chain : IKSegments) {
        chain._pickingObject.reset();
        chain._targetObject.reset();
    }
    _solver.reset();
    _pickingIK = -1;
    _targetAnimal = pet;
    if (!_initialized) return;
    FindCheeks();
    InitializeIK(pet);
}

// Switches the configured segments off and records what a picking needs. If several named segments
// of a chain have position objectives, the last one found is kept as its target. A chain without
// one keeps null references, and IsIK passes over it.
void TouchCommunicationPicking::InitializeIK(engine::GameObject* pet) {
    if (!pet || IKSegments.empty()) return;
    _solver = pet->GetComponentInChildren<engine::IKSolver>(true);
    if (!_solver) return;
    _solver->enabled(true);
    for (IKSegment& chain : IKSegments) {
        for (const std::string& name : chain.SegmentNames) {
            engine::IKSegment* segment = _solver->FindSegment(name);
            if (!segment) continue;
            if (segment->joint) segment->joint->enabled = false;
            for (const auto& objective : segment->objectives) {
                if (!objective) continue;
                objective->enabled = false;
                if (!objective->IsPositionObjective()) continue;
                // The weight has to be read before it is set to 0 below, or the chain would have
                // nothing to rise to.
                chain._targetWeight = AuthoredWeight(objective);
                chain._targetObjective = objective;
                chain._pickingObject = pet->transform()->FindDeep(name);
                chain._targetObject = objective->target;
                objective->weight = 0.0;
            }
        }
    }
}

void TouchCommunicationPicking::FindCheeks() {
    if (!_targetAnimal) return;
    engine::Transform* root = _targetAnimal->transform();
    if (!LeftCheekName.empty()) _leftCheekTarget = root->FindDeep(LeftCheekName);
    if (!RightCheekName.empty()) _rightCheekTarget = root->FindDeep(RightCheekName);
}

void TouchCommunicationPicking::IsCheek(engine::Transform* left, engine::Transform* right, bool handheld) {
    if (_pickingNow) return;
    // Handheld counts every found cheek as in reach without looking at the hands; otherwise a
    // missing hand reaches nothing.
    auto inReach = [&](engine::Transform* hand, const engine::Ref<engine::Transform>& cheek) {
        return handheld || (hand && glm::distance(hand->position(), cheek->position()) <= PickingRange);
    };
    _isPickCheek = 0;
    if (_leftCheekTarget && inReach(right, _leftCheekTarget)) _isPickCheek += 1;
    if (_rightCheekTarget && inReach(left, _rightCheekTarget)) _isPickCheek += 2;
}

// Example: an objective authored with 0.8 is stored as 0.8 on the first binding and then set to 0.
// On a second binding its weight reads 0, but the stored 0.8 is returned.
double TouchCommunicationPicking::AuthoredWeight(const std::shared_ptr<engine::IKObjective>& objective) {
    // An objective set up before (an earlier session on this pet) holds 0 now: the weight it was
    // authored with is the one first seen.
    std::erase_if(_authoredWeights, [](const auto& known) { return known.first.expired(); });
    for (const auto& [known, weight] : _authoredWeights)
        if (known.lock() == objective) return weight;
    _authoredWeights.emplace_back(objective, objective->weight);
    return objective->weight;
}

void TouchCommunicationPicking::IsIK(engine::Transform* touch) {
    if (_pickingNow) return;
    _pickingIK = -1;
    if (!touch) return;
    float best = 65536.0f;
    for (size_t i = 0; i < IKSegments.size(); ++i) {
        const IKSegment& chain = IKSegments[i];
        if (!chain._pickingObject || !chain._targetObject) continue;
        const float d = glm::distance(touch->position(), chain._pickingObject->position());
        if (d < best && d < PickingRange) {
            _pickingIK = static_cast<int>(i);
            best = d;
        }
    }
}

void TouchCommunicationPicking::GetPickingCheekHand(bool& left, bool& right) const {
    // A chain counts for the right hand because CheckPickingTarget measures chains from that hand
    // only.
    right = (_isPickCheek & 1) != 0 || _pickingIK != -1;
    left = (_isPickCheek & 2) != 0;
}

void TouchCommunicationPicking::StartPicking(PickNotify leftNotify, PickNotify rightNotify) {
    if (_pickingNow) return;
    if (_isPickCheek != 0) {
        _pickingNow = true;
        StartRoutine(PickingCheek(std::move(leftNotify), std::move(rightNotify)));
        return;
    }
    if (_pickingIK < 0 || _pickingIK >= static_cast<int>(IKSegments.size())) return;
    if (_chainRoutine.IsRunning()) {
        // The chain let go before is still easing back: it is switched off at once, so two
        // pickings never drive the weights together.
        StopRoutine(_chainRoutine);
        SetChainWeight(_heldChain, 0.0);
        EnableChain(_heldChain, false);
        _pickingIKWeight = 0.0;
    }
    _pickingNow = true;
    // The routine works on copies of the chain and solver, because SetCommunicationTarget clears
    // the members while a released chain may still be fading out.
    _heldChain = IKSegments[_pickingIK];
    _heldSolver = _solver;
    // A chain is moved by one function only: the left one if it is set, otherwise the right one.
    _chainRoutine = StartRoutine(PickingIK(_heldChain, leftNotify ? std::move(leftNotify) : std::move(rightNotify)));
}

void TouchCommunicationPicking::EnableChain(const IKSegment& chain, bool on) {
    if (!_heldSolver) return;
    for (const std::string& name : chain.SegmentNames) {
        engine::IKSegment* segment = _heldSolver->FindSegment(name);
        if (!segment) continue;
        if (segment->joint) segment->joint->enabled = on;
        for (const auto& objective : segment->objectives)
            if (objective) objective->enabled = on;
    }
}

void TouchCommunicationPicking::SetChainWeight(const IKSegment& chain, double weight) {
    if (chain._targetObjective) chain._targetObjective->weight = weight;
}

engine::Routine TouchCommunicationPicking::PickingIK(IKSegment chain, PickNotify notify) {
    // The target is put on the body part before the chain is enabled, so the solver starts from
    // the current pose and does not pull towards an old target position.
    if (chain._targetObject && chain._pickingObject) chain._targetObject->position(chain._pickingObject->position());
    EnableChain(chain, true);
    const glm::vec3 start = chain._targetObject ? chain._targetObject->position() : glm::vec3(0.0f);
    const glm::vec3 range(0.0f, 0.0f, IK_RANGE);
    while (_pickingNow) {
        // At 2 per second a frame of 0.02 s adds 0.04, so an authored weight of 1 is reached after
        // 25 frames; min stops it there.
        _pickingIKWeight = std::min(_pickingIKWeight + IK_WEIGHT_SPEED * engine::Time::deltaTime(), chain._targetWeight);
        SetChainWeight(chain, _pickingIKWeight);
        // The function gets the same start each frame, so its offsets do not add up.
        if (notify && chain._targetObject) chain._targetObject->position(notify(start, range));
        co_await engine::NextFrame();
    }
    const glm::vec3 end = chain._targetObject ? chain._targetObject->position() : start;
    while (_pickingIKWeight > 0.0) {
        _pickingIKWeight = std::max(_pickingIKWeight - IK_WEIGHT_SPEED * engine::Time::deltaTime(), 0.0);
        SetChainWeight(chain, _pickingIKWeight);
        // The target returns as the weight falls: at weight 0.25 it has covered 0.75 of the way
        // from end to start.
        if (chain._targetObject) chain._targetObject->position(glm::mix(end, start, static_cast<float>(1.0 - _pickingIKWeight)));
        co_await engine::NextFrame();
    }
    EnableChain(chain, false);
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
        // The offset is scaled to world size, so parent position plus rotated offset gives the
        // rest point. A local 0.5 at scale 0.1 becomes 0.05, and the release divides it back to
        // 0.5.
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
        // The rest point is recalculated from the parent each frame, so it follows a moving head
        // and is independent of where the bone itself is being held.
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
