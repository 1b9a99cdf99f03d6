// What the console does with an action that the screen cannot take yet, or not at all: a press
// waits for its control, a wait does not count the frames of a request under way, and play
// answers what it cannot do in one line.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <regex>
#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>
#include <streambuf>
#include <string>
#include <thread>

#include "core/EventNotifier.h"
#include "core/sound/PlayerNotice.h"
#include "engine/GameObject.h"
#include "engine/WorkerThreads.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIBuilder.h"
#include "support/TestEnvironment.h"
#include "ui/UIConsole.h"

using namespace Morvane;

namespace {

// Runs `step` once a frame with the frame's number, counted from the first.
struct EachFrame : engine::Behaviour {
    std::function<void(int)> step;
    int frame = 0;
    void Update() override {
        if (step) step(++frame);
    }
};

EachFrame* OnEachFrame(engine::GameObject* on, std::function<void(int)> step) {
    auto* each = on->AddComponent<EachFrame>();
    each->step = std::move(step);
    return each;
}

struct Stage {
    engine::Canvas* canvas = engine::UIBuilder::CreateCanvas("Stage", 0);
    int clicks = 0;
    engine::Button* button = engine::UIBuilder::CreateButton("Go", canvas->gameObject(), "Go", {0, 0}, {300, 110});
    // Over the button, on a canvas of its own above.
    engine::Image* cover = nullptr;

    Stage() { button->onClick.AddListener([this] { ++clicks; }); }
    void Cover(const char* canvasName) {
        engine::Canvas* top = engine::UIBuilder::CreateCanvas(canvasName, 10);
        cover = engine::UIBuilder::CreateImage("Curtain", top->gameObject(), {0, 0}, {1080, 1920});
        engine::UIBuilder::CreateText("Text", cover->gameObject(), "Loading...", {0, 0}, {600, 100});
    }
};

}  // namespace

// A press, in play as in a script, waits until its control is there, shown, enabled, not covered
// and holding still, and says why in one line when the screen settles without that: play goes on,
// a script fails at that line.
TEST(UIConsole, APressWaitsUntilItsControlCanTakeIt) {
    // The console settles the screen for 50 frames before the first line; the changes come while
    // the press waits, within the 50 frames it waits for a screen that stays the same.
    constexpr int kReady = UIConsole::kQuietFrames + 25;
    struct Case {
        const char* name;
        const char* path;
        std::function<void(Stage&, int frame)> step;  // the game's frames (0: before the first)
        bool covered;                                 // a curtain over the button from the start
        bool disabled;                                // the button disabled from the start
        bool hidden;                                  // the button faded out from the start
        int clicks;
        const char* why;  // what the line says, after "! " in play and "fennigo run: line 1: " in a script
    };
    auto slide = [](Stage& s, int f) {
        if (f == kReady) s.button->interactable(true);
        const float x = std::min(0.0f, -4000.0f + 200.0f * static_cast<float>(std::max(0, f - kReady + 5)));
        dynamic_cast<engine::RectTransform*>(s.button->transform())->anchoredPosition({x, 0.0f});
    };
    auto fadeIn = [](Stage& s, int f) {
        if (f == kReady) s.button->gameObject()->GetComponent<engine::CanvasGroup>()->alpha = 1.0f;
    };
    // The canvas group of the button's window takes no input (frame 0), until kReady or for good.
    auto groupLocked = [](int until) {
        return [until](Stage& s, int f) {
            auto* group = s.canvas->gameObject()->GetComponent<engine::CanvasGroup>();
            if (!group) group = s.canvas->gameObject()->AddComponent<engine::CanvasGroup>();
            if (f == 0) group->interactable = false;
            if (f == until) group->interactable = true;
        };
    };
    const Case cases[] = {
        {"enabled after a while", "Go", [](Stage& s, int f) { if (f == kReady) s.button->interactable(true); }, false, true, false, 1, ""},
        {"uncovered after a while", "Go", [](Stage& s, int f) { if (f == kReady) s.cover->gameObject()->SetActive(false); }, true, false, false, 1, ""},
        {"shown after a while", "Go", fadeIn, false, false, true, 1, ""},
        {"enabled while it slides in", "Go", slide, false, true, false, 1, ""},
        {"its window's group takes input after a while", "Go", groupLocked(kReady), false, false, false, 1, ""},
        {"disabled for good", "Go", nullptr, false, true, false, 0, "'Go' is disabled: it takes no press now\n"},
        {"its window's group takes no input for good", "Go", groupLocked(-1), false, false, false, 0,
         "'Go' is disabled: it takes no press now\n"},
        {"covered for good", "Go", nullptr, true, false, false, 0, "'Go' is covered by Cover/Curtain: it takes no press now\n"},
        {"hidden for good", "Go", nullptr, false, false, true, 0, "'Go' is hidden: it takes no press now\n"},
        {"not there", "Gone", nullptr, false, false, false, 0, "nothing visible is called 'Gone'\n"},
    };
    for (const bool playing : {true, false}) {
        for (const auto& c : cases) {
            const std::string name = std::string(playing ? "play, " : "run, ") + c.name;
            testsupport::ResetAll();
            std::ostringstream out, err;
            UIConsole console(out);
            Stage stage;
            if (c.covered) stage.Cover("Cover");
            stage.button->interactable(!c.disabled);
            if (c.hidden) stage.button->gameObject()->AddComponent<engine::CanvasGroup>()->alpha = 0.0f;
            if (c.step) {
                c.step(stage, 0);
                OnEachFrame(stage.canvas->gameObject(), [&stage, &c](int f) { c.step(stage, f); });
            }
            const std::string line = std::string("press ") + c.path + "\n";
            std::string said;
            if (playing) {
                std::istringstream in(line + "quit\n");
                EXPECT_EQ(console.Play(in), 0) << name;
                said = out.str();
            } else {
                EXPECT_EQ(console.RunText(line + "expect Go\n", err), c.clicks == 1 ? 0 : 1) << name << ": " << err.str();
                said = err.str();
            }
            EXPECT_EQ(stage.clicks, c.clicks) << name << ": " << said;
            if (*c.why)
                EXPECT_NE(said.find((playing ? "! " : "fennigo run: line 1: ") + std::string(c.why)), std::string::npos) << name << ": " << said;
            else
                EXPECT_EQ(said.find("takes no press"), std::string::npos) << name << ": " << said;
        }
    }
}

