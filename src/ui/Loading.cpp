/*
 * Turns cover requests into animations and reports back when they end. Each request changes the
 * view at once and leaves its follow-up with `_waits`, which the owner drives by calling Update.
 * Loading and ShortLoading are reached through notifier events they subscribe to in Init, so Init
 * must run first, on an object already held by a shared_ptr because it calls shared_from_this.
 */
#include "ui/Loading.h"

#include "engine/Log.h"

namespace Morvane {

using Type = EventNotifier::Type;
using WeakDelegate = EventNotifier::WeakDelegate;

// Weak, so the static pointer never keeps a cover alive; Instance() turns null once the owner lets
// go.
std::weak_ptr<Loading> Loading::_instance;
std::weak_ptr<ShortLoading> ShortLoading::_instance;

static constexpr const char* OUT_STATE = "ui_menu_group_outidle";

void Loading::Init() {
    auto self = shared_from_this();
    _instance = self;
    _view.ChangeFadeAnim(FadeAnimState::Init);
    EventNotifier::AddListener(Type::Scene_StartLoading, WeakDelegate::Bind(self, &Loading::StartLoading));
    EventNotifier::AddListener(Type::Scene_OnFinishedLoading, WeakDelegate::Bind(self, &Loading::FinishLoading));
}

void Loading::StartLoading(const std::any&) {
    _view.ChangeFadeAnim(FadeAnimState::FadeIn);
    _waits.WaitForAnim([] { EventNotifier::Notify(Type::UI_OnFadeInLoading); });
}

void Loading::FinishLoading(const std::any&) {
    _view.ChangeFadeAnim(FadeAnimState::FadeOut);
    _waits.WaitForDesignatedAnim(OUT_STATE, [] { EventNotifier::Notify(Type::UI_OnFadeOutLoading); });
}

ShortLoading::~ShortLoading() {
    EventNotifier::RemoveListener(Type::UI_StartWipe, this);
    // While this destructor runs, its own weak pointer has already expired. A successor that has
    // registered itself is still alive and differs from `this`, so its registration stays.
    if (_instance.expired() || _instance.lock().get() == this) _instance.reset();
}

void ShortLoading::Init() {
    auto self = shared_from_this();
    _instance = self;
    EventNotifier::AddListener(Type::UI_StartWipe, WeakDelegate::Bind(self, &ShortLoading::StartWipeListener));
}

void ShortLoading::StartWipe(std::function<void()> on_fadein) {
    if (!Instance()) {
        engine::Log::Warning("ShortLoading.StartWipe: no wipe in this scene; continuing uncovered");
        if (on_fadein) on_fadein();
        return;
    }
    // Subscribed before the request goes out, so the covered report cannot be missed; one-shot, so
    // a later wipe does not call this callback again.
    EventNotifier::AddOneListener(Type::UI_OnFadeInWipe, [cb = std::move(on_fadein)](const std::any&) {
        if (cb) cb();
    });
    EventNotifier::Notify(Type::UI_StartWipe);
}

void ShortLoading::StartWipeListener(const std::any&) {
    _view.SetTrigger("In");
    _waits.WaitForAnim([this] {
        // Notified before "Out" is triggered, so the requester's callback does its work while the
        // screen is still covered.
        EventNotifier::Notify(Type::UI_OnFadeInWipe);
        _view.SetTrigger("Out");
    });
}

void ShortLoading::OpenWipe(std::function<void()> on_completed) {
    _view.SetTrigger("In");
    _waits.WaitForAnim([cb = std::move(on_completed)] { if (cb) cb(); });
}

void ShortLoading::CloseWipe(std::function<void()> on_completed) {
    _view.SetTrigger("Out");
    _waits.WaitForAnim([cb = std::move(on_completed)] { if (cb) cb(); });
}

void LoadingAnim::Hide() {
    if (_hiding) return;
    _hiding = true;
    _view.ChangeFadeAnim(FadeAnimState::FadeOut);
    _waits.WaitForDesignatedAnim(OUT_STATE, [this] { if (_destroySelf) _destroySelf(); });
}

}  // namespace Morvane
