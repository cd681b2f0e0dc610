#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "realm/net/Desk.h"
#include "realm/net/Frames.h"
#include "realm/net/GameServer.h"
#include "realm/team/TeamDesk.h"

namespace realm {

class PartnerPlayer;

// The married couple's side of the game server: the running weddings, the parade, the divorce and
// the couple task, played for the two heroes of a two-member team (the realm's partner among them
// answers through PartnerPlayer instead of a connection).
// - 23101: the running weddings (one scripted wedding).
// - 23210: the running parade, or none.
// - 23211: relayed to both members; the partner answers 23212 at once. 23212: relayed with the
//   sender's role id; once both said yes, 23213 (the parade) and 23217 (the names) to every
//   connection, and 23214 to every connection after the parade's seconds (or when the husband ends
//   it with 23214).
// - 18003 (a map loaded) of a hero in the parade scene while a parade runs: 23216 (the parade's map and
// place,
//   then the parade). 23218: that place. 23215: answered.
// - 23108: a forced divorce (2) is granted; an agreed one (1) in a two-member team is relayed as
//   (1, 1) to both. 23109: relayed with the sender's role id, then the partner's answer.
// - 23201: relayed to both members. 23202: relayed with the sender's role id, then the partner's
//   answer; once both agreed, the couple task plays out: 23200 step 1, 23204, 23203, 23206 and 23207,
//   one second apart.
class ParadeScript : public Desk {
public:
    static constexpr std::int32_t kParadeScene = 201003;
    static constexpr std::int32_t kParadeMap = 1;
    // The parade's place on the route (centimetres), the route's first point.
    static constexpr std::int32_t kPlaceX = 1250, kPlaceY = 300, kPlaceZ = -4075;
    static constexpr std::int32_t kScriptedWedding = 1;
    static constexpr double kDefaultParadeSeconds = 600;

    // --parade-seconds S: how long a parade runs before its end goes out.
    struct Options {
        double paradeSeconds = kDefaultParadeSeconds;
        // Takes the option at argv[i] (advancing i); false when it is not this one.
        bool Take(int& i, int argc, char** argv, std::string& error);
    };

    ParadeScript(TeamDesk& teams, const PartnerPlayer& partner, RoleOfPeer roles, SceneOfPeer scenes);

    void SetOptions(const Options& options);
    void AttachTo(GameServer& server);

    // The server's forms (command id first).
    struct Couple {
        std::int64_t husband = 0;
        std::string husbandName;
        std::int32_t husbandClan = 1, husbandLevel = 1;
        std::int64_t wife = 0;
        std::string wifeName;
        std::int32_t wifeClan = 1, wifeLevel = 1;
    };
    static Bytes WeddingList(std::int32_t weddingId, const Couple& couple);
    static Bytes ParadeRecord(const Couple& couple, std::int64_t startTime);

    // Ends a parade whose seconds have run out, then the due sends; the realm's loop calls it.
    void Step() override;

    // The parade now running; none before one started or after its end.
    std::optional<Couple> Parade() const;

private:
    struct Running {
        Couple couple;
        std::int64_t startTime = 0;
        std::chrono::steady_clock::time_point endAt;
    };

    void OnApply(GameServer& server);
    void OnConfirm(GameServer& server, const Bytes& payload);
    void OnEnd(GameServer& server);
    void OnSpawned(GameServer& server);
    void OnDivorce(GameServer& server, const Bytes& payload);
    void OnDivorceAgree(GameServer& server, const Bytes& payload);
    void OnTaskOpen(GameServer& server);
    void OnTaskAgree(GameServer& server, const Bytes& payload);

    // The sender's role and its two-member team; none otherwise.
    std::optional<TeamDesk::Team> TwoOf(GameServer& server, std::int64_t& sender) const;
    void ToMembers(GameServer& server, const TeamDesk::Team& team, const Bytes& payload) const;
    static Couple CoupleOf(const TeamDesk::Team& team);
    bool PartnerIn(const TeamDesk::Team& team) const;

    TeamDesk& teams_;
    const PartnerPlayer& partner_;
    RoleOfPeer roles_;
    SceneOfPeer scenes_;
    double paradeSeconds_ = kDefaultParadeSeconds;
    std::set<std::int64_t> paradeYes_;
    std::set<std::int64_t> taskYes_;
    std::optional<Running> parade_;
};

}  // namespace realm
