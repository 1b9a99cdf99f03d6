/*
 * Moves audio between WAV data and interleaved float samples using libsndfile. Read and ReadBytes
 * differ only in how they open the source, a path or callbacks over a byte vector; both then hand
 * the open file to ReadAll and close it whatever the result. Write goes the other way, converting
 * to 16-bit values itself before passing them on.
 */
#include "engine/audio/WavFile.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/Log.h"

namespace engine {
namespace {

bool ReadAll(SNDFILE* file, const SF_INFO& info, WavData& out, const std::string& what) {
    FN_FAIL_COND_V(info.channels <= 0 || info.samplerate <= 0, false, "WAV has no audio: " + what);
    std::vector<float> data(static_cast<size_t>(info.frames) * info.channels);
    // Counts in frames, not single values, hence the multiplication by channels when sizing the
    // buffer. Fewer frames than announced may arrive, so the buffer is then cut to what was read.
    sf_count_t got = sf_readf_float(file, data.data(), info.frames);
    data.resize(static_cast<size_t>(std::max<sf_count_t>(got, 0)) * info.channels);
    out.channels = info.channels;
    out.sampleRate = info.samplerate;
    out.samples = std::move(data);
    return true;
}

// Borrows the bytes without copying, so the vector must outlive the open file. The callbacks below
// get this object back as their user pointer.
struct MemoryReader {
    const std::vector<uint8_t>* bytes;
    sf_count_t pos = 0;
};

sf_count_t MemLength(void* user) { return static_cast<sf_count_t>(static_cast<MemoryReader*>(user)->bytes->size()); }
sf_count_t MemSeek(sf_count_t offset, int whence, void* user) {
    auto* m = static_cast<MemoryReader*>(user);
    sf_count_t size = MemLength(user);
    sf_count_t base = whence == SEEK_CUR ? m->pos : whence == SEEK_END ? size : 0;
    // Clamping keeps pos within the buffer, so MemRead never computes an address outside it.
    m->pos = std::clamp<sf_count_t>(base + offset, 0, size);
    return m->pos;
}
sf_count_t MemRead(void* ptr, sf_count_t count, void* user) {
    auto* m = static_cast<MemoryReader*>(user);
    // Near the end only the remaining bytes are handed over: with 10 left, a request for 16
    // returns 10 and the next returns 0.
    sf_count_t n = std::min(count, MemLength(user) - m->pos);
    if (n <= 0) return 0;
    std::memcpy(ptr, m->bytes->data() + m->pos, static_cast<size_t>(n));
    m->pos += n;
    return n;
}
sf_count_t MemWrite(const void*, sf_count_t, void*) { return 0; }
sf_count_t MemTell(void* user) { return static_cast<MemoryReader*>(user)->pos; }

}  // namespace

bool WavFile::Read(const std::string& path, WavData& out) {
    // Zeroed because libsndfile expects the format field to be 0 when it is to detect the format
    // itself.
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    // No handle exists after a failed open, so the null argument asks libsndfile for the error of
    // that open.
    FN_FAIL_COND_V(!file, false, "Cannot read WAV " + path + ": " + sf_strerror(nullptr));
    bool ok = ReadAll(file, info, out, path);
    sf_close(file);
    return ok;
}

bool WavFile::ReadBytes(const std::vector<uint8_t>& bytes, WavData& out) {
    MemoryReader reader{&bytes};
    SF_VIRTUAL_IO io{MemLength, MemSeek, MemRead, MemWrite, MemTell};
    SF_INFO info{};
    SNDFILE* file = sf_open_virtual(&io, SFM_READ, &info, &reader);
    FN_FAIL_COND_V(!file, false, std::string("Cannot read WAV data: ") + sf_strerror(nullptr));
    bool ok = ReadAll(file, info, out, "buffer");
    sf_close(file);
    return ok;
}

bool WavFile::Write(const std::string& path, const WavData& data) {
    FN_FAIL_COND_V(data.channels <= 0 || data.sampleRate <= 0, false, "Cannot write WAV without channels: " + path);
    SF_INFO info{};
    info.channels = data.channels;
    info.samplerate = data.sampleRate;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    FN_FAIL_COND_V(!file, false, "Cannot write WAV " + path + ": " + sf_strerror(nullptr));
    // Scaled by 32768 so that reading back (which divides by 32768) returns the same values.
    std::vector<short> pcm(data.samples.size());
    // 0.5 becomes 16384 and -1.0 becomes -32768, but 1.0 would be 32768, one more than a short
    // holds, and is clamped to 32767.
    for (size_t i = 0; i < pcm.size(); ++i)
        pcm[i] = static_cast<short>(std::clamp(std::lround(data.samples[i] * 32768.0f), -32768L, 32767L));
    sf_count_t frames = data.frames();
    sf_count_t wrote = sf_writef_short(file, pcm.data(), frames);
    // Closed before the count is checked, so a short write does not leak the handle.
    sf_close(file);
    FN_FAIL_COND_V(wrote != frames, false, "Short write of WAV " + path);
    return true;
}

}  // namespace engine
