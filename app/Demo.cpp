#include "Demo.h"

#include <stdlib.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>

#include "DemoScripts.h"
#include "ExitSignals.h"
#include "debug/BootPlayer.h"
#include "download/AssetBundleDLController.h"
#include "download/AssetBundleDLUIController.h"
#include "engine/Log.h"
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

// A request of the boot download that keeps failing, as the game logs each failure ("[ErrCode]
// NetworkError url :URL", then "... code:N msg:WHY"). A failure is answered as a player would,
// with the retry dialog's OK; once the same request has failed kFailuresInARow times with no
// other failing between (a server that cannot be reached fails every time), the demo tells it
// once and stops at the retry dialog, where a player could only try the same server again.
class DownloadFailure {
public:
    static constexpr int kFailuresInARow = 2;

    DownloadFailure()
        : _sink(engine::Log::AddSink([this](const engine::LogLine& line) {
              const std::lock_guard<std::mutex> hold(_lock);
              const size_t at = line.text.rfind("[ErrCode] ", 0) == 0 ? line.text.find(' ', 10) : std::string::npos;
              if (at == std::string::npos || _given) return;
              const std::string kind = line.text.substr(10, at - 10), rest = line.text.substr(at + 1);
              if (rest.rfind("url :", 0) == 0) {
                  const std::string url = rest.substr(5);
                  _count = url == _url ? _count + 1 : 1;
                  _url = url;
              } else if (const size_t msg = rest.find(" msg:"); rest.rfind("code:", 0) == 0 && msg != std::string::npos) {
                  _why = kind == "HttpError" ? "answered " + rest.substr(5, msg - 5) + " " + rest.substr(msg + 5)
                                             : "cannot be reached (" + rest.substr(msg + 5) + ")";
                  _given = _count >= kFailuresInARow;
              }
          })) {}
    ~DownloadFailure() { engine::Log::RemoveSink(_sink); }
    DownloadFailure(const DownloadFailure&) = delete;
    DownloadFailure& operator=(const DownloadFailure&) = delete;

    // True once the same request has failed kFailuresInARow times and the download shows its
    // dialog about it.
    bool Shown() {
        {
            const std::lock_guard<std::mutex> hold(_lock);
            if (!_given) return false;
        }
        auto* controller = AssetBundleDLController::Instance();
        auto* ui = controller && controller->Machine() ? controller->Machine()->UI() : nullptr;
        return ui && ui->IsMessageDialogOpen();
    }
    // "the content server cannot be reached (why) at URL", or what it answered.
    std::string Said() {
        const std::lock_guard<std::mutex> hold(_lock);
        return "the content server " + _why + " at " + _url;
    }

private:
    std::mutex _lock;
    std::string _url, _why;
    int _count = 0;
    bool _given = false;  // the request failed for the last time the demo answers
    int _sink;
};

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
    DownloadFailure failure;
    player.stopWhen = [&failure] { return failure.Shown(); };
    Morvane::BootPlayer::Boot();
    const bool finished = player.PlayToTitleFinish();
    std::printf("fennigo demo: %s after %d frames (%.1f s of game time); scene \"%s\"\n",
                finished ? "title finished" : "title did NOT finish", player.Frames(), engine::Time::time(),
                engine::SceneManager::GetActiveScene().name().c_str());
    for (const char* controller : {"KennelController", "RoomController"})
        if (engine::GameObject::Find(controller)) std::printf("  %s runs the scene\n", controller);
    PrintScreen("final screen");
    if (failure.Shown()) {
        std::fflush(stdout);
        std::fprintf(stderr, "fennigo demo: %s; the demo ends at the download's retry dialog\n", failure.Said().c_str());
    }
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
