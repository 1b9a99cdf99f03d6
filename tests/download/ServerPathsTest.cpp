/*
 * Checks the paths and URLs that DownloadAssetBundleUtils builds, its hash comparison, and its
 * reads, writes and deletes on real files in the persistent folder. URLs combine the
 * content_server settings with the build name given to Setup, so each URL test sets those itself.
 * Writes run as routines on a host and are ticked until their callback reports. Package names that
 * point out of the download folder have to fail alike for lookup, write and delete.
 */
#include <gtest/gtest.h>

#include "DownloadFixture.h"
#include "download/DownloadAssetBundleUtils.h"
#include "download/DownloadedAssetSet.h"
#include "engine/Log.h"
#include "engine/Settings.h"

using namespace downloadtest;
using Morvane::CloudStorageUtils;
using Morvane::DownloadAssetBundleUtils;

TEST(ServerPathsTest, ObjectPathsUrlsAndLocalPathsFollowTheBuildNameAndSettings) {
    engine::Settings::Set("content_server.endpoint", "https://storage.example/");
    engine::Settings::Set("content_server.bucket", "bucket-a");
    engine::Settings::Set("content_server.project", "ProjectCat");
    DownloadAssetBundleUtils::Setup("build7");

    // An object path begins at the build name; the URLs below put the endpoint and the bucket in
    // front of it.
    EXPECT_EQ(DownloadAssetBundleUtils::GenerateObjectPath(DownloadAssetBundleUtils::GetDownloadCatalogObjectPath("1.4.0")),
              "build7/ProjectCat/Android/Catalog/1.4.0/catalog.json");
    // The package version is the one passed in, here 1.3.0 beside a 1.4.0 catalog, and the slash
    // in the package name stays a folder separator.
    EXPECT_EQ(DownloadAssetBundleUtils::GenerateAssetBundleUrl("1.3.0", "cat/color_setting"),
              "https://storage.example/bucket-a/build7/ProjectCat/Android/AssetBundle/1.3.0/cat/color_setting");
    EXPECT_EQ(DownloadAssetBundleUtils::GenerateAssetDownloadTermsUrl("1.4.0"),
              "https://storage.example/bucket-a/build7/ProjectCat/Android/Catalog/1.4.0/terms.json");
    EXPECT_EQ(DownloadAssetBundleUtils::GenerateRemoteParametersUrl(),
              "https://storage.example/bucket-a/build7/ProjectCat/Android/RemoteParameters/parameters.csv");
    EXPECT_EQ(DownloadAssetBundleUtils::GenerateSoundUrl("2", "a.wav"),
              "https://storage.example/bucket-a/build7/ProjectCat/Android/Sound/2/a.wav");
    // No target version: the version segment is empty.
    DownloadAssetBundleUtils::Reset();
    // Reset puts the build name back to "default", while the project still comes from the
    // settings.
    EXPECT_EQ(DownloadAssetBundleUtils::GenerateObjectPath(DownloadAssetBundleUtils::GetDownloadCatalogObjectPath("")),
              "default/ProjectCat/Android/Catalog//catalog.json");

    // Local paths carry no build, project or version, so a newer catalog takes the place of the
    // older one.
    EXPECT_EQ(DownloadAssetBundleUtils::GetAssetCatalogPath(), Persistent("catalog.json"));
    EXPECT_EQ(DownloadAssetBundleUtils::GetDownloadedAssetListPath(), Persistent("downloaded.json"));
    EXPECT_EQ(DownloadAssetBundleUtils::GetRestartDataPath(), Persistent("download_restart_data.json"));
    EXPECT_EQ(DownloadAssetBundleUtils::GetAssetBundlePath("cat/color_setting"), Persistent("AssetBundle/cat/color_setting"));
}

TEST(ServerPathsTest, TheEndpointJoinsTheBucketWithOneSlashWhateverItEndsWith) {
    engine::Settings::Set("content_server.bucket", "bucket-a");
    engine::Settings::Set("content_server.project", "P");
    DownloadAssetBundleUtils::Setup("b");
    const std::string tail = "bucket-a/b/P/Android/RemoteParameters/parameters.csv";
    for (const auto& [endpoint, url] : std::vector<std::pair<std::string, std::string>>{
             {"http://host:9", "http://host:9/" + tail},
             {"http://host:9/", "http://host:9/" + tail},
             {"http://host:9/content", "http://host:9/content/" + tail},
             {"file:///srv/content/", "file:///srv/content/" + tail}}) {
        // The endpoint changes after Setup, so the URL has to be composed from the current
        // settings on each call.
        engine::Settings::Set("content_server.endpoint", endpoint);
        EXPECT_EQ(DownloadAssetBundleUtils::GenerateRemoteParametersUrl(), url) << endpoint;
    }
    // The endpoint still ends in a slash from the last case, so the slashes on both sides of the
    // join must shrink to one.
    engine::Settings::Set("content_server.bucket", "/bucket-a");
    EXPECT_EQ(DownloadAssetBundleUtils::GenerateRemoteParametersUrl(), "file:///srv/content/" + tail);
}

