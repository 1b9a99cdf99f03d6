#pragma once
// IKSolver: inverse kinematics over a model's bone chain, by cyclic coordinate descent. The
// solver holds segments (a bone, an optional joint that lets the solver turn that bone, and
// objectives); a position objective pulls its segment's bone toward its target transform, an
// orientation objective turns the bone toward the target's rotation. Each objective's weight
// (0..1) blends between the pose the bone has without the solver and the full goal.
//
// The solver works on the pose it finds each frame after the animation (LateUpdate): it first
// puts back the rotations it wrote last frame where nothing else has changed them since, so its
// result never builds up and a weight of 0 leaves the bones as the animation (or the scene)
// holds them. Only bones with an enabled joint turn, and only to move a descendant that carries
// an enabled objective: a target out of reach leaves the chain stretched straight toward it.
// Each solve starts from the previous solve's result where nothing changed the bones since, so
// a goal that is hard to reach is approached over a few frames.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {

class Transform;

class IKObjective {
public:
    enum class Kind { Position, Orientation };
    explicit IKObjective(Kind kind) : _kind(kind) {}
    virtual ~IKObjective() = default;

    bool enabled = true;
    double weight = 1.0;  // 0..1; values outside are clamped when solving
    Ref<Transform> target;

    Kind kind() const { return _kind; }
    bool IsPositionObjective() const { return _kind == Kind::Position; }

private:
    Kind _kind;
};

// Lets the solver turn its segment's bone.
struct IKJoint {
    bool enabled = true;
};

struct IKSegment {
    std::string objectName;  // the bone's object name, found below the solver's object
    Ref<Transform> bone;
    std::shared_ptr<IKJoint> joint;  // none: the bone never turns
    std::vector<std::shared_ptr<IKObjective>> objectives;
};

class IKSolver : public Behaviour {
public:
    // Ordered from the root of the chain to its tips.
    std::vector<IKSegment> segments;
    int iterations = 32;
    float tolerance = 1e-4f;  // metres: close enough to a position goal

    // The first segment whose object name is `objectName`, or none.
    IKSegment* FindSegment(std::string_view objectName);
    // One solve of the current pose (the frame loop runs it after the animation).
    void Solve();
    // Binds every segment without a bone to the bone of its name below the solver's object, and
    // gives every objective without a target one: a child "<bone>_IKTarget" of the solver's
    // object, placed on the bone. Run when the solver wakes; call again after adding segments.
    void Bind();

    static void RegisterType();

protected:
    void Awake() override { Bind(); }
    void LateUpdate() override { Solve(); }
    void OnDisable() override { RestorePose(); }

private:
    struct Written {
        Ref<Transform> bone;
        glm::quat unsolved;    // the rotation before the solver turned it
        glm::quat positioned;  // after the position goals: where the next solve starts from
        glm::quat solved;      // what the solver left
    };
    // Puts back the unsolved rotations of the bones nothing else turned since the last solve.
    void RestorePose();
    void Turn(Transform& bone);
    // Points the movable joints between the chain's root and `bone` straight at `goal`, the
    // nearest the chain gets to a goal beyond its reach; false when the goal is within reach.
    bool Stretch(Transform& bone, const glm::vec3& goal);
    std::vector<Written> _written;
};

}  // namespace engine
