/*
 * Boots the download controller against a loopback server and judges the result from three sides:
 * what the server was asked for, which dialogs the player saw, and what is left on the device. A
 * boot case adds packages, publishes them with their catalog and terms, lays out any files the
 * device should already have, starts the server and then runs frames until the title exists and
 * the machine is idle. Faults go in after the server starts but before the boot, as they belong to
 * the server object. The last two cases boot nothing and call the version check and the version
 * file's parser directly.
 */
#include <gtest/gtest.h>

#include <regex>

#include "BootFixture.h"
#include "download/DownloadText.h"
#include "download/DownloadedAssetSet.h"
#include "content/remote/RemoteParametersUtility.h"
#include "engine/PermissionService.h"

using namespace downloadtest;

namespace {

class BootPassTest : public BootFixture {};

// An unreadable list comes back as one marker entry, not as an empty set, so a failed check tells
// a broken file from one that lists nothing.
std::set<std::string> DownloadedList() {
    auto set = DownloadedAssetSet::CreateFromJson(ReadFile(Persistent("downloaded.json")));
    return set ? set->assets() : std::set<std::string>{"(unreadable)"};
}

}  // namespace

TEST_F(BootPassTest, FetchesWhatTheTermsOpenFiveAtATimeAndRecordsIt) {
    std::map<std::string, std::string> bytes;
    // The twelve packages grow from 20000 to 53000 bytes, 438000 in all, and their names run from
    // p10 to p21.
    for (int i = 0; i < 12; ++i) {
        std::string path = "dl/p" + std::to_string(10 + i);
        bytes[path] = AddPackage(path, 20000 + 3000 * i);
    }
    AddPackage("dl/kennel_only", 1000, AssetBundleDownloadTiming::Kennel);
    AddPackedShaders();
    Publish();
    // The 40 ms delay keeps transfers open long enough to overlap. With instant answers the small
    // files might finish one by one, and the lower bound on the number in flight would fail.
    StartServer(40);
    ASSERT_TRUE(RunBoot());

    // gtest evaluates the streamed message only on failure, so `front()` is not called on an empty
    // list.
    EXPECT_TRUE(dialogs.empty()) << dialogs.front();
    ASSERT_EQ(sizeDialogs.size(), 1u);
    std::uint64_t total = 0;
    // The sum is taken from the published records because the size of the shader package depends
    // on the build.
    for (const auto& r : records) total += r["_size"].get<std::uint64_t>();
    total -= 1000;  // the Kennel package is not part of the boot job
    // The expected text is the confirm text with the three characters "{0}" replaced by the size,
    // the bytes divided by 1024 twice. The pattern below checks the number without using
    // `DownloadText::Number`: "0.4" passes, while "0.42" and "10.4" do not.
    EXPECT_EQ(sizeDialogs[0], Morvane::TextData::GetText("AssetBundle_Check_Confirm").replace(
                                  Morvane::TextData::GetText("AssetBundle_Check_Confirm").find("{0}"), 3,
                                  DownloadText::Number(static_cast<float>(total) / 1024 / 1024)));
    // About 0.4 MB, shown to a tenth.
    EXPECT_TRUE(std::regex_search(sizeDialogs[0], std::regex("(^|[^0-9.])0\\.[3-5]([^0-9]|$)"))) << sizeDialogs[0];
    EXPECT_LE(server->MaxInFlight(), 5);
    EXPECT_GE(server->MaxInFlight(), 2);
    for (const auto& [path, content] : bytes) {
        EXPECT_EQ(server->Requests(ServerPath(path)), 1) << path;
        EXPECT_EQ(Downloaded(path), content) << path;
    }
    EXPECT_EQ(server->Requests(ServerPath("dl/kennel_only")), 0);
    EXPECT_FALSE(Exists(Persistent("AssetBundle/dl/kennel_only")));

    EXPECT_EQ(ReadFile(Persistent("catalog.json")), ReadFile(CatalogPath()));  // byte for byte
    auto held = DownloadedList();
    // Twelve numbered packages and the shaders make 13; the Kennel package must not be listed.
    EXPECT_EQ(held.size(), 13u);
    EXPECT_TRUE(held.count("preload_shaders"));
    EXPECT_FALSE(Exists(Persistent("download_restart_data.json")));
    EXPECT_EQ(Machine()->LocalCatalog().version(), kVersion);
    // The fetched packages are read from the download folder from now on.
    EXPECT_TRUE(Morvane::AssetBundleLoader::OverrideDownloadAssetBundleBaseURL("dl/p10"));
    // A package that was not downloaded must still be read from the built-in content.
    EXPECT_FALSE(Morvane::AssetBundleLoader::OverrideDownloadAssetBundleBaseURL("ui_assetbundledl"));
    EXPECT_EQ(Machine()->PreloadShaderCount(), 1u);
    EXPECT_FALSE(UI());  // the screen is gone with the job
}

