/*
 * Drives AssetBundleManager through its static calls against real package files, steps engine
 * frames by hand until operations finish, and checks reference counts, log lines and asset
 * contents. The fixture keeps two folders and a set of names; an override consults that set to
 * decide which folder a package comes from. A typical test writes a manifest and packages, starts
 * loads, runs frames, then releases and checks what is still open. The manifest has to be loaded
 * before the packages are asked for, because loads without one fail. Reference counts belong to
 * the manager and not to the operations, so a release is made by package name.
 */
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <thread>

#include "content/AssetBundleManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/Paths.h"
#include "engine/assets/DataAssets.h"
#include "support/PackageFixture.h"
#include "support/TestEnvironment.h"
#include "support/Frames.h"

using namespace AssetBundles;
using engine::LogCapture;
using engine::LogLevel;
using engine::TextAsset;
using testsupport::TextOf;

namespace {

// A built-in folder under the streaming assets and a downloaded root under persistent data;
// the override sends the listed packages to the downloaded root.
class ManagerTest : public ::testing::Test {
protected:
    std::string builtIn, downloaded;
    // Consulted whenever the override runs, so a test can redirect a package in the middle of its
    // run just by inserting the name.
    std::set<std::string> downloadedNames;

    void SetUp() override {
        engine::Paths::SetStreamingAssetsPath(testsupport::TestFolder() + "/streaming");
        // Has to match the streaming path followed by the source directory set below, since the
        // tests write files here and expect FilePath to find them.
        builtIn = testsupport::TestFolder() + "/streaming/AssetBundles/Android";
        downloaded = engine::Paths::PersistentDataPath() + "/AssetBundle";
        std::filesystem::create_directories(builtIn);
        std::filesystem::create_directories(downloaded);
        AssetBundleManager::SetSourceAssetBundleDirectory("/AssetBundles/Android/");
        // Captures the fixture itself and not a copy of the set, so names added after SetUp count
        // as well. An empty result passes the decision to the next override, and after the last
        // one to the built-in folder.
        AssetBundleManager::AddOverrideBaseDownloadingURL([this](const std::string& name) -> std::optional<std::string> {
            if (downloadedNames.count(name)) return downloaded;
            return std::nullopt;
        });
    }
    // Writes the manifest into the built-in folder and loads it without running frames. A failed
    // ASSERT returns from this helper only; the calling test carries on with its next statement.
    void Manifest(const std::map<std::string, std::vector<std::string>>& packages) {
        ASSERT_TRUE(testsupport::WriteTestManifest(builtIn, packages));
        AssetBundleManager::SyncInitialize();
        ASSERT_TRUE(AssetBundleManager::IsLoadedManifest());
    }
    // The three assets share one text, so a test can ask for different assets of one package and
    // still tell from the text which folder it was read from.
    void BuiltIn(const std::string& name, const std::string& text = "built-in") {
        ASSERT_TRUE(testsupport::WriteTestPackage(builtIn, name, {TextOf("a", text), TextOf("b", text), TextOf("c", text)}));
    }
    // Also redirects the name, so from this call on the package resolves to the downloaded folder
    // even if a built-in file of the same name exists.
    void Downloaded(const std::string& name, const std::string& text = "downloaded") {
        downloadedNames.insert(name);
        ASSERT_TRUE(testsupport::WriteTestPackage(downloaded, name, {TextOf("a", text), TextOf("b", text), TextOf("c", text)}));
    }
    static void Frame() { engine::Engine::Tick(); }
    // Frames until the operation is done; worker reads are waited for (see support/Frames.h).
    static bool RunUntilDone(const std::shared_ptr<AssetBundleLoadAssetOperation>& op, int maxFrames = 2000) {
        return testsupport::FramesUntil([&] { return op->IsDone(); }, maxFrames, Frame);
    }
    // Gives 0 whenever the manager hands back no bundle, which also covers a package that is open
    // but not ready. Tests that need to know whether a package is really closed ask
    // IsAssetBundleDownloaded instead.
    static int RefCount(const std::string& name) {
        std::string error;
        auto bundle = AssetBundleManager::GetLoadedAssetBundle(name, error);
        return bundle ? bundle->m_ReferencedCount : 0;
    }
};

// The placeholder text turns a failed load into a readable mismatch instead of a null dereference.
std::string Text(const std::shared_ptr<AssetBundleLoadAssetOperation>& op) {
    auto asset = op->GetAsset<TextAsset>();
    return asset ? asset->text() : "<none>";
}

}  // namespace

