#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/net/WireRecord.h"

// One opponent of the school challenge: the dungeon to enter, the player's finish time (0 while
// not beaten), and the opponent's role, school and name.
struct ChallengeRoleInfo {
#define CHALLENGE_ROLE_INFO_FIELDS(FIELD)        \
    FIELD(std::int32_t, raidId, wire::Varint)     \
    FIELD(std::int32_t, finishTime, wire::Varint) \
    FIELD(std::int64_t, roleId, wire::Int64)      \
    FIELD(std::int32_t, clan, wire::Varint)       \
    FIELD(std::string, name, wire::Text)
    WIRE_FIELDS(ChallengeRoleInfo, CHALLENGE_ROLE_INFO_FIELDS)
#undef CHALLENGE_ROLE_INFO_FIELDS
};

// One grade of the school challenge: 3 the chiefs, 2 the teachers, 1 the grand master.
struct SchoolChallengeVO {
    std::int32_t m_challengeGrade = 0;
    // Opponents to beat for the grade.
    std::int32_t m_passSum = 0;
    std::vector<ChallengeRoleInfo> m_currentGradeRoleInfo;
    // The treasure boxes taken ("0", "1", "2" joined by ","); the chiefs' grade only.
    std::string m_reward;

    std::int32_t m_totalTime() const;
    std::int32_t m_currentPass() const;
};
