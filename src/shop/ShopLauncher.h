#pragma once
// ShopLauncher<Fsm>: the base of the four shops' components, which the room adds to its object
// "Shopping". When the component starts it makes the shop's machine (CreateFsm: by default
// Fsm(this, the main camera, OnFinished)), ticks it once per frame while it lives and terminates
// it when the component is destroyed; the machine calls OnFinished when the shop's close event
// comes, and the room then destroys the object. A shop whose machine needs more than those
// three arguments (the clothes shop) replaces CreateFsm.
#include <functional>
#include <memory>
#include <type_traits>

#include "core/WaitingBehaviour.h"
#include "engine/render/Camera.h"

namespace Morvane {

template <class Fsm>
class ShopLauncher : public WaitingBehaviour {
public:
    std::function<void()> OnFinished;

    Fsm* GetFsm() const { return _fsm.get(); }

protected:
    // The machine of this shop; nullptr makes a launcher that does nothing.
    virtual std::unique_ptr<Fsm> CreateFsm(engine::Camera* srcCamera, std::function<void()> onFinished) {
        if constexpr (std::is_constructible_v<Fsm, WaitingBehaviour*, engine::Camera*, std::function<void()>>)
            return std::make_unique<Fsm>(this, srcCamera, std::move(onFinished));
        else
            return nullptr;
    }

    void Start() override {
        // The room may set OnFinished after adding the component; the machine reads it when it
        // finishes.
        _fsm = CreateFsm(engine::Camera::main(), [self = engine::Ref<ShopLauncher>(this)] {
            if (self && self->OnFinished) self->OnFinished();
        });
    }
    void Update() override {
        if (_fsm) _fsm->Update();
    }
    void OnDestroy() override {
        if (_fsm) _fsm->Terminate();
    }

    std::unique_ptr<Fsm> _fsm;
};

}  // namespace Morvane
