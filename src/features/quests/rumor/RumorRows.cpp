/*
 * Looks up the table rows behind a hearsay. A missing hearsay row is thrown to the caller, while a
 * missing NPC row gives a warning and null, which callers must check.
 */
#include "features/quests/rumor/RumorRows.h"

#include <set>
#include <stdexcept>
#include <string>

#include "core/data/StaticDataManager.h"
#include "core/records/NewMonsterPo.h"
#include "features/quests/records/HearsayPo.h"
#include "host/log/Log.h"

namespace RumorRows {

const HearsayPo& Hearsay(std::int32_t id) {
    const HearsayPo* po = StaticDataManager::Instance().GetStaticData<HearsayPo>(id);
    if (!po) throw std::runtime_error("hearsay " + std::to_string(id) + " has no row in the hearsay table");
    return *po;
}

const NewMonsterPo* Monster(const HearsayPo& po) {
    const NewMonsterPo* monster = StaticDataManager::Instance().GetStaticData<NewMonsterPo>(po.cwNpcId);
    if (!monster) {
        static std::set<std::int32_t> told;
        // The set is keyed by hearsay id, so two hearsays that point to the same absent NPC are
        // logged once each.
        if (told.insert(po.id).second)
            host::Log::Warning("hearsay " + std::to_string(po.id) + " points to NPC " +
                               std::to_string(po.cwNpcId) +
                               ", which the monster table lacks; its rows name nobody");
    }
    return monster;
}

}  // namespace RumorRows
