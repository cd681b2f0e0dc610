#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "features/guild/model/GangMemberVO.h"

// The order in which the member lists show the guild: a new list of the same records, the online
// members first (the player's own record among them whatever its times say), then the offline
// ones; with the position sort each group runs from the highest position down. The rows alternate
// their background from the first.
struct GangMemberOrder {
    using Member = std::shared_ptr<GangMemberVO>;
    static std::vector<Member> OnlineFirst(const std::vector<Member>& members, std::int64_t selfId,
                                           bool isPositionSort);
};
