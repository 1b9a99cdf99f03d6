#pragma once
// Times engine frames of a fixed length, one per benchmark iteration: the wall time spent inside
// the ticks only, and the number of frames.
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/Engine.h"

namespace Morvane::bench {

struct FrameTimes {
    double seconds = 0.0;
    long frames = 0;
    double PerFrame() const { return frames ? seconds / static_cast<double>(frames) : 0.0; }
};

inline FrameTimes TimeFrames(benchmark::State& state, double frameSeconds) {
    FrameTimes t;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        engine::Engine::Tick(static_cast<float>(frameSeconds));
        t.seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        ++t.frames;
    }
    return t;
}

}  // namespace Morvane::bench
