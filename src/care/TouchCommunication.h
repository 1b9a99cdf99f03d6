#pragma once
// TouchCommunication (so far): the touch mode's component on the template
// "touch_communication"/"TouchCommunication". StartCommunication takes the pet, its loaded
// collision model and record; stroking and brushing themselves come with touch care, and until
// then the mode is a panel that the player closes. The rule: without a target pet the mode ends
// at once; otherwise `finish` runs once, when the mode ends.
#include <functional>

#include "engine/GameObject.h"
#include "save/AnimalDataAccessor.h"
#include "ui/FeaturePanel.h"

namespace Morvane {

class TouchCommunication : public FeaturePanel {
public:
    static constexpr const char* kName = "TouchCommunication";

    void SetBrushing(bool brushing) { _isBrushing = brushing; }
    bool IsBrushing() const { return _isBrushing; }
    // inFirst: the first stroking of the first room visit.
    void StartCommunication(engine::GameObject* targetAnimal, engine::GameObject* collisionAnimal,
                            AnimalDataAccessorPtr accessor, std::function<void()> finish, bool inFirst);
    bool InFirst() const { return _inFirst; }

    static void RegisterType();

private:
    bool _isBrushing = false;
    bool _inFirst = false;
};

}  // namespace Morvane
