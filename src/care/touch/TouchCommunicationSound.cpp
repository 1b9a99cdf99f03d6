/*
 * Plays the touch mode's sound effects, with stroke and brush calls passing through a shared time
 * check while the other calls play at once. Each of the two kinds has its own last time, so
 * stroking does not hold back brushing.
 */
#include "care/touch/TouchCommunicationSound.h"

#include "core/sound/Audio.h"
#include "engine/ComponentRegistry.h"
#include "engine/Time.h"

namespace Morvane {

// The time is stored only when the call passes, so refused calls do not delay the next sound. With
// 0.2 s, a sound at 1.0 blocks 1.1 but not 1.25.
bool TouchCommunicationSound::Throttle(float& last, float interval) {
    const float now = engine::Time::time();
    if (now - last < interval) return false;
    last = now;
    return true;
}

void TouchCommunicationSound::CallStroke() {
    if (Throttle(_strokeTime, StrokehSoundInterval)) Audio::PlaySE(Audio::GameSE().touchStroke);
}

void TouchCommunicationSound::CallBrush() {
    if (Throttle(_brushTime, BrushSoundInterval)) Audio::PlaySE(Audio::GameSE().brushing);
}

void TouchCommunicationSound::CallSucceed() { Audio::PlaySE(Audio::GameSE().actionVerygood); }
void TouchCommunicationSound::CallBrushSuccess() { Audio::PlaySE(Audio::GameSE().brushingSuccess); }
void TouchCommunicationSound::CallPick() { Audio::PlaySE(Audio::GameSE().touchPick); }
void TouchCommunicationSound::CallPicking() { Audio::PlaySE(Audio::GameSE().touchPicking); }

void TouchCommunicationSound::RegisterType() {
    engine::ComponentRegistry::Register<TouchCommunicationSound>("TouchCommunicationSound")
        .Field("StrokehSoundInterval", &TouchCommunicationSound::StrokehSoundInterval)
        .Field("BrushSoundInterval", &TouchCommunicationSound::BrushSoundInterval);
}

}  // namespace Morvane
