#pragma once
// The entry point of a benchmark program that measures the project's code next to a reference
// in the same run: after the usual report it prints, as its last line, "ratio: X" with X = the
// real time per iteration of the project's benchmark over the reference's (the names as the
// report shows them). A missing or failed benchmark prints "ratio: n/a" and exits with 1.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <unistd.h>

namespace benchratio {

class Recorder : public benchmark::ConsoleReporter {
public:
    Recorder() : ConsoleReporter(isatty(fileno(stdout)) ? OO_Color : OO_None) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred || run.iterations == 0) continue;
            Sum& sum = _sums[run.benchmark_name()];
            sum.seconds += run.real_accumulated_time;
            sum.iterations += static_cast<double>(run.iterations);
        }
    }
    // Seconds per iteration over every repetition; 0 when the benchmark did not run.
    double SecondsPerIteration(const std::string& name) const {
        auto it = _sums.find(name);
        return it == _sums.end() || it->second.iterations == 0 ? 0 : it->second.seconds / it->second.iterations;
    }

private:
    struct Sum {
        double seconds = 0, iterations = 0;
    };
    std::map<std::string, Sum> _sums;
};

inline int Main(int argc, char** argv, const std::string& project, const std::string& reference) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Recorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);
    benchmark::Shutdown();
    const double ours = recorder.SecondsPerIteration(project), theirs = recorder.SecondsPerIteration(reference);
    std::fflush(stdout);
    if (ours <= 0 || theirs <= 0) {
        std::printf("ratio: n/a (%s or %s did not run)\n", project.c_str(), reference.c_str());
        return 1;
    }
    std::printf("ratio: %.2f\n", ours / theirs);
    return 0;
}

}  // namespace benchratio

// Defines main() for a program whose ratio is `project` over `reference`.
#define BENCHRATIO_MAIN(project, reference) \
    int main(int argc, char** argv) { return benchratio::Main(argc, argv, project, reference); }
