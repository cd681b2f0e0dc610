/*
 * Translates combat messages between wire buffers and calls on the combat code. Incoming buffers
 * reach the decoders listed in RegisterDecoders; each reads a whole record first and then passes
 * plain values to BattleProxy, with buff changes also going to the role model. Outgoing requests
 * are written field by field into a ByteArray and sent through NetMgr. Positions and radii stay in
 * centimetres here: incoming ones are handed on unconverted, and ToCentimetres prepares outgoing
 * ones. Field order is the contract with the server in both directions, so reordering reads or
 * writes breaks the protocol without a compile error.
 */
#include "combat/message/BattleMessage.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "combat/message/BattleProxy.h"
#include "core/net/CommandManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/net/ProtocolOut.h"
#include "core/wire/ByteArray.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "role/RoleInfoProxy.h"

namespace Message {

// The message interleaves the targets, and this splits them into three parallel lists where one
// index means one target. A count of 2 followed by 7, 100, 200, 8, 300, 400 gives targets {7, 8},
// x {100, 300} and z {200, 400}.
CastRecord CastRecord::Read(ByteArray& msg) {
    CastRecord r;
    r.casterId = msg.ReadVarint32();
    const std::int16_t count = msg.ReadShort();
    // The count comes off the wire, so it is not used directly as a reserve size. With three
    // fields of at least one byte, 30 remaining bytes could hold no more than 10 entries, whatever
    // the count claims.
    const std::size_t room = msg.ReservableEntries(count, 3);  // a byte a field at least
    r.targets.reserve(room);
    r.x.reserve(room);
    r.z.reserve(room);
    // A zero or negative count skips the loop, and the skill id is then read straight after the
    // count.
    for (std::int16_t i = 0; i < count; ++i) {
        r.targets.push_back(msg.ReadVarint32());
        r.x.push_back(msg.ReadVarint32());
        r.z.push_back(msg.ReadVarint32());
    }
    // These fields follow the variable-length list, so they can be found only after every target
    // has been read.
    r.skillId = msg.ReadVarint32();
    r.newX = msg.ReadVarint32();
    r.newZ = msg.ReadVarint32();
    return r;
}

// Opcodes the client receives are named in ProtocolOut and those it sends in ProtocolIn, so the
// names take the server's side. The two directions can share a number, as the cast does with
// 18401; mixing up the enums is therefore easy to miss.
void BattleMessage::RegisterDecoders(CommandManager& table) {
    table.Register(Opcode(ProtocolOut::CMD_MAP_ENTERBATTLE), &BattleMessage::mapEnterBattle);
    table.Register(Opcode(ProtocolOut::CMD_MAP_DAMAGE), &BattleMessage::ServerSbHurt);
    table.Register(Opcode(ProtocolOut::CMD_MAP_ATK), &BattleMessage::ServerSbCast);
    table.Register(Opcode(ProtocolOut::CMD_MAP_REPEL), &BattleMessage::ServerOnLash);
    table.Register(Opcode(ProtocolOut::CMD_MAP_BUFF), &BattleMessage::ServerOnBuff);
    table.Register(Opcode(ProtocolOut::CMD_MAP_DIR_START), &BattleMessage::ServerOnDirStart);
    table.Register(Opcode(ProtocolOut::CMD_MAP_DIR_END), &BattleMessage::ServerOnDirEnd);
    table.Register(Opcode(ProtocolOut::CMD_BUFF_RESULT), &BattleMessage::BuffResult);
    table.Register(Opcode(ProtocolOut::CMD_MAP_BALLISTIC_INFO), &BattleMessage::ServerSpawnBullet);
    table.Register(Opcode(ProtocolOut::CMD_MAP_HATRED_LINE), &BattleMessage::ServerHateLine);
    table.Register(Opcode(ProtocolOut::CMD_MAP_CREATURE_ROTATE_START), &BattleMessage::ServerOnRotate);
    table.Register(Opcode(ProtocolOut::CMD_SKILL_INTERRUPT), &BattleMessage::InterrupSkill);
}

void BattleMessage::mapEnterBattle(ByteArray& msg) {
    BattleProxy::LeaderEnterBattle(EnterBattleRecord::Read(msg).state == 1);
}

// Damage goes on with its wire sign, positive for a loss; BroadCastOnHurt turns it into a change
// of hit points.
void BattleMessage::ServerSbHurt(ByteArray& msg) {
    const HurtRecord r = HurtRecord::Read(msg);
    BattleProxy::BroadCastOnHurt(r.targetId, r.casterId, r.hp, r.hpMax, r.damage, r.damageType, r.skillId);
}

void BattleMessage::ServerSbCast(ByteArray& msg) {
    const CastRecord r = CastRecord::Read(msg);
    // The skill id sits between the target list and the coordinate lists. x and z have the same
    // type, so swapping them would compile and mirror the positions.
    BattleProxy::BroadCastPlaySkill(r.casterId, r.targets, r.skillId, r.x, r.z, r.newX, r.newZ);
}

void BattleMessage::ServerOnLash(ByteArray& msg) {
    const LashRecord r = LashRecord::Read(msg);
    BattleProxy::BroadCastOnLash(r.casterId, r.targetId, r.x, r.z, r.skillId, r.speed);
}

void BattleMessage::ServerOnBuff(ByteArray& msg) { OnServerBuff(ServerBuffRecord::Read(msg)); }

// Takes a finished record, so buff changes that are already decoded can follow the same path as
// the message. Entries are applied in list order, so a later entry for the same buff acts on the
// result of the earlier one.
void BattleMessage::OnServerBuff(const ServerBuffRecord& record) {
    // Looked up once for the whole list. Without a registered role model the battle controllers
    // are still updated.
    RoleInfoProxy* role = host::Registered<RoleInfoProxy>();
    for (const ServerBuffRecord::Entry& e : record.entries) {
        BattleProxy::BroadCastOnBuff(record.targetId, e.buffUid, e.bufftid, e.stack, e.param, e.leftTime,
                                     e.skillLv);
        if (role != nullptr)
            role->updateBuffFromServer(record.targetId, e.buffUid, e.bufftid, e.stack, e.param, e.leftTime,
                                       e.skillLv);
    }
}

void BattleMessage::ServerOnDirStart(ByteArray& msg) {
    const DirStartRecord r = DirStartRecord::Read(msg);
    // The type arrives as a byte and is widened because the hub takes a float; values 0 to 255
    // convert exactly.
    BattleProxy::BroadCastOnDirStart(r.id, r.dir, r.dirTarget, r.speed, static_cast<float>(r.type));
}

void BattleMessage::ServerOnDirEnd(ByteArray& msg) {
    const DirEndRecord r = DirEndRecord::Read(msg);
    BattleProxy::BroadCastOnDirEnd(r.id, r.dir);
}

void BattleMessage::BuffResult(ByteArray& msg) {
    const BuffResultRecord r = BuffResultRecord::Read(msg);
    BattleProxy::BuffResult(r.sourceId, r.targetId, r.buffId, r.result);
}

void BattleMessage::ServerSpawnBullet(ByteArray& msg) {
    const BallisticRecord r = BallisticRecord::Read(msg);
    BattleProxy::BroadCastSpawnBullet(r.casterId, r.skillId, r.ballisticIndex, r.x, r.z);
}

void BattleMessage::ServerHateLine(ByteArray& msg) {
    const HateLineRecord r = HateLineRecord::Read(msg);
    BattleProxy::ServerHateLine(r.bossId, r.playerId);
}

void BattleMessage::ServerOnRotate(ByteArray& msg) {
    const RotateRecord r = RotateRecord::Read(msg);
    BattleProxy::BroadCastBulletRotate(r.bulletUid, r.startAngle, r.radius, r.speed);
}

void BattleMessage::InterrupSkill(ByteArray& msg) {
    const InterruptRecord r = InterruptRecord::Read(msg);
    BattleProxy::InterrupSkill(r.fromWho, r.skillOwner, r.skillId);
}

// The fraction of a centimetre is dropped, not rounded: 2.567 becomes 256 and -2.567 becomes -256.
std::int32_t BattleMessage::ToCentimetres(float metres) {
    const double cm = std::trunc(static_cast<double>(metres) * 100.0);
    // This test must come before the clamp: comparisons with NaN are false, so std::clamp would
    // return it unchanged, and converting NaN to an integer is undefined behaviour. Infinities
    // need no such test, since the clamp brings them to a limit.
    if (std::isnan(cm)) return 0;
    // The limits are doubles because a double holds both int32 bounds exactly, while a float would
    // round the upper one to 2147483648, which no longer fits. A position of 30,000,000 metres
    // gives 3,000,000,000 and is cut to 2147483647.
    constexpr double kLow = std::numeric_limits<std::int32_t>::min();
    constexpr double kHigh = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(cm, kLow, kHigh));
}

