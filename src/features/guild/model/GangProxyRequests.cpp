// The guild requests: each remembers what its answer will need, then goes out at once.

#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/wire/ByteArray.h"
#include "features/dungeons/MainDungeonProxy.h"
#include "features/guild/model/GangParams.h"
#include "features/guild/model/GangProxy.h"

namespace {

using P = ProtocolIn;
// The largest int16. A count of 32768 would turn into -32768 in the cast.
constexpr std::size_t kMaxListed = 32767;

// Without a NetMgr the message is dropped, yet the fields its caller has already set stay set.
void Send(const ByteArray& message) {
    if (NetMgr* net = NetMgr::Existing()) net->SendRequest(message);
}
// Requests with typed texts: one too long for the wire is dropped with a logged error.
void Send(int id, const RequestList& values) {
    if (NetMgr* net = NetMgr::Existing()) net->SendRequest(id, values);
}
ByteArray Request(int id) { return ByteArray(id); }
// Starts a request with the guild id, which comes first in the messages built on it; callers
// append the rest in wire order.
ByteArray ForGuild(int id, std::int32_t guildId) {
    ByteArray request(id);
    request.WriteInt(guildId);
    return request;
}

}  // namespace

void GangProxy::QueryGuild(std::int32_t guildId, bool isSelf) {
    // Set before sending, like the other remembered fields, so it is in place whenever the answer
    // comes.
    isQuerySelfGang = isSelf;
    Send(ForGuild(P::CMD_GUILD, guildId));
}

void GangProxy::QueryGuildList() {
    // GuildApplyList sets the same flag to true. The later of the two requests decides its value,
    // even if the earlier one is still unanswered.
    isQueryApplyMemberList = false;
    // The server's list filter; the client always asks for the same one.
    Send(Request(P::CMD_GUILD_LIST)
             .WriteInt(0)
             .WriteInt(1)
             .WriteInt(0)
             .WriteInt(10000000)
             .WriteInt(1)
             .WriteString("aaaaaaa"));
}

void GangProxy::GuildCreate(const std::string& name, const std::string& declaration) {
    Send(P::CMD_GUILD_CREATE, {name, declaration});
}

void GangProxy::GuildApply(std::int32_t guildId, std::int32_t isApply) {
    curIsApply = isApply;
    // One curGuildId serves applying, giving up, accepting an invitation and both text edits, so
    // each of these overwrites what the one before remembered.
    curGuildId = guildId;
    Send(ForGuild(P::CMD_GUILD_APPLY, guildId).WriteByte(static_cast<std::uint8_t>(isApply)));
}

void GangProxy::GuildApplyList(std::int32_t guildId) {
    isQueryApplyMemberList = true;
    Send(ForGuild(P::CMD_GUILD_APPLICATIONS, guildId));
}

// Answers several applications with one verdict. An empty list is still sent, with count 0.
void GangProxy::GuildDealwithApplication(std::int32_t guildId, const std::vector<Member>* memberList,
                                         std::int32_t accept) {
    // Kept even when the list is refused below and nothing goes out.
    guildHandleApplicationState = accept;
    // The count travels as an int16: a longer list cannot be said and is not sent.
    if (!memberList || memberList->size() > kMaxListed) return;
    ByteArray request = ForGuild(P::CMD_GUILD_DEALWITH_APPLICATION, guildId);
    request.WriteShort(static_cast<std::int16_t>(memberList->size()));
    // An empty member is written as role id 0, not skipped, because the count is already written:
    // three entries with one empty still make three ids.
    for (const Member& member : *memberList) request.WriteLong(member ? member->roleId : 0);
    Send(request.WriteByte(static_cast<std::uint8_t>(accept)));
}

void GangProxy::GuildGiveUpApplication(std::int32_t guildId, std::int32_t isApply) {
    // Only remembered; unlike in GuildApply, isApply is not part of this message.
    curIsApply = isApply;
    curGuildId = guildId;
    Send(ForGuild(P::CMD_GUILD_GIVEUP_APPLICATION, guildId));
}

void GangProxy::GuildExit(std::int32_t guildId) { Send(ForGuild(P::CMD_GUILD_EXIT, guildId)); }

void GangProxy::GuildChangePositionPower(std::int32_t guildId, std::int32_t position,
                                         const std::vector<std::int32_t>* gangPowerList) {
    // Requires a loaded guild with at least one position in powerDic. An empty gangPowerList
    // passes and goes out as count 0, a position without rights.
    if (!gangPowerList || gangPowerList->size() > kMaxListed || !gangVO || gangVO->powerDic.empty()) return;
    ByteArray request = ForGuild(P::CMD_GUILD_CHANGE_POSITION_POWER, guildId);
    request.WriteInt(position).WriteShort(static_cast<std::int16_t>(gangPowerList->size()));
    for (const std::int32_t right : *gangPowerList) request.WriteInt(right);
    Send(request);
}

