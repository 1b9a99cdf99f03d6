#pragma once
// The voice components templates and scenes can carry: the analyser and the recorder of the
// resident voice object, the wave indicator, the noise slider, name calling with its screens.
namespace Morvane {

void RegisterVoiceTypes();

}  // namespace Morvane
