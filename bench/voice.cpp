// The voice comparison of one recognition request: a 5-second recording (voiced bursts between
// silences longer than the 300 quiet dots that close a block) reduced to blocks and compared
// with 36 stored recordings of the same kind, each reduced again, as the analysis thread does.
// Reports the time of one whole request and of the extraction and the comparison alone.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "voice/CVoice.h"

using Morvane::CVoice;

namespace {

constexpr int kRate = 44100;
constexpr int kSlots = 36;
const glm::vec2 kRates{0.5f, 0.5f};
const glm::vec2 kMaxs{3.0f, 0.03f};

// Five voiced bursts at a pitch of its own, normalised to a peak of 1.
std::vector<float> Recording(float pitch) {
    std::vector<float> s(5 * kRate, 0.0f);
    for (int burst = 0; burst < 5; ++burst) {
        const int start = kRate / 10 + burst * (kRate * 9 / 10);
        const int n = kRate * 2 / 5;
        for (int i = 0; i < n; ++i) {
            const float t = static_cast<float>(i) / kRate;
            const float env = std::pow(std::sin(3.14159265f * static_cast<float>(i) / static_cast<float>(n)), 2.0f);
            s[static_cast<size_t>(start + i)] = env * (0.6f * std::sin(6.2831853f * pitch * t) + 0.3f * std::sin(12.566371f * pitch * t));
        }
    }
    return s;
}

std::vector<std::vector<float>> Stored() {
    std::vector<std::vector<float>> out;
    for (int i = 0; i < kSlots; ++i) out.push_back(Recording(150.0f + 7.0f * static_cast<float>(i)));
    return out;
}

void BM_VoiceRequest(benchmark::State& state) {
    const auto current = Recording(190.0f);
    const auto stored = Stored();
    for (auto _ : state) {
        const CVoice voice = CVoice::Analize(current, 0.1f, 100, 300);
        float best = 0.0f;
        for (const auto& s : stored) best = std::max(best, voice.Comp(CVoice::Analize(s, 0.1f, 100, 300), kRates, kMaxs));
        benchmark::DoNotOptimize(best);
    }
}
BENCHMARK(BM_VoiceRequest)->Unit(benchmark::kMillisecond);

void BM_VoiceExtraction(benchmark::State& state) {
    const auto current = Recording(190.0f);
    for (auto _ : state) benchmark::DoNotOptimize(CVoice::Analize(current, 0.1f, 100, 300).Blocks().size());
}
BENCHMARK(BM_VoiceExtraction)->Unit(benchmark::kMicrosecond);

void BM_VoiceComparison(benchmark::State& state) {
    const CVoice current = CVoice::Analize(Recording(190.0f), 0.1f, 100, 300);
    std::vector<CVoice> stored;
    for (const auto& s : Stored()) stored.push_back(CVoice::Analize(s, 0.1f, 100, 300));
    for (auto _ : state) {
        float sum = 0.0f;
        for (const CVoice& v : stored) sum += current.Comp(v, kRates, kMaxs);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_VoiceComparison)->Unit(benchmark::kMicrosecond);

}  // namespace
