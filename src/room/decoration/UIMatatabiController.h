#pragma once
// The catnip window ("ui_matatabi"/"Matatabi"): the stock, the shown point's rest time, previous
// and next point, use, return, and a popup for the refusals. It reports the buttons through its
// actions; the editor's machine does the counting. States: Window (buttons act), Popup (only its
// OK acts), Return (closing; OnClosed runs once the main window has left its idle state).
#include <cstdint>
#include <functional>
#include <string>

#include "core/WaitingBehaviour.h"
#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace Morvane {

class UIMatatabiController : public WaitingBehaviour {
public:
    enum class State { Window = 0, Popup = 1, Return = 2 };

    // Template data.
    engine::Ref<engine::Animator> _mainWindowAnim, _popupWindowAnim, _backButtonAnim, _locationIndexAnim;
    engine::Ref<engine::Text> _okText, _decideText, _nextText, _prevText, _restTimeLabelText, _restTimeText, _popupText,
        _countText, _locationIndexText;
    engine::Ref<engine::ParticleSystem> _particle;
    engine::Ref<engine::Button> _prevButton, _nextButton, _useButton, _returnButton, _popupOkButton;

    std::function<void()> OnClickPrev, OnClickNext, OnClickUse, OnClickReturn, OnClickPopupOK, OnClosed;

    void Init(int count, int64_t limit);
    void UpdateValues(int count, int64_t limit);
    void PopUp(const std::string& text);
    void SetLocationIndexText(int index, int count);

    void OnClickPrevFunc();
    void OnClickNextFunc();
    void OnClickUseFunc();
    void OnClickReturnFunc();
    void OnClickPopupOKFunc();

    State CurrentState() const { return _state; }
    // "{0:D2}:{1:D2}:{2:D2}" of the seconds left: hours (not wrapped at a day), minutes, seconds.
    static std::string RestTimeText(int64_t rest);

    static void RegisterType();

protected:
    void Awake() override;
    void Update() override;

private:
    void ShowRestTime();
    void FadeMain(bool in);
    engine::Routine WaitClosed();

    int64_t _limitSeconds = 0;
    int64_t _restTime = -1;
    State _state = State::Window;
};

}  // namespace Morvane
