/*
 * Steps the owned animator on each Update once a controller is assigned.
 */
#include "engine/animation/AnimatorComponent.h"

#include "engine/Time.h"

namespace engine {

void AnimatorComponent::Update() {
    if (_animator.HasController()) _animator.Advance(Time::deltaTime());
}

}  // namespace engine
