#pragma once
// The platform's advertising service, played out on the device: showing a placement "plays"
// it for a set time (setting "adverts.show_seconds", default 3, real seconds advanced by
// Tick) and then reports finished, skipped or failed (setting "adverts.result.<placement>",
// default "finished", or SetResult). "none" models a service that never answers. Readiness per
// placement comes from "adverts.ready.<placement>" (default true) or SetReady; the query
// without a placement asks the default placement ("adverts.default_placement", default "video").
// Listeners hear ready, error, start and finish notifications, always on the main thread.
#include <functional>
#include <string>
#include <vector>

namespace engine {

class AdvertService {
public:
    enum class ShowResult { Failed, Skipped, Finished };
    enum class BannerPosition { BottomCenter, TopCenter };

    struct Listener {
        std::function<void(const std::string& placement)> OnAdsReady;
        std::function<void(const std::string& message)> OnAdsDidError;
        std::function<void(const std::string& placement)> OnAdsDidStart;
        std::function<void(const std::string& placement, ShowResult result)> OnAdsDidFinish;
    };

    // False when the setting "adverts.supported" is false (a device without adverts).
    static bool IsSupported();
    static void Initialize(const std::string& gameId, bool testMode);
    static bool IsInitialized();
    static std::string GameId();

    static bool IsReady();
    static bool IsReady(const std::string& placement);
    // Starts showing a placement; an uninitialised service or an unready placement reports an
    // error and a failed finish on the next Tick.
    static void Show(const std::string& placement);
    static bool IsShowing();

    static void SetBannerPosition(BannerPosition position);
    static void LoadBanner(const std::string& placement);
    static void ShowBanner(const std::string& placement);
    static void HideBanner();
    static bool IsBannerLoaded();
    static bool IsBannerVisible();
    static BannerPosition GetBannerPosition();

    static int AddListener(Listener listener);
    static void RemoveListener(int id);
    static int ListenerCount();

    // Advances the advert on show by real seconds; delivers its finish when its time is up.
    // Once initialised, the frame loop calls it every frame with the frame's real time.
    static void Tick(float realSeconds);

    // Script and test controls.
    static void SetReady(const std::string& placement, bool ready);
    static void SetResult(const std::string& placement, const std::string& result);
    // Every placement shown so far, in order.
    static std::vector<std::string> ShownPlacements();
    static void Reset();
};

}  // namespace engine
