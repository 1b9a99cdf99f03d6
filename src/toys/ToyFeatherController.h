#pragma once
// ToyFeatherController: the on-screen menu of feather play, the throw menu's twin. It lists the
// player's feathers, shows the chosen one with its durability and carries the top buttons (play,
// choose a feather, leave) and, while playing, a drag area that steers the feather and a back
// button. It moves nothing itself: it writes the player's commands into the feather play's
// command record, and the play calls back at its phase changes (play started, play ended, the
// feather broke, the tutorial ended).
// The rules: the back key does nothing until the play reports the end of its tutorial, then it
// follows the open part (top, list, play); releasing the drag area always returns the steering to
// (0, 0); the top buttons come back only once the play has seen the play stop.
#include "toys/ToyMenuCommon.h"

namespace Morvane {

class CatToyFeather;
class SwipeInput;

class ToyFeatherController : public ToyMenuCommon {
public:
    using ToyFeatherIconParam = ToyIconParam;
    static constexpr const char* PLAY_TEXT_ID = "Feather_Play";
    static constexpr float kDragScale = 1.2f;

    // ---- template data (beside the shared selected-toy button and top buttons)
    engine::Ref<engine::Animator> _gameButton;
    engine::Ref<engine::Button> _topPlayButton;
    engine::Ref<engine::GameObject> _playButtonGroup;
    engine::Ref<SwipeInput> _playRange;
    engine::Ref<engine::Button> _playBackButton;

    // ---- called by the HUD
    void SwitchFade(bool fade);
    void FinishMode() override;
    engine::Routine FinishModeCoroutine() override;

    CatToyFeather* Play() const { return _catToyFeather.get(); }

    static void RegisterType();

protected:
    void Start() override;
    void OnDestroy() override;
    std::span<const ToySaveData> OwnedToys() const override;
    std::optional<ToyRow> Row(int id) const override;
    void ShowSelected(const ToyIconParam* icon) override;

private:
    void BindButtons();
    void SetBackKey(bool top, bool window, bool play);
    void OnTopPlay();
    void OnSelect();
    void OnTopBack();
    void OnWindowDecide();
    void OnWindowBack();
    void OnPlayBack();
    void OnDrag();
    void OnRelease();
    void OnPlayStarted();
    void OnPlayEnded();
    void OnToyBreak();
    void OnTutorialFinish();
    void CloseWindow();

    engine::Ref<CatToyFeather> _catToyFeather;
    engine::RoutineHandle _finishRoutine;
};

// One feather of the feather menu's grid.
class ToyFeatherIcon : public ToyMenuIcon {};

}  // namespace Morvane
