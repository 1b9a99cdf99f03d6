#include "ui/UIConsole.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <thread>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "content/AssetBundleLoader.h"
#include "content/text/TextData.h"
#include "ui/BackgroundWork.h"
#include "engine/assets/DataAssets.h"
#include "core/AndroidBackKey.h"
#include "core/EventNotifier.h"
#include "core/sound/PlayerNotice.h"
#include "core/fpsViewer.h"
#include "engine/DebugLogManager.h"
#include "engine/Engine.h"
#include "engine/ar/ARPlanes.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/WorkerThreads.h"
#include "engine/Input.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Microphone.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIScreen.h"
#include "ui/ConsoleItemMenu.h"
#include "ui/ReadableNames.h"
#include "ui/UICommon.h"

namespace Morvane {

namespace {

using Type = EventNotifier::Type;

// Actions after which the game is given frames to answer (waits, checks and `show` take none).
// A key held down keeps acting until it is let go: it gets the one frame that puts it down, and
// the screen settles after the release instead (it may change for as long as the key is held).
bool HoldsKey(const engine::UIScriptCommand& c) {
    return c.kind == engine::UIScriptCommand::Kind::Host && c.name == "key" && c.args.size() == 2 && c.args[1] == "down";
}

bool Acts(const engine::UIScriptCommand& c) {
    using K = engine::UIScriptCommand::Kind;
    if (HoldsKey(c)) return false;
    return c.kind == K::Press || c.kind == K::Drag || c.kind == K::Type || c.kind == K::Back || c.kind == K::Host;
}

// Commands that name something on the screen, which may still be on its way, and log lines,
// sounds or a turn expected of work that may still be under way (a load behind a scripted wait).
bool SeeksOnScreen(const engine::UIScriptCommand& c) {
    using K = engine::UIScriptCommand::Kind;
    return c.kind == K::Expect || c.kind == K::Drag || c.kind == K::Type ||
           (c.kind == K::Host && (c.name == "expect-logged" || c.name == "expect-sound" || c.name == "expect-said" ||
                                  c.name == "expect-facing"));
}

// The screen with each run of digits written as "#": screens alike in it differ only in numbers.
std::string WithoutNumbers(const std::string& screen) {
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    std::string out;
    for (size_t i = 0; i < screen.size(); ++i)
        if (!digit(screen[i])) out += screen[i];
        else if (i == 0 || !digit(screen[i - 1])) out += '#';
    return out;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(std::move(line));
    return lines;
}

// Where a control stands and how much of it shows: a press waits until they hold still for a frame
// (a window sliding in, a dialog fading in takes no press yet).
struct ControlState {
    glm::vec2 centre{0.0f};
    float alpha = 0.0f;
    bool operator==(const ControlState&) const = default;
};

// One object is the other or holds it: a press on either reaches the same control.
bool Related(const engine::GameObject* a, const engine::GameObject* b) {
    for (const engine::GameObject* o = a; o; o = o->parent())
        if (o == b) return true;
    for (const engine::GameObject* o = b; o; o = o->parent())
        if (o == a) return true;
    return false;
}

// Why the control at `path` takes no press (or, `drag`, no drag) now; empty when a finger on its
// centre reaches it. A drag is not looked at for what covers its centre: a surface may read the
// finger anywhere on the screen, and a swipe begun on a button of a panel is the panel's.
std::string WhyNoTouch(const std::string& path, ControlState& state, bool drag = false) {
    const std::string takes = drag ? "drag" : "press";
    std::string why;
    engine::GameObject* object = engine::UIScreen::Find(path, &why);
    if (!object) return why;
    if (!engine::UIScreen::CentreOf(*object, state.centre)) return "'" + path + "' is not a UI object";
    const engine::UIElement group = engine::UITree::GroupState(*object);
    state.alpha = group.alpha;
    if (!object->activeInHierarchy() || group.alpha <= 0.0f) return "'" + path + "' is hidden: it takes no " + takes + " now";
    if (auto* control = object->GetComponent<engine::Selectable>();
        control && control->isActiveAndEnabled() && (!control->IsInteractable() || !group.interactable))
        return "'" + path + "' is disabled: it takes no " + takes + " now";
    if (drag) return {};
    engine::GameObject* hit = engine::EventSystem::Raycast(state.centre);
    if (!hit) return "nothing at '" + path + "' takes a press";
    if (!Related(hit, object)) return "'" + path + "' is covered by " + engine::UIScreen::PathOf(*hit) + ": it takes no press now";
    return {};
}


bool InputFieldChosen() {
    for (const auto& item : engine::UIScreen::Items())
        if (auto* field = item.kind == engine::UIScreenItem::Kind::InputField ? item.object->GetComponent<engine::InputField>() : nullptr;
            field && field->isFocused())
            return true;
    return false;
}

// Why the screen cannot take the action now; empty when it can (a press whose control a finger
// reaches, typing into a chosen input field, the back key with a screen answering it).
std::string WhyUntaken(const engine::UIScriptCommand& c, ControlState& state) {
    using K = engine::UIScriptCommand::Kind;
    if (c.kind == K::Press || c.kind == K::Drag) return WhyNoTouch(c.path, state, c.kind == K::Drag);
    if (c.kind == K::Type && !InputFieldChosen()) return "type: no input field is chosen (press one first)";
    if (c.kind == K::Back && AndroidBackKey::AndroidBackKeyEvent.Count() == 0)
        return "back: nothing on this screen answers the back key";
    return {};
}

// The action of `refused press PATH|type TEXT|back`; none (and why) for other words.
std::optional<engine::UIScriptCommand> RefusedAction(const engine::UIScriptCommand& c, std::string* error) {
    std::string line;
    for (const auto& word : c.args) {
        line += '"';
        for (const char ch : word) {
            if (ch == '"' || ch == '\\') line += '\\';
            line += ch;
        }
        line += "\" ";
    }
    using K = engine::UIScriptCommand::Kind;
    auto action = engine::UIScript::ParseLine(line, c.line, nullptr);
    if (action && (action->kind == K::Press || action->kind == K::Type || action->kind == K::Back)) return action;
    *error = "refused takes an action the screen must refuse: press PATH, type TEXT or back";
    return std::nullopt;
}

// A line of a message that repeats what it was given (a script line, a name): cut to a length a
// terminal shows, bytes that are no UTF-8 written as "\xNN", control characters escaped.
constexpr size_t kEchoLimit = 500;

size_t Utf8Length(const std::string& text, size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const size_t length = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 0;
    if (length == 0 || (length == 2 && lead < 0xC2) || at + length > text.size()) return 0;
    for (size_t i = 1; i < length; ++i)
        if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) return 0;
    return length;
}

// UTF-8 without NUL bytes.
bool IsText(const std::string& text) {
    for (size_t i = 0; i < text.size();) {
        const size_t length = text[i] == '\0' ? 0 : Utf8Length(text, i);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

std::string EchoLine(const std::string& text) {
    std::string out;
    size_t inLine = 0;
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '\n') {
            out += '\n';
            inLine = 0;
            ++i;
            continue;
        }
        if (inLine >= kEchoLimit) {
            const size_t end = std::min(text.find('\n', i), text.size());
            out += "... (" + std::to_string(end - i) + " bytes more)";
            i = end;
            continue;
        }
        if (const size_t length = Utf8Length(text, i)) {
            out.append(text, i, length);
            i += length;
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", static_cast<unsigned char>(text[i]));
            out += buf;
            ++i;
        }
        ++inLine;
    }
    return engine::UIScreen::Printable(out);
}

// The host's commands, for telling a script from a file that is none.
constexpr const char* kHostCommands[] = {
    "dialog", "expect-answer", "expect-logged", "expect-sound", "expect-said", "expect-scene", "frame-rate", "seed", "ar-plane",
    "microphone", "open-scene", "volume", "key", "expect-debug-window", "expect-position", "expect-facing",
    "expect-image", "expect-text", "menu", "include", "refused"};

bool KnownCommand(const engine::UIScriptCommand& c) {
    if (c.kind != engine::UIScriptCommand::Kind::Host) return true;
    return std::any_of(std::begin(kHostCommands), std::end(kHostCommands), [&](const char* name) { return c.name == name; });
}

// The component T of the object a check names first; none: null, and why ("COMMAND: PATH is no KIND").
template <class T>
T* CheckedComponent(const engine::UIScriptCommand& c, const char* kind, std::string* error) {
    std::string why;
    engine::GameObject* object = engine::UIScreen::Find(c.args[0], &why);
    T* component = object ? object->GetComponent<T>() : nullptr;
    if (!component) *error = c.name + ": " + (object ? c.args[0] + " is no " + kind : why);
    return component;
}

}  // namespace

