#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "core/net/ProtocolIn.h"
#include "realm/net/Desk.h"
#include "realm/world/SceneHandshake.h"

namespace realm {

// The realm's guild activities for the guild its role leads; a second after a role enters it is
// told its rank in guild 101, the leader (22017).
// The guild lord: the fastest kills (22070) and the guild's preview (22074: best times, unlocked
// bosses 1 and 2, the target) answer their requests; a target (22071) is taken and told back; a
// join (22072) moves the hero into the boss scene and starts a scripted fight: the boss's presence
// (22077) at once, at its appearance (20:05 on the server clock, or at once after it) the inspire
// count 0 (22073), the ranks (22075) each second for six seconds as the guild's progress rises to
// the kill, then the kill time (22079), the won result (22076) and the treasure wave (22077); or,
// scripted lost, the progress stops at half and the lost result follows alone. Each inspire (22073)
// is counted and told; the leave (17211) is recorded.
// The escort: a hero that arrives in an escort map (18410 with its scene) finds the escort master
// there, whose menu applies; the application (29020) names cart 1 of the camp with the guild's
// funds, an upgrade (29021) moves to the next cart for its price, a start (29022) runs the cart in
// the hero's escort map (the middle map when the hero is in none), broadcasts it (29024), puts the
// cart (unit 77001) into the hero's scene when the hero is in that map, and ends the run (29025,
// arrived, and the cart's removal) some seconds later. A second start while the cart runs is
// refused. A trace (29023) tells where the cart is on its road, further on each second, and moves
// it there (18102); the head bar's ask for a cart's owner (29026 with the unit) is answered with the
// guild's name.
// Guild tasks: the list (22050) from the guild's counts, a take (22052; refused while the member
// holds one), a give-up (22053) and a completion (22054, the type's new count in 22051) each told
// in the member's state (22055), which also answers its own request; the dividends' progress
// (22060).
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
    // The run's length unless SetRunSeconds says otherwise.
    static constexpr double kRunSeconds = 15;
    static constexpr std::int32_t kRunningCartUid = 77001;
    // The cart's road in centimetres: from its start along +x at kCartSpeed a second.
    static constexpr std::int32_t kCartStartX = -600;
    static constexpr std::int32_t kCartZ = 900;
    static constexpr std::int32_t kCartSpeed = 80;
    // The escort master (NPC row 30244, its menu the escort's application) in every escort map.
    static constexpr std::int32_t kEscortMasterUid = 8244;
    static constexpr std::int32_t kEscortMaster = 30244;
    static constexpr std::int32_t kEscortMasterX = 0, kEscortMasterZ = 450;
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
    // The guild's counts per task type and its stage (22050); the member's task, when it was
    // taken and given up, and the tasks it completed (22055).
    static Bytes TaskList(const std::map<std::int32_t, std::int32_t>& counts, std::int32_t stage);
    static Bytes MemberTask(std::int32_t task, std::int32_t takenAt, std::int32_t givenUpAt,
                            std::int32_t completed);
    static SceneHandshake::Spawn Cart(std::int32_t cart, std::int32_t x);
    static SceneHandshake::Spawn EscortMaster();
    static bool EscortMap(std::int32_t scene);
    // The cart's x (centimetres) that many seconds into its run.
    static std::int32_t CartX(double seconds);

    void SetRunSeconds(double seconds);
    // The boss window's answers: the preview (22074) before the fastest kills (22070), the latter
    // held back until the former is told.
    void SetPreviewFirst(bool first);
    // The scripted fight is lost: the guild's progress stops short of the kill, the result (22076)
    // tells the loss, and neither the kill time nor any treasure wave follows.
    void SetFightLost(bool lost);
    // Whether the cart is on its road, and the guild's task counts.
    bool Running() const;
    std::map<std::int32_t, std::int32_t> TaskCounts() const;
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
    // The escort's and the tasks' answers; the caller holds the lock.
    void Start(GameServer::PeerId peer, std::vector<Bytes>& answers);
    void Arrived(GameServer::PeerId peer, const Bytes& payload);
    void Task(GameServer& server, std::int32_t id, const Bytes& payload, std::vector<Bytes>& answers);
    bool RunningNow() const;
    double RunSecondsNow() const;
    void Bonfire(GameServer::PeerId peer, std::int32_t id, const Bytes& payload, std::vector<Bytes>& answers);
    void OnSpawn(GameServer& server, const Bytes& payload);

    std::vector<std::int32_t> heard_;
    std::int32_t target_ = 1;
    bool previewFirst_ = false;
    bool fightLost_ = false;
    // With the preview first: a record request waiting for the preview, or a preview told before
    // its record was asked for.
    std::optional<GameServer::PeerId> heldRecord_;
    bool previewTold_ = false;
    std::int32_t inspires_ = 0;
    std::int32_t cart_ = kFirstCart;
    std::int64_t funds_ = kFunds;
    double runSeconds_ = kRunSeconds;
    // Each connection's scene, as its spawn request names it.
    std::map<GameServer::PeerId, std::int32_t> scenes_;
    std::optional<std::chrono::steady_clock::time_point> runStart_;
    std::int32_t runScene_ = 0;
    // The guild's completed tasks per type in its stage, and the member's own state.
    std::map<std::int32_t, std::int32_t> taskCounts_{{1, 7}, {2, 2}};
    std::int32_t stage_ = 2;
    std::int32_t curTask_ = 0;
    std::int32_t takenAt_ = 0;
    std::int32_t givenUpAt_ = 0;
    std::int32_t completed_ = 3;
    // The bonfire: a member on the way into the guild scene, the questions answered and the
    // right ones, the drinks bought.
    bool toBonfire_ = false;
    std::int32_t answered_ = 0;
    std::int32_t right_ = 0;
    std::int32_t drinks_ = 0;
};

}  // namespace realm
