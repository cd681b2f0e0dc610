#pragma once

#include <cstdint>
#include <vector>

class ByteArray;
class CommandManager;

namespace Message {

// Each server message is read whole into its record before anything acts on it: a message cut
// short throws from the buffer's reads, and a non-finite angle or speed throws
// std::invalid_argument, so the dispatch logs it and nothing of it reaches a character.

// 18303: the hero enters (1) or leaves (anything else) battle.
struct EnterBattleRecord {
    std::uint8_t state = 0;
    static EnterBattleRecord Read(ByteArray& msg);
};

// 18400: new hit points of a target; damage is the loss (negative for a gain).
struct HurtRecord {
    std::int32_t targetId = 0;
    std::int32_t casterId = 0;
    std::int32_t hp = 0;
    std::int32_t hpMax = 0;
    std::int32_t damage = 0;
    std::int32_t damageType = 0;
    std::int32_t skillId = 0;
    static HurtRecord Read(ByteArray& msg);
};

// 18401: a cast with its targets (world id, x and z in centimetres each) and where the caster ends.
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
    std::int32_t casterId = 0;
    std::int32_t targetId = 0;
    std::int32_t x = 0;
    std::int32_t z = 0;
    std::int32_t skillId = 0;
    std::int32_t speed = 0;
    static LashRecord Read(ByteArray& msg);
};

// 18404: the buff changes of one world entity.
struct ServerBuffRecord {
    struct Entry {
        std::int32_t buffUid = 0;
        std::int32_t bufftid = 0;
        std::int32_t stack = 0;
        std::int32_t param = 0;
        std::int32_t leftTime = 0;
        std::int32_t skillLv = 0;
    };
    std::int32_t targetId = 0;
    std::vector<Entry> entries;

    static ServerBuffRecord Read(ByteArray& msg);
};

// 18407: a character starts turning from dir towards dirTarget (degrees) at speed.
struct DirStartRecord {
    std::int32_t id = 0;
    float dir = 0;
    float dirTarget = 0;
    float speed = 0;
    std::uint8_t type = 0;
    static DirStartRecord Read(ByteArray& msg);
};

// 18408: a character's turn ends facing dir.
struct DirEndRecord {
    std::int32_t id = 0;
    float dir = 0;
    static DirEndRecord Read(ByteArray& msg);
};

// 18412: how a buff landed (0 resisted, 1 taken, 2 immune).
struct BuffResultRecord {
    std::int32_t sourceId = 0;
    std::int32_t targetId = 0;
    std::int32_t buffId = 0;
    std::int32_t result = 0;
    static BuffResultRecord Read(ByteArray& msg);
};

// 18414: a damage area of a cast's ballistic at (x, z) centimetres.
struct BallisticRecord {
    std::int32_t casterId = 0;
    std::int32_t skillId = 0;
    std::int32_t ballisticIndex = 0;
    std::int32_t x = 0;
    std::int32_t z = 0;
    static BallisticRecord Read(ByteArray& msg);
};

// 18415: a boss's hate line to a player.
struct HateLineRecord {
    std::int32_t bossId = 0;
    std::int32_t playerId = 0;
    static HateLineRecord Read(ByteArray& msg);
};

// 18416: a server bullet starts circling; radius in centimetres.
struct RotateRecord {
    std::int32_t bulletUid = 0;
    float startAngle = 0;
    std::int32_t radius = 0;
    float speed = 0;
    static RotateRecord Read(ByteArray& msg);
};

// 18419: someone broke a skill of its owner.
struct InterruptRecord {
    std::int32_t fromWho = 0;
    std::int32_t skillOwner = 0;
    std::int32_t skillId = 0;
    static InterruptRecord Read(ByteArray& msg);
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
