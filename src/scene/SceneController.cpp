/*
 * Marks a scene ready, announces that loading has finished and begins its flow, at once or after
 * the title logo.
 */
#include "scene/SceneController.h"

#include "core/EventNotifier.h"

namespace Morvane {

void SceneController::ReadyThenBegin(bool fromTitle) {
    _ready = true;
    if (fromTitle) {
        engine::Ref<SceneController> self(this);
        // Registered before the Notify below, so a logo event raised during that call is not
        // missed.
        EventNotifier::AddOneListener(EventNotifier::Type::Scene_OnFinishedTitleLogo, [self](const std::any&) {
            if (!self) return;
            self->_begun = true;
            self->Begin();
        });
    }
    EventNotifier::Notify(EventNotifier::Type::Scene_OnFinishedLoading);
    if (!fromTitle) {
        _begun = true;
        Begin();
    }
}

}  // namespace Morvane
