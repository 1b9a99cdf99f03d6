#pragma once
// The shared enumerations of touch care: the pet's stance while it is stroked and the vibration
// patterns of a humor change.
namespace Morvane {

// STANCE_NUM is the count; as a change it means none, as a stance draw's result an idle action.
enum class StancePattern : int {
    STANCE_HIND = 0, STANCE_STAND = 1, STANCE_SIT = 2, STANCE_LIE = 3, STANCE_DOWN = 4, STANCE_SLEEP = 5,
    STANCE_FACEUP = 6, STANCE_NUM = 7
};

enum class TouchCommunicationVibrationPattern : int { IDLE = 0, WEAK = 1, MIDDLE = 2, STRONG = 3 };

}  // namespace Morvane
