#pragma once
// TouchPetController: the controller of the touch mode's screen overlay. It shows the pet's
// status card, the footer with the back button, the two hold buttons that turn the camera around
// the pet and the operation guide; it fades them in when the overlay appears and out on hide,
// forwards the back button and the device back key to the touch mode, and raises
// UI_OnOutTouchPetHUD once the footer has left the screen.
// The rules: in the first play the back button is hidden and the back key stays unbound; a back
// press is taken once (the handler goes and the button stops taking presses).
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/animation/Animator.h"
#include "engine/assets/DataAssets.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "save/AnimalDataAccessor.h"

namespace Morvane {

class TouchCommunication;
class UIOperationGuide;
class LongTapButton;

class TouchPetController : public engine::Behaviour {
public:
    static constexpr const char* FOOTER_OUT_STATE = "Common_Footer_E";

    engine::Ref<engine::GameObject> LeftHandObj;
    engine::Ref<engine::GameObject> RightHandObj;

    std::vector<engine::Ref<engine::GameObject>> _fadeAnim;
    std::shared_ptr<engine::TemplateAsset> _petinfoPrefab;
    engine::Ref<engine::RectTransform> _petinfoHang;
    engine::Ref<engine::Animator> _approachGameGrp;
    engine::Ref<engine::Button> _approachBackButton;
    engine::Ref<engine::Animator> _operationGuide;
    engine::Ref<UIOperationGuide> _operationGuideObj;
    engine::Ref<engine::Animator> _camRotateGrp;
    engine::Ref<LongTapButton> _leftCamRotateButton, _rightCamRotateButton;

    void PetStatusFillIn(AnimalDataAccessorPtr accessor);
    void SetupButton();
    void OnBackButton();
    void HideAllWindow();
    // The touch mode leaving by the back button: the footer slides out, the orbit buttons and
    // the guide fade out.
    void FadeOutControls();
    void SetOperationGuide(const std::string& text);

    engine::GameObject* GetPetInfo() const { return _petinfo.get(); }
    const AnimalDataAccessorPtr& FilledIn() const { return _filledIn; }
    bool IsSetupButton() const { return _isSetupButton; }
    bool IsHidden() const { return _isHidden; }

    static void RegisterType();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void SetupCameraButton();
    void BindBackKey(bool bind);
    engine::Routine FinishRoutine();

    engine::Ref<engine::GameObject> _petinfo;
    engine::Ref<TouchCommunication> _communication;
    AnimalDataAccessorPtr _filledIn;
    bool _isSetupButton = false;
    bool _isHidden = false;
    bool _backKeyBound = false;
};

}  // namespace Morvane
