#pragma once
// The catalog of one content version: every downloadable package with the server version
// folder that holds its file, its exact size and its MD5 digest. Read from the server's
// "catalog.json" (and its local copy); the difference between the device's catalog and a newer
// one says which packages to fetch, update or delete.
//
// The one rule that matters: a catalog is outside input. Reading refuses a catalog whose record
// paths are not plain relative names (they become local file paths) or appear twice.
#include <cstdint>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Morvane {

class DownloadAssetBundleCatalog {
public:
    struct Record {
        std::string _version;               // server version folder of the file
        std::string _path;                  // package name, relative file path, term target
        std::uint64_t _size = 0;            // exact file size in bytes
        std::vector<std::uint8_t> _hash;    // MD5 digest of the file (16 bytes)
        bool operator==(const Record&) const = default;
    };

    enum class DiffOperation : int { New = 0, Update = 1, Delete = 2 };

    struct DiffRecord {
        DiffOperation _operation = DiffOperation::New;
        Record _record;
    };

    // None (and the reason logged) for text that is not a catalog.
    static std::optional<DownloadAssetBundleCatalog> CreateFromJson(const std::string& text);
    static std::optional<DownloadAssetBundleCatalog> Create(std::string version, std::vector<Record> records);
    static DownloadAssetBundleCatalog Empty();

    const std::string& version() const { return _version; }
    const std::vector<Record>& records() const { return _records; }
    // Every record path (what the package loader reads from the download folder).
    std::set<std::string> CreateAssetList() const;
    const Record* GetRecord(const std::string& path) const;

    // local null: no local catalog.
    static std::vector<DiffRecord> CreateDiff(const DownloadAssetBundleCatalog* local,
                                              const DownloadAssetBundleCatalog& latest);

    static nlohmann::json RecordToJson(const Record& record);
    // Throws nlohmann::json exceptions or std::invalid_argument for a malformed record.
    static Record RecordFromJson(const nlohmann::json& json);

private:
    std::string _version;
    std::vector<Record> _records;
    std::map<std::string, size_t> _record_dictionary;  // path -> index in _records
};

}  // namespace Morvane
