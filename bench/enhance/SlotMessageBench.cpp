// The slot message (7016) after every strengthening: all eight slots change, the four
// notifications go out and the red point scans the slots against a bag of 200 stacks, none of
// them a strengthening material, so that every slot asks the bag about every material. Against
// reading the same records alone: what the model and the scan add to the decoding.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bench/BaselineRatioReporter.h"
#include "bench/BenchTables.h"
#include "core/wire/ByteArray.h"
#include "features/enhance/GemProxy.h"
#include "features/enhance/StrengthenViewMessage.h"
#include "features/enhance/StrengthenViewProxy.h"
#include "features/items/model/ItemProxy.h"
#include "host/mvc/Facade.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"

namespace {

class BenchFacade : public host::Facade {
public:
    BenchFacade() { InitializeFacade(); }
    ~BenchFacade() override { ClearCurrent(this); }
};

void WriteTables() {
    static const bool written = [] {
        std::string rows;
        for (int level = 0; level <= 100; ++level) {
            std::string cost;
            if (level < 100) cost = "105401|" + std::to_string(level / 10 + 1) + (level >= 5 ? ",105402|1" : "");
            rows += "<R id=\"" + std::to_string(level) + "\" percentAtb=\"" + std::to_string(level * 2) + "\"";
            for (int slot = 1; slot <= 8; ++slot)
                rows += " awakeAtb" + std::to_string(slot) + "=\"" +
                        (level > 0 && level % 5 == 0 ? "1|" + std::to_string(level) : "") + "\"";
            rows += " costItem=\"" + cost + "\"/>";
        }
        WriteBenchTables("slot_message_bench", {{"Config/Normal/EquipPower.xml", "<RECORDS>" + rows + "</RECORDS>"}});
        return true;
    }();
    (void)written;
}

// 7016 with all eight slots at the level given, a gem in each slot's first hole.
std::vector<std::uint8_t> EightSlots(std::uint8_t level) {
    std::vector<std::uint8_t> bytes{0x08, 0x00};
    for (std::uint8_t slot = 1; slot <= 8; ++slot) bytes.insert(bytes.end(), {slot, level, 0xC1, 0xCF, 0x24, 0x01, 0x00});
    return bytes;
}

struct Client {
    host::ManualClock clock;
    host::Engine engine{clock};
    BenchFacade facade;
    Client() {
        WriteTables();
        facade.RegisterProxy(std::make_unique<ItemProxy>());
        facade.RegisterProxy(std::make_unique<StrengthenViewProxy>());
        facade.RegisterProxy(std::make_unique<GemProxy>());
        ItemProxy& items = *facade.RetrieveProxy<ItemProxy>();
        for (int i = 0; i < 200; ++i) {
            auto item = std::make_shared<ItemVO>();
            item->index = i + 1;
            item->itemId = 200000 + i;
            item->num = 1;
            items.parcel_itemList.push_back(std::move(item));
        }
    }
};

// Two messages in turn, so that every one changes all eight levels.
const std::vector<std::uint8_t> kMessages[] = {EightSlots(37), EightSlots(38)};

void BM_SlotMessageWithNotificationsAndRedPoint(benchmark::State& state) {
    Client client;
    std::size_t turn = 0;
    for (auto _ : state) {
        ByteArray msg = ByteArray::Create(kMessages[turn ^= 1]);
        Message::StrengthenViewMessage::OnResponseEquipSlot(msg);
    }
    if (client.facade.RetrieveProxy<StrengthenViewProxy>()->ShowRedPoint())
        state.SkipWithError("no slot should be payable");
}
BENCHMARK(BM_SlotMessageWithNotificationsAndRedPoint);

void BM_SlotRecordsAlone(benchmark::State& state) {
    Client client;
    std::size_t turn = 0;
    for (auto _ : state) {
        ByteArray msg = ByteArray::Create(kMessages[turn ^= 1]);
        Message::EquipSlotRecord record = Message::EquipSlotRecord::Read(msg);
        benchmark::DoNotOptimize(record);
    }
}
BENCHMARK(BM_SlotRecordsAlone);

}  // namespace

int main(int argc, char** argv) {
    return RunWithBaselineRatios(argc, argv,
                                 {{"BM_SlotMessageWithNotificationsAndRedPoint", "BM_SlotRecordsAlone"}});
}