// Each row gives the faults to serve and the dialog codes expected; a row without codes must
// succeed at the first try. The fixture's low-speed limit is 1000 bytes per second over one
// second, which the stalled body must trip and the slow trickle must not.
TEST_F(BootPassTest, EachFaultShowsItsCodeOnceAndTheRetrySucceeds) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, Fault>> faults;
        std::vector<std::string> codes;
    };
    const std::vector<Case> cases{
        {"server error", {{"dl/b", Fault::Status500}}, {"12-0500"}},
        {"truncated body", {{"dl/b", Fault::Truncated}}, {"13-0001"}},
        {"flipped byte", {{"dl/b", Fault::FlippedByte}}, {"13-0002"}},
        {"dropped connection", {{"dl/b", Fault::Dropped}}, {"11-0001"}},
        {"stalled body", {{"dl/b", Fault::Stalled}}, {"11-0001"}},
        {"slow trickle", {{"dl/b", Fault::SlowTrickle}}, {}},
        {"three at once, one code", {{"dl/a", Fault::Status500}, {"dl/b", Fault::Status500}, {"dl/c", Fault::Status500}}, {"12-0500"}},
        {"two codes, two dialogs", {{"dl/a", Fault::Status500}, {"dl/b", Fault::FlippedByte}}, {"12-0500", "13-0002"}},
    };
    for (const auto& c : cases) {
        // Each pass starts the fixture anew by hand. SetUp does not empty these members, so
        // without the clearing the next catalog would list the packages twice and the dialog count
        // would include the last pass.
        testsupport::ResetAll();
        records = nlohmann::json::array();
        terms.clear();
        dialogs.clear();
        SetUp();
        std::map<std::string, std::string> bytes{{"dl/a", AddPackage("dl/a", 30000)}, {"dl/b", AddPackage("dl/b", 60000)},
                                                 {"dl/c", AddPackage("dl/c", 25000)}};
        Publish();
        StartServer();
        // With three failures of one code, pressing the button at once could close the dialog
        // before the last failure arrives. That one would then open a second dialog where the row
        // expects one.
        holdDialogWhileTransfers = c.faults.size() > 1;  // failures meanwhile join the dialog of their code
        for (const auto& [path, fault] : c.faults) server->AddFault(ServerPath(path), fault);
        ASSERT_TRUE(RunBoot()) << c.what;
        ASSERT_EQ(dialogs.size(), c.codes.size()) << c.what << ": " << testing::PrintToString(dialogs);
        // The codes are looked up in any order, since it is not fixed which of several transfers
        // fails first. The count checked above rules out extra dialogs.
        for (size_t i = 0; i < c.codes.size(); ++i) {
            EXPECT_NE(std::find_if(dialogs.begin(), dialogs.end(),
                                   [&](const std::string& d) { return d.find(c.codes[i]) != std::string::npos; }),
                      dialogs.end())
                << c.what << ": " << c.codes[i];
        }
        for (const auto& [path, content] : bytes) EXPECT_EQ(Downloaded(path), content) << c.what << " " << path;
        // A faulted package is asked for twice, the failed try and the retry. The trickle row has
        // no codes and so allows a single request.
        for (const auto& [path, fault] : c.faults)
            EXPECT_EQ(server->Requests(ServerPath(path)), c.codes.empty() ? 1 : 2) << c.what << " " << path;
        server.reset();
    }
}

