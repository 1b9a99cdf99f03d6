/*
 * Drives the static advert, notification and permission services the way game code does and checks
 * what a caller can observe. The tests choose device behaviour through Settings or the services'
 * own setters, make a request, then move time on with a service tick or an engine tick and compare
 * the outcome. Advert callbacks and application events are gathered as strings in order of
 * arrival, so one comparison covers both content and sequence. The services and the settings are
 * shared static state, so the order of Set, Initialize and Show calls inside a test matters.
 */
#include <gtest/gtest.h>

#include "engine/AdvertService.h"
#include "engine/Time.h"
#include "engine/NotificationPlugin.h"
#include "engine/PermissionService.h"
#include "engine/Settings.h"

using namespace engine;
using Result = AdvertService::ShowResult;

namespace {

// Registers itself as a listener on construction and turns each callback into one line of text.
// The callbacks capture this, so the object must stay where it was built and must not be copied;
// the destructor removes the listener before the captured vector goes away.
struct Heard {
    std::vector<std::string> lines;
    int id = 0;
    Heard() {
        id = AdvertService::AddListener(AdvertService::Listener{
            [this](const std::string& p) { lines.push_back("ready " + p); },
            [this](const std::string& m) { lines.push_back("error " + m); },
            [this](const std::string& p) { lines.push_back("start " + p); },
            [this](const std::string& p, Result r) {
                // The result is written as the number behind the enum, so reordering ShowResult
                // changes the expected strings: a configured "skipped" reads as 1 and "failed" as
                // 0.
                lines.push_back("finish " + p + " " + std::to_string(static_cast<int>(r)));
            }});
    }
    ~Heard() { AdvertService::RemoveListener(id); }
};

}  // namespace

TEST(AdvertService, ShowPlaysForItsTimeThenReportsTheConfiguredResult) {
    Settings::Set("adverts.show_seconds", 2.0);
    Settings::Set("adverts.result.rewardedVideo", "skipped");
    AdvertService::Initialize("1234567", false);
    // Listening begins after Initialize, so nothing that Initialize itself might report can enter
    // the list compared below.
    Heard heard;
    AdvertService::Show("rewardedVideo");
    AdvertService::Tick(1.5f);
    EXPECT_TRUE(AdvertService::IsShowing());
    // 1.5 + 0.5 reaches the configured 2.0 seconds exactly, and that is enough to end the advert:
    // the limit is inclusive.
    AdvertService::Tick(0.5f);
    EXPECT_FALSE(AdvertService::IsShowing());
    // SetResult chooses the outcome from code where the first advert took it from a setting; it
    // has to precede the Show it is meant for.
    AdvertService::SetResult("video", "failed");
    AdvertService::Show("video");
    AdvertService::Tick(2.0f);
    EXPECT_EQ(heard.lines, (std::vector<std::string>{"start rewardedVideo", "finish rewardedVideo 1",
                                                     "start video", "finish video 0"}));
    EXPECT_EQ(AdvertService::ShownPlacements(), (std::vector<std::string>{"rewardedVideo", "video"}));
}

TEST(AdvertService, ReadinessUnsupportedDevicesAndSilentServices) {
    EXPECT_FALSE(AdvertService::IsReady());  // not initialised
    Settings::Set("adverts.supported", false);
    AdvertService::Initialize("1", false);
    // An unsupported device leaves the service uninitialised, yet the failed attempt does not
    // block a later Initialize once support is switched on.
    EXPECT_FALSE(AdvertService::IsInitialized());
    Settings::Set("adverts.supported", true);
    AdvertService::Initialize("1", false);
    Heard heard;
    AdvertService::SetReady("rewardedVideo", false);
    EXPECT_TRUE(AdvertService::IsReady());  // the default placement is "video"
    EXPECT_FALSE(AdvertService::IsReady("rewardedVideo"));
    // Showing a placement that is not ready still completes the callback sequence: an error line,
    // then a finish with result 0, and no start line. A caller waiting for finish is therefore
    // released.
    AdvertService::Show("rewardedVideo");
    AdvertService::Tick(0.0f);
    // The result "none" produces a start but no finish, so the advert still counts as showing
    // after 1000 seconds.
    AdvertService::SetResult("video", "none");
    AdvertService::Show("video");
    AdvertService::Tick(1000.0f);
    EXPECT_TRUE(AdvertService::IsShowing()) << "a service that never answers";
    EXPECT_EQ(heard.lines, (std::vector<std::string>{"error placement rewardedVideo is not ready",
                                                     "finish rewardedVideo 0", "start video"}));
}

