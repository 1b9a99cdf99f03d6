#pragma once
// Achievement and LoginBonus (so far): the achievements screen's and the day's login bonus's
// components, which the room adds to an object of its own ("House" and "LoginBonus"). Each opens
// when it starts and calls OnFinished once when it closes; the achievement pages and the bonus
// rows come with progression, and until then each is a panel that the player closes. The login
// bonus shows its day (LoginDate).
#include <functional>

#include "ui/FeaturePanel.h"

namespace Morvane {

class Achievement : public FeaturePanel {
public:
    static constexpr const char* kName = "Achievement";
    std::function<void()> OnFinished;

protected:
    void Start() override;
};

class LoginBonus : public FeaturePanel {
public:
    static constexpr const char* kName = "LoginBonus";
    int LoginDate = 0;
    std::function<void()> OnFinished;

protected:
    void Start() override;
};

}  // namespace Morvane
