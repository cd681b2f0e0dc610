#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "realm/net/Desk.h"

namespace realm {

// The realm's side of the arena, the battlefield and the peach garden. Arena matching (20202)
// finds a team at once: the role alone (20200 with no other member when `SetArenaMates` is empty)
// or with the mates set, then the ready count-down (20205); a ready (20201) starts the match. The
// battlefield's matching (19470) starts and readies it; a role that arrives in the battlefield
// scene hears its status, its camp and the camps' scores (19476-19478); the statistics (19479),
// the tasks (19486) and their answers (19487-19490) come on request. The peach garden's signup
// (17451) answers with a join time five seconds ahead; entering (17453) tells the start, the
// counts and a gathered key; a captain's signup of a team asks each member (17457), relays each
// vote (17458) to the whole team, and a refusal leaves the signup undone.
class BattleDesk : public Desk {
public:
    static constexpr std::int32_t kBattlefieldScene = 3103;
    static constexpr std::int32_t kPeachScene = 3110;
    static constexpr std::int32_t kCamp1Score = 1200, kCamp2Score = 800;
    static constexpr std::int32_t kCamp1Capture = 2, kCamp2Capture = 1;
    static constexpr std::int32_t kTeamId = 7;
    // The battlefield's two flags, of the map's first and second places.
    static constexpr std::int32_t kEastFlag = 400911;
    static constexpr std::int32_t kWestFlag = 400921;

    struct Mate {
        std::int64_t roleId = 0;
        std::string name;
        std::int32_t clan = 1;
        std::int32_t camp = 1;
        std::int32_t gender = 0;
    };
    // The team a peach-garden signup asks: the captain and the members' connections' roles.
    struct PeachTeam {
        std::int64_t captain = 0;
        std::vector<std::int64_t> members;
    };
    using TeamOfRole = std::function<std::optional<PeachTeam>(std::int64_t roleId)>;

    // A whole match scripted for the demo and the road tests: matching, the found match, the ready
    // check, the fight in its scene, the result and the way out. Faults: another player refuses the
    // ready check, or the server falls silent after the hero's ready.
    enum class Script { None, Arena, Field };
    enum class Fault { None, Refusal, Silence };
    static constexpr std::int32_t kArenaScene = 3120;
    static constexpr std::int32_t kHomeScene = 1001;
    static constexpr std::int32_t kArenaScore = 1200;
    static constexpr std::int32_t kLeftDeaths = 3, kRightDeaths = 5;
    static constexpr std::int32_t kFightSeconds = 300;
    static constexpr std::int32_t kReadyCheckSeconds = 20;

    BattleDesk(RoleOfPeer roles, std::function<std::int64_t()> serverSecond);
    void SetScript(Script script, Fault fault = Fault::None);
    void SetArenaMates(std::vector<Mate> mates);
    void SetTeams(TeamOfRole teams);
    // The hero each connection plays: the battlefield tells camps and ready players by their world
    // id; without a source (or before the hero is known) the scene handshake's hero id stands.
    void SetHeroes(HeroOfPeer heroes);
    void AttachTo(GameServer& server);

    // The payloads, command id first.
    static Bytes ArenaStart(std::int32_t teamId, const std::vector<Mate>& members);         // 20200
    static Bytes ArenaStatus(std::int32_t status, std::int32_t seconds);                    // 20205
    static Bytes TotalScore();                                                              // 19478
    static Bytes InfoList();                                                                // 19479
    static Bytes TaskList();                                                                // 19486
    static Bytes CampListPos();                                                             // 19491
    static Bytes Signup(std::int32_t joinTime, const std::vector<std::int64_t>& signedUp);  // 17451
    static Bytes Vote(std::uint8_t agree, std::int64_t roleId);                             // 17458

    // What the role asked, in order (command ids).
    std::vector<std::int32_t> Asked() const;
    // The signups sent after a whole team agreed, by captain.
    int TeamSignups() const;

private:
    void OnRequest(GameServer& server, std::int32_t id, const Bytes& payload);
    // The scripted match's steps; true when the request was the script's.
    bool OnScripted(GameServer& server, std::int32_t id);
    void ScriptedArrival(GameServer& server, std::int32_t sceneId);
    // Sends after `seconds` to the current connection; takes the lock.
    void After(GameServer& server, double seconds, Bytes payload);
    void OnArrive(GameServer& server, const Bytes& payload);
    void OnSignup(GameServer& server, std::int64_t role);
    void OnVote(GameServer& server, std::int64_t role, const Bytes& payload);
    std::optional<GameServer::PeerId> PeerOf(const GameServer& server, std::int64_t roleId) const;
    std::int32_t HeroOf(GameServer::PeerId peer) const;

    RoleOfPeer roles_;
    std::function<std::int64_t()> serverSecond_;
    TeamOfRole teams_;
    HeroOfPeer heroes_;
    Script script_ = Script::None;
    Fault fault_ = Fault::None;
    std::vector<Mate> mates_;
    std::vector<std::int32_t> asked_;
    // The captain's signup waiting on its members' votes: who agreed so far.
    std::map<std::int64_t, std::vector<std::int64_t>> agreed_;
    int teamSignups_ = 0;
};

}  // namespace realm
