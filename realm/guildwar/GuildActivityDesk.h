#pragma once

#include <cstdint>
#include <vector>

#include "core/net/ProtocolIn.h"
#include "realm/net/Desk.h"

namespace realm {

// The realm's guild activities for the guild its role leads; a second after a role enters it is
// told its rank in guild 101, the leader (22017).
// The guild lord: the fastest kills (22070) and the guild's preview (22074: best times, unlocked
// bosses 1 and 2, the target) answer their requests; a target (22071) is taken and told back; a
// join (22072) moves the hero into the boss scene and starts a scripted fight: the boss's presence
// (22077) at once, at its appearance (20:05 on the server clock, or at once after it) the inspire
// count 0 (22073), the ranks (22075) each second for six seconds as the guild's progress rises to
// the kill, then the kill time (22079), the won result (22076) and the treasure wave (22077). Each
// inspire (22073) is counted and told; the leave (17211) is recorded.
// The escort: the application (29020) names cart 1 of the camp with the guild's funds, an upgrade
// (29021) moves to the next cart for its price, a start (29022) runs the cart in the middle map,
// broadcasts it (29024), renames its head bar (29026) and ends it (29025) a few seconds later; a
// trace (29023) tells where the cart is.
// Guild tasks: the list (22050), a take (22052, taken), the member's state (22055); the
// dividends' progress (22060).
// The bonfire: once a member who asked to enter the guild territory (22106) is spawned in the
// guild scene, the fire's data (22107) and the first question (22100) follow; each answer (22105)
// is counted when right and brings the next question a second later, the fifth the dice phase
// (22100 with the right answers). A throw (22101) is told its faces at once and the ranking
// (22102) a second later, then the result phase, the box tip and the end (22100). The first drink
// (22103) is accepted and broadcast (22104, the bonus at 1.55), any later one refused at the cap.
class GuildActivityDesk : public Desk {
public:
    static constexpr std::int32_t kGuild = 101;
    static constexpr std::int32_t kLeaderPosition = 999;
    static constexpr std::int64_t kFunds = 50000;
    // The fixture's escort carts, camp 1 then camp 2, qualities 1 to 6.
    static constexpr std::int32_t kFirstCart = 40001;
    static constexpr std::int32_t kFirstOtherCart = 40101;
    static constexpr std::int32_t kRunScene = 204002;
    // The fixture's cart costs by quality (guild funds), as GuildDarts writes them.
    static constexpr std::int32_t kUpgradeCost = 1000;
    static constexpr double kRunSeconds = 4;
    static constexpr std::int32_t kRunningCartUid = 77001;
    // The guild lord's scene, its appearance (the activity opens at 20:00, the boss five minutes
    // later), the fight's seconds and the first wave's boxes.
    static constexpr std::int32_t kBossScene = 1031;
    static constexpr std::int32_t kAppearanceSecond = 20 * 3600 + 5 * 60;
    static constexpr double kPresenceSeconds = 0.5;
    static constexpr int kFightSeconds = 6;
    static constexpr std::int32_t kBoxes = 10;
    // Seconds from the server time to today's appearance; negative after it.
    static std::int32_t SecondsToAppearance(std::int64_t serverMs);

    void AttachTo(GameServer& server);

    // What the client sent, in order: the ids of the boss, escort, task and dividend requests.
    std::vector<std::int32_t> Heard() const;
    std::int32_t Target() const;
    std::int32_t Inspires() const;

    static Bytes BossRecord();                                                   // 22070
    static Bytes BossPreview(std::int32_t target);                               // 22074
    static Bytes BossRank(std::int32_t progress);                                // 22075
    static Bytes BossBox(std::int32_t monster, std::int32_t boxes);              // 22077
    static Bytes BossResult(bool won, std::int32_t seconds, std::int32_t rank);  // 22076
    static Bytes Apply(std::int32_t cart, std::int64_t funds);                   // 29020
    static Bytes TaskList();                                                     // 22050
    // The bonfire's fire seconds, members, questions and their seconds, the dice phase's seconds,
    // the first question's place in the quiz table and the faces of the throw.
    static constexpr std::int32_t kFireSeconds = 120;
    static constexpr std::int32_t kMembers = 12;
    static constexpr std::int32_t kBonus = 150;
    static constexpr std::int32_t kQuestions = 5;
    static constexpr std::int32_t kQuestionSeconds = 10;
    static constexpr std::int32_t kDiceSeconds = 10;
    static constexpr std::int32_t kResultSeconds = 8;
    static constexpr std::int32_t kFirstQuestion = 5;
    static constexpr std::int32_t kDrinkRate = 155;
    static Bytes FireData(std::int32_t asked);  // 22107
    static Bytes FireState(std::int32_t state, std::int32_t seconds, std::int32_t right,
                           std::int32_t question);  // 22100
    static Bytes DiceRank();                        // 22102
    std::int32_t RightAnswers() const;

private:
    void Answer(GameServer& server, std::int32_t id, const Bytes& payload);
    void Soon(GameServer::PeerId peer, Bytes payload, double seconds);
    void Fight(GameServer& server, GameServer::PeerId peer, std::vector<Bytes>& answers);
    void Bonfire(GameServer::PeerId peer, std::int32_t id, const Bytes& payload, std::vector<Bytes>& answers);
    void OnSpawn(GameServer& server, const Bytes& payload);

    std::vector<std::int32_t> heard_;
    std::int32_t target_ = 1;
    std::int32_t inspires_ = 0;
    std::int32_t cart_ = kFirstCart;
    std::int64_t funds_ = kFunds;
    // The bonfire: a member on the way into the guild scene, the questions answered and the
    // right ones, the drinks bought.
    bool toBonfire_ = false;
    std::int32_t answered_ = 0;
    std::int32_t right_ = 0;
    std::int32_t drinks_ = 0;
};

}  // namespace realm
