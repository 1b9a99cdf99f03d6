/*
 * Drives CAdService against an AdvertService whose answers are scripted with SetReady and
 * SetResult, and checks when the show callbacks run and with what outcome. A case adjusts the
 * settings, brings the component into the scene, starts a show, and then ticks frames, calls
 * OnAdsDidFinish itself or takes the object away to end the wait. Callbacks append a word to
 * calls, so both their order and their number can be compared.
 */
#include <gtest/gtest.h>


#include "core/CAdService.h"
#include "engine/DebugLogManager.h"
#include "engine/AdvertService.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Settings.h"

using namespace Morvane;
using engine::AdvertService;

namespace {

class CAdServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Shows are requested through static functions, so a wait left by an earlier case could
        // otherwise carry over into this one.
        CAdService::Reset();
        engine::Settings::Set("adverts.game_id", "3141592");
        // At the default step of 0.25 s an advert of this length takes four frames.
        engine::Settings::Set("adverts.show_seconds", 1.0);
    }
    // A case may end with a wait still open, and its callback captures this fixture, so the wait
    // has to go before the fixture does.
    void TearDown() override { CAdService::Reset(); }

    // The advert object arrives with the scene: awake and enabled now, started next frame.
    void Bring() { ad = engine::GameObject::Create("CAdService")->AddComponent<CAdService>(); }
    // 0.25 is exact in binary, so eight steps add up to exactly 2.0 and a case can stop right on a
    // time limit.
    void Frames(int count, float dt = 0.25f) {
        for (int i = 0; i < count; ++i) engine::Engine::Tick(dt);
    }

    // Null until the first Bring. Destroying the object does not clear it, so it must not be used
    // between a DestroyImmediate and the next Bring.
    CAdService* ad = nullptr;
    std::vector<std::string> calls;
    std::function<void(bool)> Rewarded() {
        return [this](bool watched) { calls.push_back(watched ? "watched" : "not watched"); };
    }
    std::function<void()> Video() {
        return [this] { calls.push_back("closed"); };
    }
};

}  // namespace

TEST_F(CAdServiceTest, InitialisesWithTheGameIdFromTheSettings) {
    Bring();
    EXPECT_TRUE(AdvertService::IsInitialized());
    EXPECT_EQ(AdvertService::GameId(), "3141592");
}

TEST_F(CAdServiceTest, UnsupportedDeviceLogsOnceAndEveryShowCallsBackAtOnce) {
    engine::Settings::Set("adverts.supported", false);
    // Capturing has to start before Bring, because the message is written while the component is
    // being added and no frame is ticked here.
    engine::LogCapture log;
    Bring();
    EXPECT_EQ(log.Count("not supported"), 1);
    CAdService::ShowRewardedVideoAd(Rewarded());
    CAdService::ShowVideoAd(Video());
    // A null callback is accepted and adds nothing, which is why two entries are expected after
    // three shows.
    CAdService::ShowVideoAd(nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"not watched", "closed"}));
    EXPECT_FALSE(CAdService::HasPendingVideo());
    EXPECT_FALSE(CAdService::HasPendingRewardedVideo());
}

TEST_F(CAdServiceTest, RewardedCallbackFollowsTheResultOnce) {
    struct Case {
        const char* result;
        const char* callback;
    };
    for (const Case& c : {Case{"finished", "watched"}, Case{"skipped", "not watched"},
                          Case{"failed", "not watched"}}) {
        AdvertService::Reset();
        calls.clear();
        // The previous round's component must be gone before the next one arrives, or two of them
        // would be present for one show. In the first round ad is still null.
        if (ad != nullptr) engine::Object::DestroyImmediate(ad->gameObject());
        Bring();
        AdvertService::SetResult("rewardedVideo", c.result);
        CAdService::ShowRewardedVideoAd(Rewarded());
        EXPECT_TRUE(calls.empty()) << "called back before the advert ended";
        // Four frames of 0.25 s make up the 1.0 s show time.
        Frames(4);
        EXPECT_EQ(calls, std::vector<std::string>{c.callback}) << c.result;
        // A second finish notification finds nothing pending.
        ad->OnAdsDidFinish("rewardedVideo", AdvertService::ShowResult::Finished);
        // The late notification says Finished even in the skipped and failed rounds, so a second
        // entry would show up as a wrongly granted "watched".
        EXPECT_EQ(calls.size(), 1u);
    }
}

TEST_F(CAdServiceTest, VideoCallbackRunsWhateverTheResultAndOtherPlacementsCallNothing) {
    Bring();
    AdvertService::SetResult("video", "skipped");
    CAdService::ShowVideoAd(Video());
    CAdService::ShowRewardedVideoAd(Rewarded());
    // The notifications are made by hand and no frame is ticked, so the scripted result plays no
    // part in ending these waits.
    ad->OnAdsDidFinish("banner", AdvertService::ShowResult::Finished);
    EXPECT_TRUE(calls.empty());
    ad->OnAdsDidFinish("video", AdvertService::ShowResult::Skipped);
    EXPECT_EQ(calls, std::vector<std::string>{"closed"});
    EXPECT_TRUE(CAdService::HasPendingRewardedVideo());
}

