// The chat patterns run over text that other players typed. These inputs are built to make a
// backtracking matcher work hardest: openings that never close, long runs the lazy groups must
// try and give back, and near-miss tags.
#include <benchmark/benchmark.h>

#include <string>

#include "util/string/StringUtil.h"

namespace {

constexpr std::size_t kTextBytes = 10 * 1024;

// unit repeated to 10 KB; the tail, when given, ends the text (so that a matcher cannot rule the
// text out early by a literal it lacks).
std::string Repeat(const std::string& unit, const std::string& tail = {}) {
    std::string text;
    while (text.size() + unit.size() + tail.size() <= kTextBytes) text += unit;
    text.resize(kTextBytes - tail.size(), 'x');
    return text + tail;
}

const std::string& Adversarial(int kind) {
    static const std::string texts[] = {
        Repeat("<quad name=a x=1 y=1 width="),        // emotion openings that never close
        Repeat("<href=4.1.0.0.0>"),                   // link openings without </href>
        Repeat("<color=#12345"),                      // colour tags one character short
        Repeat("#"),                                  // emotion codes without digits
        Repeat("1-"),                                 // recruit ranges back to back
        Repeat("中文<href=x>"),                       // multi-byte text around link openings
        Repeat("<quad name=a x=1 y=1 width=", "/>"),  // as the first, closed once at the very end
        Repeat("<href=4.1.0.0.0>", "</href>"),        // as the second, closed once at the very end
    };
    static_assert(std::size(texts) == 8);
    return texts[kind];
}

void BM_BuildOriginalString(benchmark::State& state) {
    const std::string& text = Adversarial(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(StringUtil::buildOriginalString(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_BuildOriginalString)->DenseRange(0, 7);

void BM_FindLinks(benchmark::State& state) {
    const std::string& text = Adversarial(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        int found = 0;
        StringUtil::REGEX_HREF.ForEachMatch(text, [&](const Regex::Match&) { return ++found, true; });
        benchmark::DoNotOptimize(found);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_FindLinks)->DenseRange(0, 7);

void BM_EmotionLength(benchmark::State& state) {
    const std::string& text = Adversarial(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(StringUtil::calEmotoinLength(text, 20));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_EmotionLength)->DenseRange(0, 7);

void BM_SplitEmotionsAndRecruitRanges(benchmark::State& state) {
    const std::string& text = Adversarial(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(StringUtil::REG_SIMPLE_EMOTION.Split(text));
        benchmark::DoNotOptimize(StringUtil::REGEX_RECRUIT.Split(text));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_SplitEmotionsAndRecruitRanges)->DenseRange(0, 7);

}  // namespace
