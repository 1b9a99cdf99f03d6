#include "ui/UIConsole.h"

#include <fstream>
#include <sstream>

#include "content/AssetBundleLoader.h"
#include "content/text/TextData.h"
#include "engine/assets/DataAssets.h"
#include "core/EventNotifier.h"
#include "engine/Engine.h"
#include "engine/ui/UIScreen.h"
#include "ui/UICommon.h"

namespace Morvane {

namespace {

using Type = EventNotifier::Type;

engine::UIDriver MakeDriver(std::ostream& out) {
    engine::UIDriver d;
    d.out = &out;
    return d;
}

}  // namespace

UIConsole::UIConsole(std::ostream& out) : _out(out) {
    AssetBundleLoader::Init();
    // The text table, in English.
    if (auto table = AssetBundleLoader::LoadAsset<engine::TableAsset>("text_param", "TextParam"))
        if (auto texts = ReadTableAsset<TextParamSO>(table->data(), "TextParam")) TextData::Init(Language::en, *texts);
    UICommon::CreateEventSystem();
    bool created = false;
    UICommon::Create([&](engine::GameObject*) { created = true; });
    for (int frame = 0; frame < 600 && !created; ++frame) engine::Engine::Tick();
    engine::Engine::Tick();  // the dialogs start listening
    EventNotifier::AddListener(Type::UI_OnOutYesNoDialog,
                               EventNotifier::WeakDelegate::Bind(std::weak_ptr<int>(_owner), [this](const std::any& a) {
                                   if (const bool* b = std::any_cast<bool>(&a)) {
                                       _lastAnswer = *b;
                                       _out << "answer: " << (*b ? "yes" : "no") << "\n";
                                   }
                               }));
}

UIConsole::~UIConsole() = default;

bool UIConsole::Host(const engine::UIScriptCommand& c, std::string* error) {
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
    *error = "unknown command '" + c.name + "' (or wrong arguments)";
    return false;
}

int UIConsole::RunText(const std::string& script, std::ostream& err) {
    std::string error;
    auto commands = engine::UIScript::Parse(script, &error);
    if (!commands) {
        err << "fennigo run: " << error << "\n";
        return 1;
    }
    engine::UIDriver driver = MakeDriver(_out);
    driver.host = [this](const engine::UIScriptCommand& c, std::string* e) { return Host(c, e); };
    if (!driver.Run(*commands, &error)) {
        err << "fennigo run: " << error << "\n";
        return 1;
    }
    _out << "script passed (" << commands->size() << " actions)\n";
    return 0;
}

int UIConsole::RunFile(const std::string& path, std::ostream& err) {
    std::ifstream in(path);
    if (!in) {
        err << "fennigo run: cannot read " << path << "\n";
        return 2;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return RunText(ss.str(), err);
}

bool UIConsole::PressNumber(int n, std::string* error) {
    int i = 0;
    for (const auto& item : engine::UIScreen::Items()) {
        if (item.kind == engine::UIScreenItem::Kind::Text) continue;
        if (++i == n) {
            engine::UIDriver driver;
            return driver.Press(item.path, error);
        }
    }
    *error = "there is no control " + std::to_string(n);
    return false;
}

int UIConsole::Play(std::istream& in) {
    engine::UIDriver driver = MakeDriver(_out);
    driver.host = [this](const engine::UIScriptCommand& c, std::string* e) { return Host(c, e); };
    auto redraw = [&] {
        int i = 0;
        for (const auto& item : engine::UIScreen::Items())
            if (item.kind != engine::UIScreenItem::Kind::Text)
                _out << "  " << ++i << ") " << item.label << "  " << item.path << (item.interactable ? "" : "  (disabled)")
                     << "\n";
        _out << engine::UIScreen::Render() << "> " << std::flush;
    };
    _out << "fennigo play: type an action (press PATH, drag PATH DX DY, type TEXT, back, wait N, dialog yesno TEXT),\n"
            "a control's number, or quit.\n";
    redraw();
    std::string line;
    int number = 0;
    for (int lineNo = 1; std::getline(in, line); ++lineNo) {
        if (line == "quit" || line == "exit") break;
        std::string error;
        bool ok = true;
        std::istringstream asNumber(line);
        if (asNumber >> number && asNumber.eof()) {
            ok = PressNumber(number, &error);
            if (ok) driver.Seconds(0.5f);
        } else if (auto c = engine::UIScript::ParseLine(line, lineNo, &error)) {
            if (c->name.empty()) continue;  // blank line or comment
            ok = driver.Execute(*c, &error);
            if (ok && c->kind != engine::UIScriptCommand::Kind::WaitFrames &&
                c->kind != engine::UIScriptCommand::Kind::WaitSeconds)
                driver.Seconds(0.5f);  // let fades play out before the redraw
        } else {
            ok = false;
        }
        if (!ok) _out << "! " << error << "\n";
        redraw();
    }
    _out << "\n";
    return 0;
}

}  // namespace Morvane