TEST_F(ManagerTest, ThreeLoadsOfOneDownloadedPackageShareOneReadAndThreeReferences) {
    Manifest({{"toys", {}}});
    Downloaded("toys");
    auto a = AssetBundleManager::LoadAssetAsync<TextAsset>("toys", "a");
    auto b = AssetBundleManager::LoadAssetAsync<TextAsset>("toys", "b");
    auto c = AssetBundleManager::LoadAssetAsync<TextAsset>("toys", "c");
    // No frame has run yet, so all three loads are still requests waiting on the same read. Each
    // turns into one reference once the package opens: 3 pending here, a count of 3 below.
    EXPECT_EQ(AssetBundleManager::PendingRequestCount("toys"), 3);
    EXPECT_EQ(AssetBundleOpenFromFileOperation::LoadingCount(), 1);  // one file read
    ASSERT_TRUE(RunUntilDone(a) && RunUntilDone(b) && RunUntilDone(c));
    EXPECT_EQ(Text(a), "downloaded");
    EXPECT_EQ(Text(c), "downloaded");
    EXPECT_EQ(RefCount("toys"), 3);
    // Two releases take the count from 3 to 1, which keeps the package open; only the third closes
    // it.
    AssetBundleManager::UnloadAssetBundle("toys");
    AssetBundleManager::UnloadAssetBundle("toys");
    EXPECT_TRUE(AssetBundleManager::IsAssetBundleDownloaded("toys"));
    AssetBundleManager::UnloadAssetBundle("toys");
    EXPECT_FALSE(AssetBundleManager::IsAssetBundleDownloaded("toys"));
    // The asset outlives its package.
    EXPECT_EQ(Text(a), "downloaded");
}

TEST_F(ManagerTest, LoadFromAnOpenPackageOnlyCountsAReference) {
    Manifest({{"food", {}}});
    BuiltIn("food");
    auto first = AssetBundleManager::LoadAssetAsync<TextAsset>("food", "a");
    ASSERT_TRUE(RunUntilDone(first));
    EXPECT_EQ(RefCount("food"), 1);
    // The package is already open, so the count goes from 1 to 2 inside this call, before any
    // frame runs, and nothing is left pending.
    auto second = AssetBundleManager::LoadAssetAsync<TextAsset>("food", "b");
    EXPECT_EQ(AssetBundleManager::PendingRequestCount("food"), 0);
    EXPECT_EQ(RefCount("food"), 2);
    ASSERT_TRUE(RunUntilDone(second));
    EXPECT_EQ(Text(second), "built-in");
    AssetBundleManager::UnloadAssetBundle("food");
    EXPECT_EQ(RefCount("food"), 1);
}

