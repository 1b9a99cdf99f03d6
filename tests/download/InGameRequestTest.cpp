/*
 * Requests downloads on a device that has finished its boot pass and still lacks the packages of
 * two other timings. AssetBundleDLController answers a request at once with a result, while the
 * transfer and its callback follow as RunUntil pumps frames; when nothing is missing, the callback
 * runs inside the call instead. The tests wait for both the callback and an idle machine before
 * they read files, downloaded.json or the server's request counts, because those show finished
 * work.
 */
#include <gtest/gtest.h>

#include "BootFixture.h"
#include "download/DownloadAssetBundleUtils.h"
#include "download/DownloadedAssetSet.h"
#include "core/EventNotifier.h"
#include "engine/ui/Canvas.h"

using namespace downloadtest;
using Result = AssetBundleDownloadUIResult;
using Timing = AssetBundleDownloadTiming;

namespace {

class InGameRequestTest : public BootFixture {
protected:
    // The packages have to be added before Publish, and the server has to run before the boot asks
    // it for anything. A failed boot is a fatal failure here, so gtest skips the test body.
    void SetUp() override {
        BootFixture::SetUp();
        // The sizes differ, so a size check such as 3000 for dl/shop also tells which package
        // arrived.
        AddPackage("dl/boot", 2000);
        AddPackage("dl/shop", 3000, Timing::ToyShop);
        AddPackage("dl/walk", 4000, Timing::Walkway);
        Publish();
        StartServer();
        ASSERT_TRUE(RunBoot());
        // Drops what the boot pass recorded, so that a test counts only the dialogs of its own
        // requests.
        sizeDialogs.clear();
    }
    // A machine in the Idle state may still hold a reserved timing, a job it has yet to start.
    // Waiting on the state alone could therefore end too early.
    bool Idle() const {
        return Machine()->StateInt() == static_cast<int>(AssetBundleDLFSMState::Idle) &&
               Machine()->ReservedTiming() == Timing::Never;
    }
};

}  // namespace

TEST_F(InGameRequestTest, ARequestFetchesItsTimingsPackagesAndCallsBackOnceOnALaterFrame) {
    int calls = 0;
    EXPECT_EQ(AssetBundleDLController::CheckStartAssetBundleDownloadUI(Timing::ToyShop, [&] { ++calls; }), Result::BeganDownload);
    EXPECT_EQ(calls, 0);
    ASSERT_TRUE(RunUntil([&] { return calls > 0 && Idle(); }));
    // Extra frames give a wrongly repeated callback the chance to show up before the count is
    // checked.
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(sizeDialogs.size(), 1u);
    EXPECT_EQ(Downloaded("dl/shop").size(), 3000u);
    EXPECT_TRUE(Morvane::AssetBundleLoader::OverrideDownloadAssetBundleBaseURL("dl/shop"));
    ASSERT_TRUE(Morvane::AssetBundleLoader::RegisteredCatalog());
    EXPECT_TRUE(Morvane::AssetBundleLoader::RegisteredCatalog()->GetRecord("dl/shop"));
    auto held = DownloadedAssetSet::CreateFromJson(ReadFile(Persistent("downloaded.json")));
    ASSERT_TRUE(held);
    EXPECT_TRUE(held->ContainsAsset("dl/shop"));
    EXPECT_TRUE(held->ContainsTerm("ToyShop#Always##0"));

    // Everything held now: the callback runs before the call returns.
    calls = 0;
    EXPECT_EQ(AssetBundleDLController::CheckStartAssetBundleDownloadUI(Timing::ToyShop, [&] { ++calls; }), Result::Unnecessary);
    EXPECT_EQ(calls, 1);
    // A timing without terms has nothing to fetch either.
    EXPECT_EQ(AssetBundleDLController::CheckStartAssetBundleDownloadUI(Timing::DiscGame, [&] { ++calls; }), Result::Unnecessary);
    // The count was not reset after the previous call, so a second immediate callback brings it
    // from 1 to 2.
    EXPECT_EQ(calls, 2);
}

