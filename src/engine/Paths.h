#pragma once
// The device folders: persistent data (save files, downloads), streaming assets (built-in
// content packages), the temporary cache, the device gallery (photos and videos saved by the
// player, one folder per album) and the application's data folder (where developer tools write
// their output). Set from the command line or the settings file;
// the defaults lie under the user's data folder, and the built-in content under the build's
// streaming-assets folder. The persistent and cache folders are created when first asked for.
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class Paths {
public:
    static std::string PersistentDataPath();
    static std::string StreamingAssetsPath();
    static std::string TemporaryCachePath();
    static std::string GalleryPath();
    static std::string DataPath();

    static void SetPersistentDataPath(const std::string& path);
    static void SetStreamingAssetsPath(const std::string& path);
    static void SetTemporaryCachePath(const std::string& path);
    static void SetGalleryPath(const std::string& path);
    static void SetDataPath(const std::string& path);
    static void Reset();  // back to the defaults

    // "fennigo.settings.json" in the user's data folder, beside the default persistent folder;
    // empty without a user's data folder.
    static std::string DefaultSettingsFile();
    // "$XDG_DATA_HOME/fennigo" (an absolute path; a relative one is ignored), else
    // "$HOME/.local/share/fennigo"; none when neither is set
    // (the default folders then lie in the temporary folder).
    static std::optional<std::string> UserDataFolder();

    // True when `name` is a plain relative name that stays inside its folder: no "..",
    // no absolute path, no backslash, no empty segment. Names from outside are checked with it.
    static bool IsSafeRelative(const std::string& name);
};

}  // namespace engine