UIConsole::UIConsole(std::ostream& out) : _out(out) {
    _driver.out = &out;
    _frameSeconds = engine::Engine::FrameDelta();  // one Engine::Tick()
    AssetBundleLoader::Init();
    // The text table, in English.
    if (auto table = AssetBundleLoader::LoadAsset<engine::TableAsset>("text_param", "TextParam"))
        if (auto texts = ReadTableAsset<TextParamSO>(table->data(), "TextParam")) TextData::Init(Language::en, *texts);
    UICommon::CreateEventSystem();
    bool created = false;
    UICommon::Create([&](engine::GameObject*) { created = true; });
    for (int frame = 0; frame < 600 && !created; ++frame) engine::Engine::Tick();
    engine::Engine::Tick();  // the dialogs start listening
    Listen();
}

UIConsole::UIConsole(std::ostream& out, std::function<void()> frame) : _out(out) {
    _driver.out = &out;
    // A worker thread's request (a voice being recognised) runs in real time: the frame after it
    // waits until the worker has its answer, so the game takes it on the next frame however long
    // a busy machine takes over it.
    _driver.frame = [frame = std::move(frame)] {
        frame();
        while (engine::WorkerThreads::WorkInFlight() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
    Listen();
}

void UIConsole::Listen() {
    UseReadableNames();
    _driver.frame = [this, frame = std::move(_driver.frame)] {
        frame();
        ++_framesRun;
    };
    _logSink = engine::Log::AddSink([this](const engine::LogLine& line) {
        std::lock_guard lock(_loggedLock);
        _logged.emplace_back(line.text);
    });
    _driver.host = [this](const engine::UIScriptCommand& c, std::string* e) { return Host(c, e); };
    // What the game tells by a sound alone, or not at all, is said here in words.
    PlayerNotice::SetListener([this](const std::string& line) {
        _said.push_back(line);
        _out << "(" << engine::UIScreen::Printable(line) << ")\n";
    });
    EventNotifier::AddListener(Type::UI_OnOutYesNoDialog,
                               EventNotifier::WeakDelegate::Bind(std::weak_ptr<int>(_owner), [this](const std::any& a) {
                                   if (const bool* b = std::any_cast<bool>(&a)) {
                                       _lastAnswer = *b;
                                       _out << "answer: " << (*b ? "yes" : "no") << "\n";
                                   }
                               }));
}

UIConsole::~UIConsole() {
    PlayerNotice::SetListener(nullptr);
    engine::Log::RemoveSink(_logSink);
}

bool UIConsole::Host(const engine::UIScriptCommand& c, std::string* error) {
    if (!KnownCommand(c)) {
        *error = "unknown command '" + c.name + "'";
        return false;
    }
    if (c.name == "dialog" && c.args.size() == 2) {
        static const std::pair<const char*, Type> kinds[] = {{"yesno", Type::UI_DispYesNoDialog},
                                                             {"popup", Type::UI_DispPopUpDialog},
                                                             {"info", Type::UI_DispInformation}};
        for (const auto& [name, type] : kinds)
            if (c.args[0] == name) {
                EventNotifier::Notify(type, c.args[1]);
                return true;
            }
        *error = "dialog kinds are yesno, popup and info";
        return false;
    }
    if (c.name == "expect-answer" && c.args.size() == 1 && (c.args[0] == "yes" || c.args[0] == "no")) {
        bool want = c.args[0] == "yes";
        if (_lastAnswer == want) return true;
        *error = "expected the answer " + c.args[0] + ", got " + (!_lastAnswer ? "none" : *_lastAnswer ? "yes" : "no");
        return false;
    }
    if ((c.name == "expect-logged" || c.name == "expect-sound" || c.name == "expect-said") && c.args.size() == 2) {
        int want = -1;
        const bool atLeast = c.args[0].ends_with('+');  // "N+": N or more
        try {
            want = std::stoi(c.args[0]);
        } catch (const std::exception&) {
        }
        const bool sound = c.name == "expect-sound";
        if (want < 0) {
            *error = c.name + " takes a count (N or N+) and " + (sound ? "a sound's name" : "a text");
            return false;
        }
        auto containing = [&](const std::vector<std::string>& lines) {
            return static_cast<size_t>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
                return line.find(c.args[1]) != std::string::npos;
            }));
        };
        size_t count = 0;
        if (c.name == "expect-logged") {
            std::lock_guard lock(_loggedLock);
            count = containing(_logged);
        } else if (c.name == "expect-said") {
            count = containing(_said);
        } else {
            count = engine::AudioPlayLog::Played(c.args[1]).size();
        }
        if (count == static_cast<size_t>(want) || (atLeast && count > static_cast<size_t>(want))) return true;
        const char* what = sound ? " plays of the sound '" : c.name == "expect-said" ? " lines said with '" : " log lines with '";
        *error = "expected " + c.args[0] + what + c.args[1] + "', found " + std::to_string(count);
        return false;
    }
    if (c.name == "expect-scene" && c.args.size() == 1) {
        const std::string scene = engine::SceneManager::GetActiveScene().name();
        if (scene.starts_with(c.args[0])) return true;
        *error = "expected the scene " + c.args[0] + "..., the scene is " + scene;
        return false;
    }
    if (c.name == "frame-rate" && c.args.size() == 1) {
        int rate = 0;
        try {
            rate = std::stoi(c.args[0]);
        } catch (const std::exception&) {
        }
        if (rate < 1 || rate > 240 || !setFrameSeconds) {
            *error = setFrameSeconds ? "frame-rate takes frames a second, 1 to 240" : "frame-rate needs the booted game";
            return false;
        }
        _frameSeconds = 1.0f / static_cast<float>(rate);
        setFrameSeconds(_frameSeconds);
        return true;
    }
    if (c.name == "seed" && c.args.size() == 1) {
        // The game's random source restarted from a known state, so that what follows plays the
        // same on every run (the frames before it depend on how fast the loads came).
        unsigned long seed = 0;
        try {
            size_t used = 0;
            seed = std::stoul(c.args[0], &used);
            if (used != c.args[0].size()) throw std::invalid_argument(c.args[0]);
        } catch (const std::exception&) {
            *error = "seed takes a whole number";
            return false;
        }
        engine::Random::InitState(static_cast<uint32_t>(seed));
        return true;
    }
    if (c.name == "ar-plane" && c.args.size() == 3) {
        // A level floor the device's AR facility has found, centred at (x, y, z).
        glm::vec3 centre{0.0f};
        try {
            for (int i = 0; i < 3; ++i) centre[i] = std::stof(c.args[i]);
        } catch (const std::exception&) {
            *error = "ar-plane takes the floor's centre: X Y Z";
            return false;
        }
        engine::ARPlanes::Add(centre, glm::vec3(0.0f, 1.0f, 0.0f));
        return true;
    }
    if (c.name == "microphone" && c.args.size() == 1) {
        if (engine::Microphone::QueueWav(c.args[0])) return true;
        *error = "microphone: cannot read the sound " + c.args[0];
        return false;
    }
    if (c.name == "open-scene" && c.args.size() == 1) {
        // A developer opening a scene by name, replacing what is loaded (the test scenes' start).
        // A scene of the content ("scene_<name in lower case>") opens as the game opens its
        // scenes, its package and their dependencies first.
        const std::string& scene = c.args[0];
        if (AssetBundleLoader::HasScenePackage(scene)) {
            AssetBundleLoader::LoadSceneAsync(scene, nullptr, false, "");
            return true;
        }
        if (engine::SceneManager::LoadScene(scene)) return true;
        *error = "open-scene: no scene named " + c.args[0];
        return false;
    }
    if (c.name == "volume" && c.args.size() == 1) {
        // The device's volume keys: the master volume, 0 to 1.
        float volume = -1.0f;
        try {
            volume = std::stof(c.args[0]);
        } catch (const std::exception&) {
        }
        if (volume < 0.0f || volume > 1.0f) {
            *error = "volume takes the master volume, 0 to 1";
            return false;
        }
        engine::AudioListener::volume(volume);
        return true;
    }
    if (c.name == "key" && (c.args.size() == 1 || c.args.size() == 2)) {
        const engine::KeyCode key = engine::Input::KeyFromName(c.args[0]);
        const std::string how = c.args.size() == 2 ? c.args[1] : "press";
        if (key == engine::KeyCode::None || (how != "press" && how != "down" && how != "up")) {
            *error = "key takes a key name (A, UpArrow, Space ...) and press, down or up";
            return false;
        }
        if (how == "press") engine::Input::QueueKeyPress(key);
        else if (how == "down") engine::Input::QueueKeyDown(key);
        else engine::Input::QueueKeyUp(key);
        return true;
    }
    if (c.name == "expect-debug-window" && c.args.size() == 2 && (c.args[1] == "shown" || c.args[1] == "hidden")) {
        // The developer windows drawn over the game (not UI canvases): the on-screen log, the
        // frame-rate overlay.
        std::optional<bool> shown;
        if (c.args[0] == "log" && DebugLogManager::Instance()) shown = DebugLogManager::Instance()->isShow;
        if (c.args[0] == "fps" && fpsViewer::Instance()) shown = fpsViewer::Instance()->isShow;
        if (shown && *shown == (c.args[1] == "shown")) return true;
        *error = !shown ? "expect-debug-window: no " + c.args[0] + " window in the scene (log or fps)"
                        : "the " + c.args[0] + " window is " + (*shown ? "shown" : "hidden");
        return false;
    }
    if (c.name == "expect-position" && c.args.size() == 4) {
        // Where an object of the scenes stands (world position, to the centimetre).
        glm::vec3 want{0.0f};
        try {
            for (int i = 0; i < 3; ++i) want[i] = std::stof(c.args[static_cast<size_t>(i) + 1]);
        } catch (const std::exception&) {
            *error = "expect-position takes an object's path and X Y Z";
            return false;
        }
        std::string why;
        engine::GameObject* object = engine::UIScreen::Find(c.args[0], &why);
        if (!object) {
            *error = "expect-position: " + why;
            return false;
        }
        const glm::vec3 at = object->transform()->position();
        if (glm::length(at - want) <= kPositionTolerance) return true;
        std::ostringstream text;
        text << c.args[0] << " stands at " << at.x << " " << at.y << " " << at.z;
        *error = text.str();
        return false;
    }
    if (c.name == "expect-facing" && c.args.size() == 2) {
        // Whether an object looks at another, seen from above (a pet turned to the camera).
        std::string why;
        engine::GameObject* object = engine::UIScreen::Find(c.args[0], &why);
        engine::GameObject* target = object ? engine::UIScreen::Find(c.args[1], &why) : nullptr;
        if (!target) {
            *error = "expect-facing: " + why;
            return false;
        }
        const glm::vec3 forward = object->transform()->forward();
        const glm::vec3 toward = target->transform()->position() - object->transform()->position();
        const glm::vec2 a(forward.x, forward.z), b(toward.x, toward.z);
        if (glm::length(a) < 1e-4f || glm::length(b) < 1e-4f) {
            *error = c.args[0] + " and " + c.args[1] + " give no direction seen from above";
            return false;
        }
        const float degrees = glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f)));
        if (degrees <= kFacingTolerance) return true;
        std::ostringstream text;
        text << c.args[0] << " looks " << std::lround(degrees) << " degrees away from " << c.args[1];
        *error = text.str();
        return false;
    }
    if (c.name == "expect-image" && c.args.size() == 2) {
        // The picture an image shows: its sprite, by name.
        auto* image = CheckedComponent<engine::Image>(c, "image", error);
        if (!image) return false;
        const std::string shown = image->sprite ? image->sprite->name() : std::string("no sprite");
        if (shown == c.args[1]) return true;
        *error = c.args[0] + " shows " + shown;
        return false;
    }
    if (c.name == "expect-text" && c.args.size() == 2) {
        // What a text shows, also one that belongs to a control (a count on a button).
        auto* text = CheckedComponent<engine::Text>(c, "text", error);
        if (!text) return false;
        if (!text->isActiveAndEnabled()) {
            *error = c.args[0] + " is not shown";
            return false;
        }
        if (text->text() == c.args[1]) return true;
        *error = c.args[0] + " shows \"" + engine::UIScreen::Printable(text->text()) + "\"";
        return false;
    }
    if (c.name == "menu" && c.args.size() == 1 && c.args[0] == "food") {
        ConsoleItemMenu::Open(nullptr);
        return true;
    }
    *error = "wrong arguments for " + c.name;
    return false;
}