TEST_F(InGameRequestTest, TooLittleStorageReportsStorageErrorAndNeverCallsBack) {
    // dl/walk needs 4000 bytes, so 1000 free bytes cannot hold it. The limit is set after SetUp,
    // which leaves the boot download unaffected.
    engine::Storage::SetAvailableBytes(1000);
    std::vector<std::string> shown;
    // The listener gets only a weak pointer to this token, so the local has to stay alive for as
    // long as dialogs are to be recorded.
    auto token = std::make_shared<int>(0);
    Morvane::EventNotifier::AddListener(Morvane::EventNotifier::Type::UI_DispPopUpDialog,
                                        Morvane::EventNotifier::WeakDelegate::Bind(std::weak_ptr<int>(token), [&](const std::any& a) {
                                            shown.push_back(std::any_cast<std::string>(a));
                                        }));
    int calls = 0;
    EXPECT_EQ(AssetBundleDLController::SimulateCheckStartAssetBundleDownloadUI(Timing::Walkway), Result::StorageError);
    EXPECT_EQ(AssetBundleDLController::CheckStartAssetBundleDownloadUI(Timing::Walkway, [&] { ++calls; }), Result::StorageError);
    // The simulated check and the real one raise one dialog each.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_NE(shown[0].find("1GB"), std::string::npos) << shown[0];
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_EQ(calls, 0);
    // A refused request must not stay reserved, or it would start on a later frame.
    EXPECT_EQ(Machine()->ReservedTiming(), Timing::Never);

    // Storage is still at 1000 bytes: the extra true argument alone turns the same shortage from
    // StorageError into BeganDownload.
    EXPECT_EQ(AssetBundleDLController::SimulateCheckStartAssetBundleDownloadUI(Timing::Walkway, true), Result::BeganDownload);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(AssetBundleDLController::CheckStartAssetBundleDownloadUI(Timing::Walkway, [&] { ++calls; }, true), Result::BeganDownload);
    ASSERT_TRUE(RunUntil([&] { return calls > 0 && Idle(); }));
    EXPECT_EQ(calls, 1);
}

TEST_F(InGameRequestTest, ASecondRequestWhileOneRunsKeepsBothCallbacks) {
    std::vector<std::string> order;
    EXPECT_EQ(AssetBundleDLController::CheckStartAssetBundleDownloadUI(Timing::ToyShop, [&] { order.push_back("shop"); }),
              Result::BeganDownload);
    EXPECT_EQ(AssetBundleDLController::CheckStartAssetBundleDownloadUI(Timing::Walkway, [&] { order.push_back("walk"); }),
              Result::BeganDownload);
    ASSERT_TRUE(RunUntil([&] { return order.size() == 2 && Idle(); }));
    for (int i = 0; i < 10; ++i) Frame();
    // Comparing the whole list checks the request order and also that neither callback ran twice,
    // since a repeat would make it longer.
    EXPECT_EQ(order, (std::vector<std::string>{"shop", "walk"}));
    EXPECT_EQ(Downloaded("dl/walk").size(), 4000u);
}

TEST_F(InGameRequestTest, TheTitlesSecondBootPassDrawsItsScreenAtTheGivenOrderOnce) {
    bool done = false;
    AssetBundleDLController::StartBootAssetBundleDownloadUI(2001, [&] { done = true; });
    std::vector<int> orders;
    ASSERT_TRUE(RunUntil([&] {
        if (auto* ui = UI()) {
            int order = ui->GetComponent<engine::Canvas>()->sortingOrder();
            // Stores an order only when it changes, so many frames at 2001 leave one entry, while
            // 2001, 5, 2001 would leave three.
            if (orders.empty() || orders.back() != order) orders.push_back(order);
        }
        return done && Idle();
    }));
    EXPECT_EQ(orders, (std::vector<int>{2001}));
    bool shop = false;
    AssetBundleDLController::CheckStartAssetBundleDownloadUI(Timing::ToyShop, [&] { shop = true; });
    ASSERT_TRUE(RunUntil([&] {
        if (auto* ui = UI()) orders.push_back(ui->GetComponent<engine::Canvas>()->sortingOrder());
        return shop && Idle();
    }));
    // The boot pass left one entry, so a second one proves that the shop request drew a screen of
    // its own.
    ASSERT_GT(orders.size(), 1u);
    EXPECT_NE(orders.back(), 2001);  // the template's own order again
}

