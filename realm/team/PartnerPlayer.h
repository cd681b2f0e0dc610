#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

#include "realm/net/Desk.h"
#include "realm/net/Frames.h"
#include "realm/net/GameServer.h"
#include "realm/team/TeamDesk.h"
#include "realm/world/SceneHandshake.h"

namespace realm {

// "红袖", the partner the realm plays for the relation desks (marriage, sworn brotherhood,
// mentorship): once a hero's HUD is ready she stands in that hero's team, the hero its captain, and
// she answers the desks' questions as `--partner-answers` says. Only the first hero gets her.
class PartnerPlayer {
public:
    static constexpr std::int64_t kRoleId = 3000102;
    static constexpr std::int32_t kWorldId = 8016;
    static constexpr const char* kName = "红袖";

    // "agree" agrees to everything; "refuse@S" agrees until step S and refuses from it.
    struct Answers {
        std::int32_t refuseFrom = 0;  // 0: never
        bool operator==(const Answers&) const = default;
    };
    static std::optional<Answers> Parse(const std::string& text);

    using RoleSource = RoleOfPeer;

    PartnerPlayer(TeamDesk& desk, RoleSource roles);

    static SceneHandshake::Spawn Spawn();
    TeamDesk::Player Player() const;

    // Before AttachTo: her gender (the desks' checks may want the hero's other one) and level.
    void SetLook(std::int32_t gender, std::int32_t level);
    void SetAnswers(Answers answers);
    // Adds her to the desk and joins the first ready hero's team from then on.
    void AttachTo(GameServer& server);

    // Whether she is played at all (the option was given).
    bool Attached() const;
    // Her answer at step (1 for the first question a desk asks her).
    bool AgreesAt(std::int32_t step) const;
    // The hero whose team she joined; none before.
    std::optional<std::int64_t> Hero() const;

private:
    void OnPayload(GameServer& server, std::int32_t id, const Bytes& payload);

    TeamDesk& desk_;
    RoleSource roles_;
    mutable std::mutex mutex_;
    Answers answers_;
    std::int32_t gender_ = 0;
    std::int32_t level_ = 60;
    bool attached_ = false;
    std::optional<std::int64_t> hero_;
};

// The connections of the role's team-mates, the role's own left out, in the team's order; `partnerIn`,
// when given, is set once she is played and stands in the team. No team: none.
std::vector<GameServer::PeerId> MatePeers(const GameServer& server, const TeamDesk& teams,
                                          const RoleOfPeer& roles, std::int64_t role,
                                          const PartnerPlayer* partner, bool* partnerIn);

}  // namespace realm
