/*
 * Gives a logged-in role a team with a scripted mate and carries that team through a ready check
 * into a dungeon. A HUD-ready request forms the team; a ready request puts an entry in due_; Step
 * turns it first into the mate's answer, then into the move, and notes the peer in moving_. The
 * spawn request for the dungeon's scene closes the chain. mutex_ guards these tables, while sends,
 * team desk calls and the entered callback run outside it. Dungeons must be added before they can
 * be asked for.
 */
#include "realm/challenge/ChallengeParty.h"

#include <algorithm>
#include <iostream>
#include <utility>

#include "core/net/ProtocolIn.h"
#include "realm/dungeon/DungeonReadyRelay.h"
#include "realm/team/TeamDesk.h"
#include "realm/world/SceneHandshake.h"

namespace realm {

namespace {

using In = ProtocolIn;

constexpr std::int32_t kHudReady = In::CMD_EXP_ADDREDUCE_SERVERLV;

TeamDesk::Player Mate() {
    TeamDesk::Player mate;
    mate.roleId = ChallengeParty::kMate;
    mate.name = ChallengeParty::kMateName;
    mate.level = ChallengeParty::kMateLevel;
    mate.clan = 2;
    return mate;
}

}  // namespace

ChallengeParty::ChallengeParty(TeamDesk& teams, RoleSource roles) : teams_(teams), roles_(std::move(roles)) {}

// Adding the same id again replaces its place. Entries are not removed, which is why the at()
// lookups for queued or moving dungeons find theirs.
void ChallengeParty::AddDungeon(std::int32_t dungeonId, Place place) {
    std::lock_guard lock(mutex_);
    places_[dungeonId] = std::move(place);
}

void ChallengeParty::AttachTo(GameServer& server) {
    SendLaterOn(server);
    server.On(
        {kHudReady, In::CMD_TEAM_ENTER_RAID_APPLY, In::CMD_TEAM_ENTER_CANCEL, In::CMD_MAP_TELEPORT1},
        [this](GameServer& from, std::int32_t id, const Bytes& payload) { OnPayload(from, id, payload); });
}

void ChallengeParty::FormTeam(GameServer& server, std::int64_t captain) {
    {
        std::lock_guard lock(mutex_);
        // Marked before the team is made, so a repeated HUD-ready, after a scene change for
        // instance, does not form a second one.
        if (!formed_.insert(captain).second) return;
        // The mate is one shared player, registered with the team desk once for all captains.
        if (!mateKnown_) teams_.AddPlayer(Mate());
        mateKnown_ = true;
    }
    // The team desk takes locks of its own: asked outside this one.
    const std::int32_t team = teams_.CreateTeam(server, captain, 0);
    if (team == 0 || !teams_.Join(server, team, kMate)) {
        std::cout << "realm: party: no team for role " << captain << " (already in one?)" << std::endl;
        return;
    }
    std::cout << "realm: party: role " << captain << " leads team " << team << " with " << kMateName
              << std::endl;
}

void ChallengeParty::OnPayload(GameServer& server, std::int32_t id, const Bytes& payload) {
    const GameServer::PeerId peer = server.CurrentPeer();
    // Handled before the role lookup, since the peer alone tells whether a move is under way.
    if (id == In::CMD_MAP_TELEPORT1) {
        // The party's member stands in the dungeon's scene: the dungeon is named there.
        std::optional<std::pair<std::int32_t, Place>> arrived;
        {
            std::lock_guard lock(mutex_);
            const auto moving = moving_.find(peer);
            if (moving == moving_.end()) return;
            const Place& place = places_.at(moving->second);
            // A spawn in some other scene leaves the moving_ entry in place, still waiting for the
            // dungeon's scene.
            if (FirstInt32(payload) != place.sceneId) return;
            // The place is copied because it is used after the lock is released; the callback may
            // then call back into this object.
            arrived.emplace(moving->second, place);
            moving_.erase(moving);
        }
        server.Send(DungeonReadyRelay::Entered(arrived->first, arrived->second.time));
        if (arrived->second.entered) arrived->second.entered(peer, arrived->first);
        return;
    }
    const std::optional<std::int64_t> role = roles_ ? roles_(peer) : std::nullopt;
    if (!role) return;
    if (id == kHudReady) {
        FormTeam(server, *role);
        return;
    }
    const std::optional<TeamDesk::Team> team = teams_.TeamOf(*role);
    const std::optional<std::int32_t> teamId = FirstInt32(payload);
    const std::optional<std::int32_t> dungeonId = Int32At(payload, 6);
    // Only the captain, naming the team it really leads, gets further. A short payload leaves one
    // of the ids empty and ends here too.
    if (!team || !teamId || !dungeonId || team->id != *teamId || team->captain != *role) return;
    const bool withMate = std::any_of(team->members.begin(), team->members.end(),
                                      [](const TeamDesk::Member& m) { return m.player.roleId == kMate; });
    if (!withMate) return;
    {
        std::lock_guard lock(mutex_);
        if (!places_.count(*dungeonId)) return;
        // A peer has at most one pending entry. A second request restarts the wait: asked at 0 s
        // and again at 0.1 s, the mate answers at 0.3 s. A cancel stops here with the entry gone,
        // whether it stood for the answer or the move.
        due_.erase(std::remove_if(due_.begin(), due_.end(), [peer](const Due& d) { return d.peer == peer; }),
                   due_.end());
        if (id == In::CMD_TEAM_ENTER_CANCEL) {
            std::cout << "realm: party: the ready check for dungeon " << *dungeonId << " is cancelled"
                      << std::endl;
            return;
        }
        due_.push_back({std::chrono::steady_clock::now() + SteadySeconds(kAnswerSeconds), peer, *dungeonId});
    }
    std::cout << "realm: party: ready check for dungeon " << *dungeonId << std::endl;
    server.Send(DungeonReadyRelay::ReadyCheck(*role, *dungeonId));
}

void ChallengeParty::Step() {
    std::vector<std::pair<Due, Place>> now;
    GameServer* server = nullptr;
    {
        std::lock_guard lock(mutex_);
        const auto clock = std::chrono::steady_clock::now();
        // Moves the due entries to the front and keeps the order within both groups.
        const auto split =
            std::stable_partition(due_.begin(), due_.end(), [clock](const Due& d) { return d.at <= clock; });
        std::vector<Due> later;
        for (auto it = due_.begin(); it != split; ++it) {
            now.emplace_back(*it, places_.at(it->dungeonId));
            if (it->answer) {
                // The second stage counts from this step, so the move comes at least 0.2 + 0.2 =
                // 0.4 s after the request. It is collected in a separate vector because adding to
                // due_ here would invalidate the loop's iterators.
                later.push_back(Due{clock + SteadySeconds(kEnterSeconds), it->peer, it->dungeonId, false});
            } else {
                // Noted before the scene order goes out, so the client's spawn request cannot
                // arrive ahead of it.
                moving_[it->peer] = it->dungeonId;
            }
        }
        due_.erase(due_.begin(), split);
        due_.insert(due_.end(), later.begin(), later.end());
        server = server_;
    }
    if (!server) return;
    for (const auto& [due, place] : now) {
        if (due.answer) {
            std::cout << "realm: party: " << kMateName << " is ready for dungeon " << due.dungeonId
                      << std::endl;
            server->SendTo(due.peer, DungeonReadyRelay::Ready(kMate, due.dungeonId));
        } else {
            std::cout << "realm: party: the party enters dungeon " << due.dungeonId << std::endl;
            server->SendTo(due.peer, SceneHandshake::Teleport(place.sceneId));
        }
    }
}

}  // namespace realm
