#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "realm/marriage/WeddingCeremony.h"
#include "realm/net/Desk.h"

namespace realm {

class PartnerPlayer;
class TeamDesk;

// The realm's side of the wedding confirmation, without game rules:
// - 23100 at every role login of the married account (SetMarried): its record with the lover and
//   the step the couple has passed; other accounts hear nothing.
// - 23102 from a member of a team of exactly two is relayed to both members with the sender's
//   role id; when the other member is the realm's partner (红袖) she answers the steps both sides
//   answer (1 consent, 3 dress, 5 guests, 6 start) as her answers say. The captain's own steps (2
//   vows, 4 photo) are told agreed by the other side too, so that both screens go on. With roses short
//   (SetRosesShort) an application (step 0) hears 23116 with that count instead.
// - A member who leaves the team (5007) while the couple confirms makes the other hear 23114.
// - Both step-6 agreements start the wedding: the start callback hears the couple.
class MarriageDesk : public Desk {
public:
    struct Married {
        std::string account;
        std::int64_t lover = 0;
        std::int32_t step = 0;
        bool operator==(const Married&) const = default;
    };
    struct Couple {
        std::int64_t captain = 0;
        std::int64_t other = 0;
        // When the wedding starts: the couple as the ceremony shows them (the captain the husband)
        // and the guests the step-5 answers named.
        WeddingCeremony::Spouse husband;
        WeddingCeremony::Spouse wife;
        std::vector<std::int64_t> guests;
    };
    using AccountOfPeer = std::function<std::optional<std::string>(GameServer::PeerId peer)>;
    using NameOfRole = std::function<std::string(std::int64_t roleId)>;
    using WeddingStart = std::function<void(GameServer& server, const Couple& couple)>;

    MarriageDesk(TeamDesk& teams, PartnerPlayer& partner, RoleOfPeer roles, AccountOfPeer accounts);

    void SetMarried(std::optional<Married> married);
    void SetRosesShort(std::int32_t count);
    void SetLoverName(NameOfRole names);
    void OnWeddingStart(WeddingStart start);
    void AttachTo(GameServer& server);
    // The 23102 and 5007 requests in arrival order, command id first.
    std::vector<Bytes> Requests() const;

    // The messages, as the client reads them.
    // `time` is the marriage's moment in Unix seconds (the marriage tab counts the anniversaries
    // from it).
    static Bytes Record(const std::optional<Married>& married, const std::string& loverName,
                        std::int64_t time = 0);
    static Bytes Affirm(std::int64_t roleId, std::int32_t step, std::int32_t isAgree,
                        const std::string& param);
    static Bytes LoverLeave();
    static Bytes RosesShort(std::int32_t count);

private:
    void OnAffirm(GameServer& server, const Bytes& payload);
    void OnLeave(GameServer& server, const Bytes& payload);

    TeamDesk& teams_;
    PartnerPlayer& partner_;
    RoleOfPeer roles_;
    AccountOfPeer accounts_;
    NameOfRole names_;
    WeddingStart start_;
    std::optional<Married> married_;
    std::int32_t rosesShort_ = 0;
    // The couple confirming now and who agreed to start.
    std::optional<Couple> couple_;
    std::set<std::int64_t> started_;
    // The guests of the couple confirming now ("7003|7004" of step 5).
    std::vector<std::int64_t> guests_;
    std::vector<Bytes> requests_;
};

}  // namespace realm
