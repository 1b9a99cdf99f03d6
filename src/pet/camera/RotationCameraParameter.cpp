/*
 * Reads the settings key by key through one shared helper.
 */
#include "pet/camera/RotationCameraParameter.h"

#include "engine/JsonGlm.h"

namespace Morvane {

RotationCameraParameter RotationCameraParameterFrom(const nlohmann::json& j) {
    RotationCameraParameter p;
    auto read = [&j](const char* key, auto& value) {
        // Only an absent key falls back to the default, which for the arrays is empty; a present
        // value of the wrong type makes the conversion throw.
        if (j.contains(key)) j.at(key).get_to(value);
    };
    read("RelativePos", p.RelativePos);
    read("PreviewPos", p.PreviewPos);
    read("RelativeRot", p.RelativeRot);
    read("PreviewRot", p.PreviewRot);
    read("MoveSpeed", p.MoveSpeed);
    read("RotateSpeed", p.RotateSpeed);
    read("RotXLimit", p.RotXLimit);
    read("Distance", p.Distance);
    read("DistanceLimit", p.DistanceLimit);
    return p;
}

}  // namespace Morvane
