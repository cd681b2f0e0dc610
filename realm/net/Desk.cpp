/*
 * Finds connections by role and sends a desk's due payloads; PeersOf calls PeersOfAny, which
 * filters RolesOfPeers, so the order of server.Peers() carries through.
 */
#include "realm/net/Desk.h"

#include <algorithm>

#include "realm/script/DueList.h"

namespace realm {

void Desk::Step() { SendDue(mutex_, dueSends_, server_); }

std::vector<GameServer::PeerId> PeersOf(const GameServer& server, const RoleOfPeer& roles,
                                        std::int64_t role) {
    return PeersOfAny(server, roles, {role});
}

std::vector<GameServer::PeerId> PeersOfAny(const GameServer& server, const RoleOfPeer& roles,
                                           const std::vector<std::int64_t>& wanted) {
    std::vector<GameServer::PeerId> peers;
    for (const PeerRole& on : RolesOfPeers(server, roles))
        if (std::find(wanted.begin(), wanted.end(), on.role) != wanted.end()) peers.push_back(on.peer);
    return peers;
}

std::vector<PeerRole> RolesOfPeers(const GameServer& server, const RoleOfPeer& roles) {
    std::vector<PeerRole> playing;
    // Calling an empty std::function would throw, so a missing lookup yields an empty list.
    if (!roles) return playing;
    // Peers() returns a copy, so the lookup runs without the server's lock.
    for (const GameServer::PeerId peer : server.Peers())
        if (const std::optional<std::int64_t> role = roles(peer)) playing.push_back({peer, *role});
    return playing;
}

}  // namespace realm
