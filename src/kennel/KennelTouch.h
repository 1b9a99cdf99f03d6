#pragma once
// What the kennel needs of touch care: stroking a candidate. Care installs it when it registers
// its types (care sits above the kennel); without it the kennel's stroking ends at once. The
// candidate has no pet record, so stroking it gives no reward.
#include <functional>
#include <memory>

#include "engine/GameObject.h"
#include "engine/assets/DataAssets.h"

namespace Morvane {

struct KennelTouch {
    // touchObject: an instance of the stroking template; collision: the candidate's collision
    // model; finish runs once, when stroking ends.
    using Start = std::function<void(engine::GameObject* touchObject, engine::GameObject* animal,
                                     std::shared_ptr<engine::TemplateAsset> collision, std::function<void()> finish)>;
    // Asks the stroking on touchObject to end (the back key).
    using End = std::function<void(engine::GameObject* touchObject)>;
    static inline Start startCommunication;
    static inline End endCommunication;
    static void Reset() {
        startCommunication = nullptr;
        endCommunication = nullptr;
    }
};

}  // namespace Morvane
