// One frame of the rubbing game on a 512 × 512 cover: one rub at the centre and the full scan of
// the counted area that looks for the winning count (a count it never reaches, so every pixel is
// read), against one plain pass that reads the alpha of every pixel of the same buffer. The ratio
// is the cost of the game's frame over the least a scan of the cover can cost.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/BaselineRatioReporter.h"
#include "features/quests/games/Eraser.h"
#include "host/widgets/Texture2D.h"

namespace {

constexpr int kSide = 512;

void BM_RubAndScan(benchmark::State& state) {
    host::Texture2D cover("cover", kSide, kSide);
    cover.Fill({1, 1, 1, 1});
    for (auto _ : state) {
        Eraser::Rub(cover, 0, 0);
        benchmark::DoNotOptimize(Eraser::CountCleared(cover, kSide, kSide, kSide * kSide + 1));
    }
}

void BM_PlainPass(benchmark::State& state) {
    host::Texture2D cover("cover", kSide, kSide);
    cover.Fill({1, 1, 1, 1});
    const std::vector<std::uint32_t>& pixels = cover.Pixels();
    for (auto _ : state) {
        std::int32_t cleared = 0;
        for (std::uint32_t pixel : pixels) cleared += (pixel >> 24) == 0;
        benchmark::DoNotOptimize(cleared);
    }
}

}  // namespace

BENCHMARK(BM_RubAndScan)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainPass)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    return RunWithBaselineRatios(argc, argv, {{"BM_RubAndScan", "BM_PlainPass"}});
}
