#pragma once
// ScreenSettings (so far): put on a new object it opens the screen settings and calls OnFinished
// each time the player finishes them. So far the screen is one panel with an "OK" button; the
// settings themselves build on it. The rule: the panel goes with this component.
#include <functional>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Morvane {

class ScreenSettings : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "ScreenSettingsPanel";
    std::function<void()> OnFinished;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::GameObject> _panel;
};

}  // namespace Morvane
