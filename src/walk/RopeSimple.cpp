/*
 * Builds a chain of physics bodies between two kinematic edges and makes a skinned model's bones
 * follow it. CreateRope lays the joints and links the bones; SetRopeRange then picks the active
 * span and must come after it, because the length cap and the joints come from the build. Owners
 * place the edges through SetEdgePositions, which has SetKinameticSpring either simulate the inner
 * joints or lay them out. The two edge indices bound the loops over the active joints and are set
 * only in SetRopeRange.
 */
#include "walk/RopeSimple.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/ObjectSort.h"
#include "engine/ComponentRegistry.h"
#include "engine/JsonGlm.h"
#include "engine/MathUtil.h"
#include "engine/Time.h"
#include "engine/assets/ObjectTree.h"
#include "walk/RopeLead.h"

namespace Morvane {

namespace {

const glm::quat kIdentity(1.0f, 0.0f, 0.0f, 0.0f);

// The template root's own scale (x), 1 when the data gives none.
float TemplateScaleX(const engine::TemplateAsset& tree) {
    const nlohmann::json& data = tree.data();
    auto transform = data.find("transform");
    if (transform == data.end() || !transform->is_object()) return 1.0f;
    auto scale = transform->find("scale");
    if (scale == transform->end() || !scale->is_array() || scale->empty()) return 1.0f;
    return (*scale)[0].get<float>();
}

void SetInertia(engine::GameObject* root) {
    for (engine::Rigidbody* body : root->GetComponentsInChildren<engine::Rigidbody>(true)) body->inertiaTensor = glm::vec3(1.0f);
}

}  // namespace

// ---- building -------------------------------------------------------------------------------------

void RopeSimple::CreateRope() { CreateRope(transform()->position(), transform()->rotation()); }

void RopeSimple::CreateRope(glm::vec3 position, glm::quat rotation) {
    if (!JointInstance) return;
    if (engine::GameObject* model = _ropeInstance.get()) engine::Object::DestroyImmediate(model);
    _ropeInstance = nullptr;
    _ropeRootTransform = nullptr;
    for (size_t i = _jointInstance.size(); i-- > 0;)
        if (engine::GameObject* joint = _jointInstance[i].get()) engine::Object::DestroyImmediate(joint);
    _jointInstance.clear();
    // Entries of the destroyed joints are never used again.
    _linkRope.clear();
    _tensionLerpPosition.clear();
    _startEdge = _endEdge = nullptr;

    _ropeUnitScale = TemplateScaleX(*JointInstance);
    _ropeRotation = rotation;
    if (RopeInstance) {
        engine::GameObject* model = engine::Instantiate(RopeInstance, gameObject());
        if (model) {
            model->transform()->localPosition(glm::vec3(0.0f));
            _ropeRootTransform = TransformSearch::SearchTransformFromNameInChildren(model->transform(), RopeRootName);
            if (_ropeRootTransform) {
                _ropeInstance = model;
                _ropeRotation = rotation * _ropeRootTransform->rotation();
            } else {
                engine::Object::DestroyImmediate(model);  // no bone chain: bare joints
            }
        }
    }
    // The bone path measures RopeRange from the model, while bare joints use the value already
    // set. Only the bone path calls LateCreateRopeJoint, so a rope without a model gets no
    // ornament from the build.
    if (_ropeInstance) LinkRopeInstance(position);
    else CreateRopeJoint(position);
    // Joints stand farther apart than their size, so the length grows by the same factor: range 2
    // with joints of 0.5 gives 4 joints 0.505 apart and a range of 2.02, which also becomes the
    // cap for SetRopeRange.
    RopeRange *= _ropeInterval;
    _ropeMaxRange = RopeRange;
    InitalizeColliders();
}

// Measures the bone chain, builds joints for that length and gives each bone to the body at its
// distance from the root. Bones on the same joint share one _linkRope entry.
void RopeSimple::LinkRopeInstance(glm::vec3 position) {
    std::vector<engine::Transform*> bones;
    for (engine::Transform* bone = _ropeRootTransform.get(); bone; bone = bone->childCount() > 0 ? bone->GetChild(0) : nullptr)
        bones.push_back(bone);
    if (bones.empty()) return;
    glm::vec3 first = bones.front()->position();
    RopeRange = glm::distance(first, bones.back()->position());
    CreateRopeJoint(position);
    LateCreateRopeJoint();
    const int count = static_cast<int>(_jointInstance.size());
    for (engine::Transform* bone : bones) {
        // A bone's distance in joint steps gives its index: at 0.07 with steps of 0.0202 it is 3,
        // which the odd rule below raises to 4. A bone past the last joint is skipped.
        int i = static_cast<int>(std::floor(glm::distance(bone->position(), first) / (_ropeInterval * _ropeUnitScale)));
        if (i < 0 || i >= count) continue;
        if (i % 2 == 1) i = std::min(i + 1, count - 1);  // bones follow the even joints
        engine::Rigidbody* body = BodyAt(i);
        if (!body) continue;
        auto entry = std::find_if(_linkRope.begin(), _linkRope.end(), [body](const auto& e) { return e.first.get() == body; });
        if (entry == _linkRope.end()) entry = _linkRope.insert(_linkRope.end(), {body, {}});
        entry->second.emplace_back(bone);
    }
}

// Lays the joints along the rope's direction and connects each one's link to the next body. A
// range below one joint size, or a scale that is not positive, leaves the rope without joints and
// edges.
void RopeSimple::CreateRopeJoint(glm::vec3 position) {
    glm::vec3 step = _ropeRotation * glm::vec3(0.0f, 0.0f, _ropeUnitScale * _ropeInterval);
    const int n = _ropeUnitScale > 0.0f ? static_cast<int>(RopeRange / _ropeUnitScale) : 0;
    glm::vec3 p = position;
    engine::Rigidbody* previous = nullptr;
    for (int i = 0; i < n; ++i) {
        engine::GameObject* joint = engine::Instantiate(JointInstance, gameObject());
        if (!joint) return;
        _jointInstance.emplace_back(joint);
        joint->transform()->position(p);
        if (i == 0) _startEdge = joint->transform();
        if (i == n - 1) _endEdge = joint->transform();
        if (auto* body = joint->GetComponent<engine::Rigidbody>()) {
            if (previous)
                if (auto* link = previous->GetComponent<engine::ConfigurableJoint>()) link->connectedBody(body);
            // The two ends are placed by the owner, so physics must not move them.
            body->isKinematic = i == 0 || i == n - 1;
            body->mass = PhysicsMass;
            previous = body;
        }
        // The last joint has no next body to connect to, so its link goes.
        if (i == n - 1)
            if (auto* link = joint->GetComponent<engine::ConfigurableJoint>()) engine::Object::DestroyImmediate(link);
        // Gives SetKinameticSpring a position to blend from if the rope is pulled taut before it
        // was ever slack.
        StorePosition(joint, p);
        if (IsCustomGravity)
            if (auto* gravity = joint->GetComponent<RopeCustomGravity>()) gravity->SetCustomGravity(CustomGravity);
        p += step;
    }
}

void RopeSimple::InitalizeColliders() { SetInertia(gameObject()); }

engine::Rigidbody* RopeSimple::BodyAt(int index) const {
    if (index < 0 || index >= static_cast<int>(_jointInstance.size())) return nullptr;
    engine::GameObject* joint = _jointInstance[static_cast<size_t>(index)].get();
    return joint ? joint->GetComponent<engine::Rigidbody>() : nullptr;
}

std::vector<engine::Transform*> RopeSimple::LinkedBones(engine::GameObject* joint) const {
    std::vector<engine::Transform*> bones;
    engine::Rigidbody* body = joint ? joint->GetComponent<engine::Rigidbody>() : nullptr;
    for (const auto& [linked, list] : _linkRope)
        if (linked.get() == body)
            for (const auto& bone : list)
                if (bone) bones.push_back(bone.get());
    return bones;
}

glm::vec3* RopeSimple::StoredPosition(engine::GameObject* joint) {
    for (auto& [object, position] : _tensionLerpPosition)
        if (object.get() == joint) return &position;
    return nullptr;
}

void RopeSimple::StorePosition(engine::GameObject* joint, glm::vec3 position) {
    if (glm::vec3* stored = StoredPosition(joint)) *stored = position;
    else _tensionLerpPosition.emplace_back(joint, position);
}

// ---- length and edges --------------------------------------------------------------------------------

void RopeSimple::SetRopeRange(float range) {
    // A shortened rope can be let out again up to its built length; the cap is 0 until CreateRope
    // sets it.
    range = std::min(range, _ropeMaxRange);
    RopeRange = range;
    const int count = static_cast<int>(_jointInstance.size());
    if (count == 0) return;
    float quotient = _ropeUnitScale > 0.0f ? range / _ropeUnitScale : 0.0f;
    int k = static_cast<int>(quotient);
    // Rounds up to whole joints, with at least one segment: range 1.2 with joints of 0.5 gives
    // 2.4, so k is 3. In a rope of 11 joints the active span is then 0 to 3, or 7 to 10 when the
    // end is fixed.
    if (quotient != static_cast<float>(k) || k == 0) ++k;
    k = std::min(k, count - 1);
    if (engine::Transform* edge = _startEdge.get())
        if (auto* body = edge->GetComponent<engine::Rigidbody>()) body->isKinematic = false;
    if (engine::Transform* edge = _endEdge.get())
        if (auto* body = edge->GetComponent<engine::Rigidbody>()) body->isKinematic = false;
    if (_fixedType == FixedType::END) {
        _startEdgeIndex = count - 1 - k;
        _endEdgeIndex = count - 1;
    } else {
        _startEdgeIndex = 0;
        _endEdgeIndex = k;
    }
    engine::GameObject* startJoint = _jointInstance[static_cast<size_t>(_startEdgeIndex)].get();
    engine::GameObject* endJoint = _jointInstance[static_cast<size_t>(_endEdgeIndex)].get();
    _startEdge = startJoint ? startJoint->transform() : nullptr;
    _endEdge = endJoint ? endJoint->transform() : nullptr;
    for (int i = 0; i < count; ++i) {
        engine::GameObject* joint = _jointInstance[static_cast<size_t>(i)].get();
        engine::Rigidbody* body = joint ? joint->GetComponent<engine::Rigidbody>() : nullptr;
        if (!body) continue;
        engine::Transform* t = joint->transform();
        if (i >= _startEdgeIndex && i <= _endEdgeIndex) {
            body->isKinematic = false;
            if (t->parent() != transform()) t->SetParent(transform(), true);
        } else {
            engine::Transform* edge = i < _startEdgeIndex ? _startEdge.get() : _endEdge.get();
            // Parked joints ride on the edge as kinematic children and take their linked bones
            // along, which gathers the unused part of the model there.
            body->isKinematic = true;
            if (edge) {
                t->SetParent(edge, true);
                t->position(edge->position());
            }
        }
    }
    // Has to follow the loop, which made the bodies of the whole active span dynamic, edges
    // included.
    if (auto* body = BodyAt(_startEdgeIndex)) body->isKinematic = true;
    if (auto* body = BodyAt(_endEdgeIndex)) body->isKinematic = true;
}

void RopeSimple::SetRopeFixedType(FixedType type) {
    _fixedType = type;
    SetRopeRange(RopeRange);
}

void RopeSimple::GetEdgePositions(glm::vec3& start, glm::vec3& end) const {
    if (!HasEdges()) return;
    start = _startEdge->position();
    end = _endEdge->position();
}

void RopeSimple::GetEdgeRotations(glm::quat& start, glm::quat& end) const {
    if (!HasEdges()) return;
    start = _startEdge->rotation();
    end = _endEdge->rotation();
}

// Takes offsets and returns, through the same arguments, the movement that was allowed. On a taut
// rope with the start fixed, pulling the end 0.5 farther straight out returns about zero for the
// end.
void RopeSimple::MoveEdgePositions(glm::vec3& start, glm::vec3& end) {
    if (!HasEdges()) return;
    glm::vec3 fromStart = _startEdge->position(), fromEnd = _endEdge->position();
    glm::vec3 toStart = fromStart + start, toEnd = fromEnd + end;
    SetEdgePositions(toStart, toEnd);
    start = toStart - fromStart;
    end = toEnd - fromEnd;
}

// Places both edges and writes the positions actually used back to the caller. A request within
// RopeRange is taken as it is and restarts the blend; a longer one is cut to RopeRange.
void RopeSimple::SetEdgePositions(glm::vec3& start, glm::vec3& end) {
    if (!HasEdges()) return;
    float d = glm::distance(start, end);
    if (d <= RopeRange) {
        _startEdge->position(start);
        _endEdge->position(end);
        _tensitonLerp = 0.0f;
        SetKinameticSpring(false);
        return;
    }
    glm::vec3 along = engine::LookRotation(end - start) * glm::vec3(0.0f, 0.0f, RopeRange);
    // The fixed type names the edge that holds its requested place. With range 2 and a request
    // from 0 to 3, START gives 0 to 2, END gives 1 to 3 and NONE gives 0.5 to 2.5.
    switch (_fixedType) {
    case FixedType::END: start = end - along; break;
    case FixedType::START: end = start + along; break;
    case FixedType::NONE: {
        glm::vec3 middle = (start + end) * 0.5f;
        start = middle - along * 0.5f;
        end = middle + along * 0.5f;
        break;
    }
    }
    _startEdge->position(start);
    _endEdge->position(end);
    // Adds 10 per second and stops at 1: frames of 0.02 s add 0.2 each, so the joints reach the
    // line in about five.
    _tensitonLerp = std::min(_tensitonLerp + engine::Time::deltaTime() * 10.0f, 1.0f);
    SetKinameticSpring(true);
}

// With length 2, rate 0.5 and maximum 10000, a span of 1 gives a spring of 0, 1.5 gives 5000 with
// a damper of 500, and 2 gives the full 10000. The checks on length and rate also keep the divisor
// above zero.
engine::JointDrive RopeSimple::SpringDrive(float length, float span, float springRate, float angularMax) {
    engine::JointDrive drive;
    float spring = 0.0f;
    if (span >= length * springRate && length > 0.0f && springRate < 1.0f)
        spring = (1.0f - (length - span) / (length * (1.0f - springRate))) * angularMax;
    drive.positionSpring = spring;
    drive.positionDamper = spring / 10.0f;
    drive.maximumForce = std::numeric_limits<float>::max();
    return drive;
}

// Works from the edges' current positions, so they must be placed first. Slack joints are dynamic,
// get the spring for the current span and have their positions remembered; taut joints are
// kinematic and move from those positions to evenly spaced points on the line.
void RopeSimple::SetKinameticSpring(bool kinematic) {
    if (!HasEdges()) return;
    glm::vec3 start = _startEdge->position();
    glm::vec3 v = _endEdge->position() - start;
    // One even share of RopeRange per segment; the minimum of 1 avoids dividing by zero when both
    // edges are the same joint.
    glm::vec3 step = engine::LookRotation(v) * glm::vec3(0.0f, 0.0f, RopeRange) /
                     static_cast<float>(std::max(_endEdgeIndex - _startEdgeIndex, 1));
    engine::JointDrive drive;
    drive.maximumForce = std::numeric_limits<float>::max();
    if (!kinematic) drive = SpringDrive(RopeRange, glm::length(v), SpringRate, AngularMax);
    glm::vec3 p = start;
    for (int i = _startEdgeIndex; i < _endEdgeIndex; ++i) {
        engine::GameObject* joint = _jointInstance[static_cast<size_t>(i)].get();
        if (!joint) continue;
        engine::Transform* t = joint->transform();
        bool edge = t == _startEdge.get() || t == _endEdge.get();
        auto* body = joint->GetComponent<engine::Rigidbody>();
        if (!edge && body && t->parent() == transform()) body->isKinematic = kinematic;
        if (auto* link = joint->GetComponent<engine::ConfigurableJoint>()) {
            link->angularXDrive = drive;
            link->angularYZDrive = drive;
        }
        if (kinematic && edge) {
            p += step;  // the owner placed the edges
        } else if (kinematic) {
            glm::vec3 target = p;
            // The stored position is not refreshed while taut, so each frame blends from the same
            // starting point: at 0.4 a joint stands 40 percent of the way to its place.
            if (glm::vec3* stored = StoredPosition(joint); stored && _tensitonLerp < 1.0f)
                target = glm::mix(*stored, p, _tensitonLerp);
            t->position(target);
            p += step;
        } else {
            StorePosition(joint, t->position());
        }
    }
}

// ---- per step and per frame ---------------------------------------------------------------------------

void RopeSimple::AdjustGravityAttraction() {
    if (!IsCustomGravity || AttractionLimit <= 0.0f || !HasEdges() || _startEdgeIndex >= _endEdgeIndex) return;
    glm::vec3 start = _startEdge->position();
    glm::vec3 line = _endEdge->position() - start;
    float length = glm::length(line);
    glm::vec3 step = length > 0.0f ? line / length * _ropeInterval * _ropeUnitScale : glm::vec3(0.0f);
    glm::vec3 p = start;
    // Grows with the square of the distance inside the limit and linearly beyond it. With scale 70
    // and limit 0.1, a distance of 0.05 gives 1.75 and 0.2 gives 14.
    auto pull = [this](float d) { return d * AttractionScale * std::min(std::abs(d), AttractionLimit) / AttractionLimit; };
    // p advances in the loop header, so a skipped joint still uses up its place on the line.
    for (int i = _startEdgeIndex; i < _endEdgeIndex; ++i, p += step) {
        engine::GameObject* joint = _jointInstance[static_cast<size_t>(i)].get();
        if (!joint) continue;
        engine::Transform* t = joint->transform();
        if (t == _startEdge.get() || t == _endEdge.get()) continue;
        auto* gravity = joint->GetComponent<RopeCustomGravity>();
        if (!gravity) continue;
        glm::vec3 at = t->position();
        // Y takes plain gravity, so the rope can still sag; only X and Z are drawn to the line.
        gravity->SetCustomGravity(CustomGravity + glm::vec3(pull(p.x - at.x), 0.0f, pull(p.z - at.z)));
    }
}

void RopeSimple::AdjustEdgeRotation() {
    if (!HasEdges()) return;
    // Both edges face from end to start. UpdateBones turns each body's rotation by 180 degrees
    // about its local Y, so the bones on an edge face toward the end.
    glm::quat look = engine::LookRotation(_startEdge->position() - _endEdge->position());
    _endEdge->rotation(look);
    _startEdge->rotation(look);
}

void RopeSimple::UpdateBones() {
    const glm::quat turn = glm::angleAxis(glm::radians(-180.0f), glm::vec3(0.0f, 1.0f, 0.0f));
    for (const auto& [body, bones] : _linkRope) {
        engine::Rigidbody* b = body.get();
        if (!b) continue;
        glm::vec3 position = b->position();
        glm::quat rotation = b->transform()->rotation() * turn;
        for (const auto& bone : bones)
            if (bone) bone->SetPositionAndRotation(position, rotation);
    }
}

void RopeSimple::LateUpdate() {
    if (!HasEdges()) return;
    // Subclasses move the edges here; the rotation depends on those positions and the bones copy
    // the result, so the order matters.
    PreLateUpdate();
    AdjustEdgeRotation();
    UpdateBones();
}

// ---- the joint's gravity and the ornament -----------------------------------------------------------------

engine::Rigidbody* RopeCustomGravity::Body() {
    // Looked up on first use, because CreateRopeJoint sets the gravity right after instantiating a
    // joint and does not wait for Start.
    if (!_myRigidBody) _myRigidBody = GetComponent<engine::Rigidbody>();
    return _myRigidBody.get();
}

void RopeCustomGravity::Start() {
    if (engine::Rigidbody* body = Body()) body->useGravity = !_isCutomGravity;
    _lastPosition = transform()->position();
}

void RopeCustomGravity::SetCustomGravity(glm::vec3 gravity) {
    _customGravity = gravity;
    _isCutomGravity = true;
    if (engine::Rigidbody* body = Body()) body->useGravity = false;
}

void RopeCustomGravity::ResetCustomGravity() {
    _isCutomGravity = false;
    if (engine::Rigidbody* body = Body()) body->useGravity = true;
}

void RopeCustomGravity::FixedUpdate() {
    engine::Rigidbody* body = Body();
    // Acceleration mode makes the pull independent of PhysicsMass.
    if (body && !body->useGravity) body->AddForce(_customGravity, engine::ForceMode::Acceleration);
}

void RopeCustomGravity::LateUpdate() {
    glm::vec3 position = transform()->position();
    // This is the distance moved since the last frame, not divided by the frame time.
    _lastVelocity = position - _lastPosition;
    _lastPosition = position;
}

// Can be called again to move the ornament to another joint, as RopeLead does when its length
// changes.
void RopeOrnament::JointRopePoint(engine::GameObject* joint) {
    m_JointPoint = joint;
    SetInertia(gameObject());
}

void RopeOrnament::LateUpdate() {
    engine::Transform* root = OrnamentRoot.get();
    engine::GameObject* joint = m_JointPoint.get();
    if (root && joint) root->SetPositionAndRotation(joint->transform()->position(), joint->transform()->rotation());
}

void RopeWithOrnament::CreateRope() {
    if (engine::GameObject* ornament = _ornamentInstance.get()) engine::Object::DestroyImmediate(ornament);
    _ornamentInstance = nullptr;
    RopeSimple::CreateRope();
}

void RopeWithOrnament::LateCreateRopeJoint() {
    if (!JointOrnament || JointOrnamentPoint < 0.0f || JointOrnamentPoint > 1.0f) return;
    // Walks the joints and uses up the distance until none is left. With range 2, point 0.5 and
    // joints 0.505 apart, t goes 1.0, 0.495, -0.01, so the third joint carries the ornament.
    float t = JointOrnamentPoint * RopeRange;
    engine::GameObject* previous = nullptr;
    for (const auto& ref : _jointInstance) {
        engine::GameObject* joint = ref.get();
        if (!joint) continue;
        if (previous) t -= glm::distance(joint->transform()->position(), previous->transform()->position());
        previous = joint;
        if (t <= 0.0f) {
            JointOrnamentObject(joint);
            return;
        }
    }
}

void RopeWithOrnament::JointOrnamentObject(engine::GameObject* joint) {
    engine::GameObject* copy = engine::Instantiate(JointOrnament, gameObject());
    if (!copy) return;
    if (auto* ornament = copy->GetComponent<RopeOrnament>()) {
        _ornamentInstance = copy;
        ornament->JointRopePoint(joint);
    } else {
        // A copy without RopeOrnament could not follow the joint, so it is dropped.
        engine::Object::DestroyImmediate(copy);
    }
}

// ---- registration ----------------------------------------------------------------------------------------

namespace {

// A rope field as a member of the registered subclass.
template <class Rope, class V>
V Rope::*Of(V RopeSimple::*member) {
    return static_cast<V Rope::*>(member);
}

// Registers the fields the rope classes share and returns the builder, so that RegisterTypes can
// chain a subclass's own fields onto it.
template <class Rope>
engine::ComponentTypeBuilder<Rope> RegisterRope(const char* name) {
    return engine::ComponentRegistry::Register<Rope>(name)
        .Field("JointInstance", Of<Rope>(&RopeSimple::JointInstance))
        .Field("RopeInstance", Of<Rope>(&RopeSimple::RopeInstance))
        .Field("RopeRootName", Of<Rope>(&RopeSimple::RopeRootName))
        .Field("RopeRange", Of<Rope>(&RopeSimple::RopeRange))
        .Field("PhysicsMass", Of<Rope>(&RopeSimple::PhysicsMass))
        .Field("AngularMax", Of<Rope>(&RopeSimple::AngularMax))
        .Field("SpringRate", Of<Rope>(&RopeSimple::SpringRate))
        .Field("IsCustomGravity", Of<Rope>(&RopeSimple::IsCustomGravity))
        .Field("CustomGravity", Of<Rope>(&RopeSimple::CustomGravity))
        .Field("AttractionScale", Of<Rope>(&RopeSimple::AttractionScale))
        .Field("AttractionLimit", Of<Rope>(&RopeSimple::AttractionLimit));
}

}  // namespace

void RopeSimple::RegisterTypes() {
    RegisterRope<RopeSimple>("RopeSimple");
    RegisterRope<RopeWithOrnament>("RopeWithOrnament")
        .Field("JointOrnament", &RopeWithOrnament::JointOrnament)
        .Field("JointOrnamentPoint", &RopeWithOrnament::JointOrnamentPoint);
    RegisterRope<RopeLead>("RopeLead")
        .Field("LinkName", &RopeLead::LinkName)
        .Field("RelativeOffset", &RopeLead::RelativeOffset)
        .Field("HandOrnament", &RopeLead::HandOrnament);
    engine::ComponentRegistry::Register<RopeCustomGravity>("RopeCustomGravity");
    engine::ComponentRegistry::Register<RopeOrnament>("RopeOrnament").Field("OrnamentRoot", &RopeOrnament::OrnamentRoot);
}

}  // namespace Morvane
