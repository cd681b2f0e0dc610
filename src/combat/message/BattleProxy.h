#pragma once

#include <cstdint>
#include <vector>

// The combat hub: the decoded server messages reach the characters through it, found by world id,
// and it keeps whether the hero fights. Every operation drops an event about a character that is
// not there (or is gone or dead) without a word.
class BattleProxy {
public:
    BattleProxy() = delete;

    // The hero is in battle; only 18303 sets it, the role model's reset clears it.
    static inline bool inBattle = false;

    static void BroadCastPlaySkill(std::int32_t casterId, const std::vector<std::int32_t>& targetsIds,
                                   std::int32_t skillId, const std::vector<std::int32_t>& x,
                                   const std::vector<std::int32_t>& z, std::int32_t newX, std::int32_t newZ);
    static void DisplayBattleWarningMsg(const std::vector<std::int32_t>& ids, std::int32_t sid,
                                        std::int32_t castId);
    static void BroadCastSpawnBullet(std::int32_t casterId, std::int32_t skillId, std::int32_t ballisticId,
                                     std::int32_t x, std::int32_t z);
    static void ServerHateLine(std::int32_t bossId, std::int32_t playerId);
    static void BroadCastOnHurt(std::int32_t targetId, std::int32_t casterId, std::int32_t hp,
                                std::int32_t hpMax, std::int32_t damage, std::int32_t damageType,
                                std::int32_t skillId);
    static void BroadCastOnBuff(std::int32_t targetId, std::int32_t uid, std::int32_t tid,
                                std::int32_t overlayCount, std::int32_t param, std::int32_t leftTime,
                                std::int32_t skillLv);
    static void BroadCastOnLash(std::int32_t casterId, std::int32_t targetId, std::int32_t x, std::int32_t z,
                                std::int32_t skillId, std::int32_t speed);
    static void BroadCastOnDirStart(std::int32_t targetId, float dir, float dirTarget, float speed,
                                    float type);
    static void BroadCastOnDirEnd(std::int32_t targetId, float dir);
    static void LeaderEnterBattle(bool enter);
    static void BroadCastBulletRotate(std::int32_t bulletUid, float startAngle, std::int32_t radius,
                                      float speed);
    static void InterrupSkill(std::int32_t fromWho, std::int32_t skillOwner, std::int32_t skillId);
    // The buff's floating text on the target, of the kind that the result and its source give.
    static void BuffResult(std::int32_t sourceId, std::int32_t targetId, std::int32_t buffId,
                           std::int32_t result);

    // The team share of a hurt: hp × 100 ÷ hpMax in 64 bits (hit points pass 21 million), 0 when
    // hpMax is 0.
    static int HpPercent(std::int32_t hp, std::int32_t hpMax);
    // The pop-up kind of a buff result (0: no text).
    static int BuffResultKind(std::int32_t result, bool sourceIsHero);
};
