/*
 * Decodes one spawn record from the byte stream into a CharacterVo plus the few values that have
 * no place in it. Read takes the common head first, with its buff list and an optional move
 * target, then chooses the tail by the kind found in the head. The reads depend on order alone:
 * every call advances the shared ByteArray, so a field read too early, too late or not at all
 * shifts all that follow, including the next record of the message. Scaling from wire units to
 * metres happens here, so later code sees metres except in rawSpeed.
 */
#include "world/messages/SpawnRecord.h"

#include "core/wire/ByteArray.h"
#include "world/characters/CharacterVo.h"
#include "world/characters/RoleType.h"

namespace {

// Takes three varints in the order x, y, z; a sent 1250 becomes 12.5 metres.
glm::vec3 ReadCentimetres(ByteArray& msg) {
    const float x = static_cast<float>(msg.ReadVarint32()) * 0.01f;
    const float y = static_cast<float>(msg.ReadVarint32()) * 0.01f;
    const float z = static_cast<float>(msg.ReadVarint32()) * 0.01f;
    return {x, y, z};
}

void ReadPlayerTail(ByteArray& msg, CharacterVo& vo, bool& spectator) {
    vo.gendar = msg.ReadByte();
    vo.clanId = msg.ReadByte();
    vo.horseResourceId = msg.ReadVarint32();
    vo.title = msg.ReadVarint32();
    vo.titleName = msg.ReadString();
    vo.titleNo = msg.ReadVarint32();
    vo.name(msg.ReadString());
    vo.modelAvatar = msg.ReadVarint32();
    vo.weaponAvatar = msg.ReadVarint32();
    vo.wingAvatar = msg.ReadVarint32();
    vo.bodyDressId = msg.ReadVarint32();
    vo.horseDressId = msg.ReadVarint32();
    vo.wingDressId = msg.ReadVarint32();
    vo.weaponDressId = msg.ReadVarint32();
    vo.faceDressId = msg.ReadVarint32();
    vo.guildName = msg.ReadString();
    vo.roleId = msg.ReadLong();
    vo.grade = msg.ReadByte();
    vo.pkMode = msg.ReadByte();
    // Replaces the value that Read copied from the head's camp; for the other kinds that copy
    // remains.
    vo.joinCamp = msg.ReadByte();
    vo.isLeader = msg.ReadByte();
    const std::int16_t gathers = msg.ReadShort();
    // The emplace creates the map even when the count is zero, so a player has an empty map rather
    // than none. If an id comes twice, the later value wins.
    auto& gatherDic = vo.gatherDic.emplace();
    for (std::int16_t i = 0; i < gathers; ++i) {
        // The id needs its own statement. In a single assignment the right-hand side is evaluated
        // first (since C++17), so the value would be read from the bytes of the id.
        const std::int32_t id = msg.ReadVarint32();
        gatherDic[id] = msg.ReadVarint32();
    }
    spectator = msg.ReadBool();
    vo.isHide = msg.ReadBool();
    vo.zjLv = msg.ReadVarint32();
}

}  // namespace

SpawnRecord SpawnRecord::Read(ByteArray& msg) {
    SpawnRecord record;
    record.characterVo = std::make_shared<CharacterVo>();
    CharacterVo& vo = *record.characterVo;
    vo.id = msg.ReadVarint32();
    vo.type = msg.ReadByte();
    vo.pos = ReadCentimetres(msg);
    vo.origPos = vo.pos;
    // Kept unscaled beside moveSpeed because createServerBullet is given the sent number.
    record.rawSpeed = msg.ReadVarint32();
    vo.moveSpeed = static_cast<float>(record.rawSpeed) * 0.01f;
    vo.batHp = msg.ReadVarint32();
    vo.batHpMax = msg.ReadVarint32();
    vo.state = msg.ReadByte();
    vo.camp = msg.ReadByte();
    vo.joinCamp = vo.camp;
    vo.direct(static_cast<float>(msg.ReadVarint32()));
    const std::int16_t buffCount = msg.ReadShort();
    auto& buffs = vo.buffs.emplace();
    // A buff is five varints of at least one byte each, so 5 is the fewest bytes an entry can
    // take.
    buffs.reserve(msg.ReservableEntries(buffCount, 5));
    for (std::int16_t i = 0; i < buffCount; ++i) {
        ServerBuffVo buff;
        buff.buffUid = msg.ReadVarint32();
        buff.bufftid = msg.ReadVarint32();
        buff.stack = msg.ReadVarint32();
        buff.param = msg.ReadVarint32();
        buff.leftTime = msg.ReadVarint32();
        buffs.push_back(buff);
    }
    vo.lv = msg.ReadShort();
    vo.isCanSelect = msg.ReadByte() == 1;
    // The target is on the wire only in the moving state. Reading it in another state would eat
    // the first bytes of the tail.
    if (vo.state == RoleType::STATE_MOVE) vo.targetPos = ReadCentimetres(msg);

    record.knownKind = true;
    switch (vo.type) {
        case RoleType::MONSTER:
        case RoleType::NPC:
            vo.monsterTemplateId = msg.ReadVarint32();
            vo.battleStatus = msg.ReadByte();
            break;
        // These kinds send a template id like monsters and NPCs, but no battle status byte after
        // it.
        case RoleType::CHEST:
        case RoleType::COLLECTION:
        case RoleType::AIRWALL:
        case RoleType::AIRWALL_FAKE:
            vo.monsterTemplateId = msg.ReadVarint32();
            break;
        case RoleType::PLAYER:
            ReadPlayerTail(msg, vo, record.spectator);
            break;
        case RoleType::TRAJECTORY:
            record.bullet.skillId = msg.ReadVarint32();
            record.bullet.casterId = msg.ReadVarint32();
            record.bullet.subId = msg.ReadVarint32();
            record.bullet.rotateFlag = msg.ReadVarint32();
            // Direction, turning speed and radius follow only a non-zero flag; with 0 the bullet
            // keeps its defaults. A sent radius of 250 becomes 2.5.
            if (record.bullet.rotateFlag != 0) {
                record.bullet.direction = msg.ReadFloat();
                record.bullet.rotateSpeed = msg.ReadVarint32();
                record.bullet.radius = static_cast<float>(msg.ReadVarint32()) / 100.0f;
            }
            break;
        case RoleType::KNIGHT:
            vo.heroId = msg.ReadVarint32();
            vo.name(msg.ReadString());
            vo.leaderId = msg.ReadVarint32();
            break;
        case RoleType::MIRROR:
            vo.name(msg.ReadString());
            vo.modelAvatar = msg.ReadVarint32();
            vo.weaponAvatar = msg.ReadVarint32();
            vo.leaderId = msg.ReadVarint32();
            vo.clanId = msg.ReadByte();
            vo.bodyDressId = msg.ReadVarint32();
            break;
        case RoleType::ROBOT:
            vo.robotId = msg.ReadVarint32();
            vo.name(msg.ReadString());
            vo.roleId = msg.ReadLong();
            vo.leaderId = msg.ReadVarint32();
            break;
        case RoleType::PET:
            vo.petId = msg.ReadVarint32();
            vo.name(msg.ReadString());
            vo.leaderId = msg.ReadVarint32();
            break;
        // No tail is read for other kinds. The cleared flag makes OnSpawnRecord skip the record,
        // though its head is filled in.
        default:
            record.knownKind = false;
            break;
    }
    return record;
}
