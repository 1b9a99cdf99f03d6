#pragma once
// The call-whistle animation: hidden at start, restarted on every press of the call button,
// hidden when the call animation is to go.
#include <any>

#include "engine/Component.h"

namespace Morvane {

class Whistle : public engine::Behaviour {
public:
    void OnPressedCallButton(const std::any&);
    void HideCallAnimation(const std::any&);

protected:
    void Start() override;
};

}  // namespace Morvane
