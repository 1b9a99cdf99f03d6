/*
 * Shows and hides the save indicator in answer to the auto-save events. The start event acts at
 * once, while the finish event starts a routine that waits before setting the view from _sw.
 */
#include "save/UIAutoSave.h"

#include <cmath>

#include "core/EventNotifier.h"

namespace Morvane {
namespace {
using Ev = EventNotifier::Type;
}

void UIAutoSave::Start() {
    Show(false);
    _sw = false;
    EventNotifier::AddListener(Ev::GAME_StartAutoSave, EventNotifier::WeakDelegate::Bind(this, &UIAutoSave::StartAutoSave));
    EventNotifier::AddListener(Ev::GAME_FinishAutoSave,
                               EventNotifier::WeakDelegate::Bind(this, &UIAutoSave::FinishAutoSave));
}

void UIAutoSave::OnDestroy() {
    EventNotifier::RemoveListener(Ev::GAME_StartAutoSave, this);
    EventNotifier::RemoveListener(Ev::GAME_FinishAutoSave, this);
}

void UIAutoSave::StartAutoSave(const std::any&) {
    _sw = true;
    Show(true);
}

void UIAutoSave::FinishAutoSave(const std::any&) {
    _sw = false;
    StartRoutine(WaitFinish(WAIT_FINISH_SECONDS));
}

engine::Routine UIAutoSave::WaitFinish(float waitTime) {
    co_await engine::WaitSeconds(waitTime);
    if (_animator && _animator->isActiveAndEnabled()) {
        // normalizedTime counts whole loops before the point: at 2.3 the wait runs to 2.8, and
        // from 2.8 on it ends at once.
        float finish = std::floor(_animator->GetCurrentAnimatorStateInfo(0).normalizedTime) + 0.8f;
        co_await engine::WaitUntil([this, finish] {
            // A missing or disabled animator also ends the wait, as its time might never reach the
            // finish.
            return !_animator || !_animator->isActiveAndEnabled() ||
                   _animator->GetCurrentAnimatorStateInfo(0).normalizedTime >= finish;
        });
    }
    Show(_sw);
}

void UIAutoSave::Show(bool on) {
    if (_view) _view->SetActive(on);
}

}  // namespace Morvane
