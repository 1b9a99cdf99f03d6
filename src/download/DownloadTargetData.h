#pragma once
// One download job: the files to fetch, update or delete (in registration order), the files an
// interrupted job already fetched (skipped), and the terms the job satisfies.
//
// The one rule that matters: the first registration of a path wins, and a file is skipped only
// when a restart record has the same path, size and digest and the file is still on the device.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "download/DownloadRestartData.h"
#include "download/DownloadTerms.h"

class DownloadTargetData {
public:
    using DiffRecord = Morvane::DownloadAssetBundleCatalog::DiffRecord;
    using DiffOperation = Morvane::DownloadAssetBundleCatalog::DiffOperation;

    DownloadTargetData() = default;
    explicit DownloadTargetData(std::optional<DownloadRestartData> restart) : _restart_data(std::move(restart)) {}

    void RegisterFile(const DiffRecord& diff);
    void RegisterDownloadedFile(const DiffRecord& diff) { RegisterFile(diff); }
    void RegisterDownloadedTermFile(const DiffRecord& diff) { RegisterFile(diff); }
    void RegisterNewFile(const DiffRecord& diff, const AssetBundleDownloadTermParam& term);
    void RegisterTerm(const AssetBundleDownloadTermParam& term);
    void RegisterTermOnly(const AssetBundleDownloadTermParam& term) { RegisterTerm(term); }

    bool HasTargetFile() const { return !_target_files.empty() || !_skip_files.empty(); }
    bool HasDownloadFile() const;
    std::uint64_t CalcTotalDownloadSizeByte() const;
    float CalcTotalDownloadSizeMB() const;

    const std::vector<DiffRecord>& TargetFiles() const { return _target_files; }
    const std::vector<DiffRecord>& SkipFiles() const { return _skip_files; }
    const std::map<std::string, AssetBundleDownloadTermParam>& Terms() const { return _terms; }
    const DiffRecord* FindTarget(const std::string& path) const;

private:
    bool Registered(const std::string& path) const;
    bool FinishedBefore(const DiffRecord& diff) const;

    std::vector<DiffRecord> _skip_files;
    std::vector<DiffRecord> _target_files;
    std::map<std::string, AssetBundleDownloadTermParam> _terms;
    std::optional<DownloadRestartData> _restart_data;
};
