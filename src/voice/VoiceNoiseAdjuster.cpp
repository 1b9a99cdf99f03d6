/*
 * Keeps the saved noise setting, the analyser and the slider in step. Start settles and applies
 * the setting before it hooks the slider, and OnChangeValue then carries each move back into the
 * setting and on to the analyser.
 */
#include "voice/VoiceNoiseAdjuster.h"

#include <algorithm>

#include "engine/ComponentRegistry.h"
#include "engine/JsonGlm.h"
#include "save/SystemData.h"
#include "voice/CVoiceAnalizer.h"

namespace Morvane {

namespace {
float& StoredNoise() { return SystemData::systemSaveData().Data()._voiceNoiseAdjust; }

void Apply(float threshold) {
    if (CVoiceAnalizer* analyser = CVoiceAnalizer::Instance()) analyser->NoiseAdjust(threshold);
}
}  // namespace

void VoiceNoiseAdjuster::Start() {
    // Any negative value counts as never set; a stored 0 is a real choice and is kept.
    if (StoredNoise() < 0.0f) StoredNoise() = _initEval;
    Apply(StoredNoise());
    if (engine::Slider* slider = _adjustSlider.get()) {
        // The slider shows the stored setting, so a first touch moves it from there.
        slider->SetValueWithoutNotify(slider->minValue + (slider->maxValue - slider->minValue) * SliderValueOf(StoredNoise()));
        // The listener goes through a reference it can test, so a slider that outlives this
        // component calls nothing.
        engine::Ref<VoiceNoiseAdjuster> self(this);
        slider->onValueChanged.AddListener([self](float v) {
            if (self) self->OnChangeValue(v);
        });
    }
}

void VoiceNoiseAdjuster::OnChangeValue(float val) {
    const float threshold = _threshold.x + (_threshold.y - _threshold.x) * val;
    StoredNoise() = threshold;
    Apply(threshold);
}

// Inverts the formula of OnChangeValue: with 0 to 0.25, a threshold of 0.1 gives 0.4. Equal ends
// would divide by zero and give 0 instead.
float VoiceNoiseAdjuster::SliderValueOf(float threshold) const {
    const float span = _threshold.y - _threshold.x;
    if (span == 0.0f) return 0.0f;
    return std::clamp((threshold - _threshold.x) / span, 0.0f, 1.0f);
}

void VoiceNoiseAdjuster::RegisterType() {
    engine::ComponentRegistry::Register<VoiceNoiseAdjuster>(kName)
        .Field("_adjustSlider", &VoiceNoiseAdjuster::_adjustSlider)
        .Field("_threshold", &VoiceNoiseAdjuster::_threshold)
        .Field("_initEval", &VoiceNoiseAdjuster::_initEval);
}

}  // namespace Morvane