namespace {

// Both attack requests share this body and differ only in the command, so a change to the layout
// here changes both messages.
void SendAttack(int command, std::int32_t uid, std::int32_t skillid, std::int32_t x, std::int32_t z,
                std::int32_t posx, std::int32_t posz) {
    ByteArray msg(command);
    msg.WriteInt(uid).WriteInt(skillid).WriteInt(x).WriteInt(z).WriteInt(posx).WriteInt(posz);
    NetMgr::Instance().SendRequest(msg);
}

}  // namespace

void BattleMessage::RequestAttack(std::int32_t uid, std::int32_t skillid, std::int32_t x, std::int32_t z,
                                  std::int32_t posx, std::int32_t posz) {
    SendAttack(ProtocolIn::CMD_MAP_ATK, uid, skillid, x, z, posx, posz);
}

void BattleMessage::RequestPetAttack(std::int32_t uid, std::int32_t skillid, std::int32_t x, std::int32_t z,
                                     std::int32_t posx, std::int32_t posz) {
    SendAttack(ProtocolIn::CMD_MAP_HERO_ATK, uid, skillid, x, z, posx, posz);
}

// The fields follow the order of DirStartRecord without its leading id: the request does not say
// who is turning.
void BattleMessage::RequestStartChangeDir(float dir, float dirTarget, float speed, std::uint8_t type) {
    ByteArray msg(ProtocolIn::CMD_MAP_DIR_START);
    msg.WriteFloat(dir).WriteFloat(dirTarget).WriteFloat(speed).WriteByte(type);
    NetMgr::Instance().SendRequest(msg);
}

void BattleMessage::RequestEndChangeDir(float dir) {
    ByteArray msg(ProtocolIn::CMD_MAP_DIR_END);
    msg.WriteFloat(dir);
    NetMgr::Instance().SendRequest(msg);
}

// Has the same one-angle body as RequestEndChangeDir, so the command alone tells the two apart.
void BattleMessage::RequestPosChangeDir(float dir) {
    ByteArray msg(ProtocolIn::CMD_MAP_DIR_POS);
    msg.WriteFloat(dir);
    NetMgr::Instance().SendRequest(msg);
}

}  // namespace Message
