#pragma once

#include <cstdint>
#include <string>

#include "core/net/WireRecord.h"
#include "core/wire/ByteArray.h"

class CommandManager;

namespace Message {

// 19141 as the client asks: the recruit type (1 common, 2 super) and the count (1 or 10). A free
// recruit travels the same way; the server decides how it is paid.
struct RecruitRequestRecord {
#define RECRUIT_REQUEST_FIELDS(FIELD)      \
    FIELD(std::int32_t, type, wire::Int32) \
    FIELD(std::int32_t, count, wire::Int32)
    WIRE_FIELDS(RecruitRequestRecord, RECRUIT_REQUEST_FIELDS)
#undef RECRUIT_REQUEST_FIELDS
};

// 19141 as the server answers: the awards, "item|count" entries joined by ",".
struct RecruitAwardRecord {
#define RECRUIT_AWARD_FIELDS(FIELD) FIELD(std::string, award, wire::Text)
    WIRE_FIELDS(RecruitAwardRecord, RECRUIT_AWARD_FIELDS)
#undef RECRUIT_AWARD_FIELDS
};

// 19140: the free common recruits used, when the last free ones were made (server seconds, -1 none)
// and the recruit counter.
struct RecruitInfoRecord {
#define RECRUIT_INFO_FIELDS(FIELD)                      \
    FIELD(std::int32_t, commonFreeNum, wire::Varint)    \
    FIELD(std::int64_t, commonRecruitTime, wire::Int64) \
    FIELD(std::int64_t, superRecruitTime, wire::Int64)  \
    FIELD(std::int32_t, useCount, wire::Varint)
    WIRE_FIELDS(RecruitInfoRecord, RECRUIT_INFO_FIELDS)
#undef RECRUIT_INFO_FIELDS
};

// 17370: the opened scripture level, its grade level and the exp inside it.
struct TaiXuanInfoRecord {
#define TAIXUAN_INFO_FIELDS(FIELD)             \
    FIELD(std::int32_t, id, wire::Varint)      \
    FIELD(std::int32_t, gradeLv, wire::Varint) \
    FIELD(std::int32_t, exp, wire::Varint)
    WIRE_FIELDS(TaiXuanInfoRecord, TAIXUAN_INFO_FIELDS)
#undef TAIXUAN_INFO_FIELDS
};

// 17371: the level just opened.
struct TaiXuanUpRecord {
#define TAIXUAN_UP_FIELDS(FIELD) FIELD(std::int32_t, id, wire::Varint)
    WIRE_FIELDS(TaiXuanUpRecord, TAIXUAN_UP_FIELDS)
#undef TAIXUAN_UP_FIELDS
};

// 17372: the scripture level of another player in the scene.
struct OtherTaiXuanRecord {
#define OTHER_TAIXUAN_FIELDS(FIELD)          \
    FIELD(std::int64_t, roleId, wire::Int64) \
    FIELD(std::int32_t, id, wire::Varint)
    WIRE_FIELDS(OtherTaiXuanRecord, OTHER_TAIXUAN_FIELDS)
#undef OTHER_TAIXUAN_FIELDS
};

// Reads the recruitment and scripture messages into the recruit model. Each is read whole first, so
// a message cut short changes nothing.
class TovanRecruitMessage {
public:
    static void RegisterDecoders(CommandManager& table);

    static void OnResponseHeroRecruit(ByteArray& msg);      // 19141
    static void OnResponseHeroRecruitInfo(ByteArray& msg);  // 19140
    static void OnResponseTxUp(ByteArray& msg);             // 17371
    static void OnResponseTxInfo(ByteArray& msg);           // 17370
    static void OnResponseOtherTxInfo(ByteArray& msg);      // 17372
};

}  // namespace Message
