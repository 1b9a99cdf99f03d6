#pragma once
// WalkwayAnimalAnimation: the led pet's animation attachment. While the pet is led its head lives
// on its own: a look-around routine swings it at random while walking, and a look-at-camera
// routine turns it to the camera when the pet answers a call. At most one neck routine runs;
// starting one stops the other. The point kinds reach the animation driver through it.
#include <glm/vec3.hpp>

#include "engine/Routine.h"
#include "pet/body/animation/AnimalAnimationAttachment.h"

namespace Morvane {

class WalkwayAnimalAnimation : public AnimalAnimationAttachment {
public:
    void StartAroundNeck();
    void StartCameraNeck();
    void StopAroundNeck();

    bool IsNeckRunning() const { return _neckControl.IsRunning(); }
    // What the look-around requests this frame ((0, 0, 0) and not looking while neutral).
    glm::vec3 AroundDirection() const { return _aroundDirection; }
    bool IsAroundLooking() const { return _aroundLooking; }

    engine::RoutineHandle _neckControl;

    // One look-around decision: the next direction from the current one and the draws
    // (decision in [0, 100), axis in [0, 100), value in [0.4, 1.4]); false: the look ends.
    static bool AroundDecision(int decision, int axis, float value, glm::vec3& direction);

private:
    engine::Routine OnAroundNeck();
    engine::Routine OnCameraNeck();

    glm::vec3 _aroundDirection{0.0f};
    bool _aroundLooking = false;
};

}  // namespace Morvane
