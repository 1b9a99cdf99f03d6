/*
 * Shows the game as a panel; the panel's own closing and the menu's exit both end in Finish.
 */
#include "furniture/HideAndSeek.h"

namespace Morvane {

void HideAndSeek::Init(HideAndSeekParameter parameter) {
    _parameter = std::move(parameter);
    _ctrlMode = _parameter.initCtrlMode;
    Open(kName, kName, [this] { Finish(); });
}

void HideAndSeek::OnExitHideAndSeek() {
    if (!IsOpen()) return;
    Close();
    Finish();
}

void HideAndSeek::Finish() {
    auto finish = std::move(_parameter.onFinished);
    // Cleared explicitly because a moved-from std::function has unspecified content; a second
    // Finish then finds nothing to call.
    _parameter.onFinished = nullptr;
    if (finish) finish();
}

}  // namespace Morvane
