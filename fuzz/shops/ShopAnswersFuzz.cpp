// Random runs of server messages through the shops' decoders: each message a length byte then the
// message (command id first, then the body), dispatched through the command table as the network
// manager does, so that the score shops' bought counts, purchase and cumulated totals (8001 to
// 8003), the chamber of commerce's price list and trade answer (8010, 8011), the mall's counts and
// purchase (8050, 8051) and the gift bags' offer text and purchase result (8100, 8101) each read
// or fail as malformed data on the model the messages before left, never a crash or a sanitizer
// report. After each message the
// model's questions are asked of every row. Every input meets a fresh process.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/data/StaticDataManager.h"
#include "core/net/CommandManager.h"
#include "features/shops/CommerceViewMessage.h"
#include "features/shops/CommerceViewProxy.h"
#include "features/shops/ShopViewMessage.h"
#include "features/shops/ShopViewProxy.h"
#include "features/shops/StoreProxy.h"
#include "features/shops/giftbag/ShoppingMessage.h"
#include "features/shops/giftbag/ShoppingProxy.h"
#include "features/shops/storeMessage.h"
#include "fuzz/FuzzWorld.h"
#include "fuzz/MessageRuns.h"
#include "fuzz/TableFolder.h"
#include "host/bundle/BundleRegistry.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"

namespace {

// The shop tables, written once as the normal table bundle of a folder of the process's own:
// rows 0 to 7 of each, limits near the int32 ends.
const std::filesystem::path& TableFolder() {
    static const std::filesystem::path folder = [] {
        std::string commerce;
        std::string mall;
        std::string moon;
        std::string bags;
        std::string score;
        for (int id = 0; id < 8; ++id) {
            const std::string n = std::to_string(id);
            const std::string limit = id % 2 ? "2147483647" : "-2147483648";
            commerce += "<R id=\"" + n + "\" itemId=\"" + std::to_string(id % 3) + "\" price=\"" + n +
                        "\" limitNum=\"" + limit + "\"/>";
            mall += "<R id=\"" + std::to_string(id % 4) + "\" itemId=\"" + n + "\" oneTimeMaxNum=\"" + limit +
                    "\" limitType=\"" + std::to_string(id % 2) + "\" limitNum=\"" + limit + "\"/>";
            moon += "<R id=\"" + n + "\" itemId=\"" + n + "\" limitNum=\"" + limit + "\"/>";
            bags += "<R id=\"" + n + "\" limitNum=\"" + limit + "\"/>";
            score += "<R id=\"" + n + "\" tab=\"1\"/>";
        }
        std::vector<std::pair<std::string, std::string>> tables;
        tables.emplace_back("Config/Normal/CommerceShop.xml", "<RECORDS>" + commerce + "</RECORDS>");
        tables.emplace_back("Config/Normal/RmbShop.xml", "<RECORDS>" + mall + "</RECORDS>");
        tables.emplace_back("Config/Normal/MoonShop.xml", "<RECORDS>" + moon + "</RECORDS>");
        tables.emplace_back("Config/Normal/LimitShop.xml", "<RECORDS>" + bags + "</RECORDS>");
        tables.emplace_back("Config/Normal/ScoreShop.xml", "<RECORDS>" + score + "</RECORDS>");
        return WriteTableFolder("shop_fuzz", StaticDataManager::kNormalBundle, tables);
    }();
    return folder;
}

struct World : FuzzWorld {
    World() : FuzzWorld(TableFolder()) {
        facade.RegisterProxy(std::make_unique<ShopViewProxy>());
        facade.RegisterProxy(std::make_unique<CommerceViewProxy>());
        facade.RegisterProxy(std::make_unique<StoreProxy>());
        facade.RegisterProxy(std::make_unique<ShoppingProxy>());
        const CommandManager::Registration decoders[] = {
            &Message::ShopViewMessage::RegisterDecoders, &Message::CommerceViewMessage::RegisterDecoders,
            &Message::storeMessage::RegisterDecoders, &Message::ShoppingMessage::RegisterDecoders};
        CommandManager::Instance().init(decoders);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    World world;
    const CommerceViewProxy* commerce = world.facade.RetrieveProxy<CommerceViewProxy>();
    const StoreProxy* store = world.facade.RetrieveProxy<StoreProxy>();
    const ShopViewProxy* shop = world.facade.RetrieveProxy<ShopViewProxy>();
    DispatchMessageRuns(data, size, [&] {
        for (std::int32_t id = -1; id < 9; ++id) {
            (void)commerce->GetLeftNumID(true, id);
            (void)commerce->GetLeftNumByItemID(false, id);
            (void)commerce->GetPriceByID(id);
            (void)store->GetResidueNum(0, id);
            (void)store->GetResidueNum(1, id);
            (void)shop->GetBuyNum(id);
        }
    });
    return 0;
}
