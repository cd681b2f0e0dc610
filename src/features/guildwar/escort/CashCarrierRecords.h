#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/net/WireRecord.h"
#include "core/wire/ByteArray.h"

// The escort's messages on the wire.
namespace Message::escort {

// 29020: the application's result, and when it is 1 the guild's current cart and funds.
struct ApplyDartRecord {
    std::int32_t result = 0;
    std::int32_t carrierId = 0;
    std::int64_t guildMoney = 0;

    static ApplyDartRecord Read(ByteArray& in) {
        ApplyDartRecord record;
        record.result = in.ReadVarint32();
        if (record.result != 1) return record;
        record.carrierId = in.ReadVarint32();
        record.guildMoney = in.ReadLong();
        return record;
    }
    void Write(ByteArray& out) const {
        out.WriteRawVarint32(static_cast<std::uint32_t>(result));
        if (result != 1) return;
        out.WriteRawVarint32(static_cast<std::uint32_t>(carrierId));
        out.WriteLong(guildMoney);
    }
};

// 29021: the cart after the upgrade and the funds left.
struct UpgradeDartRecord {
#define ESCORT_UPGRADE_FIELDS(FIELD)             \
    FIELD(std::int32_t, carrierId, wire::Varint) \
    FIELD(std::int64_t, guildMoney, wire::Int64)
    WIRE_FIELDS(UpgradeDartRecord, ESCORT_UPGRADE_FIELDS)
#undef ESCORT_UPGRADE_FIELDS
};

// 29022: the start's result, and when it is 1 the scene the cart runs in.
struct DartStartRecord {
    std::int32_t result = 0;
    std::int32_t dropped1 = 0;
    std::int32_t scene = 0;

    static DartStartRecord Read(ByteArray& in) {
        DartStartRecord record;
        record.result = in.ReadShort();
        if (record.result != 1) return record;
        record.dropped1 = in.ReadVarint32();
        record.scene = in.ReadVarint32();
        return record;
    }
    void Write(ByteArray& out) const {
        out.WriteShort(static_cast<std::int16_t>(result));
        if (result != 1) return;
        out.WriteRawVarint32(static_cast<std::uint32_t>(dropped1));
        out.WriteRawVarint32(static_cast<std::uint32_t>(scene));
    }
};

// 29023: where the guild's cart is, "x,y,z" in hundredths of a unit.
struct DartTraceRecord {
#define ESCORT_TRACE_FIELDS(FIELD)            \
    FIELD(std::int32_t, unitId, wire::Varint) \
    FIELD(std::string, position, wire::Text)
    WIRE_FIELDS(DartTraceRecord, ESCORT_TRACE_FIELDS)
#undef ESCORT_TRACE_FIELDS
};

// 29024: a guild started a run.
struct DartBroadcastRecord {
#define ESCORT_BROADCAST_FIELDS(FIELD)           \
    FIELD(std::int32_t, camp, wire::Varint)      \
    FIELD(std::string, guildName, wire::Text)    \
    FIELD(std::int32_t, carrierId, wire::Varint) \
    FIELD(std::int32_t, scene, wire::Varint)
    WIRE_FIELDS(DartBroadcastRecord, ESCORT_BROADCAST_FIELDS)
#undef ESCORT_BROADCAST_FIELDS
};

// 29025: the run's outcome, 1 arrived.
struct DartSuccessRecord {
#define ESCORT_SUCCESS_FIELDS(FIELD) FIELD(std::int32_t, outcome, wire::Varint)
    WIRE_FIELDS(DartSuccessRecord, ESCORT_SUCCESS_FIELDS)
#undef ESCORT_SUCCESS_FIELDS
};

// 29026: the prefix a cart's head bar shows before its name.
struct DartChangeNameRecord {
#define ESCORT_NAME_FIELDS(FIELD)                  \
    FIELD(std::int32_t, characterId, wire::Varint) \
    FIELD(std::string, prefix, wire::Text)
    WIRE_FIELDS(DartChangeNameRecord, ESCORT_NAME_FIELDS)
#undef ESCORT_NAME_FIELDS
};

}  // namespace Message::escort