// The three dialogs are compared by position, so each file must be fetched, fail and be retried
// before the next one is begun: parameters, catalog, terms. A truncated catalog gives 13-0004,
// where a truncated package gives 13-0001.
TEST_F(BootPassTest, ConfigurationFilesThatFailOrCannotBeReadAreRetriedAfterTheDialog) {
    AddPackage("dl/a", 1000);
    Publish();
    StartServer();
    server->AddFault("bucket/build7/Proj/Android/RemoteParameters/parameters.csv", Fault::Status500);
    server->AddFault("bucket/build7/Proj/Android/Catalog/1.4.0/catalog.json", Fault::Truncated);  // no longer JSON
    server->AddFault("bucket/build7/Proj/Android/Catalog/1.4.0/terms.json", Fault::Dropped);
    ASSERT_TRUE(RunBoot());
    ASSERT_EQ(dialogs.size(), 3u);
    EXPECT_NE(dialogs[0].find("12-0500"), std::string::npos) << dialogs[0];
    EXPECT_NE(dialogs[1].find("13-0004"), std::string::npos) << dialogs[1];
    EXPECT_NE(dialogs[2].find("11-0001"), std::string::npos) << dialogs[2];
    EXPECT_EQ(Downloaded("dl/a").size(), 1000u);
}

TEST_F(BootPassTest, AWriteFailureIsAnErrorAndIsRetried) {
    auto a = AddPackage("dl/a", 5000);
    Publish();
    StartServer();
    // A plain file named "dl" stands where the folder for "dl/a" must go, so storing the package
    // fails although its transfer succeeds.
    WriteFile(Persistent("AssetBundle/dl"), "a file where the folder goes");
    // The fixture calls this before it presses the dialog's button, so the path is clear when the
    // retry begins. Without the removal every retry would fail the same way.
    onDialog = [](const std::string&) { std::filesystem::remove(Persistent("AssetBundle/dl")); };
    ASSERT_TRUE(RunBoot());
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0], "The data could not be stored on this device (13-0003). Retrying.");
    EXPECT_EQ(Downloaded("dl/a"), a);
    EXPECT_TRUE(DownloadedList().count("dl/a"));
}

TEST_F(BootPassTest, AnInterruptedJobResumesWithoutFetchingFinishedFilesAgain) {
    std::vector<std::string> paths;
    DownloadRestartData restart;
    for (int i = 0; i < 20; ++i) {
        paths.push_back("dl/r" + std::to_string(10 + i));
        std::string content = AddPackage(paths.back(), 4000 + i);
        // The first seven packages count as finished: their files are on the device and the
        // restart data names them. `records.back()` is the record AddPackage has just added, so
        // the restart entry carries the same version, size and digest as the catalog published
        // later.
        if (i < 7) {
            WriteFile(Persistent("AssetBundle/" + paths.back()), content);
            restart.RegisterAsset({Morvane::DownloadAssetBundleCatalog::DiffOperation::New,
                                   Morvane::DownloadAssetBundleCatalog::RecordFromJson(records.back())});
        }
    }
    WriteFile(Persistent("download_restart_data.json"), restart.ToJson());
    Publish();
    StartServer();
    ASSERT_TRUE(RunBoot());
    // r10 to r16 must not be asked for, and r17 to r29 exactly once. The final list still has to
    // hold all 20, the resumed ones included.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(server->Requests(ServerPath(paths[i])), i < 7 ? 0 : 1) << paths[i];
    EXPECT_EQ(DownloadedList().size(), 20u);
    EXPECT_FALSE(Exists(Persistent("download_restart_data.json")));
}

