#pragma once
// MenuController (so far): the room's main-menu HUD as far as the room state machine drives it.
// Until the HUD itself is built, it is the component on the root of the room's main UI template:
// opening it (InitMenuWindow) shows the HUD and runs the reserved auto-save; Hide takes it off
// the screen; the tutorial mode is a flag. The camera input area is optional.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "ui/PinchInOut.h"
#include "ui/SwipeInput.h"

namespace Morvane {

class AnimalCameraController;

class MenuController : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> cameraInput;

    void InitMenuWindow();
    void Hide();
    void StartTutorial() { _tutorial = true; }
    void FinishTutorial() { _tutorial = false; }
    void UpdateAnimalStatus() {}
    void OnFreeCameraInput(AnimalCameraController* camera) { (void)camera; }
    SwipeInput* GetSwipeInput() const { return _swipeInput.get(); }
    PinchInOut* GetTouchInput() const { return _touchInput.get(); }

    bool IsTutorial() const { return _tutorial; }
    bool IsShown() const { return gameObject()->activeSelf(); }

    static void RegisterType();

protected:
    void Awake() override;

private:
    engine::Ref<SwipeInput> _swipeInput;
    engine::Ref<PinchInOut> _touchInput;
    bool _tutorial = false;
};

}  // namespace Morvane
