#include "Demo.h"

#include <stdlib.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>

#include "DemoScripts.h"
#include "ExitSignals.h"
#include "debug/BootPlayer.h"
#include "engine/Engine.h"
#include "engine/Paths.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/ui/UIScreen.h"
#include "ui/BackgroundWork.h"
#include "ui/UIConsole.h"

namespace app {
namespace {

void PrintScreen(const char* heading) {
    std::printf("---- %s\n%s", heading, engine::UIScreen::Render().c_str());
}

}  // namespace

// The start of the game as a player sees it: start-up, the title with its logos, save guides,
// screen settings and terms, and the scene the title hands over to.
DemoDevice::DemoDevice() {
    std::string pattern = (std::filesystem::temp_directory_path() / "fennigo-demo-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::filesystem::filesystem_error("cannot make the demo's folder", pattern,
                                                std::error_code(errno, std::generic_category()));
    _root = pattern;
    engine::Paths::SetPersistentDataPath((_root / "persistent").string());
    engine::Paths::SetTemporaryCachePath((_root / "cache").string());
    engine::Paths::SetGalleryPath((_root / "gallery").string());
}

DemoDevice::~DemoDevice() {
    std::error_code ec;
    std::filesystem::remove_all(_root, ec);
}

void DemoDevice::EndOnCaughtSignal(const std::function<void()>& windDown) {
    app::EndOnCaughtSignal([&] {
        windDown();
        // A transfer or a file write still running would put files back into the folder.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (Morvane::OffThreadWorkRunning() && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::error_code ec;
        std::filesystem::remove_all(_root, ec);
    });
}

int RunDemo(DemoDevice& device) {
    engine::Engine::Reset();
    Morvane::BootPlayer player;
    player.afterFrame = [&device] { device.EndOnCaughtSignal(Morvane::BootPlayer::Shutdown); };
    player.onStep = [](const std::string& step) {
        std::printf("title: %s\n", step.c_str());
        if (step == "Logo" || step == "Guide" || step == "ScreenSetting" || step == "TermsOfService" ||
            step == "TitleLogo")
            PrintScreen(step.c_str());
    };
    Morvane::BootPlayer::Boot();
    const bool finished = player.PlayToTitleFinish();
    std::printf("fennigo demo: %s after %d frames (%.1f s of game time); scene \"%s\"\n",
                finished ? "title finished" : "title did NOT finish", player.Frames(), engine::Time::time(),
                engine::SceneManager::GetActiveScene().name().c_str());
    for (const char* controller : {"KennelController", "RoomController"})
        if (engine::GameObject::Find(controller)) std::printf("  %s runs the scene\n", controller);
    PrintScreen("final screen");
    // The first kennel as a new player plays it: the checked-in script, built into the demo.
    int kennel = 1;
    if (finished) {
        std::printf("---- the first kennel (app/scripts/kennel-new-player.txt)\n");
        Morvane::UIConsole console(std::cout, [&player] { player.Frame(); });
        kennel = console.RunText(kKennelScript, std::cerr);
        std::printf("fennigo demo: kennel %s; scene \"%s\"\n", kennel == 0 ? "played" : "NOT played",
                    engine::SceneManager::GetActiveScene().name().c_str());
        for (const char* controller : {"KennelController", "RoomController"})
            if (engine::GameObject::Find(controller)) std::printf("  %s runs the scene\n", controller);
        PrintScreen("final screen");
    }
    Morvane::BootPlayer::Shutdown();
    return finished && kennel == 0 ? 0 : 1;
}

}  // namespace app
