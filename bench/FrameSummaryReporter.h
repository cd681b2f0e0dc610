#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The console report of a frame benchmark that also keeps the real time per frame of each crowd
// size, read from the counter that names the size, so that its main can print how the cost grows.
class FrameSummaryReporter : public benchmark::ConsoleReporter {
public:
    explicit FrameSummaryReporter(std::string sizeCounter) : sizeCounter_(std::move(sizeCounter)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.iterations == 0 || run.error_occurred) continue;
            const auto found = run.counters.find(sizeCounter_);
            if (found == run.counters.end()) continue;
            microsPerFrame_[static_cast<long>(found->second.value)] =
                run.GetAdjustedRealTime() * (run.time_unit == benchmark::kMicrosecond ? 1.0 : 1e-3);
        }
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
};
