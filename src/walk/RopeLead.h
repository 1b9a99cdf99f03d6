#pragma once
// RopeLead: the lead's rope. Its start edge rides on the pet's neck bone (never giving way when
// pulled) and its end edge is the hand end an owner asks for; a wanted hand end farther than the
// rope's length is pulled back onto the line toward it. It can move colliders onto the pet's
// bones while attached (they go with the lead when it is destroyed) and hang a handle on its
// hand end. A longer lead gets a weaker gravity per joint (its gravity times its first length,
// divided by the current one).
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/physics/Collider.h"
#include "walk/RopeSimple.h"

namespace Morvane {

class RopeLead : public RopeSimple {
public:
    struct AddAnimalCollider {
        engine::Ref<engine::Collider> ColliderObject;
        std::string JointName;
        engine::Ref<engine::Transform> _revrertTransform;
    };

    std::string LinkName = "Neck";
    glm::vec3 RelativeOffset{0.0f};
    std::vector<AddAnimalCollider> AddAnimalColliders = std::vector<AddAnimalCollider>(1);
    std::shared_ptr<engine::TemplateAsset> HandOrnament;

    void LinkStartTransform(engine::GameObject* animal);
    void JointHandOrnament();

    using RopeSimple::CreateRope;
    void CreateRope(glm::vec3 position, glm::quat rotation) override;
    void CreateRopeJoint(glm::vec3 position) override;
    void LateCreateRopeJoint() override;
    void SetEdgePositions(glm::vec3& start, glm::vec3& end) override;
    void MoveEdgePositions(glm::vec3& start, glm::vec3& end) override;
    void SetRopeRange(float range) override;

    glm::vec3 NextEndPosition() const { return _nextEndPosition; }
    engine::Transform* LinkTransform() const { return _linkTransform.get(); }
    float AnimalScale() const { return _animalScale; }
    glm::vec3 BaseGravity() const { return _baseGravity; }
    engine::GameObject* OrnamentInstance() const { return _ornamentInstance.get(); }

protected:
    void OnStartInternal() override;
    void PreLateUpdate() override;
    void OnDestroyInternal() override;

private:
    void CaptureBaseGravity();

    engine::Ref<engine::Transform> _linkTransform;
    float _animalScale = 1.0f;
    glm::vec3 _nextEndPosition{0.0f};
    bool _isGetBaseGravity = false;
    glm::vec3 _baseGravity{0.0f};
    engine::Ref<engine::GameObject> _ornamentInstance;
};

}  // namespace Morvane
