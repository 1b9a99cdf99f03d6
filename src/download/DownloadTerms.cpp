/*
 * Reads and writes the terms, builds the string that identifies each one, and indexes them for
 * lookup. FromJson turns the text into a list in file order, and DownloadTermsData::Create then
 * copies that list into one dictionary by timing and one by package. The name tables serve both
 * directions, from value to name for the term strings and from name to value for the lookups.
 * Since term strings are stored on the device, a renamed entry in either table would no longer
 * match what was recorded.
 */
#include "download/DownloadTerms.h"

#include <array>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "engine/JsonParse.h"
#include "engine/Log.h"
#include "engine/Paths.h"

namespace {

// Values are paired with names because the timings have gaps (5 to 7, 10 to 14, 16 to 100), so a
// position could not stand for a value. The array size must equal the number of rows: a larger one
// would end in null names, which TimingFromName would then compare against.
constexpr std::array<std::pair<AssetBundleDownloadTiming, const char*>, 13> kTimings{{
    {AssetBundleDownloadTiming::Never, "Never"},
    {AssetBundleDownloadTiming::Boot, "Boot"},
    {AssetBundleDownloadTiming::Kennel, "Kennel"},
    {AssetBundleDownloadTiming::ClothesShop, "ClothesShop"},
    {AssetBundleDownloadTiming::ToyShop, "ToyShop"},
    {AssetBundleDownloadTiming::InteriorShop, "InteriorShop"},
    {AssetBundleDownloadTiming::HomeTheme, "HomeTheme"},
    {AssetBundleDownloadTiming::Walkway, "Walkway"},
    {AssetBundleDownloadTiming::DiscGame, "DiscGame"},
    {AssetBundleDownloadTiming::DiscPlay, "DiscPlay"},
    {AssetBundleDownloadTiming::HomeThemeChange, "HomeThemeChange"},
    {AssetBundleDownloadTiming::HideAndSeek, "HideAndSeek"},
    {AssetBundleDownloadTiming::ScenePackage, "ScenePackage"},
}};

// Here the position is the enumeration value, so the order must follow the enumeration.
constexpr std::array<const char*, 7> kCategories{"BuiltIn",        "Always",     "ContentRelease", "Never",
                                                 "ParameterMatch", "OpenAnimal", "OpenAnimalColor"};
// Catches a missing or extra name when a category is added at the end, but not two names in the
// wrong order.
static_assert(kCategories.size() == static_cast<size_t>(AssetBundleDownloadTermCategory::OpenAnimalColor) + 1);

}  // namespace

std::string TimingName(AssetBundleDownloadTiming timing) {
    for (const auto& [value, name] : kTimings)
        if (value == timing) return name;
    return std::to_string(static_cast<int>(timing));
}

std::string TermCategoryName(AssetBundleDownloadTermCategory category) {
    const int i = static_cast<int>(category);
    // The lower bound is tested before the cast, since a negative number would become a huge
    // index. Such values can occur because FromJson casts whatever integer it reads.
    if (i >= 0 && i < static_cast<int>(kCategories.size())) return kCategories[static_cast<size_t>(i)];
    return std::to_string(i);
}

// The match is exact, including case. The decimal form that TimingName gives an unlisted value is
// not turned back: 6 becomes "6", but "6" yields none.
std::optional<AssetBundleDownloadTiming> TimingFromName(const std::string& name) {
    for (const auto& [value, n] : kTimings)
        if (name == n) return value;
    return std::nullopt;
}

std::optional<AssetBundleDownloadTermCategory> TermCategoryFromName(const std::string& name) {
    for (size_t i = 0; i < kCategories.size(); ++i)
        if (name == kCategories[i]) return static_cast<AssetBundleDownloadTermCategory>(i);
    return std::nullopt;
}

std::string AssetBundleDownloadTermParam::CreateTermString() const {
    // A term with timing 2, category 5, name "x" and id 3 gives "Kennel#OpenAnimal#x#3". The
    // package name is not part of it.
    return TimingName(timing) + "#" + TermCategoryName(termCategory) + "#" + termName + "#" + std::to_string(termId);
}

std::optional<AssetBundleDownloadTerms> AssetBundleDownloadTerms::FromJson(const std::string& text) {
    try {
        auto json = nlohmann::json::parse(text);
        AssetBundleDownloadTerms terms;
        for (const auto& t : json.at("_terms")) {
            AssetBundleDownloadTermParam p;
            auto integer = [&t](const char* key) { return engine::IntegerValue<int>(t.at(key), key); };
            // The integer is cast without a range check, so an unlisted category or timing is kept
            // as it stands instead of failing the file.
            p.termCategory = static_cast<AssetBundleDownloadTermCategory>(integer("termCategory"));
            t.at("termName").get_to(p.termName);
            p.termId = integer("termId");
            p.timing = static_cast<AssetBundleDownloadTiming>(integer("timing"));
            t.at("assetBundleName").get_to(p.assetBundleName);
            // The throw ends in the catch below, so a single rejected name discards the whole
            // list, not just its own term.
            if (!engine::Paths::IsSafeRelative(p.assetBundleName))
                throw std::invalid_argument("assetBundleName '" + p.assetBundleName + "' is not a plain relative name");
            terms._terms.push_back(std::move(p));
        }
        return terms;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("download: the terms cannot be read: ") + e.what());
        return std::nullopt;
    }
}

nlohmann::json AssetBundleDownloadTerms::ToJson() const {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& t : _terms) {
        // Enumerations are written as numbers because FromJson reads them as integers; their names
        // would not load again.
        list.push_back({{"termCategory", static_cast<int>(t.termCategory)},
                        {"termName", t.termName},
                        {"termId", t.termId},
                        {"timing", static_cast<int>(t.timing)},
                        {"assetBundleName", t.assetBundleName}});
    }
    return {{"_terms", list}};
}

DownloadTermsData DownloadTermsData::Create(const std::vector<AssetBundleDownloadTermParam>& terms) {
    DownloadTermsData data;
    for (const auto& t : terms) {
        // Each dictionary holds its own copy of the term, and appending keeps the order of the
        // input.
        data._byTimingDictionary[t.timing].push_back(t);
        data._byNameDictionary[t.assetBundleName].push_back(t);
    }
    return data;
}

// Gives null, not an empty list, when no term has this timing. The pointer belongs to this object
// and must not outlive it.
const std::vector<AssetBundleDownloadTermParam>* DownloadTermsData::GetTimingTermsList(AssetBundleDownloadTiming timing) const {
    auto it = _byTimingDictionary.find(timing);
    return it == _byTimingDictionary.end() ? nullptr : &it->second;
}

const std::vector<AssetBundleDownloadTermParam>* DownloadTermsData::GetAssetTermsList(const std::string& path) const {
    auto it = _byNameDictionary.find(path);
    return it == _byNameDictionary.end() ? nullptr : &it->second;
}
