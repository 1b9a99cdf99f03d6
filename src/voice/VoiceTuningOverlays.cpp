/*
 * Registers the two tuning overlays with their fields by name and gives the comparison overlay its
 * blank start. Their single-instance handling lives in the PersistentOverlay base.
 */
#include "voice/VoiceTuningOverlays.h"

#include "engine/ComponentRegistry.h"

namespace Morvane {

void VoiceRecognitionCompConfirm::Start() {
    if (_confirmText) _confirmText->text("");
}

// Drops the handle and ends in the same step, without waiting for a frame.
engine::Routine VoiceRecognitionCompConfirm::OnConfirmRoutine() {
    _confirmRoutine.reset();
    co_return;
}

void VoiceRecognitionAdjust::RegisterType() {
    using A = VoiceRecognitionAdjust;
    // The strings are separate from the member names, so renaming a member does not change its
    // registered name.
    engine::ComponentRegistry::Register<A>(kName)
        .Field("_compRateXText", &A::_compRateXText)
        .Field("_compRateYText", &A::_compRateYText)
        .Field("_compMaxXText", &A::_compMaxXText)
        .Field("_compMaxYText", &A::_compMaxYText)
        .Field("_noiseText", &A::_noiseText)
        .Field("_noiseVertText", &A::_noiseVertText)
        .Field("_noiseContinueText", &A::_noiseContinueText)
        .Field("_previewAmpText", &A::_previewAmpText)
        .Field("_decideHighestText", &A::_decideHighestText)
        .Field("_lotteryComparsionText", &A::_lotteryComparsionText)
        .Field("_actionRateMaxText", &A::_actionRateMaxText)
        .Field("_actionRateMinText", &A::_actionRateMinText);
}

void VoiceRecognitionCompConfirm::RegisterType() {
    // _confirmRoutine is left out because it is run-time state, not a template setting.
    engine::ComponentRegistry::Register<VoiceRecognitionCompConfirm>(kName)
        .Field("_confirmText", &VoiceRecognitionCompConfirm::_confirmText)
        .Field("_viewLine", &VoiceRecognitionCompConfirm::_viewLine);
}

}  // namespace Morvane
