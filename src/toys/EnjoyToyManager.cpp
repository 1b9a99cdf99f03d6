#include "toys/EnjoyToyManager.h"

#include "engine/ComponentRegistry.h"

namespace Morvane {

void EnjoyToyManager::StartEnjoyToy(std::function<void()> finishNotify) { Open(kName, kName, std::move(finishNotify)); }

void EnjoyToyManager::AddEnjoyToyAnimal(const std::vector<CatchToyAnimalData>& data) {
    _animals.insert(_animals.end(), data.begin(), data.end());
}

void EnjoyToyManager::RegisterType() { engine::ComponentRegistry::Register<EnjoyToyManager>(kName); }

void CatToyFeather::StartFeatherToy(engine::GameObject* animal, AnimalDataAccessorPtr accessor,
                                    std::function<void()> finishNotify) {
    _animal = animal;
    _accessor = std::move(accessor);
    Open(kName, kName, std::move(finishNotify));
}

void CatToyFeather::RegisterType() { engine::ComponentRegistry::Register<CatToyFeather>(kName); }

void RegisterToyTypes() {
    EnjoyToyManager::RegisterType();
    CatToyFeather::RegisterType();
}

}  // namespace Morvane
