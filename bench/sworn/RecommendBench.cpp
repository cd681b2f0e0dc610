// The recommended students (6401) of 100 candidates decoded into the mentorship model, the list
// shuffled and its first three drawn as a recommendation list redraw takes them, against decoding
// the same bytes into the wire record alone.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/random/RandomUtil.h"
#include "bench/BaselineRatioReporter.h"
#include "core/wire/ByteArray.h"
#include "features/sworn/mentorship/TeacherStudentMessage.h"
#include "features/sworn/mentorship/TeacherStudentProxy.h"
#include "features/sworn/mentorship/TeacherStudentRecords.h"
#include "host/log/Log.h"
#include "host/mvc/Facade.h"
#include "role/RoleInfoProxy.h"

namespace {

constexpr int kCandidates = 100;
constexpr std::size_t kDrawn = 3;

class BenchFacade : public host::Facade {
public:
    BenchFacade() { InitializeFacade(); }
    ~BenchFacade() override { ClearCurrent(this); }
};

// 6401 of kind 1 (students): candidates with an announcement, a two-character name, levels and
// clans that vary, every other one online, distances in kilometres.
std::vector<std::uint8_t> Record() {
    Message::MentorRecommendAnswer record;
    record.kind = 1;
    for (int i = 0; i < kCandidates; ++i)
        record.entries.push_back({7100 + i, "诚心拜师，每天在线", "弟子" + std::to_string(i), 15 + i % 25,
                                  1 + i % 5, i % 2, i * 7 % 900});
    ByteArray out;
    record.Write(out);
    return out.ToArray();
}

struct Client {
    BenchFacade facade;
    Client() {
        host::Log::ResetForTests();
        RandomUtil::Seed(86);
        facade.RegisterProxy(std::make_unique<RoleInfoProxy>());
        facade.RegisterProxy(std::make_unique<TeacherStudentProxy>());
    }
};

void BM_RecommendDecodedShuffledAndDrawn(benchmark::State& state) {
    Client client;
    TeacherStudentProxy& model = *TeacherStudentProxy::Current();
    const std::vector<std::uint8_t> bytes = Record();
    for (auto _ : state) {
        ByteArray msg = ByteArray::Create(bytes);
        Message::TeacherStudentMessage::onRecommendResponse(msg);
        const std::vector<TeacherStudentInfoRef> shuffled =
            RandomUtil::randomSortList(*model.listRecommendStudents());
        const std::vector<TeacherStudentInfoRef> drawn(
            shuffled.begin(), shuffled.begin() + static_cast<std::ptrdiff_t>(kDrawn));
        benchmark::DoNotOptimize(drawn.back());
    }
    if (!model.listRecommendStudents() || model.listRecommendStudents()->size() != kCandidates)
        state.SkipWithError("the model missed the candidates");
}
BENCHMARK(BM_RecommendDecodedShuffledAndDrawn);

void BM_RecommendDecodedAlone(benchmark::State& state) {
    const std::vector<std::uint8_t> bytes = Record();
    for (auto _ : state) {
        ByteArray msg = ByteArray::Create(bytes);
        Message::MentorRecommendAnswer record = Message::MentorRecommendAnswer::Read(msg);
        benchmark::DoNotOptimize(record);
    }
}
BENCHMARK(BM_RecommendDecodedAlone);

}  // namespace

int main(int argc, char** argv) {
    return RunWithBaselineRatios(argc, argv,
                                 {{"BM_RecommendDecodedShuffledAndDrawn", "BM_RecommendDecodedAlone"}});
}
