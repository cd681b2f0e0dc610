// Random runs of server messages through the enhancement decoders: each message a length byte then
// the message (command id first, then the body), dispatched through the command table as the
// network manager does, so that the slot message (7016), the one-key strengthening's reply (7027),
// the stage message (16004), the making's answer (7020), the five gem replies (7060 to 7064), the
// washing and recasting replies (7018, 7019, 7021, 7022) and the refine reply (7032) each read or
// fail as malformed data on the models the messages before left, never a crash or a sanitizer
// report. After each message the models' questions are asked: every slot's level and awakening
// list, the red points, the gems' levels. An input whose first byte is odd is a text instead: read
// as a cost or awakening text, as a making recipe's cost and result texts, and sent as a stage's
// attribute lists in a 16004. Every input meets a fresh process.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/data/StaticDataManager.h"
#include "core/net/CommandManager.h"
#include "core/net/MessageDispatch.h"
#include "core/net/ProtocolOut.h"
#include "core/wire/ByteArray.h"
#include "features/enhance/advanced/AdvancedViewMediator.h"
#include "features/enhance/AdvancedMessage.h"
#include "features/enhance/AdvancedViewProxy.h"
#include "features/enhance/GemMessage.h"
#include "features/enhance/GemProxy.h"
#include "features/enhance/MakeViewMessage.h"
#include "features/enhance/StrengthenViewMessage.h"
#include "features/enhance/StrengthenViewProxy.h"
#include "features/enhance/workshop/MakeViewProxy.h"
#include "features/enhance/workshop/RefineMediator.h"
#include "features/enhance/workshop/RefineMessage.h"
#include "features/enhance/workshop/RefineProxy.h"
#include "features/enhance/workshop/WashEquipViewMediator.h"
#include "features/enhance/workshop/WashEquipViewMessage.h"
#include "features/items/model/ItemProxy.h"
#include "fuzz/FuzzWorld.h"
#include "fuzz/MessageRuns.h"
#include "fuzz/TableFolder.h"
#include "host/bundle/BundleRegistry.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"

namespace {

// The strengthening table of levels 0 to 20 (so that levels beyond it arrive), some cost and
// awakening texts malformed; two stages and their attribute rows; gem rows.
const std::filesystem::path& TableFolder() {
    static const std::filesystem::path folder = [] {
        std::string power;
        for (int level = 0; level <= 20; ++level) {
            const std::string cost = level % 7 == 3 ? "105401" : level % 7 == 4 ? "a|b,|" : "105401|" + std::to_string(level);
            power += "<R id=\"" + std::to_string(level) + "\" percentAtb=\"" + std::to_string(level) + "\"";
            for (int slot = 1; slot <= 8; ++slot)
                power += " awakeAtb" + std::to_string(slot) + "=\"" + (slot == 3 ? "x" : std::to_string(slot) + "|9") + "\"";
            power += " costItem=\"" + cost + "\"/>";
        }
        std::vector<std::pair<std::string, std::string>> tables;
        tables.emplace_back("Config/Normal/EquipPower.xml", "<RECORDS>" + power + "</RECORDS>");
        tables.emplace_back("Config/Normal/RoleStep.xml",
                            R"(<RECORDS><R id="1" needEquipLv="1"/><R id="2" needEquipLv="20"/></RECORDS>)");
        tables.emplace_back("Config/Normal/RoleStepAtb.xml",
                            R"(<RECORDS><R id="1" atbExp="1|50"/><R id="2" atbExp="2|40"/></RECORDS>)");
        tables.emplace_back("Config/Normal/NewItem.xml",
                            R"(<RECORDS><R id="105401" subType="0" lv="1" gemLv="0"/><R id="2" subType="17" lv="1" gemLv="2"/></RECORDS>)");
        return WriteTableFolder("enhance_fuzz", StaticDataManager::kNormalBundle, tables);
    }();
    return folder;
}

struct World : FuzzWorld {
    World() : FuzzWorld(TableFolder()) {
        facade.RegisterProxy(std::make_unique<ItemProxy>());
        facade.RegisterProxy(std::make_unique<StrengthenViewProxy>());
        facade.RegisterProxy(std::make_unique<GemProxy>());
        facade.RegisterProxy(std::make_unique<AdvancedViewProxy>());
        facade.RegisterProxy(std::make_unique<RefineProxy>());
        // The workshop's panels hear their replies, bound to no panel yet.
        facade.RegisterMediator(std::make_unique<WashEquipViewMediator>());
        facade.RegisterMediator(std::make_unique<RefineMediator>());
        const CommandManager::Registration decoders[] = {
            &Message::StrengthenViewMessage::RegisterDecoders, &Message::MakeViewMessage::RegisterDecoders,
            &Message::AdvancedMessage::RegisterDecoders,       &Message::GemMessage::RegisterDecoders,
            &Message::WashEquipViewMessage::RegisterDecoders,  &Message::RefineMessage::RegisterDecoders};
        CommandManager::Instance().init(decoders);
    }
};

void Ask(const World& world) {
    const auto* strengthen = world.facade.RetrieveProxy<StrengthenViewProxy>();
    const auto* gems = world.facade.RetrieveProxy<GemProxy>();
    for (std::int32_t slot = 0; slot <= 9; ++slot) {
        (void)strengthen->RowOf(strengthen->LevelOf(slot));
        (void)StrengthenViewProxy::GetAwakeAttr(slot);
        (void)gems->getGemVOByType(slot);
    }
    (void)strengthen->ShowRedPoint();
    (void)gems->allGemLevel();
    (void)AdvancedViewMediator::ShowRedPoint();
    for (std::int32_t level = -1; level <= 10; ++level) (void)RefineProxy::GetPropertyRaise(level);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    World world;
    if (size > 0 && data[0] % 2 == 1) {
        const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
        (void)StrengthenViewProxy::PairsOf(text);
        (void)MakeViewProxy::Pairs(text);
        (void)MakeViewProxy::AwardIds(text);
        if (text.size() < 0x7000) {
            // 16004: one record for stage 1, the text as both lists.
            ByteArray message(ProtocolOut::CMD_STAGE_INFO);
            message.WriteShort(1).WriteByte(1).WriteRawVarint32(0).WriteString(text).WriteString(text);
            ByteArray body = ByteArray::Create(message.ToArray());
            MessageDispatch::Dispatch(body, CommandManager::Instance(), {});
        }
        Ask(world);
        return 0;
    }
    DispatchMessageRuns(data, size, [&] { Ask(world); });
    return 0;
}
