// fennigo: the game's executable.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include <unistd.h>

#include "Demo.h"
#include "DownloadDemo.h"
#include "ExitSignals.h"
#include "content/AssetBundleLoader.h"
#include "debug/BootPlayer.h"
#include "engine/FolderLock.h"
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
        "  demo           boot a new player on a folder of its own, play the title and the first kennel,\n"
        "                 then the content download; print what the player sees\n"
        "  run SCRIPT...  boot the game and play action scripts against it, in order, as one (see\n"
        "                 docs/engine.md, action scripts); stops at the first failing line\n"
        "  play           boot the game and drive it from the terminal: one action per line, redrawn after each\n"
        "  --help         show this text");
}

// The deployment settings are read before anything asks for one.
bool LoadSettings(int& argc, char**& argv) {
    if (argc >= 3 && std::strcmp(argv[1], "--settings") == 0) {
        std::string why;
        const bool loaded = engine::Settings::Load(argv[2], &why);
        if (!loaded) std::fprintf(stderr, "fennigo: the settings file '%s' cannot be read: %s\n", argv[2], why.c_str());
        argv += 2;
        argc -= 2;
        return loaded;
    }
    const std::string beside = engine::Paths::DefaultSettingsFile();
    std::error_code ec;
    if (!beside.empty() && std::filesystem::exists(beside, ec)) engine::Settings::Load(beside);
    return true;
}

// The game booted as on the device, on its own folders (the default persistent folder, so the
// next run finds this run's save files), driven by the console at ten frames a second (unless a
// script's `frame-rate` says otherwise). Every way out (the end of the scripts or of the input,
// `quit`, a signal, an output that went away) shuts the game down, which writes the save it has
// reserved; a signal, seen between frames, then ends the process as it would have.
int OnBootedGame(const std::function<int(Morvane::UIConsole&)>& use) {
    app::CatchExitSignals();
    Morvane::BootPlayer player;
    Morvane::BootPlayer::Boot();
    player.afterFrame = [] { app::EndOnCaughtSignal(Morvane::BootPlayer::Shutdown); };
    Morvane::UIConsole console(std::cout, [&player] { player.Frame(); });
    console.setFrameSeconds = [&player](float seconds) { player.frameSeconds = seconds; };
    const int rc = use(console);
    Morvane::BootPlayer::Shutdown();
    app::EndByCaughtSignal();
    return rc;
}

int Main(int argc, char** argv) {
    // Held until the saves below are flushed.
    engine::FolderLock lock;
    // Saves asked for until the end are written before the process goes.
    struct FlushSaves {
        ~FlushSaves() { Morvane::SaveData::Reset(); }
    } flushSaves;
    if (!LoadSettings(argc, argv)) return 2;
    engine::Settings::WarnUnknownKeys(Morvane::KnownSettingKeys());
    // A usage error is one line naming what is wrong.
    auto usage = [](const std::string& why) {
        std::fprintf(stderr, "fennigo: %s (fennigo --help lists the commands)\n", why.c_str());
        return 2;
    };
    if (argc < 2) return usage("no command given");
    const std::string command = argv[1];
    if (command == "--help" || command == "-h") {
        if (argc > 2) return usage("'" + std::string(argv[2]) + "' is a word too many after " + command);
        PrintHelp();
        return 0;
    }
    if (command == "--settings") return usage("--settings needs a file and a command");
    if (command != "demo" && command != "run" && command != "play") return usage("unknown command '" + command + "'");
    if (command == "run" && argc < 3) return usage("run needs a script");
    if (command != "run" && argc > 2) return usage("'" + std::string(argv[2]) + "' is a word too many after " + command);
    // Without its built-in content the game would boot to an empty screen and wait there.
    if (const std::string missing = Morvane::AssetBundleLoader::MissingBuiltInContent(); !missing.empty()) {
        std::fprintf(stderr, "fennigo: %s\n", missing.c_str());
        return 2;
    }
    if (command == "demo") {
        // A signal ends the demo between frames, its folder removed, as the end of the demo does.
        app::CatchExitSignals();
        int rc = 0;
        {
            app::DemoDevice device;
            rc = app::RunDemo(device);
            if (rc == 0) rc = app::RunDownloadDemo(device);
        }
        app::EndByCaughtSignal();
        return rc;
    }
    // `run` and `play` keep the player's game in the user's data folder, held by one game at a time.
    if (std::string error; !lock.AcquireUserDataFolder(&error)) {
        std::fprintf(stderr, "fennigo: %s\n", error.c_str());
        return 2;
    }
    if (command == "run") {
        const std::vector<std::string> scripts(argv + 2, argv + argc);
        return OnBootedGame([&](Morvane::UIConsole& console) { return console.RunFiles(scripts, std::cerr); });
    }
    return OnBootedGame([](Morvane::UIConsole& console) {
        console.echoInput = !isatty(STDIN_FILENO);
        return console.Play(std::cin);
    });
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
