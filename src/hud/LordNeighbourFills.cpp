/*
 * Installs a requestBossData entry that looks up the lords model on each call and does nothing
 * without one.
 */
#include "hud/LordNeighbourFills.h"

#include "features/activity/QOVActivitypanelBossViewProxy.h"
#include "hud/entries/EntrysNeighbours.h"

void FillHudLordNeighbours() {
    EntrysNeighbours::Instance().requestBossData = [](std::int32_t type) {
        if (QOVActivitypanelBossViewProxy* bosses = QOVActivitypanelBossViewProxy::Current())
            bosses->RequestBossData(type);
    };
}
