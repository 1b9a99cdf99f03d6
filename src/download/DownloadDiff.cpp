/*
 * Works out which packages and terms a download job should hold, without fetching anything.
 * CreateDownloadableDiff first matches catalog changes against what is recorded as downloaded,
 * then goes through the terms of the given timing and keeps those IsOpen accepts. IsOpen judges a
 * term by its category, the caller's parameters and the player data behind
 * DownloadUserData::Source, so a replacement source must be set before a job is built.
 * CreatePackageDiff starts from named packages and the local catalog instead, and looks at the
 * files on the device.
 */
#include "download/DownloadDiff.h"

#include <algorithm>
#include <array>

#include "download/DownloadAssetBundleUtils.h"

namespace {

using Morvane::AnimalColorSaveData;

std::shared_ptr<DownloadUserData>& CurrentSource() {
    static std::shared_ptr<DownloadUserData> source;
    return source;
}

// The position of a name is the number compared with _type_in_animal, so "Bengal" parses to 3. The
// assert below catches a wrong count but not two swapped names.
constexpr std::array<const char*, 8> kCatTypeNames{"Mike",        "ScottishFold",  "AmericanShorthair", "Bengal",
                                                   "Abyssinian",  "RussianBlue",   "BritishShorthair",  "ExoticShorthair"};
static_assert(kCatTypeNames.size() == static_cast<size_t>(Morvane::CatType::Count));

std::optional<int> ParseCatType(const std::string& name) {
    for (size_t i = 0; i < kCatTypeNames.size(); ++i)
        if (name == kCatTypeNames[i]) return static_cast<int>(i);
    return std::nullopt;
}

bool ParameterMatches(const AssetBundleDownloadTermParam& term,
                      const std::vector<AssetBundleDownloadTermParameter>* parameters) {
    if (parameters == nullptr || term.termName.empty()) return false;
    // Parameters with an empty kind are skipped. Given an unnamed one, then Stage 3, then Item 5,
    // a term for Item 5 fails, because Stage 3 has already decided.
    for (const auto& p : *parameters) {
        if (p._kind.empty()) continue;
        return p._kind == term.termName && p._id == term.termId;  // the first named parameter decides
    }
    return false;
}

}  // namespace

void DownloadUserData::SetSource(std::shared_ptr<DownloadUserData> source) { CurrentSource() = std::move(source); }

DownloadUserData& DownloadUserData::Source() {
    static UserDataDownloadSource userData;
    // The reference holds only while the installed source is kept; SetSource or Reset may destroy
    // it.
    return CurrentSource() ? *CurrentSource() : userData;
}

void DownloadUserData::Reset() { CurrentSource().reset(); }

bool DownloadDiff::CheckOpenAnimal(const AssetBundleDownloadTermParam& term, const AnimalColorSaveData& entry) {
    auto breed = ParseCatType(term.termName);
    return breed && entry._animal == Morvane::Animal::Cat && *breed == entry._type_in_animal;
}

bool DownloadDiff::CheckOpenAnimalColor(const AssetBundleDownloadTermParam& term, const AnimalColorSaveData& entry) {
    return CheckOpenAnimal(term, entry) && term.termId == entry._color_index;
}

bool DownloadDiff::IsOpen(const AssetBundleDownloadTermParam& term, AssetBundleDownloadTiming timing,
                          const std::vector<AssetBundleDownloadTermParameter>* parameters) {
    const DownloadUserData& user = DownloadUserData::Source();
    auto anyAnimal = [&](bool (*check)(const AssetBundleDownloadTermParam&, const AnimalColorSaveData&)) {
        if (auto drawn = user.FirstAnimalColorLotteryResult()) {
            for (const auto& e : *drawn)
                if (check(term, e)) return true;
        }
        // At boot only the drawn results count; the saved list is consulted for other timings
        // alone.
        if (timing == AssetBundleDownloadTiming::Boot) return false;
        for (const auto& e : user.GetAnimalColorDataList())
            if (check(term, e)) return true;
        return false;
    };
    switch (term.termCategory) {
        case AssetBundleDownloadTermCategory::Always:
            return true;
        case AssetBundleDownloadTermCategory::ContentRelease: {
            // termName picks the kind of item and termId the item itself; no list for that kind
            // means the term is closed.
            auto owned = user.GetOwnedItemIds(term.termName);
            return owned && std::find(owned->begin(), owned->end(), term.termId) != owned->end();
        }
        case AssetBundleDownloadTermCategory::ParameterMatch:
            return ParameterMatches(term, parameters);
        case AssetBundleDownloadTermCategory::OpenAnimal:
            return anyAnimal(&CheckOpenAnimal);
        case AssetBundleDownloadTermCategory::OpenAnimalColor:
            return anyAnimal(&CheckOpenAnimalColor);
        default:  // BuiltIn, Never and unknown values
            return false;
    }
}

