/*
 * Stores the state of a save transfer in three enciphered JSON files in the persistent data
 * folder, one each for upload, download and completion. A Write builds a record that passes
 * through WriteRecord and Encrypter::Encrypt to AtomicFile. A Read goes the other way through
 * ReadRecord, which turns a file that cannot be read, deciphered or parsed as an object into an
 * empty optional and a warning. No record is kept in memory here, so every call works on the file
 * itself, and deleting one file leaves the other two alone.
 */
#include <filesystem>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "core/AtomicFile.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Settings.h"
#include "save/AESClass.h"
#include "transfer/SaveDataMigrationApi.h"
#include "transfer/SaveDataMigrationControllerFSM.h"

namespace Morvane {
namespace {

using FSMClass = SaveDataMigrationControllerFSM;
using Json = nlohmann::ordered_json;

// Two digits of either case make one byte: "1f" gives 1 * 16 + 15 = 31. The fallback replaces a
// bad setting without being checked itself, so it has to be 32 hexadecimal digits.
std::array<std::uint8_t, 16> HexSetting(const char* key, const char* fallback) {
    std::string hex = engine::Settings::GetString(key, fallback);
    std::array<std::uint8_t, 16> out{};
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    bool valid = hex.size() == 32;
    // The length test above keeps this loop inside the string; it stops at the first character for
    // which digit() gives -1.
    for (size_t i = 0; valid && i < 32; ++i) valid = digit(hex[i]) >= 0;
    if (!valid) {
        engine::Log::Warning(std::string("the setting ") + key + " is not 32 hexadecimal digits; its default is used");
        hex = fallback;
    }
    for (size_t i = 0; i < 16; ++i) out[i] = static_cast<std::uint8_t>(digit(hex[2 * i]) * 16 + digit(hex[2 * i + 1]));
    return out;
}

// Built anew for each use, so both directions take the key and IV the settings give at that
// moment. A work file written under another key does not read back.
AESClass Cipher() {
    return AESClass(HexSetting(FSMClass::Encrypter::KEY_SETTING, FSMClass::Encrypter::DEFAULT_KEY),
                    HexSetting(FSMClass::Encrypter::IV_SETTING, FSMClass::Encrypter::DEFAULT_IV));
}

// The mask keeps the low 8 bits, so any integer setting gives a byte: 300 (0x12c) becomes 0x2c and
// -1 becomes 0xff.
std::uint8_t XorValue() {
    return static_cast<std::uint8_t>(engine::Settings::GetInt(FSMClass::Encrypter::XOR_SETTING, FSMClass::Encrypter::DEFAULT_XOR) & 0xff);
}

std::string WorkFilePath(const char* name) { return engine::Paths::PersistentDataPath() + "/" + name; }

void RemoveFile(const std::string& path) {
    // With an error_code, remove() reports a failure instead of throwing. The code is dropped: a
    // file that is already gone is fine, and one that cannot be removed stays without the caller
    // knowing.
    std::error_code ec;
    std::filesystem::remove(path, ec);
}

bool WriteRecord(const std::string& path, const Json& record) {
    // dump() throws on text that is not valid UTF-8, so the string fields of a record must be.
    const auto bytes = FSMClass::Encrypter::Encrypt(record.dump());
    std::string error;
    if (bytes.empty() || !AtomicFile::Write(path, bytes, error)) {
        engine::Log::Error("[Migration] cannot write " + path + ": " + error);
        return false;
    }
    return true;
}

std::optional<nlohmann::json> ReadRecord(const std::string& path) {
    Bytes bytes;
    std::string error;
    if (!AtomicFile::Read(path, bytes, error)) {
        engine::Log::Warning("[Migration] cannot read " + path + ": " + error);
        return std::nullopt;
    }
    auto text = FSMClass::Encrypter::Decrypt(bytes);
    if (!text) {
        engine::Log::Warning("[Migration] " + path + " does not decipher");
        return std::nullopt;
    }
    // Malformed JSON throws, and valid JSON such as [1] is no object; both fall through to the
    // warning below.
    try {
        auto record = nlohmann::json::parse(*text);
        if (record.is_object()) return record;
    } catch (const std::exception&) {
    }
    engine::Log::Warning("[Migration] " + path + " holds no record");
    return std::nullopt;
}

// A missing key counts as success and leaves the field's default; only a value that does not
// convert gives false. The conversion's exception ends here, so the Read methods need no try
// block.
template <class V>
bool Take(const nlohmann::json& record, const char* key, V& field) {
    auto it = record.find(key);
    if (it == record.end()) return true;
    try {
        field = it->get<V>();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// The fields of the download work file, which the completion work file begins with.
Json DownloadRecord(const std::string& migrationCode, const std::string& password, const std::string& localUUID) {
    // The file lists the keys in the order of these assignments, but reading finds them by name. A
    // key renamed here must be renamed in TakeDownloadFields too, or its field would silently keep
    // the default.
    Json record;
    record["_migrationCode"] = migrationCode;
    record["_password"] = password;
    record["_localUUID"] = localUUID;
    return record;
}

bool TakeDownloadFields(const nlohmann::json& record, FSMClass::MigrationDownloadWork& work) {
    return Take(record, "_migrationCode", work._migrationCode) && Take(record, "_password", work._password) &&
           Take(record, "_localUUID", work._localUUID);
}

}  // namespace

// ---- Encrypter

std::vector<std::uint8_t> FSMClass::Encrypter::Encrypt(const std::string& text) {
    auto bytes = Cipher().Encrypt(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    // XOR with the same value undoes itself, which Decrypt relies on: 0x41 ^ 0x0f = 0x4e, and 0x4e
    // ^ 0x0f = 0x41.
    if (bytes.size() > 1) bytes[1] ^= XorValue();
    return bytes;
}

std::optional<std::string> FSMClass::Encrypter::Decrypt(const std::vector<std::uint8_t>& bytes) {
    if (bytes.size() < 2) return std::nullopt;
    std::vector<std::uint8_t> cipher = bytes;
    // Undone before deciphering because Encrypt applies it last; the size test above guarantees
    // that this byte exists.
    cipher[1] ^= XorValue();
    auto plain = Cipher().Dencrypt(cipher);
    if (!plain) return std::nullopt;
    return std::string(plain->begin(), plain->end());
}

// ---- MigrationUploadWork

std::string FSMClass::MigrationUploadWork::FilePath() { return WorkFilePath("migration_upload_work"); }

// Tells only that a file is there; Read can still return nothing for it.
bool FSMClass::MigrationUploadWork::Exists() { return std::filesystem::exists(FilePath()); }

bool FSMClass::MigrationUploadWork::Write(bool complete, const std::string& password, const std::string& migrationCode,
                                          std::int64_t expirationDate) {
    Json record;
    record["_complete"] = complete;
    record["_password"] = password;
    record["_migrationCode"] = migrationCode;
    record["_expirationDate"] = expirationDate;
    return WriteRecord(FilePath(), record);
}

std::optional<FSMClass::MigrationUploadWork> FSMClass::MigrationUploadWork::Read() {
    auto record = ReadRecord(FilePath());
    if (!record) return std::nullopt;
    MigrationUploadWork work;
    // One field of the wrong type rejects the whole record, so the caller never receives a
    // half-filled work.
    if (!Take(*record, "_complete", work._complete) || !Take(*record, "_password", work._password) ||
        !Take(*record, "_migrationCode", work._migrationCode) || !Take(*record, "_expirationDate", work._expirationDate)) {
        engine::Log::Warning("[Migration] the upload work file holds a field of the wrong type");
        return std::nullopt;
    }
    return work;
}

void FSMClass::MigrationUploadWork::Delete() { RemoveFile(FilePath()); }

engine::CivilTime FSMClass::MigrationUploadWork::CalcExpirationLocalDate() const {
    const engine::TimePoint utc = SaveDataMigration::Utility::TimeFromMilliseconds(_expirationDate);
    // The sum cannot overflow even for an extreme _expirationDate, because TimeFromMilliseconds
    // stays a day inside the clock's range.
    return engine::Clock::ToCivil(utc + engine::Clock::LocalOffset());
}

bool FSMClass::MigrationUploadWork::IsExpired() const {
    // Both sides are UTC, so the local offset plays no part; the exact moment of expiry already
    // counts as expired.
    return engine::Clock::UtcNow() >= SaveDataMigration::Utility::TimeFromMilliseconds(_expirationDate);
}

// ---- MigrationDownloadWork

std::string FSMClass::MigrationDownloadWork::FilePath() { return WorkFilePath("migration_download_work"); }

bool FSMClass::MigrationDownloadWork::Exists() { return std::filesystem::exists(FilePath()); }

bool FSMClass::MigrationDownloadWork::Write(const std::string& migrationCode, const std::string& password,
                                            const std::string& localUUID) {
    return WriteRecord(FilePath(), DownloadRecord(migrationCode, password, localUUID));
}

std::optional<FSMClass::MigrationDownloadWork> FSMClass::MigrationDownloadWork::Read() {
    auto record = ReadRecord(FilePath());
    if (!record) return std::nullopt;
    MigrationDownloadWork work;
    if (!TakeDownloadFields(*record, work)) {
        engine::Log::Warning("[Migration] the download work file holds a field of the wrong type");
        return std::nullopt;
    }
    return work;
}

void FSMClass::MigrationDownloadWork::Delete() { RemoveFile(FilePath()); }

// ---- MigrationCompleteWork

std::string FSMClass::MigrationCompleteWork::FilePath() { return WorkFilePath("migration_complete_work"); }

bool FSMClass::MigrationCompleteWork::Exists() { return std::filesystem::exists(FilePath()); }

bool FSMClass::MigrationCompleteWork::Write(const MigrationDownloadWork& download, std::int32_t divideCount) {
    // The download's fields are copied, so the completion file can be read without the download
    // file.
    Json record = DownloadRecord(download._migrationCode, download._password, download._localUUID);
    record["_divideCount"] = divideCount;
    return WriteRecord(FilePath(), record);
}

std::optional<FSMClass::MigrationCompleteWork> FSMClass::MigrationCompleteWork::Read() {
    auto record = ReadRecord(FilePath());
    if (!record) return std::nullopt;
    MigrationCompleteWork work;
    // TakeDownloadFields takes a MigrationDownloadWork reference, so this type has to stay
    // publicly derived from that one.
    if (!TakeDownloadFields(*record, work) || !Take(*record, "_divideCount", work._divideCount)) {
        engine::Log::Warning("[Migration] the completion work file holds a field of the wrong type");
        return std::nullopt;
    }
    return work;
}

void FSMClass::MigrationCompleteWork::Delete() { RemoveFile(FilePath()); }

}  // namespace Morvane
