#pragma once
// VoiceNoiseAdjuster: the noise slider of the record screens. When it starts it applies the
// player's stored noise threshold to the analyser (0.1 when the player never set one, which is
// then stored) and shows it on the slider; moving the slider sets the threshold linearly from
// `_threshold.x` (slider at 0) to `_threshold.y` (slider at 1), stores it in the settings record
// and applies it. The settings file is written when the record screen goes.
#include <glm/vec2.hpp>

#include "engine/Component.h"
#include "engine/ui/Selectable.h"

namespace Morvane {

class VoiceNoiseAdjuster : public engine::Behaviour {
public:
    static constexpr const char* kName = "VoiceNoiseAdjuster";

    engine::Ref<engine::Slider> _adjustSlider;
    glm::vec2 _threshold{0.0f, 0.25f};
    float _initEval = 0.1f;

    void OnChangeValue(float val);
    // The slider position that gives the threshold (clamped to 0..1).
    float SliderValueOf(float threshold) const;

    static void RegisterType();

protected:
    void Start() override;
};

}  // namespace Morvane
