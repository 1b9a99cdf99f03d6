/*
 * Holds two bodies together like a rope: slack while they are nearer than the link length, pulled
 * in once they are farther apart. Joints enter a shared list when constructed and leave it when
 * destroyed, and SolveAll runs Solve over that list. Each joint is solved once per pass.
 */
#include "engine/physics/Joint.h"

#include <algorithm>
#include <vector>

#include <glm/glm.hpp>

#include "engine/GameObject.h"
#include "engine/physics/JointStep.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

std::vector<ConfigurableJoint*>& Joints() {
    static std::vector<ConfigurableJoint*> joints;
    return joints;
}

}  // namespace

ConfigurableJoint::ConfigurableJoint() { Joints().push_back(this); }

ConfigurableJoint::~ConfigurableJoint() {
    auto& joints = Joints();
    joints.erase(std::remove(joints.begin(), joints.end(), this), joints.end());
}

void ConfigurableJoint::connectedBody(Rigidbody* body) {
    _connectedBody = body;
    Rigidbody* own = gameObject() ? GetComponent<Rigidbody>() : nullptr;
    _linkLength = body && own ? glm::distance(own->position(), body->position()) : 0.0f;
}

void ConfigurableJoint::Solve() {
    Rigidbody* other = _connectedBody.get();
    Rigidbody* own = gameObject() ? GetComponent<Rigidbody>() : nullptr;
    if (!own || !other || !own->BodyActive() || !other->BodyActive()) return;
    glm::vec3 a = own->position(), b = other->position();
    float d = glm::distance(a, b);
    if (d <= _linkLength || d <= 0.0f) return;
    float ownShare = own->isKinematic ? 0.0f : 1.0f;
    float otherShare = other->isKinematic ? 0.0f : 1.0f;
    if (ownShare + otherShare == 0.0f) return;
    // Scales the vector between the bodies to the part beyond the link length, then splits it
    // among those that may move. At distance 3 with link length 2, two moving bodies go 0.5 each;
    // if one is kinematic, the other goes the full 1.
    glm::vec3 excess = (b - a) * ((d - _linkLength) / d) / (ownShare + otherShare);
    if (ownShare > 0.0f) own->MovePosition(a + excess);
    if (otherShare > 0.0f) other->MovePosition(b - excess);
}

namespace jointstep {

void SolveAll() {
    for (ConfigurableJoint* joint : std::vector<ConfigurableJoint*>(Joints()))
        if (joint->IsAlive()) joint->Solve();
}

void Reset() { Joints().clear(); }

}  // namespace jointstep

}  // namespace engine
