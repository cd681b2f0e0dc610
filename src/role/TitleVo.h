#pragma once

#include <cstdint>
#include <string>

struct TitelPo;

// One owned title. `id` is the record id the server gave this copy; `titleId` the row of the
// title table.
struct TitleVo {
    std::int32_t id = 0;
    std::int64_t roleId = 0;
    std::int32_t titleId = 0;
    std::int32_t quality = 0;
    std::int32_t checkNew = 0;  // above 0 while the title is new
    std::int64_t createTime = 0;
    std::int64_t limitTime = 0;
    std::string titleName;
    std::int64_t power = 0;
    std::string dyncTitleName;  // the server-made name; only the single-title message fills it

    // The title table's row of `titleId`, or nullptr.
    const TitelPo* GetPO() const;

    // Gain conditions 7, 9 and 11 name the title by the server's text (the record's
    // dyncTitleName, or the row's descrip when only the row is known); the others by the row's name.
    static bool HasServerName(const TitelPo& row);
    static std::string GetTitleName(const TitelPo& row);
    static std::string GetTitleName(const TitelPo& row, const TitleVo& vo);
};
