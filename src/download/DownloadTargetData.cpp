/*
 * Splits the registered files of a job into those to work on and those an earlier run already
 * finished, and collects the job's terms beside them. Every registration goes through
 * RegisterFile, which first drops a path already in either list and then asks the restart data
 * where the file belongs. The size totals read only the first list, so skipped files add nothing
 * to them.
 */
#include "download/DownloadTargetData.h"

#include <algorithm>

#include "download/DownloadAssetBundleUtils.h"

using Morvane::DownloadAssetBundleUtils;

bool DownloadTargetData::Registered(const std::string& path) const {
    auto same = [&](const DiffRecord& d) { return d._record._path == path; };
    return std::any_of(_target_files.begin(), _target_files.end(), same) ||
           std::any_of(_skip_files.begin(), _skip_files.end(), same);
}

// The pointer leads into the vector, so a later registration can invalidate it. A skipped file is
// not found here.
const DownloadTargetData::DiffRecord* DownloadTargetData::FindTarget(const std::string& path) const {
    for (const auto& d : _target_files)
        if (d._record._path == path) return &d;
    return nullptr;
}

// A restart record counts only while the file it names is still there with its size: a cache
// clear or a lost file must be fetched again rather than recorded as present.
bool DownloadTargetData::FinishedBefore(const DiffRecord& diff) const {
    if (!_restart_data) return false;
    const auto& r = diff._record;
    for (const auto& done : _restart_data->AssetList()) {
        if (done._path != r._path || done._size != r._size ||
            !DownloadAssetBundleUtils::CompareAssetBundleHash(done._hash, r._hash))
            continue;
        // The first record that matches decides, and later ones are not looked at.
        return DownloadAssetBundleUtils::HasAssetBundleFile(r._path, r._size);
    }
    return false;
}

void DownloadTargetData::RegisterFile(const DiffRecord& diff) {
    if (Registered(diff._record._path)) return;
    if (FinishedBefore(diff)) _skip_files.push_back(diff);
    else _target_files.push_back(diff);
}

void DownloadTargetData::RegisterNewFile(const DiffRecord& diff, const AssetBundleDownloadTermParam& term) {
    RegisterFile(diff);
    RegisterTerm(term);
}

void DownloadTargetData::RegisterTerm(const AssetBundleDownloadTermParam& term) {
    // emplace keeps the first term under a term string; terms that differ only in package share
    // one entry.
    _terms.emplace(term.CreateTermString(), term);
}

// False for a job of deletions or skipped files alone, although HasTargetFile is true for it.
bool DownloadTargetData::HasDownloadFile() const {
    return std::any_of(_target_files.begin(), _target_files.end(),
                       [](const DiffRecord& d) { return d._operation != DiffOperation::Delete; });
}

std::uint64_t DownloadTargetData::CalcTotalDownloadSizeByte() const {
    std::uint64_t total = 0;
    for (const auto& d : _target_files)
        if (d._operation != DiffOperation::Delete) total += d._record._size;
    return total;
}

float DownloadTargetData::CalcTotalDownloadSizeMB() const {
    const std::uint64_t bytes = CalcTotalDownloadSizeByte();
    if (bytes == 0) return 0.0f;
    // The floor keeps a small download from showing as 0: 10,000 bytes are about 0.0095 MB and
    // give 0.1, while 3,145,728 bytes give 3.0.
    return std::max(0.1f, static_cast<float>(bytes) / 1024.0f / 1024.0f);
}
