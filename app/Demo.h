#pragma once
// `fennigo demo`: boots the game as a new player from the start-up hook to the end of the title
// (restore question, logos, save guides, screen settings, first kennel, terms, title logo),
// answering as a player would, and prints the screens on the way. Returns the exit code.
#include <filesystem>
#include <functional>

namespace app {

// The demo's device: a fresh private folder under the temporary folder for the persistent data
// and the cache, so every run starts as a new player and two runs at once never share one.
// Removed when it goes, or when a signal ends the demo. Throws std::filesystem::filesystem_error
// when it cannot be made.
class DemoDevice {
public:
    DemoDevice();
    ~DemoDevice();
    // Between frames: on a caught exit signal, `windDown` ends the game, the folder is removed and
    // the process ends by the signal.
    void EndOnCaughtSignal(const std::function<void()>& windDown);
    DemoDevice(const DemoDevice&) = delete;
    DemoDevice& operator=(const DemoDevice&) = delete;

private:
    std::filesystem::path _root;
};

// Runs on the device the caller made.
int RunDemo(DemoDevice& device);

}  // namespace app
