/*
 * Routes an advancement notification to the matching request of the proxy, and does nothing while
 * no proxy is registered. The list of stages is not touched here.
 */
#include "features/enhance/AdvancedViewCommond.h"

#include <optional>

#include "core/constants/NotificationConstant.h"
#include "features/enhance/AdvancedViewProxy.h"
#include "features/enhance/EnhanceBodies.h"
#include "host/log/Log.h"
#include "host/mvc/Notification.h"

using N = NotificationConstant;

void AdvancedViewCommond::Execute(const host::Notification& notification) {
    AdvancedViewProxy* advanced = AdvancedViewProxy::Current();
    if (!advanced) return;
    // The body may be an int or an int array, of which the first element counts; an empty array or
    // another type gives no stage.
    const std::optional<std::int32_t> stage = EnhanceBodies::Int(notification);
    if (!stage) {
        host::Log::Error("advancement: " + notification.Name() + " without a stage is not sent");
        return;
    }
    const std::string& name = notification.Name();
    // A name that matches none of the three comparisons sends nothing and is not logged.
    if (name == N::ADVANCED_CMD_STAGE_ACTIVE) advanced->SendStageActive(*stage);
    if (name == N::ADVANCED_CMD_STAGE_WASH) advanced->SendStageWash(*stage);
    if (name == N::ADVANCED_CMD_STAGE_WASH_SAVE) advanced->SendStageWashSave(*stage);
}