std::string UIConsole::Look(const std::string& screen) const { return _playing ? WithoutNumbers(screen) : screen; }

int UIConsole::FramesOf(float seconds) const {
    return std::max(kShownFrames, static_cast<int>(std::lround(seconds / std::max(_frameSeconds, 1e-3f))));
}

bool UIConsole::Settle(const std::function<bool()>& until, const std::string* before, float lookSeconds) {
    std::string shown = engine::UIScreen::Render();
    std::string last = Look(shown);
    const std::string first = before ? Look(*before) : last;
    // In play a quiet spell and the bound after an action are the game's own seconds.
    const int quietFrames = !_playing ? kQuietFrames : FramesOf(until ? lookSeconds : kPlayQuietSeconds);
    const int budget = !_playing || until ? kSettleBudget : std::min(kSettleBudget, FramesOf(kPlaySettleSeconds));
    int still = 0;
    // Frames while work runs off the main thread (a web request, a save, a file read) take as long
    // as that work takes in real time: they do not count against the budget, only against a guard
    // that catches a hang.
    int counted = 0;
    for (int frames = 0; counted < budget && still < quietFrames && frames < kHangGuard; ++frames) {
        _driver.frame();
        const bool transferring = TransfersInFlight();
        if (!OffThreadWorkRunning()) ++counted;
        // Background work (save jobs, package reads, transfers) keeps a quiet screen from counting
        // as settled while it waits for something that has not shown yet: always when looking for
        // a screen (checked every frame, so nothing is overrun), and after an action only until
        // the screen first changes. Work the game does behind a screen that has already come
        // (a scene loading while timed pages show) must not run the script past those pages.
        const bool waiting = BackgroundWorkPending() && (until || last == first);
        // Worker threads get on with their loads; a transfer in flight is given more real time.
        std::this_thread::sleep_for(std::chrono::milliseconds(transferring ? 10 : 1));
        if (until && until()) return true;
        std::string screen = engine::UIScreen::Render();
        std::string now = Look(screen);
        if (_playing && now != last && still >= ShownFrames()) ShowPassing(shown);  // a screen the player saw go by
        still = now == last && !waiting ? still + 1 : now == last ? still : 0;
        last = std::move(now);
        shown = std::move(screen);
    }
    if (until) return false;
    // In play, a screen still on the move after the bound is drawn as it stands, and the game runs on.
    if (still < quietFrames && !_playing) _out << "(the screen is still changing after " << kSettleBudget << " frames)\n";
    if (still >= quietFrames) _settledAt = _framesRun;
    return still >= quietFrames;
}

