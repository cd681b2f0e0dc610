// Random runs of server messages through the purchase road's decoders: each message a length byte
// then the message (command id first, then the body), dispatched through the command table as the
// network manager does, so that the order (29014), the delivery (29015) and the bought keys (29019)
// each read or fail as malformed data on the model the messages before left, never a crash or a
// sanitizer report. The store channel records what it is handed; after each message the model's
// questions are asked of every key. Every input meets a fresh process.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/text/FloatingTip.h"
#include "core/data/StaticDataManager.h"
#include "core/net/CommandManager.h"
#include "core/seam/SeamOverride.h"
#include "features/welfare/RechargeMessage.h"
#include "features/welfare/RechargeProxy.h"
#include "features/welfare/RechargeSeams.h"
#include "fuzz/FuzzWorld.h"
#include "fuzz/MessageRuns.h"
#include "fuzz/TableFolder.h"
#include "host/bundle/BundleRegistry.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"

namespace {

// The recharge table, written once: rows 0 to 7, two of them sharing a key, prices that are and
// are not numbers.
const std::filesystem::path& TableFolder() {
    static const std::filesystem::path folder = [] {
        std::string rows;
        const char* prices[] = {"6", "30.5", "", "x", "-1", "1e40", "98", "0"};
        for (int id = 0; id < 8; ++id) {
            rows += "<R id=\"" + std::to_string(id) + "\" KeyID=\"" + std::to_string(1000 + id % 6) +
                    "\" price=\"" + prices[id] + "\" titleName=\"row" + std::to_string(id) + "\"/>";
        }
        return WriteTableFolder("order_messages_fuzz", StaticDataManager::kNormalBundle,
                                {{"Config/Normal/Recharge.xml", "<RECORDS>" + rows + "</RECORDS>"}});
    }();
    return folder;
}

struct World : FuzzWorld {
    SeamOverride seams;
    std::size_t paid = 0;
    World() : FuzzWorld(TableFolder()) {
        facade.RegisterProxy(std::make_unique<RechargeProxy>());
        seams.Set(RechargeSeams::Instance().pay, [this](int, const std::string&, const std::string&) {
            ++paid;
            return true;
        });
        FloatingTip::Install([](const std::string&) {});
        const CommandManager::Registration decoders[] = {&Message::RechargeMessage::RegisterDecoders};
        CommandManager::Instance().init(decoders);
    }
    ~World() {
        FloatingTip::Install(nullptr);
        FreshProcess::Reset();
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    World world;
    const RechargeProxy* recharge = world.facade.RetrieveProxy<RechargeProxy>();
    std::size_t known = 0;
    DispatchMessageRuns(data, size, [&] {
        // The bought keys never repeat and only grow.
        if (recharge->rechargeList().size() < known) std::abort();
        known = recharge->rechargeList().size();
        for (std::size_t i = 0; i < known; ++i)
            for (std::size_t j = i + 1; j < known; ++j)
                if (recharge->rechargeList()[i] == recharge->rechargeList()[j]) std::abort();
        for (std::int32_t key = 999; key < 1007; ++key) {
            (void)recharge->isInPayCD(key);
            (void)recharge->IsBought(key);
        }
    });
    return 0;
}
