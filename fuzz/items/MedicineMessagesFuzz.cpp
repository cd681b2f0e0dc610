// Random runs of server messages through the medicine decoders: each message a length byte then
// the message (command id first, then the body), dispatched through the command table as the
// network manager does, so that the opening (9000) with its counted list, a slot change (9001) and
// the pool (9002) each read or fail as malformed data on the model the messages before left,
// never a crash or a sanitizer report. The medicine panel's mediator hears what the model raises,
// and after each message the HUD's slot query and the last-bottle test run on what is left. Every
// input meets a fresh process.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/net/CommandManager.h"
#include "core/net/MessageDispatch.h"
#include "core/records/ItemVO.h"
#include "core/wire/ByteArray.h"
#include "features/items/medicine/MedicamentMediator.h"
#include "features/items/medicine/MedicamentMessage.h"
#include "features/items/medicine/MedicamentProxy.h"
#include "features/items/model/ItemProxy.h"
#include "fuzz/FuzzWorld.h"
#include "fuzz/TableFolder.h"
#include "host/bundle/BundleRegistry.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "role/RoleInfoProxy.h"

namespace {

// The tables, written once as the normal table bundle of a folder of the process's own: drugs 1
// to 3 and pool item 4, and the default rate.
const std::filesystem::path& TableFolder() {
    static const std::filesystem::path folder = [] {
        std::string items;
        for (int id = 1; id <= 4; ++id)
            items += "<R id=\"" + std::to_string(id) + "\" name=\"d\" type=\"1\" subType=\"" +
                     std::to_string(id == 4 ? 8 : 7) + "\" packTab=\"2\"/>";
        std::vector<std::pair<std::string, std::string>> tables;
        tables.emplace_back("Config/Normal/NewItem.xml", "<RECORDS>" + items + "</RECORDS>");
        tables.emplace_back("Config/Normal/SystemParam.xml",
                            R"(<RECORDS><R id="330" param="0.5"/></RECORDS>)");
        return WriteTableFolder("medicine_fuzz", StaticDataManager::kNormalBundle, tables);
    }();
    return folder;
}

struct World : FuzzWorld {
    World() : FuzzWorld(TableFolder()) {
        facade.RegisterProxy(std::make_unique<RoleInfoProxy>());
        facade.RegisterProxy(std::make_unique<ItemProxy>());
        facade.RegisterProxy(std::make_unique<MedicamentProxy>());
        facade.RegisterMediator(std::make_unique<MedicamentMediator>());
        // Wide stacks of two drugs, so the counts the queries add are large.
        for (int id = 1; id <= 2; ++id) {
            auto held = std::make_shared<ItemVO>();
            held->index = id;
            held->itemId = id;
            held->num = 2000000000;
            facade.RetrieveProxy<ItemProxy>()->UpateItem({held});
        }
        const CommandManager::Registration decoders[] = {&Message::MedicamentMessage::RegisterDecoders};
        CommandManager::Instance().init(decoders);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    World world;
    MedicamentProxy* medicine = world.facade.RetrieveProxy<MedicamentProxy>();
    std::size_t at = 0;
    while (at < size) {
        const std::size_t length = data[at++];
        const std::size_t end = std::min(size, at + length);
        ByteArray message = ByteArray::Create(std::vector<std::uint8_t>(data + at, data + end));
        MessageDispatch::Dispatch(message, CommandManager::Instance(), {});
        at = end;
        world.facade.SendNotification(NotificationConstant::MEDICAMENTVIEW_CMD_DRUG_EQUIP_LIST);
        (void)medicine->isOnlyOneHPPoint();
        (void)medicine->medicineEquiped();
        // A logout now and then, so the messages also meet a model without slots.
        if (length == 0) medicine->Reset();
    }
    return 0;
}
