#pragma once

#include <cstdint>
#include <memory>

#include "world/SpawnSeams.h"

class ByteArray;
class CharacterVo;

// One spawn record of 18000: the common head, then the tail its kind has. Positions arrive in
// centimetres and are kept in metres; `pos` and `origPos` both take the sent height here (the
// handler lifts `pos` for the ground drop).
struct SpawnRecord {
    std::shared_ptr<CharacterVo> characterVo;
    std::int32_t rawSpeed = 0;  // the speed as sent, in hundredths of metres a second
    bool knownKind = false;     // a kind the client reads a tail for and may build
    bool spectator = false;     // players only
    ServerBulletTail bullet;    // kind 10 only

    // Throws WireFormatError when the bytes end inside the record.
    static SpawnRecord Read(ByteArray& msg);
};
