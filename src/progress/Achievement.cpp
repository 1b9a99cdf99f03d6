#include "progress/Achievement.h"

namespace Morvane {

void Achievement::Start() {
    Open(kName, kName, [this] {
        if (OnFinished) OnFinished();
    });
}

}  // namespace Morvane
