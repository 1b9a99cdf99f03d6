#pragma once
// The on-screen debug log that any subsystem may add tagged lines to. The static calls do
// nothing while no on-screen log exists (a build without the debug objects behaves the same);
// while one instance lives they reach it. A tag holds one line: adding under a tag replaces
// the earlier line. A line with a positive time disappears after that many seconds of frame
// time; one with time 0 or less stays until replaced or removed.
#include <string>
#include <vector>

namespace Morvane {

class DebugLogManager {
public:
    enum class logType { def = 0, warning = 1, error = 2 };

    struct Entry {
        std::string tag;
        std::string message;
        logType type = logType::def;
        float time = -1.0f;       // as given
        float remaining = -1.0f;  // seconds left for a timed line
    };

    static void addLog(const std::string& tag, const std::string& message, float time,
                       logType type);
    static void subLog(const std::string& tag);
    static void startLoadSceneLog(const std::string& sceneName);
    static void endLoadSceneLog(const std::string& sceneName);

    // The on-screen log exists while this object lives (a newer one replaces it).
    DebugLogManager();
    ~DebugLogManager();
    DebugLogManager(const DebugLogManager&) = delete;
    DebugLogManager& operator=(const DebugLogManager&) = delete;

    static DebugLogManager* Instance();

    // Advances frame time: timed lines whose time has run out are removed. The frame loop calls
    // it early in every frame with the frame's scaled time.
    void Tick(float deltaTime);
    const std::vector<Entry>& Entries() const { return _entries; }

private:
    void Add(const std::string& tag, const std::string& message, float time, logType type);
    void Remove(const std::string& tag);

    std::vector<Entry> _entries;
    int _frameStep;
};

}  // namespace Morvane
