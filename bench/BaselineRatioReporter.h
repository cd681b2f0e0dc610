#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

// The console report, then one line per benchmark that has a baseline in the same run: its time
// over the baseline's, in real time and in CPU time (on a busy machine the two part, and CPU time
// is the steadier). With repetitions the medians are compared, so that one noisy repetition does
// not move the figure; a benchmark or baseline that did not run (filtered out) gives no line.
class BaselineRatioReporter : public benchmark::ConsoleReporter {
public:
    struct Pair {
        std::string benchmark;
        std::string baseline;
    };

    explicit BaselineRatioReporter(std::vector<Pair> pairs) : pairs_(std::move(pairs)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred || run.iterations == 0) continue;
            const Times times{run.GetAdjustedRealTime() * NanosPer(run.time_unit),
                              run.GetAdjustedCPUTime() * NanosPer(run.time_unit)};
            const std::string name = run.run_name.str();
            if (run.run_type == Run::RT_Iteration) {
                runs_[name].push_back(times);
            } else if (run.aggregate_name == "median") {
                medians_[name] = times;
            }
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::ostream& out = GetOutputStream();
        for (const Pair& pair : pairs_) {
            const std::optional<Times> time = MedianOf(pair.benchmark);
            const std::optional<Times> base = MedianOf(pair.baseline);
            if (!time || !base || base->real <= 0 || base->cpu <= 0) continue;
            char ratios[64];
            std::snprintf(ratios, sizeof ratios, "%.3g real time, %.3g CPU time", time->real / base->real,
                          time->cpu / base->cpu);
            out << "ratio " << pair.benchmark << " / " << pair.baseline << " = " << ratios;
            if (auto runs = runs_.find(pair.benchmark); runs != runs_.end() && runs->second.size() > 1)
                out << " (medians of " << runs->second.size() << " repetitions)";
            out << "\n";
        }
        out.flush();
    }

private:
    static double NanosPer(benchmark::TimeUnit unit) {
        switch (unit) {
            case benchmark::kSecond:
                return 1e9;
            case benchmark::kMillisecond:
                return 1e6;
            case benchmark::kMicrosecond:
                return 1e3;
            default:
                return 1;
        }
    }

    struct Times {
        double real;  // nanoseconds per iteration
        double cpu;
    };

    static double Median(std::vector<double> values) {
        std::sort(values.begin(), values.end());
        const std::size_t mid = values.size() / 2;
        return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
    }

    // The median times per iteration: the library's median aggregate when it made one, else the
    // median of the runs seen.
    std::optional<Times> MedianOf(const std::string& name) const {
        if (auto median = medians_.find(name); median != medians_.end()) return median->second;
        auto runs = runs_.find(name);
        if (runs == runs_.end() || runs->second.empty()) return std::nullopt;
        std::vector<double> real, cpu;
        for (const Times& times : runs->second) {
            real.push_back(times.real);
            cpu.push_back(times.cpu);
        }
        return Times{Median(real), Median(cpu)};
    }

    std::vector<Pair> pairs_;
    std::map<std::string, std::vector<Times>> runs_;
    std::map<std::string, Times> medians_;
};

// The main of a benchmark binary whose report ends with these ratios.
inline int RunWithBaselineRatios(int argc, char** argv, std::vector<BaselineRatioReporter::Pair> pairs) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    BaselineRatioReporter reporter(std::move(pairs));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
