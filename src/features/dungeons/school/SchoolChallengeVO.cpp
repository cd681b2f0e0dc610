#include "features/dungeons/school/SchoolChallengeVO.h"

std::int32_t SchoolChallengeVO::m_totalTime() const {
    std::int32_t total = 0;
    for (const ChallengeRoleInfo& role : m_currentGradeRoleInfo) total += role.finishTime;
    return total;
}

std::int32_t SchoolChallengeVO::m_currentPass() const {
    std::int32_t passed = 0;
    for (const ChallengeRoleInfo& role : m_currentGradeRoleInfo)
        if (role.finishTime != 0) ++passed;
    return passed;
}
