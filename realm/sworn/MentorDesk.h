#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "realm/net/Desk.h"
#include "realm/net/Frames.h"
#include "realm/net/GameServer.h"

namespace realm {

class PartnerPlayer;
class TeamDesk;

// The realm's side of master and student, without game rules beyond what the client's procedures
// need:
// - at login a role of the held relation hears it (6408); 6408 answers the sender's relation;
// - 6409 answers the configuration with teaching points, 6401 one candidate (the partner) at
//   distance -1 (or more candidates, SetCandidates), 6010 the personal details of the role asked;
// - 6402, 6403, 6404 and 6405 go to the other members of the sender's team, 6403 back to its
//   sender too; the realm's partner, in the team, plays the student and answers each binding
//   screen (6403) as her answers say;
// - 6413 answers the team with the binding's result (a success is held as the relation);
// - 6412 answers the points left, 6407 the sender with the student told by 6411, 6406 the team
//   with 6410 (the relation dropped); 27000 is answered.
// Every mentorship request is kept in order.
class MentorDesk : public Desk {
public:
    static constexpr std::int32_t kStudyPoints = 3;
    static constexpr std::int32_t kLevel = 60;
    // The made-up candidates after the partner are this id plus their place.
    static constexpr std::int64_t kCandidate = 3100000;

    struct Relation {
        std::int64_t teacher = 0;
        std::int64_t student = 0;
        std::int32_t createSec = 0;
    };

    MentorDesk(TeamDesk& teams, RoleOfPeer roles, const PartnerPlayer* partner);

    void SetRelation(std::optional<Relation> relation);
    void SetBindResult(std::int32_t result);
    // How many candidates a recommendation answers: the partner first, then made-up roles.
    void SetCandidates(std::int32_t count);
    void AttachTo(GameServer& server);
    // The personal details (6010) are another desk's to answer (the friend circle's).
    void LeaveCards();
    // The name the desk gives a role in its lists and details.
    static std::string NameOf(std::int64_t role);

    std::optional<Relation> Held() const;
    std::vector<Bytes> Requests() const;

    // The relation list as the role hears it.
    static Bytes Ship(const std::optional<Relation>& relation, std::int64_t role);

private:
    void OnRequest(GameServer& server, std::int32_t id, const Bytes& payload);
    std::vector<GameServer::PeerId> Others(GameServer& server, std::int64_t role, bool* partnerIn) const;
    void ToOthers(GameServer& server, std::int64_t role, const Bytes& payload,
                  bool* partnerIn = nullptr) const;

    TeamDesk& teams_;
    RoleOfPeer roles_;
    const PartnerPlayer* partner_;
    std::optional<Relation> relation_;
    std::int32_t bindResult_ = 1;
    std::int32_t candidates_ = 1;
    std::int32_t studyPoints_ = kStudyPoints;
    std::int32_t partnerStep_ = 0;
    bool cards_ = true;
    std::vector<Bytes> requests_;
};

}  // namespace realm
