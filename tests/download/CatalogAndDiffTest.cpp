/*
 * Checks how catalogs, term lists and the device's own records combine into a download job. JSON
 * text or hand-built records become catalogs and term data; CreateDiff compares two catalogs, and
 * CreateDownloadableDiff weighs the result against what the device holds and which terms open,
 * giving a DownloadTargetData. A finished job is folded into a DownloadedAssetSet, while
 * DownloadRestartData lets a later job skip files that are already there. Two tests reach outside
 * themselves: one sets the source behind DownloadUserData, the other writes files to the
 * persistent folder.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "DownloadFixture.h"
#include "download/DownloadDiff.h"
#include "engine/Log.h"

using namespace downloadtest;
using Catalog = Morvane::DownloadAssetBundleCatalog;
using Op = Catalog::DiffOperation;

namespace {

// Create's result is dereferenced without a check, so callers must pass records that Create
// accepts.
Catalog MakeCatalog(const std::string& version, std::vector<Catalog::Record> records) {
    return *Catalog::Create(version, std::move(records));
}

// The arguments are rearranged here into the struct's field order. Name and id default to empty
// and 0, so a Kennel term of category Always has the string Kennel#Always##0 whatever its package
// is.
AssetBundleDownloadTermParam Term(AssetBundleDownloadTiming timing, AssetBundleDownloadTermCategory category,
                                  const std::string& package, const std::string& name = "", int id = 0) {
    return {category, name, id, timing, package};
}

// Keeps the order and any repeats of the diff, so comparisons against the result also pin the
// sequence in which entries are reported.
std::vector<std::pair<Op, std::string>> Ops(const std::vector<Catalog::DiffRecord>& diff) {
    std::vector<std::pair<Op, std::string>> out;
    for (const auto& d : diff) out.emplace_back(d._operation, d._record._path);
    return out;
}

std::vector<std::string> Paths(const std::vector<Catalog::DiffRecord>& diff) {
    std::vector<std::string> out;
    for (const auto& d : diff) out.push_back(d._record._path);
    return out;
}

// User data whose fields a test can change between calls, since SetSource is handed a shared
// pointer the test also keeps. An empty lottery means no draw result exists, which differs from a
// draw that gave an empty list.
struct FakeUserData : DownloadUserData {
    std::map<std::string, std::vector<int>> owned;
    std::vector<Morvane::AnimalColorSaveData> colors;
    std::optional<std::vector<Morvane::AnimalColorSaveData>> lottery;
    // Separates two kinds of nothing: a kind outside the known set gives nullopt, while a known
    // kind without an entry in owned gives an empty list. With owned holding just ToyDisc, "Food"
    // gives nullopt and "HomeTheme" gives an empty list.
    std::optional<std::vector<int>> GetOwnedItemIds(const std::string& kind) const override {
        static const std::set<std::string> known{"AccesoryBody", "ToyDisc", "HomeTheme"};
        if (!known.count(kind)) return std::nullopt;
        auto it = owned.find(kind);
        return it == owned.end() ? std::vector<int>{} : it->second;
    }
    std::vector<Morvane::AnimalColorSaveData> GetAnimalColorDataList() const override { return colors; }
    std::optional<std::vector<Morvane::AnimalColorSaveData>> FirstAnimalColorLotteryResult() const override { return lottery; }
};

}  // namespace

TEST(CatalogTest, ReadsTheCatalogFormatAndRefusesMalformedOrUnsafeOnes) {
    // A digest of sixteen values ending in 255, the largest a byte can hold, plus an extra key
    // that the reader must tolerate.
    const std::string good =
        R"({"_version":"3","_records":[{"_version":"2","_path":"cat/color_setting","_size":10,"_hash":[0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,255],"extra":1}]})";
    auto catalog = Catalog::CreateFromJson(good);
    ASSERT_TRUE(catalog);
    EXPECT_EQ(catalog->version(), "3");
    ASSERT_TRUE(catalog->GetRecord("cat/color_setting"));
    EXPECT_EQ(catalog->GetRecord("cat/color_setting")->_size, 10u);
    EXPECT_EQ(catalog->GetRecord("cat/color_setting")->_hash.back(), 255);
    EXPECT_EQ(catalog->CreateAssetList(), (std::set<std::string>{"cat/color_setting"}));
    EXPECT_FALSE(catalog->GetRecord("other"));
    EXPECT_EQ(Catalog::Empty().version(), "invalid");

    // The path is pasted between JSON quotes as it stands, so the caller does the JSON escaping:
    // "a\\\\b" in the source is a\\b in the JSON text and a\b once parsed.
    auto record = [](const std::string& path, const std::string& rest = R"("_size":1,"_hash":[1])") {
        return R"({"_version":"1","_path":")" + path + R"(",)" + rest + "}";
    };
    const std::vector<std::pair<const char*, std::string>> bad{
        {"not JSON", "{"},
        {"no _records", R"({"_version":"1"})"},
        {"no _version", R"({"_records":[]})"},
        {"negative size", R"({"_version":"1","_records":[)" + record("a", R"("_size":-1,"_hash":[1])") + "]}"},
        {"hash value beyond a byte", R"({"_version":"1","_records":[)" + record("a", R"("_size":1,"_hash":[256])") + "]}"},
        {"parent path", R"({"_version":"1","_records":[)" + record("../a") + "]}"},
        {"absolute path", R"({"_version":"1","_records":[)" + record("/a") + "]}"},
        {"backslash", R"({"_version":"1","_records":[)" + record("a\\\\b") + "]}"},
        {"path twice", R"({"_version":"1","_records":[)" + record("a") + "," + record("a") + "]}"},
    };
    for (const auto& [what, text] : bad) {
        // A fresh capture for each case, so an error logged for an earlier document cannot satisfy
        // the check for this one.
        engine::LogCapture log;
        EXPECT_FALSE(Catalog::CreateFromJson(text)) << what;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "catalog")) << what;
    }
}

TEST(CatalogTest, DifferenceBetweenTheLocalAndTheLatestCatalog) {
    // The last argument fills all sixteen digest bytes, so two records have equal digests exactly
    // when these numbers match.
    auto held = MakeRecord("held", "1", 5, 1);
    auto changed = MakeRecord("changed", "1", 5, 2);
    auto moved = MakeRecord("moved", "1", 5, 3);
    auto dropped = MakeRecord("dropped", "1", 5, 4);
    auto local = MakeCatalog("1", {held, changed, moved, dropped});

    auto newChanged = MakeRecord("changed", "2", 6, 9);       // new folder, new digest: update
    auto movedSameHash = MakeRecord("moved", "2", 5, 3);      // new folder, same digest: nothing
    auto heldNewHash = MakeRecord("held", "1", 5, 7);         // same folder, new digest: nothing
    auto added = MakeRecord("added", "2", 5, 5);
    auto latest = MakeCatalog("2", {heldNewHash, newChanged, movedSameHash, added});

    // An update needs both the record version and the digest to differ, as with changed (1 to 2,
    // digest 2 to 9). Updates and additions follow the order of the latest catalog, and the
    // deletion comes after them.
    EXPECT_EQ(Ops(Catalog::CreateDiff(&local, latest)),
              (std::vector<std::pair<Op, std::string>>{{Op::Update, "changed"}, {Op::New, "added"}, {Op::Delete, "dropped"}}));
    // Both catalogs carry version "1", so the diff is empty even though their records have nothing
    // in common. A catalog whose contents change must therefore change its version text to be
    // noticed.
    EXPECT_TRUE(Catalog::CreateDiff(&local, MakeCatalog("1", {added})).empty());  // same version text
    // A null local catalog counts as holding nothing, so each latest record is New, in catalog
    // order.
    EXPECT_EQ(Ops(Catalog::CreateDiff(nullptr, latest)),
              (std::vector<std::pair<Op, std::string>>{{Op::New, "held"}, {Op::New, "changed"}, {Op::New, "moved"}, {Op::New, "added"}}));
}

TEST(TermsTest, TermStringsAndTheTermsFile) {
    auto t = Term(AssetBundleDownloadTiming::Kennel, AssetBundleDownloadTermCategory::OpenAnimal, "cat/bengal", "Bengal", 0);
    // The string is timing, category, name and id joined by #. The package is left out, so terms
    // of different packages can share one string.
    EXPECT_EQ(t.CreateTermString(), "Kennel#OpenAnimal#Bengal#0");
    // A timing without a name of its own is written as its number, so the term still gets a usable
    // string.
    t.timing = static_cast<AssetBundleDownloadTiming>(6);
    EXPECT_EQ(t.CreateTermString(), "6#OpenAnimal#Bengal#0");

    auto terms = AssetBundleDownloadTerms::FromJson(
        R"({"_terms":[{"termCategory":1,"termName":"","termId":0,"timing":1,"assetBundleName":"a"},
                      {"termCategory":4,"termName":"HomeTheme","termId":23,"timing":14,"assetBundleName":"a"}]})");
    ASSERT_TRUE(terms);
    // The same terms are indexed both by package and by timing: "a" lists both entries, while
    // HomeThemeChange lists just the one with id 23.
    auto data = DownloadTermsData::Create(terms->_terms);
    ASSERT_TRUE(data.GetAssetTermsList("a"));
    EXPECT_EQ(data.GetAssetTermsList("a")->size(), 2u);
    EXPECT_EQ(data.GetTimingTermsList(AssetBundleDownloadTiming::HomeThemeChange)->front().termId, 23);
    // A timing no term uses gives an empty result, so callers must test it before reading the
    // list.
    EXPECT_FALSE(data.GetTimingTermsList(AssetBundleDownloadTiming::Walkway));
    EXPECT_EQ(AssetBundleDownloadTerms::FromJson(terms->ToJson().dump())->_terms.size(), 2u);

    engine::LogCapture log;
    // The key here lacks its leading underscore, and a file without _terms is refused rather than
    // read as an empty list.
    EXPECT_FALSE(AssetBundleDownloadTerms::FromJson(R"({"terms":[]})"));
    EXPECT_FALSE(AssetBundleDownloadTerms::FromJson(
        R"({"_terms":[{"termCategory":1,"termName":"","termId":0,"timing":1,"assetBundleName":"../x"}]})"));
}

// The terms file is outside input: a number where an integer belongs is refused with the file,
// not truncated or wrapped into another term (4294967297 would wrap to 1, Always).
TEST(TermsTest, ANumberThatIsNotAnIntegerOfItsRangeRefusesTheFile) {
    // Modulo 2^32 both 4294967297 and -4294967295 come out as 1, so a narrowing cast would turn
    // them into a valid category. 2147483648 is one past the largest 32-bit int. 7.0 and 1e2 have
    // whole values, but the JSON parser stores them as floating point, and that alone is enough
    // for refusal.
    const std::pair<const char*, const char*> cases[] = {
        {"termCategory", "4294967297"}, {"termCategory", "-4294967295"}, {"termCategory", "1.5"},
        {"termId", "1e300"}, {"termId", "2147483648"}, {"termId", "-1e300"}, {"termId", "7.0"},
        {"timing", "18446744073709551615"}, {"timing", "1e2"},
    };
    for (const auto& [key, number] : cases) {
        nlohmann::json term{{"termCategory", 1}, {"termName", ""}, {"termId", 0}, {"timing", 1}, {"assetBundleName", "a"}};
        // Parsing the text lets the JSON library pick the number type it would pick in a real
        // file, and dump keeps a float a float, so 7.0 is not turned into 7 on the way to
        // FromJson.
        term[key] = nlohmann::json::parse(number);
        engine::LogCapture log;
        EXPECT_FALSE(AssetBundleDownloadTerms::FromJson(nlohmann::json{{"_terms", {term}}}.dump())) << key << " " << number;
        // The message must name the replaced key, which ties the refusal to that field and not to
        // some other part of the file.
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, std::string(key) + " is not an integer within range")) << key;
    }
    // The extremes of the range are integers like any other.
    const auto terms = AssetBundleDownloadTerms::FromJson(
        R"({"_terms":[{"termCategory":1,"termName":"","termId":-2147483648,"timing":2147483647,"assetBundleName":"a"}]})");
    ASSERT_TRUE(terms);
    EXPECT_EQ(terms->_terms[0].termId, -2147483648);
    EXPECT_EQ(static_cast<int>(terms->_terms[0].timing), 2147483647);
}

TEST(DownloadJobTest, RegistrationSizesAndRestartSkips) {
    DownloadTargetData job;
    auto a = MakeRecord("a", "1", 1, 1);
    job.RegisterFile({Op::New, a});
    job.RegisterFile({Op::Update, MakeRecord("a", "2", 99, 2)});  // the first registration wins
    EXPECT_EQ(job.TargetFiles().size(), 1u);
    EXPECT_EQ(job.TargetFiles()[0]._operation, Op::New);
    // One byte is about 0.000001 MB but is reported as 0.1, so a small download does not show as
    // nothing.
    EXPECT_FLOAT_EQ(job.CalcTotalDownloadSizeMB(), 0.1f);

    DownloadTargetData big;
    // 3145728 bytes is 3 * 1048576, hence exactly 3.0 MB. The 1000 bytes of the deleted record are
    // not added, because a deletion transfers nothing.
    big.RegisterFile({Op::New, MakeRecord("big", "1", 3145728, 1)});
    big.RegisterFile({Op::Delete, MakeRecord("gone", "1", 1000, 1)});
    EXPECT_EQ(big.CalcTotalDownloadSizeByte(), 3145728u);
    EXPECT_FLOAT_EQ(big.CalcTotalDownloadSizeMB(), 3.0f);

    DownloadTargetData deletes;
    deletes.RegisterFile({Op::Delete, MakeRecord("gone", "1", 1000, 1)});
    // A job made up of deletions has work to do but nothing to fetch, so the two questions get
    // different answers. The 0.1 MB floor does not apply to it either.
    EXPECT_TRUE(deletes.HasTargetFile());
    EXPECT_FALSE(deletes.HasDownloadFile());
    EXPECT_FLOAT_EQ(deletes.CalcTotalDownloadSizeMB(), 0.0f);

    // Restart records skip only files still on the device with the same size and digest.
    DownloadRestartData restart;
    for (const auto& r : {MakeRecord("kept", "1", 3, 1), MakeRecord("lost", "1", 3, 1), MakeRecord("stale", "1", 3, 1)})
        restart.RegisterAsset({Op::New, r});
    // Both files hold three bytes, matching the recorded size of 3. AssetBundle/lost must not
    // exist for the expectations below to hold.
    WriteFile(Persistent("AssetBundle/kept"), "abc");
    WriteFile(Persistent("AssetBundle/stale"), "abc");
    // The restart data goes in at construction because each RegisterFile call that follows is
    // sorted into skipped or target files against it.
    DownloadTargetData resumed(restart);
    resumed.RegisterFile({Op::New, MakeRecord("kept", "1", 3, 1)});
    resumed.RegisterFile({Op::New, MakeRecord("lost", "1", 3, 1)});
    // The file is present and its size fits, but the digest now wanted is made of 2s while the
    // restart record has 1s, so it must be downloaded again.
    resumed.RegisterFile({Op::New, MakeRecord("stale", "1", 3, 2)});
    EXPECT_EQ(Paths(resumed.SkipFiles()), (std::vector<std::string>{"kept"}));
    EXPECT_EQ(Paths(resumed.TargetFiles()), (std::vector<std::string>{"lost", "stale"}));

    auto reread = DownloadRestartData::CreateFromJson(restart.ToJson());
    ASSERT_TRUE(reread);
    EXPECT_EQ(reread->AssetList(), restart.AssetList());
}

TEST(DownloadJobTest, FinishedJobsRecordWhatIsOnTheDevice) {
    // "old" is listed twice and collapses into one entry, leaving two assets.
    auto set = *DownloadedAssetSet::CreateFromJson(R"({"_assets":["old","gone","old"],"_terms":["t1"]})");
    EXPECT_EQ(set.assets().size(), 2u);
    DownloadTargetData job;
    job.RegisterNewFile({Op::New, MakeRecord("fresh", "1", 1, 1)},
                        Term(AssetBundleDownloadTiming::Boot, AssetBundleDownloadTermCategory::Always, "fresh"));
    job.RegisterFile({Op::Delete, MakeRecord("gone", "1", 1, 1)});
    // Applies the job to the set: fresh is added, the deleted gone is taken out, old is untouched,
    // and the job's terms are added to those already recorded.
    set.RegisterDownloaded(job);
    EXPECT_EQ(set.assets(), (std::set<std::string>{"fresh", "old"}));
    // The package is not part of a term string. Term was called without a name, so the third field
    // is empty and the recorded string is Boot#Always##0.
    EXPECT_TRUE(set.ContainsTerm("Boot#Always#fresh#0") == false);
    EXPECT_TRUE(set.ContainsTerm("Boot#Always##0"));
    auto json = nlohmann::json::parse(set.ToJson());
    EXPECT_EQ(json["_assets"].size(), 2u);
    EXPECT_EQ(json["_terms"].size(), 2u);
}

TEST(DownloadDiffTest, BootCatalogUpdatesOnlyTouchPackagesTheDeviceHoldsOrOpened) {
    // A plain diff against the latest catalog would give five entries: updates for held, opened
    // and never, and deletions for heldDropped and neverDropped.
    auto local = MakeCatalog("1", {MakeRecord("held", "1", 1, 1), MakeRecord("opened", "1", 1, 1), MakeRecord("never", "1", 1, 1),
                                   MakeRecord("heldDropped", "1", 1, 1), MakeRecord("neverDropped", "1", 1, 1)});
    auto latest = MakeCatalog("2", {MakeRecord("held", "2", 1, 2), MakeRecord("opened", "2", 1, 2), MakeRecord("never", "2", 1, 2)});
    // The recorded term string equals the one the Kennel term for "opened" produces. That match
    // marks the package as opened although the device does not hold it.
    auto downloaded = *DownloadedAssetSet::CreateFromJson(R"({"_assets":["held","heldDropped"],"_terms":["Kennel#Always##0"]})");
    auto terms = DownloadTermsData::Create({Term(AssetBundleDownloadTiming::Kennel, AssetBundleDownloadTermCategory::Always, "opened")});

    auto job = DownloadDiff::CreateDownloadableDiff(AssetBundleDownloadTiming::Boot, nullptr, local, &latest, std::nullopt,
                                                    downloaded, terms);
    // never and neverDropped fall out because the device neither holds them nor has a recorded
    // term for them.
    EXPECT_EQ(Ops(job.TargetFiles()),
              (std::vector<std::pair<Op, std::string>>{{Op::Update, "held"}, {Op::Update, "opened"}, {Op::Delete, "heldDropped"}}));
    // Not at boot, or without a latest catalog: no catalog update.
    EXPECT_FALSE(DownloadDiff::CreateDownloadableDiff(AssetBundleDownloadTiming::Kennel, nullptr, local, &latest, std::nullopt,
                                                      downloaded, DownloadTermsData())
                     .HasTargetFile());

    // After a cache clear (no packages, terms kept, empty local catalog) every opened package comes back.
    auto cleared = *DownloadedAssetSet::CreateFromJson(R"({"_assets":[],"_terms":["Kennel#Always##0"]})");
    // The empty catalog's version "invalid" differs from "2", so all three latest records count as
    // New. The device holds none of them, which leaves the recorded term as the one reason to
    // fetch, and it covers just "opened".
    auto again = DownloadDiff::CreateDownloadableDiff(AssetBundleDownloadTiming::Boot, nullptr, Catalog::Empty(), &latest,
                                                      std::nullopt, cleared, terms);
    EXPECT_EQ(Ops(again.TargetFiles()), (std::vector<std::pair<Op, std::string>>{{Op::New, "opened"}}));
}

TEST(DownloadDiffTest, TermCategoriesDecideWhatOpens) {
    auto user = std::make_shared<FakeUserData>();
    user->owned["ToyDisc"] = {1, 3};
    DownloadUserData::SetSource(user);
    auto catalog = MakeCatalog("1", {MakeRecord("p", "1", 1, 1)});
    using C = AssetBundleDownloadTermCategory;
    using T = AssetBundleDownloadTiming;
    using Params = std::vector<AssetBundleDownloadTermParameter>;
    // The two differ only in the animal, so the dog case shows that a matching breed index is not
    // enough. The last value, 2, is the colour index that OpenAnimalColor compares with the term
    // id.
    Morvane::AnimalColorSaveData bengal(Morvane::Animal::Cat, 3, 2), dogBengal(Morvane::Animal::Dog, 3, 2);
    // One row per rule. Empty params reach the call as a null pointer, and an empty arrange leaves
    // the user without colours or a draw result.
    struct Case {
        const char* what;
        AssetBundleDownloadTermParam term;
        std::optional<Params> params;
        std::function<void()> arrange;
        bool open;
    };
    // A ParameterMatch term skips the unnamed parameter and is settled by the first HomeTheme one:
    // 12 comes before 23, so the term for 23 stays closed even though 23 is also in the list. For
    // OpenAnimal the timing picks the source: at Boot the draw result counts, at Kennel the owned
    // colours do.
    const std::vector<Case> cases{
        {"always", Term(T::Kennel, C::Always, "p"), {}, {}, true},
        {"built in", Term(T::Kennel, C::BuiltIn, "p"), {}, {}, false},
        {"never", Term(T::Kennel, C::Never, "p"), {}, {}, false},
        {"unknown category", Term(T::Kennel, static_cast<C>(9), "p"), {}, {}, false},
        {"owned disc 3", Term(T::Kennel, C::ContentRelease, "p", "ToyDisc", 3), {}, {}, true},
        {"disc 4 not owned", Term(T::Kennel, C::ContentRelease, "p", "ToyDisc", 4), {}, {}, false},
        {"kind outside the table", Term(T::Kennel, C::ContentRelease, "p", "Food", 3), {}, {}, false},
        {"first named parameter matches", Term(T::Kennel, C::ParameterMatch, "p", "HomeTheme", 23),
         Params{{"", 0}, {"HomeTheme", 23}}, {}, true},
        {"first named parameter decides", Term(T::Kennel, C::ParameterMatch, "p", "HomeTheme", 23),
         Params{{"HomeTheme", 12}, {"HomeTheme", 23}}, {}, false},
        {"no parameters", Term(T::Kennel, C::ParameterMatch, "p", "HomeTheme", 23), {}, {}, false},
        {"empty term name", Term(T::Kennel, C::ParameterMatch, "p", "", 0), Params{{"x", 0}}, {}, false},
        {"boot: owned colour does not count", Term(T::Boot, C::OpenAnimal, "p", "Bengal"), {},
         [&] { user->colors = {bengal}; }, false},
        {"boot: drawn colour counts", Term(T::Boot, C::OpenAnimal, "p", "Bengal"), {},
         [&] { user->lottery = std::vector{bengal}; }, true},
        {"kennel: owned colour counts", Term(T::Kennel, C::OpenAnimal, "p", "Bengal"), {}, [&] { user->colors = {bengal}; }, true},
        {"a dog of the same index", Term(T::Kennel, C::OpenAnimal, "p", "Bengal"), {}, [&] { user->colors = {dogBengal}; }, false},
        {"breed names are case-sensitive", Term(T::Kennel, C::OpenAnimal, "p", "bengal"), {}, [&] { user->colors = {bengal}; }, false},
        {"colour index matches", Term(T::Kennel, C::OpenAnimalColor, "p", "Bengal", 2), {}, [&] { user->colors = {bengal}; }, true},
        {"colour index differs", Term(T::Kennel, C::OpenAnimalColor, "p", "Bengal", 1), {}, [&] { user->colors = {bengal}; }, false},
    };
    for (const auto& c : cases) {
        // All rows share one user object, so colours and draw result are cleared first; otherwise
        // an earlier row could open a later one's term. The owned discs stay, as the
        // ContentRelease rows rely on them.
        user->colors.clear();
        user->lottery.reset();
        if (c.arrange) c.arrange();
        auto terms = DownloadTermsData::Create({c.term});
        // Each term is evaluated at its own timing, and without a latest catalog no catalog update
        // can add files. Whatever the job contains therefore comes from the term.
        auto job = DownloadDiff::CreateDownloadableDiff(c.term.timing, c.params ? &*c.params : nullptr, catalog, nullptr,
                                                        std::nullopt, DownloadedAssetSet::Empty(), terms);
        EXPECT_EQ(job.HasDownloadFile(), c.open) << c.what;
        // A term that stays closed must not be recorded either, or a later boot would treat its
        // package as opened.
        EXPECT_EQ(job.Terms().size(), c.open ? 1u : 0u) << c.what;
    }
}

TEST(DownloadDiffTest, HeldPackagesOnlyRecordNewTermsAndTwoTermsOfOnePackageRegisterItOnce) {
    auto catalog = MakeCatalog("1", {MakeRecord("p", "1", 1, 1), MakeRecord("q", "1", 1, 1)});
    using C = AssetBundleDownloadTermCategory;
    using T = AssetBundleDownloadTiming;
    auto held = *DownloadedAssetSet::CreateFromJson(R"({"_assets":["p"],"_terms":[]})");
    auto terms = DownloadTermsData::Create({Term(T::ToyShop, C::Always, "p")});
    // The device already has p, so there is nothing to transfer, yet the term is still recorded as
    // met.
    auto job = DownloadDiff::CreateDownloadableDiff(T::ToyShop, nullptr, catalog, nullptr, std::nullopt, held, terms);
    EXPECT_FALSE(job.HasTargetFile());
    EXPECT_EQ(job.Terms().count("ToyShop#Always##0"), 1u);

    // The two terms for q have the strings ToyShop#Always##0 and ToyShop#Always#x#1, so both are
    // recorded while q is registered once. The package "missing" is not in the catalog and adds no
    // file.
    auto twice = DownloadTermsData::Create({Term(T::ToyShop, C::Always, "q"), Term(T::ToyShop, C::Always, "q", "x", 1),
                                            Term(T::ToyShop, C::Always, "missing")});
    auto job2 = DownloadDiff::CreateDownloadableDiff(T::ToyShop, nullptr, catalog, nullptr, std::nullopt,
                                                     DownloadedAssetSet::Empty(), twice);
    EXPECT_EQ(Paths(job2.TargetFiles()), (std::vector<std::string>{"q"}));
    EXPECT_EQ(job2.Terms().size(), 2u);
}
