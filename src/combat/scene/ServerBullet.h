#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

#include "combat/bullet/Bullet.h"

class EffectCache;
struct BallisticData;

// A projectile the game server simulates: shown as a pooled effect, flown in a straight line or on
// a circle between the server's updates, and, for a ballistic that carries its caster, dragging
// that caster along until the first move end releases it.
class ServerBullet {
public:
    // One frame of the straight flight; there is no arrival: the server ends it.
    void letBulletFly(float deltaTime);
    // One frame on the circle around the caster.
    void letBulletAround(float deltaTime);

    std::int32_t uid = 0;
    // -1: none, or released.
    std::int32_t senderId = -1;
    BulletKey bulletKey;
    // Metres per second.
    float moveSpeed = 0;
    glm::vec3 curPos{0, 0, 0};
    // Euler angles in degrees; the yaw is y.
    glm::vec3 curDir{0, 0, 0};
    const BallisticData* data = nullptr;
    EffectCache* effect = nullptr;
    bool stop = false;
    float senderOrigMoveSpeed = 0;
    // A move start took the caster's own speed over, to be handed back.
    bool senderSpeedSaved = false;
    bool startletBulletFly = false;
    glm::vec3 startletBulletFlyPos{0, 0, 0};
    bool startletBulletAround = false;
    // The circle's centre: the caster's world id, -1 for none. The entity is looked up each frame,
    // since the caster may leave the scene while the bullet circles.
    std::int32_t c = -1;
    // Where the centre stood when last known, for a centre whose object is already gone.
    glm::vec3 centreSrvPos{0, 0, 0};
    bool showSuccess = false;
    // Degrees per second.
    float angleSpeed = 0;
    // Metres.
    float radius = 0;
};
