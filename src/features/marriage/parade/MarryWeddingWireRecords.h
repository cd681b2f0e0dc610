/*
 * Describes the layout of the wedding and parade messages that MarryWeddingMessage decodes. Each
 * record lists its fields once in a macro, as type, name and wire codec, and WIRE_FIELDS builds
 * the record from that list. The rows follow the order of the message, so moving one or changing
 * its codec shifts everything read after it. Each list macro is undefined right after use, which
 * keeps its name out of including files.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/net/WireRecord.h"

namespace marriage {

// 23101: one running wedding of the list.
struct WeddingEntryRecord {
// Clan and level stand before the name here and use Int32, unlike ParadeRecord, so the two layouts
// cannot share a field list.
#define MARRY_WEDDING_ENTRY_FIELDS(FIELD)          \
    FIELD(std::int32_t, weddingId, wire::Int32)    \
    FIELD(std::int64_t, husbandId, wire::Int64)    \
    FIELD(std::int32_t, husbandClan, wire::Int32)  \
    FIELD(std::int32_t, husbandLevel, wire::Int32) \
    FIELD(std::string, husbandName, wire::Text)    \
    FIELD(std::int64_t, wifeId, wire::Int64)       \
    FIELD(std::int32_t, wifeClan, wire::Int32)     \
    FIELD(std::int32_t, wifeLevel, wire::Int32)    \
    FIELD(std::string, wifeName, wire::Text)
    WIRE_FIELDS(WeddingEntryRecord, MARRY_WEDDING_ENTRY_FIELDS)
#undef MARRY_WEDDING_ENTRY_FIELDS
};

using WeddingEntries = wire::Int32List<WeddingEntryRecord>;

// WeddingEntries is the codec for the whole vector; the field itself is an ordinary std::vector.
struct WeddingListRecord {
#define MARRY_WEDDING_LIST_FIELDS(FIELD) FIELD(std::vector<WeddingEntryRecord>, weddings, WeddingEntries)
    WIRE_FIELDS(WeddingListRecord, MARRY_WEDDING_LIST_FIELDS)
#undef MARRY_WEDDING_LIST_FIELDS
};

// The parade's couple and start, as 23210, 23213 and 23216 carry it.
struct ParadeRecord {
// The name comes before the clan, and the clan is a Varint, while the ids and the start time are
// Int64.
#define MARRY_PARADE_FIELDS(FIELD)                 \
    FIELD(std::int64_t, husband, wire::Int64)      \
    FIELD(std::string, husbandName, wire::Text)    \
    FIELD(std::int32_t, husbandClan, wire::Varint) \
    FIELD(std::int64_t, wife, wire::Int64)         \
    FIELD(std::string, wifeName, wire::Text)       \
    FIELD(std::int32_t, wifeClan, wire::Varint)    \
    FIELD(std::int64_t, startTime, wire::Int64)
    WIRE_FIELDS(ParadeRecord, MARRY_PARADE_FIELDS)
#undef MARRY_PARADE_FIELDS
};

// 23212: one side's answer to the parade dialog.
struct ParadeConfirmRecord {
// An agree of 0 is a refusal.
#define MARRY_PARADE_CONFIRM_FIELDS(FIELD)   \
    FIELD(std::int64_t, roleId, wire::Int64) \
    FIELD(std::int32_t, agree, wire::Varint)
    WIRE_FIELDS(ParadeConfirmRecord, MARRY_PARADE_CONFIRM_FIELDS)
#undef MARRY_PARADE_CONFIRM_FIELDS
};

// 23214: the couple whose parade ended.
struct ParadeEndRecord {
#define MARRY_PARADE_END_FIELDS(FIELD)        \
    FIELD(std::int64_t, husband, wire::Int64) \
    FIELD(std::int64_t, wife, wire::Int64)
    WIRE_FIELDS(ParadeEndRecord, MARRY_PARADE_END_FIELDS)
#undef MARRY_PARADE_END_FIELDS
};

// 23216: where the parade is now (the route's integer units), then the parade.
struct ParadeNowRecord {
// The nested ParadeRecord serves as its own codec and comes last, after the map uid and position.
#define MARRY_PARADE_NOW_FIELDS(FIELD)        \
    FIELD(std::int32_t, mapUid, wire::Varint) \
    FIELD(std::int32_t, x, wire::Varint)      \
    FIELD(std::int32_t, y, wire::Varint)      \
    FIELD(std::int32_t, z, wire::Varint)      \
    FIELD(ParadeRecord, parade, ParadeRecord)
    WIRE_FIELDS(ParadeNowRecord, MARRY_PARADE_NOW_FIELDS)
#undef MARRY_PARADE_NOW_FIELDS
};

// 23217: the names the horn announces.
struct ParadeNoticeRecord {
#define MARRY_PARADE_NOTICE_FIELDS(FIELD)       \
    FIELD(std::string, husbandName, wire::Text) \
    FIELD(std::string, wifeName, wire::Text)
    WIRE_FIELDS(ParadeNoticeRecord, MARRY_PARADE_NOTICE_FIELDS)
#undef MARRY_PARADE_NOTICE_FIELDS
};

// 23218: the parade position the groom or bride asked for.
struct ParadePointRecord {
// Carries no map uid; the proxy supplies the one stored from 23216.
#define MARRY_PARADE_POINT_FIELDS(FIELD) \
    FIELD(std::int32_t, x, wire::Varint) \
    FIELD(std::int32_t, y, wire::Varint) \
    FIELD(std::int32_t, z, wire::Varint)
    WIRE_FIELDS(ParadePointRecord, MARRY_PARADE_POINT_FIELDS)
#undef MARRY_PARADE_POINT_FIELDS
};

}  // namespace marriage
