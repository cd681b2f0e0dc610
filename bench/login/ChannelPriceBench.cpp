// The recharge table's twelve kinds of price text read as exact cents, beside reading the same
// texts as a float and multiplying by 100 (the way that turns "2.10" into 209). The report ends
// with the exact reading's time over the float reading's: what exactness costs per price.

#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <string_view>

#include "login/channels/ChannelPrice.h"

namespace {

constexpr std::array<std::string_view, 12> kPrices{"6",    "30",   "68",   "128", "328",   "648",
                                                   "2.10", "0.01", "1.05", "0.5", "19.99", "x"};

void BM_ExactCents(benchmark::State& state) {
    for (auto _ : state) {
        std::int64_t sum = 0;
        for (std::string_view price : kPrices) sum += ChannelPrice::Cents(price).value_or(0);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kPrices.size()));
}
BENCHMARK(BM_ExactCents);

void BM_FloatTimes100(benchmark::State& state) {
    for (auto _ : state) {
        std::int64_t sum = 0;
        for (std::string_view price : kPrices) {
            float value = 0;
            const auto result = std::from_chars(price.data(), price.data() + price.size(), value);
            if (result.ec == std::errc()) sum += static_cast<std::int32_t>(value * 100.0f);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kPrices.size()));
}
BENCHMARK(BM_FloatTimes100);

}  // namespace
