#pragma once
// ThrowController: the on-screen menu of throw-toy play. It lists the player's throw toys, shows
// the chosen one with its durability and carries the buttons of each phase of a throw: the top
// buttons (throw, choose a toy, leave), the throw button held to charge and released to throw,
// the pick-up controls, the stroke and take buttons, and the camera turn buttons. It throws
// nothing itself: it writes the player's commands into the thrower's command record and its
// NextAction, and the thrower calls back at its phase changes.
// The rules: the top buttons act only while the thrower's NextAction is None; the back key's
// handler follows the open part (top, window, throw, forced pick-up).
#include <memory>
#include <string>
#include <vector>

#include "toys/ToyMenuCommon.h"
#include "ui/LongTapButton.h"
#include "ui/SmallComponents.h"

namespace Morvane {

class CatchToyCamera;
class CatchToyPlayer;

// A throw toy of the menu's list (the menu's icon parameter).
using ThrowIconParam = ToyIconParam;

class ThrowController : public ToyMenuCommon {
public:
    enum class GameState { StandBy = 0, Draw = 1, Throw = 2, Receive = 3 };
    enum class CameraMode { Fix = 0, Pet = 1 };

    static constexpr const char* FRIENDS_CAMERA_TEXT_ID = "Throw_FriendsCamera";
    static constexpr const char* FIX_CAMERA_TEXT_ID = "Throw_FixCamera";

    // ---- template data (beside the shared selected-toy button and top buttons)
    engine::Ref<engine::Button> _topThrowButton;
    engine::Ref<engine::Text> _topThrowText;
    engine::Ref<engine::GameObject> _throwButtonGroup;
    engine::Ref<LongTapButton> _throwRangeButton;
    engine::Ref<UIOperationGuide> _operationGuide;
    engine::Ref<engine::Button> _throwBackButton;
    engine::Ref<engine::GameObject> _pickButtonGroup;
    engine::Ref<engine::GameObject> _pickButtonBG;
    engine::Ref<engine::Button> _forciblyPick;
    engine::Ref<engine::Text> _forciblyPickText;
    engine::Ref<engine::Button> _pickCameraChangeLeft;
    engine::Ref<engine::Button> _pickCameraChangeRight;
    engine::Ref<engine::Text> _pickCameraText;
    engine::Ref<engine::GameObject> _receiveButtonGroup;
    std::vector<engine::Ref<engine::Button>> _strokButton;
    engine::Ref<engine::Text> _strokText;
    std::vector<engine::Ref<engine::Button>> _takeButton;
    engine::Ref<engine::Text> _takeText;
    engine::Ref<engine::GameObject> _camRotateGrp;
    engine::Ref<LongTapButton> _leftCamRotateButton;
    engine::Ref<LongTapButton> _rightCamRotateButton;

    // ---- called by the HUD
    void SwitchFade(bool fade) { SwitchToyList(fade, _buttonParent.get()); }
    void FinishThrowMode();
    void ChangeGameState(GameState /*state*/) {}
    void SelectCameraMode(CameraMode /*mode*/) {}
    void DispGuidePickUp(bool /*show*/) {}

    engine::Routine FinishModeCoroutine() override;

    // ---- the phases (also bound to the thrower's callbacks)
    void InitTopState();
    void InitThrowState();
    void InitPickState();
    void EndPickState();
    void InitReceiveState();
    void FadeWindow();

    CatchToyPlayer* Player() const { return _catchToyPlayer.get(); }

    static void RegisterType();

protected:
    void Start() override;
    void OnDestroy() override;
    std::span<const ToySaveData> OwnedToys() const override;
    std::optional<ToyRow> Row(int id) const override;

private:
    void BindButtons();
    void BindCameraButtons(CatchToyCamera* camera);
    bool TopReady() const;
    void SetBackKey(bool top, bool window, bool throwing);
    void ShowCameraButtons(bool show);

    // The back-key handlers and the buttons' actions.
    void OnTopThrow();
    void OnSelect();
    void OnTopBack();
    void OnWindowBack();
    void OnWindowDecide();
    void OnThrowPress();
    void OnThrowRelease();
    // Says why a throw now throws nothing (the toy is away); whether it did.
    bool SayWhenNothingToThrow();
    void OnThrowBack();
    void OnForciblyPick();
    void OnPickCamera();
    void OnStroke();
    void OnTake();
    void OnToyCameraChanged(bool on);
    void OnToyBreak();

    engine::Ref<CatchToyPlayer> _catchToyPlayer;
    engine::RoutineHandle _finishRoutine;
};

// One toy of the throw menu's grid.
class ThrowMenuIcon : public ToyMenuIcon {};

}  // namespace Morvane
