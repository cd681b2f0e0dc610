/*
 * Looks the notification's name up in a fixed table of names and StoveProxy methods and calls the
 * one that matches. Without a stove model, or for a name outside the table, nothing is sent.
 */
#include "features/items/stove/StoveCommand.h"

#include <string>

#include "core/constants/NotificationConstant.h"
#include "features/items/stove/StoveProxy.h"
#include "host/mvc/Notification.h"

void StoveCommand::Execute(const host::Notification& notification) {
    StoveProxy* stove = StoveProxy::Current();
    if (!stove) return;
    using N = NotificationConstant;
    struct Road {
        const char* name;
        void (StoveProxy::*send)();
    };
    static const Road kRoads[] = {
        {N::SEND_GET_STOVE_NEEDMATERAIL, &StoveProxy::SendGetStoveNeedmaterail},
        {N::SEND_RESET_OPEN_MATERIAL, &StoveProxy::SendResetOpenMaterial},
        {N::SEND_STOVE_ADDEXP, &StoveProxy::SendStoveExp},
        {N::SEND_OPEN_STOVE, &StoveProxy::SendOpenStove},
        {N::SEND_GETREALREAWARED, &StoveProxy::GetStoveReaward},
    };
    const std::string& name = notification.Name();
    // The name is a std::string, so this compares characters and not addresses; the first match
    // ends the search.
    for (const Road& road : kRoads)
        if (name == road.name) return (stove->*road.send)();
}
