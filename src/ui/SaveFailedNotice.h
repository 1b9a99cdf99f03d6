#pragma once
// The notice that a save could not be written, and why, over every screen: the text of
// kTextKey with the reason, on a canvas of its own above the common dialogs. It takes no
// pointers, so play goes on under it, and it goes by itself after kShownSeconds of real time.
// When the reason is a full device, the notice (kFullTextKey) asks for room on it, not for the
// folder, and the terminal is told once in a line of its own.
#include <string>

#include "engine/Component.h"

namespace Morvane {

class SaveFailedNotice : public engine::Behaviour {
public:
    static constexpr const char* kObjectName = "SaveFailedNotice";
    static constexpr const char* kTextKey = "SaveData_WriteFailed";
    static constexpr const char* kFullTextKey = "SaveData_WriteFailedFull";
    static constexpr int kSortingOrder = 200;
    static constexpr float kShownSeconds = 10.0f;

    static void Show(const std::string& why);

protected:
    void Update() override;

private:
    float _shown = 0.0f;
};

}  // namespace Morvane
