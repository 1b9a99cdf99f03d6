#include "pet/body/AnimalUtils.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace Morvane {
namespace {

std::vector<AnimalUtils::InRoomAnimal>& Animals() {
    static std::vector<AnimalUtils::InRoomAnimal> animals;
    return animals;
}

// The first in-room pet still alive, or null.
const AnimalUtils::InRoomAnimal* FirstAnimal() {
    auto& list = Animals();
    std::erase_if(list, [](const AnimalUtils::InRoomAnimal& a) { return !a.object; });
    return list.empty() ? nullptr : &list.front();
}

template <class F>
void ForEachMaterial(engine::GameObject* object, F&& apply) {
    for (auto* renderer : object->GetComponentsInChildren<engine::Renderer>(true))
        for (const auto& material : renderer->materials())
            if (material) apply(*material);
}

}  // namespace

void AnimalUtils::AddInRoomAnimal(InRoomAnimal animal) { Animals().push_back(std::move(animal)); }
void AnimalUtils::ClearInRoomAnimals() { Animals().clear(); }
const std::vector<AnimalUtils::InRoomAnimal>& AnimalUtils::InRoomAnimals() { return Animals(); }

void AnimalUtils::setupAlbedocolor() {
    const InRoomAnimal* animal = FirstAnimal();
    if (!animal) return;
    float g = animal->albedoGrey;
    ForEachMaterial(animal->object.get(), [g](engine::Material& m) { m.SetColor(ALBEDO_PROPERTY, {g, g, g, 1.0f}); });
}

void AnimalUtils::resetAlbedocolor() {
    const InRoomAnimal* animal = FirstAnimal();
    if (!animal) return;
    ForEachMaterial(animal->object.get(), [](engine::Material& m) { m.RemoveColor(ALBEDO_PROPERTY); });
}

}  // namespace Morvane