bool UIConsole::Execute(const engine::UIScriptCommand& c, std::string* error) {
    using K = engine::UIScriptCommand::Kind;
    // A press waits until its control can take it: there, shown, enabled, not covered, holding
    // still (as it stood a frame before, or on a screen that has settled); what the screen cannot
    // take (a control still hidden, disabled or covered once the screen has settled, no input
    // field chosen, nothing answering the back key) fails in one line. A control that keeps
    // moving is pressed as it is once the screen has settled. Only `refused ACTION` plays an
    // action the screen cannot take, and fails when it could.
    const bool quiet = _settledAt == _framesRun;  // no frame has run since the screen settled
    if (c.kind == K::Host && c.name == "refused") {
        // An action the screen must not take now (a button resting, a key the screen ignores),
        // played as a finger would so that the lines after it can check that nothing happened.
        const auto action = RefusedAction(c, error);
        if (!action) return false;
        ControlState state;
        const std::string why = WhyUntaken(*action, state);
        if (why.empty()) {
            *error = "refused: the screen takes the " + action->name + " now";
            return false;
        }
        _out << "(" << EchoLine(why) << "; played as it is)\n";
        const std::string before = engine::UIScreen::Render();
        if (!_driver.Execute(*action, error)) return false;
        Settle(nullptr, &before);
        return true;
    }
    if (c.kind == K::Press || c.kind == K::Drag) {
        // A drag waits for its surface as a press waits for its control, and is refused alike.
        std::optional<ControlState> seen;
        bool moving = false;
        auto ready = [&] {
            ControlState now;
            *error = WhyNoTouch(c.path, now, c.kind == K::Drag);
            moving = error->empty() && !(quiet && !seen) && seen != now;
            seen = now;
            return error->empty() && !moving;
        };
        if (!ready() && !Settle(ready, nullptr, kPlayPressSeconds) && !moving) return false;
        const std::string before = engine::UIScreen::Render();
        if (!_driver.Execute(c, error)) return false;
        Settle(nullptr, &before);
        return true;
    }
    // Typing waits for an input field to be chosen; the back key is refused at once when nothing
    // answers it.
    if (c.kind == K::Type || c.kind == K::Back) {
        ControlState unused;
        const std::string why = WhyUntaken(c, unused);
        if (!why.empty() && !(c.kind == K::Type && Settle(InputFieldChosen, nullptr, kPlayPressSeconds))) {
            *error = why;
            return false;
        }
    }
    // A screen that is not there yet may still be on its way (a slow machine can make a quiet
    // spell look settled): an expectation, or a control to drag or type into, is looked for
    // frame by frame until it is there or the screen settles again without it (a press has waited
    // for its control above).
    std::string before = engine::UIScreen::Render();
    if (!_driver.Execute(c, error)) {
        if (!SeeksOnScreen(c)) return false;
        const bool found = Settle([&] {
            error->clear();
            before = engine::UIScreen::Render();
            return _driver.Execute(c, error);
        });
        if (!found || c.kind == K::Expect) return found;
    }
    if (HoldsKey(c)) _driver.frame();
    else if (Acts(c)) Settle(nullptr, &before);
    return true;
}