// Remembers role, position and whether it concerns the player, then sends only the role and the
// position.
void GangProxy::GuildChangePosition(std::int32_t guildId, std::int64_t roleId, std::int32_t position,
                                    bool isSelf) {
    isSelfPosition = isSelf;
    curRoleId = roleId;
    curPosition = position;
    Send(ForGuild(P::CMD_GUILD_CHANGE_POSITION, guildId).WriteLong(roleId).WriteInt(position));
}

void GangProxy::GuildKickOff(std::int32_t guildId, std::int64_t roleId) {
    // Shared with GuildChangePosition and GuildDealwithOffing: the last of these requests decides
    // which role is remembered.
    curRoleId = roleId;
    Send(ForGuild(P::CMD_GUILD_KICKOFF, guildId).WriteLong(roleId));
}

void GangProxy::GuildJoinPrize(std::int32_t guildId) { Send(ForGuild(P::CMD_GUILD_JOIN_PRIZE, guildId)); }

void GangProxy::GuildOff(std::int32_t guildId, std::int32_t state) {
    qingJiaState = state;
    // The cast keeps only the low 8 bits, so state has to lie within 0 to 255 to arrive unchanged.
    Send(ForGuild(P::CMD_GUILD_OFF, guildId).WriteByte(static_cast<std::uint8_t>(state)));
}

void GangProxy::GuildDealwithOffing(std::int32_t guildId, std::int64_t roleId, std::int32_t isAccept) {
    curRoleId = roleId;
    // The field GuildApply uses for its own flag holds the verdict on the leave here.
    curIsApply = isAccept;
    Send(ForGuild(P::CMD_GUILD_DEALWITH_OFFING, guildId)
             .WriteLong(roleId)
             .WriteByte(static_cast<std::uint8_t>(isAccept)));
}

void GangProxy::GuildBuilding(std::int32_t guildId, std::int32_t buildingId) {
    Send(ForGuild(P::CMD_GUILD_BUILDING, guildId).WriteInt(buildingId));
}

void GangProxy::GuildApplyAll() {
    // Raised here and not lowered again in this function, whether or not the request could be
    // sent.
    s_isOnClickAllApply = true;
    Send(Request(P::CMD_GUILD_APPLY_ALL));
}

void GangProxy::GuildEditDeclaration(std::int32_t guildId, const std::string& vv) {
    // Declaration and notice share curXuanYan, so an edit of one replaces the remembered text of
    // the other.
    curXuanYan = vv;
    curGuildId = guildId;
    // Typed text goes through the RequestList overload, which handles a text too long for the
    // wire.
    Send(P::CMD_GUILD_EDIT_DECLARATION, {guildId, vv});
}

void GangProxy::GuildInviteJoin(std::int32_t guildId, std::int64_t roleId) {
    Send(ForGuild(P::CMD_GUILD_INVITE_JOIN, guildId).WriteLong(roleId));
}

void GangProxy::GuildAcceptJoinInvitation(const std::string& guildName, std::int32_t guildId,
                                          std::int64_t code) {
    // ResponseGuildAcceptJoinInvitation reads the id and name to announce the join, then clears
    // them on success.
    curGuildId = guildId;
    curGuildName = guildName;
    Send(ForGuild(P::CMD_GUILD_ACCEPT_JOIN_INVITATION, guildId).WriteLong(code));
}

void GangProxy::GuildEditNotice(std::int32_t guildId, const std::string& vv) {
    curXuanYan = vv;
    curGuildId = guildId;
    Send(P::CMD_GUILD_EDIT_NOTICE, {guildId, vv});
}

void GangProxy::GuildSevenHeavenViewRank(std::int32_t type) {
    Send(Request(P::CMD_GUILD_SEVENHEAVEN_VIEWRANK).WriteInt(type));
}

// Enters through the dungeon proxy with the current team id instead of a guild message. A missing
// or empty parameter row, or one that yields no raid id, ends the call without an application.
void GangProxy::GuildEnterSevenDaysCopy() {
    MainDungeonProxy* dungeons = MainDungeonProxy::Current();
    const std::optional<std::string> row = GangParams::Row(GangParams::kSevenDays);
    if (!dungeons || !row || row->empty()) return;
    if (const std::optional<std::int32_t> raid = GangParams::SevenDaysRaid(*row))
        dungeons->TeamEnterRaidApply(dungeons->GetTeamID(), *raid);
}
