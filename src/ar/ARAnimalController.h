#pragma once
// ARAnimalController: dresses a model that carries a pet model inside (a hiding model, an AR
// prop) as one particular pet. Added to the model's instance, given the pet's record and a
// colour index, it loads the pet's model and coat, puts the coat on the first pet model among
// the instance's children, gives every colour changer (ARAnimalColorChanger) among its active
// children the material of that index, and reports half a second later. A load that brings
// nothing leaves the inner model as it is and still reports.
#include <functional>

#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "pet/body/AnimalUtils.h"
#include "save/AnimalDataAccessor.h"

namespace Morvane {

class ARAnimalController : public engine::Behaviour {
public:
    static constexpr float kChangeColorWait = 0.5f;

    void Init(AnimalDataAccessorPtr record, int colorIndex);
    // Loads, re-skins and calls `onCompleted` kChangeColorWait seconds after the load.
    void StartChangeColor(std::function<void()> onCompleted);
    // The object of the first AnimalController among the children; `out` unchanged without one.
    void GetAnimalObject(engine::GameObject*& out) const;

    int ColorIndex() const { return _colorIndex; }

private:
    engine::Routine ChangeColor(std::function<void()> onCompleted);

    AnimalDataAccessorPtr _record;
    int _colorIndex = 0;
    AnimalUtils::Loader _loader;
};

}  // namespace Morvane
