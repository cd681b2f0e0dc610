/*
 * Translates between combat messages and the game's calls in both directions. Incoming buff
 * changes run from the command table through the decoder into a record, which is then handed entry
 * by entry to the role model. Outgoing casts share one body layout and differ only in their
 * command. The order of reads and writes is the wire format, so neither may be rearranged.
 */
#include "combat/BattleMessage.h"

#include "core/net/CommandManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/net/ProtocolOut.h"
#include "core/wire/ByteArray.h"
#include "host/mvc/Facade.h"
#include "role/RoleInfoProxy.h"

namespace Message {

// The target and the count come first, then six varints per entry. A count of zero or below yields
// a record without entries.
ServerBuffRecord ServerBuffRecord::Read(ByteArray& msg) {
    ServerBuffRecord record;
    record.targetId = msg.ReadVarint32();
    const std::int16_t count = msg.ReadShort();
    // Each entry reads real bytes, so a count larger than the message fails at its end.
    for (std::int16_t i = 0; i < count; ++i) {
        ServerBuffRecord::Entry entry;
        entry.buffUid = msg.ReadVarint32();
        entry.bufftid = msg.ReadVarint32();
        entry.stack = msg.ReadVarint32();
        entry.param = msg.ReadVarint32();
        entry.leftTime = msg.ReadVarint32();
        entry.skillLv = msg.ReadVarint32();
        record.entries.push_back(entry);
    }
    return record;
}

void BattleMessage::RegisterDecoders(CommandManager& table) {
    table.Register(Opcode(ProtocolOut::CMD_MAP_BUFF), &BattleMessage::ServerOnBuff);
}

void BattleMessage::ServerOnBuff(ByteArray& msg) { OnServerBuff(ServerBuffRecord::Read(msg)); }

// Without a current facade or a role model the whole record is dropped, not kept for later. The
// target id goes along with each entry, so the role model learns whom the buff belongs to.
void BattleMessage::OnServerBuff(const ServerBuffRecord& record) {
    host::Facade* facade = host::Facade::Current();
    RoleInfoProxy* role = facade ? facade->RetrieveProxy<RoleInfoProxy>() : nullptr;
    if (role == nullptr) return;
    for (const ServerBuffRecord::Entry& e : record.entries)
        role->updateBuffFromServer(record.targetId, e.buffUid, e.bufftid, e.stack, e.param, e.leftTime,
                                   e.skillLv);
}

namespace {

// The body is six int32 values in parameter order, 24 bytes after the command if no more is added
// on sending.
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

}  // namespace Message
