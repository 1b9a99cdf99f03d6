#pragma once
// TitleController: the component of the kept object "TitleController" that the boot download
// creates at its end. When it starts it creates the title's state machine and sets up the sound
// volumes; each frame it ticks the machine. The rule: when the flow ends the controller's object
// (with the title screen below it) is destroyed.
#include <memory>

#include "core/WaitingBehaviour.h"
#include "startup/title/TitleFSM.h"

namespace Morvane {

class TitleController : public WaitingBehaviour {
public:
    static constexpr const char* kName = "TitleController";
    TitleFSM* Fsm() const { return _fsm.get(); }
    static void Register();

protected:
    void Start() override;
    void Update() override;

private:
    std::unique_ptr<TitleFSM> _fsm;
};

}  // namespace Morvane
