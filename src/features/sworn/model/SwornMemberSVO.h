#pragma once

#include <cstdint>

#include "features/team/model/TeamMemberSVO.h"

// A candidate or member of the sworn screens: a team member with its place in the seniority
// order (Selected once placed; a smaller SortIndex is elder, 100 for one not yet ordered).
class SwornMemberSVO : public TeamMemberSVO {
public:
    static constexpr std::int32_t kUnordered = 100;

    bool Selected = false;
    std::int32_t SortIndex = kUnordered;

    // From the friend record of that id, or from the player's own role record; otherwise
    // unchanged. Answers whether it found either.
    bool CopyFromFriendVO(std::int64_t id);
};
