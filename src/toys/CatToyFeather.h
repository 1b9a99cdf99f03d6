#pragma once
// CatToyFeather (so far): the feather play's component on "cat/cat_toy_feather"/"CatToyFeather".
// The feather play itself comes with toy play; until then the mode is a panel that the player
// closes. The rule: finishNotify runs once, at the end.
#include <functional>

#include "engine/GameObject.h"
#include "save/AnimalDataAccessor.h"
#include "ui/FeaturePanel.h"

namespace Morvane {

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

}  // namespace Morvane
