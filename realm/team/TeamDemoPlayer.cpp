/*
 * Plays a scripted captain who walks each hero through a fixed sequence driven by the hero's own
 * requests. HUD ready brings an invitation, accepting it brings a call to follow, agreeing to
 * follow is remembered, and the next move hands over the lead. The sets record how far each role
 * has come, while the handover happens once for the whole run.
 */
#include "realm/team/TeamDemoPlayer.h"

#include <iostream>
#include <utility>

#include "core/net/ProtocolIn.h"
#include "core/net/ProtocolOut.h"

namespace realm {

TeamDemoPlayer::TeamDemoPlayer(TeamDesk& desk, RoleSource roles) : desk_(desk), roles_(std::move(roles)) {}

SceneHandshake::Spawn TeamDemoPlayer::Spawn() {
    return SceneHandshake::Make(kWorldId, 3, 300, 250, 0, kName, kRoleId);
}

TeamDesk::Player TeamDemoPlayer::Player() {
    TeamDesk::Player player;
    player.roleId = kRoleId;
    player.name = kName;
    player.level = 30;
    player.gender = 1;
    player.clan = 1;
    return player;
}

void TeamDemoPlayer::AttachTo(GameServer& server) {
    desk_.AddPlayer(Player());
    // AddPlayer has to come first: CreateTeam returns 0 for a captain the desk does not know, and
    // each later step uses this id.
    teamId_ = desk_.CreateTeam(server, kRoleId, kTarget);
    server.On(
        {ProtocolIn::CMD_EXP_ADDREDUCE_SERVERLV, ProtocolIn::CMD_ORGANIZE_ACCEPT,
         ProtocolIn::CMD_ORGANIZE_FOLLOW, ProtocolIn::CMD_MAP_MOVE_START1},
        [this](GameServer& from, std::int32_t id, const Bytes& payload) { OnPayload(from, id, payload); });
}

void TeamDemoPlayer::OnPayload(GameServer& server, std::int32_t id, const Bytes& payload) {
    if (!roles_) return;
    const std::optional<std::int64_t> role = roles_(server.CurrentPeer());
    if (!role || *role == kRoleId) return;
    std::lock_guard lock(mutex_);
    // A role may report its HUD ready repeatedly; the set lets only the first report send an
    // invitation.
    if (id == ProtocolIn::CMD_EXP_ADDREDUCE_SERVERLV) {
        // The HUD is ready: the hero is in the world and hears the invitation.
        if (!invited_.insert(*role).second) return;
        server.Send(TeamDesk::Candidates(ProtocolOut::CMD_ORGANIZE_APPLY_LIST, 2, teamId_, {Player()}, true));
        std::cout << "realm: 剑客 invites role " << *role << std::endl;
    } else if (id == ProtocolIn::CMD_ORGANIZE_ACCEPT && invited_.count(*role)) {
        // The desk has taken the hero in; the captain asks it to follow.
        server.Send(Payload(ProtocolOut::CMD_ORGANIZE_FOLLOW, Bytes{1}));
        std::cout << "realm: 剑客 asks role " << *role << " to follow" << std::endl;
    } else if (id == ProtocolIn::CMD_ORGANIZE_FOLLOW && payload.size() > 2 && payload[2] == 1) {
        // Byte 2 is the first one after the two-byte command id, and 1 there means the hero agrees
        // to follow.
        following_.insert(*role);
    } else if (id == ProtocolIn::CMD_MAP_MOVE_START1 && following_.count(*role) && !handedOver_) {
        // Set before the transfer, so further move requests from any follower leave the lead
        // alone.
        handedOver_ = true;
        desk_.TransferLeader(server, teamId_, *role);
        std::cout << "realm: 剑客 hands the lead to role " << *role << std::endl;
    }
}

}  // namespace realm
