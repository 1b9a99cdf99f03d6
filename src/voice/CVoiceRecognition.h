#pragma once
// The voice-trick mode: the player picks one of the pet's tricks, records a spoken command for
// it, listens to the recording and tries commands out on the pet, which performs whatever a
// command is recognised as (VoiceRecognitionAnimal). CVoiceRecognition takes the pet from its
// mind and shows four screens one at a time: the trick selection (CUISelectAction), the record
// screen, the voice preview and the action preview (CVoiceScreens.h).
// The rules: the tricks offered are those of the player's trick list and the default tricks, in
// action order; the icon under the cursor is the trick the screens work on; a trick with a
// registered voice shows its check mark and asks before its voice is replaced; the mode ends
// from the selection screen (return button or back key) and gives the pet its mind back.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/EActions.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/assets/DataAssets.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "pet/camera/RotationCameraParameter.h"
#include "save/AnimalDataAccessor.h"
#include "ui/menu/CommonItemWindow.h"

namespace Morvane {

class CVoiceRecognition;
class CUIVoiceRecord;
class CUIVoicePreview;
class CUIActionPreview;
class OffsetRotationCamera;
class SwipeInput;
class PinchInOut;
class VoiceRecognitionAnimal;

struct TrainingActionData : IItemData {
    EActions Action = EActions::None;
    std::shared_ptr<const engine::Sprite> SpriteReference;
    std::string TextMessage;
    bool IsLock = false;
    bool IsCheckMark = false;
};

class UITrainingActionIcon : public CommonItem {
public:
    engine::Ref<engine::Image> _image;
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Text> _text;
    engine::Ref<engine::GameObject> _lock;
    engine::Ref<engine::GameObject> _checkMark;

    void SetParam(const IItemData& data) override;
    void Lock();
    engine::Button* ItemButton() const { return _button.get(); }
    EActions Action() const { return _action; }
    bool IsLock() const { return _isLock; }

private:
    EActions _action = EActions::None;
    bool _isLock = false;
};

// The base of the mode's screens: shown and hidden through SetActive, which runs the screen's
// own handler (installed by SetDelegate).
class CVoiceUI : public engine::Behaviour {
public:
    virtual void SetUp(CVoiceRecognition* parent);
    virtual void Terminate();
    virtual void SetDelegate() {}
    void SetActive(bool active);
    bool IsActivated() const { return m_IsActivated; }
    void RemoveBackKey();

protected:
    void AddBackKey();
    virtual void OnBackButton() {}

    CVoiceRecognition* m_Parent = nullptr;
    std::function<void(bool)> m_OnActivated;
    bool m_IsActivated = false;
};

class CUISelectAction : public CVoiceUI {
public:
    engine::Ref<engine::Button> m_DecideButton, m_ReturnButton, m_VoicePreviewButton, m_ActionPreviewButton;
    engine::Ref<engine::Text> m_WindowMainText, m_VoicePreviewText, m_ActionPreviewText, m_DecideText;
    engine::Ref<CommonItemWindow> m_ItemWindow;
    std::vector<std::shared_ptr<engine::Sprite>> m_Sprites;

    void SetUp(CVoiceRecognition* parent) override;
    void Terminate() override;
    void SetDelegate() override;
    void TutorialLock(bool isLock);
    const std::vector<TrainingActionData>& ActionData() const { return m_ActionData; }

protected:
    void OnBackButton() override;

private:
    void SetUpActionButtons();
    void OnItemCreated(IItemIcon* icon, int index);
    void OnItemDecide();
    void Decide();
    void Listen(bool on);
    void OnOutDialog(const std::any& arg);
    void OnActionPressed(const std::any& arg);
    // The trick of the icon at the index becomes the current one.
    void Select(int index);

    std::vector<TrainingActionData> m_ActionData;
    bool _tutorialLocked = false;
    bool _asking = false;
};

class CVoiceRecognition : public engine::Behaviour {
public:
    static constexpr const char* kName = "CVoiceRecognition";
    enum class EState { SelectAction = 0, VoiceRecord = 1, VoicePreview = 2, ActionPreview = 3 };

    engine::Ref<CUISelectAction> m_SelectAction;
    engine::Ref<CUIVoiceRecord> m_VoiceRecord;
    engine::Ref<CUIVoicePreview> m_VoicePreview;
    engine::Ref<CUIActionPreview> m_ActionPreview;
    std::shared_ptr<engine::TemplateAsset> m_PetinfoPrefab;
    engine::Ref<engine::GameObject> m_PetinfoHang;
    engine::Ref<engine::GameObject> m_InputRange;
    RotationCameraParameter _cameraParameter;

    // The tricks the player has: the trick list's and the default ones, in action order.
    static std::vector<EActions> SetActions();

    void StartRecognization(engine::GameObject* pet, AnimalDataAccessorPtr accessor, std::function<void()> loadNotify,
                            std::function<void()> finishNotify);
    void SwitchUITo(EState state);
    void SetVoicePreviewReturnState(EState state);
    void BackToMainMenu() { m_ReturnFlag = true; }
    void ChangeCurrentAction(EActions action) { _currentAction = action; }
    EActions CurrentAction() const { return _currentAction; }
    const std::vector<EActions>& RegisteredActions() const { return m_RegisteredActions; }
    bool IsTempPreview = false;
    OffsetRotationCamera* RotationCamera() const;
    SwipeInput* InputSwipe() const;
    PinchInOut* InputPinch() const;
    VoiceRecognitionAnimal* AnimalMove() const;
    EState CurrentState() const { return _state; }
    bool IsRunning() const { return _running; }

    static void RegisterTypes();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine OnStartRecognization();
    void SetupRotationCamera();
    void PetStatusFillIn();
    void ForEachScreen(const std::function<void(CVoiceUI&)>& f) const;

    engine::Ref<engine::GameObject> m_Petinfo;
    engine::Ref<CVoiceUI> m_CurrentUI;
    EState _state = EState::SelectAction;
    bool m_ReturnFlag = false;
    bool _running = false;
    engine::Ref<engine::GameObject> _targetAnimal;
    AnimalDataAccessorPtr m_Accessor;
    std::function<void()> _loadNotify, m_FinishNotify;
    EActions _currentAction = EActions::Stand_Idle;
    std::vector<EActions> m_RegisteredActions;
    engine::Ref<OffsetRotationCamera> _rotationCamera;
    engine::Ref<VoiceRecognitionAnimal> _animalMove;
};

}  // namespace Morvane
