#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

#include "core/net/ProtocolIn.h"
#include "realm/Frames.h"
#include "realm/GameServer.h"

namespace realm {

// The realm's side of combat. Every combat request is kept in arrival order: the hero's cast
// (18401), the companion's (18421), the three turns (18407 to 18409) and the battle mode (1110).
// A hero's cast goes out again to every client as the server's cast (18401, by the hero that made
// it) with a hurt (18400) for its target. When asked, the scripted fight against a boss is played
// to the client that asks to be spawned (18410): the battle flag, a warned cast, a hate line, a
// stun, a knock-back, a buff result, a turn, a damage area, a circling server bullet from spawn to
// removal, an interrupt, the boss's hit points down to its death, and the battle flag off.
class CombatDesk {
public:
    static constexpr std::int32_t kPkMode = ProtocolIn::CMD_ROLE_PKMODE;

    // The boss of the fight (the bandit chief's row, the chief's model and action file), its
    // server bullet, its skills (the warned smash, the charge that knocks back, the fire area) and
    // the stun it casts.
    static constexpr std::int32_t kBoss = 8801;
    static constexpr std::int32_t kBossRow = 300002;
    static constexpr std::int32_t kBossHp = 10000;
    static constexpr std::int32_t kBossX = 300, kBossZ = 300;
    static constexpr std::int32_t kBullet = 8851;
    static constexpr std::int32_t kSmash = 30001;
    static constexpr std::int32_t kCharge = 30002;
    static constexpr std::int32_t kFireArea = 30003;
    static constexpr std::int32_t kStunBuff = 500103;
    static constexpr std::int32_t kStunUid = 71;
    // What a hero's hit takes off its target.
    static constexpr std::int32_t kHeroDamage = 500;

    // A request as it arrived, with the connection it came on.
    struct Request {
        GameServer::PeerId peer = 0;
        std::int32_t commandId = 0;
        Bytes payload;
    };

    // The hero each connection plays; without one, every connection plays the handshake's hero.
    using HeroOf = std::function<std::optional<std::int32_t>(GameServer::PeerId peer)>;

    explicit CombatDesk(HeroOf heroOf = {});
    CombatDesk(const CombatDesk&) = delete;
    CombatDesk& operator=(const CombatDesk&) = delete;

    // The fight goes to the next client that asks to be spawned (off: nobody gets it).
    void FightOnSpawn(bool on);
    // The fight to that connection now, against the hero it plays, standing at (x, z) cm.
    void SendFight(GameServer& server, GameServer::PeerId peer, std::int32_t heroX, std::int32_t heroZ) const;
    // Answers the requests the server receives from now on; this object must outlive the
    // server's connections.
    void AttachTo(GameServer& server);

    std::vector<Request> Requests() const;
    std::vector<std::int32_t> RequestIds() const;
    // The hit points the realm holds for a character it has hurt, none before.
    std::optional<std::int32_t> HpOf(std::int32_t id) const;

    // The fight against the hero, payloads in the order they go.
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
    // The boss's spawn (18000) and the circling bullet's (18000, kind 10).
    static Bytes BossSpawn();
    static Bytes BulletSpawn(std::int32_t caster, std::int32_t skill, std::int32_t x, std::int32_t z);

private:
    void OnPayload(GameServer& server, const Bytes& payload);
    std::int32_t HeroFor(GameServer::PeerId peer) const;

    HeroOf heroOf_;
    mutable std::mutex mutex_;
    bool fightOnSpawn_ = false;
    std::vector<Request> requests_;
    std::map<std::int32_t, std::int32_t> hp_;
};

}  // namespace realm
