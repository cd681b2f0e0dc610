#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/net/ProtocolIn.h"
#include "realm/net/Desk.h"
#include "realm/world/SceneHandshake.h"

namespace realm {

// The realm's side of combat. Every combat request is kept in arrival order: the hero's cast
// (18401), the companion's (18421), the three turns (18407 to 18409) and the battle mode (1110).
// A hero's cast goes out again to every client as the server's cast (18401, by the hero that made
// it) with a hurt (18400) for its target; the realm keeps the hit points of what it hurts, and a
// hit that takes the last of them is followed by that character's death (18301) for everybody.
// When asked, the bandits' chief standing in the test scene (SceneHandshake::kBossId) fights the
// first hero whose client says its HUD is ready (the server-level request 19525): from kFightLead
// later, on the realm's clock (Step), the battle flag, a warned cast, a hate line, a stun, a
// knock-back away from the boss, a buff result, a turn, the stun's end, a damage area, a circling
// server bullet from spawn to removal and an interrupt, each aimed at where the hero then stands.
// The boss falls to the hero's hits alone: its death ends the fight, with the battle flag off, and
// drops the steps still to come.
class CombatDesk : public Desk {
public:
    static constexpr std::int32_t kPkMode = ProtocolIn::CMD_ROLE_PKMODE;

    // The boss of the fight (the bandit chief's row, the chief's model and action file), its
    // server bullet, its skills (the warned smash, the charge that knocks back, the fire area) and
    // the stun it casts.
    static constexpr std::int32_t kBoss = SceneHandshake::kBossId;
    static constexpr std::int32_t kBossRow = SceneHandshake::kBossRow;
    static constexpr std::int32_t kBossHp = SceneHandshake::kBossHp;
    static constexpr std::int32_t kBossX = SceneHandshake::kBossX, kBossZ = SceneHandshake::kBossZ;
    static constexpr std::int32_t kBullet = 8851;
    static constexpr std::int32_t kSmash = 30001;
    static constexpr std::int32_t kCharge = 30002;
    static constexpr std::int32_t kFireArea = 30003;
    static constexpr std::int32_t kStunBuff = 500103;
    static constexpr std::int32_t kStunUid = 71;
    static constexpr std::int32_t kStunSeconds = 3;
    // How far the charge throws the hero back, in centimetres.
    static constexpr std::int32_t kKnockBack = 150;
    // What a hero's hit takes off its target, and the hit points of a target the realm has not
    // hurt yet (the boss has kBossHp).
    static constexpr std::int32_t kHeroDamage = 500;
    static constexpr std::int32_t kOtherHp = 1000;

    // From the HUD's readiness to the fight's first step, and when each step of the fight goes,
    // counted from its first.
    static constexpr std::chrono::milliseconds kFightLead{5000};
    static const std::vector<std::chrono::milliseconds>& FightTimes();

    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    // A request as it arrived, with the connection it came on.
    struct Request {
        GameServer::PeerId peer = 0;
        std::int32_t commandId = 0;
        Bytes payload;
    };

    // The hero each connection plays; without one, every connection plays the handshake's hero.
    using HeroOf = HeroOfPeer;
    // Where the hero of a connection stands (x, z in centimetres); none: the handshake hero's place.
    using HeroPlace =
        std::function<std::optional<std::pair<std::int32_t, std::int32_t>>(GameServer::PeerId peer)>;

    explicit CombatDesk(HeroOf heroOf = {});
    CombatDesk(const CombatDesk&) = delete;
    CombatDesk& operator=(const CombatDesk&) = delete;

    void SetHeroPlace(HeroPlace place);
    // The realm's clock (the steady clock by default); a test gives its own.
    void SetClock(Clock clock);
    // The fight goes to the next client whose HUD is ready (off: nobody gets it).
    void FightWhenReady(bool on);
    // Sends the steps of the fight that are due by the realm's clock; the executable calls it
    // several times a second.
    void Step() override;
    // Whether a fight is under way (begun or waiting for its lead to pass).
    bool Fighting() const;
    // Answers the requests the server receives from now on; this object must outlive the
    // server's connections.
    void AttachTo(GameServer& server);

    std::vector<Request> Requests() const;
    std::vector<std::int32_t> RequestIds() const;
    // The hit points the realm holds for a character it has hurt, none before.
    std::optional<std::int32_t> HpOf(std::int32_t id) const;

    // The fight's steps against the hero standing at (x, z), payloads in the order they go, one
    // for each of FightTimes.
    static std::vector<Bytes> Fight(std::int32_t heroId, std::int32_t heroX, std::int32_t heroZ);

    // The server's forms, command id first; x and z in centimetres.
    static Bytes EnterBattle(bool in);
    static Bytes Cast(std::int32_t caster, const std::vector<std::int32_t>& targets,
                      const std::vector<std::pair<std::int32_t, std::int32_t>>& at, std::int32_t skill,
                      std::int32_t newX, std::int32_t newZ);
    static Bytes Hurt(std::int32_t target, std::int32_t caster, std::int32_t hp, std::int32_t hpMax,
                      std::int32_t damage, std::int32_t damageType, std::int32_t skill);
    static Bytes Repel(std::int32_t caster, std::int32_t target, std::int32_t x, std::int32_t z,
                       std::int32_t skill, std::int32_t speed);
    static Bytes Buff(std::int32_t target, std::int32_t uid, std::int32_t tid, std::int32_t stack,
                      std::int32_t leftTime);
    static Bytes DirStart(std::int32_t id, float dir, float dirTarget, float speed, std::uint8_t type);
    static Bytes DirEnd(std::int32_t id, float dir);
    static Bytes BuffResult(std::int32_t source, std::int32_t target, std::int32_t buff, std::int32_t result);
    static Bytes Ballistic(std::int32_t caster, std::int32_t skill, std::int32_t ballistic, std::int32_t x,
                           std::int32_t z);
    static Bytes HateLine(std::int32_t boss, std::int32_t player);
    static Bytes Rotate(std::int32_t bullet, float startAngle, std::int32_t radius, float speed);
    static Bytes Interrupt(std::int32_t fromWho, std::int32_t owner, std::int32_t skill);
    // The circling bullet's spawn (18000, kind 10).
    static Bytes BulletSpawn(std::int32_t caster, std::int32_t skill, std::int32_t x, std::int32_t z);

private:
    // The fight under way: to whom, against which hero, from when, and how far it has gone.
    struct Running {
        GameServer::PeerId peer = 0;
        std::int32_t hero = 0;
        std::chrono::steady_clock::time_point start;
        std::size_t next = 0;
    };

    void OnPayload(GameServer& server, std::int32_t id, const Bytes& payload);
    std::int32_t HeroFor(GameServer::PeerId peer) const;
    std::pair<std::int32_t, std::int32_t> PlaceOf(GameServer::PeerId peer) const;
    void Print(const std::string& line) const;

    HeroOf heroOf_;
    HeroPlace heroPlace_;
    Clock clock_;
    bool fightWhenReady_ = false;
    std::optional<Running> fight_;
    std::vector<Request> requests_;
    std::map<std::int32_t, std::int32_t> hp_;
};

}  // namespace realm
