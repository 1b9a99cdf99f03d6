#pragma once
// The home room's scene argument (RoomController::SceneArg), here so that the scenes that switch
// to the room (the title, the kennel) hand it over without knowing the room. None, or one of
// another type, means both false.
namespace Morvane {

struct RoomSceneArg {
    bool _fromTitle = false;        // entered from the title screen
    bool _fromFirstKennel = false;  // the first arrival, from the first kennel of a new game
};

}  // namespace Morvane
