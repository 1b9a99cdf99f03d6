// The sound files the microphone stand-in captures: a file of arbitrary bytes queued as the
// settings or a script queue it, then recorded into a clip for a few frames; the same bytes
// read from memory too. A file the reader accepts has whole frames, and a recording from it
// fills its clip as frames pass.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "FuzzSupport.h"
#include "engine/Engine.h"
#include "engine/audio/Microphone.h"
#include "engine/audio/WavFile.h"

namespace {

void CheckSound(const engine::WavData& wav) {
    if (wav.channels <= 0 || wav.sampleRate <= 0 || wav.samples.size() % static_cast<size_t>(wav.channels) != 0)
        __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::Quiet();
    engine::WavData wav;
    if (engine::WavFile::ReadBytes(std::vector<uint8_t>(data, data + size), wav)) CheckSound(wav);

    const std::string path = fuzzsupport::WriteScratchFile("captured.wav", data, size);
    if (engine::Microphone::QueueWav(path)) {
        auto clip = engine::Microphone::Start("", false, 1, 8000);
        if (!clip) __builtin_trap();
        for (float dt : {1.0f / 60.0f, 0.25f, 0.5f}) engine::Microphone::Advance(dt);  // within the clip
        std::vector<float> recorded(static_cast<size_t>(clip->samples()));
        if (!clip->GetData(recorded, 0) || engine::Microphone::GetPosition("") <= 0) __builtin_trap();
    }
    engine::Microphone::Reset();
    engine::Engine::Reset();
    return 0;
}
