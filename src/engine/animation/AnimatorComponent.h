#pragma once
// AnimatorComponent: puts an Animator on an object, so UI objects (dialogs, buttons, windows)
// carry their animator in the tree. It advances its animator by the frame's scaled delta in its
// Update; root motion is not applied (UI objects are placed by their rectangles). The rule: the
// animator only moves while the component is active and enabled.
#include <memory>

#include "engine/Component.h"
#include "engine/animation/Animator.h"

namespace engine {

class AnimatorComponent : public Behaviour {
public:
    Animator& animator() { return _animator; }
    const Animator& animator() const { return _animator; }
    void runtimeAnimatorController(std::shared_ptr<const AnimatorController> controller) {
        _animator.runtimeAnimatorController(std::move(controller));
    }

protected:
    void Update() override;

private:
    Animator _animator;
};

}  // namespace engine
