#pragma once
// The per-breed settings of the orbit rig, from the using screen's template; every array is
// indexed by the pet's breed index (typeInAnimal) and must hold an entry for each one used.
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

namespace Morvane {

struct RotationCameraParameter {
    std::vector<glm::vec3> RelativePos, PreviewPos;
    std::vector<glm::vec3> RelativeRot, PreviewRot;
    float MoveSpeed = 2.0f;  // pose changes per second
    glm::vec2 RotateSpeed{20.0f, 20.0f};
    std::vector<glm::vec2> RotXLimit;
    std::vector<float> Distance;
    std::vector<glm::vec2> DistanceLimit;
};

// From a template's field: an object with the members above by name (a missing one keeps its
// default).
RotationCameraParameter RotationCameraParameterFrom(const nlohmann::json& j);

}  // namespace Morvane
