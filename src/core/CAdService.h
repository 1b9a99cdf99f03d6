#pragma once
// The game's bridge to the advertising service: an interstitial video after a photo is saved,
// rewarded videos where watching earns something, and a banner that is loaded but never shown
// by any screen. Callers use the static operations; the pending callbacks are static too, one
// of each kind (a new show of a kind replaces the pending one).
//
// The rule that matters: every show ends in exactly one callback. A placement that cannot be
// shown calls back at once (false for the rewarded video); a finish calls back once; and a
// wait never hangs: if the object is disabled, or the service has not answered within
// "adverts.answer_timeout_seconds" (default 120) of real time, the pending callbacks are
// called as not watched.
#include <functional>
#include <string>

#include "engine/AdvertService.h"
#include "engine/Component.h"
#include "engine/Routine.h"

namespace Morvane {

class CAdService : public engine::Behaviour {
public:
    static constexpr const char* m_BannerPlacementId = "banner";
    static constexpr const char* m_VideoPlacementId = "video";
    static constexpr const char* m_RewardedVideoPlacementId = "rewardedVideo";
    static constexpr float BannerPollSeconds = 0.5f;

    // The service's game id, a deployment setting ("adverts.game_id").
    static std::string GameID();
    static bool IsTestMode() { return false; }

    static void Initialize();
    static void ShowVideoAd(std::function<void()> endAction);
    static void ShowRewardedVideoAd(std::function<void(bool)> endAction);
    static void ShowBannerAd();
    static void HideBannerAd();

    static bool HasPendingVideo();
    static bool HasPendingRewardedVideo();

    // Asks for the banner every 0.5 s until it is ready, then loads it (hidden).
    static engine::Routine SetupBannerAd();
    bool BannerSetupRunning() const { return _bannerSetup.IsRunning(); }

    // Listener handlers.
    void OnAdsReady(const std::string& placementId);
    void OnAdsDidError(const std::string& message);
    void OnAdsDidStart(const std::string& placementId);
    void OnAdsDidFinish(const std::string& placementId, engine::AdvertService::ShowResult showResult);

    // Back to no pending callbacks (tests).
    static void Reset();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;  // the answer limit, on real time

private:
    static void EndPending(const char* why);

    int _listenerId = 0;
    engine::RoutineHandle _bannerSetup;
};

}  // namespace Morvane