TEST(AdvertService, BannerLoadsOnlyWhenReadyAndShowsOnlyWhenLoaded) {
    AdvertService::Initialize("1", false);
    // Nothing has been loaded yet, so this call must leave the banner hidden.
    AdvertService::ShowBanner("banner");
    EXPECT_FALSE(AdvertService::IsBannerVisible());
    AdvertService::SetReady("banner", false);
    AdvertService::LoadBanner("banner");
    EXPECT_FALSE(AdvertService::IsBannerLoaded());
    AdvertService::SetReady("banner", true);
    // Becoming ready does not revive the earlier refused load; the test asks again before it shows
    // the banner.
    AdvertService::LoadBanner("banner");
    AdvertService::ShowBanner("banner");
    EXPECT_TRUE(AdvertService::IsBannerVisible());
    AdvertService::HideBanner();
    EXPECT_FALSE(AdvertService::IsBannerVisible());
    // Hiding affects visibility only; the loaded banner is kept.
    EXPECT_TRUE(AdvertService::IsBannerLoaded());
}

TEST(NotificationPlugin, RegistrationsAreObservableAndReplacedById) {
    const std::string cls = "jp.example.LocalNotification";
    EXPECT_FALSE(NotificationPlugin::LNInitialize(""));
    EXPECT_TRUE(NotificationPlugin::LNInitialize(cls));
    EXPECT_TRUE(NotificationPlugin::LNRegisterNotification(cls, 1, "t", "m", 5));
    // Id 1 is used again, so this replaces the first entry: one notification remains, with title
    // "t2" and 5400 seconds.
    EXPECT_TRUE(NotificationPlugin::LNRegisterNotification(cls, 1, "t2", "m2", 5400));
    ASSERT_EQ(NotificationPlugin::Scheduled().size(), 1u);
    EXPECT_EQ(NotificationPlugin::Scheduled()[0].title, "t2");
    EXPECT_EQ(NotificationPlugin::Scheduled()[0].seconds, 5400);
    EXPECT_TRUE(NotificationPlugin::LNUnregisterNotification(cls, 1));
    EXPECT_TRUE(NotificationPlugin::Scheduled().empty());
    // The answer is an optional with three outcomes: an empty class name gives no value at all,
    // which differs from a known "disabled". An empty optional does not compare equal to false, so
    // the last check proves that a real answer came back.
    EXPECT_EQ(NotificationPlugin::LNIsEnable(""), std::nullopt);
    Settings::Set("notifications.enabled", false);
    EXPECT_EQ(NotificationPlugin::LNIsEnable(cls), false);
}