DownloadTargetData DownloadDiff::CreateDownloadableDiff(AssetBundleDownloadTiming timing,
                                                        const std::vector<AssetBundleDownloadTermParameter>* parameters,
                                                        const Catalog& local, const Catalog* latest,
                                                        const std::optional<DownloadRestartData>& restart,
                                                        const DownloadedAssetSet& downloaded,
                                                        const DownloadTermsData& terms) {
    DownloadTargetData job(restart);
    // Only a boot job with a latest catalog looks for changed packages; other jobs go straight to
    // the term pass below.
    if (timing == AssetBundleDownloadTiming::Boot && latest != nullptr) {
        for (const auto& d : Catalog::CreateDiff(&local, *latest)) {
            const std::string& p = d._record._path;
            if (downloaded.ContainsAsset(p)) {
                job.RegisterDownloadedFile(d);
                continue;
            }
            // Catches a package that is not recorded itself although one of its terms is, such as
            // one added to a term after that term was downloaded.
            if (const auto* list = terms.GetAssetTermsList(p)) {
                for (const auto& t : *list) {
                    if (downloaded.ContainsTerm(t.CreateTermString())) {
                        job.RegisterDownloadedTermFile(d);
                        // One recorded term is enough; going on could register the same package
                        // again.
                        break;
                    }
                }
            }
        }
    }
    const auto* list = terms.GetTimingTermsList(timing);
    if (list == nullptr) return job;
    for (const auto& t : *list) {
        if (!IsOpen(t, timing, parameters)) continue;
        if (downloaded.ContainsAsset(t.assetBundleName)) {
            // The package is already recorded, so only the missing term is added and no file is
            // queued.
            if (!downloaded.ContainsTerm(t.CreateTermString())) job.RegisterTermOnly(t);
            continue;
        }
        // Without a latest catalog the local one supplies the record; a name the chosen catalog
        // lacks is skipped.
        const Catalog& source = latest != nullptr ? *latest : local;
        if (const auto* r = source.GetRecord(t.assetBundleName)) job.RegisterNewFile({Catalog::DiffOperation::New, *r}, t);
    }
    return job;
}

DownloadTargetData DownloadDiff::CreatePackageDiff(const std::string& scene, const std::vector<std::string>& packages,
                                                   const Catalog& local, const DownloadTermsData& terms) {
    DownloadTargetData job;
    // Queued without a look at the device, unlike the mates below; names the local catalog lacks
    // are dropped.
    for (const std::string& path : packages)
        if (const auto* r = local.GetRecord(path)) job.RegisterFile({Catalog::DiffOperation::New, *r});
    const auto* own = terms.GetAssetTermsList(scene);
    if (own == nullptr) return job;
    for (const auto& term : *own) {
        job.RegisterTerm(term);
        const auto* sameTiming = terms.GetTimingTermsList(term.timing);
        if (sameTiming == nullptr) continue;
        // Packages that share both timing and term string with the scene come along when their
        // file is absent or of another size: 900 bytes on the device against a recorded 1000 is
        // queued.
        for (const auto& mate : *sameTiming) {
            if (mate.CreateTermString() != term.CreateTermString()) continue;
            const auto* r = local.GetRecord(mate.assetBundleName);
            if (r && !Morvane::DownloadAssetBundleUtils::HasAssetBundleFile(r->_path, r->_size))
                job.RegisterFile({Catalog::DiffOperation::New, *r});
        }
    }
    return job;
}
