/*
 * Fills the object's own row, so no task table lookup is needed.
 */
#include "features/quests/model/SimulationTaskVO.h"

#include <utility>

SimulationTaskVO::SimulationTaskVO(std::int32_t id, std::string name, std::string desc) {
    po_.id = id;
    po_.name = std::move(name);
    po_.taskDesc = std::move(desc);
}
