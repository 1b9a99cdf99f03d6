#pragma once
// The disc-play kinds of the throw-toy classes: the disc and the disc-catching dog. The throw
// camera reads them (the disc's ToyID, the dog's followed disc); the disc play drives them.
#include "toys/CatchObjectToy_FlyingDisk.h"
#include "toys/CatchToyAnimal_FlyingDisk.h"
