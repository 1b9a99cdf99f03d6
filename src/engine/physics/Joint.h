#pragma once
// ConfigurableJoint: ties its object's rigid body to a connected body. The physics step keeps the
// two no farther apart than they stood when they were connected (the moving side is pulled back;
// two moving bodies share the correction). The angular drives are kept as settings: rotation is
// not simulated, so they shape nothing yet.
#include <limits>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {

class Rigidbody;

struct JointDrive {
    float positionSpring = 0.0f;
    float positionDamper = 0.0f;
    float maximumForce = std::numeric_limits<float>::max();
};

class ConfigurableJoint : public Component {
public:
    ConfigurableJoint();
    ~ConfigurableJoint() override;

    Rigidbody* connectedBody() const { return _connectedBody.get(); }
    // Connects (null: lets go); the link length is the bodies' distance now.
    void connectedBody(Rigidbody* body);
    float linkLength() const { return _linkLength; }

    JointDrive angularXDrive;
    JointDrive angularYZDrive;

    // Pulls the two bodies back to the link length (the physics step, after the bodies moved).
    void Solve();

private:

    Ref<Rigidbody> _connectedBody;
    float _linkLength = 0.0f;
};

}  // namespace engine
