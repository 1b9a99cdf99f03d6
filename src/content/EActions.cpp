/*
 * Maps an action to its member name by using its number as the index into a fixed table.
 */
#include "content/EActions.h"

#include <array>

namespace Morvane {

std::string EActionsName(EActions action) {
    // The order must match the enumeration: Sit_Idle is 10 and must stay at index 10.
    static const std::array<const char*, 36> names = {
        "Stand_Idle", "Stand_Shake", "Stand_Shout", "Stand_SmellGround", "Stand_Sneeze", "Stand_SpinLeft",
        "Stand_SpinRight", "Stand_Stamping", "Stand_Stretch", "Stand_TiltHead", "Sit_Idle", "Sit_Beg", "Sit_Paw",
        "Sit_PawOther", "Sit_LickBody", "Sit_LickHand", "Sit_Scratch", "Sit_Shout", "Sit_Yawn", "SitSide_Idle",
        "SitSide_Grooming", "SitSide_Scratch", "Lie_Idle", "Lie_FacedUp", "Lie_FacedUpStretch", "Lie_LickBody",
        "Lie_LickHand", "DownC", "DownC_Shout", "Sleep_Side", "Sleep_FacedUp", "Stand_Touch", "Stand_VoiceTilt",
        "Stand_VoiceDown", "Stand_Threat", "Stand_ExciteIdle"};
    auto i = static_cast<int>(action);
    // The range check turns None (-1) and Size (36) into an empty string instead of reading
    // outside the table.
    return i >= 0 && i < 36 ? names[static_cast<size_t>(i)] : "";
}

}  // namespace Morvane
