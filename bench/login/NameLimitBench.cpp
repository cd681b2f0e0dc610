// The creation screen's 12-byte name limit applied to a pasted text of 10,000 Chinese characters,
// beside one count of the same text's UTF-8 code points: the limit should cost no more than
// reading the text once.

#include <benchmark/benchmark.h>

#include <string>

#include "login/roles/CreateRoleViewMediator.h"

namespace {

std::string Pasted() {
    std::string text;
    for (int i = 0; i < 10000; ++i) text += i % 2 ? "侠" : "客";
    return text;
}

void BM_NameLimitOnPaste(benchmark::State& state) {
    const std::string pasted = Pasted();
    for (auto _ : state) {
        std::string kept = CreateRoleViewMediator::LimitName(pasted);
        benchmark::DoNotOptimize(kept);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(pasted.size()));
}
BENCHMARK(BM_NameLimitOnPaste);

void BM_Utf8LengthCount(benchmark::State& state) {
    const std::string pasted = Pasted();
    for (auto _ : state) {
        std::size_t count = 0;
        for (const char c : pasted) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        benchmark::DoNotOptimize(count);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(pasted.size()));
}
BENCHMARK(BM_Utf8LengthCount);

}  // namespace
