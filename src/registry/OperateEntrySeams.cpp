/*
 * Reports the events model's isInOperateActivity flag to the HUD, or false while no model is up.
 */
#include "registry/OperateEntrySeams.h"

#include "features/shops/operate/OperateProxy.h"
#include "hud/entries/EntrysSeams.h"

void InstallOperateEntrySeams() {
    EntrysSeams::Instance().isInOperateActivity = [] {
        const OperateProxy* events = OperateProxy::Current();
        return events && events->isInOperateActivity;
    };
}
