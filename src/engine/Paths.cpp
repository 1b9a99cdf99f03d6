#include "engine/Paths.h"

#include <cstdlib>
#include <mutex>
#include <optional>
#include <set>
#include <string_view>

namespace engine {
namespace {

struct PathState {
    std::mutex mutex;
    std::optional<std::string> persistent, streaming, cache, gallery, data;
};

PathState& State() {
    static PathState s;
    return s;
}

std::optional<std::string> UserFolder() {
    // A relative XDG_DATA_HOME is not a place (it would depend on the current folder): ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return std::string(xdg) + "/fennigo";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/fennigo";
    return std::nullopt;
}

// Without a user folder (tools and tests run that way) the folders lie in the temporary folder.
std::string UserDataRoot() {
    if (auto folder = UserFolder()) return *folder;
    return (std::filesystem::temp_directory_path() / "fennigo").string();
}

std::string Get(std::optional<std::string> PathState::*member, const std::string& fallback) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    const auto& value = s.*member;
    return value ? *value : fallback;
}

// The data and cache folders exist whenever they are asked for, as on a device: a new
// player's first run has none yet. Each folder is made once per process.
std::string GetFolder(std::optional<std::string> PathState::*member, const std::string& fallback) {
    std::string path = Get(member, fallback);
    static std::mutex made_mutex;
    static std::set<std::string> made;
    std::lock_guard lock(made_mutex);
    if (made.insert(path).second) {
        std::error_code ec;
        std::filesystem::create_directories(path, ec);
        if (ec) made.erase(path);  // reported by whoever uses the folder; tried again next time
    }
    return path;
}

void Set(std::optional<std::string> PathState::*member, const std::string& path) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.*member = path;
}

}  // namespace

std::string Paths::PersistentDataPath() { return GetFolder(&PathState::persistent, UserDataRoot() + "/persistent"); }
std::string Paths::StreamingAssetsPath() { return Get(&PathState::streaming, FENNIGO_DEFAULT_STREAMING_ASSETS); }
std::string Paths::TemporaryCachePath() { return GetFolder(&PathState::cache, UserDataRoot() + "/cache"); }

std::string Paths::GalleryPath() { return GetFolder(&PathState::gallery, UserDataRoot() + "/gallery"); }

std::string Paths::DataPath() { return GetFolder(&PathState::data, UserDataRoot() + "/data"); }

std::string Paths::DefaultSettingsFile() {
    const auto folder = UserFolder();
    return folder ? *folder + "/fennigo.settings.json" : std::string();
}

std::optional<std::string> Paths::UserDataFolder() { return UserFolder(); }

void Paths::SetPersistentDataPath(const std::string& path) { Set(&PathState::persistent, path); }
void Paths::SetStreamingAssetsPath(const std::string& path) { Set(&PathState::streaming, path); }
void Paths::SetTemporaryCachePath(const std::string& path) { Set(&PathState::cache, path); }
void Paths::SetGalleryPath(const std::string& path) { Set(&PathState::gallery, path); }
void Paths::SetDataPath(const std::string& path) { Set(&PathState::data, path); }

void Paths::Reset() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.persistent.reset();
    s.streaming.reset();
    s.cache.reset();
    s.gallery.reset();
    s.data.reset();
}

bool Paths::IsSafeRelative(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos) return false;
    if (name.find('\0') != std::string::npos || name.find(':') != std::string::npos) return false;
    // Every "/"-separated segment, the last one included, is a real name.
    for (size_t start = 0;;) {
        const size_t end = name.find('/', start);
        const std::string_view segment(name.data() + start, (end == std::string::npos ? name.size() : end) - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        if (end == std::string::npos) return true;
        start = end + 1;
    }
}

}  // namespace engine
