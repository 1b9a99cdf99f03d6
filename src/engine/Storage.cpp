#include "engine/Storage.h"

#include <algorithm>
#include <filesystem>
#include <limits>

#include "engine/Log.h"
#include "engine/Settings.h"

namespace engine {

namespace {
std::optional<std::int64_t> g_override;

std::int64_t MeasuredBytes(const std::string& path) {
    // A folder not made yet lies on the file system of its nearest existing parent.
    std::filesystem::path where = path;
    std::error_code ec;
    while (!std::filesystem::exists(where, ec) && where.has_parent_path() && where != where.parent_path())
        where = where.parent_path();
    if (where.empty()) where = ".";
    std::filesystem::space_info info = std::filesystem::space(where, ec);
    FN_FAIL_COND_V(ec, 0, "free storage of " + path + " unknown: " + ec.message());
    return static_cast<std::int64_t>(std::min<std::uintmax_t>(info.available, std::numeric_limits<std::int64_t>::max()));
}

}  // namespace

std::int64_t Storage::AvailableBytes(const std::string& path) {
    if (g_override) return *g_override;
    if (!Settings::Has("device.free_storage_bytes")) return MeasuredBytes(path);
    // A figure the settings refuse (warned as "using its default") is what the disk holds.
    const double bytes = Settings::GetAmount("device.free_storage_bytes", -1.0);
    if (bytes < 0.0) return MeasuredBytes(path);
    // 2^63 and more do not fit: as much room as can be told.
    if (bytes >= 9223372036854775808.0) return std::numeric_limits<std::int64_t>::max();
    return static_cast<std::int64_t>(bytes);
}

void Storage::SetAvailableBytes(std::optional<std::int64_t> bytes) { g_override = bytes; }

void Storage::Reset() { g_override.reset(); }

}  // namespace engine
