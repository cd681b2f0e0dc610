#pragma once

#include <cstdint>
#include <string>

#include "core/net/WireRecord.h"

struct TitelPo;

// One owned title. `id` is the record id the server gave this copy; `titleId` the row of the
// title table; checkNew is above 0 while the title is new. The fields are in the title list's
// wire order (6110).
struct TitleVo {
#define TITLE_VO_FIELDS(FIELD)                   \
    FIELD(std::int32_t, id, wire::Varint)        \
    FIELD(std::int64_t, roleId, wire::Int64)     \
    FIELD(std::int32_t, titleId, wire::Varint)   \
    FIELD(std::int32_t, quality, wire::Varint)   \
    FIELD(std::int32_t, checkNew, wire::Varint)  \
    FIELD(std::int64_t, createTime, wire::Int64) \
    FIELD(std::int64_t, limitTime, wire::Int64)  \
    FIELD(std::string, titleName, wire::Text)    \
    FIELD(std::int64_t, power, wire::Int64)
    WIRE_FIELDS(TitleVo, TITLE_VO_FIELDS)
#undef TITLE_VO_FIELDS
    std::string dyncTitleName;  // the server-made name; only the single-title message fills it

    // The title table's row of `titleId`, or nullptr.
    const TitelPo* GetPO() const;

    // Gain conditions 7, 9 and 11 name the title by the server's text (the record's
    // dyncTitleName, or the row's descrip when only the row is known); the others by the row's name.
    static bool HasServerName(const TitelPo& row);
    static std::string GetTitleName(const TitelPo& row);
    static std::string GetTitleName(const TitelPo& row, const TitleVo& vo);
};
