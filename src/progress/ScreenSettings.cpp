#include "progress/ScreenSettings.h"

#include "content/text/TextData.h"
#include "engine/GameObject.h"
#include "ui/CodeScreen.h"

namespace Morvane {

void ScreenSettings::Start() {
    engine::Ref<ScreenSettings> self(this);
    _panel = engine::Ref<engine::GameObject>(CodeScreen::Create(kPanelName, 1000, TextData::GetText("ScreenSettings_StaticText_Quality"), {{TextData::GetText("OK"), [self] {
        if (self && self->OnFinished) self->OnFinished();
    }}}));
}

void ScreenSettings::OnDestroy() {
    if (_panel) engine::Object::Destroy(_panel.get());
}

}  // namespace Morvane
