#pragma once
// The resident holder of the sound settings. The settings object made at start-up carries the
// sound table (system, game, environment, jingle and animal sounds, mixer groups), the pet voice
// table and every clip the two name; when it wakes it builds both settings assets (the sound
// table over a new audio mixer, which the table keeps) and enables them, so they are current
// from then on. The rule: the assets it enabled stay current after the object is gone (the
// latest enabled one of each kind wins).
#include <memory>
#include <vector>

#include "core/sound/AudioSettingSO.h"
#include "core/sound/VoiceSettingSO.h"
#include "engine/Component.h"
#include "engine/assets/DataAssets.h"

namespace Morvane {

class SoundSettingAssets : public engine::Behaviour {
public:
    std::shared_ptr<engine::TableAsset> audioSetting;
    std::shared_ptr<engine::TableAsset> voiceSetting;
    std::vector<std::shared_ptr<engine::AudioClipAsset>> clips;

    static void RegisterType();

protected:
    void Awake() override;
};

}  // namespace Morvane
