#pragma once

#include <cstdint>
#include <vector>

#include "core/net/WireRecord.h"

class ByteArray;
class CommandManager;

namespace Message {

// Each server message is read whole into its record before anything acts on it: a message cut
// short throws from the buffer's reads, and a non-finite angle or speed throws
// std::invalid_argument, so the dispatch logs it and nothing of it reaches a character.

// 18303: the hero enters (1) or leaves (anything else) battle.
struct EnterBattleRecord {
#define ENTER_BATTLE_FIELDS(FIELD) FIELD(std::uint8_t, state, wire::Byte)
    WIRE_FIELDS(EnterBattleRecord, ENTER_BATTLE_FIELDS)
#undef ENTER_BATTLE_FIELDS
};

// 18400: new hit points of a target; damage is the loss (negative for a gain).
struct HurtRecord {
#define HURT_FIELDS(FIELD)                        \
    FIELD(std::int32_t, targetId, wire::Varint)   \
    FIELD(std::int32_t, casterId, wire::Varint)   \
    FIELD(std::int32_t, hp, wire::Varint)         \
    FIELD(std::int32_t, hpMax, wire::Varint)      \
    FIELD(std::int32_t, damage, wire::Varint)     \
    FIELD(std::int32_t, damageType, wire::Varint) \
    FIELD(std::int32_t, skillId, wire::Varint)
    WIRE_FIELDS(HurtRecord, HURT_FIELDS)
#undef HURT_FIELDS
};

// 18401: a cast with its targets (world id, x and z in centimetres each) and where the caster ends.
// The three lists share one int16 count, so the record reads itself.
struct CastRecord {
    std::int32_t casterId = 0;
    std::vector<std::int32_t> targets;
    std::vector<std::int32_t> x;
    std::vector<std::int32_t> z;
    std::int32_t skillId = 0;
    std::int32_t newX = 0;
    std::int32_t newZ = 0;
    static CastRecord Read(ByteArray& msg);
};

// 18403: the target is forced to (x, z) centimetres at speed hundredths of a unit per second.
struct LashRecord {
#define LASH_FIELDS(FIELD)                      \
    FIELD(std::int32_t, casterId, wire::Varint) \
    FIELD(std::int32_t, targetId, wire::Varint) \
    FIELD(std::int32_t, x, wire::Varint)        \
    FIELD(std::int32_t, z, wire::Varint)        \
    FIELD(std::int32_t, skillId, wire::Varint)  \
    FIELD(std::int32_t, speed, wire::Varint)
    WIRE_FIELDS(LashRecord, LASH_FIELDS)
#undef LASH_FIELDS
};

// 18404: the buff changes of one world entity.
struct ServerBuffRecord {
    struct Entry {
#define SERVER_BUFF_ENTRY_FIELDS(FIELD)         \
    FIELD(std::int32_t, buffUid, wire::Varint)  \
    FIELD(std::int32_t, bufftid, wire::Varint)  \
    FIELD(std::int32_t, stack, wire::Varint)    \
    FIELD(std::int32_t, param, wire::Varint)    \
    FIELD(std::int32_t, leftTime, wire::Varint) \
    FIELD(std::int32_t, skillLv, wire::Varint)
        WIRE_FIELDS(Entry, SERVER_BUFF_ENTRY_FIELDS)
#undef SERVER_BUFF_ENTRY_FIELDS
    };
#define SERVER_BUFF_FIELDS(FIELD)               \
    FIELD(std::int32_t, targetId, wire::Varint) \
    FIELD(std::vector<Entry>, entries, wire::Int16List<Entry>)
    WIRE_FIELDS(ServerBuffRecord, SERVER_BUFF_FIELDS)
#undef SERVER_BUFF_FIELDS
};

// 18407: a character starts turning from dir towards dirTarget (degrees) at speed.
struct DirStartRecord {
#define DIR_START_FIELDS(FIELD)                \
    FIELD(std::int32_t, id, wire::Varint)      \
    FIELD(float, dir, wire::FiniteFloat)       \
    FIELD(float, dirTarget, wire::FiniteFloat) \
    FIELD(float, speed, wire::FiniteFloat)     \
    FIELD(std::uint8_t, type, wire::Byte)
    WIRE_FIELDS(DirStartRecord, DIR_START_FIELDS)
#undef DIR_START_FIELDS
};

// 18408: a character's turn ends facing dir.
struct DirEndRecord {
#define DIR_END_FIELDS(FIELD)             \
    FIELD(std::int32_t, id, wire::Varint) \
    FIELD(float, dir, wire::FiniteFloat)
    WIRE_FIELDS(DirEndRecord, DIR_END_FIELDS)
#undef DIR_END_FIELDS
};

// 18412: how a buff landed (0 resisted, 1 taken, 2 immune).
struct BuffResultRecord {
#define BUFF_RESULT_FIELDS(FIELD)               \
    FIELD(std::int32_t, sourceId, wire::Varint) \
    FIELD(std::int32_t, targetId, wire::Varint) \
    FIELD(std::int32_t, buffId, wire::Varint)   \
    FIELD(std::int32_t, result, wire::Varint)
    WIRE_FIELDS(BuffResultRecord, BUFF_RESULT_FIELDS)
#undef BUFF_RESULT_FIELDS
};

// 18414: a damage area of a cast's ballistic at (x, z) centimetres.
struct BallisticRecord {
#define BALLISTIC_FIELDS(FIELD)                       \
    FIELD(std::int32_t, casterId, wire::Varint)       \
    FIELD(std::int32_t, skillId, wire::Varint)        \
    FIELD(std::int32_t, ballisticIndex, wire::Varint) \
    FIELD(std::int32_t, x, wire::Varint)              \
    FIELD(std::int32_t, z, wire::Varint)
    WIRE_FIELDS(BallisticRecord, BALLISTIC_FIELDS)
#undef BALLISTIC_FIELDS
};

// 18415: a boss's hate line to a player.
struct HateLineRecord {
#define HATE_LINE_FIELDS(FIELD)               \
    FIELD(std::int32_t, bossId, wire::Varint) \
    FIELD(std::int32_t, playerId, wire::Varint)
    WIRE_FIELDS(HateLineRecord, HATE_LINE_FIELDS)
#undef HATE_LINE_FIELDS
};

// 18416: a server bullet starts circling; radius in centimetres.
struct RotateRecord {
#define ROTATE_FIELDS(FIELD)                     \
    FIELD(std::int32_t, bulletUid, wire::Varint) \
    FIELD(float, startAngle, wire::FiniteFloat)  \
    FIELD(std::int32_t, radius, wire::Varint)    \
    FIELD(float, speed, wire::FiniteFloat)
    WIRE_FIELDS(RotateRecord, ROTATE_FIELDS)
#undef ROTATE_FIELDS
};

// 18419: someone broke a skill of its owner.
struct InterruptRecord {
#define INTERRUPT_FIELDS(FIELD)                   \
    FIELD(std::int32_t, fromWho, wire::Varint)    \
    FIELD(std::int32_t, skillOwner, wire::Varint) \
    FIELD(std::int32_t, skillId, wire::Varint)
    WIRE_FIELDS(InterruptRecord, INTERRUPT_FIELDS)
#undef INTERRUPT_FIELDS
};

// The combat messages in both directions: each decoder reads its record and hands it to the
// combat hub; the encoders build the hero's and the companion's requests.
class BattleMessage {
public:
    static void RegisterDecoders(CommandManager& table);

