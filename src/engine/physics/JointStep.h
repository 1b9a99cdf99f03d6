#pragma once
// The physics step's pass over the configurable joints (engine/physics/Joint.h), kept apart so
// the physics world does not see the component classes.

namespace engine::jointstep {

// Pulls every connected pair back to its link length (after the bodies moved).
void SolveAll();
// Forgets every joint (the physics world's reset).
void Reset();

}  // namespace engine::jointstep