// Readiness is the default placement's: with it ready the show is tried even when the shown
// placement is not, and the failed show ends the wait as not watched.
TEST_F(CAdServiceTest, ReadinessIsTheDefaultPlacementsAndAFailedShowEndsTheWait) {
    Bring();
    AdvertService::SetReady("rewardedVideo", false);  // the default placement stays ready
    CAdService::ShowRewardedVideoAd(Rewarded());
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(AdvertService::ShownPlacements(), std::vector<std::string>{"rewardedVideo"});
    // The failure is reported on a frame and not from within the show call, hence the empty list
    // above.
    Frames(1);
    EXPECT_EQ(calls, std::vector<std::string>{"not watched"});
    EXPECT_FALSE(CAdService::HasPendingRewardedVideo());
}

TEST_F(CAdServiceTest, WaitsEndWhenTheServiceNeverAnswersOrTheObjectGoes) {
    engine::Settings::Set("adverts.answer_timeout_seconds", 2.0);
    Bring();
    // With "none" the service stays silent, which leaves the timeout as the way out of the wait.
    AdvertService::SetResult("rewardedVideo", "none");
    CAdService::ShowRewardedVideoAd(Rewarded());
    Frames(8);  // exactly the limit: still waiting
    EXPECT_TRUE(calls.empty());
    // The ninth frame brings the wait to 2.25 s, past the limit of 2.0.
    Frames(1);
    EXPECT_EQ(calls, std::vector<std::string>{"not watched"});

    calls.clear();
    AdvertService::SetResult("video", "none");
    CAdService::ShowVideoAd(Video());
    // Disabling ends the wait at once, without a frame, and also takes the component off the
    // service's listeners.
    ad->enabled(false);
    EXPECT_EQ(calls, std::vector<std::string>{"closed"});
    EXPECT_EQ(AdvertService::ListenerCount(), 0);

    calls.clear();
    ad->enabled(true);
    AdvertService::SetResult("rewardedVideo", "none");
    CAdService::ShowRewardedVideoAd(Rewarded());
    engine::Object::DestroyImmediate(ad->gameObject());
    EXPECT_EQ(calls, std::vector<std::string>{"not watched"});
}

TEST_F(CAdServiceTest, ErrorsAreLoggedAndShownWithoutEndingAWait) {
    DebugLogManager& screenLog = *engine::GameObject::Create("DebugLog")->AddComponent<DebugLogManager>();
    Bring();
    AdvertService::SetResult("rewardedVideo", "none");
    CAdService::ShowRewardedVideoAd(Rewarded());
    engine::LogCapture log;
    ad->OnAdsDidError("no fill");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "OnAdsDidError : no fill"));
    // An ASSERT, because the next lines index the first entry.
    ASSERT_EQ(screenLog.log().size(), 1u);
    EXPECT_EQ(screenLog.log()[0].tag, "OnAdsDidError");
    EXPECT_EQ(screenLog.log()[0].type, DebugLogManager::logType::error);
    EXPECT_TRUE(calls.empty());
}

TEST_F(CAdServiceTest, BannerIsPolledEveryHalfSecondThenLoadedHidden) {
    // Set before Bring, so that the first check finds the banner not ready.
    AdvertService::SetReady("banner", false);
    Bring();
    Frames(1, 0.1f);  // started: first check, not ready
    EXPECT_TRUE(ad->BannerSetupRunning());
    Frames(2, 0.1f);
    AdvertService::SetReady("banner", true);
    Frames(1, 0.1f);
    EXPECT_FALSE(AdvertService::IsBannerLoaded()) << "asked again before 0.5 s had passed";
    int frames = 0;
    // By now 0.3 s have passed since the first check, so the next is due about two frames on. The
    // bounds of 1 to 3 leave room for rounding in sums of 0.1f, and the cap of 10 turns a banner
    // that never loads into a failure instead of an endless loop.
    while (!AdvertService::IsBannerLoaded() && frames < 10) {
        Frames(1, 0.1f);
        ++frames;
    }
    EXPECT_GE(frames, 1);
    EXPECT_LE(frames, 3);
    EXPECT_FALSE(ad->BannerSetupRunning());
    EXPECT_FALSE(AdvertService::IsBannerVisible());
    CAdService::ShowBannerAd();
    EXPECT_TRUE(AdvertService::IsBannerVisible());
    CAdService::HideBannerAd();
    EXPECT_FALSE(AdvertService::IsBannerVisible());
}
