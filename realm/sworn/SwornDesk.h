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

// The realm's side of sworn groups, without game rules beyond what the formation needs:
// - at login a role of the configured group hears it (6450);
// - 6020 answers friendliness 800 for every role asked but the sender's; 6460 the group of the
//   role asked (0 for one outside the group);
// - 6456 and 6457 go to every member of the sender's team (a vote back to the sender too); the
//   realm's partner, when she is in the team, votes on each verification as her answers say;
// - 6451 and 6452 with state 0 come back to the team as the group under formation (6455, not
//   formed); with state 1 the team hears the result (`--sworn-result`, second value 1) and, on
//   success, the formed group (6450, photo allowed);
// - 6453 gives the renamed group (6455), 6454 leaves it (6450 without groups), 6459 answers 1,
//   6458 keeps the photo's address.
// Every sworn request is kept in order.
class SwornDesk : public Desk {
public:
    static constexpr std::int32_t kFriendly = 800;
    static constexpr std::int32_t kNewGroupId = 12;
    static constexpr std::int32_t kMaxMembers = 10;

    struct Group {
        std::int32_t id = 0;
        std::string name;
        std::string imgUrl;
        std::int32_t canImg = 1;
        // Eldest first.
        std::vector<std::int64_t> members;
    };

    SwornDesk(TeamDesk& teams, RoleOfPeer roles, const PartnerPlayer* partner);

    void SetGroup(std::optional<Group> group);
    void SetResult(std::int32_t result);
    void AttachTo(GameServer& server);

    std::optional<Group> Formed() const;
    std::vector<Bytes> Requests() const;

    // The messages, as the client reads them.
    static Bytes Ship(const std::optional<Group>& group);
    static Bytes Ship1(const Group& group, bool isTrue);

private:
    void OnRequest(GameServer& server, std::int32_t id, const Bytes& payload);
    // The connections of the sender's team, the sender's own first; the sender alone outside one.
    std::vector<GameServer::PeerId> TeamPeers(GameServer& server, std::int64_t role, bool* partnerIn) const;
    void ToTeam(GameServer& server, std::int64_t role, const Bytes& payload, bool* partnerIn = nullptr) const;
    void Formation(GameServer& server, std::int64_t role, Group group, std::int32_t state, bool up);

    TeamDesk& teams_;
    RoleOfPeer roles_;
    const PartnerPlayer* partner_;
    std::optional<Group> group_;
    std::int32_t result_ = 1;
    std::int32_t partnerStep_ = 0;
    std::vector<Bytes> requests_;
};

}  // namespace realm
