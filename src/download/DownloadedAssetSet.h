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
namespace Morvane {
class DownloadAssetBundleCatalog;
}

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
    // Forgets every listed package that is missing on the device or whose size differs from its
    // record in `catalog` (packages without a record are kept), so the next job fetches it again.
    void ForgetMissingAssets(const Morvane::DownloadAssetBundleCatalog& catalog);

    const std::set<std::string>& assets() const { return _assetSet; }
    const std::set<std::string>& terms() const { return _termSet; }

    // The package list of "downloaded.json" emptied in place, its terms kept; a file that cannot
    // be read or parsed is deleted.
    static void DeleteAssetBundleDownloadedAssetList();

private:
    std::set<std::string> _assetSet;
    std::set<std::string> _termSet;
};
