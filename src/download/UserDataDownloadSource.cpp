/*
 * Answers the download difference's questions about the player from the user-data facade. The
 * lists are handed out as copies, so a caller's result does not change when the player's data
 * does.
 */
#include <map>

#include "download/DownloadDiff.h"
#include "save/UserData.h"

namespace {

using Morvane::UserData;

// Works for any item type with an id member; order and duplicates are kept. T is deduced only from
// an actual span of const items, so a vector passed directly would not compile.
template <class T>
std::vector<int> Ids(std::span<const T> list) {
    std::vector<int> ids;
    for (const auto& item : list) ids.push_back(item.id);
    return ids;
}

}  // namespace

std::optional<std::vector<int>> UserDataDownloadSource::GetOwnedItemIds(const std::string& contentKind) const {
    using C = AssetBundleDownloadContent;
    const std::string& k = contentKind;
    // A known kind of which the player owns nothing gives an empty list, which differs from the
    // none returned for an unknown kind at the end.
    if (k == C::ACCESORY_BODY) return Ids(UserData::GetBodyAcceDataList());
    if (k == C::ACCESORY_GLASSES) return Ids(UserData::GetGlassAcceDataList());
    if (k == C::ACCESORY_HEAD) return Ids(UserData::GetHeadAcceDataList());
    if (k == C::ACCESORY_NECK) return Ids(UserData::GetNeckAcceDataList());
    if (k == C::ACCESORY_DRESS) return Ids(UserData::GetDressDataList());
    if (k == C::ACCESORY_SKIRT) return Ids(UserData::GetSkirtDataList());
    if (k == C::TOY_THROW) return Ids(UserData::GetThrowToyDataList());
    if (k == C::TOY_FEATHER) return Ids(UserData::GetFeatherDataList());
    if (k == C::TOY_DISC) return Ids(UserData::GetDiscDataList());
    if (k == C::INTERIOR) return Ids(UserData::GetInteriorDataList());
    if (k == C::HOME_THEME) return Ids(UserData::GetRoomThemeDataList());
    return std::nullopt;
}

std::vector<Morvane::AnimalColorSaveData> UserDataDownloadSource::GetAnimalColorDataList() const {
    auto list = UserData::GetAnimalColorDataList();
    return {list.begin(), list.end()};
}

std::optional<std::vector<Morvane::AnimalColorSaveData>> UserDataDownloadSource::FirstAnimalColorLotteryResult() const {
    const auto* drawn = UserData::FirstAnimalColorLotteryResult();
    // A null pointer becomes none, while a drawn result is copied even if it is empty.
    return drawn ? std::optional(*drawn) : std::nullopt;
}

bool UserDataDownloadSource::ExistsUserData() const { return UserData::ExistsFile(); }

void UserDataDownloadSource::LotteryAnimalColorFirst() { UserData::LotteryAnimalColorFirst(1); }
