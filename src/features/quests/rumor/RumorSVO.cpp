/*
 * Resolves an id to its rows; Po must stay declared before Monster, whose initializer reads it.
 */
#include "features/quests/rumor/RumorSVO.h"

#include "features/quests/records/HearsayPo.h"
#include "features/quests/rumor/RumorRows.h"

RumorSVO::RumorSVO(std::int32_t id) : Id(id), Po(&RumorRows::Hearsay(id)), Monster(RumorRows::Monster(*Po)) {}

bool RumorSVO::IsAlive() const { return Record.IsStarted() && !Record.IsOutdated(); }
