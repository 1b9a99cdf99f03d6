#pragma once
// What the device holds: the paths of the downloaded packages and the term strings of the terms
// already satisfied. Kept in "downloaded.json" ({"_assets": [...], "_terms": [...]}).
//
// The one rule that matters: a finished job records the packages it fetched or kept and removes
// the ones it deleted, so the list never names a package that is not on the device.
#include <optional>
#include <set>
#include <string>

class DownloadTargetData;

class DownloadedAssetSet {
public:
    static DownloadedAssetSet Empty() { return {}; }
    // None (and the reason logged) for text that is not a downloaded list.
    static std::optional<DownloadedAssetSet> CreateFromJson(const std::string& text);
    std::string ToJson() const;

    bool ContainsAsset(const std::string& path) const { return _assetSet.count(path) > 0; }
    bool ContainsTerm(const std::string& termString) const { return _termSet.count(termString) > 0; }
    void RegisterDownloaded(const DownloadTargetData& job);
    void ClearAssetOnly() { _assetSet.clear(); }

    const std::set<std::string>& assets() const { return _assetSet; }
    const std::set<std::string>& terms() const { return _termSet; }

    // The package list of "downloaded.json" emptied in place, its terms kept; a file that cannot
    // be read or parsed is deleted.
    static void DeleteAssetBundleDownloadedAssetList();

private:
    std::set<std::string> _assetSet;
    std::set<std::string> _termSet;
};
