#pragma once
// Achievement (so far): the achievements screen's component, which the room adds to its object
// "House". It opens when it starts and calls OnFinished once when it closes; the achievement
// pages come with progression, and until then it is a panel that the player closes.
#include "ui/FeaturePanel.h"

namespace Morvane {

class Achievement : public FeatureScreen<Achievement> {
public:
    static constexpr const char* kName = "Achievement";
};

}  // namespace Morvane
