/*
 * Answers the content download's questions by forwarding them to the static UserData facade and
 * copying lists into vectors the caller owns. Nothing is cached here, so a later call asks the
 * facade again.
 */
#include "core/UserDataDownloadSource.h"

#include <span>

#include "save/UserData.h"

namespace Morvane {
namespace {

// T is deduced from the argument, and deduction makes no conversions, so the getters used below
// must return a std::span of const elements itself, not a vector.
template <class T>
std::vector<int> Ids(std::span<const T> list) {
    std::vector<int> ids;
    ids.reserve(list.size());
    for (const T& item : list) ids.push_back(item.GetId());
    return ids;
}

}  // namespace

std::optional<std::vector<int>> UserDataDownloadSource::GetOwnedItemIds(const std::string& contentKind) const {
    using C = AssetBundleDownloadContent;
    if (contentKind == C::ACCESORY_BODY) return Ids(UserData::GetBodyAcceDataList());
    if (contentKind == C::ACCESORY_GLASSES) return Ids(UserData::GetGlassAcceDataList());
    if (contentKind == C::ACCESORY_HEAD) return Ids(UserData::GetHeadAcceDataList());
    if (contentKind == C::ACCESORY_NECK) return Ids(UserData::GetNeckAcceDataList());
    if (contentKind == C::ACCESORY_DRESS) return Ids(UserData::GetDressDataList());
    if (contentKind == C::ACCESORY_SKIRT) return Ids(UserData::GetSkirtDataList());
    if (contentKind == C::TOY_THROW) return Ids(UserData::GetThrowToyDataList());
    if (contentKind == C::TOY_FEATHER) return Ids(UserData::GetFeatherDataList());
    if (contentKind == C::TOY_DISC) return Ids(UserData::GetDiscDataList());
    if (contentKind == C::INTERIOR) return Ids(UserData::GetInteriorDataList());
    if (contentKind == C::HOME_THEME) return Ids(UserData::GetRoomThemeDataList());
    // An unlisted kind gives nullopt, which differs from the empty vector of a listed kind with
    // nothing owned.
    return std::nullopt;
}

std::vector<AnimalColorSaveData> UserDataDownloadSource::GetAnimalColorDataList() const {
    auto list = UserData::GetAnimalColorDataList();
    return {list.begin(), list.end()};
}

std::optional<std::vector<AnimalColorSaveData>> UserDataDownloadSource::FirstAnimalColorLotteryResult() const {
    const auto* drawn = UserData::FirstAnimalColorLotteryResult();
    // A null pointer becomes nullopt; otherwise the list is copied, so the caller does not depend
    // on the facade's storage.
    if (!drawn) return std::nullopt;
    return *drawn;
}

bool UserDataDownloadSource::ExistsUserData() const { return UserData::ExistsFile(); }

void UserDataDownloadSource::LotteryAnimalColorFirst() { UserData::LotteryAnimalColorFirst(1); }

}  // namespace Morvane
