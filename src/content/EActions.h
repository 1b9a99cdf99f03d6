#pragma once
// EActions: the pet's ordered actions, also the keys of the voice-sample slots (0 to 35). The
// member names are part of the voice file names, so their spelling is fixed.
#include <cstdint>
#include <string>

namespace Morvane {

enum class EActions : int32_t {
    None = -1, Stand_Idle = 0, Stand_Shake, Stand_Shout, Stand_SmellGround, Stand_Sneeze, Stand_SpinLeft,
    Stand_SpinRight, Stand_Stamping, Stand_Stretch, Stand_TiltHead, Sit_Idle, Sit_Beg, Sit_Paw, Sit_PawOther,
    Sit_LickBody, Sit_LickHand, Sit_Scratch, Sit_Shout, Sit_Yawn, SitSide_Idle, SitSide_Grooming, SitSide_Scratch,
    Lie_Idle, Lie_FacedUp, Lie_FacedUpStretch, Lie_LickBody, Lie_LickHand, DownC, DownC_Shout, Sleep_Side,
    Sleep_FacedUp, Stand_Touch, Stand_VoiceTilt, Stand_VoiceDown, Stand_Threat, Stand_ExciteIdle, Size
};
static_assert(static_cast<int>(EActions::Size) == 36);

// The member name ("Stand_Idle"); empty for values outside 0..35.
std::string EActionsName(EActions action);

}  // namespace Morvane