TEST_F(ManagerTest, SixthDownloadedReadWaitsForAFreeWorker) {
    std::map<std::string, std::vector<std::string>> names;
    std::vector<std::string> fifos;
    for (int i = 0; i < 6; ++i) {
        std::string name = "p" + std::to_string(i);
        names[name] = {};
        downloadedNames.insert(name);
        // A named pipe blocks its reader until the test opens and closes the writing end.
        fifos.push_back(downloaded + "/" + name);
        // The pipe carries the package's own file name, so the worker opens it as if it were the
        // downloaded file and stays blocked there.
        ASSERT_EQ(mkfifo(fifos.back().c_str(), 0600), 0);
    }
    Manifest(names);
    std::vector<std::shared_ptr<AssetBundleLoadAssetOperation>> ops;
    for (int i = 0; i < 6; ++i) ops.push_back(AssetBundleManager::LoadAssetAsync<TextAsset>("p" + std::to_string(i), "a"));
    // Five reads run at once and the sixth, p5, is queued.
    EXPECT_EQ(AssetBundleOpenFromFileOperation::LoadingCount(), 5);
    // Passing frames alone must not start the queued read while all five workers are blocked.
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(AssetBundleOpenFromFileOperation::LoadingCount(), 5);
    EXPECT_FALSE(ops[5]->IsDone());

    auto release = [&](int i) {
        // The writing end opens once the worker's read has opened the reading end.
        int fd = -1;
        // A non-blocking open for writing fails with ENXIO as long as nobody has the pipe open for
        // reading, so that error means the worker has not got there yet. Any other error ends the
        // loop and fails the check below.
        while ((fd = open(fifos[static_cast<size_t>(i)].c_str(), O_WRONLY | O_NONBLOCK)) < 0 && errno == ENXIO)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_GE(fd, 0);
        // Closing without writing gives the reader an end of file after zero bytes, so the read
        // finishes and the package fails to load, as the error text checked below shows.
        close(fd);
    };
    release(2);
    // The frame that sees the read end starts the waiting one in the same pass.
    LogCapture log;
    ASSERT_TRUE(RunUntilDone(ops[2]));
    // Still five: p2 left and p5 took its place.
    EXPECT_EQ(AssetBundleOpenFromFileOperation::LoadingCount(), 5);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Failed downloading bundle p2 from file://p2: Failed to load " + fifos[2]));
    // p5 can be released only now, because its reader did not start until p2 had finished. Every
    // pipe needs its turn, or the operation waiting on it would never be done.
    for (int i : {0, 1, 3, 4, 5}) release(i);
    for (const auto& op : ops) ASSERT_TRUE(RunUntilDone(op));
    EXPECT_EQ(AssetBundleOpenFromFileOperation::LoadingCount(), 0);
}

TEST_F(ManagerTest, MissingDownloadedFileFailsForTheWholeRun) {
    Manifest({{"absent", {}}});
    // Only the name is redirected; no file is written, so the read fails.
    downloadedNames.insert("absent");
    LogCapture log;
    auto op = AssetBundleManager::LoadAssetAsync<TextAsset>("absent", "a");
    ASSERT_TRUE(RunUntilDone(op));
    EXPECT_EQ(op->GetAsset<TextAsset>(), nullptr);
    std::string expected = "Failed downloading bundle absent from file://absent: Failed to load " + downloaded + "/absent";
    EXPECT_TRUE(log.Contains(LogLevel::Error, expected));
    // The file appearing later does not help: the failure stays, with its first text.
    Downloaded("absent");
    auto again = AssetBundleManager::LoadAssetAsync<TextAsset>("absent", "a");
    ASSERT_TRUE(RunUntilDone(again));
    EXPECT_EQ(again->GetAsset<TextAsset>(), nullptr);
    std::string error;
    AssetBundleManager::GetLoadedAssetBundle("absent", error);
    // The text is the one recorded by the first failure, although the second attempt found a file.
    EXPECT_EQ(error, expected);
    // The fresh open of the file is not kept: no release could ever close it.
    ASSERT_TRUE(testsupport::FramesUntil([] { return AssetBundleManager::PendingRequestCount("absent") == 0; }, 2000, Frame));
    EXPECT_FALSE(AssetBundleManager::IsAssetBundleDownloaded("absent"));
    // A release after the failure must be harmless: there is no reference to lower and the package
    // stays closed.
    AssetBundleManager::UnloadAssetBundle("absent");
    EXPECT_FALSE(AssetBundleManager::IsAssetBundleDownloaded("absent"));
}

