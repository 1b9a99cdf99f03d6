#include "progress/LoginBonus.h"

#include "content/text/TextData.h"
#include "core/EventNotifier.h"
#include "engine/Log.h"
#include "save/UserData.h"

namespace Morvane {

void LoginBonus::Start() {
    engine::Log::Info("login bonus day " + std::to_string(LoginDate));
    engine::Ref<LoginBonus> self(this);
    EventNotifier::AddOneListener(EventNotifier::Type::UI_OnOutDialog, [self](const std::any&) {
        if (!self || self->_finished) return;
        self->_finished = true;
        UserData::ReserveAutoSave();  // the day's bonus has changed the player's record
        if (self->OnFinished) self->OnFinished();
    });
    EventNotifier::Notify(EventNotifier::Type::UI_DispPopUpDialog, TextData::GetText("LoginBonus_Popup_Finish"));
}

}  // namespace Morvane
