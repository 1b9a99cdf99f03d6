#pragma once
// The disc-play kinds of the throw-toy classes, as far as the throw camera reads them: the disc
// (a CatchObjectToy whose ToyID names its disc row) and the disc-catching pet move (a
// CatchToyAnimal whose followed toy is the disc). Their own play lives with the disc modes.
#include "toys/CatchObjectToy.h"
#include "toys/CatchToyAnimal.h"

namespace Morvane {

class CatchObjectToy_FlyingDisk : public CatchObjectToy {};

class CatchToyAnimal_FlyingDisk : public CatchToyAnimal {
public:
    CatchObjectToy* followToy() const { return FollowToy(); }
};

}  // namespace Morvane
