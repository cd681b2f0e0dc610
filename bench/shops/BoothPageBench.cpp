// A booth page (8021) of 6 booths of 8 goods each, every good carrying its item record, read into
// the market model, against reading the same fields with the ByteArray readers alone: what the
// records, the item model's reader and the page's map cost on top of the wire.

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
#include "features/items/model/ItemProxy.h"
#include "features/shops/market/StallMessage.h"
#include "features/shops/market/StallProxy.h"
#include "host/bundle/BundleRegistry.h"
#include "host/bundle/BundleWriter.h"
#include "host/mvc/Facade.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"

namespace {

// Overrides nothing, so the benchmark registers by hand just the two proxies that the page needs.
class QuietFacade : public host::Facade {
public:
    QuietFacade() { InitializeFacade(); }
};

constexpr int kBooths = 6;
constexpr int kGoods = 8;

// Props of ids 1 to 8.
void WriteTable() {
    // A function-local static runs its initializer once per process. The library may call a
    // benchmark function several times while it settles the iteration count, and the later calls
    // find the table already loaded.
    static const bool written = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "booth_bench_XXXXXX").string();
        // mkdtemp replaces the six X characters in place, so it needs the string's own writable
        // buffer; afterwards pattern holds the real folder name used below.
        if (!mkdtemp(pattern.data())) std::abort();
        std::string rows;
        for (int id = 1; id <= kGoods; ++id)
            rows += "<R id=\"" + std::to_string(id) + "\" type=\"1\" subType=\"1\" packTab=\"2\"/>";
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

// The field order and widths are a contract with two readers, StallsSearch and the loop in
// BM_BoothPageReadAlone. A field added, moved or resized here shifts everything that follows it in
// both.
std::vector<std::uint8_t> Page() {
    ByteArray out;
    // The third short is the booth count that drives the outer read loop; the plain reader only
    // adds up the first two.
    out.WriteShort(13).WriteShort(1).WriteShort(kBooths);
    for (int b = 0; b < kBooths; ++b) {
        // Booth ids run from 880000 to 880005 and are the same on every read, so repeated pages
        // name the same six booths.
        out.WriteLong(880000 + b);
        out.WriteString("摊位" + std::to_string(b));
        out.WriteRawVarint32(1);
        out.WriteInt(1000);
        out.WriteRawVarint32(8);
        out.WriteShort(kGoods);
        // Counting from 1 keeps g within the ids 1 to 8 that WriteTable gives its rows.
        for (int g = 1; g <= kGoods; ++g) {
            out.WriteRawVarint32(static_cast<std::uint32_t>(g))
                .WriteRawVarint32(static_cast<std::uint32_t>(g));
            // With the two values of g above, this makes the six varints at the head of a good.
            // Their sizes differ: 100003 takes three bytes, 1000 takes two, and 5 and 20 take one
            // each.
            out.WriteRawVarint32(5).WriteRawVarint32(100003).WriteRawVarint32(20).WriteRawVarint32(1000);
            // A positive value says that an item record follows. With 0 the plain reader would go
            // straight to the next good, so the record's fields would have to be left out as well.
            out.WriteInt(1);
            out.WriteRawVarint32(static_cast<std::uint32_t>(g))
                .WriteRawVarint32(static_cast<std::uint32_t>(g));
            out.WriteRawVarint32(5).WriteByte(0).WriteByte(0).WriteRawVarint32(0);
        }
    }
    return out.ToArray();
}

void BM_BoothPageIntoTheModel(benchmark::State& state) {
    host::ManualClock clock;
    host::Engine engine(clock);
    WriteTable();
    QuietFacade facade;
    facade.RegisterProxy(std::make_unique<ItemProxy>());
    facade.RegisterProxy(std::make_unique<StallProxy>());
    ItemProxy::InstallSeams();
    StallProxy* stalls = facade.RetrieveProxy<StallProxy>();
    std::vector<std::uint8_t> bytes = Page();
    // Only wrapping the bytes and reading them into the model is timed; the engine, table, proxies
    // and page are made beforehand.
    for (auto _ : state) {
        ByteArray message = ByteArray::Borrow(bytes);
        Message::StallMessage::StallsSearch(message);
    }
    // Checked after the loop so that it costs no measured time. It guards against a fast figure
    // from a reader that stopped early or stored nothing.
    if (stalls->stallSearch.boothList.size() != kBooths) state.SkipWithError("the model missed booths");
    // An item is one good, 6 times 8 or 48 per page, and the plain reader counts the same way, so
    // the two rates compare directly.
    state.SetItemsProcessed(state.iterations() * kBooths * kGoods);
}
BENCHMARK(BM_BoothPageIntoTheModel)->Unit(benchmark::kMicrosecond);

void BM_BoothPageReadAlone(benchmark::State& state) {
    std::vector<std::uint8_t> bytes = Page();
    // Adding every field into a sum that is handed to DoNotOptimize keeps the compiler from
    // dropping the reads.
    std::int64_t sum = 0;
    for (auto _ : state) {
        ByteArray message = ByteArray::Borrow(bytes);
        sum += message.ReadShort() + message.ReadShort();
        const std::int16_t booths = message.ReadShort();
        for (std::int16_t b = 0; b < booths; ++b) {
            sum += message.ReadLong();
            sum += static_cast<std::int64_t>(message.ReadString().size());
            sum += message.ReadVarint32() + message.ReadInt() + message.ReadVarint32();
            const std::int16_t goods = message.ReadShort();
            for (std::int16_t g = 0; g < goods; ++g) {
                for (int field = 0; field < 6; ++field) sum += message.ReadVarint32();
                // Mirrors the optional item record: without one, the six fields below are absent
                // from the bytes and must not be read.
                if (message.ReadInt() <= 0) continue;
                sum += message.ReadVarint32() + message.ReadVarint32() + message.ReadVarint32();
                sum += message.ReadByte() + message.ReadByte() + message.ReadVarint32();
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kBooths * kGoods);
}
BENCHMARK(BM_BoothPageReadAlone)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // The model's time is set against the plain reader's; both strings must equal the registered
    // function names.
    return RunWithBaselineRatios(argc, argv, {{"BM_BoothPageIntoTheModel", "BM_BoothPageReadAlone"}});
}
