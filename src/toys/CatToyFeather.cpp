#include "toys/CatToyFeather.h"

#include "engine/ComponentRegistry.h"

namespace Morvane {

void CatToyFeather::StartFeatherToy(engine::GameObject* animal, AnimalDataAccessorPtr accessor,
                                    std::function<void()> finishNotify) {
    _animal = animal;
    _accessor = std::move(accessor);
    Open(kName, kName, std::move(finishNotify));
}

void CatToyFeather::RegisterType() { engine::ComponentRegistry::Register<CatToyFeather>(kName); }

}  // namespace Morvane
