/*
 * Runs the bundle loader, its joins and its caches against small packages written to a built-in
 * and a downloaded folder. A test usually writes a manifest and packages, starts loads, then ticks
 * engine frames until a callback sets a local variable. When a callback arrives matters as much as
 * what it brings: asynchronous loads must not call back inside the call, while blocking loads and
 * cache hits must. Many tests end by asking the bundle manager whether the package was closed
 * again. Two tests outside the fixture use the built content instead.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "content/AssetBundleInitializer.h"
#include "content/AssetBundleLoader.h"
#include "content/AssetBundleUtils.h"
#include "content/master/Master.h"
#include "content/CacheLoader.h"
#include "content/MultiLoader.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/Paths.h"
#include "engine/assets/AssetMemory.h"
#include "engine/assets/DataAssets.h"
#include "engine/assets/ObjectTree.h"
#include "content/AnimalEffect.h"
#include "support/PackageFixture.h"
#include "support/TestEnvironment.h"
#include "support/Frames.h"

using namespace Morvane;
using AssetBundles::AssetBundleManager;
using engine::TextAsset;
using testsupport::TextOf;

namespace {

// Holds the two package folders and a frame counter. Callbacks store the counter's value, which
// lets a test tell a delivery made inside the call from one made in a later frame.
class LoaderTest : public ::testing::Test {
protected:
    std::string builtIn, downloaded;
    int frame = 0;

    // The streaming path is set before any test calls Init, and builtIn repeats it with the
    // subfolder the loader reads from. Both folders are created here so that tests can write to
    // either one.
    void SetUp() override {
        engine::Paths::SetStreamingAssetsPath(testsupport::TestFolder() + "/streaming");
        builtIn = testsupport::TestFolder() + "/streaming/AssetBundles/Android";
        downloaded = engine::Paths::PersistentDataPath() + "/AssetBundle";
        std::filesystem::create_directories(builtIn);
        std::filesystem::create_directories(downloaded);
    }
    // The manifest has to be on disk before the loader starts. Blocking loads are made straight
    // after this call, without a frame between.
    void Init(const std::map<std::string, std::vector<std::string>>& packages) {
        ASSERT_TRUE(testsupport::WriteTestManifest(builtIn, packages));
        AssetBundleLoader::Init();
    }
    // All three assets carry the same text, so the text tells which folder a package came from,
    // while telling the assets apart takes their name().
    void Write(const std::string& folder, const std::string& name, const std::string& text) {
        ASSERT_TRUE(testsupport::WriteTestPackage(folder, name, {TextOf("a", text), TextOf("b", text), TextOf("c", text)}));
    }
    // One frame of the engine (the manager's pump and the loader's pass are behaviours on
    // kept objects); worker reads may need a moment of real time.
    void Frame() {
        // Counted before the tick, so a callback that runs during the tick records a higher number
        // than one read before the frame. The "later than asked" check depends on this order.
        ++frame;
        engine::Engine::Tick();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    // Ticks at most max frames. Callers assert the result, so a callback that does not come fails
    // the test instead of hanging it.
    template <class Done>
    bool FramesUntil(Done done, int max = 2000) {
        return testsupport::FramesUntil(done, max, [this] { Frame(); });
    }
};

// A catalog listing the given record paths.
DownloadAssetBundleCatalog CatalogOf(const std::vector<std::string>& paths, const std::string& version = "1") {
    // The catalog's version is given to each record as well, so one argument sets both.
    std::vector<DownloadAssetBundleCatalog::Record> records;
    for (const auto& path : paths) records.push_back({version, path, 0, {}});
    return *DownloadAssetBundleCatalog::Create(version, records);
}

struct Delivery {
    int frame = -1;
    std::string text = "<not delivered>";
};

}  // namespace

TEST_F(LoaderTest, ThreeLoadsFromOneDownloadedPackageDeliverLaterAndCloseIt) {
    Init({{"toys", {}}});
    Write(downloaded, "toys", "downloaded");
    AssetBundleLoader::RegisterDownloadAssetCatalog(CatalogOf({"toys"}));
    Delivery results[3];
    const char* names[3] = {"a", "b", "c"};
    for (int i = 0; i < 3; ++i) {
        // i is captured by value because the callback runs after the loop has ended, while results
        // and the fixture outlive it.
        AssetBundleLoader::LoadAssetAsync<TextAsset>("toys", names[i], [&, i](std::shared_ptr<TextAsset> asset) {
            results[i] = {frame, asset ? asset->text() : "<none>"};
        });
    }
    int asked = frame;
    for (auto& r : results) EXPECT_EQ(r.frame, -1);  // never inside the call
    // Waits for the third load only. The loop below then requires the first two to have arrived by
    // that time as well.
    ASSERT_TRUE(FramesUntil([&] { return results[2].frame >= 0; }));
    for (auto& r : results) {
        EXPECT_GT(r.frame, asked);
        EXPECT_EQ(r.text, "downloaded");
    }
    // None of the three loads asked to keep the package, so it must be closed once the last one
    // has been served.
    EXPECT_FALSE(AssetBundleManager::IsAssetBundleDownloaded("toys"));
}

TEST_F(LoaderTest, CatalogPackageMissingOnDiskDeliversNoneForTheRun) {
    Init({{"gone", {}}});
    Write(builtIn, "gone", "built-in");
    AssetBundleLoader::RegisterDownloadAssetCatalog(CatalogOf({"gone"}));
    engine::LogCapture log;
    // The second attempt shows that the failure holds for later requests too: the callback still
    // comes, again with no asset.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Delivery result;
        AssetBundleLoader::LoadAssetAsync<TextAsset>("gone", "a", [&](std::shared_ptr<TextAsset> asset) {
            result = {frame, asset ? asset->text() : "<none>"};
        });
        ASSERT_TRUE(FramesUntil([&] { return result.frame >= 0; })) << attempt;
        EXPECT_EQ(result.text, "<none>") << attempt;
    }
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Failed to load " + downloaded + "/gone"));
}

TEST_F(LoaderTest, BuiltInBeforeRegistrationDownloadedAfter) {
    Init({{"shared", {}}, {"builtin_only", {}}});
    Write(builtIn, "shared", "built-in");
    Write(downloaded, "shared", "downloaded");
    Write(builtIn, "builtin_only", "built-in");
    EXPECT_EQ(AssetBundleLoader::LoadAsset<TextAsset>("shared", "a")->text(), "built-in");
    // Writing the downloaded file has no effect by itself: until a catalog is registered there is
    // no override, and the load above read the built-in copy.
    EXPECT_FALSE(AssetBundleLoader::OverrideDownloadAssetBundleBaseURL("shared"));
    EXPECT_FALSE(AssetBundleLoader::RegisteredCatalog());
    // The second path climbs out of the download folder. Registration accepts the catalog but
    // gives that entry no override.
    AssetBundleLoader::RegisterDownloadAssetCatalog(CatalogOf({"shared", "../escape"}));
    EXPECT_EQ(AssetBundleLoader::OverrideDownloadAssetBundleBaseURL("shared"), downloaded);
    EXPECT_FALSE(AssetBundleLoader::OverrideDownloadAssetBundleBaseURL("../escape"));
    // The same name now reads the other folder, which also shows that the first load left no
    // built-in package open to answer from.
    EXPECT_EQ(AssetBundleLoader::LoadAsset<TextAsset>("shared", "a")->text(), "downloaded");
    EXPECT_EQ(AssetBundleLoader::LoadAsset<TextAsset>("builtin_only", "a")->text(), "built-in");
    Delivery result;
    AssetBundleLoader::LoadAssetAsync<TextAsset>("shared", "b", [&](std::shared_ptr<TextAsset> asset) {
        result = {frame, asset ? asset->text() : "<none>"};
    });
    ASSERT_TRUE(FramesUntil([&] { return result.frame >= 0; }));
    EXPECT_EQ(result.text, "downloaded");
    // Registering again keeps one override and the same answers, and the last catalog.
    AssetBundleLoader::RegisterDownloadAssetCatalog(CatalogOf({"shared"}, "2"));
    EXPECT_EQ(AssetBundleLoader::LoadAsset<TextAsset>("shared", "a")->text(), "downloaded");
    ASSERT_TRUE(AssetBundleLoader::RegisteredCatalog());
    EXPECT_EQ(AssetBundleLoader::RegisteredCatalog()->version(), "2");
    // The list holds just the second catalog's record, so registering replaces the earlier catalog
    // and does not merge the two.
    EXPECT_EQ(AssetBundleLoader::RegisteredCatalog()->CreateAssetList(), (std::set<std::string>{"shared"}));
}

TEST_F(LoaderTest, KeptPackageStaysOpenAndTheAsyncFlagReleasesAllTheSame) {
    Init({{"font", {}}});
    Write(builtIn, "font", "f");
    bool kept = false, released = false;
    // The last argument keeps the package open after delivery. The caller then owns that hold and
    // must give it back, as the UnloadAssetBundle call below does.
    AssetBundleLoader::LoadAssetAsync<TextAsset>("font", "a", [&](std::shared_ptr<TextAsset>) { kept = true; }, true);
    ASSERT_TRUE(FramesUntil([&] { return kept; }));
    EXPECT_TRUE(AssetBundleManager::IsAssetBundleDownloaded("font"));
    AssetBundleManager::UnloadAssetBundle("font");
    // The fourth argument chooses asynchronous delivery. The fifth is true here and in the
    // blocking call below, yet the package is closed after delivery both times, so a caller cannot
    // count on it staying open.
    AssetBundleLoader::LoadAsset<TextAsset>("font", "a", [&](std::shared_ptr<TextAsset>) { released = true; }, true, true);
    EXPECT_FALSE(released);
    ASSERT_TRUE(FramesUntil([&] { return released; }));
    EXPECT_FALSE(AssetBundleManager::IsAssetBundleDownloaded("font"));
    // The blocking form calls back before returning.
    std::string now;
    AssetBundleLoader::LoadAsset<TextAsset>("font", "b", [&](std::shared_ptr<TextAsset> a) { now = a->text(); }, false, true);
    EXPECT_EQ(now, "f");
    EXPECT_FALSE(AssetBundleManager::IsAssetBundleDownloaded("font"));
}

TEST_F(LoaderTest, LoadsWaitForTheManifestFlag) {
    Init({{"p", {}}});
    Write(builtIn, "p", "x");
    // Clearing the flag after Init holds back new loads although the manifest has already been
    // read.
    AssetBundleLoader::IsLoadedManifest(false);
    bool got = false;
    AssetBundleLoader::LoadAssetAsync<TextAsset>("p", "a", [&](std::shared_ptr<TextAsset>) { got = true; });
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_FALSE(got);
    // Zero operations after five frames means the request waits in the loader and has not reached
    // the manager. Setting the flag again is enough to start it, with no second request.
    EXPECT_EQ(AssetBundleManager::InProgressOperationCount(), 0u);
    AssetBundleLoader::IsLoadedManifest(true);
    ASSERT_TRUE(FramesUntil([&] { return got; }));
}

TEST_F(LoaderTest, UnloadSceneBundleLogsAndReleasesOnce) {
    Init({{"scene_kennel", {}}});
    Write(builtIn, "scene_kennel", "s");
    bool kept = false;
    AssetBundleLoader::LoadAssetAsync<TextAsset>("scene_kennel", "a", [&](std::shared_ptr<TextAsset>) { kept = true; }, true);
    ASSERT_TRUE(FramesUntil([&] { return kept; }));
    engine::LogCapture log;
    // The keep flag above left one hold on the package, so a single call is enough to close it.
    AssetBundleLoader::UnloadSceneBundle("scene_kennel");
    EXPECT_TRUE(log.Contains("Unload Scene AssetBundle. scene_kennel"));
    EXPECT_FALSE(AssetBundleManager::IsAssetBundleDownloaded("scene_kennel"));
}

TEST_F(LoaderTest, SceneLoadsSingleAndAdditiveWithTheNotification) {
    ASSERT_TRUE(testsupport::WriteTestPackage(
        builtIn, "scene_walkway",
        {{"walkWay", engine::AssetKind::Scene, R"({"objects": [{"name": "Path", "children": [{"name": "Bench"}]}]})"}}));
    ASSERT_TRUE(testsupport::WriteTestPackage(builtIn, "yard_scenes",
                                              {{"yard", engine::AssetKind::Scene, R"({"objects": [{"name": "Yard"}]})"}}));
    // scene_attic is listed in the manifest but has no package file; the last part of this test
    // uses it as the load that fails.
    Init({{"scene_walkway", {}}, {"yard_scenes", {}}, {"scene_attic", {}}});
    // The Ref turns false once its object is destroyed, which is how the check below sees that a
    // single load removes what was there before.
    engine::Ref<engine::GameObject> before(engine::GameObject::Create("Before"));
    std::vector<std::pair<std::string, engine::LoadSceneMode>> loaded;
    // Stores one entry per notification, so the size also proves that none came twice and that the
    // failed load at the end sent none.
    engine::SceneManager::AddSceneLoaded([&](engine::Scene s, engine::LoadSceneMode mode) { loaded.emplace_back(s.name(), mode); });

    std::string single;
    AssetBundleLoader::LoadSceneAsync("walkWay", [&](const std::string& bundle) { single = bundle; }, false);
    EXPECT_TRUE(single.empty());
    ASSERT_TRUE(FramesUntil([&] { return !single.empty(); }));
    EXPECT_EQ(single, "scene_walkway");  // "scene_" + the name in lower case
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0], std::make_pair(std::string("walkWay"), engine::LoadSceneMode::Single));
    EXPECT_FALSE(before);
    EXPECT_TRUE(engine::GameObject::Find("Path/Bench"));
    // The loader and the manager are kept across the single load; the scene package stays open.
    EXPECT_TRUE(engine::GameObject::Find("AssetBundleLoader") && engine::GameObject::Find("AssetBundleManager"));
    EXPECT_TRUE(AssetBundleManager::IsAssetBundleDownloaded("scene_walkway"));

    std::string additive;
    // The given package name replaces the derived one, which would have been "scene_yard".
    AssetBundleLoader::LoadSceneAsync("yard", [&](const std::string& bundle) { additive = bundle; }, true, "yard_scenes");
    ASSERT_TRUE(FramesUntil([&] { return !additive.empty(); }));
    EXPECT_EQ(additive, "yard_scenes");
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[1], std::make_pair(std::string("yard"), engine::LoadSceneMode::Additive));
    // An additive load leaves the earlier scene active; only its objects are added.
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "walkWay");
    EXPECT_TRUE(engine::GameObject::Find("Path") && engine::GameObject::Find("Yard"));

    // The scene package is released by UnloadSceneBundle; the scene's objects stay.
    AssetBundleLoader::UnloadSceneBundle("scene_walkway");
    EXPECT_FALSE(AssetBundleManager::IsAssetBundleDownloaded("scene_walkway"));
    EXPECT_TRUE(engine::GameObject::Find("Path/Bench"));

    // A package that cannot be opened: the callback still comes once the operation has ended.
    engine::LogCapture log;
    std::string failed;
    AssetBundleLoader::LoadSceneAsync("attic", [&](const std::string& bundle) { failed = bundle; }, true);
    ASSERT_TRUE(FramesUntil([&] { return !failed.empty(); }));
    // The callback gets the package name even though nothing was loaded, so a caller cannot tell
    // failure from this argument. Here the unchanged notification count and the error log show it.
    EXPECT_EQ(failed, "scene_attic");
    EXPECT_EQ(loaded.size(), 2u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Failed downloading bundle scene_attic"));
}

// Writes the manifest without the fixture's Init, because the component under test must do that
// loading itself.
TEST_F(LoaderTest, InitializerCarriedByASceneLoadsTheManifestAndRemovesItself) {
    ASSERT_TRUE(testsupport::WriteTestManifest(builtIn, {{"p", {}}}));
    Write(builtIn, "p", "x");
    AssetBundleManager::SetSourceAssetBundleDirectory(AssetBundleLoader::kSourceDirectory);
    // The type has to be registered before Instantiate, since the template names the component
    // only by a string.
    AssetBundleInitializer::RegisterType();
    auto boot = std::make_shared<engine::TemplateAsset>(
        "Boot", nlohmann::json::parse(R"({"name": "Boot", "components": [{"type": "AssetBundleInitializer"}]})"));
    engine::Ref<engine::GameObject> object(engine::Instantiate(boot));
    ASSERT_TRUE(object && object->GetComponent<AssetBundleInitializer>());
    EXPECT_FALSE(AssetBundleLoader::IsLoadedManifest());
    // The object removing itself is the signal to wait for. Right after Instantiate the manifest
    // is not loaded yet, and by the time the object is gone both the loader and the manager must
    // report it.
    ASSERT_TRUE(FramesUntil([&] { return !object; }));
    EXPECT_TRUE(AssetBundleLoader::IsLoadedManifest());
    EXPECT_TRUE(AssetBundleManager::IsLoadedManifest());
    std::string text;
    AssetBundleLoader::LoadAssetAsync<TextAsset>("p", "a", [&](std::shared_ptr<TextAsset> a) { text = a ? a->text() : "<none>"; });
    ASSERT_TRUE(FramesUntil([&] { return !text.empty(); }));
    EXPECT_EQ(text, "x");
}

TEST_F(LoaderTest, ItemModelsLoadByMasterId) {
    ThrowToyParam toy;
    toy.id = 5;
    toy.lv = 2;
    FeatherParam feather;
    feather.id = 6;
    feather.lv = 1;
    DiscParam disc;
    disc.id = 7;
    disc.lv = 3;
    disc.colorIndex = 4;
    // The load functions take only an id and find the prefab name through these tables, so the
    // rows must be built before the first load.
    Master::ThrowToy::Build(Language::en, {toy}, nullptr);
    Master::Feather::Build(Language::en, {feather}, nullptr);
    Master::Disc::Build(Language::en, {disc}, nullptr);
    const std::string names[] = {toy.GetPrefabName(), feather.GetPrefabName(), disc.GetPrefabName()};
    std::map<std::string, std::vector<std::string>> packages{{"walk01", {}}};
    for (const auto& name : names) {
        // Packages are named in lower case while the asset inside keeps the prefab's own spelling,
        // so both forms of the name are needed.
        packages[ToLower(name)] = {};
        ASSERT_TRUE(testsupport::WriteTestPackage(builtIn, ToLower(name),
                                                  {{name, engine::AssetKind::Template, nlohmann::json{{"name", name}}.dump()}}));
    }
    ASSERT_TRUE(testsupport::WriteTestPackage(builtIn, "walk01", {{"Walk01", engine::AssetKind::Table, R"([{"x": 1}])"}}));
    Init(packages);

    using Loaded = std::shared_ptr<engine::TemplateAsset>;
    // Pairs the direct and the cached loader of one item kind, so the three kinds pass through the
    // same checks.
    struct Case {
        const char* what;
        std::function<void(int, AssetBundleUtils::TemplateLoaded)> direct;
        std::function<void(AssetBundleUtils::TemplateCache&, int, AssetBundleUtils::TemplateLoaded)> cached;
        int id;
        std::string expected;
    } cases[] = {
        {"thrown toy", &AssetBundleUtils::LoadThrowToy, &AssetBundleUtils::LoadThrowToyCacheLoader, 5, names[0]},
        {"feather toy", &AssetBundleUtils::LoadCatToyFeather, &AssetBundleUtils::LoadCatToyFeatherCacheLoader, 6, names[1]},
        {"disc", &AssetBundleUtils::LoadThrowFlyingDisc, &AssetBundleUtils::LoadThrowFlyingDiscCacheLoader, 7, names[2]},
    };
    for (const auto& c : cases) {
        std::string got;
        c.direct(c.id, [&](Loaded t) { got = t ? t->name() : "<none>"; });
        EXPECT_TRUE(got.empty()) << c.what;
        ASSERT_TRUE(FramesUntil([&] { return !got.empty(); })) << c.what;
        EXPECT_EQ(got, c.expected) << c.what;
        EXPECT_FALSE(AssetBundleManager::IsAssetBundleDownloaded(ToLower(c.expected))) << c.what;

        AssetBundleUtils::TemplateCache cache;
        // Counts only callbacks that brought a template, so reaching 2 means that both requests
        // were served.
        int deliveries = 0;
        c.cached(cache, c.id, [&](Loaded t) { deliveries += t ? 1 : 0; });
        c.cached(cache, c.id, [&](Loaded t) { deliveries += t ? 1 : 0; });
        EXPECT_EQ(AssetBundleManager::PendingRequestCount(ToLower(c.expected)), 1) << c.what;  // one load for both
        ASSERT_TRUE(FramesUntil([&] { return deliveries == 2; })) << c.what;
        EXPECT_TRUE(cache.IsCached(ToLower(c.expected))) << c.what;

        // An id without a row: none once, at once, and no load.
        int none = 0;
        // A null adds 1 and a template 100, so a total of 2 means exactly one empty callback from
        // each form. No frame runs before the check, so both came inside the calls.
        c.direct(99, [&](Loaded t) { none += t ? 100 : 1; });
        c.cached(cache, 99, [&](Loaded t) { none += t ? 100 : 1; });
        EXPECT_EQ(none, 2) << c.what;
        EXPECT_EQ(AssetBundleManager::InProgressOperationCount(), 0u) << c.what;
    }

    std::shared_ptr<engine::TableAsset> walk;
    // A separate flag marks the callback, so a null table ends the wait and fails at the check on
    // walk.
    bool walked = false;
    AssetBundleUtils::LoadWalkwayData("Walk01", [&](std::shared_ptr<engine::TableAsset> t) {
        walk = t;
        walked = true;
    });
    ASSERT_TRUE(FramesUntil([&] { return walked; }));
    ASSERT_TRUE(walk);
    EXPECT_EQ(walk->Rows().size(), 1u);
}

TEST(SceneBundles, KennelOfThePackedContentLoadsFromItsScenePackage) {
    testsupport::UseBuiltStreamingAssets();
    AssetBundleLoader::Init();
    std::string bundle;
    AssetBundleLoader::LoadSceneAsync("kennel", [&](const std::string& b) { bundle = b; }, false, "");
    // Ticks without a pause, for at most 200 frames. If the scene does not arrive, the loop just
    // ends and the checks below report it.
    for (int i = 0; i < 200 && bundle.empty(); ++i) engine::Engine::Tick();
    EXPECT_EQ(bundle, "scene_kennel");
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "kennel");
    EXPECT_TRUE(engine::GameObject::Find("KennelRoot/Floor"));
    AssetBundleLoader::UnloadSceneBundle("scene_kennel");
    EXPECT_FALSE(AssetBundleManager::IsAssetBundleDownloaded("scene_kennel"));
}

TEST_F(LoaderTest, MultiLoaderJoins) {
    Init({{"p", {}}});
    Write(builtIn, "p", "x");
    {  // no steps: completes inside Start
        MultiLoader join;
        int done = 0;
        join.OnLoaded([&] { ++done; });
        join.Start();
        EXPECT_EQ(done, 1);
    }
    {  // three loads: each callback on arrival, the completion once right after the last
        std::vector<std::string> order;
        MultiLoader join;
        for (const char* name : {"a", "b", "c"}) {
            // name is captured by value because the callback runs frames after this loop.
            join.Load<TextAsset>("p", name, [&, name](std::shared_ptr<TextAsset>) { order.push_back(name); });
        }
        join.OnLoaded([&] { order.push_back("done"); });
        join.Start();
        EXPECT_TRUE(order.empty());
        // Four entries are three assets and one completion. The checks below then fix the
        // completion as the last entry and the only one of its kind.
        ASSERT_TRUE(FramesUntil([&] { return order.size() == 4; }));
        EXPECT_EQ(order.back(), "done");
        EXPECT_EQ(std::count(order.begin(), order.end(), "done"), 1);
    }
    {  // steps that finish at once complete inside Start; one that never reports keeps it open
        int done = 0;
        MultiLoader immediate;
        // A step counts as finished when it calls the function it is given. The callback beside it
        // is optional, so null is passed here.
        immediate.LoadAnywhere([](std::function<void()> finish) { finish(); }, nullptr);
        immediate.LoadAnywhere([](std::function<void()> finish) { finish(); }, [&] { ++done; });
        immediate.OnLoaded([&] { done += 10; });
        immediate.Start();
        // The second step's callback adds 1 and the completion 10. A completion that ran twice
        // would give 21.
        EXPECT_EQ(done, 11);

        bool never = false;
        MultiLoader stuck;
        // This step drops the function without calling it, so the join can never count it as
        // finished.
        stuck.LoadAnywhere([](std::function<void()>) {}, nullptr);
        stuck.OnLoaded([&] { never = true; });
        stuck.Start();
        for (int i = 0; i < 5; ++i) Frame();
        EXPECT_FALSE(never);
    }
}

TEST_F(LoaderTest, MultiLoaderOfCacheHitsCompletesInsideStart) {
    Init({{"p", {}}});
    Write(builtIn, "p", "x");
    CacheLoader<TextAsset> cache;
    bool warmed = false;
    cache.Load("p", "a", [&](std::shared_ptr<TextAsset>) { warmed = true; });
    // The cache has to be filled before the join starts; otherwise the steps would be real loads
    // and could not finish inside Start.
    ASSERT_TRUE(FramesUntil([&] { return warmed; }));
    int hits = 0;
    bool done = false;
    MultiLoader join;
    join.CacheLoad<TextAsset>(cache, "p", "a", [&](std::shared_ptr<TextAsset> a) { hits += a ? 1 : 0; });
    // Asks for "b" although only "a" was loaded. It is still a hit, because the cache looks up the
    // package and not the asset name.
    join.CacheLoad<TextAsset>(cache, "p", "b", [&](std::shared_ptr<TextAsset> a) { hits += a ? 1 : 0; });
    join.OnLoaded([&] { done = true; });
    join.Start();
    EXPECT_EQ(hits, 2);
    EXPECT_TRUE(done);
}

TEST_F(LoaderTest, LoaderMultiLoaderBlockingCompletesBeforeStartReturns) {
    Init({{"p", {}}});
    Write(builtIn, "p", "x");
    std::vector<std::string> order;
    // This is the loader's own nested join and not the MultiLoader used above. Its argument
    // chooses asynchronous loading, so false makes Start block.
    AssetBundleLoader::MultiLoader join(false);
    // "a" and "b" are repeated to show that equal requests are not merged: each one calls back, in
    // the order added.
    for (const char* name : {"a", "b", "c", "a", "b"}) {
        join.Load<TextAsset>("p", name, [&, name](std::shared_ptr<TextAsset> asset) { order.push_back(asset ? name : "none"); });
    }
    join.OnLoaded([&] { order.push_back("done"); });
    join.Start();
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c", "a", "b", "done"}));
    EXPECT_FALSE(AssetBundleManager::IsAssetBundleDownloaded("p"));

    std::vector<std::string> later;
    AssetBundleLoader::MultiLoader async(true);
    async.Load<TextAsset>("p", "a", [&](std::shared_ptr<TextAsset>) { later.push_back("a"); }, true);
    async.OnLoaded([&] { later.push_back("done"); });
    async.Start();
    EXPECT_TRUE(later.empty());
    ASSERT_TRUE(FramesUntil([&] { return later.size() == 2; }));
    EXPECT_FALSE(AssetBundleManager::IsAssetBundleDownloaded("p"));  // the keep flag is not applied
    later.clear();
    // Calling Finish by hand runs the completion again but not the load callbacks, so the list
    // holds "done" alone.
    async.Finish();
    EXPECT_EQ(later, std::vector<std::string>{"done"});
}

TEST_F(LoaderTest, CacheLoaderServesOneLoadPerPackage) {
    Init({{"p", {}}});
    Write(builtIn, "p", "x");
    CacheLoader<TextAsset> cache;
    std::vector<std::string> order;
    cache.Load("p", "a", [&](std::shared_ptr<TextAsset>) { order.push_back("first"); });
    cache.Load("p", "c", [&](std::shared_ptr<TextAsset> a) { order.push_back("second:" + a->name()); });
    // The second request joined the load already under way, although it named another asset.
    EXPECT_EQ(AssetBundleManager::PendingRequestCount("p"), 1);
    ASSERT_TRUE(FramesUntil([&] { return order.size() == 2; }));
    // Waiting callbacks before the starter's; the key is the package, whatever the asset name.
    EXPECT_EQ(order, (std::vector<std::string>{"second:a", "first"}));
    bool third = false;
    // No frame runs before the check, so the cached asset is handed over inside the call, and it
    // is "a" although "b" was asked for.
    cache.Load("p", "b", [&](std::shared_ptr<TextAsset> a) { third = a->name() == "a"; });
    EXPECT_TRUE(third);
    std::shared_ptr<TextAsset> loaded;
    // Loaded takes no asset name and calls back at once with what the cache holds for the package.
    cache.Loaded("p", [&](std::shared_ptr<TextAsset> a) { loaded = a; });
    EXPECT_TRUE(loaded);
}

TEST_F(LoaderTest, CacheLoaderEvictsTheOldestCachedNames) {
    std::map<std::string, std::vector<std::string>> packages;
    for (int i = 0; i < 30; ++i) packages["p" + std::to_string(i)] = {};
    Init(packages);
    for (int i = 0; i < 30; ++i) Write(builtIn, "p" + std::to_string(i), "x");
    CacheLoader<TextAsset> cache;
    int delivered = 0;
    // p0..p22 cached, p23 and p24 still loading when the 26th name arrives.
    for (int i = 0; i < 23; ++i) cache.Load("p" + std::to_string(i), "a", [&](std::shared_ptr<TextAsset>) { ++delivered; });
    ASSERT_TRUE(FramesUntil([&] { return delivered == 23; }));
    cache.Load("p23", "a", nullptr);
    cache.Load("p24", "a", nullptr);
    // 25 names are held without any clean-up; the 26th, requested next, is what triggers it.
    EXPECT_EQ(engine::AssetMemory::UnloadUnusedAssetsCount(), 0);
    cache.Load("p25", "a", nullptr);
    EXPECT_EQ(engine::AssetMemory::UnloadUnusedAssetsCount(), 1);
    EXPECT_EQ(engine::AssetMemory::CollectGarbageCount(), 1);
    // One pass drops the ten oldest names, p0 to p9. That leaves 26 - 10 = 16 in the request
    // order, from p10 to the newest, p25, with p23 and p24 still loading among them.
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(cache.IsCached("p" + std::to_string(i))) << i;
    EXPECT_TRUE(cache.IsCached("p10"));
    const auto& order = cache.RequestOrder();
    ASSERT_EQ(order.size(), 16u);
    EXPECT_EQ(order.front(), "p10");
    EXPECT_EQ(order.back(), "p25");
}

TEST_F(LoaderTest, CacheLoaderCanEvictTheNameJustRequested) {
    std::map<std::string, std::vector<std::string>> packages;
    for (int i = 0; i < 26; ++i) packages["p" + std::to_string(i)] = {};
    Init(packages);
    for (int i = 0; i < 26; ++i) Write(builtIn, "p" + std::to_string(i), "x");
    CacheLoader<TextAsset> small;
    bool first = false;
    small.Load("p0", "a", [&](std::shared_ptr<TextAsset>) { first = true; });
    ASSERT_TRUE(FramesUntil([&] { return first; }));
    // No frame runs in this loop, so p1 to p25 are all still loading when the limit is passed and
    // cannot be evicted.
    for (int i = 1; i < 26; ++i) small.Load("p" + std::to_string(i), "a", nullptr);
    // Only p0 was cached ahead of the 26th request, so p0 went; requesting it again reloads it.
    EXPECT_FALSE(small.IsCached("p0"));
    bool again = false;
    small.Load("p0", "a", [&](std::shared_ptr<TextAsset>) { again = true; });
    // A hit would have called back inside Load, so false here proves that p0 is being read again.
    EXPECT_FALSE(again);
    ASSERT_TRUE(FramesUntil([&] { return again; }));
}

TEST_F(LoaderTest, CountLoadDeliversOnlyTheLatestAndTerminateDropsEverything) {
    Init({{"a", {}}, {"b", {}}});
    Write(builtIn, "a", "A");
    Write(builtIn, "b", "B");
    CacheLoader<TextAsset> cache;
    std::vector<std::string> got;
    cache.CountLoad("a", "a", [&](std::shared_ptr<TextAsset> x) { got.push_back(x->text()); });
    cache.CountLoad("b", "a", [&](std::shared_ptr<TextAsset> x) { got.push_back(x->text()); });
    // Waits until both packages are cached, so the callback for "a" has had its chance to run. The
    // older request loses its callback, but its asset still enters the cache.
    ASSERT_TRUE(FramesUntil([&] { return cache.IsCached("a") && cache.IsCached("b"); }));
    EXPECT_EQ(got, std::vector<std::string>{"B"});

    CacheLoader<TextAsset> ended;
    bool served = false;
    ended.Load("a", "a", [&](std::shared_ptr<TextAsset>) { served = true; });
    // Terminate comes before any frame, while the load is still pending, so its callback must be
    // dropped.
    ended.Terminate();
    // Nothing is expected to happen, so there is no event to wait for; a fixed number of frames
    // gives a stray callback time to show up.
    for (int i = 0; i < 20; ++i) Frame();
    // A terminated cache takes no new work either: this request is neither served nor cached.
    ended.Load("a", "a", [&](std::shared_ptr<TextAsset>) { served = true; });
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_FALSE(served);
    EXPECT_FALSE(ended.IsCached("a"));
}

TEST(FixedBundle, PetEffectsComeFromOnMemoryOfThePackedContent) {
    testsupport::UseBuiltStreamingAssets();
    AssetBundleLoader::Init();
    for (bool async : {false, true}) {
        // The effects are static and would survive from the first round, letting the second pass
        // without loading anything.
        AnimalEffect::Reset();
        bool done = false;
        std::function<void()> instantiate;
        AssetBundleLoader::LoadFixedBundle([&] { done = true; }, async, instantiate);
        // The instantiate function is set when the call returns, even in the asynchronous form,
        // where loading has not finished yet.
        EXPECT_TRUE(instantiate);
        ASSERT_TRUE(testsupport::FramesUntil([&] { return done; }, 2000, [] { engine::Engine::Tick(); })) << async;
        ASSERT_TRUE(AnimalEffect::ExpS && AnimalEffect::ExpL && AnimalEffect::LvUp) << async;
        EXPECT_EQ(AnimalEffect::ExpS->name(), "ef_expHeart_S");
        EXPECT_EQ(AnimalEffect::ExpL->name(), "ef_expHeart_L");
        EXPECT_EQ(AnimalEffect::LvUp->name(), "ef_levelUp");
        EXPECT_FALSE(AssetBundleManager::IsAssetBundleDownloaded("on_memory")) << async;
    }
}

TEST_F(LoaderTest, FixedBundleInstantiatesKeptCopiesOfTheFiveTemplatesInOrder) {
    // Each row is a package and the template inside it. The row order matches the order in which
    // the copies are expected below.
    const char* rows[][2] = {{"ui_common", "UICommon"},           {"uiloading", "UILoading"},
                             {"push_notification", "PushNotification"}, {"settings_prefab", "SettingsPrefab"},
                             {"voice_recognition", "VoiceRecognitionStatic"}};
    std::map<std::string, std::vector<std::string>> packages{{"on_memory", {}}};
    for (const auto& [bundle, asset] : rows) {
        packages[bundle] = {};
        ASSERT_TRUE(testsupport::WriteTestPackage(
            builtIn, bundle, {{asset, engine::AssetKind::Template, nlohmann::json{{"name", asset}}.dump()}}));
    }
    // The fixed load also fetches the three pet effects from on_memory, so that package is needed
    // although this test looks only at the templates.
    std::vector<testsupport::FixtureAsset> effects;
    for (const char* effect : {"ef_expHeart_S", "ef_expHeart_L", "ef_levelUp"})
        effects.push_back({effect, engine::AssetKind::Template, nlohmann::json{{"name", effect}}.dump()});
    ASSERT_TRUE(testsupport::WriteTestPackage(builtIn, "on_memory", effects));
    Init(packages);

    bool done = false;
    std::function<void()> instantiate;
    AssetBundleLoader::LoadFixedBundle([&] { done = true; }, false, instantiate);
    ASSERT_TRUE(done);  // blocking: complete before the call returns
    // Loading alone creates no objects; the copies appear when the returned function is called.
    EXPECT_FALSE(engine::GameObject::Find("UICommon(Clone)"));
    instantiate();
    std::vector<std::string> kept;
    engine::GameObject::ForEachObject(
        [&](engine::GameObject* o) {
            // Takes only root objects of the scene that holds kept objects, so children and
            // ordinary scene objects do not count.
            if (o->scene().name() == "DontDestroyOnLoad" && !o->parent()) kept.push_back(o->name());
            return true;
        },
        true);
    const std::vector<std::string> expected = {"UICommon(Clone)", "UILoading(Clone)", "PushNotification(Clone)",
                                               "SettingsPrefab(Clone)", "VoiceRecognitionStatic(Clone)"};
    // The kept scene also holds the loader's and the manager's own objects, so only names marked
    // as copies are compared.
    std::vector<std::string> copies;
    for (const auto& name : kept)
        if (name.find("(Clone)") != std::string::npos) copies.push_back(name);
    EXPECT_EQ(copies, expected);
    // Kept across a single scene load.
    engine::SceneManager::LoadScene("empty");
    // A single scene load destroys ordinary objects, so finding all five afterwards proves that
    // they were really kept.
    for (const auto& name : expected) EXPECT_TRUE(engine::GameObject::Find(name)) << name;
}
