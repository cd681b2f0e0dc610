#pragma once

#include <cstdint>
#include <vector>

#include "realm/quests/QuestDesk.h"

namespace realm {

// The fixture's chain of quest mini-game tasks (finish condition 791, fixtures/resources/normal/
// NewTask.xml): one task per game type 1 to 10 in type order, then one of type 11, which no client
// can play. A task's report (15004 with 791 and the task's own id, its para1) removes it and hands
// out the next; the last one is held until the role gives it up.
struct MiniGameChain {
    static constexpr std::int32_t kFirst = 45401;
    static constexpr std::int32_t kLast = 45411;
    static constexpr std::int32_t kGameCondition = 791;

    static const std::vector<QuestDesk::Task>& Tasks();
};

}  // namespace realm
