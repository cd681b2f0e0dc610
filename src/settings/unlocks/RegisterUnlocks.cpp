/*
 * Files the unlock views, proxy, decoders and mediators, and wires the isSystemOpen hook so that
 * its callers need not include SystemOpenProxy.
 */
#include "settings/unlocks/RegisterUnlocks.h"

#include "core/facade/ClassCatalog.h"
#include "core/facts/SharedFactsSeams.h"
#include "settings/unlocks/SystemOpenMessage.h"
#include "settings/unlocks/SystemOpenProxy.h"
#include "settings/unlocks/UnlockViews.h"
#include "settings/unlocks/pop/SystemOpenPopMediator.h"
#include "settings/unlocks/reward/SystemOpenMediator.h"

void RegisterUnlockClasses(ClassCatalog& catalog) {
    RegisterUnlockViews();
    catalog.AddProxy<SystemOpenProxy>();
    catalog.AddDecoders(&Message::SystemOpenMessage::RegisterDecoders);
    catalog.AddMediator<SystemOpenMediator>();
    catalog.AddMediator<SystemOpenPopMediator>();
    // The proxy is looked up on each call, so the answer is false while none is registered.
    SharedFactsSeams::Instance().isSystemOpen = [](std::int32_t systemId) {
        return SystemOpenProxy::GetSystemOpenState(systemId);
    };
}
