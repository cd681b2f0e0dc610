#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/net/WireRecord.h"

class ByteArray;
class CommandManager;

namespace Message {

// What 23100 carries after its flag when the player is married.
struct PersonalMarryBody {
#define PERSONAL_MARRY_BODY_FIELDS(FIELD)       \
    FIELD(std::int64_t, loverId, wire::Int64)   \
    FIELD(std::string, loverName, wire::Text)   \
    FIELD(std::int32_t, step, wire::Int32)      \
    FIELD(std::string, vows, wire::Text)        \
    FIELD(std::int64_t, time, wire::Int64)      \
    FIELD(std::string, giftRecord, wire::Text)  \
    FIELD(std::int32_t, loverClan, wire::Int32) \
    FIELD(std::int32_t, paraded, wire::Varint)
    WIRE_FIELDS(PersonalMarryBody, PERSONAL_MARRY_BODY_FIELDS)
#undef PERSONAL_MARRY_BODY_FIELDS
};

// A bool, then the body only when it is true.
struct MarriedBody {
    using Value = std::optional<PersonalMarryBody>;
    static constexpr std::size_t kMinBytes = 1;
    static Value Read(ByteArray& in);
    static void Write(ByteArray& out, const Value& value);
};

// 23100: the player's marriage record.
struct PersonalMarryRecord {
#define PERSONAL_MARRY_FIELDS(FIELD) FIELD(std::optional<PersonalMarryBody>, marriage, MarriedBody)
    WIRE_FIELDS(PersonalMarryRecord, PERSONAL_MARRY_FIELDS)
#undef PERSONAL_MARRY_FIELDS
};

// One int32: the requests 23108, 23109, 23112 and 23202.
struct MarryIntRecord {
#define MARRY_INT_FIELDS(FIELD) FIELD(std::int32_t, value, wire::Int32)
    WIRE_FIELDS(MarryIntRecord, MARRY_INT_FIELDS)
#undef MARRY_INT_FIELDS
};

// 23108: the divorce result (1 success, 2 failure) and its type (1 agreed, 2 forced).
struct MarryDivorceRecord {
#define MARRY_DIVORCE_FIELDS(FIELD)          \
    FIELD(std::int32_t, sucess, wire::Int32) \
    FIELD(std::int32_t, type, wire::Int32)
    WIRE_FIELDS(MarryDivorceRecord, MARRY_DIVORCE_FIELDS)
#undef MARRY_DIVORCE_FIELDS
};

// 23109: one side's divorce answer.
struct MarryDivorceAgreeRecord {
#define MARRY_DIVORCE_AGREE_FIELDS(FIELD)    \
    FIELD(std::int64_t, roleId, wire::Int64) \
    FIELD(std::int32_t, isAgree, wire::Int32)
    WIRE_FIELDS(MarryDivorceAgreeRecord, MARRY_DIVORCE_AGREE_FIELDS)
#undef MARRY_DIVORCE_AGREE_FIELDS
};

// 23200 (the couple-task step) and 23207 (the marriage dungeon's score).
struct MarryVarintRecord {
#define MARRY_VARINT_FIELDS(FIELD) FIELD(std::int32_t, value, wire::Varint)
    WIRE_FIELDS(MarryVarintRecord, MARRY_VARINT_FIELDS)
#undef MARRY_VARINT_FIELDS
};

// 23202: one spouse's couple-task answer.
struct MarryTaskSureRecord {
#define MARRY_TASK_SURE_FIELDS(FIELD)        \
    FIELD(std::int64_t, roleId, wire::Int64) \
    FIELD(std::int32_t, agree, wire::Varint)
    WIRE_FIELDS(MarryTaskSureRecord, MARRY_TASK_SURE_FIELDS)
#undef MARRY_TASK_SURE_FIELDS
};

// 23203: a ring of the couple task finished by that role.
struct MarryTaskFinishRecord {
#define MARRY_TASK_FINISH_FIELDS(FIELD)  \
    FIELD(std::string, name, wire::Text) \
    FIELD(std::int32_t, round, wire::Varint)
    WIRE_FIELDS(MarryTaskFinishRecord, MARRY_TASK_FINISH_FIELDS)
#undef MARRY_TASK_FINISH_FIELDS
};

// 23204: the spouses' distance during the couple task.
struct MarryTaskDistanceRecord {
#define MARRY_TASK_DISTANCE_FIELDS(FIELD)       \
    FIELD(std::int32_t, distance, wire::Varint) \
    FIELD(std::int64_t, id1, wire::Int64)       \
    FIELD(std::int64_t, id2, wire::Int64)
    WIRE_FIELDS(MarryTaskDistanceRecord, MARRY_TASK_DISTANCE_FIELDS)
#undef MARRY_TASK_DISTANCE_FIELDS
};

// The decoders of the marriage record, divorce and the couple task.
class MarryMessage {
public:
    static void RegisterDecoders(CommandManager& table);

    static void PersonalMarryMessage(ByteArray& msg);
    static void MarryDivorce(ByteArray& msg);
    static void MarryDivorceAgree(ByteArray& msg);
    static void MarryTaskInfo(ByteArray& msg);
    static void MarryOpenSureView(ByteArray& msg);
    static void MarryTaskSure(ByteArray& msg);
    static void MarryTaskFinish(ByteArray& msg);
    static void MarryTaskDistance(ByteArray& msg);
    static void MarryEnter(ByteArray& msg);
    static void ShowMarryRaidScore(ByteArray& msg);
};

}  // namespace Message