TEST_F(BootPassTest, NothingNewStillRunsEveryStateAndCreatesTheTitle) {
    auto a = AddPackage("dl/a", 1000);
    Publish();
    WriteFile(Persistent("catalog.json"), ReadFile(CatalogPath()));
    // The term string joins timing, category, an empty name and 0 with "#", matching the term
    // AddPackage publishes. With the same catalog, list and file already on the device, no package
    // is left to fetch.
    WriteFile(Persistent("downloaded.json"), R"({"_assets":["dl/a"],"_terms":["Boot#Always##0"]})");
    WriteFile(Persistent("AssetBundle/dl/a"), a);
    StartServer();
    ASSERT_TRUE(RunBoot());
    EXPECT_TRUE(sizeDialogs.empty());
    EXPECT_EQ(server->Requests(ServerPath("dl/a")), 0);
    EXPECT_TRUE(Exists(Persistent("downloaded.json")));
    EXPECT_TRUE(Morvane::AssetBundleLoader::OverrideDownloadAssetBundleBaseURL("dl/a"));
}

// The catalog and the list on the device both claim the package in every pass, and just the file
// differs. A file of 400 or 1001 bytes instead of 1000 must be fetched again like a missing one,
// with one size dialog for each fetch.
TEST_F(BootPassTest, AListedPackageMissingOrOfTheWrongSizeIsFetchedAgain) {
    struct Case {
        const char* what;
        std::optional<std::string> onDevice;  // none: the file is missing
        int requests;
    };
    const std::string good(1000, 'g');
    for (const Case& c : {Case{"intact", good, 0}, Case{"missing", std::nullopt, 1},
                          Case{"cut short", good.substr(0, 400), 1}, Case{"too long", good + "x", 1}}) {
        testsupport::ResetAll();
        records = nlohmann::json::array();
        terms.clear();
        sizeDialogs.clear();
        SetUp();
        AddPackageBytes("dl/a", good, AssetBundleDownloadTiming::Boot);
        Publish();
        WriteFile(Persistent("catalog.json"), ReadFile(CatalogPath()));
        WriteFile(Persistent("downloaded.json"), R"({"_assets":["dl/a"],"_terms":["Boot#Always##0"]})");
        if (c.onDevice) WriteFile(Persistent("AssetBundle/dl/a"), *c.onDevice);
        StartServer();
        ASSERT_TRUE(RunBoot()) << c.what;
        EXPECT_EQ(server->Requests(ServerPath("dl/a")), c.requests) << c.what;
        EXPECT_EQ(sizeDialogs.size(), size_t(c.requests)) << c.what;
        EXPECT_EQ(Downloaded("dl/a"), good) << c.what;
        EXPECT_TRUE(DownloadedList().count("dl/a")) << c.what;
        server.reset();
    }
}

TEST_F(BootPassTest, AnOlderAppShowsTheUpdateDialogForeverAndOpensTheStore) {
    parameters = "REQUIRED_VERSION,1.2.10\n";
    AddPackage("dl/a", 1000);
    Publish();
    StartServer();
    StartController();
    // RunBoot would not do here, as it waits for a title that must not appear. The result is not
    // needed: the count below shows whether three dialogs came within 600 frames.
    RunUntil([this] { return dialogs.size() >= 3; }, 600);
    ASSERT_EQ(dialogs.size(), 3u);
    for (const auto& d : dialogs) EXPECT_EQ(d, Morvane::TextData::GetText("UpdateRequired"));
    auto opened = engine::PermissionService::StartedActivities();
    // The third dialog is recorded in the loop's last frame, so the check asks for the store
    // openings of the first two presses and allows more.
    ASSERT_GE(opened.size(), 2u);
    EXPECT_EQ(opened[0].data.rfind("market://details?id=", 0), 0u) << opened[0].data;
    // The version is checked before the catalog is fetched, so an app that is too old must not ask
    // for it.
    EXPECT_EQ(server->Requests("bucket/build7/Proj/Android/Catalog/1.4.0/catalog.json"), 0);
    EXPECT_FALSE(TitleCreated());
}

// Parts compare as numbers: 1.2.9 is older than 1.2.10, although as text it would sort after it. A
// version with two or four parts, a part of 70000 or a letter asks for no update and logs an error
// that tells the required version from the app's own.
TEST(RequiredVersionTest, VersionsCompareByPartsAndMalformedOnesAreIgnored) {
    struct Case {
        const char* own;
        const char* required;
        bool update;
        const char* log;
    };
    const std::vector<Case> cases{
        {"1.2.9", "1.2.10", true, nullptr},     {"1.2.10", "1.2.10", false, nullptr},
        {"1.3.0", "1.2.10", false, nullptr},    {"1.9.9", "1.10.0", true, nullptr},
        {"1.2.9", "1.2", false, "必須バージョン"}, {"1.2.9", "1.2.3.4", false, "必須バージョン"},
        {"1.2.9", "1.70000.0", false, "必須バージョン"}, {"1.x.9", "1.2.10", false, "ローカルバージョン"},
    };
    AssetBundleDLFSM fsm(nullptr);
    for (const auto& c : cases) {
        engine::Settings::Set("app.version", c.own);
        Morvane::RemoteParametersUtility::Setup(std::string("REQUIRED_VERSION,") + c.required + "\n");
        // The capture begins after `Setup`, so the error has to be logged by the check itself.
        engine::LogCapture log;
        EXPECT_EQ(fsm.IsRequireApplicationUpdate(), c.update) << c.own << " vs " << c.required;
        if (c.log) {
            EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.log)) << c.required;
        }
    }
    Morvane::RemoteParametersUtility::Setup("OTHER,1\n");
    EXPECT_FALSE(fsm.IsRequireApplicationUpdate());
    std::int64_t value = 7;
    EXPECT_TRUE(AssetBundleDLFSM::TryConvertVersionLongValue("1.2.3", value));
    // Each part takes 16 bits, so 1.2.3 becomes 4295098371, and a part above 65535 would spill
    // into the one before it.
    EXPECT_EQ(value, (std::int64_t(1) * 65536 + 2) * 65536 + 3);
    EXPECT_FALSE(AssetBundleDLFSM::TryConvertVersionLongValue("1.2.-3", value));
    // A failed conversion must set the value to 0 and not leave the last result in it.
    EXPECT_EQ(value, 0);
}

