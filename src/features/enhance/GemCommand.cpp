/*
 * Checks the body of a gem notification and hands it to the sender in GemProxy that fits its name.
 * Without a registered proxy, nothing is sent or logged.
 */
#include "features/enhance/GemCommand.h"

#include <optional>

#include "core/constants/NotificationConstant.h"
#include "features/enhance/EnhanceBodies.h"
#include "features/enhance/GemProxy.h"
#include "host/log/Log.h"
#include "host/mvc/Notification.h"

using N = NotificationConstant;

void GemCommand::Execute(const host::Notification& notification) {
    GemProxy* gems = GemProxy::Current();
    if (!gems) return;
    const std::string& name = notification.Name();
    // Handled first because its body is a record of its own kind, which the agreement reading
    // below would reject.
    if (name == N::SEND_QUICKSYNTHESISGEM) {
        if (const auto* data = notification.BodyAs<SendGemQuickSysnthesisData>())
            gems->SendQuickComposeGem(*data);
        else
            host::Log::Error("gems: " + name + " without its quick compose record is not sent");
        return;
    }
    // An array of one to three ints also serves, with absent values left 0: {2, 1} becomes slot 2,
    // hole 1, gem 0. An empty or longer array is refused.
    const std::optional<GemAgreement> agreement = EnhanceBodies::Agreement(notification);
    if (!agreement) {
        host::Log::Error("gems: " + name + " without its slot, hole or gem is not sent");
        return;
    }
    if (name == N::SEND_SETGEM) gems->SendSetGem(*agreement);
    if (name == N::SEND_REMOVEGEM) gems->SendRemoveGem(*agreement);
    if (name == N::SEND_SYNTHESISGEM) gems->SendComposeGem(*agreement);
    if (name == N::SEND_GEMUNLOCK) gems->SendGemUnlock(*agreement);
}
