/*
 * Brings each connection into the ring once and, if set to, has the realm's own player challenge
 * it there. The first HUD-ready request of a peer records it in sent_ and sends the scene order; a
 * later spawn request for the ring's scene leads to a challenge through the desk. Both handlers
 * capture this, so the object must outlive the server's use of them.
 */
#include "realm/battle/CompeteDuellist.h"

#include <iostream>

#include "core/net/ProtocolIn.h"

namespace realm {

CompeteDuellist::CompeteDuellist(CompeteDesk& desk) : desk_(desk) {}

SceneHandshake::Spawn CompeteDuellist::Spawn() {
    SceneHandshake::Spawn spawn = SceneHandshake::Make(kWorldId, 3, -100, 250, 0, kName, kRoleId);
    spawn.level = 35;
    spawn.clan = 2;
    return spawn;
}

// Level 35 and clan 2 are also written in Spawn and QueryRecord; change them together.
CompeteDesk::Player CompeteDuellist::Player() { return {kRoleId, kName, 35, 2}; }

PlayerQueryDesk::Player CompeteDuellist::QueryRecord() { return {kRoleId, kName, 1, 2, 35, "", 1, 0, 0}; }

void CompeteDuellist::AttachTo(GameServer& server) {
    desk_.SetDuellist(Player());
    server.On(ProtocolIn::CMD_EXP_ADDREDUCE_SERVERLV, [this](GameServer& on, std::int32_t, const Bytes&) {
        const GameServer::PeerId peer = on.CurrentPeer();
        {
            std::lock_guard lock(mutex_);
            // HUD-ready can come again; a failed insert means the peer already had its order.
            if (!sent_.insert(peer).second) return;
        }
        on.Send(SceneHandshake::Teleport(CompeteDesk::kRingScene));
        std::cout << "realm: the hero is sent to the ring of 镇江" << std::endl;
    });
    if (!challenges_) return;
    server.On(ProtocolIn::CMD_MAP_TELEPORT1, [this](GameServer& on, std::int32_t, const Bytes& payload) {
        const GameServer::PeerId peer = on.CurrentPeer();
        if (FirstInt32(payload) != CompeteDesk::kRingScene) return;
        {
            std::lock_guard lock(mutex_);
            // The sent_ test comes first, so a visit to the ring before the order does not use up
            // the peer's one challenge.
            if (!sent_.count(peer) || !challenged_.insert(peer).second) return;
        }
        desk_.ChallengeFrom(on, peer);
    });
}

}  // namespace realm
