// Random input through the item messages' decoders and the item record's three forms. The first
// byte picks the road: 0 to 9 a decoder (7000, 7001, 7003, 7004, 7005, 7010, 7015, 7033, 7065,
// 7099) with the rest as its body, then a second message of the same kind on the model the first
// left; 10 the drop-broadcast form, 11 the worn-equipment detail form, 12 the full form. Item ids
// below 8 have rows of every type (id % 5); the rest have none. Each input reads or fails as
// malformed data, never a crash or a sanitizer report, and meets a fresh process.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/data/StaticDataManager.h"
#include "core/wire/ByteArray.h"
#include "features/items/model/ItemMessage.h"
#include "features/items/model/ItemProxy.h"
#include "fuzz/FuzzWorld.h"
#include "fuzz/TableFolder.h"
#include "host/bundle/BundleRegistry.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "role/RoleInfoProxy.h"

namespace {

// The item table, written once as the normal table bundle of a folder of the process's own.
const std::filesystem::path& TableFolder() {
    static const std::filesystem::path folder = [] {
        std::string rows;
        for (int id = 0; id < 8; ++id) {
            rows += "<R id=\"" + std::to_string(id) + "\" name=\"i\" type=\"" + std::to_string(id % 5) +
                    "\" subType=\"1\" packTab=\"" + std::to_string(id % 4) + "\"/>";
        }
        std::vector<std::pair<std::string, std::string>> tables;
        tables.emplace_back("Config/Normal/NewItem.xml", "<RECORDS>" + rows + "</RECORDS>");
        return WriteTableFolder("item_fuzz", StaticDataManager::kNormalBundle, tables);
    }();
    return folder;
}

struct World : FuzzWorld {
    World() : FuzzWorld(TableFolder()) {
        facade.RegisterProxy(std::make_unique<RoleInfoProxy>());
        facade.RegisterProxy(std::make_unique<ItemProxy>());
    }
};

using Decoder = void (*)(ByteArray&);
const Decoder kDecoders[] = {
    &Message::ItemMessage::GetItemList,
    static_cast<Decoder>(&Message::ItemMessage::DeleteItem),
    &Message::ItemMessage::UnlockBag,
    &Message::ItemMessage::UserItemResponse,
    &Message::ItemMessage::GetItem,
    &Message::ItemMessage::ItemAuto,
    &Message::ItemMessage::WareHouseUnlockCell,
    &Message::ItemMessage::CMD_ITEM_EFFECT_QINGYIJIU,
    &Message::ItemMessage::ComposeItem,
    &Message::ItemMessage::CMD_ITEM_REFRESH,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    World world;
    const std::uint8_t road = data[0];
    const std::vector<std::uint8_t> body(data + 1, data + size);
    try {
        if (road < std::size(kDecoders)) {
            for (int twice = 0; twice < 2; ++twice) {
                ByteArray message = ByteArray::Create(body);
                try {
                    kDecoders[road](message);
                } catch (const std::exception&) {
                    // malformed data: the dispatch logs it and goes on
                }
            }
        } else {
            ByteArray message = ByteArray::Create(body);
            switch (road) {
                case 10:
                    (void)ItemProxy::buildItemVoByByteArray(message);
                    break;
                case 11:
                    (void)ItemProxy::buildEquipedData(message);
                    break;
                default:
                    (void)Message::ItemMessage::analysisItemVo(message);
                    break;
            }
        }
    } catch (const std::exception&) {
    }
    return 0;
}
