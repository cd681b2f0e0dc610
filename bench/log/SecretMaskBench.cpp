// What masking live secrets costs each log line: none live (the common case), and a login's worth
// (a token, a password, a credential) against a line that holds none of them and one that holds one.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "host/log/Secret.h"

namespace {

const std::string kPlainLine =
    "Now, Send the request to the HTTP server url=https://auth.example:8443/auth/login?clientChannel=qov";

void BM_MaskNothingLive(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(host::Secret::MaskLive(kPlainLine));
}
BENCHMARK(BM_MaskNothingLive);

void BM_MaskWithLiveSecrets(benchmark::State& state) {
    std::vector<host::Secret> live;
    for (int i = 0; i < state.range(0); ++i)
        live.emplace_back("f3a9c2e1b7d64a5890c1d2e3f4a5b6c" + std::to_string(i));
    const std::string line = state.range(1) ? kPlainLine + " token=" + live.front().Reveal() : kPlainLine;
    for (auto _ : state) benchmark::DoNotOptimize(host::Secret::MaskLive(line));
}
BENCHMARK(BM_MaskWithLiveSecrets)->ArgsProduct({{1, 3, 16}, {0, 1}});

}  // namespace
