#pragma once
// The terminal side of the game's UI: `fennigo run SCRIPT` plays an action script (UIScript)
// against the live UI and `fennigo play` takes the same actions typed line by line, redrawing
// the screen after each. Both set up the event system and the common dialogs, and add the host
// commands `dialog yesno|popup|info TEXT` (raise a dialog through the event bus) and
// `expect-answer yes|no` (the last yes/no answer). The rule: every action goes through queued
// input and real frames, never by calling a handler directly.
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "engine/ui/UIScript.h"

namespace Morvane {

class UIConsole {
public:
    UIConsole(std::ostream& out);
    ~UIConsole();

    // Exit code: 0 when every line ran, 1 on a failed line, 2 when the script cannot be read.
    int RunFile(const std::string& path, std::ostream& err);
    int RunText(const std::string& script, std::ostream& err);
    // Until "quit" or the end of the input. A bare number presses that control of the last
    // screen (1 = the first listed). Exit code 0.
    int Play(std::istream& in);

private:
    bool Host(const engine::UIScriptCommand& c, std::string* error);
    bool PressNumber(int n, std::string* error);

    std::ostream& _out;
    std::optional<bool> _lastAnswer;
    std::shared_ptr<int> _owner = std::make_shared<int>(0);
};

}  // namespace Morvane