int UIConsole::RunText(const std::string& script, std::ostream& err) {
    std::string error;
    auto commands = engine::UIScript::Parse(script, &error);
    if (!commands) {
        err << "fennigo run: " << EchoLine(error) << "\n";
        return 1;
    }
    return RunScripts({{"", std::move(*commands)}}, err);
}

int UIConsole::RunFiles(const std::vector<std::string>& paths, std::ostream& err) {
    std::vector<Script> scripts;
    for (const auto& path : paths)
        if (const int code = LoadFile(path, 0, scripts, err)) return code;
    return RunScripts(scripts, err);
}

int UIConsole::LoadFile(const std::string& path, int depth, std::vector<Script>& scripts, std::ostream& err) {
    std::error_code ec;
    std::ifstream in(path);
    if (!std::filesystem::is_regular_file(path, ec) || !in) {
        err << "fennigo run: cannot read " << path << "\n";
        return 2;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string where = path + ": ";
    std::string error;
    auto commands = engine::UIScript::Parse(ss.str(), &error);
    // Another kind of file (a picture, a text of words) is told apart by its bytes or its first
    // line; what it holds is not repeated.
    if (!IsText(ss.str()) || (commands && !commands->empty() && !KnownCommand(commands->front()))) {
        err << "fennigo run: " << EchoLine(path) << " is not a script\n";
        return 2;
    }
    if (!commands) {
        err << "fennigo run: " << EchoLine(where + error) << "\n";
        return 1;
    }
    // The lines before an include, the included script, then the lines after it.
    scripts.emplace_back(where, std::vector<engine::UIScriptCommand>{});
    for (auto& c : *commands) {
        // A sound fed to the microphone is named relative to its script, like an include.
        if (c.kind == engine::UIScriptCommand::Kind::Host && c.name == "microphone" && c.args.size() == 1)
            c.args[0] = (std::filesystem::path(path).parent_path() / c.args[0]).string();
        if (c.kind != engine::UIScriptCommand::Kind::Host || c.name != "include") {
            scripts.back().second.push_back(std::move(c));
            continue;
        }
        if (c.args.size() != 1 || depth >= kIncludeDepth) {
            err << "fennigo run: " << where << "line " << c.line << ": "
                << (c.args.size() != 1 ? "include takes one file" : "includes nested too deep") << "\n";
            return 1;
        }
        const std::filesystem::path included = std::filesystem::path(path).parent_path() / c.args[0];
        if (const int code = LoadFile(included.string(), depth + 1, scripts, err)) return code;
        scripts.emplace_back(where, std::vector<engine::UIScriptCommand>{});
    }
    return 0;
}

int UIConsole::RunScripts(const std::vector<Script>& scripts, std::ostream& err) {
    std::string error;
    // A `refused` line whose words are no action is malformed like any other: nothing runs.
    for (const auto& [where, commands] : scripts)
        for (const auto& c : commands)
            if (c.kind == engine::UIScriptCommand::Kind::Host && c.name == "refused" && !RefusedAction(c, &error)) {
                err << "fennigo run: " << EchoLine(where + "line " + std::to_string(c.line) + ": " + error) << "\n";
                return 1;
            }
    Settle();
    size_t count = 0;
    for (const auto& [where, commands] : scripts) {
        for (const auto& c : commands) {
            // The player quit the game (its exit question answered yes): nothing more is played.
            if (engine::Engine::QuitRequested()) {
                err << "fennigo run: " << EchoLine(where + "line " + std::to_string(c.line) + ": the game has quit before this line") << "\n";
                return 1;
            }
            if (!Execute(c, &error)) {
                err << "fennigo run: " << EchoLine(where + "line " + std::to_string(c.line) + ": " + error) << "\n";
                return 1;
            }
        }
        count += commands.size();
    }
    if (engine::Engine::QuitRequested()) _out << "(the game has quit)\n";
    _out << "script passed (" << count << " actions)\n";
    return 0;
}

namespace {

// The drags the game's surfaces want, by object name (and a part of its path): what the player
// would do with a finger. Some read the finger anywhere on the screen, so nothing of them shows.
struct DragHint {
    const char* object;
    const char* within;  // a part of the path, or empty
    const char* args;
    const char* what;
};
constexpr DragHint kDragHints[] = {
    {"CameraRotate", "TouchCommunication", "160 0 2 60", "strokes the pet: 60 short strokes to and fro"},
    {"CameraInput", "", "81 0 150", "turns the view slowly to the right"},
    {"PlayRange", "", "450 0 20 2", "swings the toy to and fro"},
    {"ThrowRangeButton", "", "0 0 1", "throws"},
};

const DragHint* HintFor(const engine::GameObject& object, const std::string& path) {
    for (const auto& hint : kDragHints)
        if (object.name() == hint.object && path.find(hint.within) != std::string::npos) return &hint;
    return nullptr;
}

bool IsNumber(const std::string& word) {
    return !word.empty() && word.size() < 6 && std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A covering screen (the scene curtain, the in-room wipe) takes every press until it goes.
bool Covered() {
    for (const auto& item : engine::UIScreen::Items())
        if (item.path.starts_with("UILoading") || item.path.starts_with("UIShortLoading")) return true;
    return false;
}

// Reads the player's lines on a thread of its own, so that the game runs on while the player
// thinks. It reads a line only when asked, so it is never left inside a read when play ends.
class LineReader {
public:
    // The input is untied from the output meanwhile: only the main thread writes (and flushes) it.
    explicit LineReader(std::istream& in) : _in(in), _tied(in.tie(nullptr)), _thread([this] { Loop(); }) {}
    ~LineReader() {
        {
            std::lock_guard lock(_mutex);
            _stop = true;
        }
        _changed.notify_all();
        _thread.join();
        _in.tie(_tied);
    }

    // Asking again while a line is being read asks for nothing more: the line read is the one asked for.
    void Ask() {
        std::lock_guard lock(_mutex);
        if (_ready || _ended || _reading) return;
        _asked = true;
        _changed.notify_all();
    }

    // The line asked for, when it comes within `wait`; `ended` at the end of the input.
    std::optional<std::string> Take(std::chrono::milliseconds wait, bool& ended) {
        std::unique_lock lock(_mutex);
        _changed.wait_for(lock, wait, [this] { return _ready || _ended; });
        ended = !_ready && _ended;
        if (!_ready) return std::nullopt;
        _ready = false;
        return std::move(_line);
    }

private:
    void Loop() {
        std::unique_lock lock(_mutex);
        for (;;) {
            _changed.wait(lock, [this] { return _asked || _stop; });
            if (_stop) return;
            _asked = false;
            _reading = true;
            lock.unlock();
            std::string line;
            const bool got = static_cast<bool>(std::getline(_in, line));
            lock.lock();
            _reading = false;
            if (got) _line = std::move(line), _ready = true;
            else _ended = true;
            _changed.notify_all();
            if (!got) return;
        }
    }

    std::istream& _in;
    std::ostream* _tied;
    std::mutex _mutex;
    std::condition_variable _changed;
    std::string _line;
    bool _asked = false, _reading = false, _ready = false, _ended = false, _stop = false;
    std::thread _thread;  // last: starts once the rest is set
};

}  // namespace

std::vector<engine::UIScreenItem> UIConsole::Controls() {
    std::vector<engine::UIScreenItem> controls;
    for (auto& item : engine::UIScreen::Items())
        if (item.kind != engine::UIScreenItem::Kind::Text) controls.push_back(std::move(item));
    // The surfaces that read a drag anywhere on the screen, when they take one now (not hidden or
    // disabled).
    for (const auto& hint : kDragHints) {
        engine::GameObject* object = engine::UIScreen::Find(hint.object);
        if (!object || !object->activeInHierarchy()) continue;
        const std::string path = engine::UIScreen::PathOf(*object);
        if (path.find(hint.within) == std::string::npos) continue;
        if (ControlState state; !WhyNoTouch(path, state, true).empty()) continue;
        if (std::any_of(controls.begin(), controls.end(), [&](const auto& c) { return c.object == object; })) continue;
        engine::UIScreenItem item;
        item.kind = engine::UIScreenItem::Kind::DragArea;
        item.object = object;
        item.path = path;
        controls.push_back(std::move(item));
    }
    return controls;
}

std::optional<engine::UIScreenItem> UIConsole::Control(int n) {
    auto controls = Controls();
    if (n < 1 || n > static_cast<int>(controls.size())) return std::nullopt;
    return std::move(controls[n - 1]);
}

void UIConsole::Redraw() {
    if (const std::string scene = engine::SceneManager::GetActiveScene().name(); !scene.empty())
        _out << "scene " << engine::UIScreen::Printable(scene) << "\n";
    int i = 0;
    for (const auto& item : Controls()) {
        _out << "  " << ++i << ") " << engine::UIScreen::Printable(engine::UIScreen::ReadableLabel(item)) << "  "
             << engine::UIScreen::Printable(item.path) << (item.interactable ? "" : "  (disabled)");
        const DragHint* hint = item.object ? HintFor(*item.object, item.path) : nullptr;
        if (hint) _out << "  -- drag it: drag " << i << " " << hint->args << " (" << hint->what << ")";
        else if (item.kind == engine::UIScreenItem::Kind::DragArea) _out << "  -- drag it: drag " << i << " DX DY [FRAMES [LEGS]]";
        _out << "\n";
    }
    _printed = engine::UIScreen::Render();
    _out << _printed << "> " << std::flush;
    Printed();
}

void UIConsole::ShowPassing(const std::string& screen) {
    // Numbers that ran meanwhile are printed with the next screen drawn.
    if (screen != _printed && WithoutNumbers(screen) == WithoutNumbers(_printed)) return;
    _out << screen;
    _printed = screen;
}

namespace {

constexpr const char* kPlayHelp =
    "actions (one a line):\n"
    "  N                      press control N of the list last printed\n"
    "  press PATH             press a control by its path or its label (press Yes)\n"
    "  drag N|PATH DX DY [FRAMES [LEGS]]  drag a control or surface (the list spells out the drag it wants)\n"
    "  type TEXT              type into the chosen input field (quote a text with spaces)\n"
    "  key Backspace          erase the last letter typed (key NAME: a key of the device)\n"
    "  back                   the device's back key\n"
    "  wait N | wait Ns       let N frames or N seconds of the game go by\n"
    "  show                   print the screen as it stands (running numbers included)\n"
    "  expect TEXT            check that TEXT is on the screen\n"
    "  menu food              open the item menu over the food rows\n"
    "  dialog yesno|popup|info TEXT  raise a dialog\n"
    "  help, ?                this list\n"
    "  quit                   end the game (what it has to save is saved)\n";

}  // namespace

void UIConsole::Printed() {
    _seen = Look(_printed);
    _held = 0;
    _printedLines = Lines(_printed);
    _lastLines = _printedLines;
    constexpr long kNever = std::numeric_limits<long>::min() / 2;
    _lineChanges.assign(_printedLines.size(), {kNever, kNever});
}

void UIConsole::RunOn() {
    _driver.frame();
    const std::string screen = engine::UIScreen::Render();
    std::string now = Look(screen);
    _held = now == _seen ? _held + 1 : 0;
    _seen = std::move(now);
    if (_seen != Look(_printed)) {
        if (_held < ShownFrames()) return;
        _out << "\n";
        Redraw();
        return;
    }
    // Only numbers changed: a line whose number stepped and has held since is printed, unless it
    // changed before within the running spell.
    auto lines = Lines(screen);
    if (lines.size() != _printedLines.size()) return;
    // Each printed under the nearest line above it without a number, its caption (a name above a score).
    std::vector<size_t> due;
    for (size_t i = 0; i < lines.size(); ++i) {
        auto& [latest, before] = _lineChanges[i];
        if (lines[i] != _lastLines[i]) before = latest, latest = _framesRun;
        const bool held = _framesRun - latest >= FramesOf(kStepHeldSeconds);
        const bool running = latest - before < FramesOf(kRunningSeconds);
        if (lines[i] != _printedLines[i] && held && !running) {
            size_t caption = i;
            while (caption > 0 && WithoutNumbers(lines[caption]) != lines[caption]) --caption;
            const bool captions = caption != i && lines[caption].starts_with("  ");  // an item, not the frame
            if (captions && (due.empty() || due.back() < caption)) due.push_back(caption);
            due.push_back(i);
            _printedLines[i] = lines[i];
        }
    }
    _lastLines = std::move(lines);
    if (due.empty()) return;
    _out << "\n";
    for (const size_t i : due) _out << _lastLines[i] << "\n";
    _printed.clear();
    for (const auto& line : _printedLines) _printed += line + "\n";
    _out << "> " << std::flush;
}

int UIConsole::Play(std::istream& in) {
    _playing = true;
    _out << "fennigo play: type an action (press PATH, drag PATH DX DY [FRAMES [LEGS]], type TEXT, key Backspace, back,\n"
            "wait N, show, menu food), a control's number to press it (drag N DX DY ... to drag it), help, or quit.\n"
            "The screen is drawn again whenever it changes.\n";
    Settle();
    Redraw();
    LineReader reader(in);
    for (int lineNo = 1;; ++lineNo) {
        if (engine::Engine::QuitRequested()) {
            _out << "\n(the game has quit)";
            break;
        }
        reader.Ask();
        bool ended = false;
        const auto pace = std::chrono::milliseconds(std::max(1, static_cast<int>(_frameSeconds * 1000.0f)));
        std::optional<std::string> line = reader.Take(pace, ended);
        if (!line) {
            // While the player thinks the game runs on at its own pace.
            if (ended) break;
            --lineNo;
            RunOn();
            continue;
        }
        if (line->ends_with('\r')) line->pop_back();
        if (echoInput) _out << EchoLine(*line) << "\n";
        std::string error;
        auto c = engine::UIScript::ParseLine(*line, lineNo, &error);
        if (c && c->name.empty()) {
            if (line->find('#') != std::string::npos) continue;  // a comment (input read from a script)
            // An empty line: the prompt again, and the screen when it changed beyond its numbers.
            if (Look(engine::UIScreen::Render()) != Look(_printed)) Redraw();
            else _out << "> " << std::flush;
            continue;
        }
        const bool quits = c && (c->name == "quit" || c->name == "exit");
        if (quits && c->args.empty()) break;
        bool ok = false;
        if (quits) {
            error = c->name + " takes nothing";
        } else if (c && (c->name == "help" || c->name == "?") && c->args.empty() && c->kind == engine::UIScriptCommand::Kind::Host) {
            _out << kPlayHelp;
            ok = true;
        } else if (c) {
            ok = PlayLine(*c, &error);
        }
        if (!ok && !error.empty()) _out << "! " << EchoLine(error) << "\n";
        Redraw();
    }
    _out << "\n";
    return 0;
}

namespace {

// A line that reads as a control's label ("Yes", "[Clear cache]"): how that control is pressed;
// empty when no control of the list reads so.
std::string HowToPress(const engine::UIScriptCommand& c) {
    std::string typed = c.name;
    for (const auto& word : c.args) typed += " " + word;
    if (typed.size() > 2 && typed.front() == '[' && typed.back() == ']') typed = typed.substr(1, typed.size() - 2);
    auto lower = [](std::string text) {
        for (char& ch : text) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        return text;
    };
    const auto controls = UIConsole::Controls();
    for (size_t i = 0; i < controls.size(); ++i)
        if (lower(engine::UIScreen::ReadableLabel(controls[i])) == lower(typed))
            return ": to press [" + engine::UIScreen::ReadableLabel(controls[i]) + "], type its number, " + std::to_string(i + 1) +
                   ", or press " + controls[i].path;
    return {};
}

}  // namespace

bool UIConsole::PlayLine(engine::UIScriptCommand& c, std::string* error) {
    using K = engine::UIScriptCommand::Kind;
    // A bare number presses that control; `press N` and `drag N ...` name it by its number. The
    // number is one of the list last printed, never a control labelled or named with it (that one
    // is pressed by its path): once the screen has changed beyond its numbers (a guide that moved
    // on by itself) it may name another control, and the new list is shown.
    const bool number = c.kind == K::Host && c.args.empty() && IsNumber(c.name);
    if (number) c.kind = K::Press, c.path = c.name;
    if (c.kind == K::Host && !number && !KnownCommand(c)) {
        *error = "unknown command '" + c.name + "'" + HowToPress(c) + " (help lists the actions)";
        return false;
    }
    if ((c.kind == K::Press || c.kind == K::Drag) && IsNumber(c.path)) {
        if (WithoutNumbers(engine::UIScreen::Render()) != WithoutNumbers(_printed)) {
            _out << "(the screen changed before " << c.path << " was pressed: nothing was pressed; the new list follows)\n";
            return true;
        }
        const auto item = Control(std::stoi(c.path));
        if (!item) {
            *error = "there is no control " + c.path;
            return false;
        }
        c.path = item->path;
    }
    if ((c.kind == K::Press || c.kind == K::Drag || c.kind == K::Type) && Covered()) {
        // The action waits for the cover to go and the screen under it to settle.
        _out << "(the game is loading: the action waits for it)\n";
        Settle([] { return !Covered(); });
        Settle();
    }
    if (c.kind == K::WaitFrames || c.kind == K::WaitSeconds) {
        // The player's pause: the game runs on, and what changes is drawn as between lines.
        double elapsed = 0.0;
        for (int frame = 0; c.kind == K::WaitFrames ? frame < c.frames : elapsed + 1e-6 < c.seconds; ++frame) {
            RunOn();
            elapsed += engine::Time::deltaTime();
        }
        return true;
    }
    const std::string before = engine::UIScreen::Render();
    const size_t sounds = engine::AudioPlayLog::Entries().size(), said = _said.size();
    if (!Execute(c, error)) return false;
    // Nothing came of it that a player would see or hear, and the game said nothing of why.
    if ((c.kind == K::Back || c.kind == K::Press) && engine::UIScreen::Render() == before &&
        engine::AudioPlayLog::Entries().size() == sounds && _said.size() == said)
        _out << (c.kind == K::Back ? "(the back key changed nothing on the screen)\n" : "(the press changed nothing on the screen)\n");
    return true;
}

}  // namespace Morvane
