// Random bodies through every team and raid-group message reader. The first byte picks the
// message (its low bit also whether the player has a team the friend lists are filtered against),
// the rest is the body. Each body reads or fails as malformed data, never a crash or a sanitizer
// report; what reads is written again and must read back to the same bytes.
//
// A first byte of FE or FF runs the rest as whole messages through the registered decoders into
// a team model (FF: the player starts in a team of three, FE: in none), each a length byte then
// the message (command id first), with the help parameters 289 and 290 and the team tables
// loaded; after each message the model's lists, filters and queries are read. Every input meets a
// fresh process.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/data/StaticDataManager.h"
#include "core/net/CommandManager.h"
#include "core/net/WireRecord.h"
#include "core/wire/ByteArray.h"
#include "features/team/model/TeamMessage.h"
#include "features/team/model/TeamProxy.h"
#include "features/team/model/TeamWireRecords.h"
#include "fuzz/FuzzWorld.h"
#include "fuzz/MessageRuns.h"
#include "fuzz/TableFolder.h"
#include "host/bundle/BundleRegistry.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "role/RoleInfoProxy.h"

namespace {

using namespace Message::team;
using Message::TeamMessage;

// The player's role id in both modes: Read hands it to the team and group readers, and World
// stores it in the role record and marks the member who carries it as self. These places must
// agree on one id.
constexpr std::int64_t kSelf = 2;

// Round trip of one record type: body to record, record to bytes, those bytes to a second record,
// and that one to bytes again. R needs a static Read that takes a ByteArray and a Write into one.
// An exception from a malformed body passes through to the catch in the entry function, while a
// mismatch aborts and so cannot be caught there.
template <class R>
void Record(const std::vector<std::uint8_t>& body) {
    ByteArray in = ByteArray::Create(body);
    R first = R::Read(in);
    ByteArray out;
    first.Write(out);
    // The first written form is the yardstick, not the body: bytes of the body left over after the
    // first read are ignored, so comparing with the body itself would reject inputs that read
    // well.
    const std::vector<std::uint8_t> once = out.ToArray();
    ByteArray again = ByteArray::Create(once);
    const R second = R::Read(again);
    ByteArray twice;
    second.Write(twice);
    // Leftover bytes mean the writer put out more than the reader takes back. Different bytes mean
    // a field changed between the two passes.
    if (again.BytesLeft() != 0 || twice.ToArray() != once) std::abort();
}

// Runs one reader, chosen by road from 0 to 36. Roads that call Record start again from body and
// leave msg untouched; the others read msg and discard the result, so they look only for crashes
// and sanitizer reports. mine matters to roads 10 and 29 alone and is null when the player has no
// team.
void Read(std::uint8_t road, const std::vector<std::uint8_t>& body, const TeamSVO* mine) {
    ByteArray msg = ByteArray::Create(body);
    switch (road) {
        case 0:
            (void)TeamMessage::ReadTeamList(msg, kSelf);
            break;  // 5000
        case 1:
            (void)TeamMessage::ReadTeam(msg, kSelf, false);
            break;  // 5001
        case 2:
            (void)TeamMessage::ReadNearbyPlayers(msg);
            break;  // 5002
        case 3:
            (void)TeamMessage::ReadApplyList(msg);
            break;  // 5004
        case 4:
            Record<FollowMessage>(body);
            break;  // 5009
        case 5:
            Record<AlertMessage>(body);
            break;  // 5010, 5510
        case 6:
            Record<RoleAutoMatchMessage>(body);
            break;  // 5013
        case 7:
            (void)TeamMessage::ReadTeam(msg, kSelf, true);
            break;  // 5014
        case 8:
            Record<RoleOnlineMessage>(body);
            break;  // 5015, 5016, 5515, 5516
        case 9:
            Record<TransferLeaderMessage>(body);
            break;  // 5018, 5518
        case 10:
            (void)TeamMessage::ReadRoleList(msg, mine, false);
            break;  // 5019
        case 11:
            Record<RoleEnterSceneMessage>(body);
            break;  // 5020
        case 12:
            Record<MemberHpMessage>(body);
            break;  // 5021
        // Here and on roads 14 and 22 the decoded names go straight into the function that takes
        // them, so random text reaches that code as well as the reader.
        case 13:
            (void)TeamMessage::InPvpTip(CampNamesMessage::Read(msg).names);
            break;  // 5022
        case 14:
            (void)TeamMessage::DiffCampTip(CampNamesMessage::Read(msg).names);
            break;  // 5023
        case 15:
            (void)TeamMessage::WholeUnits(MemberPosMessage::Read(msg).x);
            break;  // 5024
        case 16:
            Record<TeamIDQueryMessage>(body);
            break;  // 5025
        case 17:
            Record<MemberBuffMessage>(body);
            break;  // 5026
        case 18:
            Record<ChangeLeaderMessage>(body);
            break;  // 5028
        case 19:
            Record<HelpAutoMessage>(body);
            break;  // 5029
        case 20:
            Record<CountMessage>(body);
            break;  // 5030, 5034
        case 21:
            Record<MemberModelMessage>(body);
            break;  // 5031
        case 22:
            (void)TeamMessage::OffLineNames(OffLineNamesMessage::Read(msg).names);
            break;  // 5032
        case 23:
            Record<LeaderApplyMessage>(body);
            break;  // 5033
        case 24:
            Record<RoleLeaveStateMessage>(body);
            break;  // 5035
        case 25:
            (void)TeamMessage::ReadGroupList(msg, kSelf);
            break;  // 5500
        case 26:
            (void)TeamMessage::ReadGroup(msg, kSelf, false);
            break;  // 5501
        case 27:
            (void)TeamMessage::ReadGroupApplyList(msg);
            break;  // 5504
        case 28:
            (void)TeamMessage::ReadGroup(msg, kSelf, true);
            break;  // 5514
        case 29:
            (void)TeamMessage::ReadRoleList(msg, mine, true);
            break;  // 5519
        case 30:
            Record<GuanZhanMessage>(body);
            break;  // 18427
        // From here on the roads carry no command number: they put the team, group and list
        // records themselves through the round trip, which the roads that only read do not do.
        case 31:
            Record<TeamRecord<true>>(body);
            break;
        case 32:
            Record<GroupRecord<true>>(body);
            break;
        case 33:
            Record<TeamListMessage>(body);
            break;
        case 34:
            Record<GroupListMessage>(body);
            break;
        case 35:
            Record<ApplyListMessage<true>>(body);
            break;
        // Only road 36 lands here, as the entry function reduces the byte modulo 37. A new case
        // needs that modulus raised too, or its road is never picked.
        default:
            Record<ApplyListMessage<false>>(body);
            break;
    }
}

const std::filesystem::path& Tables() {
    // A function-local static, so the folder is written on the first call and later worlds reuse
    // the same path. The adjacent raw strings join into one text per file, and the space that ends
    // a piece keeps two attributes apart.
    static const std::filesystem::path folder = WriteTableFolder(
        "team_messages", StaticDataManager::kNormalBundle,
        {{"Config/Normal/Team.xml",
          R"(<RECORDS><R id="102" targetName="禁地" targetGroup="2" targetActiveId="101" targetActive="禁地" )"
          R"(tagName="普通" showMinLv="1" showMaxLv="100" PlatformType="1"/><R id="601" targetName="阵营" )"
          R"(targetGroup="6" targetActiveId="601" targetActive="阵营战" tagName="" showMinLv="30" showMaxLv="40" )"
          R"(PlatformType="1"/><R id="1000" targetName="全部" targetGroup="0" targetActiveId="1000" )"
          R"(targetActive="全部" tagName="" showMinLv="1" showMaxLv="100" PlatformType="2"/></RECORDS>)"},
         {"Config/Normal/Buff.xml",
          R"(<RECORDS><R id="1" name="毒" shortType="2"/><R id="2" name="盾" shortType="0"/></RECORDS>)"},
         {"Config/Normal/Scene.xml", R"(<RECORDS><R id="1001" name="江南"/></RECORDS>)"},
         {"Config/Normal/SystemParam.xml",
          R"(<RECORDS><R id="289" param="1|100,2|30"/><R id="290" param="1|20,2|5"/><R id="295" param="10"/></RECORDS>)"}});
    return folder;
}

// The base gets the tables first, then the proxies are registered, since the lines below retrieve
// them, and the decoders come last.
struct World : FuzzWorld {
    explicit World(bool withTeam) : FuzzWorld(Tables()) {
        facade.RegisterProxy(std::make_unique<RoleInfoProxy>());
        facade.RegisterProxy(std::make_unique<TeamProxy>());
        RoleBaseInfoVO& role = facade.RetrieveProxy<RoleInfoProxy>()->roleBaseInfo();
        role.roleid = kSelf;
        // Level 40 equals the showMaxLv of target 601 and lies inside the 1 to 100 of target 102.
        role.level = 40;
        role.camp = 1;
        const CommandManager::Registration decoders[] = {&Message::TeamMessage::RegisterDecoders};
        CommandManager::Instance().init(decoders);
        // The FE mode stops here, with role and decoders ready but no team placed in the model.
        if (!withTeam) return;
        auto team = std::make_shared<TeamSVO>();
        team->ID = 5;
        team->TargetID = 601;
        // The player stands between two others and is not the captain, who is 7. The literals are
        // wrapped because all elements of the braced list must have one type.
        for (std::int64_t id : {std::int64_t{7}, kSelf, std::int64_t{9}}) {
            auto member = std::make_shared<TeamMemberSVO>();
            member->RoleID = id;
            member->IsSelf = id == kSelf;
            member->IsCaptain = id == 7;
            member->Camp = 1;
            team->Members.push_back(member);
        }
        facade.RetrieveProxy<TeamProxy>()->m_MyTeam = team;
    }
};

// One world serves all messages of an input, so state left by one message is there for the next.
// The lambda borrows team, which the facade in world owns, so world must outlive the dispatch.
void Run(const std::uint8_t* data, std::size_t size, bool withTeam) {
    World world(withTeam);
    TeamProxy* team = world.facade.RetrieveProxy<TeamProxy>();
    DispatchMessageRuns(data, size, [&] {
        // 102 and 601 have rows in the Team table, 0 has none.
        for (std::int32_t target : {0, 102, 601}) (void)team->GetTeamListByTargetFilter(target);
        (void)team->GetAllTeamList();
        (void)team->GetNearTeamList();
        (void)team->GetApplyPlayers();
        (void)team->GetNearPlayers();
        (void)team->GetListFriendsOrGuildMembers(1);
        (void)team->GetGroupListByTargetFilter();
        (void)team->GetGroupApplyPlayers();
        (void)team->GetCurrentLeaveStateSetting();
        // Asked anew after each message, as a message may have changed the team; it is null while
        // the player has none.
        if (const auto& mine = team->GetMyTeam()) {
            (void)mine->GetTargetName(true);
            for (const auto& member : mine->Members) {
                (void)member->GetBuffShortList();
                (void)member->GetSceneName();
            }
        }
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The first byte is read below, and size - 1 would wrap around for an empty input.
    if (size == 0) return 0;
    if (data[0] >= 0xFE) {
        Run(data + 1, size - 1, data[0] == 0xFF);
        return 0;
    }
    // The low bit is kept for withTeam, so the road comes from the other seven. Byte 0x15 (21)
    // gives 10 and a set low bit: road 10 with a team. Byte 0x4A (74) gives 37, which wraps to
    // road 0.
    const std::uint8_t road = static_cast<std::uint8_t>((data[0] >> 1) % 37);
    const bool withTeam = (data[0] & 1) != 0;
    // Built for every body but passed on only when the low bit is set; it holds the player alone.
    TeamSVO mine;
    auto member = std::make_shared<TeamMemberSVO>();
    member->RoleID = kSelf;
    member->IsSelf = true;
    mine.Members.push_back(member);
    // Only single bodies are guarded. An exception that leaves Run is not caught here and ends the
    // process as a find.
    try {
        Read(road, std::vector<std::uint8_t>(data + 1, data + size), withTeam ? &mine : nullptr);
    } catch (const std::exception&) {
        // malformed data: the dispatch logs it and goes on
    }
    return 0;
}
