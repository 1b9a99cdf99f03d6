#pragma once
// The transfer package: the source device's save files and content-download list, each stored
// with its path below the persistent data folder and the MD5 of its bytes. The save files
// travel exactly as stored (still enciphered); nothing here decodes them.
//
//   int32 V, V bytes: the app's version text; int32 N; N entries of
//   int32 P, P bytes: path ("/SaveData/0.save"); int32 D, D bytes: content; int32 H, H bytes: MD5
//   (integers little-endian, texts UTF-8, no header, no trailer)
//
// The rule: a downloaded package is outside input. It is read and checked whole (lengths,
// digests, paths) before the device's files are touched, and only the files a package is built
// from may be written: the system save, the voice saves, the content-download list and the user
// save. A package without a user save is refused.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Routine.h"

namespace Morvane::SaveDataMigration {

class Converter {
public:
    static constexpr int DIGEST_LENGTH = 16;

    // The package from the device's files as they are now; none (logged) when the system save,
    // the content-download list or the user save is missing or a file cannot be read.
    static std::optional<std::vector<std::uint8_t>> CreateUploadBinary();
    // Step routine doing all its work in its first step: on success the device's user save (main,
    // mirror, backup), system save, voice saves and downloaded content are replaced by the
    // package's; on_complete(true) once every entry is written. A package that fails a check
    // leaves every file as it was; on_complete(false).
    static engine::Routine ApplyDownloadBinary(std::vector<std::uint8_t> data, std::function<void(bool)> onComplete);
    // The same, at once.
    static bool Apply(const std::vector<std::uint8_t>& data);

    // Cursor readers: false, position kept and an empty result when fewer bytes remain.
    static bool ReadBufferInt32(const std::vector<std::uint8_t>& buffer, size_t& position, std::int32_t& value);
    static bool ReadBufferString(const std::vector<std::uint8_t>& buffer, size_t& position, size_t length,
                                 std::string& value);
    static bool ReadBufferBytes(const std::vector<std::uint8_t>& buffer, size_t& position, size_t length,
                                std::vector<std::uint8_t>& value);
    static bool CheckBufferSize(const std::vector<std::uint8_t>& buffer, size_t position, size_t length);

    // The stored paths of the packed files, in packing order (voice saves whether present or not).
    static std::vector<std::string> PackedPaths();
    // The full path below the persistent data folder of a stored path; none when it is not a
    // plain relative path inside it (a leading "/" removed; no empty, "." or ".." segment).
    static std::optional<std::string> SafeJoin(const std::string& storedPath);
};

}  // namespace Morvane::SaveDataMigration