    static void mapEnterBattle(ByteArray& msg);
    static void ServerSbHurt(ByteArray& msg);
    static void ServerSbCast(ByteArray& msg);
    static void ServerOnLash(ByteArray& msg);
    static void ServerOnBuff(ByteArray& msg);
    static void ServerOnDirStart(ByteArray& msg);
    static void ServerOnDirEnd(ByteArray& msg);
    static void BuffResult(ByteArray& msg);
    static void ServerSpawnBullet(ByteArray& msg);
    static void ServerHateLine(ByteArray& msg);
    static void ServerOnRotate(ByteArray& msg);
    static void InterrupSkill(ByteArray& msg);

    // Each entry in order: the character's battle controller, then the role model's own buffs.
    static void OnServerBuff(const ServerBuffRecord& record);

    // Metres to whole centimetres for the wire: toward zero, saturating at the int32 range, and 0
    // for a position that is not a number.
    static std::int32_t ToCentimetres(float metres);

    // 18401, the hero's cast: target world id (-1 for a point), attack id, the aimed point and the
    // caster's new position in whole centimetres, each an int32.
    static void RequestAttack(std::int32_t uid, std::int32_t skillid, std::int32_t x, std::int32_t z,
                              std::int32_t posx, std::int32_t posz);
    // 18421, the companion's manual cast, in the same shape.
    static void RequestPetAttack(std::int32_t uid, std::int32_t skillid, std::int32_t x, std::int32_t z,
                                 std::int32_t posx, std::int32_t posz);
    // 18407, 18408 and 18409: the hero's turns, angles in degrees.
    static void RequestStartChangeDir(float dir, float dirTarget, float speed, std::uint8_t type);
    static void RequestEndChangeDir(float dir);
    static void RequestPosChangeDir(float dir);
};

}  // namespace Message
