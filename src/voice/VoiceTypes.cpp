/*
 * Calls the static registration function of each voice component in turn, so one call covers the
 * whole list; a new voice component needs its own line in RegisterVoiceTypes to be covered by it.
 */
#include "voice/VoiceTypes.h"

#include "voice/CVoiceAnalizer.h"
#include "voice/CVoiceInputManager.h"
#include "voice/CVoiceRecognition.h"
#include "voice/VoiceCallName.h"
#include "voice/VoiceNoiseAdjuster.h"
#include "voice/VoiceTuningOverlays.h"

namespace Morvane {

void RegisterVoiceTypes() {
    CVoiceAnalizer::RegisterType();
    CVoiceInputManager::RegisterType();
    CCommonVoiceUIController::RegisterType();
    VoiceNoiseAdjuster::RegisterType();
    VoiceRecognitionAdjust::RegisterType();
    VoiceRecognitionCompConfirm::RegisterType();
    CRecordButton::RegisterType();
    VoiceCallName::RegisterType();
    CVoiceRecognition::RegisterTypes();
}

}  // namespace Morvane
