#pragma once
// The terminal side of the game's UI: `fennigo run SCRIPT...` plays action scripts (UIScript)
// against the live UI and `fennigo play` takes the same actions typed line by line, redrawing
// the screen after each. After every action (and before the first) the console runs frames
// until the screen settles: the same screen for a quiet spell with no hand-back work or web
// request waiting, or the frame budget spent; in play, screens that last a moment on the way
// (logos) are printed as they go. It works either on a game its caller has booted (the
// executable) or on the common dialogs alone, which it then sets up itself (the text table,
// the event system and UICommon). Host commands: `dialog yesno|popup|info TEXT` (raise a dialog through
// the event bus), `expect-answer yes|no` (the last yes/no answer), `expect-logged N TEXT` (exactly
// N lines of the game's log since the console began contain TEXT; `N+`: N or more; looked for
// frame by frame, like a screen, until it holds or the game settles without it),
// `expect-sound N NAME` (the same for the plays of the sound clip NAME since start-up),
// `expect-said N TEXT` (the same for the lines the console has said of the game's refusals and
// of presses that did nothing, each printed as "(refused: not enough points)"),
// `expect-scene NAME` (the active scene's name begins with NAME), `include FILE` (in `run`:
// another script in its place), `frame-rate N` (the booted game's frames are 1/N s long from
// then on), `ar-plane X Y Z` (the device's AR facility finds a level floor centred there),
// `microphone FILE` (the WAV file, named relative to the script, is what the device's microphone
// captures at its next recordings) and `menu food` (the kit's item menu over the food rows,
// ConsoleItemMenu), `expect-position PATH X Y Z` (the object at PATH stands within a centimetre
// of that world position), `expect-facing PATH TARGET` (seen from above, the object at PATH
// looks at TARGET, within 10 degrees) and `expect-image PATH SPRITE` (the image at PATH shows the
// sprite of that name), and `refused press PATH|type TEXT|back` (an action the screen cannot take
// now, played as a finger would; it fails when the screen takes it). A press waits until its
// control can take it (there, shown, enabled, not covered at its centre, holding still), and
// typing until an input field is chosen; frames while work runs off the main thread (a web
// request, a save) do not count against the frame budget of a wait. A line that repeats what it
// was given is cut to a terminal's width and its bytes that are no UTF-8 are escaped. The rule:
// every action goes through queued input and real frames, never by calling a handler directly.
#include <functional>
#include <istream>
#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/UIScreen.h"

namespace Morvane {

class UIConsole {
public:
    // Frames a screen must stay the same to count as settled (five seconds of the booted game),
    // the most run after one action, and how long a passing screen must last to be printed.
    static constexpr int kQuietFrames = 50;
    static constexpr int kShownFrames = 5;
    static constexpr int kSettleBudget = 3000;
    // Frames in all, those while work runs off the main thread included: a guard against a hang.
    static constexpr int kHangGuard = 20 * kSettleBudget;
    // In play the settling is measured in the game's own time, and numbers that merely run (a
    // match clock, a distance walked, a gauge, a timer) do not count as the screen changing: after
    // an action the game runs on until the screen has been quiet for a second, at most ten
    // seconds, so that a line costs the game about what it costs the person typing it. A press or
    // a drag waits for its control for as long as the screen keeps changing, or two quiet
    // seconds; `expect` (and the other checks) wait as a person watching would, until what they
    // name comes or the screen has not changed for twenty seconds (a dog bringing the disc back
    // shows nothing new for a while).
    static constexpr float kPlayQuietSeconds = 1.0f;
    static constexpr float kPlayShownSeconds = 0.3f;  // a passing screen lasting this long is printed
    static constexpr float kPlayPressSeconds = 2.0f;
    static constexpr float kPlayLookSeconds = 20.0f;
    static constexpr float kPlaySettleSeconds = 10.0f;
    // A number that stepped and held kStepHeldSeconds is printed on its line between the player's
    // lines, unless it changed before within kRunningSeconds (a number that runs: a clock, a
    // distance, a timer counting seconds; `show` prints it).
    static constexpr float kStepHeldSeconds = 1.5f;
    static constexpr float kRunningSeconds = 3.0f;
    static constexpr float kPositionTolerance = 0.01f;  // metres, for expect-position
    static constexpr float kFacingTolerance = 10.0f;    // degrees, for expect-facing

    // On the common dialogs alone, one Engine::Tick() a frame.
    explicit UIConsole(std::ostream& out);
    // On a game already booted; `frame` runs one of its frames.
    UIConsole(std::ostream& out, std::function<void()> frame);
    ~UIConsole();

    // Play repeats each line it reads after its prompt (input that is no terminal, which would
    // have shown it): the output reads as the session it was.
    bool echoInput = false;

