#pragma once
// LoginBonus (so far): the day's login bonus on its own object. Until the bonus screen exists it
// closes the day with its closing message ("LoginBonus_Popup_Finish"), reserves an auto-save for
// the changed record and reports its end once that message is closed. The rule: OnFinished runs exactly once, and not after the object went.
#include <functional>

#include "engine/Component.h"

namespace Morvane {

class LoginBonus : public engine::Behaviour {
public:
    static constexpr const char* kObjectName = "LoginBonus";

    int LoginDate = 0;
    std::function<void()> OnFinished;

protected:
    void Start() override;

private:
    bool _finished = false;
};

}  // namespace Morvane
