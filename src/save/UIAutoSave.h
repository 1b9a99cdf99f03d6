#pragma once
// UIAutoSave: the on-screen save indicator. It shows its view when a save starts and hides it
// once the save has finished, at least one second later and only at the next 0.8 point of the
// indicator animation's loop. The rule that matters: the view ends in the state of the latest
// event (_sw), so it stays shown when another save started in the meantime. The view is a child
// object: hiding the component's own object would end its wait.
#include <any>

#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/animation/Animator.h"

namespace Morvane {

class UIAutoSave : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> _animator;  // the indicator animation (layer 0)
    engine::Ref<engine::GameObject> _view;    // the object shown while saving

    static constexpr float WAIT_FINISH_SECONDS = 1.0f;

    void StartAutoSave(const std::any& arg);
    void FinishAutoSave(const std::any& arg);
    bool IsOn() const { return _sw; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine WaitFinish(float waitTime);
    void Show(bool on);
    bool _sw = false;
};

}  // namespace Morvane
