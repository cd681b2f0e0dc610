// A later attribute list of all 64 attributes merged into the role model through the command
// table, a thousand times, against reading the same bytes with the ByteArray readers alone. The
// merge replaces every held pair of each id, so a square cost in the list would show here.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "core/net/CommandManager.h"
#include "core/net/MessageDispatch.h"
#include "core/wire/ByteArray.h"
#include "host/mvc/Facade.h"
#include "role/RoleInfoProxy.h"
#include "role/RoleMessage.h"

#include "AttributeList.h"

namespace {

class QuietFacade : public host::Facade {
public:
    QuietFacade() { InitializeFacade(); }
};

constexpr int kMerges = 1000;

void BM_Merge64ThroughDispatch(benchmark::State& state) {
    QuietFacade facade;
    facade.RegisterProxy(std::make_unique<RoleInfoProxy>());
    CommandManager table;
    Message::RoleMessage::RegisterDecoders(table);
    const MessageDispatch::Hooks hooks;
    const std::vector<std::uint8_t> first = FullAttributeList(0);
    std::vector<std::uint8_t> later = FullAttributeList(1);
    {
        ByteArray message = ByteArray::Create(std::vector<std::uint8_t>(first.begin(), first.end() - 1));
        MessageDispatch::Dispatch(message, table, hooks);
    }
    for (auto _ : state) {
        for (int i = 0; i < kMerges; ++i) {
            ByteArray message = ByteArray::Borrow(later);
            MessageDispatch::Dispatch(message, table, hooks);
        }
    }
    benchmark::DoNotOptimize(facade.RetrieveProxy<RoleInfoProxy>()->GetAttriValueInt(64));
    state.SetItemsProcessed(state.iterations() * kMerges);
}
BENCHMARK(BM_Merge64ThroughDispatch)->Unit(benchmark::kMicrosecond);

void BM_Read64BytesAlone(benchmark::State& state) {
    std::vector<std::uint8_t> later = FullAttributeList(1);
    std::int64_t sum = 0;
    for (auto _ : state) {
        for (int i = 0; i < kMerges; ++i) {
            ByteArray message = ByteArray::Borrow(later);
            message.ReadShort();
            const std::int16_t count = message.ReadShort();
            for (std::int16_t n = 0; n < count; ++n) {
                sum += message.ReadByte();
                sum += message.ReadVarint32();
            }
            sum += message.ReadBool();
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kMerges);
}
BENCHMARK(BM_Read64BytesAlone)->Unit(benchmark::kMicrosecond);

}  // namespace