TEST_F(ManagerTest, BuiltInFileThatIsNotAPackage) {
    Manifest({{"junk", {}}});
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the load starts.
    std::ofstream(builtIn + "/junk") << "not a zip";
    LogCapture log;
    auto op = AssetBundleManager::LoadAssetAsync<TextAsset>("junk", "a");
    ASSERT_TRUE(RunUntilDone(op));
    EXPECT_EQ(op->GetAsset<TextAsset>(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Failed downloading bundle junk from " + builtIn + "/junk: junk is not a valid asset bundle."));
}

TEST_F(ManagerTest, VariantRankRule) {
    AssetBundleManager::logMode(AssetBundleManager::LogMode::All);
    engine::AssetBundleManifest manifest;
    // Built from JSON in memory, so no package file is involved; the test looks only at how names
    // are mapped.
    auto stored = engine::AssetBundleManifest::FromJson(
        "AssetBundleManifest", {{"packages", {{"base.en", nlohmann::json::object()}, {"base.fr", nlohmann::json::object()}}},
                                {"variants", {"base.en", "base.fr"}}});
    AssetBundleManager::SetManifest(stored);
    // The order of the active list decides, not the order in the manifest. With de, fr, en active,
    // de has no package and fr comes before en, so base.fr wins although base.en is listed first.
    // With no match, or an empty list, base.en is taken and a warning is logged.
    struct Case {
        std::vector<std::string> active;
        std::string expected;
        bool warns;
    } cases[] = {
        {{"fr"}, "base.fr", false},
        {{"ko"}, "base.en", true},
        {{}, "base.en", true},
        {{"de", "fr", "en"}, "base.fr", false},
    };
    for (const auto& c : cases) {
        AssetBundleManager::ActiveVariants(c.active);
        LogCapture log;
        EXPECT_EQ(AssetBundleManager::RemapVariantName("base"), c.expected);
        EXPECT_EQ(log.Contains("Ambigious asset bundle variant chosen because there was no matching active variant: base.en"), c.warns);
    }
    // A name without variants comes back unchanged.
    EXPECT_EQ(AssetBundleManager::RemapVariantName("other"), "other");
    // Only in log mode All.
    AssetBundleManager::logMode(AssetBundleManager::LogMode::JustErrors);
    AssetBundleManager::ActiveVariants({"ko"});
    LogCapture quiet;
    AssetBundleManager::RemapVariantName("base");
    EXPECT_FALSE(quiet.Contains("Ambigious"));
}

TEST_F(ManagerTest, VariantPackagesOfThePackedContent) {
    testsupport::UseBuiltStreamingAssets();
    AssetBundleManager::SetSourceAssetBundleDirectory("/AssetBundles/Android/");
    AssetBundleManager::SyncInitialize();
    for (const char* variant : {"jp", "en", "fr", "de"}) {
        AssetBundleManager::ActiveVariants({variant});
        auto greeting = AssetBundleManager::LoadAsset<TextAsset>("base", "greeting");
        ASSERT_TRUE(greeting) << variant;
        // The load asks for the plain name, but the count is kept under the mapped one, such as
        // base.jp. The release also passes the plain name and has to lower that same package, and
        // it is made before the next variant becomes active.
        EXPECT_EQ(RefCount(std::string("base.") + variant), 1);
        AssetBundleManager::UnloadAssetBundle("base");
        EXPECT_EQ(RefCount(std::string("base.") + variant), 0);
    }
    AssetBundleManager::ActiveVariants({"fr"});
    EXPECT_EQ(AssetBundleManager::LoadAsset<TextAsset>("base", "greeting")->text(), "Bonjour");
}

TEST_F(ManagerTest, FailedDependencyFailsItsDependents) {
    Manifest({{"ui", {"font", "icons"}}, {"font", {}}, {"icons", {}}});
    BuiltIn("ui");
    BuiltIn("font");  // "icons" has no file
    LogCapture log;
    // The files of ui and font both open; only icons fails. That is enough for the load to end
    // with a null asset, and it must end rather than wait for icons.
    auto op = AssetBundleManager::LoadAssetAsync<TextAsset>("ui", "a");
    ASSERT_TRUE(RunUntilDone(op));
    EXPECT_EQ(op->GetAsset<TextAsset>(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Failed downloading bundle icons"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "----- bundleName is : ui"));
    EXPECT_TRUE(AssetBundleManager::IsAssetBundleDownloaded("ui"));
    EXPECT_TRUE(AssetBundleManager::IsAssetBundleDownloaded("font"));
    // Releasing lowers the dependencies but not the package itself, which is not "ready".
    AssetBundleManager::UnloadAssetBundle("ui");
    EXPECT_FALSE(AssetBundleManager::IsAssetBundleDownloaded("font"));
    EXPECT_TRUE(AssetBundleManager::IsAssetBundleDownloaded("ui"));
}

TEST_F(ManagerTest, DependenciesAreOpenedAndReleasedWithTheirPackage) {
    Manifest({{"ui", {"font"}}, {"font", {}}});
    BuiltIn("ui");
    BuiltIn("font");
    // Each load of ui also raises font, so two loads give both a count of 2, and each release
    // lowers both by one.
    auto a = AssetBundleManager::LoadAssetAsync<TextAsset>("ui", "a");
    auto b = AssetBundleManager::LoadAssetAsync<TextAsset>("ui", "b");
    ASSERT_TRUE(RunUntilDone(a) && RunUntilDone(b));
    EXPECT_EQ(RefCount("ui"), 2);
    EXPECT_EQ(RefCount("font"), 2);
    AssetBundleManager::UnloadAssetBundle("ui");
    AssetBundleManager::UnloadAssetBundle("ui");
    EXPECT_FALSE(AssetBundleManager::IsAssetBundleDownloaded("ui"));
    EXPECT_FALSE(AssetBundleManager::IsAssetBundleDownloaded("font"));
}

TEST_F(ManagerTest, OverridesDecideTheFolderInOrder) {
    Manifest({{"shared", {}}});
    BuiltIn("shared");
    EXPECT_EQ(AssetBundleManager::FilePath("shared"), builtIn + "/shared");
    // The same call now gives another folder: the override is asked again and finds the name that
    // was just inserted.
    Downloaded("shared");
    EXPECT_EQ(AssetBundleManager::FilePath("shared"), downloaded + "/shared");
    // Overrides are asked in the order they were added. The fixture's own comes first and answers
    // for shared, so this one is reached only for names the fixture passes on, such as other. The
    // returned number is the handle for removing it.
    int later = AssetBundleManager::AddOverrideBaseDownloadingURL([](const std::string&) { return std::string("/elsewhere"); });
    EXPECT_EQ(AssetBundleManager::FilePath("shared"), downloaded + "/shared");
    EXPECT_EQ(AssetBundleManager::FilePath("other"), "/elsewhere/other");
    AssetBundleManager::RemoveOverrideBaseDownloadingURL(later);
    EXPECT_EQ(AssetBundleManager::FilePath("other"), builtIn + "/other");
}

TEST_F(ManagerTest, BlockingLoadRegistersOneReference) {
    Manifest({{"cat/color_setting", {}}});
    // The slash in the name puts the package in a subfolder of the built-in folder.
    ASSERT_TRUE(testsupport::WriteTestPackage(builtIn, "cat/color_setting", {{"Mike", engine::AssetKind::Table, "[{}]"}}));
    auto table = AssetBundleManager::LoadAsset<engine::TableAsset>("cat/color_setting", "Mike");
    ASSERT_TRUE(table);
    EXPECT_EQ(RefCount("cat/color_setting"), 1);
    AssetBundleManager::UnloadAssetBundle("cat/color_setting");
    EXPECT_FALSE(AssetBundleManager::IsAssetBundleDownloaded("cat/color_setting"));
    // The table stays usable after its package has closed; its content is an array with one empty
    // object, hence one row.
    EXPECT_EQ(table->Rows().size(), 1u);
    // A package the manifest does not list gives null and leaves nothing open behind it.
    EXPECT_EQ(AssetBundleManager::LoadAsset<engine::TableAsset>("none", "Mike"), nullptr);
    EXPECT_FALSE(AssetBundleManager::IsAssetBundleDownloaded("none"));
}

TEST_F(ManagerTest, UnsafeNamesAreRefused) {
    Manifest({{"ok", {}}});
    // Covers a leading parent step, an absolute path, a backslash, and a path that climbs out from
    // inside: a/../../b comes down to ../b. The asynchronous operation must still finish, so that
    // its caller does not wait forever, and the blocking load must return null too.
    for (const char* name : {"../outside", "/etc/passwd", "a\\b", "a/../../b"}) {
        LogCapture log;
        auto op = AssetBundleManager::LoadAssetAsync<TextAsset>(name, "a");
        ASSERT_TRUE(RunUntilDone(op)) << name;
        EXPECT_EQ(op->GetAsset<TextAsset>(), nullptr) << name;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Refused unsafe package name")) << name;
        EXPECT_EQ(AssetBundleManager::LoadAsset<TextAsset>(name, "a"), nullptr) << name;
    }
}

TEST_F(ManagerTest, LoadsWithoutAManifestFailInsteadOfWaiting) {
    // The package file exists, so the missing manifest is the only reason for the load to fail.
    BuiltIn("food");
    LogCapture log;
    auto op = AssetBundleManager::LoadAssetAsync<TextAsset>("food", "a");
    // The small frame limit is part of the check: the load has to give up within a few frames.
    ASSERT_TRUE(RunUntilDone(op, 5));
    EXPECT_EQ(op->GetAsset<TextAsset>(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "[AssetBundleManager] Please initialize AssetBundleManifest by calling AssetBundleManager.Initialize()"));
    // The failed operation must also have left the manager's list of running operations.
    EXPECT_EQ(AssetBundleManager::InProgressOperationCount(), 0u);
}

TEST_F(ManagerTest, AsynchronousInitializeAndReload) {
    ASSERT_TRUE(testsupport::WriteTestManifest(builtIn, {{"first", {}}}));
    auto op = AssetBundleManager::Initialize();
    // Initialize only starts the work; frames have to run before the operation is done.
    EXPECT_FALSE(op->IsDone());
    for (int i = 0; i < 5 && !op->IsDone(); ++i) Frame();
    ASSERT_TRUE(op->IsDone());
    ASSERT_TRUE(AssetBundleManager::IsLoadedManifest());
    EXPECT_TRUE(AssetBundleManager::Manifest()->Contains("first"));

    // A reload reads the manifest from its current location.
    std::string elsewhere = engine::Paths::PersistentDataPath() + "/AssetBundle";
    ASSERT_TRUE(testsupport::WriteTestManifest(elsewhere, {{"second", {}}}));
    // The manifest is itself loaded as a package named Android, so listing that name moves it to
    // the downloaded folder like any other package.
    downloadedNames.insert("Android");
    AssetBundleManager::ReloadAssetBundleManifest();
    ASSERT_TRUE(AssetBundleManager::IsLoadedManifest());
    EXPECT_TRUE(AssetBundleManager::Manifest()->Contains("second"));
}

TEST_F(ManagerTest, ReloadReadsTheManifestAgainOnlyWhenItsFileMovedOrChanged) {
    struct Case {
        const char* what;
        std::function<void()> change;
        bool readAgain;
        const char* listed;  // a package the manifest in memory lists afterwards
    };
    // The changes are stored as functions and run later, once the fixture has been set up again
    // and the first manifest is in memory.
    const Case cases[] = {
        {"nothing changed", [] {}, false, "first"},
        {"rewritten in place",
         [&] {
             ASSERT_TRUE(testsupport::WriteTestManifest(builtIn, {{"first", {}}, {"third", {}}}));
             // A new write time even on a coarse clock.
             std::filesystem::last_write_time(builtIn + "/Android", std::filesystem::file_time_type::clock::now() + std::chrono::seconds(5));
         },
         true, "third"},
        {"sent to a downloaded copy",
         [&] {
             ASSERT_TRUE(testsupport::WriteTestManifest(downloaded, {{"second", {}}}));
             downloadedNames.insert(AssetBundleManager::kPlatformName);
         },
         true, "second"},
    };
    for (const Case& c : cases) {
        // Each case starts from a reset manager, and SetUp registers the override again. SetUp
        // does not clear downloadedNames, so the case that inserts a name has to stay last, or the
        // cases after it would find their manifest redirected.
        testsupport::ResetAll();
        SetUp();
        Manifest({{"first", {}}});
        const auto before = AssetBundleManager::Manifest();
        c.change();
        AssetBundleManager::ReloadAssetBundleManifest();
        ASSERT_TRUE(AssetBundleManager::IsLoadedManifest()) << c.what;
        // Compares the manifest objects themselves and not their contents: a reload that skips the
        // read keeps the same object, one that reads again puts a new one in place.
        EXPECT_EQ(AssetBundleManager::Manifest() != before, c.readAgain) << c.what;
        // Whether or not the file was read again, the manifest's package must end with exactly one
        // reference, so repeated reloads do not pile them up.
        EXPECT_EQ(RefCount(AssetBundleManager::kPlatformName), 1) << c.what;
        EXPECT_TRUE(AssetBundleManager::Manifest()->Contains(c.listed)) << c.what;
    }
}

TEST_F(ManagerTest, BlockingLoadHonoursARecordedFailure) {
    Manifest({{"late", {"font"}}, {"ui", {"font", "icons"}}, {"font", {}}, {"icons", {}}});
    BuiltIn("font");
    BuiltIn("ui");
    downloadedNames.insert("late");  // neither "late" nor "icons" has a file yet
    // The first case fails on its own file, the second on a dependency. The failed field names the
    // package that the error must blame: loading ui has to report icons.
    struct Case {
        std::string name, failed;
        std::function<void()> fileAppears;
    } cases[] = {{"late", "late", [&] { Downloaded("late"); }}, {"ui", "icons", [&] { BuiltIn("icons"); }}};
    for (const auto& c : cases) {
        auto op = AssetBundleManager::LoadAssetAsync<TextAsset>(c.name, "a");
        ASSERT_TRUE(RunUntilDone(op)) << c.name;
        EXPECT_EQ(op->GetAsset<TextAsset>(), nullptr) << c.name;
        AssetBundleManager::UnloadAssetBundle(c.name);
        c.fileAppears();  // which does not lift the failure
        // Holds font open with exactly one reference, so that any wrong raise or release by the
        // blocking load below shows up as a count other than 1.
        auto keep = AssetBundleManager::LoadAssetAsync<TextAsset>("font", "a");
        ASSERT_TRUE(RunUntilDone(keep));
        ASSERT_EQ(RefCount("font"), 1) << c.name;
        // The two cases differ here: late never opened, whereas ui opened its own file and stays
        // open after a release because a dependency failed. The blocking load must leave either
        // state as it found it.
        bool wasOpen = AssetBundleManager::IsAssetBundleDownloaded(c.name);

        LogCapture log;
        EXPECT_EQ(AssetBundleManager::LoadAsset<TextAsset>(c.name, "a"), nullptr) << c.name;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "[AssetBundleManager] Failed downloading bundle " + c.failed)) << c.name;
        EXPECT_EQ(AssetBundleManager::IsAssetBundleDownloaded(c.name), wasOpen) << c.name;
        // The caller's release lowers nothing that the load did not raise.
        AssetBundleManager::UnloadAssetBundle(c.name);
        EXPECT_EQ(RefCount("font"), 1) << c.name;
        EXPECT_EQ(AssetBundleManager::IsAssetBundleDownloaded(c.name), wasOpen) << c.name;
        // Drops the reference taken by keep, so that the next case can again expect a count of
        // exactly 1 for font.
        AssetBundleManager::UnloadAssetBundle("font");
        EXPECT_FALSE(AssetBundleManager::IsAssetBundleDownloaded("font")) << c.name;
    }
}

TEST_F(ManagerTest, BlockingLoadOfAnOpenPackageBalancesItsDependencies) {
    Manifest({{"ui", {"font"}}, {"font", {}}});
    BuiltIn("ui");
    BuiltIn("font");
    auto op = AssetBundleManager::LoadAssetAsync<TextAsset>("ui", "a");
    ASSERT_TRUE(RunUntilDone(op));
    ASSERT_EQ(RefCount("ui"), 1);
    ASSERT_EQ(RefCount("font"), 1);
    // A blocking load of a package that is already open raises its dependency along with it. Both
    // counts go from 1 to 2, so one release brings both back to 1 and the second closes both.
    EXPECT_EQ(AssetBundleManager::LoadAsset<TextAsset>("ui", "b")->text(), "built-in");
    AssetBundleManager::UnloadAssetBundle("ui");
    EXPECT_EQ(RefCount("ui"), 1);
    EXPECT_EQ(RefCount("font"), 1);
    AssetBundleManager::UnloadAssetBundle("ui");
    EXPECT_FALSE(AssetBundleManager::IsAssetBundleDownloaded("ui"));
    EXPECT_FALSE(AssetBundleManager::IsAssetBundleDownloaded("font"));
}

TEST_F(ManagerTest, ReloadAfterAFailedAsynchronousInitializeStaysWithoutAManifest) {
    auto op = AssetBundleManager::Initialize();  // no manifest file in the built-in folder
    for (int i = 0; i < 5 && !op->IsDone(); ++i) Frame();
    ASSERT_TRUE(op->IsDone());
    ASSERT_FALSE(AssetBundleManager::IsLoadedManifest());
    // The catalog now sends the manifest to a downloaded copy that exists.
    ASSERT_TRUE(testsupport::WriteTestManifest(downloaded, {{"second", {}}}));
    // A good manifest is now within reach, but the failure already recorded for the manifest's
    // package still stands.
    downloadedNames.insert(AssetBundleManager::kPlatformName);
    // The second reload shows that the first left nothing behind that would change the outcome:
    // each one logs the failure again and leaves the manifest's package closed.
    for (int reload = 0; reload < 2; ++reload) {
        LogCapture log;
        AssetBundleManager::ReloadAssetBundleManifest();
        EXPECT_FALSE(AssetBundleManager::IsLoadedManifest()) << reload;
        EXPECT_FALSE(AssetBundleManager::IsAssetBundleDownloaded(AssetBundleManager::kPlatformName)) << reload;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Failed downloading bundle Android")) << reload;
    }
}

TEST_F(ManagerTest, OnlySceneLoadsWriteTheirLoadingLine) {
    Manifest({{"food", {}}, {"scene_kennel", {}}});
    BuiltIn("food");
    AssetBundleManager::logMode(AssetBundleManager::LogMode::All);
    // Capturing starts before the loads because the line is written as the load is requested; no
    // frame runs before the two checks.
    LogCapture log;
    auto asset = AssetBundleManager::LoadAssetAsync<TextAsset>("food", "a");
    auto scene = AssetBundleManager::LoadLevelAsync("scene_kennel", "kennel", false);
    EXPECT_FALSE(log.Contains("Loading a from food bundle"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "[AssetBundleManager] Loading kennel from scene_kennel bundle"));
    ASSERT_TRUE(RunUntilDone(asset));
    // No file was written for scene_kennel, yet its operation still has to finish.
    for (int i = 0; i < 2000 && !scene->IsDone(); ++i) Frame();
    EXPECT_TRUE(scene->IsDone());
}
