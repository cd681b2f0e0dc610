/*
 * Carries ring duels from the challenge to the result. An accepted challenge gives each connection
 * its own entry in `duels_` and teleports it to the arena. Its spawn there finds the entry and
 * queues the count-down, the phases and the result as timed sends. The lock guards the entries,
 * the realm's own duellist and the queue, and giving up empties the queue for that connection.
 */
#include "realm/battle/CompeteDesk.h"

#include <iostream>
#include <utility>
#include <vector>

#include "core/net/ProtocolIn.h"
#include "core/net/ProtocolOut.h"
#include "realm/world/SceneHandshake.h"

namespace realm {

namespace {

using Clock = std::chrono::steady_clock;

// Works in whole milliseconds, dropping any finer fraction: 5.5 becomes 5500 ms from now.
Clock::time_point After(double seconds) {
    return Clock::now() + std::chrono::milliseconds(static_cast<long long>(seconds * 1000));
}

constexpr std::uint8_t kWin = 1, kLose = 2;

}  // namespace

CompeteDesk::CompeteDesk(PlayerOfPeer players) : players_(std::move(players)) {}

void CompeteDesk::SetDuellist(Player duellist) { SetLocked(duellist_, std::move(duellist)); }

Bytes CompeteDesk::Invite(const Player& from) {
    return Payload(ProtocolOut::CMD_CHALLENGE_INVITE,
                   Concat({Int64LE(from.roleId), Text(from.name), Int32LE(from.level), Int32LE(from.clan)}));
}

Bytes CompeteDesk::Refusal(const std::string& name) {
    return Payload(ProtocolOut::CMD_CHALLENGE_ACCEPT, Text(name));
}

// Phase 0 is the one status that carries a number, the seconds to count; the later phases go out
// through Phase as a lone byte.
Bytes CompeteDesk::Count(std::int32_t seconds) {
    return Payload(ProtocolOut::CMD_CHALLENGE_STATUS,
                   Concat({Bytes{0}, Varint(static_cast<std::uint32_t>(seconds))}));
}

Bytes CompeteDesk::Phase(std::uint8_t phase) {
    return Payload(ProtocolOut::CMD_CHALLENGE_STATUS, Bytes{phase});
}

Bytes CompeteDesk::Result(std::uint8_t result) {
    return Payload(ProtocolOut::CMD_CHALLENGE_RESULT, Bytes{result});
}

Bytes CompeteDesk::ClearInvites() { return Payload(ProtocolOut::CMD_CHALLENGE_CLEARINVITE); }

void CompeteDesk::AttachTo(GameServer& server) {
    SendLaterOn(server);
    server.On(ProtocolIn::CMD_CHALLENGE_INVITE,
              [this](GameServer& on, std::int32_t, const Bytes& p) { OnInvite(on, p); });
    server.On(ProtocolIn::CMD_CHALLENGE_ACCEPT,
              [this](GameServer& on, std::int32_t, const Bytes& p) { OnAccept(on, p); });
    server.On(ProtocolIn::CMD_CHALLENGE_GIVEUP,
              [this](GameServer& on, std::int32_t, const Bytes&) { OnGiveUp(on); });
    server.On(ProtocolIn::CMD_MAP_TELEPORT1,
              [this](GameServer& on, std::int32_t, const Bytes& p) { OnSpawn(on, p); });
}

// Searches the server's connections for the one whose player has this role. Without a player
// source, or with no match, there is none; with several matches the first is taken.
std::optional<GameServer::PeerId> CompeteDesk::PeerOf(const GameServer& server, std::int64_t roleId) const {
    if (!players_) return std::nullopt;
    const std::vector<GameServer::PeerId> peers =
        PeersOf(server, [this](GameServer::PeerId peer) -> std::optional<std::int64_t> {
            const std::optional<Player> player = players_(peer);
            return player ? std::optional(player->roleId) : std::nullopt;
        }, roleId);
    if (peers.empty()) return std::nullopt;
    return peers.front();
}

// Only sends the invitation. No duel is recorded until the hero's answer reaches OnAccept, which
// recognises the duellist by role id.
void CompeteDesk::ChallengeFrom(GameServer& server, GameServer::PeerId peer) {
    std::optional<Player> from;
    {
        std::lock_guard lock(mutex_);
        // Copied so that the sending and printing below work without the lock.
        from = duellist_;
    }
    if (!from) return;
    server.SendTo(peer, Invite(*from));
    std::cout << "realm: " << from->name << " challenges the hero to a ring duel" << std::endl;
}

void CompeteDesk::OnInvite(GameServer& server, const Bytes& payload) {
    const std::optional<std::int64_t> target = Int64At(payload, 2);
    const GameServer::PeerId from = server.CurrentPeer();
    const std::optional<Player> inviter = players_ ? players_(from) : std::nullopt;
    if (!target || !inviter) return;
    std::lock_guard lock(mutex_);
    // Must come before the search for a connection: the realm's duellist has none, so PeerOf would
    // find nobody and the challenge would be lost. It accepts at once, and only the challenger is
    // sent to the arena, as the winner.
    if (duellist_ && *target == duellist_->roleId) {
        std::cout << "realm: " << duellist_->name << " takes the challenge of role " << inviter->roleId
                  << std::endl;
        Enter(server, from, kWin);
        return;
    }
    const std::optional<GameServer::PeerId> to = PeerOf(server, *target);
    if (!to) return;
    server.SendTo(*to, Invite(*inviter));
    std::cout << "realm: role " << inviter->roleId << " challenges role " << *target << std::endl;
}

// The answer holds a 32-bit state at offset 2 and the inviter's 64-bit role id at offset 6. A
// state other than 1 counts as declining.
void CompeteDesk::OnAccept(GameServer& server, const Bytes& payload) {
    const std::optional<std::int32_t> state = Int32At(payload, 2);
    const std::optional<std::int64_t> inviterId = Int64At(payload, 6);
    const GameServer::PeerId from = server.CurrentPeer();
    const std::optional<Player> answering = players_ ? players_(from) : std::nullopt;
    if (!state || !inviterId || !answering) return;
    std::lock_guard lock(mutex_);
    const bool agree = *state == 1;
    std::cout << "realm: role " << answering->roleId << (agree ? " accepts" : " declines")
              << " the challenge of role " << *inviterId << std::endl;
    // Declining the realm's duellist sends nothing, as there is no connection to tell.
    if (duellist_ && *inviterId == duellist_->roleId) {
        if (agree) Enter(server, from, kWin);
        return;
    }
    // If the inviter has left meanwhile, neither side is sent to the arena.
    const std::optional<GameServer::PeerId> inviter = PeerOf(server, *inviterId);
    if (!inviter) return;
    if (!agree) {
        server.SendTo(*inviter, Refusal(answering->name));
        return;
    }
    Enter(server, *inviter, kWin);
    Enter(server, from, kLose);
}

// Overwrites an earlier duel's entry, which clears `started` and `ended`; without that a second
// duel on the same connection would never count down.
void CompeteDesk::Enter(GameServer& server, GameServer::PeerId peer, std::uint8_t result) {
    duels_[peer] = Duel{result, false, false};
    server.SendTo(peer, ClearInvites());
    server.SendTo(peer, SceneHandshake::Teleport(kArenaScene));
}

void CompeteDesk::OnSpawn(GameServer& server, const Bytes& payload) {
    const GameServer::PeerId peer = server.CurrentPeer();
    std::lock_guard lock(mutex_);
    const auto duel = duels_.find(peer);
    // Spawns come from ordinary scene changes too, so only a connection with a waiting duel,
    // arriving in the arena, passes. `started` keeps a repeated spawn from queueing everything
    // twice.
    if (duel == duels_.end() || duel->second.started || FirstInt32(payload) != kArenaScene) return;
    duel->second.started = true;
    // Counted from the spawn, with a fight of 3 s: the count-down of 5 goes out at 0.5 s, the
    // start at 5.5 s, the end at 8.5 s and the result at 9 s. Each duellist's times run from their
    // own spawn.
    Later(peer, Count(5), After(0.5));
    Later(peer, Phase(1), After(5.5));
    Later(peer, Phase(2), After(5.5 + kFightSeconds));
    Later(peer, Result(duel->second.result), After(6.0 + kFightSeconds));
    std::cout << "realm: the ring duel of peer " << peer << " counts down" << std::endl;
}

void CompeteDesk::OnGiveUp(GameServer& server) {
    const GameServer::PeerId peer = server.CurrentPeer();
    std::lock_guard lock(mutex_);
    const auto duel = duels_.find(peer);
    if (duel == duels_.end() || duel->second.ended) return;
    // Makes a repeated give-up do nothing, so the loss is sent once per duel.
    duel->second.ended = true;
    // What the count-down had left to say is dropped; the duel ends now.
    std::erase_if(dueSends_, [peer](const DueSend& due) { return due.peer == peer; });
    // Sent directly, in the same order as the timed ending: the end phase first, then the result,
    // here a loss whatever the entry held.
    server.SendTo(peer, Phase(2));
    server.SendTo(peer, Result(kLose));
    std::cout << "realm: peer " << peer << " gives the ring duel up" << std::endl;
}

}  // namespace realm
