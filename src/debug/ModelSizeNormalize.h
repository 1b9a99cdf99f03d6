#pragma once
// ModelSizeNormalize: scales and centres a model into a unit box at the origin, from the world box
// of its enabled renderers (the icon renderer frames every model the same way with it).
#include <optional>

#include "engine/Component.h"
#include "engine/physics/Geometry.h"

namespace Morvane {

class ModelSizeNormalize : public engine::Component {
public:
    bool IgnorePosition = false;
    bool IgnoreScale = false;

    // Local scale 1 / m (m the box's largest size) unless IgnoreScale, local position
    // -centre / m unless IgnorePosition. False when the box cannot be had (logged), or when it
    // has no size (a model of empty renderers: nothing to scale by), which changes nothing.
    bool NormalizeSize();
    // The box of every enabled renderer of the object and its children; none when there is no
    // renderer or no enabled one (logged).
    static std::optional<engine::Bounds> GetObjectBounds(engine::GameObject& object);
    void ResetTransform();

    static constexpr const char* kNoRendererMessage = "レンダラーが見つかりませんでした。";
    static void RegisterType();
};

}  // namespace Morvane