// A screen that comes after a request's slow answer is waited for: the frames while the request
// is under way do not count against the wait's frame budget.
TEST(UIConsole, AnExpectWaitsOutARequestUnderWay) {
    testsupport::ResetAll();
    std::ostringstream out, err;
    UIConsole console(out);
    engine::Canvas* canvas = engine::UIBuilder::CreateCanvas("Upload", 0);
    engine::Text* text = engine::UIBuilder::CreateText("State", canvas->gameObject(), "Uploading data...", {0, 0}, {800, 100});
    // Later than the budgets of the settling before the script and of the expect together.
    // The request goes out with the notice and is answered after more frames than a wait's budget.
    const std::shared_ptr<int> owner = std::make_shared<int>(0);
    int sentAt = -1, frame = 0;
    bool answered = false;
    EventNotifier::AddListener(EventNotifier::Type::UI_DispInformation,
                               EventNotifier::WeakDelegate::Bind(std::weak_ptr<int>(owner), [&](const std::any&) {
                                   engine::WorkerThreads::BeginWork();
                                   sentAt = frame;
                               }));
    OnEachFrame(canvas->gameObject(), [&](int f) {
        frame = f;
        if (sentAt < 0 || answered || f != sentAt + UIConsole::kSettleBudget + 200) return;
        engine::WorkerThreads::EndWork();
        answered = true;
        text->text("Code issued");
    });
    EXPECT_EQ(console.RunText("dialog info \"Sending...\"\nexpect \"Code issued\"\n", err), 0) << err.str();
    if (sentAt >= 0 && !answered) engine::WorkerThreads::EndWork();
}

// A script stops at a key or a text the screen cannot take: the back key with nothing answering it,
// typing with no input field chosen.
TEST(UIConsole, RunFailsAtWhatTheScreenCannotTake) {
    const std::pair<const char*, const char*> cases[] = {
        {"back\n", "fennigo run: line 1: back: nothing on this screen answers the back key\n"},
        {"type hello\n", "fennigo run: line 1: type: no input field is chosen (press one first)\n"},
    };
    for (const auto& [line, said] : cases) {
        testsupport::ResetAll();
        std::ostringstream out, err;
        UIConsole console(out);
        Stage stage;
        EXPECT_EQ(console.RunText(std::string(line) + "press Go\n", err), 1) << line;
        EXPECT_EQ(err.str(), said) << line;
        EXPECT_EQ(stage.clicks, 0) << line;
    }
}

