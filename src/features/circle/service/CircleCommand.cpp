/*
 * Reads the current proxy and the notification's name and body when executed, and passes none of
 * them on.
 */
#include "features/circle/service/CircleCommand.h"

#include "features/circle/service/CircleProxy.h"

void CircleCommand::Execute(const host::Notification& notification) {
    [[maybe_unused]] const CircleProxy* proxy = CircleProxy::Current();
    [[maybe_unused]] const std::string& name = notification.Name();
    [[maybe_unused]] const std::any& body = notification.Body();
}
