#pragma once

#include <cstdint>
#include <string>

#include "core/seam/Seam.h"

class Character;
namespace host {
class GameObject;
}

// What the movement and state messages hand to subsystems built elsewhere: combat (server
// bullets, queued server actions, friend-or-foe identities), the camera's effects,
// the revive and the settings models. Each provider fills its entries when it registers; an empty
// entry means the neighbour is absent and the message goes on without it (named at each entry).
struct SceneMoveSeams : SeamOwner<SceneMoveSeams> {
    // Server bullets of combat, in the message's units (centimetres, degrees; the speed in m/s);
    // false when combat knows no bullet of that id. Absent: no bullet is known.
    Seam<bool(std::int32_t id, std::int32_t x, std::int32_t y, std::int32_t z, float direct,
              std::int32_t targetX, std::int32_t targetY, std::int32_t targetZ)>
        serverBulletStartMove{this, "serverBulletStartMove", Provider::Combat};
    Seam<bool(std::int32_t id, std::int32_t x, std::int32_t y, std::int32_t z, float direct)>
        serverBulletOnmoveEnd{this, "serverBulletOnmoveEnd", Provider::Combat};
    Seam<bool(std::int32_t id, float speed)> serverBulletChangeSpeed{this, "serverBulletChangeSpeed",
                                                                     Provider::Combat};
    // Drops the character's queued server combat actions; absent: nothing queued.
    Seam<void(Character&)> clearSrvActQueue{this, "clearSrvActQueue", Provider::Combat};
    // Recomputes one character's friend-or-foe identity, or every character's; absent: nothing.
    Seam<void(Character&)> refreshIdentity{this, "refreshIdentity", Provider::Combat};
    Seam<void()> refreshAllIdentityType{this, "refreshAllIdentityType", Provider::Combat};

    // The camera's danger effect follows the hero's hit points; absent: nothing.
    Seam<void()> updateDangerEffect{this, "updateDangerEffect", Provider::OrbitCamera};
    // An effect played on an object (cleared when it ends, speed 1, height 0); absent: none.
    Seam<void(std::int32_t resId, host::GameObject& on)> playRoleEffect{this, "playRoleEffect",
                                                                        Provider::Camera};
    // The revive model's "the role died" flag; absent: not kept.
    Seam<void(bool died)> setRoleDied{this, "setRoleDied", Provider::Map};
    // The settings model's duel mode; absent: not kept.
    Seam<void(bool pvp)> setPVPMode{this, "setPVPMode", Provider::Settings};
};
