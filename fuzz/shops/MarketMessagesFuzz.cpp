// Random runs of server messages through the player market's decoders: each message a length byte
// then the message (command id first, then the body), dispatched through the command table as the
// network manager does, so that the market's answers 8020 to 8037 with their booth, goods and item
// records each read or fail as malformed data on the model the messages before left, never a crash
// or a sanitizer report. After each message the booth browser's questions are asked of the model.
// Every input meets a fresh process.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/data/StaticDataManager.h"
#include "core/net/CommandManager.h"
#include "features/items/model/ItemProxy.h"
#include "features/shops/market/StallMessage.h"
#include "features/shops/market/StallProxy.h"
#include "fuzz/FuzzWorld.h"
#include "fuzz/MessageRuns.h"
#include "fuzz/TableFolder.h"
#include "host/bundle/BundleRegistry.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"

namespace {

// Items 1 (a prop) and 2 (equipment), so that goods' item records of either form read whole.
const std::filesystem::path& TableFolder() {
    static const std::filesystem::path folder = [] {
        std::vector<std::pair<std::string, std::string>> tables;
        tables.emplace_back(
            "Config/Normal/NewItem.xml",
            "<RECORDS><R id=\"1\" name=\"a\" type=\"1\" subType=\"1\" packTab=\"2\" max=\"99\"/>"
            "<R id=\"2\" name=\"b\" type=\"2\" subType=\"1\" packTab=\"1\" max=\"1\"/></RECORDS>");
        return WriteTableFolder("market_fuzz", StaticDataManager::kNormalBundle, tables);
    }();
    return folder;
}

struct World : FuzzWorld {
    World() : FuzzWorld(TableFolder()) {
        facade.RegisterProxy(std::make_unique<ItemProxy>());
        facade.RegisterProxy(std::make_unique<StallProxy>());
        ItemProxy::InstallSeams();
        const CommandManager::Registration decoders[] = {&Message::StallMessage::RegisterDecoders};
        CommandManager::Instance().init(decoders);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    World world;
    const StallProxy* stalls = world.facade.RetrieveProxy<StallProxy>();
    DispatchMessageRuns(data, size, [&] {
        // What the browser reads: every booth's goods and records, through the list and the maps.
        std::size_t seen = 0;
        for (const StallVO& booth : stalls->stallSearch.boothList)
            for (const StallPropVO& goods : booth.stallPropList) seen += goods.itemVo ? goods.itemVo->num : 0;
        for (const auto& [id, booth] : stalls->stallPreMap) seen += booth.stallPropList.size() + id;
        for (const auto& [id, booth] : stalls->concernMap) seen += booth.name.size() + id;
        seen +=
            stalls->myStallVo.stallPropList.size() + stalls->shelvesPreVO.size() + stalls->profitVO.size();
        (void)seen;
    });
    return 0;
}
