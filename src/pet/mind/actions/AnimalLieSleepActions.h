#pragma once
// The lie and sleep small actions. A lie action lies on its side, then `_continueCnt` times takes
// its action pose (on the back, stretching, licking), holds it 2 to 3 s, rolls back onto its side
// and rests `_param0` s; on leaving it first rolls back onto its side when the pose is on. A sleep
// action stops, takes its sleep pose (the face-up one after a body wriggle and closing the eyes)
// and sleeps `_param0` x `_continueCnt` seconds.
#include "pet/mind/stance/AnimalThinkStance.h"

namespace Morvane {

// The four lie actions differ only in their action call.
class AnimalLieSideAction : public AnimalThinkStance_Lieside {
public:
    bool IsSuddenLeave() override { return !_isAction && _sameStance; }
    bool IsAction() const { return _isAction; }

protected:
    engine::Routine OnStopAndLeave() override;
    engine::Routine OnLieActionInternal() override;
    virtual void PlayAction(AnimalAnimationCommon& driver, Action done) = 0;

    bool _isAction = false;
};

class AnimalLieSide_FacedUp : public AnimalLieSideAction {
protected:
    void PlayAction(AnimalAnimationCommon& d, Action done) override { d.OnFacedup(std::move(done)); }
};

class AnimalLieSide_FacedUpStretch : public AnimalLieSideAction {
protected:
    void PlayAction(AnimalAnimationCommon& d, Action done) override { d.OnFacedUpStretch(std::move(done)); }
};

class AnimalLieSide_Lickbody : public AnimalLieSideAction {
protected:
    void PlayAction(AnimalAnimationCommon& d, Action done) override { d.OnLickbody(std::move(done)); }
};

class AnimalLieSide_Lickhand : public AnimalLieSideAction {
protected:
    void PlayAction(AnimalAnimationCommon& d, Action done) override { d.OnLickHand(std::move(done)); }
};

class AnimalSleep_Side : public AnimalThinkStance_Sleep {
protected:
    engine::Routine OnSleepAction() override;
};

// Sleeps on the back after a wriggle: the animator floats "TouchBodyLR" and "TouchBodyFB" swing
// between -1 and 1 for 20 to 30 s and then come to rest at exactly 0.
class AnimalSleep_Facedup : public AnimalThinkStance_Sleep {
protected:
    engine::Routine OnSleepAction() override;
    engine::Routine OnBodyAction();
};

}  // namespace Morvane
