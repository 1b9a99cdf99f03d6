#pragma once
// The sit and stand small actions: short repeatable things a pet does while sitting or standing.
// Each takes its stance through the stance class's entry, then repeats its action `_continueCnt`
// times with a pause of `_param0` seconds (and one frame) after each, then reports its end, and
// leaves like its stance. The held ones (lick body, sniff the ground, stamp) keep an action pose
// on for a while; while it is on, a marked member does not leave at once.
#include "engine/Component.h"
#include "pet/mind/stance/AnimalThinkStance.h"

namespace Morvane {

// ---- front sit

class AnimalSit_Beg : public AnimalThinkStance_Sit {
protected:
    engine::Routine OnSitActionInternal() override;
};

class AnimalSit_Paw : public AnimalThinkStance_Sit {
protected:
    engine::Routine OnSitActionInternal() override;
};

class AnimalSit_PawOther : public AnimalThinkStance_Sit {
protected:
    engine::Routine OnSitActionInternal() override;
};

class AnimalSit_LickHand : public AnimalThinkStance_Sit {
protected:
    engine::Routine OnSitActionInternal() override;
};

class AnimalSit_Lickbody : public AnimalThinkStance_Sit {
public:
    bool IsSuddenLeave() override { return _sameStance && !_isAction; }
    bool IsAction() const { return _isAction; }

protected:
    engine::Routine OnSitActionInternal() override;
    engine::Routine OnStopAndLeave() override;

    bool _isAction = false;
};

class AnimalSit_Scratch : public AnimalThinkStance_Sit {
protected:
    engine::Routine OnSitActionInternal() override;
};

class AnimalSit_Shout : public AnimalThinkStance_Sit {
protected:
    engine::Routine OnSitActionInternal() override;
};

class AnimalSit_Yawn : public AnimalThinkStance_Sit {
protected:
    engine::Routine OnSitActionInternal() override;
};

// ---- side sit

class AnimalSitside_Idle : public AnimalThinkStance_Sitside {
protected:
    engine::Routine OnSitActionInternal() override;
};

class AnimalSitside_Scratch : public AnimalThinkStance_Sitside {
protected:
    engine::Routine OnSitActionInternal() override;
};

class AnimalSitside_Grooming : public AnimalThinkStance_Sitside {
protected:
    engine::Routine OnSitActionInternal() override;
};

// ---- stand

class AnimalStand_SmellGround : public AnimalThinkStance_Stand {
public:
    bool IsSuddenLeave() override { return _sameStance && !_isAction; }
    bool IsAction() const { return _isAction; }

protected:
    engine::Routine OnStandActionInternal() override;

    bool _isAction = false;
};

class AnimalStand_Stretch : public AnimalThinkStance_Stand {
protected:
    engine::Routine OnStandActionInternal() override;
};

class AnimalStand_Shake : public AnimalThinkStance_Stand {
protected:
    engine::Routine OnStandActionInternal() override;
};

class AnimalStand_Stamp : public AnimalThinkStance_Stand {
public:
    bool IsSuddenLeave() override { return _sameStance && !_isAction; }
    bool IsAction() const { return _isAction; }

protected:
    engine::Routine OnStandActionInternal() override;

    bool _isAction = false;
};

class AnimalStand_Sneeze : public AnimalThinkStance_Stand {
protected:
    engine::Routine OnStandActionInternal() override;
};

// Nudges with the nose; between nudges (and while leaving) the head is held lowered.
class AnimalStand_Touch : public AnimalThinkStance_Stand {
public:
    bool IsAction() const { return _isAction; }

protected:
    engine::Routine OnStandActionInternal() override;
    engine::Routine OnNeckGround();

    bool _isAction = false;
    engine::RoutineHandle _neckRoutine;
};

class AnimalStand_SpinLeft : public AnimalThinkStance_Stand {
protected:
    engine::Routine OnStandActionInternal() override;
};

class AnimalStand_SpinRight : public AnimalThinkStance_Stand {
protected:
    engine::Routine OnStandActionInternal() override;
};

class AnimalStand_TiltHead : public AnimalThinkStance_Stand {
protected:
    engine::Routine OnStandActionInternal() override;
};

// The voice members call out through the pet's view component without an animation; a pet
// without one stays silent but still counts down and pauses.
class AnimalStand_VoiceTilt : public AnimalThinkStance_Stand {
protected:
    engine::Routine OnStandActionInternal() override;
};

class AnimalStand_VoiceDown : public AnimalThinkStance_Stand {
protected:
    engine::Routine OnStandActionInternal() override;
};

// ---- excited stand

class AnimalAnger_Threat : public AnimalThinkStance_StandExcite {
protected:
    engine::Routine OnStandActionInternal() override;
};

// Each repetition shouts one or two times (0.1 to 0.15 s apart), then takes the excited idle.
class AnimalAnger_Shout : public AnimalThinkStance_StandExcite {
protected:
    engine::Routine OnStandActionInternal() override;
};

}  // namespace Morvane
