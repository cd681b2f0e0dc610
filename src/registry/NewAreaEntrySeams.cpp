/*
 * Answers two HUD hooks from the current new-area model: one reads a flag, the other calls
 * CanDraw. Both say false while no model is up.
 */
#include "registry/NewAreaEntrySeams.h"

#include "features/welfare/newarea/NewAreaProxy.h"
#include "hud/entries/EntrysSeams.h"

void InstallNewAreaEntrySeams() {
    EntrysSeams& entries = EntrysSeams::Instance();
    entries.isInRechargeActivity = [] {
        const NewAreaProxy* events = NewAreaProxy::Current();
        return events && events->isInRechargeActivity;
    };
    entries.canDraw = [] {
        const NewAreaProxy* events = NewAreaProxy::Current();
        return events && events->CanDraw();
    };
}
