// The team and raid-group decoders: each reads its whole message into records, then hands the
// values to the team model. A message cut short throws before the model hears anything; the
// dispatch logs it with the command id and goes on.

#include "core/net/CommandManager.h"
#include "core/net/ProtocolOut.h"
#include "features/team/model/TeamMessage.h"
#include "features/team/model/TeamProxy.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "role/RoleInfoProxy.h"
#include "ui/tips/PopTips.h"

namespace Message {

namespace {

using namespace team;

// The id the team and raid-group readers take to tell which member is the local player. Without a
// registered role proxy it is 0, so the message is still read to its end instead of being refused.
std::int64_t SelfID() {
    RoleInfoProxy* role = host::Registered<RoleInfoProxy>();
    return role ? role->roleBaseInfo().roleid : 0;
}

// Looked up anew for each message, and null while no team proxy is registered. That is why the
// decoders test it before handing anything on; with none, a message that was read whole is simply
// dropped.
TeamProxy* Proxy() { return TeamProxy::Current(); }

}  // namespace

// Binds one static method to each command id, so the method name and the id must be paired
// correctly here: the handlers share one signature, and a swapped pair would compile. The handlers
// for the team's leader change, following, away state and automatic matching are not in this
// table; RegisterLeaderDecoders has to be called as well for those.
void TeamMessage::RegisterDecoders(CommandManager& table) {
    using P = ProtocolOut;
    table.Register(Opcode(P::CMD_ORGANIZE_LIST), &TeamMessage::OnResponseTeamList);
    table.Register(Opcode(P::CMD_ORGANIZE_CREATE), &TeamMessage::OnResponseCreateTeam);
    table.Register(Opcode(P::CMD_ORGANIZE_ROLE_LIST), &TeamMessage::OnResponsePlayerList);
    table.Register(Opcode(P::CMD_ORGANIZE_APPLY), &TeamMessage::OnResponseApply);
    table.Register(Opcode(P::CMD_ORGANIZE_APPLY_LIST), &TeamMessage::OnResponseApplyList);
    table.Register(Opcode(P::CMD_ORGANIZE_LEAVE), &TeamMessage::OnResponseLeave);
    table.Register(Opcode(P::CMD_ORGANIZE_ALERT), &TeamMessage::OnResponseTeamAlertMessage);
    table.Register(Opcode(P::CMD_ORGANIZE_INFO), &TeamMessage::OnResponseUpdateTeamInfo);
    table.Register(Opcode(P::CMD_ORGANIZE_ROLE_OFFLINE), &TeamMessage::OnResponseRoleOffLine);
    table.Register(Opcode(P::CMD_ORGANIZE_ROLE_ONLINE), &TeamMessage::OnResponseRoleOnLine);
    table.Register(Opcode(P::CMD_ORGANIZE_GETROLELIST), &TeamMessage::OnResponseGetRoleListFriendOrGuild);
    table.Register(Opcode(P::CMD_ORGANIZE_ROLE_ENTERSCENE), &TeamMessage::OnResponseTeamRoleEnterScene);
    table.Register(Opcode(P::CMD_ORGANIZE_ROLE_HP), &TeamMessage::OnResponseTeamMemberHp);
    table.Register(Opcode(P::CMD_ORGANIZE_INPVP), &TeamMessage::OnResponseTeamInPvp);
    table.Register(Opcode(P::CMD_ORGANIZE_DIFFCAMP), &TeamMessage::OnResponseDiffCamp);
    table.Register(Opcode(P::CMD_ORGANIZE_ROLE_POS), &TeamMessage::OnResponseTeamMemberPos);
    table.Register(Opcode(P::CMD_ORGANIZE_REQUEST_TEAMID), &TeamMessage::ResponseTeamIDQuery);
    table.Register(Opcode(P::CMD_ORGANIZE_BUFF), &TeamMessage::OnReponseTeamMemberBuff);
    table.Register(Opcode(P::CMD_ORGANIZE_HELP_AUTO), &TeamMessage::OnResponseORGANIZE_helpAuto);
    table.Register(Opcode(P::CMD_ORGANIZE_HELP_NUM), &TeamMessage::OnResponseORGANIZE_helpNum);
    table.Register(Opcode(P::CMD_ORGANIZE_QUERY_MODEL), &TeamMessage::OnResponseTeamMemberModel);
    table.Register(Opcode(P::CMD_ORGANIZE_OFFLINE), &TeamMessage::OnResponseTeamOffLine);
    table.Register(Opcode(P::CMD_GROUP_LIST), &TeamMessage::ResponseGroupList);
    table.Register(Opcode(P::CMD_GROUP_CREATE), &TeamMessage::ResponseGroupCreate);
    table.Register(Opcode(P::CMD_GROUP_APPLY), &TeamMessage::ResponseGroupApply);
    table.Register(Opcode(P::CMD_GROUP_APPLY_LIST), &TeamMessage::ResponseGroupApplyList);
    table.Register(Opcode(P::CMD_GROUP_LEAVE), &TeamMessage::ResponseGroupLeave);
    table.Register(Opcode(P::CMD_GROUP_APPLY_EMPTY), &TeamMessage::ResponseGroupApplyEmpty);
    table.Register(Opcode(P::CMD_GROUP_ALERT), &TeamMessage::ResponseGroupAlert);
    table.Register(Opcode(P::CMD_GROUP_INFO), &TeamMessage::ResponseGroupInfo);
    table.Register(Opcode(P::CMD_GROUP_ROLE_OFFLINE), &TeamMessage::ResponseGroupRoleOffLine);
    table.Register(Opcode(P::CMD_GROUP_ROLE_ONLINE), &TeamMessage::ResponseGroupRoleOnLine);
    table.Register(Opcode(P::CMD_GROUP_TRANSFER_LEADER), &TeamMessage::ResponseGroupTransferLeader);
    table.Register(Opcode(P::CMD_GROUP_GETROLELIST), &TeamMessage::ResponseGroupGetRoleList);
    table.Register(Opcode(P::CMD_GROUP_REQUEST_TEAMID), &TeamMessage::ResponseGroupRequestTeamID);
    table.Register(Opcode(P::CMD_ORGANIZE_GUANZHAN), &TeamMessage::OnResponseTeamMemberGuanZhan);
}

void TeamMessage::OnResponseTeamList(ByteArray& msg) {
    const TeamList list = ReadTeamList(msg, SelfID());
    // The reader gives the kind first, but the model takes the teams first and the kind second.
    if (TeamProxy* proxy = Proxy()) proxy->OnResponseTeamList(list.teams, list.kind);
}

void TeamMessage::OnResponseCreateTeam(ByteArray& msg) {
    // The last argument says whether each member record carries a scene id. 5001 has none, so
    // false; with true the reader would take the following bytes for scene ids and misread the
    // rest of the body.
    const Team team = ReadTeam(msg, SelfID(), false);
    if (TeamProxy* proxy = Proxy()) proxy->OnResponseCreateTeam(team);
}

void TeamMessage::OnResponsePlayerList(ByteArray& msg) {
    // Not const, unlike the records in most other handlers, because the vector is moved into the
    // proxy's by-value parameter. A const one would be copied without any warning.
    std::vector<Member> players = ReadNearbyPlayers(msg);
    if (TeamProxy* proxy = Proxy()) proxy->OnResponseNearbyPlayers(std::move(players));
}

// Nothing is read from the body and the model stays as it was.
void TeamMessage::OnResponseApply(ByteArray&) {}

void TeamMessage::OnResponseApplyList(ByteArray& msg) {
    const ApplyList list = ReadApplyList(msg);
    TeamProxy* proxy = Proxy();
    if (!proxy) return;
    // One message carries two different things. Kind 2 is an invitation, and the team id goes
    // along because the player does not belong to that team yet; any other kind is the list of
    // applicants, for which the id is not passed on. An invitation without entries makes the model
    // throw, as its first entry must be the inviter.
    if (list.kind == 2)
        proxy->OnResponseInviteAlert(list.members, list.teamID);
    else
        proxy->OnResponseApplyList(list.members);
}

// The arrival of the command is the whole message: the body is not looked at, and the model is
// told that the player has left.
void TeamMessage::OnResponseLeave(ByteArray&) {
    if (TeamProxy* proxy = Proxy()) proxy->OnResponseLeaveTeam();
}

void TeamMessage::OnResponseTeamAlertMessage(ByteArray& msg) {
    const AlertMessage alert = AlertMessage::Read(msg);
    if (TeamProxy* proxy = Proxy()) proxy->OnResponseTeamAlertMessage(alert.kind, alert.teamID, alert.name);
}

void TeamMessage::OnResponseUpdateTeamInfo(ByteArray& msg) {
    // Unlike the create message, 5014 carries a scene id for each member, hence true.
    const Team team = ReadTeam(msg, SelfID(), true);
    if (TeamProxy* proxy = Proxy()) proxy->OnResponseUpdateTeamSVO(team);
}

void TeamMessage::OnResponseRoleOffLine(ByteArray& msg) {
    // Going offline and coming online share this record, which does not say which of the two
    // happened. Only the command id tells them apart, so the choice of proxy method here and in
    // the next handler is what carries the meaning.
    const RoleOnlineMessage role = RoleOnlineMessage::Read(msg);
    if (TeamProxy* proxy = Proxy()) proxy->OnResponseRoleOffLine(role.roleID, role.roleName);
}

void TeamMessage::OnResponseRoleOnLine(ByteArray& msg) {
    const RoleOnlineMessage role = RoleOnlineMessage::Read(msg);
    if (TeamProxy* proxy = Proxy()) proxy->OnResponseRoleOnLine(role.roleID, role.roleName);
}

void TeamMessage::OnResponseGetRoleListFriendOrGuild(ByteArray& msg) {
    // The proxy is fetched before the read here, because the reader needs the player's team to
    // leave out those who are already in it. With no proxy or no team the pointer is null and the
    // reader keeps nobody, yet it still goes through the message, so a body cut short throws in
    // that case too.
    TeamProxy* proxy = Proxy();
    RoleList list = ReadRoleList(msg, proxy ? proxy->GetMyTeam().get() : nullptr, false);
    if (proxy) proxy->OnResponseGetRoleListFriendOrGuild(list.kind, std::move(list.members));
}

void TeamMessage::OnResponseTeamRoleEnterScene(ByteArray& msg) {
    const RoleEnterSceneMessage scene = RoleEnterSceneMessage::Read(msg);
    if (TeamProxy* proxy = Proxy()) proxy->OnResponseUpdateTeamMemberSceneID(scene.roleID, scene.sceneID);
}

void TeamMessage::OnResponseTeamMemberHp(ByteArray& msg) {
    const MemberHpMessage hp = MemberHpMessage::Read(msg);
    if (TeamProxy* proxy = Proxy()) proxy->OnResponseTeamMemberHpPercent(hp.roleID, hp.percent);
}

void TeamMessage::OnResponseTeamInPvp(ByteArray& msg) {
    // Goes straight to the floating tip without the team model, so it shows even when no team
    // proxy is registered. The names are read before the tip is built, so a body that ends early
    // shows no tip at all.
    PopTips::ShowPopTips(InPvpTip(CampNamesMessage::Read(msg).names));
}

void TeamMessage::OnResponseDiffCamp(ByteArray& msg) {
    // Same record as 5022; only the wording laid over the names differs.
    PopTips::ShowPopTips(DiffCampTip(CampNamesMessage::Read(msg).names));
}

void TeamMessage::OnResponseTeamMemberPos(ByteArray& msg) {
    const MemberPosMessage pos = MemberPosMessage::Read(msg);
    // Positions arrive in hundredths and the model gets whole units, while the scene id is passed
    // unchanged. For example x 12345, y -250 and z 99 become 123, -2 and 0, since the cut goes
    // toward zero on both sides.
    if (TeamProxy* proxy = Proxy())
        proxy->OnResponseTeamMemberPos(pos.roleID, WholeUnits(pos.x), WholeUnits(pos.y), WholeUnits(pos.z),
                                       pos.sceneID);
}

void TeamMessage::ResponseTeamIDQuery(ByteArray& msg) {
    const TeamIDQueryMessage query = TeamIDQueryMessage::Read(msg);
    if (TeamProxy* proxy = Proxy()) proxy->OnResponseQueryTeamID(query.roleID, query.teamID);
}

void TeamMessage::OnReponseTeamMemberBuff(ByteArray& msg) {
    const MemberBuffMessage buff = MemberBuffMessage::Read(msg);
    if (TeamProxy* proxy = Proxy()) proxy->OnResponseTeamMemberBuff(buff.roleID, buff.kind, buff.buffID);
}

void TeamMessage::OnResponseORGANIZE_helpAuto(ByteArray& msg) {
    const HelpAutoMessage help = HelpAutoMessage::Read(msg);
    if (TeamProxy* proxy = Proxy()) proxy->OnResponseTeamHelpSupport(help.isHelp, help.p0, help.p1, help.p2);
}

void TeamMessage::OnResponseORGANIZE_helpNum(ByteArray& msg) {
    const CountMessage count = CountMessage::Read(msg);
    if (TeamProxy* proxy = Proxy()) proxy->OnResponseTeamHelpSupportCount(count.value);
}

void TeamMessage::OnResponseTeamMemberModel(ByteArray& msg) {
    const MemberModelMessage looks = MemberModelMessage::Read(msg);
    if (TeamProxy* proxy = Proxy())
        proxy->OnResponseTeamMemberModel(looks.roleID, looks.model, looks.weapon, looks.wing, looks.dress);
}

void TeamMessage::OnResponseTeamOffLine(ByteArray& msg) {
    // The wire holds a single string with commas between the names. "A,,B" gives three entries,
    // the middle one empty, so the model can meet empty names. The temporary message ends with
    // this statement, which is fine because the pieces are strings of their own.
    const std::vector<std::string> names = OffLineNames(OffLineNamesMessage::Read(msg).names);
    if (TeamProxy* proxy = Proxy()) proxy->OnResponseTeamOffLine(names);
}

void TeamMessage::ResponseGroupList(ByteArray& msg) {
    const TeamList list = ReadGroupList(msg, SelfID());
    if (TeamProxy* proxy = Proxy()) proxy->OnResponseGroupList(list.teams, list.kind);
}

void TeamMessage::ResponseGroupCreate(ByteArray& msg) {
    // False for the same reason as in 5001: the members of a newly created raid group come without
    // scene ids.
    const Team group = ReadGroup(msg, SelfID(), false);
    if (TeamProxy* proxy = Proxy()) proxy->OnResponseCreateGroup(group);
}

void TeamMessage::ResponseGroupApply(ByteArray&) {}

void TeamMessage::ResponseGroupApplyList(ByteArray& msg) {
    // Needs its own reader, since these entries have no school ids; reading them with the team's
    // reader would shift every field after the first gap.
    const ApplyList list = ReadGroupApplyList(msg);
    TeamProxy* proxy = Proxy();
    if (!proxy) return;
    // Split as for teams: 2 is an invitation to the raid group named by teamID, everything else
    // the applicants to the player's own group.
    if (list.kind == 2)
        proxy->OnResponseGroupInviteAlert(list.members, list.teamID);
    else
        proxy->OnResponseGroupApplyList(list.members);
}

void TeamMessage::ResponseGroupLeave(ByteArray&) {
    if (TeamProxy* proxy = Proxy()) proxy->OnResponseLeaveGroup();
}

void TeamMessage::ResponseGroupApplyEmpty(ByteArray&) {}

void TeamMessage::ResponseGroupAlert(ByteArray& msg) {
    const AlertMessage alert = AlertMessage::Read(msg);
    // The record is shared with the team alert, so its teamID field holds the raid group's id
    // here.
    if (TeamProxy* proxy = Proxy()) proxy->OnResponseGroupAlertMessage(alert.kind, alert.teamID, alert.name);
}

void TeamMessage::ResponseGroupInfo(ByteArray& msg) {
    // True, as 5514 lists its members with scene ids, like the team's 5514 counterpart 5014.
    const Team group = ReadGroup(msg, SelfID(), true);
    if (TeamProxy* proxy = Proxy()) proxy->OnResponseUpdateGroupSVO(group);
}

void TeamMessage::ResponseGroupRoleOffLine(ByteArray& msg) {
    const RoleOnlineMessage role = RoleOnlineMessage::Read(msg);
    if (TeamProxy* proxy = Proxy()) proxy->OnResponseGroupRoleOffLine(role.roleID, role.roleName);
}

void TeamMessage::ResponseGroupRoleOnLine(ByteArray& msg) {
    const RoleOnlineMessage role = RoleOnlineMessage::Read(msg);
    if (TeamProxy* proxy = Proxy()) proxy->OnResponseGroupRoleOnLine(role.roleID, role.roleName);
}

void TeamMessage::ResponseGroupTransferLeader(ByteArray& msg) {
    // The raid group's leader change is bound together with the ordinary handlers, whereas the
    // team's has its own registration call.
    const TransferLeaderMessage leader = TransferLeaderMessage::Read(msg);
    if (TeamProxy* proxy = Proxy()) proxy->OnResponseTransferGroupLeader(leader.roleID);
}

void TeamMessage::ResponseGroupGetRoleList(ByteArray& msg) {
    TeamProxy* proxy = Proxy();
    // Filters against the raid group, not the team: a player who has a team but no raid group gets
    // an empty list here. The result then goes to the same proxy method as the team's 5019, so
    // both answers end in one place, told apart only by friends or guild.
    RoleList list = ReadRoleList(msg, proxy ? proxy->GetMyGroup().get() : nullptr, true);
    if (proxy) proxy->OnResponseGetRoleListFriendOrGuild(list.kind, std::move(list.members));
}

void TeamMessage::ResponseGroupRequestTeamID(ByteArray&) {}

void TeamMessage::OnResponseTeamMemberGuanZhan(ByteArray& msg) {
    const GuanZhanMessage spectating = GuanZhanMessage::Read(msg);
    // The flag comes before the role id, the reverse of the other member updates. Both types
    // convert to each other implicitly, so swapped arguments would compile and turn the id into
    // true.
    if (TeamProxy* proxy = Proxy())
        proxy->OnResponseTeamMemberGuanZhan(spectating.guanzhan, spectating.roleID);
}

}  // namespace Message
