// Random bodies through every guild message reader, the position rights and building level
// lists and the guild's tuning rows. The first byte picks the road, the rest is the body. A reader
// reads or fails as malformed data, never a crash or a sanitizer report; what reads is written
// again and must read back to the same bytes.
//
// A first byte of FF runs the rest as whole messages through the registered decoders into a guild
// model (the player in guild 5, its own guild asked for), each a length byte then the message
// (command id first), with the tuning rows 29, 31, 205 and 242 and the position and building
// tables loaded; after each message the model's queries are read. Every input meets a fresh
// process.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/StaticDataManager.h"
#include "core/net/CommandManager.h"
#include "core/records/GuildBuildingPo.h"
#include "core/records/GuildPowerPo.h"
#include "core/wire/ByteArray.h"
#include "features/guild/model/GangMemberOrder.h"
#include "features/guild/model/GangMessage.h"
#include "features/guild/model/GangParams.h"
#include "features/guild/model/GangProxy.h"
#include "features/guild/model/GangWireRecords.h"
#include "fuzz/FuzzWorld.h"
#include "fuzz/MessageRuns.h"
#include "fuzz/TableFolder.h"
#include "host/bundle/BundleRegistry.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "role/RoleInfoProxy.h"

namespace {

using namespace Message::gang;

constexpr std::int64_t kSelf = 2;

template <class R>
void Record(const std::vector<std::uint8_t>& body) {
    ByteArray in = ByteArray::Create(body);
    R first = R::Read(in);
    ByteArray out;
    first.Write(out);
    const std::vector<std::uint8_t> once = out.ToArray();
    ByteArray again = ByteArray::Create(once);
    const R second = R::Read(again);
    ByteArray twice;
    second.Write(twice);
    if (again.BytesLeft() != 0 || twice.ToArray() != once) std::abort();
}

void Texts(std::string_view text) {
    (void)GangParams::FoundingLevel(text);
    (void)GangParams::FoundingCost(text);
    (void)GangParams::FoundingNeeded(text);
    (void)GangParams::ResponsePeriod(text);
    for (std::int32_t level = -1; level < 12; ++level) (void)GangParams::Maintenance(text, level);
    for (std::int32_t scene : {0, 7001, 7002}) (void)GangParams::IsGuildWarScene(text, scene);
    (void)GangParams::SevenDaysRaid(text);
    (void)GuildBuildingPo::SplitLevels(text);
    try {
        (void)GuildPowerPo::ParsePowerList(text);
    } catch (const std::invalid_argument&) {
        // a piece that is no right id: a table fault, named
    }
    (void)GuildBuildingPo::ParseLevels(text);
}

void Read(std::uint8_t road, const std::vector<std::uint8_t>& body) {
    switch (road) {
        case 0:
            Record<GuildRecord>(body);
            break;  // 22000 after its result
        case 1:
            Record<MemberListMessage>(body);
            break;  // 22001, 22005
        case 2:
            Record<GuildListMessage>(body);
            break;  // 22002
        case 3:
            Record<ResultMessage>(body);
            break;  // the one-byte answers
        case 4:
            Record<RelationsMessage>(body);
            break;  // 22017
        case 5:
            Record<MembersRemovedMessage>(body);
            break;  // 22020
        case 6:
            Record<InvitationMessage>(body);
            break;  // 22022
        case 7:
            Record<AcceptInvitationMessage>(body);
            break;  // 22023
        case 8:
            Record<RefuseNoticeMessage>(body);
            break;  // 22025
        case 9: {
            ByteArray in = ByteArray::Create(body);
            const GuildRecord record = GuildRecord::Read(in);
            (void)Message::GangMessage::ToGangVO(record);
            break;
        }
        case 11:
            Record<SevenDaysRefusal>(body);
            break;  // 19571
        case 12: {
            Record<SevenDaysRanking>(body);  // 19572
            ByteArray in = ByteArray::Create(body);
            for (const SevenDaysRow& row : SevenDaysRanking::Read(in).rows)
                (void)Message::GangMessage::ToSevenDaysRow(row);
            break;
        }
        default:
            Texts(std::string_view(reinterpret_cast<const char*>(body.data()), body.size()));
            break;
    }
}

const std::filesystem::path& Tables() {
    static const std::filesystem::path folder = WriteTableFolder(
        "guild_messages", StaticDataManager::kNormalBundle,
        {{"Config/Normal/SystemParam.xml",
          R"(<RECORDS><R id="29" param="16|300|2|86400"/><R id="31" param="100|200|300|400|500"/>)"
          R"(<R id="205" param="0|0|0|0|0|0|0|7001|7002"/><R id="242" param="3001"/></RECORDS>)"},
         {"Config/Normal/GuildPower.xml",
          R"(<RECORDS><R id="999" name="帮主" fixedPower="1|2|6|7|8" forbidPower="" maxNum="1"/>)"
          R"(<R id="10" name="帮众" fixedPower="" forbidPower="1||8" maxNum="100"/></RECORDS>)"},
         {"Config/Normal/GuildBuilding.xml",
          R"(<RECORDS><R id="1" name="聚义厅" initLv="1" maxLv="5" needGuildLv="1|2|3|4" costGold="100|200|300|400" )"
          R"(effectParam="10|20|30|40|50"/></RECORDS>)"}});
    return folder;
}

struct World : FuzzWorld {
    World() : FuzzWorld(Tables()) {
        facade.RegisterProxy(std::make_unique<RoleInfoProxy>());
        facade.RegisterProxy(std::make_unique<GangProxy>());
        RoleBaseInfoVO& role = facade.RetrieveProxy<RoleInfoProxy>()->roleBaseInfo();
        role.roleid = kSelf;
        role.guildId = 5;
        facade.RetrieveProxy<GangProxy>()->isQuerySelfGang = true;
        const CommandManager::Registration decoders[] = {&Message::GangMessage::RegisterDecoders};
        CommandManager::Instance().init(decoders);
    }
};

void Run(const std::uint8_t* data, std::size_t size) {
    World world;
    GangProxy* gang = world.facade.RetrieveProxy<GangProxy>();
    (void)StaticDataManager::Instance().GetStaticData<GuildPowerPo>();
    (void)StaticDataManager::Instance().GetStaticData<GuildBuildingPo>();
    DispatchMessageRuns(data, size, [&] {
        (void)gang->haveGuild();
        (void)gang->SelfRights();
        (void)GangProxy::getCreateMaxNum();
        for (std::int32_t position : {999, 40, 30, 20, 10}) (void)gang->GetGangMemberPositionNum(position);
        (void)gang->GetGangMemberVO(kSelf);
        (void)GangMemberOrder::OnlineFirst(gang->gangMemberList, kSelf, true);
        (void)GangMemberOrder::OnlineFirst(gang->gangApplyMemberList, kSelf, false);
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    if (data[0] == 0xFF) {
        Run(data + 1, size - 1);
        return 0;
    }
    try {
        Read(static_cast<std::uint8_t>(data[0] % 13), std::vector<std::uint8_t>(data + 1, data + size));
    } catch (const std::exception&) {
        // malformed data: the dispatch logs it and goes on
    }
    return 0;
}
