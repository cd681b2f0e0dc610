#include "realm/net/Desk.h"

#include "realm/script/DueList.h"

namespace realm {

void Desk::Step() { SendDue(mutex_, dueSends_, server_); }

std::vector<GameServer::PeerId> PeersOf(const GameServer& server, const RoleOfPeer& roles,
                                        std::int64_t role) {
    std::vector<GameServer::PeerId> peers;
    if (!roles) return peers;
    for (const GameServer::PeerId peer : server.Peers())
        if (roles(peer) == role) peers.push_back(peer);
    return peers;
}

}  // namespace realm
