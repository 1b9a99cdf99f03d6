/*
 * Runs the real content packer as a separate process on small source trees and checks what it
 * writes. The fixture writes packages and server files below the test's folder, starts the packer
 * and opens the resulting manifest; the tests then look at the built-in output, the server output
 * or the exit status. The PackedContent test is different: it uses no fixture and examines the
 * content that the build itself packed.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/Paths.h"
#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/DataAssets.h"
#include "engine/assets/Package.h"
#include "support/TestEnvironment.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// The helpers are public because the error cases call them through a PackerTest reference from
// lambdas in a derived test class, where protected members could not be reached.
class PackerTest : public ::testing::Test {
public:
    // These initialisers run when the fixture is constructed, which gtest does after OnTestStart,
    // so TestFolder() already names the folder of this test.
    std::string root = testsupport::TestFolder() + "/content";
    std::string builtIn = testsupport::TestFolder() + "/out/AssetBundles/Android";
    std::string server = testsupport::TestFolder() + "/server";

    // Creates missing parents, so a package name with a slash such as cat/bengal becomes nested
    // folders. An existing file is replaced, which lets a test change a package.json between two
    // runs. The stream is a temporary, so the text is on disk before the packer starts.
    void Write(const std::string& relative, const std::string& text) {
        fs::path path = fs::path(root) / "packages" / relative;
        fs::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
    void WriteServer(const std::string& file, const std::string& text) {
        fs::create_directories(fs::path(root) / "server");
        std::ofstream(fs::path(root) / "server" / file) << text;
    }
    void AddPackage(const std::string& name, const std::string& json = R"({"dependencies": []})") {
        Write(name + "/package.json", json);
    }
    // Returns the status from std::system, which is not the plain exit code, so callers compare it
    // with zero and nothing else. The quotes allow spaces in the paths, and the packer's messages
    // are discarded.
    int Run() {
        std::string command = testsupport::PackerPath() + " '" + root + "' '" + builtIn + "' '" + server + "' >/dev/null 2>&1";
        return std::system(command.c_str());
    }
    // The manifest is a package of its own, named Android like the folder it lies in. The result
    // is null when that package cannot be opened.
    std::shared_ptr<AssetBundleManifest> Manifest() {
        auto package = Package::OpenFromFile(builtIn + "/Android");
        return package ? package->LoadAsset<AssetBundleManifest>("AssetBundleManifest") : nullptr;
    }
};

}  // namespace

TEST_F(PackerTest, PacksBuiltInAndDownloadablePackagesWithTheirManifest) {
    AddPackage("font");
    Write("font/main.font.json", R"({"family":"Round","size":20})");
    AddPackage("ui_common", R"({"dependencies": ["icon_tex"]})");
    Write("ui_common/UICommon.template.json", R"({"name":"UICommon"})");
    AddPackage("icon_tex", R"({"dependencies": ["font"], "downloadable": true})");
    // The first line names the folder below the server root and the second the content version,
    // giving b1/.../AssetBundle/2.0 in the path checked below. The project folder in between is
    // what the packer uses when it gets no fourth argument.
    WriteServer("asset_version.save", "b1\n2.0\n");
    Write("icon_tex/acc.sprite.json", R"({"width":4,"height":4})");
    AddPackage("cat/color_setting");
    Write("cat/color_setting/MikeColorSetting.table.json", "[]");
    AddPackage("base.en");
    AddPackage("base.de");
    // Gives the package a file that must not become an asset: the asset list of base.en is
    // expected to be empty.
    Write("base.en/.gitkeep", "");
    ASSERT_EQ(Run(), 0);

    EXPECT_TRUE(fs::exists(builtIn + "/ui_common"));
    EXPECT_TRUE(fs::exists(builtIn + "/cat/color_setting"));
    EXPECT_FALSE(fs::exists(builtIn + "/icon_tex"));
    EXPECT_TRUE(fs::exists(server + "/b1/MorvaneSPClientCat/Android/AssetBundle/2.0/icon_tex"));

    auto manifest = Manifest();
    ASSERT_TRUE(manifest);
    // ui_common itself names just icon_tex; font is reached through icon_tex, so the list is
    // transitive, with the direct dependency first. That icon_tex is downloadable and absent from
    // the built-in folder does not remove it.
    EXPECT_EQ(manifest->GetAllDependencies("ui_common"), (std::vector<std::string>{"icon_tex", "font"}));
    EXPECT_TRUE(manifest->GetAllDependencies("font").empty());
    // base.en was added before base.de, so the expected order is by name and not by creation.
    EXPECT_EQ(manifest->GetAllAssetBundlesWithVariant(), (std::vector<std::string>{"base.de", "base.en"}));
    EXPECT_EQ(manifest->GetAssetBundleHash("font").size(), 64u);
    EXPECT_NE(manifest->GetAssetBundleHash("font"), manifest->GetAssetBundleHash("base.en"));

    auto en = Package::OpenFromFile(builtIn + "/base.en");
    ASSERT_TRUE(en);
    EXPECT_EQ(en->info().variant, "en");
    EXPECT_TRUE(en->GetAllAssetNames().empty());
    auto ui = Package::OpenFromFile(builtIn + "/ui_common");
    EXPECT_TRUE(ui->Contains<TemplateAsset>("UICommon"));

    // A second run replaces the output: a package removed from the sources disappears.
    fs::remove_all(root + "/packages/cat");
    ASSERT_EQ(Run(), 0);
    EXPECT_FALSE(fs::exists(builtIn + "/cat/color_setting"));
}

// Each case makes a content tree with one mistake, and the packer must both report failure and
// leave no manifest behind. A new case needs to be correct in all other respects, or it may fail
// for a reason other than the one it names.
TEST_F(PackerTest, ContentErrorsFailThePack) {
    struct Case {
        const char* what;
        std::function<void(PackerTest&)> make;
    } cases[] = {
        {"upper-case package", [](PackerTest& t) { t.AddPackage("UiCommon"); }},
        {"manifest name taken", [](PackerTest& t) { t.AddPackage("Android"); }},
        {"unknown kind", [](PackerTest& t) { t.AddPackage("p"); t.Write("p/a.png", "x"); }},
        {"broken json", [](PackerTest& t) { t.AddPackage("p"); t.Write("p/a.table.json", "{"); }},
        {"broken package.json", [](PackerTest& t) { t.AddPackage("p", "{"); }},
        {"unknown dependency", [](PackerTest& t) { t.AddPackage("p", R"({"dependencies": ["q"]})"); }},
        {"unsafe dependency", [](PackerTest& t) { t.AddPackage("p", R"({"dependencies": ["../q"]})"); }},
        {"dependency cycle", [](PackerTest& t) {
             t.AddPackage("p", R"({"dependencies": ["q"]})");
             t.AddPackage("q", R"({"dependencies": ["p"]})");
         }},
        {"downloadable not bool", [](PackerTest& t) { t.AddPackage("p", R"({"downloadable": "yes"})"); }},
        {"malformed object tree", [](PackerTest& t) {
             t.AddPackage("p");
             // The component has fields but no type.
             t.Write("p/a.template.json", R"({"name": "a", "components": [{"fields": {}}]})");
         }},
        {"dangling object path", [](PackerTest& t) {
             t.AddPackage("p");
             // The reference names an object b, while the scene holds just a.
             t.Write("p/a.scene.json", R"({"objects": [{"name": "a", "components": [{"type": "X", "fields": {"r": {"$ref": "b"}}}]}]})");
         }},
        {"asset of a package that is not a dependency", [](PackerTest& t) {
             t.AddPackage("p");
             t.AddPackage("q");
             // Here q exists and does contain x; the mistake is that p does not declare q as a
             // dependency.
             t.Write("q/x.txt", "x");
             t.Write("p/a.template.json", R"({"components": [{"type": "X", "fields": {"r": {"$asset": "x", "$package": "q"}}}]})");
         }},
        {"missing asset", [](PackerTest& t) {
             // The reverse of the case above: the dependency is declared, but q holds no x.
             t.AddPackage("p", R"({"dependencies": ["q"]})");
             t.AddPackage("q");
             t.Write("p/a.template.json", R"({"components": [{"type": "X", "fields": {"r": {"$asset": "x", "$package": "q"}}}]})");
         }},
        {"variant without the asset", [](PackerTest& t) {
             // The dependency names base without a variant, so it stands for both base.jp and
             // base.en. Since x is in base.jp alone, the reference would break with the English
             // variant.
             t.AddPackage("p", R"({"dependencies": ["base"]})");
             t.AddPackage("base.jp");
             t.AddPackage("base.en");
             t.Write("base.jp/x.txt", "x");
             t.Write("p/a.template.json", R"({"components": [{"type": "X", "fields": {"r": {"$asset": "x", "$package": "base"}}}]})");
         }},
    };
    for (const auto& c : cases) {
        // Both folders are cleared between cases: leftover packages could make the next run fail
        // for the wrong reason, and a leftover manifest would break the check that none was
        // written.
        fs::remove_all(root);
        fs::remove_all(builtIn);
        c.make(*this);
        EXPECT_NE(Run(), 0) << c.what;
        EXPECT_FALSE(fs::exists(builtIn + "/Android")) << c.what;
    }
}

// The counterpart of the error cases: the same kinds of reference, all of them resolvable, must
// pack.
TEST_F(PackerTest, ObjectTreesMayReferToTheirOwnPackageAndTheirDependencies) {
    AddPackage("p", R"({"dependencies": ["base"]})");
    AddPackage("base.jp");
    AddPackage("base.en");
    Write("base.jp/x.txt", "jp");
    Write("base.en/x.txt", "en");
    Write("p/icon.sprite.json", R"({"width": 1, "height": 1})");
    // A reference without $package looks in p itself, the one to base is met by both variants, and
    // the $ref finds the child object b.
    Write("p/a.template.json", R"({"name": "a", "components": [{"type": "X", "fields": {
        "own": {"$asset": "icon", "$kind": "sprite"}, "text": {"$asset": "x", "$package": "base"}, "me": {"$ref": "b"}}}],
        "children": [{"name": "b"}]})");
    EXPECT_EQ(Run(), 0);
}

TEST(PackedContent, TheBuildPackedTheContentFolder) {
    std::string folder = Paths::StreamingAssetsPath() + "/AssetBundles/Android/";
    auto manifestPackage = Package::OpenFromFile(folder + "Android");
    ASSERT_TRUE(manifestPackage);
    auto manifest = manifestPackage->LoadAsset<AssetBundleManifest>("AssetBundleManifest");
    ASSERT_TRUE(manifest);
    for (const char* name : {"on_memory", "scene_kennel", "base.jp"}) {
        EXPECT_TRUE(manifest->Contains(name)) << name;
        EXPECT_TRUE(Package::OpenFromFile(folder + name)) << name;
    }
    auto variants = manifest->GetAllAssetBundlesWithVariant();
    // Looks for each name separately, so further variants in the content do not break the test.
    for (const char* v : {"base.de", "base.en", "base.fr", "base.jp"}) {
        EXPECT_NE(std::find(variants.begin(), variants.end(), v), variants.end()) << v;
    }
}

TEST_F(PackerTest, LaysOutTheContentServerWithCatalogTermsAndParameters) {
    AddPackage("ui_main");
    AddPackage("cat/bengal", R"({"downloadable": true, "terms": [{"timing": "Kennel", "category": "OpenAnimal", "name": "Bengal"},
                                                                   {"timing": "Boot", "category": "OpenAnimalColor", "name": "Bengal", "id": 2}]})");
    Write("cat/bengal/coat.txt", "striped");
    AddPackage("toys", R"({"downloadable": true})");
    // The Windows line ends are deliberate: the copy written to versionOut is expected with plain
    // newlines, and no carriage return may end up in the build7 or 1.4.0 folder names.
    WriteServer("asset_version.save", "build7\r\n1.4.0\r\n");
    WriteServer("parameters.csv", "REQUIRED_VERSION,1.2.10\n");
    std::string versionOut = testsupport::TestFolder() + "/out/asset_version.save";
    // Built here and not through Run() because it passes two more arguments, the project folder on
    // the server and the file that receives the version configuration.
    std::string command = testsupport::PackerPath() + " '" + root + "' '" + builtIn + "' '" + server + "' ProjectCat '" +
                          versionOut + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);

    const std::string platform = server + "/build7/ProjectCat/Android";
    auto read = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    EXPECT_EQ(read(versionOut), "build7\n1.4.0\n");
    EXPECT_EQ(read(platform + "/RemoteParameters/parameters.csv"), "REQUIRED_VERSION,1.2.10\n");
    auto catalog = nlohmann::json::parse(read(platform + "/Catalog/1.4.0/catalog.json"));
    EXPECT_EQ(catalog["_version"], "1.4.0");
    // The two downloadable packages, cat/bengal and toys; ui_main is built in and gets no record.
    ASSERT_EQ(catalog["_records"].size(), 2u);
    const auto& bengal = catalog["_records"][0];
    EXPECT_EQ(bengal["_path"], "cat/bengal");
    EXPECT_EQ(bengal["_version"], "1.4.0");
    const std::string file = read(platform + "/AssetBundle/1.4.0/cat/bengal");
    EXPECT_EQ(bengal["_size"].get<size_t>(), file.size());
    // size() of a JSON string is 1, so 16 means that the hash is stored as an array of 16
    // elements, not as text.
    EXPECT_EQ(bengal["_hash"].size(), 16u);
    EXPECT_TRUE(Package::OpenFromBytes(file));
    EXPECT_FALSE(fs::exists(builtIn + "/cat/bengal"));

    auto terms = nlohmann::json::parse(read(platform + "/Catalog/1.4.0/terms.json"))["_terms"];
    ASSERT_EQ(terms.size(), 2u);
    // The names from package.json arrive as numbers: OpenAnimal as 5 and Kennel as 2, while Boot
    // in the second term becomes 1. This term gives no id, so it gets 0.
    EXPECT_EQ(terms[0], nlohmann::json({{"termCategory", 5}, {"termName", "Bengal"}, {"termId", 0}, {"timing", 2},
                                        {"assetBundleName", "cat/bengal"}}));
    EXPECT_EQ(terms[1]["termId"], 2);
    EXPECT_EQ(terms[1]["timing"], 1);

    // Terms that name no timing, or a downloadable package without a version configuration, fail the pack.
    AddPackage("toys", R"({"downloadable": true, "terms": [{"timing": "Someday", "category": "Always"}]})");
    EXPECT_NE(Run(), 0);
    // Makes toys valid again, so that the missing version file is the one error left for the last
    // run.
    AddPackage("toys", R"({"downloadable": true})");
    fs::remove(fs::path(root) / "server" / "asset_version.save");
    EXPECT_NE(Run(), 0);
}