TEST(ServerPathsTest, PackagePathsThatCouldLeaveTheDownloadRootAreRefused) {
    engine::LogCapture log;
    // Covers parent steps, an absolute path, a backslash, empty and "." segments, an empty name
    // and a trailing slash. In "cat/../../outside" the first ".." only undoes "cat"; the second
    // one leaves the root.
    for (const char* bad : {"../outside", "cat/../../outside", "/etc/passwd", "cat\\x", "cat//x", "./x", "", "cat/"}) {
        EXPECT_FALSE(DownloadAssetBundleUtils::GetAssetBundlePath(bad)) << bad;
    }
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "refused"));
    // Deleting through a refused path touches nothing outside the root.
    WriteFile(Persistent("outside"), "keep");
    // Seen from the AssetBundle folder, "../outside" is exactly the file written above, so
    // following the path would delete it.
    DownloadAssetBundleUtils::DeleteAssetBundleCache("../outside");
    EXPECT_TRUE(Exists(Persistent("outside")));
}

TEST(ServerPathsTest, HashesCompareByLengthAndBytes) {
    using Bytes = std::vector<std::uint8_t>;
    EXPECT_TRUE(DownloadAssetBundleUtils::CompareAssetBundleHash(Bytes{1, 2, 3}, Bytes{1, 2, 3}));
    // The shorter hash is a prefix of the longer one, so a comparison that stopped at the shorter
    // length would accept it.
    EXPECT_FALSE(DownloadAssetBundleUtils::CompareAssetBundleHash(Bytes{1, 2}, Bytes{1, 2, 3}));
    EXPECT_FALSE(DownloadAssetBundleUtils::CompareAssetBundleHash(Bytes{1, 2, 4}, Bytes{1, 2, 3}));
}

TEST(LocalFilesTest, PackageWritesCreateTheirFoldersAndReportFailures) {
    auto* host = MakeHost();
    bool ok = false, done = false;
    auto report = [&](bool written) { ok = written, done = true; };
    // The size argument decides how much is written: 7 of the 13 bytes, which leaves "PACKAGE" in
    // the file.
    host->StartRoutine(DownloadAssetBundleUtils::WriteAssetBundleCache("cat/color_setting", "PACKAGE-BYTES", 7, report));
    ASSERT_TRUE(TickUntil([&] { return done; }));
    EXPECT_TRUE(ok);
    EXPECT_EQ(ReadFile(Persistent("AssetBundle/cat/color_setting")), "PACKAGE");

    // A file where a folder must go: the write fails and says so.
    WriteFile(Persistent("AssetBundle/blocked"), "x");
    engine::LogCapture log;
    // Without this reset TickUntil would return at once on the first write's result. ok is still
    // true from that write, so the false below must come from the new report.
    done = false;
    host->StartRoutine(DownloadAssetBundleUtils::WriteAssetBundleCache("blocked/pkg", "bytes", 5, report));
    ASSERT_TRUE(TickUntil([&] { return done; }));
    EXPECT_FALSE(ok);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "blocked"));

    // A refused name still has to report, or a caller waiting for the callback would never go on.
    // Followed from the AssetBundle folder, it would have created "escape" beside it.
    done = false;
    host->StartRoutine(DownloadAssetBundleUtils::WriteAssetBundleCache("../escape", "bytes", 5, report));
    ASSERT_TRUE(TickUntil([&] { return done; }));
    EXPECT_FALSE(ok);
    EXPECT_FALSE(Exists(Persistent("escape")));
}

TEST(LocalFilesTest, ReadingAMissingFileGivesNone) {
    auto* host = MakeHost();
    // Starts with a value, so an empty result can only come from the callback.
    std::optional<std::string> text = "unset";
    // No ticks follow, so the read and its callback have to finish within StartRoutine.
    host->StartRoutine(DownloadAssetBundleUtils::ReadLocalTextFile(Persistent("nothing.json"), [&](auto t) { text = t; }));
    EXPECT_FALSE(text);
    WriteFile(Persistent("some.json"), "{}");
    host->StartRoutine(DownloadAssetBundleUtils::ReadLocalTextFile(Persistent("some.json"), [&](auto t) { text = t; }));
    EXPECT_EQ(text, "{}");
}

TEST(LocalFilesTest, CacheClearKeepsTheTermsAndRemovesEverythingElse) {
    bool called = false;
    // Clearing an empty device still calls back, and does so before the call returns.
    DownloadAssetBundleUtils::DeleteAllCache([&] { called = true; });  // nothing there yet
    EXPECT_TRUE(called);

    WriteFile(Persistent("catalog.json"), "{}");
    WriteFile(Persistent("downloaded.json"), R"({"_assets":["a","b"],"_terms":["Boot#Always##0"]})");
    WriteFile(Persistent("download_restart_data.json"), R"({"_assets":[]})");
    WriteFile(Persistent("AssetBundle/cat/a"), "pkg");
    // The callback is optional; an empty one is accepted.
    DownloadAssetBundleUtils::DeleteAllCache({});
    EXPECT_FALSE(Exists(Persistent("catalog.json")));
    EXPECT_FALSE(Exists(Persistent("download_restart_data.json")));
    EXPECT_FALSE(Exists(Persistent("AssetBundle")));
    // The list is rewritten, not deleted: both assets go because their files are gone, and the
    // term stays so that its packages can be fetched again.
    auto kept = DownloadedAssetSet::CreateFromJson(ReadFile(Persistent("downloaded.json")));
    ASSERT_TRUE(kept);
    EXPECT_TRUE(kept->assets().empty());
    EXPECT_EQ(kept->terms(), (std::set<std::string>{"Boot#Always##0"}));

    // An unreadable list is deleted rather than left naming removed packages.
    WriteFile(Persistent("downloaded.json"), "not json");
    DownloadAssetBundleUtils::DeleteAllCache({});
    EXPECT_FALSE(Exists(Persistent("downloaded.json")));
}