TEST(PermissionService, PoliciesFollowTheDevicesRules) {
    // The state expected around one request: whether it opened a dialog, then the permission check
    // once that dialog is answered (0 granted, -1 denied, as on Android), and whether a rationale
    // should be shown.
    struct Step {
        bool dialog;
        int check;
        bool rationale;
    };
    struct Case {
        std::string policy;
        std::vector<Step> afterEachRequest;  // before the first request: never asked
        bool grantedAtStart;
    };
    // Each row lists successive requests. For "refuse", the first dialog is denied and a rationale
    // is advised, the second is denied and the advice ends, and the third request opens no dialog.
    // "refuse_once" differs at the second request, which is granted.
    const std::vector<Case> cases = {
        {"granted", {{false, 0, false}}, true},
        {"grant", {{true, 0, false}, {false, 0, false}}, false},
        {"refuse", {{true, -1, true}, {true, -1, false}, {false, -1, false}}, false},
        {"refuse_once", {{true, -1, true}, {true, 0, false}}, false},
        {"blocked", {{false, -1, false}}, false},
    };
    const std::string camera = "android.permission.CAMERA";
    for (const Case& c : cases) {
        // Request history affects the outcome, so it is cleared before each policy; otherwise one
        // row's refusals would count towards the next.
        PermissionService::Reset();
        // The settings key carries just the last part of the permission name, while the service
        // calls take the full Android name.
        Settings::Set("permissions.CAMERA", c.policy);
        EXPECT_EQ(PermissionService::HasUserAuthorizedPermission(camera), c.grantedAtStart) << c.policy;
        EXPECT_FALSE(PermissionService::ShouldShowRequestPermissionRationale(camera)) << c.policy;
        int n = 0;
        for (const Step& s : c.afterEachRequest) {
            PermissionService::RequestUserPermission(camera);
            // This must be read before TakeDialogAnswer, which settles the pending dialog. That
            // call is made even when no dialog opened, and must then leave the check as the row
            // states.
            EXPECT_EQ(PermissionService::DialogOpen(), s.dialog) << c.policy << " request " << n;
            PermissionService::TakeDialogAnswer();
            EXPECT_EQ(PermissionService::CheckSelfPermission(camera), s.check) << c.policy << " request " << n;
            EXPECT_EQ(PermissionService::ShouldShowRequestPermissionRationale(camera), s.rationale)
                << c.policy << " request " << n;
            ++n;
        }
    }
    PermissionService::SetPolicy("android.permission.RECORD_AUDIO", "granted");
    EXPECT_TRUE(PermissionService::HasUserAuthorizedPermission("android.permission.RECORD_AUDIO"));
    EXPECT_FALSE(PermissionService::HasUserAuthorizedPermission(""));
}

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace {

// Records pause and focus callbacks in one list, so their relative order can be compared as well
// as their number.
class AppEvents : public Behaviour {
public:
    std::vector<std::string> heard;

protected:
    void OnApplicationPause(bool paused) override { heard.push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { heard.push_back(focused ? "focus" : "focus lost"); }
};

}  // namespace

TEST(PermissionService, TheSystemDialogPausesTheAppForOneRoundTrip) {
    auto* events = GameObject::Create("app")->AddComponent<AppEvents>();
    Engine::Tick();
    PermissionService::RequestUserPermission("android.permission.CAMERA");
    // The request alone sends nothing; the whole round trip, from losing focus to regaining it,
    // happens inside the next engine tick, which also closes the dialog.
    EXPECT_TRUE(events->heard.empty());
    Engine::Tick();
    EXPECT_EQ(events->heard, (std::vector<std::string>{"focus lost", "pause", "resume", "focus"}));
    EXPECT_FALSE(PermissionService::DialogOpen());
    Engine::Tick();
    EXPECT_EQ(events->heard.size(), 4u);
}

TEST(AdvertService, AdvertsAdvanceWithTheFramesRealTime) {
    Settings::Set("adverts.show_seconds", 1.0);
    AdvertService::Initialize("1", false);
    AdvertService::Show("video");
    Time::timeScale(0.0f);  // a paused game still plays its advert
    // Three ticks of 0.25 give 0.75 of the 1.0 second needed, and the fourth completes it. With
    // the time scale at zero, scaled time would never get there.
    for (int i = 0; i < 3; ++i) Engine::Tick(0.25f);
    EXPECT_TRUE(AdvertService::IsShowing());
    Engine::Tick(0.25f);
    EXPECT_FALSE(AdvertService::IsShowing());
    // The time scale is global, so it is put back for whatever runs next in the process.
    Time::timeScale(1.0f);
}
