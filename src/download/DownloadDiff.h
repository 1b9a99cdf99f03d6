#pragma once
// The download difference: from the device's catalog (and at boot the server's newer one), the
// downloaded list, the restart data and the terms of a timing, one job of packages to fetch,
// update or delete and of terms to record. Which terms are open depends on the player's data
// (owned items, owned and drawn cat colours), read through DownloadUserData.
#include <memory>
#include <optional>
#include <type_traits>
#include <string>
#include <vector>

#include "download/DownloadTargetData.h"
#include "download/DownloadTerms.h"
#include "download/DownloadedAssetSet.h"
#include "save/ItemSaveData.h"

// What the difference reads of the player's data: by default the user-data facade's
// (UserDataDownloadSource); tests set their own with SetSource.
class DownloadUserData {
public:
    virtual ~DownloadUserData() = default;
    // The owned-item list named by a content kind of AssetBundleDownloadContent, as item ids;
    // none for a name outside that table.
    virtual std::optional<std::vector<int>> GetOwnedItemIds(const std::string& contentKind) const = 0;
    virtual std::vector<Morvane::AnimalColorSaveData> GetAnimalColorDataList() const = 0;
    // None until the first coat-colour lottery has been drawn.
    virtual std::optional<std::vector<Morvane::AnimalColorSaveData>> FirstAnimalColorLotteryResult() const = 0;
    // Whether a user save file exists, and the first coat-colour lottery of a new player.
    virtual bool ExistsUserData() const { return true; }
    virtual void LotteryAnimalColorFirst() {}

    static void SetSource(std::shared_ptr<DownloadUserData> source);
    static DownloadUserData& Source();
    static void Reset();
};

// The user-data facade's lists, lottery and save file: the source when none is set.
class UserDataDownloadSource : public DownloadUserData {
public:
    std::optional<std::vector<int>> GetOwnedItemIds(const std::string& contentKind) const override;
    std::vector<Morvane::AnimalColorSaveData> GetAnimalColorDataList() const override;
    std::optional<std::vector<Morvane::AnimalColorSaveData>> FirstAnimalColorLotteryResult() const override;
    bool ExistsUserData() const override;
    void LotteryAnimalColorFirst() override;
};

// Whether an owned-item list holds an item id.
class BuyableChecker {
public:
    template <class T>
    static bool Check(const std::vector<T>& list, int id) {
        for (const auto& item : list) {
            if constexpr (std::is_pointer_v<T>) {
                if (item != nullptr && item->GetId() == id) return true;
            } else if (item.id == id) {
                return true;
            }
        }
        return false;
    }
};

class DownloadDiff {
public:
    using Catalog = Morvane::DownloadAssetBundleCatalog;

    // latest: the server's catalog during a boot pass, else null.
    static DownloadTargetData CreateDownloadableDiff(AssetBundleDownloadTiming timing,
                                                     const std::vector<AssetBundleDownloadTermParameter>* parameters,
                                                     const Catalog& local, const Catalog* latest,
                                                     const std::optional<DownloadRestartData>& restart,
                                                     const DownloadedAssetSet& downloaded, const DownloadTermsData& terms);

    // The job that brings back `packages` (those listed in `local`, whatever the device holds of
    // them) for the scene package `scene`, with the other packages of the scene's terms that are
    // not on the device, and records those terms.
    static DownloadTargetData CreatePackageDiff(const std::string& scene, const std::vector<std::string>& packages,
                                                const Catalog& local, const DownloadTermsData& terms);

    static bool IsOpen(const AssetBundleDownloadTermParam& term, AssetBundleDownloadTiming timing,
                       const std::vector<AssetBundleDownloadTermParameter>* parameters);
    static bool CheckOpenAnimal(const AssetBundleDownloadTermParam& term, const Morvane::AnimalColorSaveData& entry);
    static bool CheckOpenAnimalColor(const AssetBundleDownloadTermParam& term, const Morvane::AnimalColorSaveData& entry);
};
