// The photo mode's shot of a 1920x1080 screen: its capture and PNG encoding into the gallery,
// against copying the screen's bytes alone.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/BaselineRatioReporter.h"
#include "host/capture/Capture.h"
#include "host/scene/Screen.h"

namespace {

// Times a frame capture with its PNG written to a temporary file, and a plain copy of a buffer of
// width x height x 3 bytes. Both report throughput over that same byte count, so their rates
// compare directly.
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

void BM_PhotoCapturedAndEncoded(benchmark::State& state) {
    host::Screen::SetResolution(kWidth, kHeight);
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "bench_photo_capture.png";
    std::string error;
    for (auto _ : state) {
        const host::Picture picture = host::Capture::Frame();
        if (!host::Capture::WritePng(picture, file, error)) {
            state.SkipWithError(error.c_str());
            // SkipWithError only marks the run as failed; the loop has to be left explicitly.
            break;
        }
    }
    std::filesystem::remove(file);
    // iterations() comes first so the product is computed in 64 bits: a frame is 6,220,800 bytes,
    // and a 32-bit int would overflow from 346 iterations on.
    state.SetBytesProcessed(state.iterations() * kWidth * kHeight * 3);
}
BENCHMARK(BM_PhotoCapturedAndEncoded)->Unit(benchmark::kMillisecond);

void BM_ScreenBytesCopied(benchmark::State& state) {
    const std::vector<std::uint8_t> screen(static_cast<std::size_t>(kWidth) * kHeight * 3, 0x40);
    for (auto _ : state) {
        std::vector<std::uint8_t> copy = screen;
        benchmark::DoNotOptimize(copy.data());
    }
    state.SetBytesProcessed(state.iterations() * kWidth * kHeight * 3);
}
BENCHMARK(BM_ScreenBytesCopied)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return RunWithBaselineRatios(argc, argv, {{"BM_PhotoCapturedAndEncoded", "BM_ScreenBytesCopied"}});
}
