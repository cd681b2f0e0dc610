// A battlefield statistics message (19479) of 60 players read into the battle model through its
// decoder (the list emptied and refilled, the own row, the notification), against the same bytes
// read bare into their wire record, in the same run.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bench/BaselineRatioReporter.h"
#include "core/wire/ByteArray.h"
#include "features/battle/arena/QOVActivityBattleMessage.h"
#include "features/battle/arena/QOVActivityBattleProxy.h"
#include "features/battle/arena/QOVActivityBattleRecords.h"
#include "host/mvc/Facade.h"

namespace {

constexpr int kPlayers = 60;

class QuietFacade : public host::Facade {
public:
    QuietFacade() { InitializeFacade(); }
};

// The body after the command id: the own figures, then 60 players of both camps.
std::vector<std::uint8_t> Body() {
    Message::MingGuangInfoListRecord record{3, 2, 150, {}};
    for (int i = 0; i < kPlayers; ++i)
        record.players.push_back(
            {1 + i % 2, "玩家" + std::to_string(i), 1 + i % 6, i % 9, i % 7, 100 + i * 13});
    ByteArray out;
    record.Write(out);
    return out.ToArray();
}

void BM_ListIntoTheModel(benchmark::State& state) {
    QuietFacade facade;
    facade.RegisterProxy(std::make_unique<QOVActivityBattleProxy>());
    const std::vector<std::uint8_t> body = Body();
    QOVActivityBattleProxy* model = QOVActivityBattleProxy::Current();
    for (auto _ : state) {
        ByteArray msg = ByteArray::Create(body);
        QOVActivityBattleMessage::MingGuangInfoList(msg);
        benchmark::DoNotOptimize(model->mingGuangList->data());
    }
    if (!model->mingGuangList || model->mingGuangList->size() != kPlayers) state.SkipWithError("not 60 rows");
    state.SetItemsProcessed(state.iterations() * kPlayers);
}
BENCHMARK(BM_ListIntoTheModel)->Unit(benchmark::kMicrosecond);

void BM_ListReadBare(benchmark::State& state) {
    const std::vector<std::uint8_t> body = Body();
    std::size_t rows = 0;
    for (auto _ : state) {
        ByteArray msg = ByteArray::Create(body);
        const Message::MingGuangInfoListRecord record = Message::MingGuangInfoListRecord::Read(msg);
        rows = record.players.size();
        benchmark::DoNotOptimize(record.players.data());
    }
    if (rows != kPlayers) state.SkipWithError("not 60 rows");
    state.SetItemsProcessed(state.iterations() * kPlayers);
}
BENCHMARK(BM_ListReadBare)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return RunWithBaselineRatios(argc, argv, {{"BM_ListIntoTheModel", "BM_ListReadBare"}});
}
