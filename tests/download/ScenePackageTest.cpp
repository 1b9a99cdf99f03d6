#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>

#include "BootFixture.h"
#include "content/master/Master.h"
#include "content/AssetBundleManager.h"
#include "download/DownloadedAssetSet.h"
#include "engine/Clock.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "save/UserData.h"
#include "scene/SceneManagement.h"
#include "scene/SceneController.h"

using namespace downloadtest;
using Morvane::SceneManagement;
using AssetBundles::AssetBundleManager;

namespace {

// The walk's controller plays from content these tests do not set up; a stand-in under its name
// says the scene is there.
class WalkStandIn : public Morvane::SceneController {
protected:
    void Start() override { ReadyThenBegin(false); }
};
class RoomStandIn : public Morvane::SceneController {
protected:
    void Start() override { ReadyThenBegin(false); }
};

constexpr const char* kScene = "walkWay_noon";
constexpr const char* kPackage = "scene_walkway_noon";
constexpr const char* kTermMate = "dl/walk_extra";  // another package of the scene's term

// A device whose boot download is done, with the noon walk's scene package (and the packages it
// depends on that the build's server holds) published on the content server but not fetched:
// their terms belong to the walk, not to the boot.
class ScenePackageTest : public BootFixture {
protected:
    std::map<std::string, std::string> published;

    void SetUp() override {
        BootFixture::SetUp();
        engine::Clock::SetLocalOffset(std::chrono::minutes(0));
        engine::Clock::SetFixed(engine::Clock::FromCivil({2026, 6, 1, 13, 0, 0, 0, 1}));
        engine::ComponentRegistry::Register<WalkStandIn>("WalkwayController");
        SceneManagement::Init();
    }
    void Publish(bool listScene, const std::string& scenePackage = kPackage) {
        for (const auto& package : AssetBundleManager::PackageWithDependencies(scenePackage)) {
            const std::string bytes = PackedPackage(package);
            if (bytes.empty() || (package == scenePackage && !listScene)) continue;
            published[package] = bytes;
            AddPackageBytes(package, bytes, package == scenePackage ? AssetBundleDownloadTiming::Walkway
                                                                    : AssetBundleDownloadTiming::Never);
        }
        published[kTermMate] = AddPackage(kTermMate, 3000, AssetBundleDownloadTiming::Walkway);
        BootFixture::Publish();
        StartServer();
        ASSERT_TRUE(RunBoot());
        sizeDialogs.clear();
        dialogs.clear();
    }
    std::string ServerFile(const std::string& package) const {
        return platform + "/AssetBundle/" + kVersion + "/" + package;
    }
    static bool WalkShown() {
        return engine::SceneManager::GetActiveScene().name() == kScene && engine::GameObject::Find("WalkwayController");
    }
};

}  // namespace

// A scene whose package is not on the device is fetched before it loads, with the packages of
// its term; while the server cannot give it, the error dialog's "OK" fetches it again, and the
// scene loads once it could be had. A damaged copy on the device, whose open fails, is fetched
// again the same way.
TEST_F(ScenePackageTest, AMissingOrDamagedScenePackageIsFetchedThroughTheErrorDialogsRetry) {
    struct Case {
        const char* what;
        bool serverLacksIt;  // until the first error dialog
        bool damagedCopy;    // on the device, of the right size
        std::vector<std::string> codes;
    };
    const std::vector<Case> cases{
        {"the server has it", false, false, {}},
        {"the server lacks it until the dialog", true, false, {"12-0404"}},
        {"a damaged copy on the device", false, true, {}},
    };
    for (const auto& c : cases) {
        testsupport::ResetAll();
        records = nlohmann::json::array();
        terms.clear();
        published.clear();
        SetUp();
        Publish(true);
        const std::string away = ServerFile(kPackage) + ".away";
        if (c.serverLacksIt) {
            std::filesystem::rename(ServerFile(kPackage), away);
            onDialog = [&](const std::string&) { std::filesystem::rename(away, ServerFile(kPackage)); };
        }
        if (c.damagedCopy) WriteFile(Persistent(std::string("AssetBundle/") + kPackage), std::string(published[kPackage].size(), 'x'));

        SceneManagement::LoadWalkwayScene({});
        ASSERT_TRUE(RunUntil(WalkShown, 3000)) << c.what << ": " << testing::PrintToString(dialogs);
        EXPECT_EQ(sizeDialogs.size(), 1u) << c.what;
        ASSERT_EQ(dialogs.size(), c.codes.size()) << c.what << ": " << testing::PrintToString(dialogs);
        for (size_t i = 0; i < c.codes.size(); ++i) EXPECT_NE(dialogs[i].find(c.codes[i]), std::string::npos) << dialogs[i];
        EXPECT_EQ(server->Requests(ServerPath(kPackage)), c.serverLacksIt ? 2 : 1) << c.what;
        EXPECT_EQ(Downloaded(kPackage), published[kPackage]) << c.what;
        EXPECT_EQ(Downloaded(kTermMate), published[kTermMate]) << c.what;
        auto held = DownloadedAssetSet::CreateFromJson(ReadFile(Persistent("downloaded.json")));
        ASSERT_TRUE(held) << c.what;
        EXPECT_TRUE(held->ContainsAsset(kPackage)) << c.what;
        EXPECT_TRUE(held->ContainsAsset(kTermMate)) << c.what;
        EXPECT_TRUE(held->ContainsTerm("Walkway#Always##0")) << c.what;
        EXPECT_EQ(SceneManagement::CurrentSceneBundleName(), kPackage) << c.what;
        onDialog = nullptr;
        server.reset();
    }
}

