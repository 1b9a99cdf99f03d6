/*
 * Keeps the record of downloaded packages and satisfied terms in step with finished jobs, with the
 * device's files and with the stored list. The two sets change separately: losing packages leaves
 * the terms recorded. Most methods work on a set in memory and leave saving to the caller, while
 * DeleteAssetBundleDownloadedAssetList reads and rewrites the stored file itself.
 */
#include "download/DownloadedAssetSet.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "content/DownloadAssetBundleCatalog.h"
#include "download/DownloadAssetBundleUtils.h"
#include "download/DownloadTargetData.h"
#include "engine/FileWrite.h"
#include "engine/Log.h"

using Morvane::DownloadAssetBundleUtils;

std::optional<DownloadedAssetSet> DownloadedAssetSet::CreateFromJson(const std::string& text) {
    try {
        auto json = nlohmann::json::parse(text);
        DownloadedAssetSet set;
        // A repeated path collapses into one entry; an entry that is not a string throws and
        // rejects the whole list.
        for (const auto& a : json.at("_assets")) set._assetSet.insert(a.get<std::string>());
        for (const auto& t : json.at("_terms")) set._termSet.insert(t.get<std::string>());
        return set;
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("download: the downloaded list cannot be read: ") + e.what());
        return std::nullopt;
    }
}

void DownloadedAssetSet::ForgetMissingAssets(const Morvane::DownloadAssetBundleCatalog& catalog) {
    std::erase_if(_assetSet, [&](const std::string& path) {
        const auto* record = catalog.GetRecord(path);
        // Without a record there is no size to compare with, so the package stays listed.
        if (record == nullptr || DownloadAssetBundleUtils::HasAssetBundleFile(path, record->_size)) return false;
        engine::Log::Warning("download: " + path + " is missing or damaged on the device; it is fetched again");
        return true;
    });
}

std::string DownloadedAssetSet::ToJson() const {
    nlohmann::json json{{"_assets", nlohmann::json::array()}, {"_terms", nlohmann::json::array()}};
    for (const auto& a : _assetSet) json["_assets"].push_back(a);
    for (const auto& t : _termSet) json["_terms"].push_back(t);
    return json.dump();
}

// Takes the job's lists as done without looking at the device, so it must be called only after the
// fetches and deletions have succeeded.
void DownloadedAssetSet::RegisterDownloaded(const DownloadTargetData& job) {
    for (const auto& d : job.TargetFiles()) {
        if (d._operation == DownloadTargetData::DiffOperation::Delete) _assetSet.erase(d._record._path);
        else _assetSet.insert(d._record._path);
    }
    // Skipped files were fetched by an earlier run that never got recorded, so they are added here
    // too.
    for (const auto& d : job.SkipFiles()) _assetSet.insert(d._record._path);
    for (const auto& [termString, term] : job.Terms()) _termSet.insert(termString);
}

// Changes only the file; a set already loaded in memory keeps its packages, and saving it
// afterwards would bring them back.
void DownloadedAssetSet::DeleteAssetBundleDownloadedAssetList() {
    const std::string path = DownloadAssetBundleUtils::GetDownloadedAssetListPath();
    std::error_code ec;
    // With the error code, a missing file or a failed query returns quietly instead of throwing.
    if (!std::filesystem::is_regular_file(path, ec)) return;
    std::ifstream in(path, std::ios::binary);
    std::string text(std::istreambuf_iterator<char>(in), {});
    // Closed before the file is replaced or removed below, which some platforms refuse while it is
    // open.
    in.close();
    auto set = CreateFromJson(text);
    if (!set) {
        std::filesystem::remove(path, ec);
        return;
    }
    set->ClearAssetOnly();
    std::string error;
    if (!engine::FileWrite::WriteNow(path, set->ToJson(), &error)) {
        engine::Log::Error("download: " + error);
        std::filesystem::remove(path, ec);  // a list that still names removed packages must not stay
    }
}