// `refused ACTION` plays an action the screen cannot take now as a finger would, saying why, so
// that the lines after it can check that nothing came of it; it fails when the screen takes the
// action, and words that are no action make the script malformed: nothing of it runs.
TEST(UIConsole, RefusedPlaysWhatTheScreenCannotTake) {
    struct Case {
        const char* name;
        const char* script;
        bool disabled;  // the button
        bool overlaid;  // a button of its own over it, counting its clicks
        int code;
        int clicks, overClicks;
        const char* said;  // in the output (code 0) or the errors
    };
    const Case cases[] = {
        {"disabled button", "refused press Go\nexpect Go\n", true, false, 0, 0, 0,
         "('Go' is disabled: it takes no press now; played as it is)\n"},
        {"the tap lands on what covers it", "refused press Go\n", false, true, 0, 0, 1,
         "('Go' is covered by Over/Lid: it takes no press now; played as it is)\n"},
        {"back key", "refused back\n", false, false, 0, 0, 0, "(back: nothing on this screen answers the back key; played as it is)\n"},
        {"typing", "refused type hello\n", false, false, 0, 0, 0,
         "(type: no input field is chosen (press one first); played as it is)\n"},
        {"a press the button takes", "refused press Go\n", false, false, 1, 0, 0,
         "fennigo run: line 1: refused: the screen takes the press now\n"},
        {"nothing to press", "refused press Gone\n", false, false, 1, 0, 0, "fennigo run: line 1: nothing visible is called 'Gone'\n"},
        {"no action", "press Go\nrefused wait 3\n", false, false, 1, 0, 0,
         "fennigo run: line 2: refused takes an action the screen must refuse: press PATH, type TEXT or back\n"},
    };
    for (const auto& c : cases) {
        testsupport::ResetAll();
        std::ostringstream out, err;
        UIConsole console(out);
        Stage stage;
        stage.button->interactable(!c.disabled);
        int overClicks = 0;
        if (c.overlaid) {
            engine::Canvas* top = engine::UIBuilder::CreateCanvas("Over", 10);
            engine::UIBuilder::CreateButton("Lid", top->gameObject(), "Lid", {0, 0}, {1080, 1920})->onClick.AddListener([&] { ++overClicks; });
        }
        EXPECT_EQ(console.RunText(c.script, err), c.code) << c.name << ": " << err.str();
        EXPECT_EQ(stage.clicks, c.clicks) << c.name;
        EXPECT_EQ(overClicks, c.overClicks) << c.name;
        const std::string said = c.code == 0 ? out.str() : err.str();
        EXPECT_NE(said.find(c.said), std::string::npos) << c.name << ": " << said;
    }
}

// `include` and `run` of a file that is no script say so, without repeating what it holds.
TEST(UIConsole, RunRefusesAFileThatIsNoScript) {
    testsupport::ResetAll();
    const std::string folder = testsupport::TestFolder();
    std::ofstream(folder + "/letter.txt") << "Dear Tama, the garden is lovely.\nexpect Tama\n";
    std::ofstream(folder + "/picture.png", std::ios::binary) << std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    std::ofstream(folder + "/reads.txt") << "# reads a letter\ninclude letter.txt\n";
    std::ofstream(folder + "/shows.txt") << "include picture.png\n";
    for (const char* name : {"letter.txt", "picture.png", "reads.txt", "shows.txt"}) {
        std::ostringstream out, err;
        UIConsole console(out);
        EXPECT_EQ(console.RunFiles({folder + "/" + name}, err), 2) << name;
        const std::string file = std::string(name) == "reads.txt" ? "letter.txt" : std::string(name) == "shows.txt" ? "picture.png" : name;
        EXPECT_EQ(err.str(), "fennigo run: " + folder + "/" + file + " is not a script\n") << name;
    }
}