// A scene package that neither the device nor the content catalog has cannot be fetched: the
// error dialog says so, and each "OK" tries the scene again, which keeps the dialog coming back.
TEST_F(ScenePackageTest, APackageNoCatalogListsShowsTheErrorDialogAgainAfterEachRetry) {
    Publish(false);
    SceneManagement::LoadWalkwayScene({});
    ASSERT_TRUE(RunUntil([this] { return dialogs.size() >= 3; }, 3000)) << testing::PrintToString(dialogs);
    for (const auto& shown : dialogs) EXPECT_NE(shown.find("13-0005"), std::string::npos) << shown;
    EXPECT_TRUE(sizeDialogs.empty());
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "empty");
    EXPECT_FALSE(engine::GameObject::Find("WalkwayController"));
}

// A room theme's scene opens its room's patterns with it. A damaged copy of the scene on the device
// fails to open while the patterns open for it; that failed load lets them go before the package
// is asked for again, so once the fetched copy has loaded the patterns are held as often as for a
// scene that loaded at once, and leaving the room would close them.
TEST_F(ScenePackageTest, AFailedLoadLetsGoOfWhatItOpenedBeforeItsPackageIsAskedForAgain) {
    constexpr const char* kRoomScene = "room01B_noon";
    constexpr const char* kRoomPackage = "scene_room01b_noon";
    auto holds = [&] {
        std::map<std::string, int> held;
        for (const auto& package : AssetBundleManager::PackageWithDependencies(kRoomPackage)) {
            std::string error;
            const auto open = AssetBundleManager::GetLoadedAssetBundle(package, error);
            held[package] = open ? open->m_ReferencedCount : 0;
        }
        return held;
    };
    std::map<std::string, int> heldAtOnce;
    for (const bool damaged : {false, true}) {
        SCOPED_TRACE(damaged ? "a damaged copy on the device" : "no copy on the device");
        testsupport::ResetAll();
        records = nlohmann::json::array();
        terms.clear();
        published.clear();
        SetUp();
        engine::ComponentRegistry::Register<RoomStandIn>("RoomController");
        ASSERT_TRUE(::Master::RoomTheme::BuildFromJson(
            Morvane::Language::en, nlohmann::json::array({{{"id", 12}, {"name", "t12"}, {"roomId", 1}, {"grade", 1}}}),
            nlohmann::json::array({{{"id", "t12"}}})));
        ASSERT_TRUE(Morvane::UserData::AddAnimalData(-1));
        Morvane::UserData::GetUserData().GetActiveRoom()->roomDataId = 12;
        ASSERT_GT(AssetBundleManager::PackageWithDependencies(kRoomPackage).size(), 1u) << "the scene has its patterns";
        Publish(true, kRoomPackage);
        if (damaged)
            WriteFile(Persistent(std::string("AssetBundle/") + kRoomPackage), std::string(published[kRoomPackage].size(), 'x'));

        Morvane::SceneManagement::LoadRoomScene({});
        ASSERT_TRUE(RunUntil([&] {
            return engine::SceneManager::GetActiveScene().name() == kRoomScene && engine::GameObject::Find("RoomController");
        }, 3000)) << testing::PrintToString(dialogs);
        EXPECT_EQ(Downloaded(kRoomPackage), published[kRoomPackage]);
        if (!damaged) heldAtOnce = holds();
        else EXPECT_EQ(holds(), heldAtOnce);
        server.reset();
    }
}
