/*
 * Looks up the current facade on every send and forwards to it, so notifiers store no facade
 * pointer; without one, std::logic_error is thrown.
 */
#include "host/mvc/Notifier.h"

#include <stdexcept>

#include "host/mvc/Facade.h"

namespace host {

Facade& Notifier::GetFacade() {
    Facade* facade = Facade::Current();
    if (!facade) throw std::logic_error("no facade has been created");
    return *facade;
}

void Notifier::SendNotification(const std::string& name, std::any body,
                                std::optional<std::string> type) const {
    GetFacade().SendNotification(name, std::move(body), std::move(type));
}

}  // namespace host
