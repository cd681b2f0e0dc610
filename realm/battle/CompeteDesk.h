#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "realm/net/Desk.h"

namespace realm {

// The realm's side of the ring duel. A challenge (19652) goes to the connection that plays the
// challenged role; an answer (19653) goes back to the inviter's connection, a refusal as the
// refuser's name. An agreed challenge sends both duellists to the arena scene and, once each has
// spawned there, runs the duel: the count-down (19656 phase 0, 5 s), the start (phase 1), the end
// (phase 2) and the result (19655), the inviter winning unless someone gave up (19654). A
// duellist the realm plays itself takes every challenge and loses.
class CompeteDesk : public Desk {
public:
    static constexpr std::int32_t kRingScene = 201003;
    static constexpr std::int32_t kArenaScene = 201004;
    static constexpr double kFightSeconds = 3.0;

    struct Player {
        std::int64_t roleId = 0;
        std::string name;
        std::int32_t level = 0;
        std::int32_t clan = 0;
    };
    // The player a connection plays; none before a role entered.
    using PlayerOfPeer = std::function<std::optional<Player>(GameServer::PeerId peer)>;

    explicit CompeteDesk(PlayerOfPeer players);
    // A duellist the realm plays, with no connection of its own.
    void SetDuellist(Player duellist);
    void AttachTo(GameServer& server);
    // The realm's duellist challenges the connection's role.
    void ChallengeFrom(GameServer& server, GameServer::PeerId peer);

    // The payloads, command id first.
    static Bytes Invite(const Player& from);        // 19652
    static Bytes Refusal(const std::string& name);  // 19653
    static Bytes Count(std::int32_t seconds);       // 19656 phase 0
    static Bytes Phase(std::uint8_t phase);         // 19656 phases 1 and 2
    static Bytes Result(std::uint8_t result);       // 19655
    static Bytes ClearInvites();                    // 19657

private:
    struct Duel {
        std::uint8_t result = 0;
        bool started = false;
        bool ended = false;
    };
    void OnInvite(GameServer& server, const Bytes& payload);
    void OnAccept(GameServer& server, const Bytes& payload);
    void OnGiveUp(GameServer& server);
    void OnSpawn(GameServer& server, const Bytes& payload);
    std::optional<GameServer::PeerId> PeerOf(const GameServer& server, std::int64_t roleId) const;
    // Sends the duellist to the arena; its duel runs once it spawned there. Under the lock.
    void Enter(GameServer& server, GameServer::PeerId peer, std::uint8_t result);

    PlayerOfPeer players_;
    std::optional<Player> duellist_;
    std::map<GameServer::PeerId, Duel> duels_;
};

}  // namespace realm
