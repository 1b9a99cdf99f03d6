#pragma once
// The voice components templates and scenes can carry: the analyser and the recorder of the
// resident voice object, the wave indicator, the noise slider, name calling and the voice-trick mode with
// their screens.
namespace Morvane {

void RegisterVoiceTypes();

}  // namespace Morvane
