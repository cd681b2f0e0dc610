/*
 * Splits the members into two groups, sorts each on request and joins them into one list, marking
 * the shared records as it goes.
 */
#include "features/guild/model/GangMemberOrder.h"

#include <algorithm>

std::vector<GangMemberOrder::Member> GangMemberOrder::OnlineFirst(const std::vector<Member>& members,
                                                                  std::int64_t selfId, bool isPositionSort) {
    std::vector<Member> online;
    std::vector<Member> offline;
    online.reserve(members.size());
    for (const Member& member : members) {
        // Null records are dropped, so the result can be shorter than the input.
        if (!member) continue;
        (member->roleId == selfId || member->IsOnline() ? online : offline).push_back(member);
    }
    if (isPositionSort) {
        const auto higher = [](const Member& a, const Member& b) { return a->position > b->position; };
        // std::sort is not stable: members of equal position may change places.
        std::sort(online.begin(), online.end(), higher);
        std::sort(offline.begin(), offline.end(), higher);
    }
    online.insert(online.end(), offline.begin(), offline.end());
    // This writes to the caller's own records, since only the pointers were copied.
    for (std::size_t i = 0; i < online.size(); ++i) online[i]->isShowBack = i % 2 == 0;
    return online;
}
