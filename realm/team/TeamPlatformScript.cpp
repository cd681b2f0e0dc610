/*
 * Fills the team desk with ready-made teams, then plays one applicant who reacts to what connected
 * captains do. AttachTo seeds the desk and registers OnPayload for the create, accept and invite
 * requests. A create makes him apply to the new team; an accept or invite naming him ends in an
 * alert and a buff once he is in the sender's team. The handler reads its answers from the desk,
 * so it relies on the desk having dealt with the same request already.
 */
#include "realm/team/TeamPlatformScript.h"

#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "core/net/ProtocolIn.h"
#include "core/net/ProtocolOut.h"

namespace realm {

namespace {

// Gender follows the parity of the id: 3000311 gives 1, 3000312 gives 0.
TeamDesk::Player Scripted(std::int64_t id, const std::string& name, std::int32_t level, std::int32_t clan,
                          std::int32_t camp = 0) {
    TeamDesk::Player player;
    player.roleId = id;
    player.name = name;
    player.level = level;
    player.clan = clan;
    player.camp = camp;
    player.gender = static_cast<std::int32_t>(id % 2);
    player.school = clan;
    return player;
}

// A team of the target: its captain first, then the members.
struct Seed {
    std::int32_t target;
    bool group;
    std::int32_t minLv, maxLv;
    std::vector<TeamDesk::Player> players;
};

// Each seed needs at least one player, since the first is taken as captain, and role ids must not
// repeat because the desk keys its scripted players by them.
std::vector<Seed> Seeds() {
    return {
        {0, false, 1, 100, {Scripted(3000301, "云游客", 35, 3)}},
        {201, false, 20, 100, {Scripted(3000311, "门派师兄", 33, 2), Scripted(3000312, "门派师妹", 31, 5)}},
        {102,
         false,
         1,
         100,
         {Scripted(3000321, "禁地队长", 40, 1), Scripted(3000322, "禁地一", 38, 2),
          Scripted(3000323, "禁地二", 37, 3), Scripted(3000324, "禁地三", 36, 4),
          Scripted(3000325, "禁地四", 35, 6)}},
        {101, false, 50, 60, {Scripted(3000331, "精英队长", 55, 4)}},
        {601, false, 30, 100, {Scripted(3000341, "西域统领", 45, 6, 2)}},
        {602, true, 30, 100, {Scripted(3000351, "团战盟主", 50, 1), Scripted(3000352, "团战先锋", 42, 3)}},
    };
}

Bytes Buff(std::int64_t roleId, std::uint8_t type, std::int32_t buffId) {
    return Payload(ProtocolOut::CMD_ORGANIZE_BUFF,
                   Concat({Int64LE(roleId), Bytes{type}, SignedVarint(buffId)}));
}

}  // namespace

TeamPlatformScript::TeamPlatformScript(TeamDesk& desk, RoleSource roles)
    : desk_(desk), roles_(std::move(roles)) {}

TeamDesk::Player TeamPlatformScript::Applicant() { return Scripted(kApplicantId, kApplicantName, 34, 2); }

void TeamPlatformScript::AttachTo(GameServer& server) {
    desk_.AddPlayer(Applicant());
    // Players are added before their team is created, as CreateTeam and Join take only role ids.
    // The seed for target 102 creates its team with 3000321, then joins 3000322 to 3000325.
    for (const Seed& seed : Seeds()) {
        for (const TeamDesk::Player& player : seed.players) desk_.AddPlayer(player);
        const std::int32_t id = desk_.CreateTeam(server, seed.players.front().roleId, seed.target, seed.group,
                                                 seed.minLv, seed.maxLv);
        for (std::size_t i = 1; i < seed.players.size(); ++i) desk_.Join(server, id, seed.players[i].roleId);
    }
    // The handler captures this, so the script must live as long as the server can call it.
    server.On(
        {ProtocolIn::CMD_ORGANIZE_CREATE, ProtocolIn::CMD_ORGANIZE_ACCEPT, ProtocolIn::CMD_ORGANIZE_INVITE},
        [this](GameServer& from, std::int32_t id, const Bytes& payload) { OnPayload(from, id, payload); });
}

void TeamPlatformScript::OnPayload(GameServer& server, std::int32_t id, const Bytes& payload) {
    if (!roles_) return;
    const std::optional<std::int64_t> role = roles_(server.CurrentPeer());
    if (!role) return;
    if (id == ProtocolIn::CMD_ORGANIZE_CREATE) {
        // TeamOf looks at teams here, not raid groups, so creating a raid group alone draws no
        // application. A sender who is a plain member of someone's team is passed over too.
        const std::optional<TeamDesk::Team> team = desk_.TeamOf(*role);
        if (!team || team->captain != *role) return;
        {
            // Only the first create seen for a team id gets through, so a repeated request brings
            // no second application. The lock covers just the set and is released before the desk
            // is called.
            std::lock_guard lock(mutex_);
            if (!applied_.insert(team->id).second) return;
        }
        desk_.Apply(server, team->id, kApplicantId);
        std::cout << "realm: 刀客 applies to team " << team->id << std::endl;
    } else if ((id == ProtocolIn::CMD_ORGANIZE_ACCEPT || id == ProtocolIn::CMD_ORGANIZE_INVITE) &&
               payload.size() >= 14) {
        // The captain takes 刀客 in: from the application list (the desk has added him), or by
        // inviting him from the nearby players, which he accepts at once.
        if (Int64At(payload, 6) != kApplicantId) return;
        // The size check above leaves room for the eight-byte role id at offset 6, bytes 6 to 13.
        const std::optional<TeamDesk::Team> own = desk_.TeamOf(*role);
        // An invite has to come from the captain, and the join is made here; on an accept it must
        // already have happened.
        if (id == ProtocolIn::CMD_ORGANIZE_INVITE) {
            if (!own || own->captain != *role || !desk_.Join(server, own->id, kApplicantId)) return;
        }
        // Comparing the two teams stops an accept that did not bring him in, for example because
        // he already belongs to another team.
        const std::optional<TeamDesk::Team> team = desk_.TeamOf(kApplicantId);
        if (!team || !own || team->id != own->id) return;
        server.Send(TeamDesk::Alert(false, 2, team->id, kApplicantName));
        server.Send(Buff(*role, 1, kPurifyBuff));
        std::cout << "realm: 刀客 joined team " << team->id << "; the captain is poisoned" << std::endl;
    }
}

}  // namespace realm
