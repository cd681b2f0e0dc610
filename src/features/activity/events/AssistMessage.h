/*
 * Describes the wire layout of the two assist messages and declares the decoders that read them.
 * Each field list is a macro naming a member's type, its name and its wire codec, which
 * WIRE_FIELDS takes to build the record; AssistMessage then reads a whole record before using its
 * members.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/net/WireRecord.h"

class ByteArray;
class CommandManager;

namespace Message {

namespace assist {

// One element of the list in AssistListRecord, so it has to be defined first. The two role ids are
// 64-bit and use wire::Int64; the 32-bit members use wire::Varint.
struct AssistEntry {
#define ASSIST_ENTRY_FIELDS(FIELD)                 \
    FIELD(std::int32_t, assistantId, wire::Varint) \
    FIELD(std::int64_t, roleId, wire::Int64)       \
    FIELD(std::int32_t, exp, wire::Varint)         \
    FIELD(std::int32_t, justExp, wire::Varint)     \
    FIELD(std::int64_t, targetRoleId, wire::Int64)
    WIRE_FIELDS(AssistEntry, ASSIST_ENTRY_FIELDS)
#undef ASSIST_ENTRY_FIELDS
};

// 11001: the player's assist records.
struct AssistListRecord {
#define ASSIST_LIST_FIELDS(FIELD) FIELD(std::vector<AssistEntry>, records, wire::VarintList<AssistEntry>)
    WIRE_FIELDS(AssistListRecord, ASSIST_LIST_FIELDS)
#undef ASSIST_LIST_FIELDS
};

// 11002: another player asks for help.
struct RequestRecord {
#define ASSIST_REQUEST_FIELDS(FIELD)               \
    FIELD(std::int64_t, targetRoleId, wire::Int64) \
    FIELD(std::int32_t, level, wire::Varint)       \
    FIELD(std::string, name, wire::Text)           \
    FIELD(std::int32_t, clan, wire::Varint)        \
    FIELD(std::int32_t, gender, wire::Varint)      \
    FIELD(std::int32_t, assistantId, wire::Varint)
    WIRE_FIELDS(RequestRecord, ASSIST_REQUEST_FIELDS)
#undef ASSIST_REQUEST_FIELDS
};

}  // namespace assist

// The assist records (11001) and the requests for help (11002).
class AssistMessage {
public:
    // Hands the table both decoders below, one per opcode.
    static void RegisterDecoders(CommandManager& table);
    static void getAssistList(ByteArray& msg);
    static void getRequestAssit(ByteArray& msg);
};

}  // namespace Message
