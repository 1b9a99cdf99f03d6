#pragma once
// The pet body's types that scene, template and animator data name: the move manager, the
// animation driver, the preview chaser, the exchange-motion holder and the clip-event state
// behaviour; the pet view, the jostle colliders, the effects and the camera's contact volume
// (`CameraCollider`, `CameraColliderTarget`). Called once at start-up with the
// other subsystems' registrations (tests call it too).
namespace Morvane {

void RegisterPetBodyTypes();

}  // namespace Morvane
