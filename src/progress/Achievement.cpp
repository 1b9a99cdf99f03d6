#include "progress/Achievement.h"

#include <string>

namespace Morvane {

void Achievement::Start() {
    Open(kName, kName, [this] {
        if (OnFinished) OnFinished();
    });
}

void LoginBonus::Start() {
    Open(kName, std::string(kName) + " " + std::to_string(LoginDate), [this] {
        if (OnFinished) OnFinished();
    });
}

}  // namespace Morvane
