/*
 * Packs the device's save files into one byte buffer and, the other way, checks such a buffer and
 * puts its files in place of the device's own. One list of files drives both directions: it
 * decides what is read for packing and, as stored paths, which entries are accepted on reading.
 * Reading moves a cursor through the buffer and collects the checked entries in memory. Only then
 * are the old files deleted and the entries written. That order must stay: a check moved behind
 * the deletion could refuse a package when the saves are already gone.
 */
#include "transfer/SaveDataMigrationConverter.h"

#include <algorithm>
#include <filesystem>

#include "content/EActions.h"
#include "core/AtomicFile.h"
#include "download/DownloadAssetBundleUtils.h"
#include "engine/Encoding.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Settings.h"
#include "save/SaveData.h"

namespace Morvane::SaveDataMigration {
namespace {

namespace fs = std::filesystem;

// The voice-save members in ascending unsigned order of their values: 0 .. Size, then None (-1).
std::vector<std::string> VoiceMemberNames() {
    std::vector<std::string> names;
    // The loop stops before Size, so Size and None are added by hand below. This order is also the
    // order of the voice saves in a package.
    for (int v = 0; v < static_cast<int>(EActions::Size); ++v) names.push_back(EActionsName(static_cast<EActions>(v)));
    names.push_back("Size");
    names.push_back("None");
    return names;
}

std::string VoiceFilePath(const std::string& member) {
    return SaveData::GetDataDirectoryPath() + "/voicedata_float_" + member + ".save";
}

// The full path with the persistent data folder taken off its front ("/SaveData/0.save").
std::string StoredPath(const std::string& fullPath) {
    // Cuts by length alone, without comparing the front, so it may only be given paths below that
    // folder.
    return fullPath.substr(engine::Paths::PersistentDataPath().size());
}

void AppendInt32(std::vector<std::uint8_t>& out, std::int32_t value) {
    const auto u = static_cast<std::uint32_t>(value);
    // Lowest byte first: 258 goes out as 02 01 00 00. The unsigned copy keeps the sign of a
    // negative value out of the shifts.
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(u >> shift));
}

// Takes anything with size(), begin() and end(), so texts, contents and digests share one layout:
// "abc" becomes 03 00 00 00 61 62 63, an empty value four zero bytes.
template <class Bytes>
void AppendBlock(std::vector<std::uint8_t>& out, const Bytes& bytes) {
    AppendInt32(out, static_cast<std::int32_t>(bytes.size()));
    out.insert(out.end(), bytes.begin(), bytes.end());
}

// The packed files in packing order; the voice saves only when present.
struct PackedFile {
    std::string path;
    // True by default, so a file listed with its path alone stops the packing when it is missing.
    bool required = true;
};

std::vector<PackedFile> PackedFiles() {
    std::vector<PackedFile> files{{SaveData::GetSystemDataFilePath()}};
    for (const auto& member : VoiceMemberNames()) files.push_back({VoiceFilePath(member), false});
    files.push_back({DownloadAssetBundleUtils::GetDownloadedAssetListPath()});
    files.push_back({SaveData::GetUserDataFilePath()});
    return files;
}

// Made only after an entry's digest and path have passed, so Apply writes it without checking
// again.
struct Entry {
    std::string path;  // full path
    std::vector<std::uint8_t> content;
};

// Reads one length field and the bytes it counts; false on a negative length or too few bytes.
bool ReadBlock(const std::vector<std::uint8_t>& buffer, size_t& position, std::vector<std::uint8_t>& out) {
    std::int32_t length = 0;
    // The sign is tested before the cast to size_t, which would turn -1 into a huge count. When
    // the bytes run short, the cursor already stands behind the length field, so a caller has to
    // give up rather than try again.
    if (!Converter::ReadBufferInt32(buffer, position, length) || length < 0) return false;
    return Converter::ReadBufferBytes(buffer, position, static_cast<size_t>(length), out);
}

// Every entry of the package, checked; none (logged) at the first fault.
std::optional<std::vector<Entry>> ReadPackage(const std::vector<std::uint8_t>& data) {
    size_t position = 0;
    std::vector<std::uint8_t> version;
    std::int32_t count = 0;
    if (!ReadBlock(data, position, version) || !Converter::ReadBufferInt32(data, position, count)) {
        engine::Log::Error("[Migration] the package header is cut short");
        return std::nullopt;
    }
    engine::Log::Info("[Migration] download data create ver:" + std::string(version.begin(), version.end()));
    engine::Log::Info("[Migration] download data count:" + std::to_string(count));
    const std::vector<std::string> allowed = Converter::PackedPaths();
    std::vector<Entry> entries;
    // Nothing is reserved from the count. One larger than the data ends at the first entry cut
    // short; one of zero or less skips the loop and fails below for want of a user save.
    for (std::int32_t i = 0; i < count; ++i) {
        std::vector<std::uint8_t> path, content, digest;
        if (!ReadBlock(data, position, path) || !ReadBlock(data, position, content) || !ReadBlock(data, position, digest)) {
            engine::Log::Error("[Migration] entry " + std::to_string(i) + " is cut short");
            return std::nullopt;
        }
        const std::string stored(path.begin(), path.end());
        const auto md5 = engine::Encoding::Md5(content);
        // The size test must come first, because std::equal reads as many bytes of md5 as the
        // digest has.
        if (digest.size() != Converter::DIGEST_LENGTH || !std::equal(digest.begin(), digest.end(), md5.begin())) {
            engine::Log::Error("[Migration] entry " + std::to_string(i) + " does not match its digest");
            return std::nullopt;
        }
        auto full = Converter::SafeJoin(stored);
        // Both tests must pass: the path lies inside the folder and equals a packed path exactly.
        // "SaveData/0.save" gets through SafeJoin, but does not match the stored
        // "/SaveData/0.save".
        if (!full || std::find(allowed.begin(), allowed.end(), stored) == allowed.end()) {
            engine::Log::Error("[Migration] entry " + std::to_string(i) + " names a file that is not transferred");
            return std::nullopt;
        }
        entries.push_back({*full, std::move(content)});
    }
    const std::string userSave = SaveData::GetUserDataFilePath();
    // The texts can be compared because SafeJoin puts back the same folder that StoredPath took
    // off.
    if (std::none_of(entries.begin(), entries.end(), [&](const Entry& e) { return e.path == userSave; })) {
        engine::Log::Error("[Migration] the package holds no user save");
        return std::nullopt;
    }
    return entries;
}

void DeleteFile(const std::string& path) {
    // With an error code the call reports instead of throwing, and a file that is already absent
    // is no error.
    std::error_code ec;
    fs::remove(path, ec);
}

// What a package replaces: the saves, the voice saves and the downloaded content.
void DeleteReplacedFiles() {
    for (const auto& path : {SaveData::GetUserDataFilePath(), SaveData::GetUserDataMirrorFilePath(),
                             SaveData::GetUserDataBackupFilePath(), SaveData::GetSystemDataFilePath()})
        DeleteFile(path);
    // Goes through every voice member, not just those in the package; otherwise a voice save the
    // source device lacked would stay beside the new user save.
    for (const auto& member : VoiceMemberNames()) DeleteFile(VoiceFilePath(member));
    for (const auto& path : {DownloadAssetBundleUtils::GetDownloadedAssetListPath(), DownloadAssetBundleUtils::GetAssetCatalogPath(),
                             DownloadAssetBundleUtils::GetRestartDataPath()})
        DeleteFile(path);
    std::error_code ec;
    fs::remove_all(DownloadAssetBundleUtils::GetAssetBundleRootPath(), ec);
    // The writes that follow need this folder, also on a device that has no saves yet.
    fs::create_directories(SaveData::GetDataDirectoryPath(), ec);
}

}  // namespace

