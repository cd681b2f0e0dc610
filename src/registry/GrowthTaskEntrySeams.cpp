/*
 * Hooks two questions of the HUD's growth-task entry to the growth-task model, which each lambda
 * looks up afresh when called.
 */
#include "registry/GrowthTaskEntrySeams.h"

#include <cstdint>

#include "features/temperament/guides/tasks/ChengZhangProxy.h"
#include "hud/entries/EntrysSeams.h"

void InstallGrowthTaskEntrySeams() {
    EntrysSeams& entries = EntrysSeams::Instance();
    entries.growTaskLeftTime = []() -> std::int64_t {
        const ChengZhangProxy* tasks = ChengZhangProxy::Current();
        // With no model up, the time left reads 0.
        return tasks ? tasks->getLeftTime() : 0;
    };
    entries.growTaskRedPoint = [] {
        if (ChengZhangProxy* tasks = ChengZhangProxy::Current()) tasks->isHaveRedPoint();
    };
}
