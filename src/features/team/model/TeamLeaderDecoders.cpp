// The decoders of the leader change, following, the away state and automatic matching: each reads
// its whole message, then hands the values to the team model.

#include "core/net/CommandManager.h"
#include "core/net/ProtocolOut.h"
#include "features/team/model/TeamMessage.h"
#include "features/team/model/TeamProxy.h"

namespace Message {

using namespace team;

// Ties seven opcodes to their handlers. Three names differ by little but lead to different
// methods: CMD_ORGANIZE_CHANGELEADER, CMD_ORGANIZE_CHANGE_LEADER and
// CMD_ORGANIZE_CHANGE_LEADER_APPLY.
void TeamMessage::RegisterLeaderDecoders(CommandManager& table) {
    using P = ProtocolOut;
    table.Register(Opcode(P::CMD_ORGANIZE_FOLLOW), &TeamMessage::OnResponseTeamFollow);
    table.Register(Opcode(P::CMD_ORGANIZE_ROLE_AUTO), &TeamMessage::OnResponseTeamRoleAutoMatch);
    table.Register(Opcode(P::CMD_ORGANIZE_TRANSFER_LEADER), &TeamMessage::OnResponseTransferTeamLeader);
    table.Register(Opcode(P::CMD_ORGANIZE_CHANGELEADER), &TeamMessage::ResponseChangeLeader);
    table.Register(Opcode(P::CMD_ORGANIZE_CHANGE_LEADER_APPLY),
                   &TeamMessage::OnResponseTeamChangeLeaderApply);
    table.Register(Opcode(P::CMD_ORGANIZE_CHANGE_LEADER), &TeamMessage::OnResponseTeamChangeLeaderCallBack);
    table.Register(Opcode(P::CMD_ORGANIZE_ROLE_LEAVE), &TeamMessage::OnResponseTeamRoleLeaveState);
}

// The model takes a number, so the flag becomes 1 or 0. As in the other handlers here, the message
// is read before the model is looked up, and without a model the values are dropped.
void TeamMessage::OnResponseTeamFollow(ByteArray& msg) {
    const FollowMessage follow = FollowMessage::Read(msg);
    if (TeamProxy* proxy = TeamProxy::Current()) proxy->OnResponseTeamFollow(follow.isFollow ? 1 : 0);
}

// Passes on the target together with the automatic flag, so the model gets both from one call.
void TeamMessage::OnResponseTeamRoleAutoMatch(ByteArray& msg) {
    const RoleAutoMatchMessage automatic = RoleAutoMatchMessage::Read(msg);
    if (TeamProxy* proxy = TeamProxy::Current())
        proxy->OnResponseTeamRoleAutoMatch(automatic.targetID, automatic.isAuto);
}

// Only the role id is handed on; working out what the change means for the members is left to the
// model.
void TeamMessage::OnResponseTransferTeamLeader(ByteArray& msg) {
    const TransferLeaderMessage leader = TransferLeaderMessage::Read(msg);
    if (TeamProxy* proxy = TeamProxy::Current()) proxy->OnResponseTransferTeamLeader(leader.roleID);
}

// Hands over the kind with both ids, uid before targetUid; the order must match the model's
// parameters.
void TeamMessage::ResponseChangeLeader(ByteArray& msg) {
    const ChangeLeaderMessage marks = ChangeLeaderMessage::Read(msg);
    if (TeamProxy* proxy = TeamProxy::Current())
        proxy->OnResponseChangeLeader(marks.kind, marks.uid, marks.targetUid);
}

// The error code is not tested here: failures reach the model just as successes do, with the role
// id beside them.
void TeamMessage::OnResponseTeamChangeLeaderApply(ByteArray& msg) {
    const LeaderApplyMessage apply = LeaderApplyMessage::Read(msg);
    if (TeamProxy* proxy = TeamProxy::Current())
        proxy->OnResponseTeamChangeLeaderApply(apply.errcode, apply.roleID);
}

// The answer is a single number, so the general CountMessage serves to read it.
void TeamMessage::OnResponseTeamChangeLeaderCallBack(ByteArray& msg) {
    const CountMessage answer = CountMessage::Read(msg);
    if (TeamProxy* proxy = TeamProxy::Current()) proxy->OnResponseTeamChangeLeaderCallBack(answer.value);
}

// The result goes first and the role id second, and a result of any value is forwarded.
void TeamMessage::OnResponseTeamRoleLeaveState(ByteArray& msg) {
    const RoleLeaveStateMessage state = RoleLeaveStateMessage::Read(msg);
    if (TeamProxy* proxy = TeamProxy::Current())
        proxy->OnResponseTeamRoleLeaveState(state.result, state.roleID);
}

}  // namespace Message
