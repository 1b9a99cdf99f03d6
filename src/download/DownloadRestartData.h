#pragma once
// The files an unfinished job has already fetched, checked and written, in finishing order.
// Kept in "download_restart_data.json" ({"_assets": [records]}) so that a job cut short does not
// fetch them again.
#include <optional>
#include <string>
#include <vector>

#include "content/DownloadAssetBundleCatalog.h"

class DownloadRestartData {
public:
    using Record = Morvane::DownloadAssetBundleCatalog::Record;

    static DownloadRestartData Empty() { return {}; }
    // None (and the reason logged) for text that is not restart data.
    static std::optional<DownloadRestartData> CreateFromJson(const std::string& text);
    std::string ToJson() const;

    const std::vector<Record>& AssetList() const { return _assetList; }
    int AssetCount() const { return static_cast<int>(_assetList.size()); }
    void RegisterAsset(const Morvane::DownloadAssetBundleCatalog::DiffRecord& diff) { _assetList.push_back(diff._record); }

private:
    std::vector<Record> _assetList;
};
