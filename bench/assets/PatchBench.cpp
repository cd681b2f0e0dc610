// The patcher's hot spots against their baselines in the same run: the CRC-32 of the patcher and
// of the bundle host against zlib's crc32 on one buffer, a 10,000-line index parse against reading
// the file, and the cache lookup at 100,000 entries against 100. The report ends with the ratio of
// each to its baseline.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "assets/patch/CRC32.h"
#include "assets/patch/PatchFiles.h"
#include "host/bundle/Bundle.h"
#include "host/bundle/DownloadCache.h"
#include "host/http/HttpClient.h"

namespace {

// One megabyte of random bytes, the same for every CRC.
const std::vector<std::uint8_t>& Buffer() {
    // Filled on the first call, which the CRC benchmarks make before their timed loops, so
    // generating the bytes is not measured. The fixed seed makes mt19937 give the same sequence in
    // every run.
    static const std::vector<std::uint8_t> bytes = [] {
        std::vector<std::uint8_t> b(1 << 20);
        std::mt19937 random(3);
        for (auto& byte : b) byte = static_cast<std::uint8_t>(random());
        return b;
    }();
    return bytes;
}

void BM_Crc32Ours(benchmark::State& state) {
    const auto& bytes = Buffer();
    for (auto _ : state) {
        // A fresh object each round, so each value covers the buffer once and no state carries
        // over from the round before.
        CRC32 crc;
        crc.update(bytes);
        benchmark::DoNotOptimize(crc.getValue());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_Crc32Ours);

void BM_Crc32Bundle(benchmark::State& state) {
    const auto& bytes = Buffer();
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    for (auto _ : state) benchmark::DoNotOptimize(host::Crc32(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_Crc32Bundle);

void BM_Crc32Zlib(benchmark::State& state) {
    const auto& bytes = Buffer();
    // Zero is the starting value zlib defines for a new checksum; the length, 1,048,576, fits in
    // uInt.
    for (auto _ : state) benchmark::DoNotOptimize(crc32(0, bytes.data(), static_cast<uInt>(bytes.size())));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_Crc32Zlib);

std::filesystem::path IndexFile() {
    const auto file = std::filesystem::temp_directory_path() / "bench_index.txt";
    std::ofstream out(file, std::ios::binary);
    // For i = 51 the line is effect_bundle_51.bundle;effect;2232237635;ui_bundle_1.bundle;1051.
    // The product is unsigned and wraps modulo 2^32, and the fourth field repeats every 50 lines.
    for (int i = 0; i < 10000; ++i)
        out << "effect_bundle_" << i << ".bundle;effect;" << (i * 2654435761u) << ";ui_bundle_" << i % 50
            << ".bundle;" << 1000 + i << "\n";
    // The stream's destructor flushes and closes the file as the function returns, so callers read
    // it complete.
    return file;
}

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void BM_IndexRead(benchmark::State& state) {
    const auto file = IndexFile();
    for (auto _ : state) benchmark::DoNotOptimize(ReadAll(file));
}
BENCHMARK(BM_IndexRead);

void BM_IndexReadAndParse(benchmark::State& state) {
    const auto file = IndexFile();
    for (auto _ : state) {
        // The index is new each round, so every parse fills an empty one; building and destroying
        // it is timed too.
        BundleIndex index;
        PatchFiles::ReadIndex(ReadAll(file), index, {});
        benchmark::DoNotOptimize(index.size());
    }
}
BENCHMARK(BM_IndexReadAndParse);

void BM_IsCached(benchmark::State& state) {
    host::HttpClient http([] { return 0.0; });
    const auto folder = std::filesystem::temp_directory_path() / "bench_cache";
    std::filesystem::remove_all(folder);
    // Built only once the folder left by an earlier run is gone, and declared after http, so it is
    // destroyed first.
    host::DownloadCache cache(folder, http);
    const int entries = static_cast<int>(state.range(0));
    for (int i = 0; i < entries; ++i)
        cache.AddForTests(
            "http://127.0.0.1:8000/android1_0_6/effect/effect_bundle_" + std::to_string(i) + ".bundle",
            static_cast<std::uint32_t>(i));
    std::vector<std::string> urls;
    // The urls are made ahead of the loop to keep string building out of the time. The step of 37
    // spreads them: with 100 entries, i = 3 names entry 111 % 100 = 11, and none of the 64
    // repeats, as 37 shares no factor with either entry count.
    for (int i = 0; i < 64; ++i)
        urls.push_back("http://127.0.0.1:8000/android1_0_6/effect/effect_bundle_" +
                       std::to_string(i * 37 % entries) + ".bundle?ver=" + std::to_string(i));
    std::size_t at = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(cache.IsCached(urls[at], static_cast<std::uint32_t>(at)));
        at = (at + 1) % urls.size();
    }
}
BENCHMARK(BM_IsCached)->Arg(100)->Arg(100000);

}  // namespace
