#include "Demo.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include "debug/BootPlayer.h"
#include "engine/Engine.h"
#include "engine/Paths.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/ui/UIScreen.h"

namespace app {
namespace {

void PrintScreen(const char* heading) {
    std::printf("---- %s\n%s", heading, engine::UIScreen::Render().c_str());
}

}  // namespace

// The start of the game as a player sees it: start-up, the title with its logos, save guides,
// screen settings and terms, and the scene the title hands over to.
int RunDemo() {
    // A device of its own, so every run starts as a new player.
    const auto device = std::filesystem::temp_directory_path() / "fennigo-demo";
    std::filesystem::remove_all(device);
    std::filesystem::create_directories(device);
    engine::Paths::SetPersistentDataPath((device / "persistent").string());
    engine::Paths::SetTemporaryCachePath((device / "cache").string());
    engine::Engine::Reset();
    Morvane::BootPlayer player;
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
    Morvane::BootPlayer::Shutdown();
    std::filesystem::remove_all(device);
    return finished ? 0 : 1;
}

}  // namespace app
