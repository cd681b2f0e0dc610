/*
 * Decodes the three island unlock messages and passes their values to TovanDaoProxy.
 * RegisterDecoders ties each opcode to one static handler, which reads its record from the bytes
 * and then calls the matching method of the current proxy. Nothing is kept here between messages,
 * so the handlers do not depend on one another.
 */
#include "features/companions/island/TovanDaoMessage.h"

#include <cstdint>

#include "core/net/CommandManager.h"
#include "core/net/Opcode.h"
#include "core/net/ProtocolOut.h"
#include "core/net/WireRecord.h"
#include "features/companions/island/TovanDaoProxy.h"

namespace island {

// 19530: the highest unlocked chamber and the one open to challenge.
struct UnlockInfoRecord {
// Both fields are 32-bit integers, so swapping them, here or in the call to OnResponseUnLockInfo,
// would still compile.
#define ISLAND_UNLOCK_INFO_FIELDS(FIELD)      \
    FIELD(std::int32_t, unlock, wire::Varint) \
    FIELD(std::int32_t, canunlock, wire::Varint)
    WIRE_FIELDS(UnlockInfoRecord, ISLAND_UNLOCK_INFO_FIELDS)
#undef ISLAND_UNLOCK_INFO_FIELDS
};

// 19531 (a chamber won) and 19532 (the open challenge moved): one chamber id.
struct ChamberIdRecord {
// One record serves two messages; the opcode alone decides whether the id means a won chamber or
// the open challenge.
#define ISLAND_CHAMBER_ID_FIELDS(FIELD) FIELD(std::int32_t, id, wire::Varint)
    WIRE_FIELDS(ChamberIdRecord, ISLAND_CHAMBER_ID_FIELDS)
#undef ISLAND_CHAMBER_ID_FIELDS
};

}  // namespace island

namespace Message {

void TovanDaoMessage::RegisterDecoders(CommandManager& table) {
    using P = ProtocolOut;
    table.Register(Opcode(P::CMD_KNIGHT_ISLAND_SEND_UNLOCKINFO), &TovanDaoMessage::OnResponseSendUnLockinfo);
    table.Register(Opcode(P::CMD_KNIGHT_ISLAND_SEND_UNLOCKED), &TovanDaoMessage::OnResponseUnLock);
    table.Register(Opcode(P::CMD_KNIGHT_ISLAND_SEND_CANUNLOCK), &TovanDaoMessage::OnResponseCanLock);
}

void TovanDaoMessage::OnResponseSendUnLockinfo(ByteArray& msg) {
    const island::UnlockInfoRecord record = island::UnlockInfoRecord::Read(msg);
    // The proxy is looked up for each message and may be null; the values already read are then
    // dropped.
    if (TovanDaoProxy* proxy = TovanDaoProxy::Current())
        proxy->OnResponseUnLockInfo(record.unlock, record.canunlock);
}

void TovanDaoMessage::OnResponseUnLock(ByteArray& msg) {
    const island::ChamberIdRecord record = island::ChamberIdRecord::Read(msg);
    if (TovanDaoProxy* proxy = TovanDaoProxy::Current()) proxy->OnResponseUnLock(record.id);
}

void TovanDaoMessage::OnResponseCanLock(ByteArray& msg) {
    const island::ChamberIdRecord record = island::ChamberIdRecord::Read(msg);
    if (TovanDaoProxy* proxy = TovanDaoProxy::Current()) proxy->OnResponseCanLock(record.id);
}

}  // namespace Message