std::vector<std::string> Converter::PackedPaths() {
    std::vector<std::string> paths;
    // Built from the same list as the upload, so a file added there is both packed and accepted.
    for (const auto& file : PackedFiles()) paths.push_back(StoredPath(file.path));
    return paths;
}

std::optional<std::vector<std::uint8_t>> Converter::CreateUploadBinary() {
    std::vector<std::pair<std::string, Bytes>> files;
    for (const auto& file : PackedFiles()) {
        // Only an optional file is skipped; a missing required one goes on to the read and fails
        // there.
        if (!file.required && !AtomicFile::Exists(file.path)) continue;
        Bytes content;
        std::string error;
        if (!AtomicFile::Read(file.path, content, error)) {
            engine::Log::Error("[Migration] cannot pack " + StoredPath(file.path) + ": " + error);
            return std::nullopt;
        }
        files.emplace_back(StoredPath(file.path), std::move(content));
    }
    std::vector<std::uint8_t> out;
    AppendBlock(out, engine::Settings::GetString("app.version", "1.0.0"));
    // The count stands before the entries but is known only once absent voice saves are skipped,
    // hence the separate reading loop above. With version "1.0.0" the first entry starts at byte 4
    // + 5 + 4 = 13.
    AppendInt32(out, static_cast<std::int32_t>(files.size()));
    for (const auto& [stored, content] : files) {
        // For the 16-byte path "/SaveData/0.save" and 100 bytes of content, an entry takes 4 + 16
        // + 4 + 100 + 4 + 16 = 144 bytes.
        AppendBlock(out, stored);
        AppendBlock(out, content);
        AppendBlock(out, engine::Encoding::Md5(content));
    }
    return out;
}

