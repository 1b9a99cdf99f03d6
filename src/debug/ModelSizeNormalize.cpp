/*
 * Measures the world box around a model's enabled renderers and derives the scale and position
 * that fit it into a unit cube. The box reflects the transform at that moment, so the result holds
 * for an object that starts at the origin with scale 1, as ResetTransform leaves it when no parent
 * adds a scale.
 */
#include "debug/ModelSizeNormalize.h"

#include <algorithm>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/Renderer.h"

namespace Morvane {

bool ModelSizeNormalize::NormalizeSize() {
    const std::optional<engine::Bounds> box = GetObjectBounds(*gameObject());
    if (!box) return false;
    const glm::vec3 size = box->size();
    const float m = std::max({size.x, size.y, size.z});
    if (m <= 0.0f) {
        engine::Log::Warning("ModelSizeNormalize: " + gameObject()->name() + " has renderers without extent; left as it is");
        return false;
    }
    // A 2 x 4 x 1 box gives m = 4 and becomes 0.5 x 1 x 0.25.
    if (!IgnoreScale) transform()->localScale(glm::vec3(1.0f / m));
    // The centre shrinks with the model, so it is divided too: a centre at x = 2 with m = 4 gives
    // x = -0.5.
    if (!IgnorePosition) transform()->localPosition(-box->center / m);
    return true;
}

std::optional<engine::Bounds> ModelSizeNormalize::GetObjectBounds(engine::GameObject& object) {
    const std::vector<engine::Renderer*> renderers = object.GetComponentsInChildren<engine::Renderer>();
    if (renderers.empty()) {
        engine::Log::Error(kNoRendererMessage);
        return std::nullopt;
    }
    // Starts unset, not as a zero box, which would pull the origin into the result.
    std::optional<engine::Bounds> box;
    for (const engine::Renderer* renderer : renderers) {
        if (!renderer->enabled()) continue;
        const engine::Bounds b = renderer->bounds();
        if (!box) {
            box = b;
            continue;
        }
        box->Encapsulate(b.min());
        box->Encapsulate(b.max());
    }
    if (!box) engine::Log::Error("ModelSizeNormalize: no enabled renderer under " + object.name());
    return box;
}

void ModelSizeNormalize::ResetTransform() {
    transform()->position(glm::vec3(0.0f));
    transform()->rotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    transform()->localScale(glm::vec3(1.0f));
}

void ModelSizeNormalize::RegisterType() {
    engine::ComponentRegistry::Register<ModelSizeNormalize>("ModelSizeNormalize")
        .Field("IgnorePosition", &ModelSizeNormalize::IgnorePosition)
        .Field("IgnoreScale", &ModelSizeNormalize::IgnoreScale);
}

}  // namespace Morvane
