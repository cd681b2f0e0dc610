// Random runs of server messages through the soul-stone decoders (7100 to 7112) and the item
// messages that bring the stones, dispatched through the command table as the network manager
// does, each read or failing as malformed data on the models the messages before left, never a
// crash or a sanitizer report. After each message the model's questions are asked: every stone's
// power and cell bonus, the suits' records, points and needs, and the red point. An input whose
// first byte is odd is a text instead: sent as a suit's points in a 7101 and read as a suit row's
// power, need and passive-skill texts. Every input meets a fresh process.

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
#include "features/items/model/ItemMessage.h"
#include "features/items/model/ItemProxy.h"
#include "features/soulstone/model/SoulStoneMessage.h"
#include "features/soulstone/model/SoulStoneProxy.h"
#include "features/soulstone/model/SoulStoneSuitPo.h"
#include "fuzz/FuzzWorld.h"
#include "fuzz/MessageRuns.h"
#include "fuzz/TableFolder.h"
#include "host/bundle/BundleRegistry.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "role/RoleInfoProxy.h"

namespace {

// Two suits, one with texts that are no numbers or have the wrong count; stones of cells 1, 6 and
// 16; attribute weights, one of them no number; the bonus parameters, one of them no number.
const std::filesystem::path& TableFolder() {
    static const std::filesystem::path folder = [] {
        std::vector<std::pair<std::string, std::string>> tables;
        tables.emplace_back(
            "Config/Normal/SoulStoneSuit.xml",
            R"(<RECORDS><R id="3001" suitid="301" partsid="1" levelUpNeed="5|10|20" suitPassiveSkillId="1,2|3,4,5" battlePower="10|20|30|40"/>)"
            R"(<R id="3002" suitid="301" partsid="2" levelUpNeed="5" battlePower="1|x|3|4"/>)"
            R"(<R id="3003" suitid="302" partsid="1" levelUpNeed="a|b" suitPassiveSkillId="1,,2" battlePower="1|2|3"/>)"
            R"(<R id="3004" suitid="302" partsid="3" levelUpNeed="" suitPassiveSkillId="" battlePower=""/></RECORDS>)");
        tables.emplace_back("Config/Normal/NewItem.xml",
                            R"(<RECORDS><R id="520001" type="4" subType="1" packTab="1" max="1"/>)"
                            R"(<R id="520006" type="4" subType="6" packTab="1" max="1"/>)"
                            R"(<R id="520016" type="4" subType="16" packTab="1" max="1"/></RECORDS>)");
        tables.emplace_back(
            "Config/Normal/Attribute.xml",
            R"(<RECORDS><R id="1" battlePowerParam="2|3"/><R id="2" battlePowerParam="x|1e38"/></RECORDS>)");
        tables.emplace_back("Config/Normal/SystemParam.xml",
                            R"(<RECORDS><R id="272" param="3000"/><R id="298" param="many"/></RECORDS>)");
        tables.emplace_back("Config/Normal/NewLvConfig.xml",
                            R"(<RECORDS><R id="1" soulStoneSeatLvupCost="1|1"/></RECORDS>)");
        return WriteTableFolder("soulstone_fuzz", StaticDataManager::kNormalBundle, tables);
    }();
    return folder;
}

struct World : FuzzWorld {
    World() : FuzzWorld(TableFolder()) {
        facade.RegisterProxy(std::make_unique<ItemProxy>());
        facade.RegisterProxy(std::make_unique<RoleInfoProxy>());
        facade.RegisterProxy(std::make_unique<SoulStoneProxy>());
        facade.RetrieveProxy<RoleInfoProxy>()->roleBaseInfo().level = 70;
        facade.RetrieveProxy<RoleInfoProxy>()->roleBaseInfo().clan = 2;
        const CommandManager::Registration decoders[] = {&Message::ItemMessage::RegisterDecoders,
                                                         &Message::SoulStoneMessage::RegisterDecoders};
        CommandManager::Instance().init(decoders);
    }
};

void Ask(World& world) {
    auto* model = world.facade.RetrieveProxy<SoulStoneProxy>();
    const auto* items = world.facade.RetrieveProxy<ItemProxy>();
    for (const ItemVOPtr& item : items->m_itemList) {
        (void)model->GetSoulStonePower(item.get(), false);
        (void)model->GetSoulStonePower(item.get(), true);
        (void)model->getIncrease(*item);
    }
    for (const std::int32_t suit : {301, 302, 303}) {
        (void)model->getSoulStoneSuitVOBySuitId(suit);
        for (std::int32_t stage = -1; stage <= 4; ++stage)
            (void)model->getSuitAttrBySuitIdAndState(suit, stage);
    }
    for (const std::int32_t affix : {3001, 3002, 3003, 3004, 3005}) {
        (void)model->getAffixPointById(affix);
        (void)model->getAffixUpPointById(affix);
    }
    (void)model->getSoulStoneAllLevel();
    model->UpdateRedPoint();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    World world;
    if (size > 0 && data[0] % 2 == 1) {
        const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
        SoulStoneSuitPo row;
        row.battlePower = row.levelUpNeed = row.suitPassiveSkillId = text;
        row.Load();
        if (text.size() < 0x7000) {
            // 7101: both suits with the text as their points.
            ByteArray message(ProtocolOut::CMD_SOULSTONE_SUIT_INFO);
            message.WriteShort(2).WriteRawVarint32(301).WriteRawVarint32(1).WriteString(text);
            message.WriteRawVarint32(302).WriteRawVarint32(3).WriteString(text);
            ByteArray body = ByteArray::Create(message.ToArray());
            MessageDispatch::Dispatch(body, CommandManager::Instance(), {});
        }
        Ask(world);
        return 0;
    }
    DispatchMessageRuns(data, size, [&] { Ask(world); });
    return 0;
}
