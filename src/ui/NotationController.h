#pragma once
// The scrolling window for long texts (terms of service, privacy, credits): a title, a body of
// any length in a vertical scroll view and one close button. Init fills and opens it; one frame
// later the scroll content takes the body's height and shows its top. Closing slides the window
// out, waits for its closed state "Common_Window_E", calls OnFinished and removes the window.
// The rule: one close per window — the close button (and, outside the title flow, the back key)
// starts the close once; later presses during the slide are ignored, so OnFinished runs once.
#include <functional>
#include <optional>
#include <string>

#include "core/WaitingBehaviour.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"

namespace Morvane {

class NotationController : public WaitingBehaviour {
public:
    static constexpr const char* CLOSED_STATE = "Common_Window_E";

    engine::Ref<engine::Animator> _notationWindow;
    engine::Ref<engine::Text> _notationTitle, _notationText, _notationFinish;
    engine::Ref<engine::ScrollRect> _scrollView;
    engine::Ref<engine::Button> _colseButton;

    std::function<void()> OnFinished;
    bool IsFromTitle = false;
    // Plays a system sound by name (the sound facade by default).
    std::function<void(std::string_view)> playSE;

    NotationController();
    ~NotationController() override;
    engine::Animator* WindowAnimator() const { return _notationWindow.get(); }

    // `close` none: the text of "Option_StaticText_Finish" on the button.
    void Init(const std::string& title, const std::string& context, const std::optional<std::string>& close,
              bool isDispWindow, bool isFromTitle);
    void OnFinishButton();

protected:
    void OnDestroy() override;

private:
    engine::Routine ResetContentSize();
    engine::Routine Finish();
    engine::Ref<engine::RectTransform> _textTransform;
    bool _finishing = false;
};

}  // namespace Morvane
