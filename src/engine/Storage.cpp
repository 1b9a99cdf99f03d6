#include "engine/Storage.h"

#include <filesystem>

#include "engine/Log.h"
#include "engine/Settings.h"

namespace engine {

namespace {
std::optional<std::int64_t> g_override;
}

std::int64_t Storage::AvailableBytes(const std::string& path) {
    if (g_override) return *g_override;
    if (Settings::Has("device.free_storage_bytes"))
        return static_cast<std::int64_t>(Settings::GetAmount("device.free_storage_bytes", 0.0));
    // A folder not made yet lies on the file system of its nearest existing parent.
    std::filesystem::path where = path;
    std::error_code ec;
    while (!std::filesystem::exists(where, ec) && where.has_parent_path() && where != where.parent_path())
        where = where.parent_path();
    if (where.empty()) where = ".";
    std::filesystem::space_info info = std::filesystem::space(where, ec);
    FN_FAIL_COND_V(ec, 0, "free storage of " + path + " unknown: " + ec.message());
    return static_cast<std::int64_t>(info.available);
}

void Storage::SetAvailableBytes(std::optional<std::int64_t> bytes) { g_override = bytes; }

void Storage::Reset() { g_override.reset(); }

}  // namespace engine
