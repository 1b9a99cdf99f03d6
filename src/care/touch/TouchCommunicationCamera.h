#pragma once
// TouchCommunicationCamera (so far): the touch mode's camera as the stance changes drive it. It
// keeps what it was asked: whether it is active and may orbit, the stance whose framing is being
// blended to, and whether that change was ended. The framings and the blends come with the touch
// camera itself.
#include <functional>

#include "care/touch/TouchCommunicationTypes.h"
#include "engine/Component.h"

namespace Morvane {

class TouchCommunicationCamera : public engine::Behaviour {
public:
    bool FreeCameraLeftRotate = false;
    bool FreeCameraRightRotate = false;

    void SetCameraActivate(bool active, bool freeRot) {
        _activeCamera = active;
        _freeRotateCamera = freeRot;
    }
    void StartChangeCameraSettings(StancePattern stance, bool finish) {
        _changeStance = stance;
        _finishedChangeCamera = finish;
    }
    void EndChangeCameraSettings() { _finishedChangeCamera = true; }

    bool IsActiveCamera() const { return _activeCamera; }
    bool IsFreeRotateCamera() const { return _freeRotateCamera; }
    StancePattern ChangeStance() const { return _changeStance; }
    bool IsFinishedChangeCamera() const { return _finishedChangeCamera; }

    static void RegisterType();

private:
    bool _activeCamera = false;
    bool _freeRotateCamera = false;
    StancePattern _changeStance = StancePattern::STANCE_NUM;
    bool _finishedChangeCamera = true;
};

}  // namespace Morvane
