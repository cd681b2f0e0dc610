#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "base/singleton/Singleton.h"

class Character;
namespace host {
class GameObject;
}

// What the movement and state messages hand to subsystems built elsewhere: combat (server
// bullets, queued server actions, friend-or-foe identities), the head bars, the camera's effects,
// the revive and the settings models. Start-up fills the entries; an empty entry
// means the neighbour is absent and the message goes on without it (named at each entry).
struct SceneMoveSources : public Singleton<SceneMoveSources> {
    // Server bullets of combat, in the message's units (centimetres, degrees; the speed in m/s);
    // false when combat knows no bullet of that id. Absent: no bullet is known.
    std::function<bool(std::int32_t id, std::int32_t x, std::int32_t y, std::int32_t z, float direct,
                       std::int32_t targetX, std::int32_t targetY, std::int32_t targetZ)>
        serverBulletStartMove;
    std::function<bool(std::int32_t id, std::int32_t x, std::int32_t y, std::int32_t z, float direct)>
        serverBulletOnmoveEnd;
    std::function<bool(std::int32_t id, float speed)> serverBulletChangeSpeed;
    // Drops the character's queued server combat actions; absent: nothing queued.
    std::function<void(Character&)> clearSrvActQueue;
    // Recomputes one character's friend-or-foe identity, or every character's; absent: nothing.
    std::function<void(Character&)> refreshIdentity;
    std::function<void()> refreshAllIdentityType;

    // The head bar of a character made again; its name line shown again; its camp badge; its
    // hit-point bar shown again. Absent (no head bars yet): nothing.
    std::function<void(Character&)> rebuildInfoBar;
    std::function<void(Character&)> showBarName;
    std::function<void(Character&, std::int32_t joinCamp)> showBarCamp;
    std::function<void(Character&)> showHpBar;

    // The camera's danger effect follows the hero's hit points; absent: nothing.
    std::function<void()> updateDangerEffect;
    // An effect played on an object (cleared when it ends, speed 1, height 0); absent: none.
    std::function<void(std::int32_t resId, host::GameObject& on)> playRoleEffect;
    // The revive model's "the role died" flag; absent: not kept.
    std::function<void(bool died)> setRoleDied;
    // The settings model's duel mode; absent: not kept.
    std::function<void(bool pvp)> setPVPMode;
};
