// Experience across level-ups: what a gain of the experience balance counts when levels were
// crossed since the last update.

#include <unordered_set>

#include "core/data/StaticDataManager.h"
#include "core/records/NewLvConfigPo.h"
#include "host/log/Log.h"
#include "role/RoleInfoProxy.h"

std::int64_t RoleInfoProxy::getExpByLevel(std::int32_t lv) {
    if (const NewLvConfigPo* row = StaticDataManager::Instance().GetStaticData<NewLvConfigPo>(lv))
        return row->exp;
    host::Log::Warning("RoleInfoProxy: no level row " + std::to_string(lv) + "; its experience counts 0");
    return 0;
}

std::int64_t RoleInfoProxy::calExpChangeByLvl(std::int32_t lastLv, std::int32_t newLv, std::int64_t lastExp,
                                              std::int64_t curExp) {
    std::int64_t sum = 0;
    if (newLv > lastLv) {
        // The table's rows in range, not every level of it: a wild level from the server costs one
        // pass over the table. The first row of a level counts, as a lookup by id finds it.
        std::unordered_set<std::int32_t> counted;
        for (const NewLvConfigPo& row : StaticDataManager::Instance().GetStaticData<NewLvConfigPo>()) {
            if (row.id < lastLv || row.id >= newLv || !counted.insert(row.id).second) continue;
            sum += row.exp;
        }
        const std::int64_t levels = static_cast<std::int64_t>(newLv) - lastLv;
        if (static_cast<std::int64_t>(counted.size()) < levels)
            host::Log::Warning(
                "RoleInfoProxy: " + std::to_string(levels - static_cast<std::int64_t>(counted.size())) +
                " of the levels " + std::to_string(lastLv) + " to " + std::to_string(newLv - 1) +
                " have no level row; they count 0");
    }
    return curExp + sum - lastExp;
}
