/*
 * Shows and hides the call whistle by switching its object on and off in answer to two UI events,
 * both subscribed in Start.
 */
#include "room/camera/Whistle.h"

#include "core/EventNotifier.h"
#include "engine/GameObject.h"

namespace Morvane {

void Whistle::Start() {
    gameObject()->SetActive(false);
    using Type = EventNotifier::Type;
    using WeakDelegate = EventNotifier::WeakDelegate;
    const engine::Ref<Whistle> self(this);
    EventNotifier::AddListener(Type::UI_OnPressedCallButton, WeakDelegate::Bind(self, &Whistle::OnPressedCallButton));
    EventNotifier::AddListener(Type::UI_HideCallAnimation, WeakDelegate::Bind(self, &Whistle::HideCallAnimation));
}

void Whistle::OnPressedCallButton(const std::any&) {
    // Going off before on makes a press during a running animation start it again.
    gameObject()->SetActive(false);
    gameObject()->SetActive(true);
}

void Whistle::HideCallAnimation(const std::any&) { gameObject()->SetActive(false); }

}  // namespace Morvane
