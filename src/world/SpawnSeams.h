#pragma once

#include <cstdint>

#include "core/seam/Seam.h"

class CharacterVo;

// The tail of a server bullet's spawn record (kind 10).
struct ServerBulletTail {
    std::int32_t skillId = 0;
    std::int32_t casterId = -1;  // -1: no caster
    std::int32_t subId = 0;
    std::int32_t rotateFlag = 0;
    float direction = 0;           // 0 when the flag is 0
    std::int32_t rotateSpeed = 0;  // 0 when the flag is 0
    float radius = 0;              // metres; 0 when the flag is 0
};

// What the spawn and removal messages hand to subsystems built elsewhere (combat's server bullets,
// the dungeon model's spectator state). Each provider fills its entries when it registers; an
// empty entry means the neighbour is absent and the message goes on without it.
struct SpawnSeams : SeamOwner<SpawnSeams> {
    // A server bullet from its record, tail and the raw speed integer; absent: none is made.
    Seam<void(const CharacterVo& record, const ServerBulletTail& tail, std::int32_t rawSpeed)>
        createServerBullet{this, "createServerBullet", Provider::Combat};
    // Removes the server bullet of that id, if any; absent: nothing.
    Seam<void(std::int32_t id)> removeServerBullet{this, "removeServerBullet", Provider::Combat};
    // The hero watches a battle (the spectator flag of its own record); absent: not stored.
    Seam<void(bool isWitnessABattle)> setWitnessABattle{this, "setWitnessABattle", Provider::Dungeons};
};
