#pragma once
// The screen covers. `Loading` is the scene-switch curtain: 70 covers the screen and raises 75
// once covered, 71 uncovers it and raises 76 once uncovered. `ShortLoading` is the in-room wipe:
// a feature asks for a wipe, is called back when the screen is covered, and the wipe opens again
// by itself. `LoadingAnim` is the start-up loading animation, shown until the title hides it
// (fade-out, then its object goes). The rule that matters: each cover
// reports only after its animation, never in the frame it was asked for; a wipe requested with no
// wipe object calls back at once instead of never.
#include <functional>
#include <memory>

#include "core/EventNotifier.h"
#include "ui/FadeWaits.h"

namespace Morvane {

class Loading : public std::enable_shared_from_this<Loading> {
public:
    explicit Loading(FadeView& view) : _view(view), _waits(view) {}

    void Init();
    void Update() { _waits.Update(); }
    void StartLoading(const std::any&);
    void FinishLoading(const std::any&);

    static std::shared_ptr<Loading> Instance() { return _instance.lock(); }
    static void Reset() { _instance.reset(); }

private:
    FadeView& _view;
    FadeWaits _waits;
    static std::weak_ptr<Loading> _instance;
};

class ShortLoading : public std::enable_shared_from_this<ShortLoading> {
public:
    explicit ShortLoading(FadeView& view) : _view(view), _waits(view) {}
    ~ShortLoading();

    void Init();
    void Update() { _waits.Update(); }

    static void StartWipe(std::function<void()> on_fadein);
    void OpenWipe(std::function<void()> on_completed);
    void CloseWipe(std::function<void()> on_completed);

    static std::shared_ptr<ShortLoading> Instance() { return _instance.lock(); }
    static void Reset() { _instance.reset(); }

private:
    void StartWipeListener(const std::any&);

    FadeView& _view;
    FadeWaits _waits;
    static std::weak_ptr<ShortLoading> _instance;
};

class LoadingAnim {
public:
    // `destroySelf` removes the animation's object once hidden.
    LoadingAnim(FadeView& view, std::function<void()> destroySelf)
        : _view(view), _waits(view), _destroySelf(std::move(destroySelf)) {}

    void Update() { _waits.Update(); }
    void ReStart() { _view.ChangeFadeAnim(FadeAnimState::FadeIn); }
    void Pause() { _view.ChangeFadeAnim(FadeAnimState::FadeOut); }
    // A second call while hiding does nothing: the object goes once.
    void Hide();
    bool Hiding() const { return _hiding; }

private:
    FadeView& _view;
    FadeWaits _waits;
    std::function<void()> _destroySelf;
    bool _hiding = false;
};

}  // namespace Morvane
