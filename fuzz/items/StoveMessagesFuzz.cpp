// Random runs of server messages through the stove's decoders: each message a length byte then
// the message (command id first, then the body), dispatched through the command table as the
// network manager does, so that the state (7053), the materials (7050), the experience (7051),
// the rewards (7052) and the market's answer with its booths and their item records (8039) each
// read or fail as malformed data on the model the messages before left, never a crash or a
// sanitizer report. The bag holds what the red points count. Every input meets a fresh process.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/data/StaticDataManager.h"
#include "core/net/CommandManager.h"
#include "core/records/ItemVO.h"
#include "features/items/model/ItemProxy.h"
#include "features/items/stove/StoveMessage.h"
#include "features/items/stove/StoveProxy.h"
#include "fuzz/FuzzWorld.h"
#include "fuzz/MessageRuns.h"
#include "fuzz/TableFolder.h"
#include "host/bundle/BundleRegistry.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "role/RoleInfoProxy.h"

namespace {

// The tables, written once as the normal table bundle of a folder of the process's own: items 0
// to 7 of every type (id % 5), the unlock, the opening allowance, the culture band and item, and
// the stove levels.
const std::filesystem::path& TableFolder() {
    static const std::filesystem::path folder = [] {
        std::string items;
        for (int id = 0; id < 8; ++id)
            items += "<R id=\"" + std::to_string(id) + "\" name=\"i\" type=\"" + std::to_string(id % 5) +
                     "\" subType=\"1\" packTab=\"" + std::to_string(id % 4) + "\" useValue=\"2000000000\"/>";
        std::string levels;
        for (int lv = 1; lv <= 15; ++lv)
            levels += "<R id=\"" + std::to_string(lv) + "\" stoveExp=\"" + std::to_string(lv * 100) + "\"/>";
        std::vector<std::pair<std::string, std::string>> tables;
        tables.emplace_back("Config/Normal/NewItem.xml", "<RECORDS>" + items + "</RECORDS>");
        tables.emplace_back("Config/Normal/SystemParam.xml",
                            R"(<RECORDS><R id="21" param="1"/><R id="329" param="1|99"/></RECORDS>)");
        tables.emplace_back("Config/Normal/OpenSystem.xml",
                            R"(<RECORDS><R id="5283" openLv="1"/></RECORDS>)");
        tables.emplace_back("Config/Normal/GameSystem.xml",
                            R"(<RECORDS><R id="5107" recommendTimes="10"/></RECORDS>)");
        tables.emplace_back("Config/Normal/StoveLv.xml", "<RECORDS>" + levels + "</RECORDS>");
        return WriteTableFolder("stove_fuzz", StaticDataManager::kNormalBundle, tables);
    }();
    return folder;
}

struct World : FuzzWorld {
    World() : FuzzWorld(TableFolder()) {
        facade.RegisterProxy(std::make_unique<RoleInfoProxy>());
        facade.RegisterProxy(std::make_unique<ItemProxy>());
        facade.RegisterProxy(std::make_unique<StoveProxy>());
        facade.RetrieveProxy<RoleInfoProxy>()->roleBaseInfo().level = 50;
        // A large stack of the experience item, so the culture sum is wide.
        auto held = std::make_shared<ItemVO>();
        held->index = 1;
        held->itemId = 1;
        held->num = 2000000000;
        facade.RetrieveProxy<ItemProxy>()->UpateItem({held});
        const CommandManager::Registration decoders[] = {&Message::StoveMessage::RegisterDecoders};
        CommandManager::Instance().init(decoders);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    World world;
    StoveProxy* stove = world.facade.RetrieveProxy<StoveProxy>();
    DispatchMessageRuns(data, size, [&] {
        // The culture panel's recomputation on the state the messages left.
        stove->checkCultureStoveRedPoint();
    });
    return 0;
}
