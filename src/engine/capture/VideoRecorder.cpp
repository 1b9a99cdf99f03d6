/*
 * Counts the video frames and sound blocks handed to a recorder and writes a one-line text summary
 * when it finishes. Each input adds a step to the render slot of the frame loop, and that step
 * commits one empty buffer with the clock's time until the input is disposed.
 */
#include "engine/capture/VideoRecorder.h"

#include <atomic>
#include <fstream>
#include <system_error>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Time.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {
// Shared by all recorders, so two of them in one run get different file numbers.
std::atomic<int> g_files{0};
}  // namespace

RealtimeClock::RealtimeClock() : _start(Time::realtimeAsDouble()) {}

std::int64_t RealtimeClock::Timestamp() const {
    return static_cast<std::int64_t>((Time::realtimeAsDouble() - _start) * 1e9);
}

MP4Recorder::MP4Recorder(const Format& format) : _format(format) {}
MP4Recorder::~MP4Recorder() = default;

void MP4Recorder::CommitFrame(const std::vector<std::uint32_t>&, std::int64_t) {
    if (!_finished) ++_frames;
}

void MP4Recorder::CommitSamples(const std::vector<float>&, std::int64_t) {
    if (!_finished) ++_sampleBlocks;
}

// The flag is set before the file is opened, so a failed write cannot be retried, and commits
// arriving afterwards are not counted.
std::string MP4Recorder::FinishWriting() {
    if (_finished) return "";
    _finished = true;
    const std::string path = Paths::TemporaryCachePath() + "/capture_" + std::to_string(++g_files) + ".mp4";
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << "stand-in video " << _format.width << "x" << _format.height << " " << _format.frameRate << " fps, "
        << _format.videoBitRate << " bit/s, key frame every " << _format.keyframeInterval << ", audio "
        << _format.sampleRate << " Hz x " << _format.channelCount << "; " << _frames << " frames, " << _sampleBlocks
        << " sample blocks\n";
    // Closing flushes the buffered text, so the test below also sees errors that appear only at
    // that point.
    out.close();
    if (!out) {
        Log::Error("MP4Recorder: could not write " + path);
        return "";
    }
    return path;
}

CameraInput::CameraInput(MP4Recorder& recorder, RealtimeClock& clock, Camera& camera) {
    Ref<Camera> watched(&camera);
    // The recorder and clock are captured by reference and must outlive this step, so dispose the
    // input before them. The camera is held through a Ref and checked each frame, so it may go
    // earlier.
    _step = Engine::AddStep(FrameSlot::Render, [&recorder, &clock, watched] {
        if (watched && watched->isActiveAndEnabled()) recorder.CommitFrame({}, clock.Timestamp());
    });
}

CameraInput::~CameraInput() { Dispose(); }

void CameraInput::Dispose() {
    if (_step >= 0) Engine::RemoveStep(_step);
    // Marks the step as removed, which lets the destructor run Dispose again after an explicit
    // call.
    _step = -1;
}

AudioInput::AudioInput(MP4Recorder& recorder, RealtimeClock& clock, AudioListener& listener) {
    Ref<AudioListener> watched(&listener);
    _step = Engine::AddStep(FrameSlot::Render, [&recorder, &clock, watched] {
        // Unlike the camera input, this needs the listener only to exist, not to be enabled.
        if (watched) recorder.CommitSamples({}, clock.Timestamp());
    });
}

AudioInput::~AudioInput() { Dispose(); }

void AudioInput::Dispose() {
    if (_step >= 0) Engine::RemoveStep(_step);
    _step = -1;
}

}  // namespace engine
