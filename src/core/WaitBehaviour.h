#pragma once
// WaitBehaviour: a timer placed in scene data. When its object starts it waits WaitSec seconds
// of scaled time (none when WaitSec <= 0), calls OnWaited and destroys its own object.
#include <functional>

#include "engine/Component.h"

namespace Morvane {

class WaitBehaviour : public engine::Behaviour {
public:
    float WaitSec() const { return _waitSec; }
    void WaitSec(float seconds) { _waitSec = seconds; }
    const std::function<void()>& OnWaited() const { return _onWaited; }
    void OnWaited(std::function<void()> callback) { _onWaited = std::move(callback); }

    // Registers the type and its "WaitSec" field for scene data.
    static void Register();

protected:
    void Start() override;

private:
    void Finish();

    float _waitSec = 0.0f;
    std::function<void()> _onWaited;
};

}  // namespace Morvane
