/*
 * Answers skill and reset lookups and works out a genre's point balance from the last reported
 * lists, counting an absent list as empty.
 */
#include "features/skills/GenreSkillsVO.h"

#include <utility>
#include "core/data/StaticDataManager.h"

#include "core/records/SchoolSkillPo.h"

// With allPoint 100 and two skills of the genre at levels 10 and 5, costing 3 and 4 a level, 50
// points remain. A skill without a table row costs nothing.
std::int32_t GenreSkillsVO::RemainPoint(std::int32_t genreId) const {
    if (!curGenreSkillList) return 0;
    // Summed in 64 bits, since level times cost can exceed 32.
    std::int64_t spent = 0;
    for (const SkillEntry& entry : *curGenreSkillList) {
        const SchoolSkillPo* row = StaticDataManager::Instance().GetStaticData<SchoolSkillPo>(entry.id);
        if (row && row->type == genreId)
            spent += static_cast<std::int64_t>(entry.value1) * row->costSchoolPoint;
    }
    return static_cast<std::int32_t>(allPoint - spent);
}

const GenreSkillsVO::SkillEntry* GenreSkillsVO::GetSchoolSkillDataById(std::int32_t schoolSkillId) const {
    if (!curGenreSkillList) return nullptr;
    for (const SkillEntry& entry : *curGenreSkillList) {
        if (entry.id == schoolSkillId) return &entry;
    }
    return nullptr;
}

GenreSkillsVO::SkillEntry* GenreSkillsVO::GetSchoolSkillDataById(std::int32_t schoolSkillId) {
    return const_cast<SkillEntry*>(std::as_const(*this).GetSchoolSkillDataById(schoolSkillId));
}

std::int32_t GenreSkillsVO::resetTimesByGenreId(std::int32_t genreId) const {
    if (!resetTimes) return 0;
    for (const ResetEntry& entry : *resetTimes) {
        if (entry.id == genreId) return entry.value;
    }
    return 0;
}
