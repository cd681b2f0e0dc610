/*
 * Runs a party's ready check as a small state machine with at most one running check per team.
 * OnPayload first resolves the sender, the sender's team and the connected roles, then takes the
 * lock to record the request and to start, advance or end the team's check. While locked it only
 * collects the messages; Deliver sends them after the lock is released. The checks and the
 * recorded requests change under that lock, while the table of places is fixed at construction.
 */
#include "realm/dungeon/DungeonReadyRelay.h"

#include <iostream>
#include <utility>

#include "core/net/ProtocolIn.h"
#include "core/net/ProtocolOut.h"
#include "realm/net/RequestLines.h"
#include "realm/team/TeamDesk.h"
#include "realm/world/SceneHandshake.h"

namespace realm {

namespace {

using In = ProtocolIn;
using PO = ProtocolOut;

// The role id goes out at fixed width and the dungeon id as a varint, whereas a request carries
// its dungeon id at a fixed offset.
Bytes RoleAndDungeon(std::int32_t id, std::int64_t roleId, std::int32_t dungeonId) {
    return Payload(id, Concat({Int64LE(roleId), Varint(static_cast<std::uint32_t>(dungeonId))}));
}

}  // namespace

// The team desk is kept by reference, so it must outlive the relay; the role source and the places
// are owned.
DungeonReadyRelay::DungeonReadyRelay(const TeamDesk& teams, RoleSource roles,
                                     std::map<std::int32_t, Place> places)
    : teams_(teams), roles_(std::move(roles)), places_(std::move(places)) {}

// The handler captures this relay, so the relay must live as long as the server can call it.
void DungeonReadyRelay::AttachTo(GameServer& server) {
    server.On(
        {In::CMD_TEAM_ENTER_RAID_APPLY, In::CMD_TREAM_ENTER_RAID_READY, In::CMD_TEAM_ENTER_CANCEL},
        [this](GameServer& from, std::int32_t id, const Bytes& payload) { OnPayload(from, id, payload); });
}

std::vector<Bytes> DungeonReadyRelay::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

Bytes DungeonReadyRelay::ReadyCheck(std::int64_t captain, std::int32_t dungeonId) {
    return RoleAndDungeon(PO::CMD_TEAM_ENTER_RAID_APPLY, captain, dungeonId);
}

Bytes DungeonReadyRelay::Ready(std::int64_t roleId, std::int32_t dungeonId) {
    return RoleAndDungeon(PO::CMD_TREAM_ENTER_RAID_READY, roleId, dungeonId);
}

Bytes DungeonReadyRelay::Cancel(std::int64_t roleId, std::int32_t dungeonId) {
    return RoleAndDungeon(PO::CMD_TEAM_ENTER_CANCEL, roleId, dungeonId);
}

Bytes DungeonReadyRelay::Entered(std::int32_t dungeonId, std::int32_t time) {
    return Payload(PO::CMD_RAID_INFO, Concat({Varint(static_cast<std::uint32_t>(dungeonId)),
                                              Varint(static_cast<std::uint32_t>(time)), Varint(0)}));
}

void DungeonReadyRelay::OnPayload(GameServer& server, std::int32_t id, const Bytes& payload) {
    // Asked outside the lock: the sources take locks of their own.
    std::map<std::int64_t, GameServer::PeerId> peers;
    std::optional<std::int64_t> sender;
    // A connection whose role has not entered leaves `sender` empty, which also leaves `team`
    // empty below.
    for (const auto& [peer, role] : RolesOfPeers(server, roles_)) {
        peers[role] = peer;
        if (peer == server.CurrentPeer()) sender = role;
    }
    const std::optional<TeamDesk::Team> team = sender ? teams_.TeamOf(*sender) : std::nullopt;
    const std::optional<std::int32_t> teamId = FirstInt32(payload);
    // Offset 6 skips the two leading bytes and the four-byte team id.
    const std::optional<std::int32_t> dungeonId = Int32At(payload, 6);

    std::vector<Out> out;
    bool print = false;
    std::optional<Place> moveTo;
    {
        std::lock_guard lock(mutex_);
        print = print_;
        requests_.push_back(payload);
        // The later branches read `team`, `dungeonId` and `sender` unchecked, which holds because
        // a team is looked up only for a known sender.
        if (!team || !teamId || !dungeonId || team->id != *teamId) {
            // Not a request of the sender's own team: nobody hears of it.
        } else if (id == In::CMD_TEAM_ENTER_RAID_APPLY) {
            if (team->captain == *sender && places_.count(*dungeonId)) {
                // Assigning replaces a check already running for the team, so a second request
                // drops the earlier ready marks.
                checks_[team->id] = Check{*dungeonId, {*sender}};
                for (const TeamDesk::Member& member : team->members)
                    out.push_back({member.player.roleId, ReadyCheck(*sender, *dungeonId)});
                // A captain alone is the whole party, ready at once.
                if (team->members.size() == 1) {
                    moveTo = places_.at(*dungeonId);
                    checks_.erase(team->id);
                }
            }
        } else if (const auto check = checks_.find(team->id);
                   check != checks_.end() && check->second.dungeonId == *dungeonId) {
            if (id == In::CMD_TREAM_ENTER_RAID_READY) {
                // A set, so a member who reports ready twice still counts once, though the others
                // hear it again.
                check->second.ready.insert(*sender);
                for (const TeamDesk::Member& member : team->members)
                    out.push_back({member.player.roleId, Ready(*sender, *dungeonId)});
                // Tested against the members the team has now, not by count: with A and B ready in
                // a team of A, B and C, the party waits for C.
                bool all = true;
                for (const TeamDesk::Member& member : team->members)
                    all = all && check->second.ready.count(member.player.roleId) > 0;
                if (all) {
                    // The lookup cannot throw: a check starts only for a dungeon found in the
                    // fixed table of places.
                    moveTo = places_.at(*dungeonId);
                    checks_.erase(check);
                }
            } else {
                for (const TeamDesk::Member& member : team->members)
                    if (member.player.roleId != *sender)
                        out.push_back({member.player.roleId, Cancel(*sender, *dungeonId)});
                checks_.erase(check);
            }
        }
    }
    // Each member's scene order comes before that member's 20100, and both follow the 20104
    // messages already collected.
    if (moveTo)
        for (const TeamDesk::Member& member : team->members) {
            out.push_back({member.player.roleId, SceneHandshake::Teleport(moveTo->sceneId)});
            out.push_back({member.player.roleId, Entered(*dungeonId, moveTo->time)});
        }
    if (print && RequestLines::Shown())
        std::cout << "realm: dungeon ready request " << id << " (" << payload.size() - 2 << " bytes)"
                  << std::endl;
    Deliver(server, peers, out);
}

void DungeonReadyRelay::Deliver(GameServer& server, const std::map<std::int64_t, GameServer::PeerId>& peers,
                                const std::vector<Out>& out) const {
    for (const Out& message : out) {
        const auto at = peers.find(message.roleId);
        // A scripted member hears nothing.
        if (at != peers.end()) server.SendTo(at->second, message.payload);
    }
}

}  // namespace realm
