/*
 * Recolouring runs as a coroutine over state that Init stores: StartChangeColor starts
 * ChangeColor, which loads and applies the pet's coat, then sets the colour materials, waits and
 * calls back. Init has to come first, because the routine reads the record and the colour index
 * while it runs. Without a record the coat is skipped, but the materials and the callback still
 * follow.
 */
#include "ar/ARAnimalController.h"

#include <memory>

#include "ar/ARFloor.h"
#include "pet/body/AnimalController.h"

namespace Morvane {

void ARAnimalController::Init(AnimalDataAccessorPtr record, int colorIndex) {
    _record = std::move(record);
    _colorIndex = colorIndex;
}

void ARAnimalController::StartChangeColor(std::function<void()> onCompleted) {
    StartRoutine(ChangeColor(std::move(onCompleted)));
}

void ARAnimalController::GetAnimalObject(engine::GameObject*& out) const {
    if (auto* pet = gameObject()->GetComponentInChildren<AnimalController>(true)) out = pet->gameObject();
}

engine::Routine ARAnimalController::ChangeColor(std::function<void()> onCompleted) {
    if (_record) {
        const AnimalSaveData& data = _record->Data();
        auto loaded = std::make_shared<bool>(false);
        // The flag is shared with the callback, so setting it stays valid even if this routine has
        // ended first.
        _loader.LoadAnimalsAsync({{data.animal, data.typeInAnimal, data.color, data.tailType}},
                                 [loaded] { *loaded = true; });
        while (!*loaded) co_await engine::NextFrame();
        engine::GameObject* inner = nullptr;
        GetAnimalObject(inner);
        _loader.AnimalColorChange(inner, 0);
        co_await engine::NextFrame();
    }
    // Inactive children are left out here, unlike in GetAnimalObject, which searches them too.
    for (auto* changer : gameObject()->GetComponentsInChildren<ARAnimalColorChanger>(false)) changer->ChangeColor(_colorIndex);
    co_await engine::WaitSeconds(kChangeColorWait);
    if (onCompleted) onCompleted();
}

}  // namespace Morvane
