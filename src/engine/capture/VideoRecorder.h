#pragma once
// The MP4 recorder facility: a real-time clock, a recorder made with the video's size, frame
// rate, audio format, bit rate and key-frame interval, and the inputs that feed it (a camera
// input takes one frame each time the frame loop renders, an audio input the sound an audio
// listener hears) until they are disposed. FinishWriting writes the file and gives its path.
//
// Headless, nothing is encoded: the file written is a small stand-in that records the
// recorder's parameters and how many frames and sample blocks reached it, in the temporary
// cache folder as "capture_<n>.mp4".
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Camera;
class AudioListener;

class RealtimeClock {
public:
    RealtimeClock();
    // Nanoseconds of real time since the clock was made.
    std::int64_t Timestamp() const;

private:
    double _start;
};

class MP4Recorder {
public:
    struct Format {
        int width = 0, height = 0;
        float frameRate = 30.0f;
        int sampleRate = 0, channelCount = 0;
        int videoBitRate = 0;
        int keyframeInterval = 0;
    };
    explicit MP4Recorder(const Format& format);
    ~MP4Recorder();
    MP4Recorder(const MP4Recorder&) = delete;
    MP4Recorder& operator=(const MP4Recorder&) = delete;

    const Format& format() const { return _format; }
    void CommitFrame(const std::vector<std::uint32_t>& pixels, std::int64_t timestamp);
    void CommitSamples(const std::vector<float>& samples, std::int64_t timestamp);
    int frameCount() const { return _frames; }
    int sampleBlockCount() const { return _sampleBlocks; }

    // Writes the file; its path, or "" when it could not be written. Later calls give "".
    std::string FinishWriting();

private:
    Format _format;
    int _frames = 0, _sampleBlocks = 0;
    bool _finished = false;
};

// Records what a camera renders: one frame per rendered frame of the frame loop.
class CameraInput {
public:
    CameraInput(MP4Recorder& recorder, RealtimeClock& clock, Camera& camera);
    ~CameraInput();
    void Dispose();

private:
    int _step = -1;
};

// Records what an audio listener hears: one sample block per frame.
class AudioInput {
public:
    AudioInput(MP4Recorder& recorder, RealtimeClock& clock, AudioListener& listener);
    ~AudioInput();
    void Dispose();

private:
    int _step = -1;
};

}  // namespace engine
