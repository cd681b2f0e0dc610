#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

// The console report of a frame benchmark that also keeps the real time per frame of each crowd
// size, read from the counter that names the size, and of each run by its name, so that its main
// can print how the cost grows. With repetitions the median stands for the run, so that one slow
// repetition on a busy machine does not move the figures.
class FrameSummaryReporter : public benchmark::ConsoleReporter {
public:
    explicit FrameSummaryReporter(std::string sizeCounter) : sizeCounter_(std::move(sizeCounter)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (!median && (run.run_type != Run::RT_Iteration || run.iterations == 0)) continue;
            const std::string name = run.run_name.str();
            if (!median && medianOf_.count(name) != 0) continue;
            if (median) medianOf_.insert(name);
            const double micros =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e6;
            byName_[name] = micros;
            cpuByName_[name] = run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e6;
            const auto found = run.counters.find(sizeCounter_);
            if (found != run.counters.end()) microsPerFrame_[static_cast<long>(found->second.value)] = micros;
        }
    }

    // The real time per frame of a run by its name without the aggregate's suffix
    // ("BM_Frame/size:3"); none when it did not run.
    std::optional<double> MicrosPerFrameOf(const std::string& runName) const {
        const auto found = byName_.find(runName);
        if (found == byName_.end()) return std::nullopt;
        return found->second;
    }

    // The same in processor time, the steadier figure on a loaded machine.
    std::optional<double> CpuMicrosPerFrameOf(const std::string& runName) const {
        const auto found = cpuByName_.find(runName);
        if (found == cpuByName_.end()) return std::nullopt;
        return found->second;
    }

    struct Scaling {
        double ratio;         // the cost at the large size over the cost at the small one
        double sharePercent;  // the large size's share of a 33 ms frame
    };
    // None when either size did not run.
    std::optional<Scaling> ScalingOf(long small, long large) const {
        const auto atSmall = microsPerFrame_.find(small);
        const auto atLarge = microsPerFrame_.find(large);
        if (atSmall == microsPerFrame_.end() || atLarge == microsPerFrame_.end() || atSmall->second <= 0)
            return std::nullopt;
        return Scaling{atLarge->second / atSmall->second, atLarge->second / 33333.0 * 100};
    }

private:
    std::string sizeCounter_;
    std::map<long, double> microsPerFrame_;
    std::map<std::string, double> byName_;
    std::map<std::string, double> cpuByName_;
    std::set<std::string> medianOf_;
};
