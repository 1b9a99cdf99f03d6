/*
 * Plays the part of an advert service without showing any advert: settings and values set by the
 * caller decide whether a placement is ready and how it ends, and a timer stands for the advert's
 * length. Initialize must come first, since nothing is ready before it and it plugs Tick into the
 * frame loop. Show then starts the timer, Tick counts it down and the listeners hear the result.
 * Everything lives in one shared state, which Reset replaces.
 */
#include "engine/AdvertService.h"

#include <map>
#include <memory>
#include <optional>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/Time.h"

namespace engine {

namespace {

struct Showing {
    std::string placement;
    // Real seconds left; Tick ends the advert once this is zero or less.
    float remaining = 0.0f;
    std::optional<AdvertService::ShowResult> result;  // none: never answers
};

struct State {
    bool initialized = false;
    std::string gameId;
    std::map<std::string, bool> ready;
    std::map<std::string, std::string> results;
    std::map<int, AdvertService::Listener> listeners;
    int nextListener = 1;
    std::optional<Showing> showing;
    std::vector<std::string> shown;
    bool bannerLoaded = false, bannerVisible = false;
    AdvertService::BannerPosition bannerPosition = AdvertService::BannerPosition::BottomCenter;
    // Set while this state's frame step is plugged in; Reset clears it and the step goes quiet.
    std::shared_ptr<bool> stepOn;
};

State g_state;

// A result given to SetResult wins over the setting, and with neither the advert finishes. Unknown
// text is logged and then treated like none. Show calls this at the start, so a later SetResult
// affects the next advert and not the running one.
std::optional<AdvertService::ShowResult> ResultOf(const std::string& placement) {
    auto it = g_state.results.find(placement);
    const std::string text = it != g_state.results.end()
                                 ? it->second
                                 : Settings::GetString("adverts.result." + placement, "finished");
    if (text == "finished") return AdvertService::ShowResult::Finished;
    if (text == "skipped") return AdvertService::ShowResult::Skipped;
    if (text == "failed") return AdvertService::ShowResult::Failed;
    if (text != "none") Log::Warning("advert result '" + text + "' unknown; the advert never answers");
    return std::nullopt;
}

// Listeners may remove themselves while being told: call a snapshot.
template <class Call>
void Tell(Call call) {
    // The map is ordered by id, so listeners are told in the order they were added. One that is
    // removed during the round is still called from the copy, and one that is added waits for the
    // next round.
    const auto listeners = g_state.listeners;
    for (const auto& [id, listener] : listeners) call(listener);
}

void Error(const std::string& message) {
    Tell([&](const AdvertService::Listener& l) {
        if (l.OnAdsDidError) l.OnAdsDidError(message);
    });
}

// The advert on show advances with the frame loop's real time.
void EnsureFrameStep() {
    // A repeated Initialize stops here; a second live step would count the time twice and halve
    // the length of each advert.
    if (g_state.stepOn && *g_state.stepOn) return;
    g_state.stepOn = std::make_shared<bool>(true);
    Engine::AddStep(FrameSlot::EarlyUpdate, [on = g_state.stepOn] {
        if (*on) AdvertService::Tick(Time::unscaledDeltaTime());
    });
}

}  // namespace

bool AdvertService::IsSupported() { return Settings::GetBool("adverts.supported", true); }

void AdvertService::Initialize(const std::string& gameId, bool) {
    FN_FAIL_COND(!IsSupported(), "adverts are not supported on this device");
    g_state.initialized = true;
    g_state.gameId = gameId;
    EnsureFrameStep();
}

bool AdvertService::IsInitialized() { return g_state.initialized; }
std::string AdvertService::GameId() { return g_state.gameId; }

bool AdvertService::IsReady() {
    return IsReady(Settings::GetString("adverts.default_placement", "video"));
}

bool AdvertService::IsReady(const std::string& placement) {
    if (!g_state.initialized) return false;
    // A value from SetReady wins over the setting, and a placement with neither counts as ready.
    auto it = g_state.ready.find(placement);
    if (it != g_state.ready.end()) return it->second;
    return Settings::GetBool("adverts.ready." + placement, true);
}

void AdvertService::Show(const std::string& placement) {
    // Recorded before the readiness test, so ShownPlacements also lists requests that failed.
    g_state.shown.push_back(placement);
    if (!IsReady(placement)) {
        // Listeners get the error now and a Failed finish on the next Tick: the time left is 0, so
        // a frame of any length ends it. OnAdsDidStart is not called on this path.
        Error("placement " + placement + " is not ready");
        g_state.showing = Showing{placement, 0.0f, ShowResult::Failed};
        return;
    }
    g_state.showing = Showing{placement, static_cast<float>(Settings::GetAmount("adverts.show_seconds", 3.0)),
                              ResultOf(placement)};
    Tell([&](const Listener& l) {
        if (l.OnAdsDidStart) l.OnAdsDidStart(placement);
    });
}

bool AdvertService::IsShowing() { return g_state.showing.has_value(); }

void AdvertService::Tick(float realSeconds) {
    if (!g_state.showing) return;
    Showing& showing = *g_state.showing;
    if (!showing.result) return;  // a service that never answers
    showing.remaining -= realSeconds;
    // With the default 3 seconds and frames of 0.5, the sixth Tick brings the time to 0 and goes
    // on to the finish.
    if (showing.remaining > 0.0f) return;
    // Both values are copied first, because showing refers into the optional that reset empties.
    // The reset comes before the calls, so a listener sees IsShowing as false and can start the
    // next advert.
    const std::string placement = showing.placement;
    const ShowResult result = *showing.result;
    g_state.showing.reset();
    Tell([&](const Listener& l) {
        if (l.OnAdsDidFinish) l.OnAdsDidFinish(placement, result);
    });
}

void AdvertService::SetBannerPosition(BannerPosition position) { g_state.bannerPosition = position; }

void AdvertService::LoadBanner(const std::string& placement) {
    if (!IsReady(placement)) {
        Error("banner " + placement + " could not be loaded");
        return;
    }
    g_state.bannerLoaded = true;
}

void AdvertService::ShowBanner(const std::string&) {
    // Without a successful LoadBanner this does nothing. HideBanner keeps the banner loaded, so it
    // can be shown again without another load.
    if (g_state.bannerLoaded) g_state.bannerVisible = true;
}

void AdvertService::HideBanner() { g_state.bannerVisible = false; }
bool AdvertService::IsBannerLoaded() { return g_state.bannerLoaded; }
bool AdvertService::IsBannerVisible() { return g_state.bannerVisible; }
AdvertService::BannerPosition AdvertService::GetBannerPosition() { return g_state.bannerPosition; }

int AdvertService::AddListener(Listener listener) {
    const int id = g_state.nextListener++;
    g_state.listeners[id] = std::move(listener);
    return id;
}

// An unknown or already removed id is ignored.
void AdvertService::RemoveListener(int id) { g_state.listeners.erase(id); }
int AdvertService::ListenerCount() { return static_cast<int>(g_state.listeners.size()); }

void AdvertService::SetReady(const std::string& placement, bool ready) {
    g_state.ready[placement] = ready;
    // Readiness set before Initialize is stored but not announced.
    if (ready && g_state.initialized)
        Tell([&](const Listener& l) {
            if (l.OnAdsReady) l.OnAdsReady(placement);
        });
}

void AdvertService::SetResult(const std::string& placement, const std::string& result) {
    g_state.results[placement] = result;
}

std::vector<std::string> AdvertService::ShownPlacements() { return g_state.shown; }

void AdvertService::Reset() {
    // The flag must be cleared while this state still holds it. The engine keeps the old step,
    // which would otherwise go on ticking beside the one added by the next Initialize.
    if (g_state.stepOn) *g_state.stepOn = false;
    g_state = State{};
}

}  // namespace engine
