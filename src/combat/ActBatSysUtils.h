#pragma once

#include <cstdint>

class CharacterWrap;

// The battle entities of the scene by world id. An entity comes into being the first time a
// character the world knows is asked for; the hero's is driven by the local control.
class ActBatSysUtils {
public:
    // The entity of the world id, or none when the world has no such character. `force` drops a
    // kept entity and makes it anew.
    static CharacterWrap* GetEntityById(std::int32_t id, bool force);
    // Forgets every entity (a new scene, a logout, tests).
    static void Clear();
};
