// An item list (7000) of 4,000 records over the bag, the temporary bag, the warehouse and the worn
// cells read into an emptied item model, against reading the same bytes with the ByteArray
// readers alone: what the table lookups, the shared records and the places cost on top of the
// wire. Each place holds up to a thousand cells, so a cost square in a place would show here.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/BaselineRatioReporter.h"
#include "core/data/StaticDataManager.h"
#include "core/wire/ByteArray.h"
#include "features/items/model/ItemMessage.h"
#include "features/items/model/ItemProxy.h"
#include "host/bundle/BundleRegistry.h"
#include "host/bundle/BundleWriter.h"
#include "host/mvc/Facade.h"

namespace {

// Encodes one message of 4,000 records, then times two ways of consuming it: the model's own
// handler, and a bare loop over the same fields. The handler is given only the message and reaches
// the item model on its own, so the facade and its ItemProxy must exist before the call, and the
// item table must be loaded before that. The writer in ItemList and the hand-written reader
// describe one byte layout, so a field added to one must be added to the other. Main pairs the two
// timings by name.
class QuietFacade : public host::Facade {
public:
    QuietFacade() { InitializeFacade(); }
};

// Travels through WriteShort and is read back as std::int16_t, so it can't go above 32767.
constexpr int kRecords = 4000;

// Props of ids 1 to 4; odd cells hold equipment (id 5) with three base lines and two recast lines.
void WriteTable() {
    // The benchmark library may call a benchmark function several times while it settles on an
    // iteration count; the static keeps the bundle from being written again on each call.
    static const bool written = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "item_bench_XXXXXX").string();
        // mkdtemp replaces the six X's in place, so it needs the string's own writable buffer, and
        // pattern holds the real folder name afterwards.
        if (!mkdtemp(pattern.data())) std::abort();
        std::string rows;
        for (int id = 1; id <= 5; ++id) {
            rows += "<R id=\"" + std::to_string(id) + "\" type=\"" + (id == 5 ? "2" : "1") + "\" subType=\"" +
                    std::to_string(id) + "\" packTab=\"" + std::to_string(id % 3 + 1) + "\"/>";
        }
        host::BundleWriter writer;
        writer.Add("Config/Normal/NewItem.xml", "<RECORDS>" + rows + "</RECORDS>");
        std::string error;
        if (!writer.Write(std::filesystem::path(pattern) / StaticDataManager::kNormalBundle, error))
            std::abort();
        host::BundleRegistry::SetFolder(pattern);
        if (!host::BundleRegistry::Load(StaticDataManager::kNormalBundle, error)) std::abort();
        return true;
    }();
    (void)written;
}

std::vector<std::uint8_t> ItemList() {
    ByteArray out;
    out.WriteShort(kRecords);
    for (int i = 1; i <= kRecords; ++i) {
        const bool equipment = i % 2 == 1;
        out.WriteRawVarint32(static_cast<std::uint32_t>(i));
        // Only even i reach the second branch, so i % 4 is 0 or 2 and the prop ids are 1 or 3: i =
        // 2 gives 3, i = 4 gives 1.
        out.WriteRawVarint32(equipment ? 5u : static_cast<std::uint32_t>(i % 4 + 1));
        out.WriteRawVarint32(equipment ? 1u : 20u);
        out.WriteByte(0).WriteByte(0).WriteRawVarint32(0);
        // A prop's record ends here after six fields; the lone reader makes the same cut when the
        // id is not 5.
        if (!equipment) continue;
        out.WriteRawVarint32(3);
        out.WriteShort(3);
        for (int k = 1; k <= 3; ++k) out.WriteByte(static_cast<std::uint8_t>(k)).WriteRawVarint32(100);
        // The zero short is the count of an empty second list shaped like the one just written;
        // the two varints after it stand alone.
        out.WriteShort(0).WriteRawVarint32(0).WriteRawVarint32(2);
        out.WriteShort(2);
        for (int k = 1; k <= 2; ++k) out.WriteRawVarint32(10 + k).WriteRawVarint32(30).WriteByte(1);
        // Two more zero counts, for an empty second list of varint, varint, byte and for the empty
        // inscriptions, then three closing varints.
        out.WriteShort(0).WriteShort(0).WriteRawVarint32(0).WriteRawVarint32(0).WriteRawVarint32(0);
    }
    return out.ToArray();
}

void BM_ItemListIntoTheModel(benchmark::State& state) {
    WriteTable();
    QuietFacade facade;
    facade.RegisterProxy(std::make_unique<ItemProxy>());
    // The facade owns the proxy, so this pointer is good only while facade lives.
    ItemProxy* items = facade.RetrieveProxy<ItemProxy>();
    std::vector<std::uint8_t> bytes = ItemList();
    for (auto _ : state) {
        state.PauseTiming();
        // Each pass must insert 4,000 new records; without the reset, later passes would meet
        // serials the model already holds.
        items->Reset();
        state.ResumeTiming();
        ByteArray message = ByteArray::Borrow(bytes);
        Message::ItemMessage::GetItemList(message);
    }
    // Serials run from 1 to 4,000 without repeats, so a full read leaves exactly kRecords entries
    // after the last pass.
    if (items->m_itemList.size() != kRecords) state.SkipWithError("the model missed records");
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_ItemListIntoTheModel)->Unit(benchmark::kMicrosecond);

void BM_ItemListReadAlone(benchmark::State& state) {
    std::vector<std::uint8_t> bytes = ItemList();
    // The serials alone add 8,002,000 per pass, so a 32-bit sum would overflow within about 270
    // passes.
    std::int64_t sum = 0;
    for (auto _ : state) {
        ByteArray message = ByteArray::Borrow(bytes);
        const std::int16_t count = message.ReadShort();
        for (std::int16_t i = 0; i < count; ++i) {
            sum += message.ReadVarint32();
            const std::int32_t id = message.ReadVarint32();
            sum += message.ReadVarint32() + message.ReadByte() + message.ReadByte() + message.ReadVarint32();
            if (id != 5) continue;
            sum += message.ReadVarint32();
            for (int list = 0; list < 2; ++list) {
                const std::int16_t lines = message.ReadShort();
                for (std::int16_t k = 0; k < lines; ++k) sum += message.ReadByte() + message.ReadVarint32();
            }
            sum += message.ReadVarint32() + message.ReadVarint32();
            for (int list = 0; list < 2; ++list) {
                const std::int16_t lines = message.ReadShort();
                for (std::int16_t k = 0; k < lines; ++k)
                    sum += message.ReadVarint32() + message.ReadVarint32() + message.ReadByte();
            }
            const std::int16_t inscriptions = message.ReadShort();
            for (std::int16_t k = 0; k < inscriptions; ++k)
                sum += message.ReadByte() + message.ReadVarint32();
            sum += message.ReadVarint32() + message.ReadVarint32() + message.ReadVarint32();
        }
        // Makes the sum count as used; otherwise the compiler could drop the additions being
        // timed.
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_ItemListReadAlone)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return RunWithBaselineRatios(argc, argv, {{"BM_ItemListIntoTheModel", "BM_ItemListReadAlone"}});
}
