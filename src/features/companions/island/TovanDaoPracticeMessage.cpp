/*
 * Turns the three practice messages into calls on TovanDaoPracticeProxy. RegisterDecoders binds
 * the opcodes; each handler reads a wire record, looks up the current proxy and converts the
 * record into the proxy's own types. The wire records therefore stay private to the decoding, and
 * the model does not depend on them. A message that arrives while there is no proxy is read and
 * dropped.
 */
#include "features/companions/island/TovanDaoPracticeMessage.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/net/CommandManager.h"
#include "core/net/Opcode.h"
#include "core/net/ProtocolOut.h"
#include "core/net/WireRecord.h"
#include "features/companions/island/TovanDaoPracticeProxy.h"

namespace island {

// One chamber of 17350.
struct ChamberRecord {
// Also read on its own for 17351, whose body is one chamber and point pair, so a change to these
// fields changes both messages.
#define ISLAND_CHAMBER_FIELDS(FIELD)                  \
    FIELD(std::int32_t, knightIslandId, wire::Varint) \
    FIELD(std::int32_t, pointId, wire::Varint)
    WIRE_FIELDS(ChamberRecord, ISLAND_CHAMBER_FIELDS)
#undef ISLAND_CHAMBER_FIELDS
};

// 17350: the chambers whose point changed, the draw count and whether one was just unlocked.
struct PracticeInfoRecord {
// The flag is a byte kept in an integer; GetTovanDaoInfo treats 1 alone as true, and another value
// counts as not unlocked.
#define ISLAND_PRACTICE_INFO_FIELDS(FIELD)                                      \
    FIELD(std::vector<ChamberRecord>, chambers, wire::Int16List<ChamberRecord>) \
    FIELD(std::int32_t, drawCount, wire::Varint)                                \
    FIELD(std::int32_t, unlocked, wire::Byte)
    WIRE_FIELDS(PracticeInfoRecord, ISLAND_PRACTICE_INFO_FIELDS)
#undef ISLAND_PRACTICE_INFO_FIELDS
};

// One jackpot winner of 17352.
struct WinnerRecord {
#define ISLAND_WINNER_FIELDS(FIELD)                   \
    FIELD(std::string, roleName, wire::Text)          \
    FIELD(std::int32_t, num, wire::Varint)            \
    FIELD(std::int32_t, knightIslandId, wire::Varint) \
    FIELD(std::int32_t, sec, wire::Varint)
    WIRE_FIELDS(WinnerRecord, ISLAND_WINNER_FIELDS)
#undef ISLAND_WINNER_FIELDS
};

// 17352.
struct JackpotRecord {
#define ISLAND_JACKPOT_FIELDS(FIELD)                                         \
    FIELD(std::vector<WinnerRecord>, winners, wire::Int16List<WinnerRecord>) \
    FIELD(std::int32_t, pool, wire::Varint)
    WIRE_FIELDS(JackpotRecord, ISLAND_JACKPOT_FIELDS)
#undef ISLAND_JACKPOT_FIELDS
};

}  // namespace island

namespace Message {

void TovanDaoPracticeMessage::RegisterDecoders(CommandManager& table) {
    using P = ProtocolOut;
    table.Register(Opcode(P::CMD_KNIGHT_ISLAND_PRE), &TovanDaoPracticeMessage::GetTovanDaoInfo);
    table.Register(Opcode(P::CMD_KNIGHT_ISLAND_DRAW), &TovanDaoPracticeMessage::GetPracticeResult);
    table.Register(Opcode(P::CMD_KNIGHT_ISLAND_GOLDPOOL), &TovanDaoPracticeMessage::GetJackpotInfo);
}

void TovanDaoPracticeMessage::GetTovanDaoInfo(ByteArray& msg) {
    const island::PracticeInfoRecord record = island::PracticeInfoRecord::Read(msg);
    TovanDaoPracticeProxy* proxy = TovanDaoPracticeProxy::Current();
    if (!proxy) return;
    // The entries are copied in message order, which matters: the proxy names the last one in its
    // unlock tip.
    std::vector<TovanDaoPracticeProxy::ChamberEntry> entries;
    entries.reserve(record.chambers.size());
    for (const island::ChamberRecord& chamber : record.chambers)
        entries.push_back({chamber.knightIslandId, chamber.pointId});
    proxy->ResponseTovanDaoInfo(entries, record.drawCount, record.unlocked == 1);
}

void TovanDaoPracticeMessage::GetPracticeResult(ByteArray& msg) {
    // The pair is the drawn chamber and the point it reached; the proxy announces it and leaves
    // the stored marker alone.
    const island::ChamberRecord record = island::ChamberRecord::Read(msg);
    if (TovanDaoPracticeProxy* proxy = TovanDaoPracticeProxy::Current())
        proxy->ResponsePracticeResult(record.knightIslandId, record.pointId);
}

void TovanDaoPracticeMessage::GetJackpotInfo(ByteArray& msg) {
    // Not const, unlike the other records here, because the winners' names are moved out of it
    // below; record.winners must not be read for names afterwards.
    island::JackpotRecord record = island::JackpotRecord::Read(msg);
    TovanDaoPracticeProxy* proxy = TovanDaoPracticeProxy::Current();
    if (!proxy) return;
    std::vector<ReceiveVO> winners;
    winners.reserve(record.winners.size());
    // The braces fill ReceiveVO by position, so num, knightIslandId and sec must keep the order
    // that struct declares; all three are integers and a mix-up would compile.
    for (island::WinnerRecord& winner : record.winners)
        winners.push_back({std::move(winner.roleName), winner.num, winner.knightIslandId, winner.sec});
    // The pool is a plain integer and is still intact after the names were moved out.
    proxy->ResponseJackpotInfo(std::move(winners), record.pool);
}

}  // namespace Message
