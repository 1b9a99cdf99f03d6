#pragma once
// Device queries through the platform: the free storage of the file system that holds the
// temporary cache folder, and the check that at least 1 GiB is free before a download or a
// capture, which can tell the player with the storage dialog.
#include <cstdint>

namespace Morvane {

class NativeUtility {
public:
    static constexpr std::int64_t BUFFER_FOR_INSUFFICIENT_FREE_SPACE = 1073741824;
    static constexpr const char* BUFFER_FOR_INSUFFICIENT_FREE_SPACE_TEXT = "1GB";

    static std::int64_t GetAvailableStorageSize();
    // True when at least 1 GiB is free; otherwise false, and with showDialog the message
    // "StorageOverDialog" (its "{0}" = "1GB") is raised as a popup.
    static bool CheckStorageSize(bool showDialog);
};

}  // namespace Morvane