bool Converter::Apply(const std::vector<std::uint8_t>& data) {
    auto entries = ReadPackage(data);
    if (!entries) return false;
    DeleteReplacedFiles();
    std::vector<std::string> written;
    for (size_t i = 0; i < entries->size(); ++i) {
        const Entry& entry = (*entries)[i];
        std::string error;
        if (!AtomicFile::Write(entry.path, entry.content, error)) {
            engine::Log::Error("[Migration] cannot write " + StoredPath(entry.path) + ": " + error);
            // Takes back the entries written so far, so that no part of a package is left standing
            // as if it were whole.
            for (const auto& path : written) DeleteFile(path);
            return false;
        }
        written.push_back(entry.path);
        engine::Log::Info("[Migration] write " + std::to_string(i) + " " + StoredPath(entry.path));
    }
    return true;
}

// The data comes by value so that the routine's frame owns it, whatever becomes of the caller's
// buffer before the first step runs.
engine::Routine Converter::ApplyDownloadBinary(std::vector<std::uint8_t> data, std::function<void(bool)> onComplete) {
    const bool applied = Apply(data);
    if (onComplete) onComplete(applied);
    co_return;
}

bool Converter::CheckBufferSize(const std::vector<std::uint8_t>& buffer, size_t position, size_t length) {
    // Compares with the bytes left instead of adding, since position + length could wrap around.
    // The first test keeps the subtraction from wrapping. In 10 bytes at position 8, a length of 2
    // fits and 3 does not.
    return position <= buffer.size() && length <= buffer.size() - position;
}

bool Converter::ReadBufferInt32(const std::vector<std::uint8_t>& buffer, size_t& position, std::int32_t& value) {
    value = 0;
    if (!CheckBufferSize(buffer, position, 4)) return false;
    std::uint32_t u = 0;
    // Each byte is widened to unsigned before the shift, so a high top byte never reaches the sign
    // bit of an int.
    for (int k = 0; k < 4; ++k) u |= static_cast<std::uint32_t>(buffer[position + k]) << (8 * k);
    value = static_cast<std::int32_t>(u);
    position += 4;
    return true;
}

bool Converter::ReadBufferString(const std::vector<std::uint8_t>& buffer, size_t& position, size_t length,
                                 std::string& value) {
    value.clear();
    if (!CheckBufferSize(buffer, position, length)) return false;
    value.assign(buffer.begin() + static_cast<std::ptrdiff_t>(position),
                 buffer.begin() + static_cast<std::ptrdiff_t>(position + length));
    position += length;
    return true;
}

bool Converter::ReadBufferBytes(const std::vector<std::uint8_t>& buffer, size_t& position, size_t length,
                                std::vector<std::uint8_t>& value) {
    // A length of zero succeeds with an empty value, so callers must go by the result and not by
    // emptiness.
    value.clear();
    if (!CheckBufferSize(buffer, position, length)) return false;
    value.assign(buffer.begin() + static_cast<std::ptrdiff_t>(position),
                 buffer.begin() + static_cast<std::ptrdiff_t>(position + length));
    position += length;
    return true;
}

std::optional<std::string> Converter::SafeJoin(const std::string& storedPath) {
    std::string relative = storedPath;
    // Takes off one slash only; a second one would leave an empty first segment, which is refused.
    if (!relative.empty() && relative.front() == '/') relative.erase(0, 1);
    if (relative.empty() || !engine::Paths::IsSafeRelative(relative)) return std::nullopt;
    // Running while start equals the size catches a trailing slash: "a/" gives "a", then an empty
    // segment at position 2, and is refused.
    for (size_t start = 0; start <= relative.size();) {
        const size_t end = std::min(relative.find('/', start), relative.size());
        const std::string segment = relative.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..") return std::nullopt;
        start = end + 1;
    }
    // A path the system cannot resolve (a name too long, say) is refused like any other bad one.
    std::error_code ec;
    // Resolves links in the part that exists and accepts a missing rest, so a link leading out of
    // the folder shows up even for a file not yet written.
    const fs::path root = fs::weakly_canonical(engine::Paths::PersistentDataPath(), ec);
    if (ec) return std::nullopt;
    const fs::path full = fs::weakly_canonical(root / relative, ec);
    if (ec) return std::nullopt;
    // Compares whole path components, so "/data/app2" does not count as lying inside "/data/app".
    auto [rootEnd, fullIt] = std::mismatch(root.begin(), root.end(), full.begin(), full.end());
    if (rootEnd != root.end() || fullIt == full.end()) return std::nullopt;  // outside, or the folder itself
    return engine::Paths::PersistentDataPath() + "/" + relative;
}

}  // namespace Morvane::SaveDataMigration
