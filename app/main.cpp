// fennigo: the game's executable.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "Demo.h"
#include "DownloadDemo.h"
#include "debug/BootPlayer.h"
#include "engine/Paths.h"
#include "engine/Settings.h"
#include "save/SaveData.h"
#include "startup/KnownSettings.h"
#include "ui/UIConsole.h"

namespace {

void PrintHelp() {
    std::puts(
        "usage: fennigo [--settings FILE] COMMAND\n"
        "\n"
        "  --settings FILE  the deployment settings (JSON); by default \"fennigo.settings.json\"\n"
        "                   in the user's data folder ($XDG_DATA_HOME/fennigo), when it exists\n"
        "\n"
        "commands:\n"
        "  demo           boot the game as a new player to the end of the title; print what the player sees\n"
        "  run SCRIPT...  boot the game and play action scripts against it, in order, as one (see\n"
        "                 docs/engine.md, action scripts); stops at the first failing line\n"
        "  play           boot the game and drive it from the terminal: one action per line, redrawn after each\n"
        "  --help         show this text");
}

// The deployment settings are read before anything asks for one.
bool LoadSettings(int& argc, char**& argv) {
    if (argc >= 3 && std::strcmp(argv[1], "--settings") == 0) {
        const bool loaded = engine::Settings::Load(argv[2]);
        if (!loaded) std::fprintf(stderr, "fennigo: the settings file '%s' cannot be read\n", argv[2]);
        argv += 2;
        argc -= 2;
        return loaded;
    }
    const std::string beside = engine::Paths::DefaultSettingsFile();
    std::error_code ec;
    if (std::filesystem::exists(beside, ec)) engine::Settings::Load(beside);
    return true;
}

// The game booted as on the device, on its own folders (the default persistent folder, so the
// next run finds this run's save files), driven by the console at ten frames a second (unless a
// script's `frame-rate` says otherwise).
int OnBootedGame(const std::function<int(Morvane::UIConsole&)>& use) {
    Morvane::BootPlayer player;
    Morvane::BootPlayer::Boot();
    Morvane::UIConsole console(std::cout, [&player] { player.Frame(); });
    console.setFrameSeconds = [&player](float seconds) { player.frameSeconds = seconds; };
    const int rc = use(console);
    Morvane::BootPlayer::Shutdown();
    return rc;
}

int Main(int argc, char** argv) {
    // Saves asked for until the end are written before the process goes.
    struct FlushSaves {
        ~FlushSaves() { Morvane::SaveData::Reset(); }
    } flushSaves;
    if (!LoadSettings(argc, argv)) return 2;
    engine::Settings::WarnUnknownKeys(Morvane::KnownSettingKeys());
    if (argc < 2 || std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
        PrintHelp();
        return argc < 2 ? 2 : 0;
    }
    std::string command = argv[1];
    if (command == "demo" && argc == 2) {
        app::DemoDevice device;
        const int rc = app::RunDemo();
        return rc != 0 ? rc : app::RunDownloadDemo();
    }
    if (command == "run" && argc >= 3) {
        const std::vector<std::string> scripts(argv + 2, argv + argc);
        return OnBootedGame([&](Morvane::UIConsole& console) { return console.RunFiles(scripts, std::cerr); });
    }
    if (command == "play" && argc == 2)
        return OnBootedGame([](Morvane::UIConsole& console) { return console.Play(std::cin); });
    std::fprintf(stderr, "fennigo: unknown command or arguments '%s'\n", command.c_str());
    PrintHelp();
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Main(argc, argv);
    } catch (const std::filesystem::filesystem_error& e) {
        // A folder that cannot be made or read (a missing temporary folder, no rights).
        std::fprintf(stderr, "fennigo: %s\n", e.what());
        return 2;
    }
}
