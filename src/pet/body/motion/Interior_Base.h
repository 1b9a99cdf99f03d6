#pragma once
// Interior_Base: a piece of furniture a pet can use, one pet at a time. The move manager hands the
// pet over through StartAnimalMove: a piece installs its own pet move through the manager and
// calls the start callback with itself once that move exists. The furniture subsystem derives
// its pieces from this; the base only calls the start callback.
#include <functional>

#include "engine/Component.h"

namespace Morvane {

class AnimalMoveManager;

class Interior_Base : public engine::Behaviour {
public:
    virtual void StartAnimalMove(AnimalMoveManager* manager, std::function<void(Interior_Base*)> startNotify) {
        (void)manager;
        if (startNotify) startNotify(this);
    }
};

}  // namespace Morvane
