#pragma once

#include <cstdint>
#include <vector>

#include "core/records/IdValueVO.h"

// The practice (cultivation) state: the level and its experience, the uses of experience by item
// and by resource points, the grades of the role level in the practice groups and the points put
// into the practice items.
struct TrainVO {
    using Pair = IdValueVO<std::int32_t, std::int32_t>;

    std::int32_t m_trainLevel = 0;
    std::int32_t m_trainExp = 0;
    std::int32_t m_expItemCount = 0;
    std::int32_t m_expPointCount = 0;
    std::int32_t m_expItemAllCount = 0;
    std::int32_t m_expPointAllCount = 0;
    std::int32_t m_firstTrainSkillsPoint = 0;
    std::int32_t m_secondTrainSkillsPoint = 0;
    std::int32_t m_firstTrainGrade = 0;
    std::int32_t m_secondTrainGrade = 0;
    std::int32_t m_thirdTrainGrade = 0;
    std::int32_t m_tranLevelGrade = 0;
    std::vector<Pair> curTrainSkillList;
    std::vector<Pair> resetTrainSkillList;
    std::vector<Pair> tempTrainSkillList;
    std::vector<Pair> firstTrainGradeList;
    std::vector<Pair> secondTrainGradeList;
    std::vector<Pair> thirdTrainGradeList;
    std::vector<std::int32_t> firstTrainLimit;
    std::vector<std::int32_t> secondTrainLimit;
    std::vector<std::int32_t> thirdTrainLimit;
    std::vector<std::int32_t> tranLevelLimit;

    // One practice point per level above 1, less those spent.
    std::int32_t remainPoint() const {
        std::int64_t spent = 0;
        for (const Pair& pair : curTrainSkillList) spent += pair.value;
        return static_cast<std::int32_t>(m_trainLevel - 1 - spent);
    }
    std::int32_t remainItemPoint() const { return m_expItemAllCount - m_expItemCount; }
    std::int32_t remainResourcePoint() const { return m_expPointAllCount - m_expPointCount; }
};
