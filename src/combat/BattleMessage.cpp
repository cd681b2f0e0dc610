#include "combat/BattleMessage.h"

#include "core/net/CommandManager.h"
#include "core/net/ProtocolOut.h"
#include "core/wire/ByteArray.h"
#include "host/mvc/Facade.h"
#include "role/RoleInfoProxy.h"

namespace Message {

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

void BattleMessage::OnServerBuff(const ServerBuffRecord& record) {
    host::Facade* facade = host::Facade::Current();
    RoleInfoProxy* role = facade ? facade->RetrieveProxy<RoleInfoProxy>() : nullptr;
    if (role == nullptr) return;
    for (const ServerBuffRecord::Entry& e : record.entries)
        role->updateBuffFromServer(record.targetId, e.buffUid, e.bufftid, e.stack, e.param, e.leftTime,
                                   e.skillLv);
}

}  // namespace Message
