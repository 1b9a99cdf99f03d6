#pragma once
// The terms of a content version: which package opens at which download timing and under which
// condition (always, an owned item, a matching parameter, an owned or drawn cat breed or colour).
// Read from the server's "terms.json"; a term is known by its term string
// "{timing}#{category}#{termName}#{termId}", which is what the downloaded list records.
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

// The moment a download job belongs to.
enum class AssetBundleDownloadTiming : int {
    Never = 0,
    Boot = 1,
    Kennel = 2,
    ClothesShop = 3,
    ToyShop = 4,
    InteriorShop = 5,
    HomeTheme = 7,
    Walkway = 8,
    DiscGame = 9,
    DiscPlay = 10,
    HomeThemeChange = 14,
    HideAndSeek = 16,
    // Not a timing of the terms: the job that fetches what a scene about to load lacks.
    ScenePackage = 100,
};

enum class AssetBundleDownloadTermCategory : int {
    BuiltIn = 0,
    Always = 1,
    ContentRelease = 2,
    Never = 3,
    ParameterMatch = 4,
    OpenAnimal = 5,
    OpenAnimalColor = 6,
};

// Member names as written; a value outside the enumeration reads as its decimal number.
std::string TimingName(AssetBundleDownloadTiming timing);
std::string TermCategoryName(AssetBundleDownloadTermCategory category);
std::optional<AssetBundleDownloadTiming> TimingFromName(const std::string& name);
std::optional<AssetBundleDownloadTermCategory> TermCategoryFromName(const std::string& name);

struct AssetBundleDownloadTermParam {
    AssetBundleDownloadTermCategory termCategory = AssetBundleDownloadTermCategory::BuiltIn;
    std::string termName;
    int termId = 0;
    AssetBundleDownloadTiming timing = AssetBundleDownloadTiming::Never;
    std::string assetBundleName;  // the _path of the package this term opens

    std::string CreateTermString() const;
};

// The root of the terms file.
struct AssetBundleDownloadTerms {
    std::vector<AssetBundleDownloadTermParam> _terms;

    // None (and the reason logged) for text that is not a terms file.
    static std::optional<AssetBundleDownloadTerms> FromJson(const std::string& text);
    nlohmann::json ToJson() const;
};

// The parameter a feature passes with a request, matched by terms of category ParameterMatch.
struct AssetBundleDownloadTermParameter {
    std::string _kind;
    int _id = 0;
    AssetBundleDownloadTermParameter() = default;
    AssetBundleDownloadTermParameter(std::string kind, int id) : _kind(std::move(kind)), _id(id) {}
};

// The content kinds named by terms of category ContentRelease.
struct AssetBundleDownloadContent {
    static constexpr const char* ACCESORY_BODY = "AccesoryBody";
    static constexpr const char* ACCESORY_GLASSES = "AccesoryGlasses";
    static constexpr const char* ACCESORY_HEAD = "AccesoryHead";
    static constexpr const char* ACCESORY_NECK = "AccesoryNeck";
    static constexpr const char* ACCESORY_DRESS = "ClothesDress";
    static constexpr const char* ACCESORY_SKIRT = "ClothesSkirt";
    static constexpr const char* TOY_THROW = "ToyThrow";
    static constexpr const char* TOY_FEATHER = "ToyFeather";
    static constexpr const char* TOY_DISC = "ToyDisc";
    static constexpr const char* INTERIOR = "Interior";
    static constexpr const char* HOME_THEME = "HomeTheme";
};

// The terms by timing and by package path, each list in file order.
class DownloadTermsData {
public:
    static DownloadTermsData Create(const std::vector<AssetBundleDownloadTermParam>& terms);
    const std::vector<AssetBundleDownloadTermParam>* GetTimingTermsList(AssetBundleDownloadTiming timing) const;
    const std::vector<AssetBundleDownloadTermParam>* GetAssetTermsList(const std::string& path) const;

private:
    std::map<AssetBundleDownloadTiming, std::vector<AssetBundleDownloadTermParam>> _byTimingDictionary;
    std::map<std::string, std::vector<AssetBundleDownloadTermParam>> _byNameDictionary;
};
