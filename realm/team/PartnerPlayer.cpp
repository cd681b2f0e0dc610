/*
 * Plays one scripted team mate and offers its answers to other desks. AttachTo registers the
 * player with the team desk and listens for the HUD-ready request; the first real role to send it
 * becomes the hero, whose team is looked up or created and then joined. The mutex guards the look,
 * the answers and the hero, and it is released before the team desk is called. MatePeers is a
 * separate helper that turns a role's team into connections.
 */
#include "realm/team/PartnerPlayer.h"

#include <iostream>
#include <limits>
#include <utility>

#include "core/net/ProtocolIn.h"
#include "realm/script/OptionText.h"

namespace realm {

// "agree" gives refuseFrom 0 and "refuse@3" gives 3. The lower bound of 1 rejects "refuse@0",
// which would otherwise read as never refusing.
std::optional<PartnerPlayer::Answers> PartnerPlayer::Parse(const std::string& text) {
    if (text == "agree") return Answers{};
    const std::string prefix = "refuse@";
    if (text.rfind(prefix, 0) != 0) return std::nullopt;
    long long step = 0;
    if (!Number(text.substr(prefix.size()), 1, std::numeric_limits<std::int32_t>::max(), step))
        return std::nullopt;
    return Answers{static_cast<std::int32_t>(step)};
}

PartnerPlayer::PartnerPlayer(TeamDesk& desk, RoleSource roles) : desk_(desk), roles_(std::move(roles)) {}

SceneHandshake::Spawn PartnerPlayer::Spawn() {
    return SceneHandshake::Make(kWorldId, 3, 260, 250, 0, kName, kRoleId);
}

TeamDesk::Player PartnerPlayer::Player() const {
    std::lock_guard lock(mutex_);
    TeamDesk::Player player;
    player.roleId = kRoleId;
    player.name = kName;
    player.level = level_;
    player.gender = gender_;
    player.clan = 1;
    return player;
}

void PartnerPlayer::SetLook(std::int32_t gender, std::int32_t level) {
    std::lock_guard lock(mutex_);
    gender_ = gender;
    level_ = level;
}

void PartnerPlayer::SetAnswers(Answers answers) {
    std::lock_guard lock(mutex_);
    answers_ = answers;
}

void PartnerPlayer::AttachTo(GameServer& server) {
    // The desk stores a copy of this snapshot, so a SetLook made later does not reach it.
    desk_.AddPlayer(Player());
    {
        std::lock_guard lock(mutex_);
        attached_ = true;
    }
    server.On(
        ProtocolIn::CMD_EXP_ADDREDUCE_SERVERLV,
        [this](GameServer& from, std::int32_t id, const Bytes& payload) { OnPayload(from, id, payload); });
}

bool PartnerPlayer::Attached() const {
    std::lock_guard lock(mutex_);
    return attached_;
}

bool PartnerPlayer::AgreesAt(std::int32_t step) const {
    std::lock_guard lock(mutex_);
    // With refuseFrom 3, steps 1 and 2 are agreed to, and step 3 and those after it are refused.
    return answers_.refuseFrom == 0 || step < answers_.refuseFrom;
}

std::optional<std::int64_t> PartnerPlayer::Hero() const {
    std::lock_guard lock(mutex_);
    return hero_;
}

void PartnerPlayer::OnPayload(GameServer& server, std::int32_t id, const Bytes&) {
    if (id != ProtocolIn::CMD_EXP_ADDREDUCE_SERVERLV || !roles_) return;
    const std::optional<std::int64_t> role = roles_(server.CurrentPeer());
    if (!role || *role == kRoleId) return;
    {
        std::lock_guard lock(mutex_);
        // Test and claim happen under one lock, so two heroes becoming ready together cannot both
        // get past this point.
        if (hero_) return;
        hero_ = *role;
    }
    // The hero leads: a team of its own if it has none, with her in it.
    std::optional<TeamDesk::Team> team = desk_.TeamOf(*role);
    const std::int32_t teamId = team ? team->id : desk_.CreateTeam(server, *role, 0);
    if (teamId == 0 || !desk_.Join(server, teamId, kRoleId)) {
        std::cout << "realm: 红袖 could not join role " << *role << "'s team" << std::endl;
        return;
    }
    std::cout << "realm: 红袖 joins role " << *role << "'s team" << std::endl;
}

std::vector<GameServer::PeerId> MatePeers(const GameServer& server, const TeamDesk& teams,
                                          const RoleOfPeer& roles, std::int64_t role,
                                          const PartnerPlayer* partner, bool* partnerIn) {
    std::vector<GameServer::PeerId> peers;
    const std::optional<TeamDesk::Team> team = teams.TeamOf(role);
    if (!team) return peers;
    for (const TeamDesk::Member& member : team->members) {
        // partnerIn is only ever raised, not cleared, so the caller has to start it at false.
        if (partnerIn && member.player.roleId == PartnerPlayer::kRoleId && partner && partner->Attached())
            *partnerIn = true;
        if (member.player.roleId == role) continue;
        for (const GameServer::PeerId peer : PeersOf(server, roles, member.player.roleId))
            peers.push_back(peer);
    }
    return peers;
}

}  // namespace realm
