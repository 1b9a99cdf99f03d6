#pragma once
// ChaseAnimal: an object that follows a pet's "Spine3" bone on the ground plane of the pet and
// turns with it (the 3D pet previews of the hotel, foster-parent and clothes shop screens place
// their camera rig on it). ExchangeMotion: a data holder that scene data fills; no code reads it.
// The rule: without the bone (or once the pet is gone) the chaser stays where it is.
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace Morvane {

class ChaseAnimal : public engine::Behaviour {
public:
    void Target(engine::Transform* target);
    void Offset(glm::vec3 offset) { _offset = offset; }

    glm::vec3 _eulerOffset{0.0f, 220.0f, 0.0f};

protected:
    void Update() override;

private:
    engine::Ref<engine::Transform> _target;
    engine::Ref<engine::Transform> _targetBone;
    glm::vec3 _offset{0.0f};
};

class ExchangeMotion : public engine::Behaviour {
public:
    struct ExchangeData {
        engine::Ref<engine::GameObject> ExchangeObject;
        std::string ExchangeFolderName;
        bool ExchangeEnable = true;
    };

    engine::Ref<engine::GameObject> BaseObject;
    std::string BaseFolderName = "Shiba";
    std::vector<ExchangeData> ExchangeDatas{ExchangeData{}};
};

}  // namespace Morvane
