#pragma once
// TouchPetController (so far): the controller of the touch mode's screen overlay as the HUD drives
// it: the two hand objects, the pet card filled from the record, the buttons set up, the windows
// hidden. The overlay's cards, buttons and fades come with the touch pet controller itself.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "save/AnimalDataAccessor.h"

namespace Morvane {

class TouchPetController : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> LeftHandObj;
    engine::Ref<engine::GameObject> RightHandObj;

    void PetStatusFillIn(AnimalDataAccessorPtr accessor) { _filledIn = std::move(accessor); }
    void SetupButton() { _isSetupButton = true; }
    void HideAllWindow() { _isHidden = true; }

    const AnimalDataAccessorPtr& FilledIn() const { return _filledIn; }
    bool IsSetupButton() const { return _isSetupButton; }
    bool IsHidden() const { return _isHidden; }

    static void RegisterType();

private:
    AnimalDataAccessorPtr _filledIn;
    bool _isSetupButton = false;
    bool _isHidden = false;
};

}  // namespace Morvane
