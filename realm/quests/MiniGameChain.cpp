/*
 * Builds the chain once, on first use: rows 45401 to 45411, each leading to the next id and the
 * last to 0.
 */
#include "realm/quests/MiniGameChain.h"

namespace realm {

const std::vector<QuestDesk::Task>& MiniGameChain::Tasks() {
    static const std::vector<QuestDesk::Task> chain = [] {
        std::vector<QuestDesk::Task> tasks;
        for (std::int32_t id = kFirst; id <= kLast; ++id)
            tasks.push_back({id, 1, 0, kGameCondition, id, id < kLast ? id + 1 : 0});
        return tasks;
    }();
    return chain;
}

}  // namespace realm
