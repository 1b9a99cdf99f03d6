#pragma once
// The action script of `fennigo run` and of the terminal front end: one action per line,
// "#" starts a comment, arguments with spaces go in double quotes (\" and \\ inside).
//
//   press PATH              tap the centre of the object at PATH
//   drag PATH DX DY [N]     drag from its centre by (DX, DY) screen pixels over N frames (5)
//   type TEXT               type into the focused input field
//   back                    the device's back key
//   wait N | wait Ns        N frames, or N seconds of game time (e.g. "wait 0.5s")
//   expect TEXT             fail unless some visible text contains TEXT
//   expect-not TEXT         fail if some visible text contains TEXT
//   show                    print the visible screen
//   anything else           a command the host adds (its words are kept as arguments)
//
// Counts are bounded: at most 10,000 frames and 3,600 seconds, finite numbers only. A UTF-8
// byte-order mark at the start of a script is skipped.
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

struct UIScriptCommand {
    enum class Kind { Press, Drag, Type, Back, WaitFrames, WaitSeconds, Expect, ExpectNot, Show, Host };
    Kind kind = Kind::Show;
    std::string name;               // the command word
    std::vector<std::string> args;  // words after it, unquoted
    std::string path, text;
    glm::vec2 delta{0.0f};
    int frames = 0;
    int legs = 1;  // drag: out to the delta, back to the start, out again ... without lifting
    float seconds = 0.0f;
    int line = 0;
};

class UIScript {
public:
    // Splits one line into words; nullopt (and `error`) on an unterminated quote.
    static std::optional<std::vector<std::string>> Words(const std::string& line, std::string* error = nullptr);

    // Parses a whole script; nullopt when a line is malformed, with "line N: why" in `error`.
    static std::optional<std::vector<UIScriptCommand>> Parse(const std::string& source, std::string* error);
    static std::optional<UIScriptCommand> ParseLine(const std::string& line, int lineNumber, std::string* error);
};

}  // namespace engine
