#include "features/dungeons/school/SchoolChallengeVO.h"

#include <algorithm>
#include <limits>

std::int32_t SchoolChallengeVO::m_totalTime() const {
    // Summed wide and held to the int32 range: times from the wire cannot overflow the total.
    std::int64_t total = 0;
    for (const ChallengeRoleInfo& role : m_currentGradeRoleInfo) total += role.finishTime;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(total, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

std::int32_t SchoolChallengeVO::m_currentPass() const {
    std::int32_t passed = 0;
    for (const ChallengeRoleInfo& role : m_currentGradeRoleInfo)
        if (role.finishTime != 0) ++passed;
    return passed;
}