TEST(VersionConfigTest, TwoLinesNameTheBuildAndTheTargetVersion) {
    // This case runs without the boot fixture, so it redirects the folder itself; otherwise the
    // writes below would go to whatever streaming folder was set before.
    engine::Paths::SetStreamingAssetsPath(testsupport::TestFolder() + "/streaming");
    struct Case {
        const char* text;
        bool ok;
        const char* build;
        const char* version;
    };
    // The first line needs its line break: "build7" alone fails, while "build7" with a break is
    // accepted with an empty version. Carriage returns are stripped and further lines ignored.
    const std::vector<Case> cases{{"build7\n1.4.0\n", true, "build7", "1.4.0"},
                                  {"build7\r\n1.4.0\r\nignored\n", true, "build7", "1.4.0"},
                                  {"build7\n", true, "build7", ""},
                                  {"build7", false, nullptr, nullptr},
                                  {"", false, nullptr, nullptr}};
    for (const auto& c : cases) {
        WriteFile(AssetBundleDLFSM::AssetVersionConfigPath(), c.text);
        // Fresh optionals in every pass keep a build name read earlier from hiding a failed load.
        std::optional<std::string> version, build;
        EXPECT_EQ(AssetBundleDLFSM::LoadAssetVersionConfig(version, build), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(build, c.build);
            EXPECT_EQ(version, c.version);
        } else {
            EXPECT_FALSE(build);
        }
    }
}
