#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "combat/bullet/Bullet.h"

struct AttackData;

// The pools of client bullets by (skill, ballistic index), and the list of every bullet made. A
// bullet handed out is not in its pool; it returns there when it ends. Bullets are never freed
// before the client exits (or a test resets): the list costs one test per idle bullet and frame.
class BulletHelper {
public:
    // Warms the pool of the key with one bullet when it holds none.
    static void InitBullet(std::int32_t skillId, std::int32_t ballisticIndex, bool isBaseAttack);
    // A new bullet of the ballistic, not enabled, in the list of all bullets; null when the attack
    // is missing or has no such ballistic.
    static Bullet* CreateBullet(const AttackData* attackData, std::int32_t bulletIndex, bool isBaseAttack);
    // An idle bullet of the key, or a new one when the pool is empty; null for an unknown attack or
    // ballistic.
    static Bullet* GetBullet(std::int32_t skillId, std::int32_t ballisticIndex, bool baseAttack);
    static void RecycleBullet(Bullet* bullet);

    // The combat scene's per-frame tick of every bullet, in creation order.
    static void UpdateBullets(float deltaTime);
    // Every bullet ever made, in creation order.
    static const std::vector<std::unique_ptr<Bullet>>& AllBullets() { return allBullets; }
    // Idle bullets by key, the last pushed on top.
    static inline std::map<BulletKey, std::vector<Bullet*>> bulletsPool;

    static void ResetForTests();

private:
    static inline std::vector<std::unique_ptr<Bullet>> allBullets;
};
