/*
 * Resolves a hearsay id to its table row and NPC at construction.
 */
#include "features/quests/rumor/RumorV2Svo.h"

#include "features/quests/records/HearsayPo.h"
#include "features/quests/rumor/RumorRows.h"

// Monster is initialised from *Po, so Po must stay declared before it in the class.
RumorV2Svo::RumorV2Svo(std::int32_t id)
    : Id(id), Po(&RumorRows::Hearsay(id)), Monster(RumorRows::Monster(*Po)) {}
