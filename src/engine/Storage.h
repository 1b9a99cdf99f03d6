#pragma once
// Free storage of the device. By default the free bytes of the file system holding a folder,
// as the operating system reports them; the setting "device.free_storage_bytes" or
// SetAvailableBytes (tests, scripts) replaces the figure so low-storage paths can be played.
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

class Storage {
public:
    // Free bytes where `path` lies; 0 (and an error log) when the query fails.
    static std::int64_t AvailableBytes(const std::string& path);

    static void SetAvailableBytes(std::optional<std::int64_t> bytes);
    static void Reset();
};

}  // namespace engine
