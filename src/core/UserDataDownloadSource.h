#pragma once
// UserDataDownloadSource: what the content download reads of the player, from the user-data
// facade: the owned items by content kind, the owned and first-drawn coat colours, whether a
// user file exists, and the first coat-colour lottery (one colour). The start-up chain installs it.
#include "content/download/DownloadDiff.h"

namespace Morvane {

class UserDataDownloadSource : public DownloadUserData {
public:
    std::optional<std::vector<int>> GetOwnedItemIds(const std::string& contentKind) const override;
    std::vector<AnimalColorSaveData> GetAnimalColorDataList() const override;
    std::optional<std::vector<AnimalColorSaveData>> FirstAnimalColorLotteryResult() const override;
    bool ExistsUserData() const override;
    void LotteryAnimalColorFirst() override;
};

}  // namespace Morvane
