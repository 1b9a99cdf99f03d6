#pragma once
// ToyHoldCheck: the six dog breeds side by side (colour 0, 0.5 m apart along x), each holding
// the same throw toy or disc at its "Nose" with its jaw opened by the item's value for that
// breed, so that a developer can check the hold poses of every item:
//   A next item of the list   Q previous item (from the first: the last)
//   Z throw toys <-> discs (from the first item)   R every item released and caught again
// A change waits until its item has loaded; keys pressed meanwhile are not read.
#include <array>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/assets/DataAssets.h"
#include "pet/body/AnimalUtils.h"
#include "toys/CatchObjectToy.h"

namespace Morvane {

class ToyHoldCheck : public engine::Behaviour {
public:
    static constexpr int ANIMAL_COUNT = 6;  // the dog breeds
    static constexpr float SPACING = 0.5f;  // metres between two pets
    static constexpr const char* HOLD_POINT = "Nose";
    static constexpr const char* JAW_FLOAT = "JawCtrl";

    std::array<engine::Ref<engine::GameObject>, ANIMAL_COUNT> _animals;
    std::array<engine::Ref<engine::Transform>, ANIMAL_COUNT> _animalHolds;
    std::array<engine::Ref<CatchObjectToy>, ANIMAL_COUNT> _toys;

    // The item after `index` moved by `step`, wrapping within `count` items.
    static int StepItem(int index, int step, int count);

    bool IsDisc() const { return _isDisc; }
    int ItemIndex() const { return _itemIndex; }
    // The master id of the item shown, -1 without one.
    int ItemId() const;
    bool Loading() const { return _loading; }

    static void RegisterType();

protected:
    void Start() override;

private:
    engine::Routine CheckRoutine();
    engine::Routine JawRoutine(int pet);
    engine::Routine LoadItem();
    void CatchAll();

    AnimalUtils::Loader _loader;
    std::vector<int> _toyIds, _discIds;
    bool _isDisc = false;
    int _itemIndex = 0;
    bool _loading = false;
};

}  // namespace Morvane
