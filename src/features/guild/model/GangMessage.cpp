/*
 * Decodes the server's guild messages and passes their contents to the current GangProxy.
 * RegisterDecoders ties each opcode to one static handler; a handler reads its message, turns wire
 * records into the model's value objects where there are any, and calls the matching proxy method.
 * No state is kept here: the lists and flags belong to the proxy, and the role's position to
 * RoleInfoProxy. With no current GangProxy a guild update is dropped. GuildInfo does the most, as
 * the same message both answers a look at a guild and announces that the role has joined one.
 */
#include "features/guild/model/GangMessage.h"

#include <algorithm>

#include "base/text/LocalizationText.h"
#include "base/text/TextFormat.h"
#include "core/net/CommandManager.h"
#include "core/net/ProtocolOut.h"
#include "core/records/ScenePo.h"
#include "features/chat/envelope/RedEnvelopeProxy.h"
#include "features/dungeons/bosschallenge/FightBossProxy.h"
#include "features/guild/model/GangParams.h"
#include "features/guild/model/GangProxy.h"
#include "role/RoleInfoProxy.h"
#include "ui/tips/PopTips.h"
#include "util/string/StringUtil.h"
#include "world/scene/SceneController.h"

namespace Message {

namespace {

using namespace gang;
using Source = GangProxy::MemberSource;

GangProxy* Proxy() { return GangProxy::Current(); }

std::int32_t Result(ByteArray& msg) { return ResultMessage::Read(msg).result; }

// The joined announcement is not taken on a guild-war map: the war keeps the role where it is.
bool OnGuildWarMap() {
    const auto row = GangParams::Row(GangParams::kGuildWar);
    const auto& scene = SceneController::curScenePo;
    // With no guild-war row or no current scene the answer is false, so the joined announcement is
    // taken as usual.
    return row && scene && GangParams::IsGuildWarScene(*row, scene->id);
}

// Hands the present records to the proxy one at a time and skips the empty slots. The source
// travels with each record so that the proxy can tell members of a guild record, a member push and
// applicants apart.
void StoreMembers(GangProxy& proxy, const std::vector<std::optional<MemberRecord>>& members, Source source) {
    for (const auto& member : members)
        if (member) proxy.SetGangMemberData(GangMessage::ToMember(*member), source);
}

}  // namespace

// A handler runs only for the opcode it is tied to here, so a new message needs its own line in
// this table as well as a handler.
void GangMessage::RegisterDecoders(CommandManager& table) {
    using P = ProtocolOut;
    table.Register(Opcode(P::CMD_GUILD), &GangMessage::GuildInfo);
    table.Register(Opcode(P::CMD_GUILD_MEMBER), &GangMessage::GuildMember);
    table.Register(Opcode(P::CMD_GUILD_LIST), &GangMessage::GuildList);
    table.Register(Opcode(P::CMD_GUILD_CREATE), &GangMessage::GuildCreate);
    table.Register(Opcode(P::CMD_GUILD_APPLY), &GangMessage::GuildApply);
    table.Register(Opcode(P::CMD_GUILD_APPLICATIONS), &GangMessage::GuildApplyList);
    table.Register(Opcode(P::CMD_GUILD_DEALWITH_APPLICATION), &GangMessage::GuildDealwithApplication);
    table.Register(Opcode(P::CMD_GUILD_GIVEUP_APPLICATION), &GangMessage::GuildGiveUpApplication);
    table.Register(Opcode(P::CMD_GUILD_EXIT), &GangMessage::GuildExit);
    table.Register(Opcode(P::CMD_GUILD_CHANGE_POSITION_POWER), &GangMessage::GuildChangePositionPower);
    table.Register(Opcode(P::CMD_GUILD_CHANGE_POSITION), &GangMessage::GuildChangePosition);
    table.Register(Opcode(P::CMD_GUILD_KICKOFF), &GangMessage::GuildKickOff);
    table.Register(Opcode(P::CMD_GUILD_JOIN_PRIZE), &GangMessage::GuildJoinPrize);
    table.Register(Opcode(P::CMD_GUILD_OFF), &GangMessage::GuildOff);
    table.Register(Opcode(P::CMD_GUILD_DEALWITH_OFFING), &GangMessage::GuildDealwithOffing);
    table.Register(Opcode(P::CMD_GUILD_BUILDING), &GangMessage::GuildBuilding);
    table.Register(Opcode(P::CMD_GUILD_APPLY_ALL), &GangMessage::GuildApplyAll);
    table.Register(Opcode(P::CMD_GUILD_RELATIONS), &GangMessage::GuildRelatios);
    table.Register(Opcode(P::CMD_GUILD_CREATE_BROCAST), &GangMessage::GuildCreateBrocast);
    table.Register(Opcode(P::CMD_GUILD_EDIT_DECLARATION), &GangMessage::GuildEditDeclaration);
    table.Register(Opcode(P::CMD_GUILD_MEMBER_REMOVED), &GangMessage::GuildMemberRemoved);
    table.Register(Opcode(P::CMD_GUILD_RECEIVE_JOIN_INVITATION), &GangMessage::GuildReceiveJoinInvitation);
    table.Register(Opcode(P::CMD_GUILD_ACCEPT_JOIN_INVITATION), &GangMessage::GuildAcceptJoinInvitation);
    table.Register(Opcode(P::CMD_GUILD_EDIT_NOTICE), &GangMessage::GuildEditNotice);
    table.Register(Opcode(P::CMD_GUILD_REFUSE_NOTICE), &GangMessage::GuildRefuseNotice);
    table.Register(Opcode(P::CMD_GUILD_KICKOFF_ALERT), &GangMessage::GuildKickOffAlert);
    table.Register(Opcode(P::CMD_GUILD_DISPOSE_ALERT), &GangMessage::GuildDisposeAlert);
    table.Register(Opcode(P::CMD_GUILD_SEVENHEAVEN_OPENNPC), &GangMessage::GuildSevenHeavenOpenNpc);
    table.Register(Opcode(P::CMD_GUILD_SEVENHEAVEN_VIEWRANK), &GangMessage::GuildSevenHeavenViewRank);
    table.Register(Opcode(P::CMD_GUILD_SEVENHEAVEN_ISPOP), &GangMessage::GuildSevenHeavenIsPop);
}

// Copies the guild's own fields and merges its position rights. The members in the record are left
// out, because GuildInfo stores them separately through StoreMembers.
GangVO GangMessage::ToGangVO(const GuildRecord& record) {
    GangVO gang;
    gang.id = record.id;
    gang.name = record.name;
    gang.declaration = record.declaration;
    gang.leaderRoleId = record.leaderRoleId;
    gang.leaderName = record.leaderName;
    gang.createSec = record.createSec;
    for (const PositionEntry& entry : record.positions) {
        // The lookup creates the position even when it comes without rights, and a position listed
        // twice shares one list. Two entries for position 2 with rights 5, 7 and 7, 9 end as 5, 7,
        // 9: first-seen order, no duplicates.
        std::vector<std::int32_t>& rights = gang.powerDic[entry.position];
        for (const std::int32_t right : entry.rights)
            if (std::find(rights.begin(), rights.end(), right) == rights.end()) rights.push_back(right);
    }
    gang.memberAmount = record.memberAmount;
    gang.building1Lv = record.building1Lv;
    gang.building2Lv = record.building2Lv;
    gang.building3Lv = record.building3Lv;
    gang.building4Lv = record.building4Lv;
    gang.popularity = record.popularity;
    gang.popularityIncrease = record.popularityIncrease;
    gang.dayPopulartityList = record.dayPopularity;
    gang.prosperity = record.prosperity;
    gang.gold = record.gold;
    gang.wood = record.wood;
    gang.silver = record.silver;
    gang.valid = record.valid;
    gang.notice = record.notice;
    return gang;
}

// Serves both guild members and applicants, whose joinSec then holds the time of applying. The row
// flags isSelected and isShowBack are not in the record and stay false.
GangMemberVO GangMessage::ToMember(const MemberRecord& record) {
    GangMemberVO member;
    member.roleId = record.roleId;
    member.name = record.name;
    member.gender = record.gender;
    member.level = record.level;
    member.clan = record.clan;
    member.power = record.power;
    member.lastLoginDttm = record.lastLoginDttm;
    member.lastLogoffDttm = record.lastLogoffDttm;
    member.joinSec = record.joinSec;
    member.off = record.off;
    member.gold = record.gold;
    member.cumulateGold = record.cumulateGold;
    member.popularity = record.popularity;
    member.position = record.position;
    member.buildCount = record.buildCount;
    member.campCount = record.campCount;
    member.getReward = record.getReward;
    return member;
}

// The row's isSelected and inResponse are not filled from the record; they keep the defaults of a
// new GangSimpleVO.
GangSimpleVO GangMessage::ToEntry(const ListEntryRecord& record) {
    GangSimpleVO entry;
    entry.id = record.id;
    entry.name = record.name;
    entry.createSec = record.createSec;
    entry.memberAmount = record.memberAmount;
    entry.building1Lv = record.building1Lv;
    entry.building2Lv = record.building2Lv;
    entry.prosperity = record.prosperity;
    entry.camp = record.camp;
    entry.valid = record.valid;
    return entry;
}

// Handles a full guild record in two steps: members are stored first, whichever guild it is, then
// the joined flag decides between a plain information reply and the whole joining sequence.
void GangMessage::GuildInfo(ByteArray& msg) {
    // A leading count below 1 ends the message here, before any record is read.
    if (msg.ReadInt() < 1) return;
    const GuildRecord record = GuildRecord::Read(msg);
    GangProxy* proxy = Proxy();
    if (!proxy) return;
    // The own member list is rebuilt from a record of the own guild that lists members; another
    // guild's members are not kept at all.
    const bool anyMember = std::any_of(record.members.begin(), record.members.end(),
                                       [](const auto& member) { return member.has_value(); });
    if (anyMember && proxy->isQuerySelfGang) {
        // Clearing has to come before StoreMembers below, or members who have left would remain
        // beside the new ones. A record without members skips this and leaves the old list
        // standing.
        proxy->gangMemberList.clear();
        proxy->MembersChanged();
    }
    StoreMembers(*proxy, record.members, Source::GuildRecord);
    proxy->personalGuildStateChange();
    const GangVO values = ToGangVO(record);
    // A record without the joined flag only answers a query, so it must not reach the joining
    // calls below.
    if (record.joined < 1) {
        proxy->ResponseGangInfo(values);
        return;
    }
    // By now the members are stored and personalGuildStateChange has run; on a guild-war map just
    // the remaining joining calls are left out, SetGangInfoData among them.
    if (OnGuildWarMap()) return;
    proxy->ResponseGuildCreateBrocast(values.id, values.name);
    // A creation's recruiting line links the guild the role now holds.
    proxy->PostPendingRecruitingLine();
    // The creation is reported from here with a fixed 1, as GuildCreate reads no result, and the
    // member count comes from this record.
    proxy->ResponseGuildCreate(1, values.memberAmount);
    proxy->SetGangInfoData(values);
    proxy->GuildApplyList(values.id);
}

// Unlike GuildInfo, this does not clear gangMemberList first, so a push naming a few members does
// not remove the others here.
void GangMessage::GuildMember(ByteArray& msg) {
    const MemberListMessage list = MemberListMessage::Read(msg);
    GangProxy* proxy = Proxy();
    if (!proxy) return;
    StoreMembers(*proxy, list.members, Source::MemberPush);
    proxy->ResponseGuildMember();
}

void GangMessage::GuildList(ByteArray& msg) {
    const GuildListMessage list = GuildListMessage::Read(msg);
    GangProxy* proxy = Proxy();
    if (!proxy) return;
    for (const auto& entry : list.entries)
        if (entry) proxy->SetGangSimpleData(ToEntry(*entry));
    // Called once after all entries are stored, and also for an empty list, so the proxy hears of
    // an answer that held no guild.
    proxy->ResponseGangSimpleInfo();
}

// Nothing is read from the message: its arrival alone triggers both calls. The guild's data
// follows the GuildInfo path.
void GangMessage::GuildCreate(ByteArray&) {
    GangProxy* proxy = Proxy();
    if (!proxy) return;
    proxy->personalGuildStateChange();
    proxy->OnGuildCreateAnswered();
}

// The pattern of the plain answers: the result code is read and passed on unchanged, and judging
// it is left to the proxy. Handlers that do more than this carry their extra steps after the proxy
// check.
void GangMessage::GuildApply(ByteArray& msg) {
    const std::int32_t result = Result(msg);
    if (GangProxy* proxy = Proxy()) proxy->ResponseGuildApply(result);
}

void GangMessage::GuildApplyList(ByteArray& msg) {
    const MemberListMessage list = MemberListMessage::Read(msg);
    GangProxy* proxy = Proxy();
    if (!proxy) return;
    // The message replaces the whole applicant list, so clearing first lets an empty answer empty
    // it. The flag is set before the records are stored and stays set for an empty answer too.
    proxy->gangApplyMemberList.clear();
    proxy->isQueryApplyMemberList = true;
    StoreMembers(*proxy, list.members, Source::Applications);
    proxy->ResponseGuildApplyList();
}

void GangMessage::GuildDealwithApplication(ByteArray& msg) {
    const std::int32_t result = Result(msg);
    if (GangProxy* proxy = Proxy()) proxy->ResponseGuildDealwithApplication(result);
}

void GangMessage::GuildGiveUpApplication(ByteArray& msg) {
    const std::int32_t result = Result(msg);
    if (GangProxy* proxy = Proxy()) proxy->ResponseGuildGiveUpApplication(result);
}

void GangMessage::GuildExit(ByteArray& msg) {
    const std::int32_t result = Result(msg);
    GangProxy* proxy = Proxy();
    if (!proxy) return;
    proxy->ResponseGuildExit(result);
    // Whatever the answer, the guild's envelopes and the boss loot auction go with the guild.
    proxy->personalGuildStateChange();
    // The envelope and boss proxies are looked up on their own, since either may be absent while
    // the guild proxy exists.
    if (RedEnvelopeProxy* envelopes = RedEnvelopeProxy::Current()) envelopes->removeGuildRedEnvelope();
    if (FightBossProxy* boss = FightBossProxy::Current()) boss->ClearPmInfos();
}

void GangMessage::GuildChangePositionPower(ByteArray& msg) {
    const std::int32_t result = Result(msg);
    if (GangProxy* proxy = Proxy()) proxy->ResponseGuildChangePositionPower(result);
}

void GangMessage::GuildChangePosition(ByteArray& msg) {
    const std::int32_t result = Result(msg);
    if (GangProxy* proxy = Proxy()) proxy->ResponseGuildChangePosition(result);
}

void GangMessage::GuildKickOff(ByteArray& msg) {
    const std::int32_t result = Result(msg);
    GangProxy* proxy = Proxy();
    if (!proxy) return;
    proxy->ResponseGuildKickOff(result);
    // Runs after every answer, not just a successful one; the result itself has already gone to
    // the proxy.
    proxy->personalGuildStateChange();
}

void GangMessage::GuildJoinPrize(ByteArray& msg) {
    const std::int32_t result = Result(msg);
    if (GangProxy* proxy = Proxy()) proxy->ResponseGuildJoinPrize(result);
}

void GangMessage::GuildOff(ByteArray& msg) {
    const std::int32_t result = Result(msg);
    if (GangProxy* proxy = Proxy()) proxy->ResponseGuildOff(result);
}

void GangMessage::GuildDealwithOffing(ByteArray& msg) {
    const std::int32_t result = Result(msg);
    if (GangProxy* proxy = Proxy()) proxy->ResponseGuildDealwithOffing(result);
}

void GangMessage::GuildBuilding(ByteArray& msg) {
    const std::int32_t result = Result(msg);
    if (GangProxy* proxy = Proxy()) proxy->ResponseGuildBuilding(result);
}

void GangMessage::GuildApplyAll(ByteArray& msg) {
    const std::int32_t result = Result(msg);
    if (GangProxy* proxy = Proxy()) proxy->ResponseGuildApplyAll(result);
}

// Passes each guild's relation to the proxy and, on the way, keeps the role's position in its own
// guild current. For a role in guild 12, the pairs (12, 3) and (15, 1) set the position to 3, and
// both pairs are still handed to the proxy.
void GangMessage::GuildRelatios(ByteArray& msg) {
    const RelationsMessage relations = RelationsMessage::Read(msg);
    GangProxy* proxy = Proxy();
    if (!proxy) return;
    // The role proxy may be missing; then just the position update is skipped.
    RoleInfoProxy* role = RoleInfoProxy::Current();
    for (const RelationEntry& pair : relations.relations) {
        // For the own guild the relation is the role's position in it.
        if (role && role->roleBaseInfo().guildId == pair.guildId)
            role->roleBaseInfo().position = pair.relation;
        proxy->SetGuildRelatios(pair.guildId, pair.relation);
    }
}

// The message is accepted but changes nothing; the proxy's ResponseGuildCreateBrocast is called
// from GuildInfo instead, with the id and name from the guild record.
void GangMessage::GuildCreateBrocast(ByteArray&) {}

void GangMessage::GuildEditDeclaration(ByteArray& msg) {
    const std::int32_t result = Result(msg);
    if (GangProxy* proxy = Proxy()) proxy->ResponseGuildEditDeclaration(result);
}

// Only role ids arrive, and the whole list goes to the proxy in one call, so one message can
// remove several members.
void GangMessage::GuildMemberRemoved(ByteArray& msg) {
    const MembersRemovedMessage removed = MembersRemovedMessage::Read(msg);
    if (GangProxy* proxy = Proxy()) proxy->ResponseGuildMemberRemoved(removed.roleIds);
}

// The proxy takes the inviter's name second and the guild's name last; keep that order, as mixing
// them up would show one name for the other.
void GangMessage::GuildReceiveJoinInvitation(ByteArray& msg) {
    const InvitationMessage invitation = InvitationMessage::Read(msg);
    if (GangProxy* proxy = Proxy())
        proxy->ResponseGuildReceiveJoinInvitation(invitation.guildId, invitation.inviterName, invitation.code,
                                                  invitation.guildName);
}

void GangMessage::GuildAcceptJoinInvitation(ByteArray& msg) {
    const AcceptInvitationMessage answer = AcceptInvitationMessage::Read(msg);
    GangProxy* proxy = Proxy();
    if (!proxy) return;
    // The result is delivered before the state change, and the state change follows whatever the
    // result was.
    proxy->ResponseGuildAcceptJoinInvitation(answer.result);
    proxy->personalGuildStateChange();
}

void GangMessage::GuildEditNotice(ByteArray& msg) {
    const std::int32_t result = Result(msg);
    if (GangProxy* proxy = Proxy()) proxy->ResponseGuildEditNotice(result);
}

void GangMessage::GuildRefuseNotice(ByteArray& msg) {
    const RefuseNoticeMessage notice = RefuseNoticeMessage::Read(msg);
    if (GangProxy* proxy = Proxy()) proxy->ResponseGuildRefuseNotice(notice.guildName);
}

// The arrival is the whole message: no field is read. The same holds for GuildDisposeAlert and
// GuildSevenHeavenIsPop.
void GangMessage::GuildKickOffAlert(ByteArray&) {
    if (GangProxy* proxy = Proxy()) proxy->IsKickOffGang();
}

void GangMessage::GuildDisposeAlert(ByteArray&) {
    if (GangProxy* proxy = Proxy()) proxy->GangDiss();
}

// Splits the comma-separated names of a ranking row into a list. The names are kept exactly as
// sent, without trimming, and in their order.
GangSevenDaysVO GangMessage::ToSevenDaysRow(const SevenDaysRow& row) {
    GangSevenDaysVO vo;
    vo.time = row.time;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = row.names.find(',', start);
        // The last name has no comma after it, so it runs to the end of the text. "A,B" gives A
        // and B, "A," gives A and an empty name, and an empty text gives one empty name, so
        // nameArr always has at least one element.
        vo.nameArr.push_back(
            row.names.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return vo;
}

// Shows a tip directly and needs no GangProxy, so it works even when there is none.
void GangMessage::GuildSevenHeavenOpenNpc(ByteArray& msg) {
    // The refusals the raid's NPC gives, by code; any other code shows nothing.
    static constexpr const char* kKeys[] = {"GuildBattle_hdhwkq", "GuildBattle_mybpbncj",
                                            "GangSevenDays_dzmybh", "GangSevenDays_bstygbh",
                                            "GangSevenDays_dwrsbz"};
    const SevenDaysRefusal refusal = SevenDaysRefusal::Read(msg);
    // Codes count from 1 and the array from 0: code 1 takes the first key and code 5 the last.
    // This check keeps the index inside the array, so its upper bound must change together with
    // the number of keys.
    if (refusal.code < 1 || refusal.code > 5) return;
    // The name is another player's.
    PopTips::ShowPopTips(TextFormat::FormatPositional(LocalizationText::GetText(kKeys[refusal.code - 1]),
                                                      {StringUtil::EscapeRichText(refusal.name)}));
}

// Converts the ranking rows in the order the server sent them and gives them to the proxy together
// with the type, rank and time. An empty ranking is passed on as an empty list.
void GangMessage::GuildSevenHeavenViewRank(ByteArray& msg) {
    const SevenDaysRanking ranking = SevenDaysRanking::Read(msg);
    GangProxy* proxy = Proxy();
    if (!proxy) return;
    std::vector<GangSevenDaysVO> rows;
    for (const SevenDaysRow& row : ranking.rows) rows.push_back(ToSevenDaysRow(row));
    proxy->ResponseGuildSevenHeavenViewRank(ranking.type, ranking.rank, ranking.time, std::move(rows));
}

void GangMessage::GuildSevenHeavenIsPop(ByteArray&) {
    if (GangProxy* proxy = Proxy()) proxy->ResponseGuildSevenHeavenIsPop();
}

}  // namespace Message
