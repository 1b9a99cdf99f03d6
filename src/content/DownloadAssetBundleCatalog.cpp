/*
 * Turns catalog text into checked records, indexes them by path and compares two catalogs.
 * CreateFromJson parses each record through RecordFromJson and hands the list to Create, which
 * builds the index; one bad record or repeated path refuses the whole catalog. CreateDiff then
 * relies on that index to match packages by path, so a path stands for exactly one record on each
 * side.
 */
#include "content/DownloadAssetBundleCatalog.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/JsonParse.h"
#include "engine/Log.h"
#include "engine/Paths.h"

namespace Morvane {

nlohmann::json DownloadAssetBundleCatalog::RecordToJson(const Record& record) {
    return {{"_version", record._version}, {"_path", record._path}, {"_size", record._size}, {"_hash", record._hash}};
}

DownloadAssetBundleCatalog::Record DownloadAssetBundleCatalog::RecordFromJson(const nlohmann::json& json) {
    Record r;
    json.at("_version").get_to(r._version);
    json.at("_path").get_to(r._path);
    const auto& size = json.at("_size");
    // Checked before the conversion, which would otherwise wrap -1 to 18446744073709551615 and cut
    // 1.5 to 1.
    if (!size.is_number_unsigned()) throw std::invalid_argument("_size of " + r._path + " is not an unsigned integer");
    r._size = size.get<std::uint64_t>();
    for (const auto& b : json.at("_hash")) {
        // Without the bound the narrowing cast below would turn 256 into 0 and accept a wrong
        // digest.
        if (!b.is_number_unsigned() || b.get<std::uint64_t>() > 255)
            throw std::invalid_argument("_hash of " + r._path + " holds a value that is not a byte");
        r._hash.push_back(static_cast<std::uint8_t>(b.get<unsigned>()));
    }
    if (!engine::Paths::IsSafeRelative(r._path))
        throw std::invalid_argument("_path '" + r._path + "' is not a plain relative name");
    if (!engine::Paths::IsSafeRelative(r._version))
        throw std::invalid_argument("_version '" + r._version + "' of " + r._path + " is not a plain folder name");
    return r;
}

std::optional<DownloadAssetBundleCatalog> DownloadAssetBundleCatalog::CreateFromJson(const std::string& text) {
    // Bad syntax, a missing key, a wrong type and a refused record all arrive here as exceptions
    // and become one logged failure.
    try {
        auto json = engine::ParseJson(text);
        std::vector<Record> records;
        for (const auto& r : json.at("_records")) records.push_back(RecordFromJson(r));
        return Create(json.at("_version").get<std::string>(), std::move(records));
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("download: the catalog cannot be read: ") + e.what());
        return std::nullopt;
    }
}

std::optional<DownloadAssetBundleCatalog> DownloadAssetBundleCatalog::Create(std::string version, std::vector<Record> records) {
    DownloadAssetBundleCatalog catalog;
    catalog._version = std::move(version);
    catalog._records = std::move(records);
    for (size_t i = 0; i < catalog._records.size(); ++i) {
        const std::string& path = catalog._records[i]._path;
        // The index holds positions, not pointers, so it stays right when the catalog is copied or
        // moved. emplace reports false for a path already present.
        FN_FAIL_COND_V(!catalog._record_dictionary.emplace(path, i).second, std::nullopt,
                       "download: the catalog lists " + path + " twice");
    }
    return catalog;
}

DownloadAssetBundleCatalog DownloadAssetBundleCatalog::Empty() {
    DownloadAssetBundleCatalog catalog;
    catalog._version = "invalid";
    return catalog;
}

std::set<std::string> DownloadAssetBundleCatalog::CreateAssetList() const {
    std::set<std::string> paths;
    for (const auto& r : _records) paths.insert(r._path);
    return paths;
}

// The pointer leads into this catalog's own list, so it must not outlive the catalog; null means
// the path is not listed.
const DownloadAssetBundleCatalog::Record* DownloadAssetBundleCatalog::GetRecord(const std::string& path) const {
    auto it = _record_dictionary.find(path);
    return it == _record_dictionary.end() ? nullptr : &_records[it->second];
}

// New and Update entries carry the latest record, Delete entries the local one. If local lists a
// and b, and latest has b with a new version and digest plus c, the result is Update b and New c
// in the order of latest, then Delete a.
std::vector<DownloadAssetBundleCatalog::DiffRecord> DownloadAssetBundleCatalog::CreateDiff(
    const DownloadAssetBundleCatalog* local, const DownloadAssetBundleCatalog& latest) {
    std::vector<DiffRecord> diff;
    if (local == nullptr) {
        for (const auto& r : latest._records) diff.push_back({DiffOperation::New, r});
        return diff;
    }
    // Equal catalog versions end the comparison without looking at the records.
    if (local->_version == latest._version) return diff;
    for (const auto& r : latest._records) {
        const Record* l = local->GetRecord(r._path);
        // An update needs both a different version folder and a different digest, so a file moved
        // to a new folder with the same bytes is not fetched again.
        if (l == nullptr) {
            diff.push_back({DiffOperation::New, r});
        } else if (l->_version != r._version && l->_hash != r._hash) {
            diff.push_back({DiffOperation::Update, r});
        }
    }
    for (const auto& l : local->_records) {
        if (latest.GetRecord(l._path) == nullptr) diff.push_back({DiffOperation::Delete, l});
    }
    return diff;
}

}  // namespace Morvane
