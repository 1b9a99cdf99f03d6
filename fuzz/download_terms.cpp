// The download's terms (and, after a NUL byte, the downloaded list): read as the download reads
// them, written and read back unchanged, then every timing's job worked out against a catalog of
// the packages the terms name, for a player who owns a few things.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "FuzzSupport.h"
#include "content/DownloadAssetBundleCatalog.h"
#include "download/DownloadDiff.h"

using Catalog = Morvane::DownloadAssetBundleCatalog;

namespace {

// A player with fixed answers: two kinds have owned ids, and every other kind gets nullopt, so
// terms meet both cases.
struct Player : DownloadUserData {
    std::optional<std::vector<int>> GetOwnedItemIds(const std::string& kind) const override {
        if (kind == AssetBundleDownloadContent::ACCESORY_BODY || kind == AssetBundleDownloadContent::TOY_DISC)
            return std::vector<int>{0, 1, 2};
        return std::nullopt;
    }
    std::vector<Morvane::AnimalColorSaveData> GetAnimalColorDataList() const override {
        return {{Morvane::Animal::Cat, 0, 0}, {Morvane::Animal::Cat, 1, 2}, {Morvane::Animal::Dog, 0, 1}};
    }
    std::optional<std::vector<Morvane::AnimalColorSaveData>> FirstAnimalColorLotteryResult() const override {
        return std::vector<Morvane::AnimalColorSaveData>{{Morvane::Animal::Cat, 2, 1}};
    }
};

// Compares position by position, so a round trip that reorders the terms counts as a change.
bool SameTerms(const AssetBundleDownloadTerms& a, const AssetBundleDownloadTerms& b) {
    if (a._terms.size() != b._terms.size()) return false;
    for (size_t i = 0; i < a._terms.size(); ++i)
        if (a._terms[i].CreateTermString() != b._terms[i].CreateTermString() ||
            a._terms[i].assetBundleName != b._terms[i].assetBundleName)
            return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::Quiet();
    // Runs on the first input only; the same player serves all later ones.
    static const bool player = [] {
        DownloadUserData::SetSource(std::make_shared<Player>());
        return true;
    }();
    (void)player;
    // There is at least one part even for empty input, so parts[0] exists.
    const auto parts = fuzzsupport::SplitAtNul({reinterpret_cast<const char*>(data), size}, 2);
    const auto terms = AssetBundleDownloadTerms::FromJson(std::string(parts[0]));
    const auto downloaded = parts.size() > 1 ? DownloadedAssetSet::CreateFromJson(std::string(parts[1])) : std::nullopt;
    // Comes after the downloaded list is parsed, so that reader is exercised even when the terms
    // are refused.
    if (!terms) return 0;
    const auto again = AssetBundleDownloadTerms::FromJson(terms->ToJson().dump());
    if (!again || !SameTerms(*terms, *again)) __builtin_trap();

    std::set<std::string> names;
    std::vector<Catalog::Record> records;
    // Several terms may name one package, and insert reports true only for the first: terms for a,
    // b, a give two records.
    for (const auto& t : terms->_terms)
        if (names.insert(t.assetBundleName).second) records.push_back({"1", t.assetBundleName, 1024, {}});
    const auto latest = Catalog::Create("2", records);
    if (!latest) __builtin_trap();
    const auto byTiming = DownloadTermsData::Create(terms->_terms);
    const std::vector<AssetBundleDownloadTermParameter> parameters{{"", 0}, {"ToyDisc", 1}};
    for (const auto& t : terms->_terms) {
        // The result is dropped; the call is here to run the check on arbitrary terms.
        DownloadDiff::IsOpen(t, t.timing, &parameters);
        if (!byTiming.GetTimingTermsList(t.timing) || !byTiming.GetAssetTermsList(t.assetBundleName)) __builtin_trap();
    }
    const auto& set = downloaded ? *downloaded : DownloadedAssetSet::Empty();
    // Relies on the timings being numbered without gaps from 0 and on HideAndSeek being the last;
    // a timing added after it would not be tried.
    for (int timing = 0; timing <= static_cast<int>(AssetBundleDownloadTiming::HideAndSeek); ++timing) {
        // The device side is the empty catalog, so whatever the job targets has to come from the
        // catalog built above, and its path must be among the collected names.
        const auto job = DownloadDiff::CreateDownloadableDiff(static_cast<AssetBundleDownloadTiming>(timing), &parameters,
                                                              Catalog::Empty(), &*latest, std::nullopt, set, byTiming);
        job.CalcTotalDownloadSizeMB();
        for (const auto& d : job.TargetFiles())
            if (!names.count(d._record._path)) __builtin_trap();
    }
    return 0;
}