TEST_F(InGameRequestTest, AfterTheCacheClearTheNextBootFetchesWhatTheTermsOpenedAgain) {
    int calls = 0;
    AssetBundleDLController::CheckStartAssetBundleDownloadUI(Timing::ToyShop, [&] { ++calls; });
    ASSERT_TRUE(RunUntil([&] { return calls > 0 && Idle(); }));
    // The clear empties the list of held packages but keeps the opened terms, which is how the
    // next boot knows that dl/shop is wanted again.
    Morvane::DownloadAssetBundleUtils::DeleteAllCache({});
    EXPECT_FALSE(Exists(Persistent("AssetBundle/dl/shop")));
    // dl/shop was already requested once above, so the check below compares against this count
    // instead of a fixed number.
    const int before = server->Requests(ServerPath("dl/shop"));
    bool done = false;
    AssetBundleDLController::StartBootAssetBundleDownloadUI(-1, [&] { done = true; });
    ASSERT_TRUE(RunUntil([&] { return done && Idle(); }));
    EXPECT_EQ(server->Requests(ServerPath("dl/shop")), before + 1);
    EXPECT_EQ(Downloaded("dl/shop").size(), 3000u);
    EXPECT_EQ(Downloaded("dl/boot").size(), 2000u);
    EXPECT_FALSE(Exists(Persistent("AssetBundle/dl/walk")));  // never opened
}

TEST_F(InGameRequestTest, ABootPassAskedWhileAJobIsReservedOrRunningWaitsBehindIt) {
    // RunUntil polls one of these per round to choose the moment of the boot request: the first
    // holds at once, the second only when the job has reached its update state.
    const std::function<bool()> askWhen[] = {
        [] { return true; },  // still only reserved
        [this] { return Machine()->StateInt() == static_cast<int>(AssetBundleDLFSMState::AssetBundleUpdate); },
    };
    // Each round needs a package that is not held yet; asking for ToyShop twice would give
    // Unnecessary in the second round.
    const Timing timings[] = {Timing::ToyShop, Timing::Walkway};
    for (size_t i = 0; i < std::size(askWhen); ++i) {
        std::vector<std::string> order;
        ASSERT_EQ(AssetBundleDLController::CheckStartAssetBundleDownloadUI(timings[i], [&] { order.push_back("job"); }),
                  Result::BeganDownload);
        ASSERT_TRUE(RunUntil(askWhen[i])) << i;
        AssetBundleDLController::StartBootAssetBundleDownloadUI(2001, [&] { order.push_back("boot"); });
        ASSERT_TRUE(RunUntil([&] { return order.size() == 2 && Idle(); })) << i;
        for (int f = 0; f < 10; ++f) Frame();
        EXPECT_EQ(order, (std::vector<std::string>{"job", "boot"})) << i;
    }
    // Both jobs' files were recorded as held.
    auto held = DownloadedAssetSet::CreateFromJson(ReadFile(Persistent("downloaded.json")));
    ASSERT_TRUE(held);
    EXPECT_TRUE(held->ContainsAsset("dl/shop"));
    EXPECT_TRUE(held->ContainsAsset("dl/walk"));
    EXPECT_EQ(Downloaded("dl/walk").size(), 4000u);
}
