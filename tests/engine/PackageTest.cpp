/*
 * Takes assets through the whole package path: a PackageWriter collects them and produces archive
 * bytes, and Package opens those bytes or a file and decodes assets by name and kind. Tests of
 * rejected input build raw zips with ZipOf instead, so that the manifest text is in their own
 * hands. Asynchronous tests need a fixed order: start the requests, check that they are still
 * pending, then call MainThread::Drain, which is where they complete. Expected failures show as a
 * null result plus an error in a LogCapture, which has to be alive when the error is logged.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/JsonParse.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/Paths.h"
#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/DataAssets.h"
#include "engine/assets/Material.h"
#include "engine/assets/Package.h"
#include "engine/assets/PackageWriter.h"
#include "support/TestEnvironment.h"
#include "support/ZipFixture.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Shared fixture with one or more assets of each kind the round trip loads. The name "thing" is
// used twice, as a template and as a material, which the test of kind selection relies on. The
// checks are EXPECT and not ASSERT because gtest's ASSERT macros only work in functions returning
// void.
std::shared_ptr<Package> SamplePackage() {
    PackageWriter writer("sample");
    writer.AddDependency("common");
    EXPECT_TRUE(writer.AddAsset("note", AssetKind::Text, "hello"));
    // The explicit length 3 keeps the leading zero byte; a string built from the literal alone
    // would end there and be empty.
    EXPECT_TRUE(writer.AddAsset("blob", AssetKind::Bytes, std::string("\0\1\2", 3)));
    // A table may be a list or a single object: "rows" gives two rows, while "single" below gives
    // one row and reports itself as a single record.
    EXPECT_TRUE(writer.AddAsset("rows", AssetKind::Table, R"([{"id":1},{"id":2}])"));
    EXPECT_TRUE(writer.AddAsset("single", AssetKind::Table, R"({"id":7})"));
    EXPECT_TRUE(writer.AddAsset("thing", AssetKind::Template, R"({"name":"thing"})"));
    EXPECT_TRUE(writer.AddAsset("thing", AssetKind::Material,
                                R"({"shader":"Toon","floats":{"_Outline":0.5},"colors":{"_Albedocolor":[0.5,0.5,0.5,1]},"textures":{"_MainTex":"fur"}})"));
    EXPECT_TRUE(writer.AddAsset("stage", AssetKind::Scene, R"({"objects":[{"name":"a"}]})"));
    EXPECT_TRUE(writer.AddAsset("fur", AssetKind::Texture, R"({"width":64,"height":32})"));
    EXPECT_TRUE(writer.AddAsset("icon", AssetKind::Sprite, R"({"width":8,"height":4,"texture":"atlas"})"));
    // Six sample values over two channels make three samples per channel, which is the count the
    // round trip expects from samples().
    EXPECT_TRUE(writer.AddAsset("meow", AssetKind::AudioClip, testsupport::WavOf(8000, 2, {1, -1, 2, -2, 3, -3})));
    // This clip has no sample data, only a description in JSON, so the same asset kind is reached
    // from two different payload formats.
    EXPECT_TRUE(writer.AddAsset("purr", AssetKind::AudioClip, R"({"length":1.5,"frequency":22050,"channels":1})"));
    EXPECT_TRUE(writer.AddAsset("anim", AssetKind::AnimatorController, R"({"layers":[{"name":"Base Layer","states":[{"name":"Idle","length":1}]}]})"));
    EXPECT_TRUE(writer.AddAsset("main", AssetKind::Font, R"({"family":"Round","size":24})"));
    EXPECT_TRUE(writer.AddAsset("preload", AssetKind::ShaderVariants, R"({"variants":[{"shader":"Toon"},{"shader":"Fur"}]})"));
    auto bytes = writer.ToBytes();
    EXPECT_TRUE(bytes.has_value());
    // A null return lets the caller stop at its own ASSERT_TRUE instead of reading an empty
    // optional here.
    return bytes ? Package::OpenFromBytes(*bytes) : nullptr;
}

}  // namespace

// The suffix decides the kind and everything before it is the asset name. Audio clips have two
// suffixes, .wav and .clip.json, so the mapping from suffix to kind is not one to one.
TEST(AssetKinds, FileSuffixGivesKindAndName) {
    struct Case {
        const char* file;
        AssetKind kind;
        const char* name;
    } cases[] = {
        {"a.txt", AssetKind::Text, "a"},
        {"a.bytes", AssetKind::Bytes, "a"},
        {"FoodParam.table.json", AssetKind::Table, "FoodParam"},
        {"ef_levelUp.template.json", AssetKind::Template, "ef_levelUp"},
        {"kennel_noon.scene.json", AssetKind::Scene, "kennel_noon"},
        {"mt_fur.material.json", AssetKind::Material, "mt_fur"},
        {"tex.texture.json", AssetKind::Texture, "tex"},
        {"st_icon.sprite.json", AssetKind::Sprite, "st_icon"},
        {"se_meow.wav", AssetKind::AudioClip, "se_meow"},
        {"bgm_room.clip.json", AssetKind::AudioClip, "bgm_room"},
        {"pet.controller.json", AssetKind::AnimatorController, "pet"},
        {"main.font.json", AssetKind::Font, "main"},
        {"sv_preload.shadervariants.json", AssetKind::ShaderVariants, "sv_preload"},
    };
    for (const auto& c : cases) {
        auto result = KindFromFileName(c.file);
        ASSERT_TRUE(result) << c.file;
        EXPECT_EQ(result->kind, c.kind) << c.file;
        EXPECT_EQ(result->assetName, c.name) << c.file;
        // Converts the kind to its name and back, so a kind known to only one of the two functions
        // fails here.
        EXPECT_EQ(KindFromName(KindName(c.kind)), c.kind);
    }
    // Near misses: a plain .json carries no kind, ".txt" would leave an empty name, and "manifest"
    // is not an asset kind although it has the same form as the others.
    for (const char* file : {"a.json", "a", ".txt", "x.manifest.json", "a.png"}) EXPECT_FALSE(KindFromFileName(file)) << file;
}

// Loads each fixture asset through its own class and reads back a value that was written, so both
// the storing and the decoding of a kind are covered.
TEST(Package, RoundTripsEveryAssetKind) {
    auto package = SamplePackage();
    ASSERT_TRUE(package);
    EXPECT_EQ(package->name(), "sample");
    EXPECT_EQ(package->info().dependencies, std::vector<std::string>{"common"});
    EXPECT_EQ(package->GetAllScenePaths(), std::vector<std::string>{"stage"});

    EXPECT_EQ(package->LoadAsset<TextAsset>("note")->text(), "hello");
    // TextAsset serves the Text and the Bytes kind alike. Comparing bytes rather than text shows
    // that the zero byte came through the archive.
    EXPECT_EQ(package->LoadAsset<TextAsset>("blob")->bytes(), (std::vector<unsigned char>{0, 1, 2}));
    auto rows = package->LoadAsset<TableAsset>("rows");
    ASSERT_EQ(rows->Rows().size(), 2u);
    EXPECT_EQ(rows->Rows()[1]["id"], 2);
    EXPECT_TRUE(package->LoadAsset<TableAsset>("single")->IsSingleRecord());
    EXPECT_EQ(package->LoadAsset<TableAsset>("single")->Rows().size(), 1u);
    EXPECT_EQ(package->LoadAsset<TemplateAsset>("thing")->data()["name"], "thing");

    auto material = package->LoadAsset<Material>("thing");
    ASSERT_TRUE(material);
    EXPECT_EQ(material->shaderName(), "Toon");
    EXPECT_FLOAT_EQ(material->GetFloat("_Outline"), 0.5f);
    EXPECT_FLOAT_EQ(material->GetColor("_Albedocolor").r, 0.5f);
    EXPECT_EQ(material->GetTexture("_MainTex"), "fur");

    EXPECT_EQ(package->LoadAsset<SceneAsset>("stage")->Objects().size(), 1u);
    EXPECT_EQ(package->LoadAsset<Texture>("fur")->width(), 64);
    EXPECT_EQ(package->LoadAsset<Sprite>("icon")->textureName(), "atlas");

    auto meow = package->LoadAsset<AudioClipAsset>("meow");
    ASSERT_TRUE(meow && meow->clip());
    EXPECT_EQ(meow->clip()->frequency(), 8000);
    EXPECT_EQ(meow->clip()->channels(), 2);
    EXPECT_EQ(meow->clip()->samples(), 3);
    // Two floats are one sample for each of the two channels, read from offset 0.
    std::vector<float> first(2);
    ASSERT_TRUE(meow->clip()->GetData(first, 0));
    // Samples are interleaved, so index 1 is the second channel's first value, -1, scaled by
    // 1/32768. The exact comparison holds because dividing by a power of two loses nothing in a
    // float.
    EXPECT_EQ(first[1], -1.0f / 32768.0f);
    auto purr = package->LoadAsset<AudioClipAsset>("purr");
    ASSERT_TRUE(purr);
    // Length and frequency come from the JSON description, as there is no audio data to derive
    // them from.
    EXPECT_FLOAT_EQ(purr->clip()->length(), 1.5f);
    EXPECT_EQ(purr->clip()->frequency(), 22050);

    auto anim = package->LoadAsset<AnimatorControllerAsset>("anim");
    ASSERT_TRUE(anim && anim->controller());
    EXPECT_EQ(anim->controller()->Layers().size(), 1u);
    EXPECT_EQ(package->LoadAsset<Font>("main")->size(), 24);
    auto variants = package->LoadAsset<ShaderVariantCollection>("preload");
    EXPECT_EQ(variants->variantCount(), 2);
    variants->WarmUp();
    EXPECT_TRUE(variants->isWarmedUp());
}

// An asset is identified by name and kind together. Asking for a class whose kinds the name does
// not have must give null, even though the name itself is present.
TEST(Package, KindSelectsAmongAssetsOfOneName) {
    auto package = SamplePackage();
    ASSERT_TRUE(package);
    EXPECT_TRUE(package->Contains<TemplateAsset>("thing"));
    EXPECT_TRUE(package->Contains<Material>("thing"));
    EXPECT_FALSE(package->Contains<Texture>("thing"));
    EXPECT_EQ(package->LoadAsset<Texture>("thing"), nullptr);
    EXPECT_EQ(package->LoadAsset("missing"), nullptr);
    // TextAsset accepts text and bytes, but "thing" exists only as template and material, so
    // nothing matches.
    EXPECT_EQ(package->LoadAsset<TextAsset>("thing"), nullptr);
}

TEST(Package, NamesAreFoundInAnyManifestOrderAndTheFirstAcceptedKindWins) {
    // Names out of order, names that begin other names, names with several kinds.
    PackageWriter writer("lookup");
    // "row1" appears as text, table and bytes in that order, with other names in between, and
    // "mix" as bytes before text. The expectations below depend on this order, so moving an entry
    // can change which kind wins.
    const std::vector<std::pair<std::string, AssetKind>> assets = {
        {"row10", AssetKind::Table}, {"row1", AssetKind::Text}, {"zeta", AssetKind::Text}, {"mix", AssetKind::Bytes},
        {"row1", AssetKind::Table},  {"row", AssetKind::Table},  {"row1", AssetKind::Bytes}, {"Row1", AssetKind::Table},
        {"mix", AssetKind::Text},    {"alpha", AssetKind::Bytes}};
    // Each payload spells out its own name, and outside tables its kind too, so a lookup that
    // lands on the wrong entry shows up in the data: row1 holds "row1 text", ["row1"] and "row1
    // bytes".
    for (const auto& [name, kind] : assets)
        ASSERT_TRUE(writer.AddAsset(name, kind, kind == AssetKind::Table ? "[\"" + name + "\"]" : name + " " + std::string(KindName(kind))));
    auto package = Package::OpenFromBytes(*writer.ToBytes());
    ASSERT_TRUE(package);
    for (const char* name : {"row10", "row1", "row", "Row1"})
        EXPECT_EQ(package->LoadAsset<TableAsset>(name)->data(), nlohmann::json::array({name})) << name;
    // Among the kinds a class accepts, the one listed first.
    EXPECT_EQ(package->LoadAsset<TextAsset>("row1")->text(), "row1 text");
    // For "mix" the bytes entry is listed first, so it wins over the text entry; "row1" above has
    // them the other way round. The manifest order decides, not a fixed preference between kinds.
    EXPECT_EQ(package->LoadAsset<TextAsset>("mix")->text(), "mix bytes");
    // With no class given every kind is acceptable, so the first of the three "row1" entries is
    // returned.
    EXPECT_EQ(package->LoadAsset("row1")->kind(), AssetKind::Text);
    // The predicate turns down the text and table entries, so the search has to go on to the third
    // entry of the same name.
    EXPECT_EQ(package->LoadAsset("row1", [](AssetKind kind) { return kind == AssetKind::Bytes; })->kind(), AssetKind::Bytes);
    EXPECT_EQ(package->LoadAsset<TextAsset>("zeta")->text(), "zeta text");
    EXPECT_EQ(package->LoadAsset<TextAsset>("alpha")->text(), "alpha bytes");
    // Names that sort near or share letters with real ones: prefixes, a longer "row100", a
    // different case, and the empty name. A search that stops at the closest neighbour must still
    // compare the whole name.
    for (const char* absent : {"", "a", "row2", "row100", "ro", "zz", "ROW1"}) EXPECT_FALSE(package->Contains(absent)) << absent;
    // The name exists but with a kind the class does not accept, so Contains has to apply the same
    // filter as LoadAsset.
    EXPECT_FALSE(package->Contains<TextAsset>("row10"));
    EXPECT_FALSE(package->Contains<TableAsset>("mix"));
}

// Uniqueness is per pair of name and kind. The raw manifests here let a pair be repeated, which
// AddAsset refuses.
TEST(Package, AManifestListingAnAssetTwiceWithOneKindIsRefused) {
    auto manifestWith = [](const std::string& assets) {
        // Both entries are really in the archive, so a refusal cannot come from a missing entry.
        return testsupport::ZipOf({{"manifest.json", R"({"format":1,"name":"p","assets":[)" + assets + "]}"},
                                   {"assets/a", "x"}, {"assets/b", "y"}});
    };
    // Builds one asset record. Name, kind and entry are independent, which allows two assets to
    // point at the same entry.
    auto asset = [](const char* name, const char* kind, const char* entry) {
        return std::string(R"({"name":")") + name + R"(","kind":")" + kind + R"(","entry":")" + entry + "\"}";
    };
    // Apart, and under another entry: still the same asset twice.
    {
        // The pair b/text stands first and fourth, with a/text and b/bytes between. Comparing only
        // neighbours in manifest order would miss it, and comparing entries would too, as the
        // second one points at assets/a.
        LogCapture log;
        EXPECT_EQ(Package::OpenFromBytes(manifestWith(asset("b", "text", "assets/b") + "," + asset("a", "text", "assets/a") + "," +
                                                       asset("b", "bytes", "assets/b") + "," + asset("b", "text", "assets/a"))),
                  nullptr);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "asset b is listed twice"));
    }
    // One name with two kinds is two assets.
    auto package = Package::OpenFromBytes(manifestWith(asset("a", "text", "assets/a") + "," + asset("b", "text", "assets/b") + "," +
                                                      asset("a", "bytes", "assets/b")));
    // The manifest opens although a/bytes and b/text share the entry assets/b: sharing an entry is
    // allowed, repeating a name with the same kind is not.
    ASSERT_TRUE(package);
    EXPECT_EQ(package->LoadAsset("a")->kind(), AssetKind::Text);
    EXPECT_EQ(package->LoadAsset<TextAsset>("a")->text(), "x");
    EXPECT_EQ(package->LoadAsset("a", [](AssetKind kind) { return kind == AssetKind::Bytes; })->kind(), AssetKind::Bytes);
    EXPECT_EQ(package->LoadAsset<TextAsset>("b")->text(), "y");
}

namespace {

// The manifest as the general path reads it: parsed, then checked; empty when either refuses.
std::optional<PackageInfo> ParsedManifest(const std::string& text) {
    // A JSON exception and a failed check both end as an empty optional, so callers can compare
    // the two readers with a simple truth test. The error text is dropped on purpose of that
    // comparison.
    try {
        std::string error;
        return PackageInfo::FromJson(ParseJson(text), error);
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

// Equal JSON shows that the contents agree, but not that lookup works on the result, so each asset
// is also searched for by name and kind in the plain reader's result.
void ExpectSameManifest(const PackageInfo& plain, const PackageInfo& parsed, const std::string& text) {
    EXPECT_EQ(plain.ToJson(), parsed.ToJson()) << text;
    for (const auto& asset : parsed.assets) {
        const auto* found = plain.Find(asset.name, [&](AssetKind kind) { return kind == asset.kind; });
        ASSERT_NE(found, nullptr) << asset.name << " in " << text;
        // The two vectors live at different addresses, so positions are compared: each pointer
        // minus the start of its own vector gives the asset's index.
        EXPECT_EQ(found - plain.assets.data(), &asset - parsed.assets.data()) << asset.name << " in " << text;
    }
}

}  // namespace

// FromPlainText reads a narrow form of the manifest directly and returns empty for all else. The
// rule tested is one-sided: it may turn down valid text, but what it accepts must match the
// parser's reading exactly.
TEST(PackageInfo, APlainManifestReadsAsTheParsedOneAndAnyOtherTextGoesToTheParser) {
    PackageWriter writer("cat/room", "jp");
    writer.AddDependency("common");
    writer.AddDependency("cat/base");
    // Names are out of alphabetical order, differ in case and include a slash, and "a" and "Stage"
    // get a second kind below, so that the lookup comparison has something to get wrong.
    for (const char* name : {"b", "a", "Stage", "c/d"}) writer.AddAsset(name, AssetKind::Table, "[]");
    writer.AddAsset("a", AssetKind::Text, "x");
    writer.AddAsset("Stage", AssetKind::Scene, "{}");
    // Four layouts of plain text: compact, indented, keys in another order with the optional ones
    // left out, and whitespace of every JSON sort around the tokens.
    const std::vector<std::string> plainTexts = {
        writer.info().ToJson().dump(),
        writer.info().ToJson().dump(2),
        R"({"assets":[],"name":"p","format":1})",
        " \r\n\t{ \"name\" : \"p/q\" , \"format\" :1 , \"dependencies\" : [ ] , \"scenes\":[\"s\"],"
        " \"assets\" : [ { \"entry\" : \"assets/x\" , \"kind\" : \"scene\" , \"name\" : \"s\" } ] } \n",
    };
    for (const auto& text : plainTexts) {
        auto plain = PackageInfo::FromPlainText(text);
        auto parsed = ParsedManifest(text);
        ASSERT_TRUE(plain) << text;
        ASSERT_TRUE(parsed) << text;
        ExpectSameManifest(*plain, *parsed, text);
    }
    // Valid manifests it leaves to the parser: an escape, a byte order mark, a key given twice,
    // an unknown key, an asset with a field more, a name beyond ASCII.
    for (const std::string text : {R"({"format":1,"name":"p\u0071","assets":[]})", "\xEF\xBB\xBF" R"({"format":1,"name":"p","assets":[]})",
                                   R"({"format":1,"name":"x","name":"p","assets":[]})", R"({"format":1,"name":"p","assets":[],"more":0})",
                                   R"({"format":1,"name":"p","assets":[{"name":"a","kind":"text","entry":"e","size":1}]})",
                                   "{\"format\":1,\"name\":\"p\xC3\xA9\",\"assets\":[]}"}) {
        // The two checks belong together: an empty result from FromPlainText means only that the
        // text is not plain, not that the manifest is invalid.
        EXPECT_FALSE(PackageInfo::FromPlainText(text)) << text;
        EXPECT_TRUE(ParsedManifest(text)) << text;
    }
    // Every text one byte away from a plain manifest: whatever the plain reader takes, the
    // parser takes too and reads the same.
    const std::string base = plainTexts[0];
    // Mostly characters with a meaning in JSON or in numbers. The second literal needs its
    // explicit length because it begins with a zero byte; 0xC3 is the first byte of a two-byte
    // UTF-8 character and so is malformed when put in alone.
    const std::string replacements = std::string("\"\\,:{}[]012 x.e-/", 18) + std::string("\0\x7F\xC3", 3);
    std::vector<std::string> variants;
    for (size_t i = 0; i < base.size(); ++i) {
        // Removes byte i.
        variants.push_back(base.substr(0, i) + base.substr(i + 1));
        // Doubles byte i: "ab" at i = 0 becomes "aab".
        variants.push_back(base.substr(0, i) + base[i] + base.substr(i));
        // Overwrites byte i and keeps the length. Where the replacement equals the byte already
        // there, the result is the base text itself.
        for (char c : replacements) variants.push_back(base.substr(0, i) + c + base.substr(i + 1));
    }
    size_t taken = 0;
    for (const auto& text : variants) {
        auto plain = PackageInfo::FromPlainText(text);
        // Declining is a valid answer for any variant; only an acceptance has to be justified by
        // the parser.
        if (!plain) continue;
        ++taken;
        auto parsed = ParsedManifest(text);
        ASSERT_TRUE(parsed) << text;
        ExpectSameManifest(*plain, *parsed, text);
    }
    // Guards the loop above, which would pass without comparing anything if the plain reader
    // declined every variant.
    EXPECT_GT(taken, 0u);  // some changes (a name's letter) leave a plain manifest
}

// Pending requests must outlive Unload: they are started first, the package is closed, and only
// then does Drain deliver them.
TEST(Package, AsyncLoadCompletesOnALaterFrameAndSurvivesUnload) {
    auto package = SamplePackage();
    ASSERT_TRUE(package);
    auto request = package->LoadAssetAsync<TextAsset>("note");
    auto missing = package->LoadAssetAsync<TextAsset>("nothing");
    // Holds however fast the load runs, since completion is only published by Drain.
    EXPECT_FALSE(request->isDone());
    auto loaded = package->LoadAsset<TableAsset>("rows");
    package->Unload();
    EXPECT_TRUE(package->isUnloaded());
    MainThread::Drain();
    ASSERT_TRUE(request->isDone());
    EXPECT_EQ(request->As<TextAsset>()->text(), "hello");
    // A request for an unknown asset still finishes. Callers therefore have to test asset() as
    // well as isDone(), or they would wait for nothing or use a null.
    EXPECT_TRUE(missing->isDone());
    EXPECT_EQ(missing->asset(), nullptr);
    // Assets loaded before the release keep their data; the closed package loads nothing more.
    EXPECT_EQ(loaded->Rows().size(), 2u);
    // Created after the drain, so that only the load from the closed package can supply the
    // expected message.
    LogCapture log;
    EXPECT_EQ(package->LoadAsset<TextAsset>("note"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "unloaded"));
}

// Covers the synchronous open, then three asynchronous ones that end differently: a good file, a
// file that does not exist, and bytes that are not an archive.
TEST(Package, OpensFromFileAtOnceAndAsynchronously) {
    PackageWriter writer("cat/color_setting");
    ASSERT_TRUE(writer.AddAsset("Colors", AssetKind::Table, "[]"));
    std::string path = testsupport::TestFolder() + "/out/cat/color_setting";
    ASSERT_TRUE(writer.WriteFile(path));
    auto package = Package::OpenFromFile(path);
    ASSERT_TRUE(package);
    EXPECT_EQ(package->name(), "cat/color_setting");

    auto request = Package::OpenFromFileAsync(path);
    auto absent = Package::OpenFromFileAsync(path + "_absent");
    auto garbage = Package::OpenFromBytesAsync("not a zip");
    EXPECT_FALSE(request->isDone());
    // The capture begins after the requests were started, so the test counts on the archive error
    // being logged during Drain.
    LogCapture log;
    MainThread::Drain();
    ASSERT_TRUE(request->isDone() && absent->isDone() && garbage->isDone());
    ASSERT_TRUE(request->package());
    EXPECT_TRUE(request->package()->Contains<TableAsset>("Colors"));
    EXPECT_EQ(absent->package(), nullptr);
    // The two failures are reported in different places: an unreadable file leaves its message in
    // error(), while bad bytes leave error() empty and are only logged.
    EXPECT_NE(absent->error().find("Cannot read file"), std::string::npos);
    EXPECT_EQ(garbage->package(), nullptr);
    EXPECT_TRUE(garbage->error().empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "not a zip archive"));
}

// Equal input must give equal bytes, so the archive may not contain anything that varies between
// runs, such as the current time.
TEST(Package, PackingIsRepeatable) {
    auto build = [] {
        PackageWriter writer("same");
        writer.AddAsset("a", AssetKind::Text, "x");
        writer.AddAsset("b", AssetKind::Table, "[]");
        return writer.ToBytes();
    };
    EXPECT_EQ(build(), build());
}

// Refuses names that are empty, absolute, hold a backslash or step upwards with "..", including
// one in the middle of a path.
TEST(PackageWriter, RefusesUnsafeAndDuplicateNames) {
    PackageWriter writer("p");
    LogCapture log;
    for (const char* name : {"", "../x", "/abs", "a\\b", "a/../b"}) EXPECT_FALSE(writer.AddAsset(name, AssetKind::Text, "")) << name;
    EXPECT_TRUE(writer.AddAsset("a", AssetKind::Text, ""));
    // The same name and kind again is refused, while the next line's new kind under that name is
    // accepted, in line with what the reader allows.
    EXPECT_FALSE(writer.AddAsset("a", AssetKind::Text, ""));
    EXPECT_TRUE(writer.AddAsset("a", AssetKind::Bytes, ""));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "refused unsafe asset name"));
}

TEST(Package, MalformedArchivesFailCleanly) {
    auto manifestWith = [](const std::string& assets, const std::string& extra = "") {
        return R"({"format":1,"name":"p","variant":"","dependencies":[])" + extra + R"(,"assets":)" + assets + "}";
    };
    // Used for the "missing entry" case and again for the archive that must open at the end, so
    // the entry's presence is the only difference between failure and success.
    const std::string okAsset = R"([{"name":"a","kind":"text","entry":"assets/a"}])";
    // Each case breaks one stage of opening, from the zip container through the JSON and the
    // manifest's fields to the entries it refers to.
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"not a zip", "PK\3\4 broken"},
        {"no manifest", testsupport::ZipOf({{"assets/a", "x"}})},
        {"manifest not json", testsupport::ZipOf({{"manifest.json", "{"}})},
        {"manifest not object", testsupport::ZipOf({{"manifest.json", "[]"}})},
        {"wrong format", testsupport::ZipOf({{"manifest.json", R"({"format":2,"name":"p","assets":[]})"}})},
        {"unsafe package name", testsupport::ZipOf({{"manifest.json", R"({"format":1,"name":"../p","assets":[]})"}})},
        {"unknown kind", testsupport::ZipOf({{"manifest.json", manifestWith(R"([{"name":"a","kind":"x","entry":"assets/a"}])")},
                                             {"assets/a", "x"}})},
        {"unsafe entry", testsupport::ZipOf({{"manifest.json", manifestWith(R"([{"name":"a","kind":"text","entry":"../a"}])")}})},
        {"missing entry", testsupport::ZipOf({{"manifest.json", manifestWith(okAsset)}})},
        {"asset twice", testsupport::ZipOf({{"manifest.json", manifestWith(R"([{"name":"a","kind":"text","entry":"assets/a"},{"name":"a","kind":"text","entry":"assets/a"}])")},
                                            {"assets/a", "x"}})},
        {"bad dependency", testsupport::ZipOf({{"manifest.json", R"({"format":1,"name":"p","dependencies":["/etc"],"assets":[]})"}})},
        {"assets not list", testsupport::ZipOf({{"manifest.json", R"({"format":1,"name":"p","assets":{}})"}})},
    };
    for (const auto& c : cases) {
        // A fresh capture per case, so an error logged for an earlier case cannot satisfy this
        // one.
        LogCapture log;
        EXPECT_EQ(Package::OpenFromBytes(c.bytes), nullptr) << c.what;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Package")) << c.what;
    }
    // The same archive with its entry present opens.
    EXPECT_TRUE(Package::OpenFromBytes(testsupport::ZipOf({{"manifest.json", manifestWith(okAsset)}, {"assets/a", "x"}})));
}

// Opening succeeds although every asset here is bad, because contents are decoded only when
// loaded. One broken asset therefore does not make the rest of a package unavailable.
TEST(Package, UndecodableAssetGivesNullAndLogs) {
    PackageWriter writer("p");
    writer.AddAsset("bad", AssetKind::Table, "{ not json");
    // Valid JSON, but a number where a template needs an object; the controller below likewise has
    // a number in place of its layer list.
    writer.AddAsset("num", AssetKind::Template, "42");
    writer.AddAsset("badwav", AssetKind::AudioClip, "RIFF....nonsense");
    // A colour with two components instead of four.
    writer.AddAsset("colour", AssetKind::Material, R"({"colors":{"_C":[1,2]}})");
    // The number parses, but no buffer could hold 1e30 seconds of samples, so the length has to be
    // refused and not just converted.
    writer.AddAsset("silence", AssetKind::AudioClip, R"({"length":1e30})");
    writer.AddAsset("anim", AssetKind::AnimatorController, R"({"layers":7})");
    auto package = Package::OpenFromBytes(*writer.ToBytes());
    ASSERT_TRUE(package);
    for (const char* name : {"bad", "num", "badwav", "colour", "silence", "anim"}) {
        LogCapture log;
        EXPECT_EQ(package->LoadAsset(name), nullptr) << name;
        // The error must contain the asset's name, or a failed load in a large package could not
        // be traced.
        EXPECT_TRUE(log.Contains(LogLevel::Error, name)) << name;
    }
}

// Checks the manifest when built by hand and again after a trip through JSON.
TEST(AssetBundleManifest, KeepsDependenciesHashesAndVariantOrder) {
    AssetBundleManifest manifest;
    manifest.Add("ui_common", {{"font", "icon_tex"}, "abc"});
    // Added as jp then en but expected back as en then jp, so the list is sorted when built by
    // Add. "ui_common", with no suffix after a dot, is not counted as a variant.
    manifest.Add("base.jp", {{}, "1"});
    manifest.Add("base.en", {{}, "2"});
    EXPECT_EQ(manifest.GetAllAssetBundlesWithVariant(), (std::vector<std::string>{"base.en", "base.jp"}));
    auto copy = AssetBundleManifest::FromJson("AssetBundleManifest", manifest.ToJson());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetAllDependencies("ui_common"), (std::vector<std::string>{"font", "icon_tex"}));
    EXPECT_EQ(copy->GetAssetBundleHash("ui_common"), "abc");
    // An unknown package gives an empty list, the same answer as one without dependencies.
    EXPECT_TRUE(copy->GetAllDependencies("absent").empty());
    EXPECT_EQ(copy->GetAllAssetBundles().size(), 3u);

    // A stored variant list keeps the order it was written in.
    auto ordered = AssetBundleManifest::FromJson("m", {{"packages", nlohmann::json::object()}, {"variants", {"b.en", "b.fr"}}});
    // The stored list is used as it stands: "packages" is empty here, so the variants cannot have
    // been derived from it.
    EXPECT_EQ(ordered->GetAllAssetBundlesWithVariant(), (std::vector<std::string>{"b.en", "b.fr"}));
    LogCapture log;
    // The top level must be an object, and in the next case a string in place of a dependency list
    // makes the whole manifest fail, not just that one package.
    EXPECT_EQ(AssetBundleManifest::FromJson("m", nlohmann::json::array()), nullptr);
    EXPECT_EQ(AssetBundleManifest::FromJson("m", {{"packages", {{"a", {{"dependencies", "x"}}}}}}), nullptr);
}

// A clone must own its properties, so that recolouring one object does not change others that use
// the original.
TEST(Material, CloneChangesAlone) {
    Material original("mt", "Toon");
    original.SetColor("_Albedocolor", {1, 1, 1, 1});
    auto copy = original.Clone();
    copy->SetColor("_Albedocolor", {0.2f, 0.2f, 0.2f, 1});
    EXPECT_FLOAT_EQ(original.GetColor("_Albedocolor").r, 1.0f);
    EXPECT_TRUE(copy->RemoveColor("_Albedocolor"));
    EXPECT_FALSE(copy->HasProperty("_Albedocolor"));
    // Reading a colour that is not set gives opaque black and no error, so HasProperty is the way
    // to tell it from a real black.
    EXPECT_EQ(copy->GetColor("_Albedocolor"), glm::vec4(0, 0, 0, 1));
}

// Starts 80 loads against one package, some with references into a second one, and unloads the
// first before any of them is delivered. One Drain must complete them all with their references in
// place.
TEST(Package, ManyAsyncLoadsAtOnceCompleteAtTheNextDrainWithTheirReferences) {
    PackageWriter commonWriter("common");
    ASSERT_TRUE(commonWriter.AddAsset("shared", AssetKind::Text, "from common"));
    // Stays open for the whole test, since the template's first reference names an asset in it.
    auto common = Package::OpenFromBytes(commonWriter.ToBytes().value());
    PackageWriter writer("feeder");
    writer.AddDependency("common");
    std::string rows = "[";
    // The comma goes before every row but the first, giving [{"id":0},{"id":1},...]. The count of
    // 2000 is checked at the end, so a cut-off table is noticed.
    for (int i = 0; i < 2000; ++i) rows += (i ? "," : "") + std::string(R"({"id":)") + std::to_string(i) + "}";
    ASSERT_TRUE(writer.AddAsset("rows", AssetKind::Table, rows + "]"));
    // Two forms of reference: the first names its package, the second has no $package and so means
    // the template's own package.
    ASSERT_TRUE(writer.AddAsset("Feeder", AssetKind::Template,
                                R"({"name": "Feeder", "extras": [{"$asset": "shared", "$package": "common"}, {"$asset": "rows"}]})"));
    auto package = Package::OpenFromBytes(writer.ToBytes().value());
    ASSERT_TRUE(common && package);

    std::vector<std::shared_ptr<AssetRequest>> trees, tables;
    for (int i = 0; i < 40; ++i) {
        trees.push_back(package->LoadAssetAsync<TemplateAsset>("Feeder"));
        tables.push_back(package->LoadAssetAsync<TableAsset>("rows"));
        // The main thread reads the same archives meanwhile.
        ASSERT_EQ(common->LoadAsset<TextAsset>("shared")->text(), "from common");
    }
    package->Unload();
    // Nothing may complete before the drain, even a load whose work has already finished.
    for (const auto& r : trees) EXPECT_FALSE(r->isDone());
    MainThread::Drain();
    for (size_t i = 0; i < trees.size(); ++i) {
        ASSERT_TRUE(trees[i]->isDone() && tables[i]->isDone());
        auto tree = trees[i]->As<TemplateAsset>();
        ASSERT_TRUE(tree);
        // Looks the reference up by package and asset name. The cast gives null both for a missing
        // reference and for one of another class, and either fails the next check.
        auto shared = std::dynamic_pointer_cast<TextAsset>(tree->Referenced("common", "shared"));
        ASSERT_TRUE(shared);
        EXPECT_EQ(shared->text(), "from common");
        ASSERT_TRUE(tables[i]->As<TableAsset>());
        EXPECT_EQ(tables[i]->As<TableAsset>()->Rows().size(), 2000u);
    }
}
