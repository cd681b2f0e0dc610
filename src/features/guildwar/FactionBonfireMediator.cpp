/*
 * Answers the FACTION_BONFIRE_START notification by handing the request to the current proxy,
 * which makes the guild and level checks; without a proxy nothing happens.
 */
#include "features/guildwar/FactionBonfireMediator.h"

#include "core/constants/NotificationConstant.h"
#include "features/guildwar/FactionBonfireProxy.h"

FactionBonfireMediator::FactionBonfireMediator() : TableMediator(kRegisteredName) {}

host::InterestTable<FactionBonfireMediator> FactionBonfireMediator::Interests() {
    return {{NotificationConstant::FACTION_BONFIRE_START, &FactionBonfireMediator::OnStart}};
}

void FactionBonfireMediator::OnStart() {
    if (FactionBonfireProxy* bonfire = FactionBonfireProxy::Current()) bonfire->SendToOpenBonFire();
}