    // Sets the length of the booted game's frames (`frame-rate N`); none: the command is refused.
    std::function<void(float seconds)> setFrameSeconds;

    // The scripts in order, as one: exit code 0 when every line ran, 1 on a malformed or failed
    // line ("FILE: line N: why"; nothing runs when a line is malformed), 2 when a file cannot
    // be read. A line `include FILE` plays the script FILE (relative to the including script's
    // folder) in its place, up to kIncludeDepth deep. Once the game has quit (its exit question
    // answered yes) nothing more is played: a line left is a failed line.
    static constexpr int kIncludeDepth = 8;
    int RunFiles(const std::vector<std::string>& paths, std::ostream& err);
    int RunText(const std::string& script, std::ostream& err);
    // Until "quit", the end of the input or the game's own quit. A bare number presses that control of the list last
    // printed (1 = the first listed), `drag N ...` drags it; when the screen has changed since
    // (beyond its numbers), nothing is pressed and the new list is printed. While no line comes
    // the game runs on, one frame per frame length, and a screen that changed beyond its numbers
    // is drawn again; of a screen that changed only in numbers, a number that stepped and held is
    // printed on its line, numbers that keep running are not (`show` prints them). An action that
    // cannot be taken (a control hidden, disabled or covered, no input field chosen, nothing
    // answering the back key) is answered in one line; `help` lists the actions, and a control's
    // label typed as it reads is answered with how to press it. Exit code 0.
    int Play(std::istream& in);

    // The controls play lists, numbered from 1: those of the screen, then the surfaces that take a
    // drag anywhere on it now; the n-th of them, if there is one.
    static std::vector<engine::UIScreenItem> Controls();

private:
    void Listen();
    // (where, commands) pairs; `where` starts the error messages of its lines.
    using Script = std::pair<std::string, std::vector<engine::UIScriptCommand>>;
    int RunScripts(const std::vector<Script>& scripts, std::ostream& err);
    // Appends the file's commands, its includes read in their place; an exit code as RunFiles'.
    int LoadFile(const std::string& path, int depth, std::vector<Script>& scripts, std::ostream& err);
    bool Host(const engine::UIScriptCommand& c, std::string* error);
    static std::optional<engine::UIScreenItem> Control(int n);
    // Prints the scene, the numbered controls and the screen, and the prompt.
    void Redraw();
    // A screen that went by (not when only its numbers changed since the last print).
    void ShowPassing(const std::string& screen);
    // In play, between the player's lines (and in a `wait`): one frame of the game; a screen
    // changed beyond its numbers is drawn again once it has held for kShownFrames, and a number
    // that stepped and held is printed on its line.
    void RunOn();
    // The screen was just printed: RunOn compares with it from now on.
    void Printed();
    // One line of play: a control's number read against the list last printed.
    bool PlayLine(engine::UIScriptCommand& c, std::string* error);
    // The screen as settling compares it: in play, without its numbers.
    std::string Look(const std::string& screen) const;
    // Frames of the booted game's current length in `seconds`, at least kShownFrames.
    int FramesOf(float seconds) const;
    // How long a screen must last to be printed as it goes by.
    int ShownFrames() const { return _playing ? FramesOf(kPlayShownSeconds) : kShownFrames; }
    // Runs frames until the screen settles; false (and a note) when the budget ran out first.
    // With `until`: stops as soon as it holds and answers whether it did before the screen settled.
    // `before`: the screen before the action being played out (default: the current one).
    // `lookSeconds`: in play, the quiet spell that ends a wait `until`.
    bool Settle(const std::function<bool()>& until = nullptr, const std::string* before = nullptr,
                float lookSeconds = kPlayLookSeconds);
    // One command, then the frames that let it play out.
    bool Execute(const engine::UIScriptCommand& c, std::string* error);

    std::ostream& _out;
    engine::UIDriver _driver;
    std::optional<bool> _lastAnswer;
    // The game's log lines since the console began (the save thread logs too).
    std::mutex _loggedLock;
    std::vector<std::string> _logged;
    std::vector<std::string> _said;  // the game's notices (PlayerNotice) as printed
    int _logSink = 0;
    bool _playing = false;  // play prints the screens that go by
    long _framesRun = 0;    // by the console
    long _settledAt = -1;   // the frame count when a settling last found the screen settled
    std::string _printed;       // the screen as play last printed it
    std::string _seen;          // RunOn: the screen of the last frame, without its numbers
    int _held = 0;              // RunOn: frames it has held
    std::vector<std::string> _printedLines, _lastLines;
    std::vector<std::pair<long, long>> _lineChanges;  // per line: the frames of its last two changes
    float _frameSeconds = 0.1f;  // of the booted game (`frame-rate N`); play's pace between lines
    std::shared_ptr<int> _owner = std::make_shared<int>(0);
};

}  // namespace Morvane