namespace {

// Gives its lines one at a time, each only once `ready(line number)` holds (checked every few
// milliseconds, for at most a minute), so that a line comes at a known point of the game.
class PacedPlayer : public std::streambuf {
public:
    PacedPlayer(std::vector<std::string> lines, std::function<bool(size_t)> ready)
        : _lines(std::move(lines)), _ready(std::move(ready)) {}

protected:
    int_type underflow() override {
        if (_next >= _lines.size()) return traits_type::eof();
        const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (!_ready(_next) && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        _text = _lines[_next++] + "\n";
        setg(_text.data(), _text.data(), _text.data() + _text.size());
        return traits_type::to_int_type(_text[0]);
    }

private:
    std::vector<std::string> _lines;
    std::function<bool(size_t)> _ready;
    std::string _text;
    size_t _next = 0;
};

}  // namespace

// A guide page that moves on by itself while the player types: the number typed for the old page
// presses nothing, and the new page is printed with its list.
TEST(UIConsole, PlayPressesNoNumberOfAScreenThatHasChangedSince) {
    testsupport::ResetAll();
    std::ostringstream out;
    UIConsole console(out);
    Stage stage;
    engine::Text* page = engine::UIBuilder::CreateText("Page", stage.canvas->gameObject(), "Take a break", {0, 400}, {800, 100});
    engine::Text* clock = engine::UIBuilder::CreateText("Clock", stage.canvas->gameObject(), "0", {0, 600}, {800, 100});
    std::atomic<bool> asked{false}, moved{false};
    OnEachFrame(stage.canvas->gameObject(), [&](int f) {
        if (!asked) return;
        // The page moves on, and a clock keeps the screen from holding still long enough to be drawn again.
        page->text("Choose a resolution");
        clock->text(std::to_string(f));
        moved = true;
    });
    PacedPlayer player({"wait 1", "1", "quit"}, [&](size_t line) {
        if (line == 1) asked = true;
        return line != 1 || moved;
    });
    std::istream in(&player);
    EXPECT_EQ(console.Play(in), 0);
    const std::string shown = out.str();
    EXPECT_EQ(stage.clicks, 0) << shown;
    const size_t refused = shown.find("(the screen changed before 1 was pressed: nothing was pressed; the new list follows)");
    ASSERT_NE(refused, std::string::npos) << shown;
    EXPECT_NE(shown.find("  1) Go  Stage/Go", refused), std::string::npos) << shown;
    EXPECT_NE(shown.find("text   Choose a resolution", refused), std::string::npos) << shown;
}

// Lines typed at once are taken one at a time: the next is read once the one before has played,
// however long the one before took to come.
TEST(UIConsole, PlayReadsNoLineBeforeTheOneBeforeHasPlayed) {
    testsupport::ResetAll();
    std::ostringstream out;
    UIConsole console(out);
    Stage stage;
    std::atomic<int> frames{0};
    OnEachFrame(stage.canvas->gameObject(), [&](int f) { frames = f; });
    int clicksWhenReadOn = -1;
    int startedAt = -1;
    PacedPlayer player({"1", "quit"}, [&](size_t line) {
        if (line == 1) {
            clicksWhenReadOn = stage.clicks;
            return true;
        }
        if (startedAt < 0) startedAt = frames;
        return frames >= startedAt + 3;  // the game runs on meanwhile, asking for the line each frame
    });
    std::istream in(&player);
    EXPECT_EQ(console.Play(in), 0);
    EXPECT_EQ(stage.clicks, 1) << out.str();
    EXPECT_EQ(clicksWhenReadOn, 1);
}

// A press typed while a loading curtain covers the screen waits for the curtain and for the control
// under it to take presses again.
TEST(UIConsole, PlayKeepsAPressTypedUnderTheLoadingCurtain) {
    testsupport::ResetAll();
    std::ostringstream out;
    UIConsole console(out);
    Stage stage;
    stage.Cover("UILoading");
    std::atomic<bool> typed{false};
    int uncoveredAt = -1;
    OnEachFrame(stage.canvas->gameObject(), [&](int f) {
        if (typed && uncoveredAt < 0 && f > 0) {
            uncoveredAt = f + 20;
            stage.button->interactable(false);  // the screen under it is set up again meanwhile
        }
        if (f == uncoveredAt) stage.cover->gameObject()->SetActive(false);
        if (uncoveredAt > 0 && f == uncoveredAt + 30) stage.button->interactable(true);
    });
    PacedPlayer player({"1", "quit"}, [&](size_t line) {
        if (line == 0) typed = true;
        return true;
    });
    std::istream in(&player);
    EXPECT_EQ(console.Play(in), 0);
    EXPECT_NE(out.str().find("(the game is loading: the action waits for it)"), std::string::npos) << out.str();
    EXPECT_EQ(stage.clicks, 1) << out.str();
}

// What play cannot do it says in one line, cut and escaped where it repeats the line typed.
TEST(UIConsole, PlayAnswersWhatItCannotDoInOneLine) {
    testsupport::ResetAll();
    std::ostringstream out;
    UIConsole console(out);
    Stage stage;
    stage.button->interactable(false);
    const std::string longLine = "bogus" + std::string(1 << 20, 'x');
    std::istringstream in("press Go\ntype hello\nback\nquit now\nbogus\xff\xfe\n" + longLine + "\nquit\n");
    EXPECT_EQ(console.Play(in), 0);
    const std::string shown = out.str();
    for (const char* answer : {"! 'Go' is disabled: it takes no press now\n", "! type: no input field is chosen (press one first)\n",
                               "! back: nothing on this screen answers the back key\n", "! quit takes nothing\n",
                               "! unknown command 'bogus\\xff\\xfe' (help lists the actions)\n"})
        EXPECT_NE(shown.find(answer), std::string::npos) << answer;
    const size_t cut = shown.find("! unknown command 'bogusxxx");
    ASSERT_NE(cut, std::string::npos);
    const std::string line = shown.substr(cut, shown.find('\n', cut) - cut);
    EXPECT_LT(line.size(), 600u);
    EXPECT_NE(line.find("bytes more)"), std::string::npos) << line;
    EXPECT_EQ(stage.clicks, 0);
}

// While the player thinks, a screen that changes only in numbers is not drawn again: a number that
// keeps running (a distance walked, a metre every ten frames) is left for `show` and the next
// drawing, and a number that steps once and holds (points paid) is printed on its line, under the
// line that captions it.
TEST(UIConsole, PlayPrintsANumberThatStepsAndHoldsNotOneThatRuns) {
    testsupport::ResetAll();
    std::ostringstream out;
    UIConsole console(out);
    Stage stage;
    engine::Text* distance = engine::UIBuilder::CreateText("Distance", stage.canvas->gameObject(), "0 m", {0, 400}, {800, 100});
    engine::UIBuilder::CreateText("Caption", stage.canvas->gameObject(), "Points", {0, 300}, {800, 100});
    engine::Text* points = engine::UIBuilder::CreateText("Points", stage.canvas->gameObject(), "100", {0, 200}, {800, 100});
    std::atomic<bool> walking{false};
    std::atomic<int> metres{0}, paidAt{-1}, frames{0};
    OnEachFrame(stage.canvas->gameObject(), [&](int f) {
        frames = f;
        if (!walking) return;
        if (f % 10 == 0 && metres < 30) distance->text(std::to_string(++metres) + " m");
        if (metres == 10 && paidAt < 0) paidAt = f, points->text("150");
    });
    // The player types `show` once the points have held for two seconds and the walk has gone on.
    PacedPlayer player({"wait 1", "show", "quit"}, [&](size_t line) {
        if (line == 1) walking = true;
        return line != 1 || (paidAt >= 0 && frames > paidAt + 120 && metres >= 25);
    });
    std::istream in(&player);
    console.echoInput = true;
    EXPECT_EQ(console.Play(in), 0);
    const std::string shown = out.str();
    const size_t showAt = shown.find("> show\n");
    ASSERT_NE(showAt, std::string::npos) << shown;
    const std::string between = shown.substr(0, showAt);
    EXPECT_TRUE(between.ends_with("\n  text   Points\n  text   150\n")) << shown;
    for (const char* line : {"text   5 m\n", "text   12 m\n", "text   20 m\n"}) EXPECT_EQ(between.find(line), std::string::npos) << line << shown;
    // `show` prints the walk as it stands.
    std::smatch walked;
    const std::string after = shown.substr(showAt);
    ASSERT_TRUE(std::regex_search(after, walked, std::regex("  text   ([0-9]+) m\n"))) << shown;
    EXPECT_GE(std::stoi(walked[1]), 25) << shown;
}

// A number typed in play names the control of that number in the list, also where a control's
// label is that number (which is pressed by its path); a number the list does not have presses
// nothing.
TEST(UIConsole, PlayPressesTheListedControlOfANumberNotOneLabelledWithIt) {
    testsupport::ResetAll();
    std::ostringstream out;
    UIConsole console(out);
    engine::Canvas* board = engine::UIBuilder::CreateCanvas("Board", 0);
    int clicks[3] = {0, 0, 0};
    const char* labels[3] = {"3", "1", "Go"};  // listed as 1), 2), 3)
    for (int i = 0; i < 3; ++i)
        engine::UIBuilder::CreateButton("Key" + std::to_string(i), board->gameObject(), labels[i], {0, 600.0f - 300.0f * i}, {300, 110})
            ->onClick.AddListener([&clicks, i] { ++clicks[i]; });
    std::istringstream in("1\n3\npress 2\n10\npress Board/Key1\nquit\n");
    EXPECT_EQ(console.Play(in), 0);
    const std::string shown = out.str();
    EXPECT_NE(shown.find("  1) 3  Board/Key0\n  2) 1  Board/Key1\n  3) Go  Board/Key2\n"), std::string::npos) << shown;
    EXPECT_EQ(clicks[0], 1) << shown;
    EXPECT_EQ(clicks[1], 2) << shown;
    EXPECT_EQ(clicks[2], 1) << shown;
    EXPECT_NE(shown.find("! there is no control 10\n"), std::string::npos) << shown;
}

// What the game tells by its refusal sound alone, or not at all, the console says in one line,
// with the reason where the game gives one; `expect-said` counts those lines.
TEST(UIConsole, SaysTheGamesRefusalsAndPressesThatDidNothing) {
    testsupport::ResetAll();
    std::ostringstream out, err;
    UIConsole console(out);
    engine::Canvas* shop = engine::UIBuilder::CreateCanvas("Shop", 0);
    engine::UIBuilder::CreateButton("Buy", shop->gameObject(), "Buy", {0, 300}, {300, 110})
        ->onClick.AddListener([] { PlayerNotice::Refuse(PlayerNotice::ShortOf(PaymantType::Point)); });
    engine::UIBuilder::CreateButton("Tab", shop->gameObject(), "Tab", {0, 0}, {300, 110})->onClick.AddListener([] { PlayerNotice::Refuse(); });
    engine::UIBuilder::CreateButton("Photo", shop->gameObject(), "Photo", {0, -300}, {300, 110})
        ->onClick.AddListener([] { PlayerNotice::Ignored("a video is being recorded"); });
    EXPECT_EQ(console.RunText("press Buy\nexpect-said 1 \"refused: not enough points\"\npress Tab\nexpect-said 2 refused\n"
                              "press Photo\nexpect-said 1 \"the press did nothing: a video is being recorded\"\n"
                              "expect-said 1 tickets\n",
                              err),
              1);
    EXPECT_EQ(err.str(), "fennigo run: line 7: expected 1 lines said with 'tickets', found 0\n");
    const std::string said = out.str();
    for (const char* line : {"(refused: not enough points)\n", "(refused)\n", "(the press did nothing: a video is being recorded)\n"})
        EXPECT_NE(said.find(line), std::string::npos) << line << said;
}

// A drag is answered as a press is: on a surface hidden from the screen (a throw surface faded out
// over the results' button) it says so and nothing beneath it is touched, and the list does not
// offer such a surface.
TEST(UIConsole, PlayAnswersADragOnAHiddenSurfaceAndDoesNotListIt) {
    testsupport::ResetAll();
    std::ostringstream out;
    UIConsole console(out);
    Stage stage;
    engine::Button* surface = engine::UIBuilder::CreateButton("ThrowRangeButton", stage.canvas->gameObject(), "", {0, 0}, {1080, 1920});
    auto* group = surface->gameObject()->AddComponent<engine::CanvasGroup>();
    group->alpha = 0.0f;
    std::istringstream in("drag ThrowRangeButton 0 0 1\nquit\n");
    EXPECT_EQ(console.Play(in), 0);
    const std::string shown = out.str();
    EXPECT_NE(shown.find("! 'ThrowRangeButton' is hidden: it takes no drag now\n"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("(throws)"), std::string::npos) << shown;
    EXPECT_EQ(stage.clicks, 0) << shown;
}
