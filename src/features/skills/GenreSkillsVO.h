#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/records/IdValueVO.h"

// The genre (school) state as the server last reported it.
struct GenreSkillsVO {
    // (genre skill id, level, breakthroughs made, progress of the running breakthrough).
    using SkillEntry = IdValueVO<std::int32_t, std::int32_t, std::int32_t, std::int32_t>;
    // (genre id, resets made of it).
    using ResetEntry = IdValueVO<std::int32_t, std::int32_t>;

    std::int32_t curGenreId = 0;
    std::int32_t allPoint = 0;
    std::int32_t exchangePoint = 0;
    std::int32_t totalExchangePoint = 0;
    std::optional<std::vector<ResetEntry>> resetTimes;
    std::optional<std::vector<SkillEntry>> curGenreSkillList;

    // A skill's level cap: its table's cap raised by one for each breakthrough made. Taken wide,
    // because the breakthroughs are the server's count and the sum must not wrap.
    static std::int64_t LevelCap(std::int32_t maxLv, std::int32_t breaks) {
        return std::int64_t{maxLv} + breaks;
    }

    // All points less those spent on the skills of that genre (level x cost per level).
    std::int32_t RemainPoint(std::int32_t genreId) const;
    const SkillEntry* GetSchoolSkillDataById(std::int32_t schoolSkillId) const;
    SkillEntry* GetSchoolSkillDataById(std::int32_t schoolSkillId);
    std::int32_t resetTimesByGenreId(std::int32_t genreId) const;
};
