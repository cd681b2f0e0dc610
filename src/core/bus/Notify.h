#pragma once

#include <any>
#include <optional>
#include <string>

#include "host/mvc/Facade.h"

// Sends a facade notification (not the subscription notifier of Notifier.h, whose namespace takes
// the shorter name) from code that is not a notifier itself: decoders, helpers, views.
//
// Policy when no facade exists yet: the notification is dropped. Nothing is queued for later and
// no facade is built on its account; the client builds its facade before it reads a message or
// opens a screen, so only tests and tools that run without one meet this. Returns whether a facade
// was there to deliver it.
inline bool NotifyFacade(const std::string& name, std::any body = {},
                         std::optional<std::string> type = std::nullopt) {
    host::Facade* facade = host::Facade::Current();
    if (facade == nullptr) return false;
    facade->SendNotification(name, std::move(body), std::move(type));
    return true;
}
