/*
 * Connects advert requests to the answers of the advert service. The static show calls store a
 * callback in one file-level record and then ask the service to play; the component's listener
 * passes the finish to OnAdsDidFinish, which picks the callback by placement id. Update measures
 * the waits, and EndPending closes them when no answer can be expected. The record is not tied to
 * a component instance, so a show may be requested from anywhere.
 */
#include "core/CAdService.h"

#include "engine/DebugLogManager.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/Time.h"

namespace Morvane {

using engine::AdvertService;

namespace {

struct Pending {
    std::function<void()> m_OnCloseVideoAd;
    std::function<void(bool)> m_OnEndRewardVideo;
    float videoWaited = 0.0f;  // real seconds since each show
    float rewardedWaited = 0.0f;
};

Pending g_pending;

float AnswerLimit() {
    return static_cast<float>(engine::Settings::GetAmount("adverts.answer_timeout_seconds", 120.0));
}

}  // namespace

std::string CAdService::GameID() { return engine::Settings::GetString("adverts.game_id", ""); }

void CAdService::Initialize() {
    FN_FAIL_COND(!AdvertService::IsSupported(), "adverts are not supported on this device");
    AdvertService::Initialize(GameID(), IsTestMode());
}

void CAdService::ShowVideoAd(std::function<void()> endAction) {
    if (!AdvertService::IsReady()) {  // the service's default placement speaks for all
        if (endAction) endAction();
        return;
    }
    // Stored before Show, so that a finish reported during that call would already find its
    // callback. The wait restarts from zero for the new show.
    g_pending.m_OnCloseVideoAd = std::move(endAction);
    g_pending.videoWaited = 0.0f;
    AdvertService::Show(m_VideoPlacementId);
}

void CAdService::ShowRewardedVideoAd(std::function<void(bool)> endAction) {
    if (!AdvertService::IsReady()) {
        // Nothing was stored yet, so an earlier rewarded callback stays pending.
        if (endAction) endAction(false);
        return;
    }
    g_pending.m_OnEndRewardVideo = std::move(endAction);
    g_pending.rewardedWaited = 0.0f;
    AdvertService::Show(m_RewardedVideoPlacementId);
}

void CAdService::ShowBannerAd() {
    if (AdvertService::IsBannerLoaded()) AdvertService::ShowBanner(m_BannerPlacementId);
}

void CAdService::HideBannerAd() {
    if (AdvertService::IsBannerLoaded()) AdvertService::HideBanner();
}

bool CAdService::HasPendingVideo() { return static_cast<bool>(g_pending.m_OnCloseVideoAd); }
bool CAdService::HasPendingRewardedVideo() { return static_cast<bool>(g_pending.m_OnEndRewardVideo); }

void CAdService::Awake() { Initialize(); }

void CAdService::OnEnable() {
    // The handlers capture `this`, so OnDisable must remove the listener by this id.
    _listenerId = AdvertService::AddListener(AdvertService::Listener{
        [this](const std::string& p) { OnAdsReady(p); },
        [this](const std::string& m) { OnAdsDidError(m); },
        [this](const std::string& p) { OnAdsDidStart(p); },
        [this](const std::string& p, AdvertService::ShowResult r) { OnAdsDidFinish(p, r); }});
}

void CAdService::OnDisable() {
    AdvertService::RemoveListener(_listenerId);
    _listenerId = 0;
    // Without a listener no finish can arrive: end the waits now.
    EndPending("the advert object was disabled");
}

void CAdService::Start() { _bannerSetup = StartRoutine(SetupBannerAd()); }

// Waits on the banner's own placement, while the video shows ask about the default one.
engine::Routine CAdService::SetupBannerAd() {
    while (!AdvertService::IsReady(m_BannerPlacementId)) co_await engine::WaitSeconds(BannerPollSeconds);
    AdvertService::SetBannerPosition(AdvertService::BannerPosition::BottomCenter);
    AdvertService::LoadBanner(m_BannerPlacementId);
}

void CAdService::Update() {
    // Unscaled time keeps the limit running while game time is slowed or stopped.
    const float realDeltaTime = engine::Time::unscaledDeltaTime();
    if (HasPendingVideo()) g_pending.videoWaited += realDeltaTime;
    if (HasPendingRewardedVideo()) g_pending.rewardedWaited += realDeltaTime;
    // Either wait passing the limit ends both kinds: with the default of 120, a video at 121 s
    // also ends a rewarded wait of 5 s.
    if (g_pending.videoWaited > AnswerLimit() || g_pending.rewardedWaited > AnswerLimit())
        EndPending("the advert service did not answer in time");
}

void CAdService::OnAdsReady(const std::string&) {}
void CAdService::OnAdsDidStart(const std::string&) {}

// An error is just logged; a pending callback stays until a finish, the time limit or a disable.
void CAdService::OnAdsDidError(const std::string& message) {
    const std::string line = std::string("OnAdsDidError") + " : " + message;
    engine::Log::Error(line);
    DebugLogManager::addLog("OnAdsDidError", line, -1.0f, DebugLogManager::logType::error);
}

void CAdService::OnAdsDidFinish(const std::string& placementId,
                                AdvertService::ShowResult showResult) {
    if (placementId == m_VideoPlacementId) {
        auto call = std::move(g_pending.m_OnCloseVideoAd);
        // Cleared before the call, because a moved-from std::function has no guaranteed state and
        // the callback may itself start a new show, whose callback must survive.
        g_pending.m_OnCloseVideoAd = nullptr;
        if (call) call();
    } else if (placementId == m_RewardedVideoPlacementId) {
        auto call = std::move(g_pending.m_OnEndRewardVideo);
        g_pending.m_OnEndRewardVideo = nullptr;
        // Any result other than Finished counts as not watched.
        if (call) call(showResult == AdvertService::ShowResult::Finished);
    }
}

void CAdService::EndPending(const char* why) {
    // Keeps a disable with nothing pending from logging a warning.
    if (!HasPendingVideo() && !HasPendingRewardedVideo()) return;
    engine::Log::Warning(std::string("advert wait ended: ") + why);
    auto video = std::move(g_pending.m_OnCloseVideoAd);
    auto rewarded = std::move(g_pending.m_OnEndRewardVideo);
    // Both callbacks are taken out and the record reset before either runs, so a show started
    // inside one of them is kept.
    g_pending = Pending{};
    if (video) video();
    if (rewarded) rewarded(false);
}

// Drops the pending callbacks without calling them.
void CAdService::Reset() { g_pending = Pending{}; }

}  // namespace Morvane
