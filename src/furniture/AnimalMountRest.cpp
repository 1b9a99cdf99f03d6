/*
 * Supplies the parts in which bed and cushion differ, called from the shared routines in
 * AnimalMountRest.
 */
#include "furniture/AnimalMountRest.h"

#include <glm/gtc/quaternion.hpp>

namespace Morvane {

// Pose 2, the sleep, is the number OnOneshotAction tests for, so the numbering must stay in step
// with it.
void AnimalMountBed::PlayPose(int pose, Action done) {
    switch (pose) {
        case 0: _animalAnimation->OnLie(0, std::move(done)); break;
        case 1: _animalAnimation->OnSit(std::move(done)); break;
        default: _animalAnimation->OnSleep(std::move(done)); break;
    }
}

// Runs only after the hop down has been played, where the animation is known to exist, so it needs
// no check of its own.
engine::Routine AnimalMountBed::AfterHopDown() {
    co_await PlayAction([this](Action done) { _animalAnimation->WaitIdle(done); });
    if (PetHasMind()) co_await PlayAction([this](Action done) { _animalAnimation->OnStretch(done); });
}

void AnimalMountCushion::PlayPose(int pose, Action done) {
    if (pose == 0) {
        _animalAnimation->OnLie(0, std::move(done));
    } else {
        _animalAnimation->OnSit(std::move(done));
    }
}

glm::vec3 AnimalMountCushion::FacingPoint() const {
    // A point one unit ahead along the piece's own z axis, so the pet faces the way the cushion is
    // turned. An unturned cushion at (2, 0, 1) gives (2, 0, 2).
    return _currentInterior->transform()->position() + _currentInterior->transform()->rotation() * glm::vec3(0, 0, 1);
}

}  // namespace Morvane
