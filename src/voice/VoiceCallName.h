#pragma once
// VoiceCallName (so far): name-call training's component on the template
// "voice_recognition"/"VoiceCallName". It detaches the pet's mind, reports its screen loaded and
// runs until the player closes it; recording and recognising the name come with voice commands.
// The rule: loadedNotify runs once before the screen shows, finishNotify once at the end.
#include <functional>

#include "engine/GameObject.h"
#include "save/AnimalDataAccessor.h"
#include "ui/FeaturePanel.h"

namespace Morvane {

class VoiceCallName : public FeaturePanel {
public:
    static constexpr const char* kName = "VoiceCallName";

    void StartVoiceCallName(engine::GameObject* targetAnimal, AnimalDataAccessorPtr accessor,
                            std::function<void()> loadedNotify, std::function<void()> finishNotify);

    static void RegisterType();
};

}  // namespace Morvane
