#pragma once
// EnjoyToyManager and CatToyFeather (so far): the throw mode's component on the template
// "enjoy_toy_manager"/"EnjoyToyManager" and the feather play's on "cat/cat_toy_feather"/
// "CatToyFeather". The throwing and the feather play themselves come with toy play; until then
// each mode is a panel that the player closes. The rule: finishNotify runs once, at the end.
#include <functional>
#include <vector>

#include "engine/GameObject.h"
#include "save/AnimalDataAccessor.h"
#include "ui/FeaturePanel.h"

namespace Morvane {

// One playing pet and its record.
struct CatchToyAnimalData {
    CatchToyAnimalData(engine::GameObject* obj_, AnimalDataAccessorPtr accessor_) : obj(obj_), accessor(std::move(accessor_)) {}
    engine::Ref<engine::GameObject> obj;
    AnimalDataAccessorPtr accessor;
};

class EnjoyToyManager : public FeaturePanel {
public:
    static constexpr const char* kName = "EnjoyToyManager";

    void StartEnjoyToy(std::function<void()> finishNotify);
    void AddEnjoyToyAnimal(const std::vector<CatchToyAnimalData>& data);
    const std::vector<CatchToyAnimalData>& Animals() const { return _animals; }

    static void RegisterType();

private:
    std::vector<CatchToyAnimalData> _animals;
};

class CatToyFeather : public FeaturePanel {
public:
    static constexpr const char* kName = "CatToyFeather";

    void StartFeatherToy(engine::GameObject* animal, AnimalDataAccessorPtr accessor, std::function<void()> finishNotify);
    engine::GameObject* Animal() const { return _animal.get(); }

    static void RegisterType();

private:
    engine::Ref<engine::GameObject> _animal;
    AnimalDataAccessorPtr _accessor;
};

void RegisterToyTypes();

}  // namespace Morvane
