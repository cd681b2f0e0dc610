/*
 * Turns a novice trigger into a START_DO_NOVICE notification, delayed by a coroutine on the
 * preview kit; both overloads end in the int32 one.
 */
#include "ui/view/ExBehaviour.h"

#include <string>

#include "base/log/DebugUtil.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "host/mvc/Facade.h"
#include "ui/preview/RenderTextureKit.h"

void ExBehaviour::SendNoviceTrigger(const ExNoviceTrigger& trigger) {
    // Copied out so that the delayed action needs no trigger object, which may be gone by then.
    const std::int32_t id = trigger.Trigger;
    RenderTextureKit* kit = RenderTextureKit::GetInstance();
    if (!kit) {
        // Without the kit there is no host for the delay; the trigger fires at once.
        SendNoviceTrigger(id);
        return;
    }
    // If this component is destroyed during the wait, the handle tests false and nothing is sent.
    host::Handle<ExBehaviour> self{this};
    kit->StartCoroutine(RenderTextureKit::DoDelayAction(
        [self, id] {
            if (self) self->SendNoviceTrigger(id);
        },
        trigger.SecDelayInvoke));
}

void ExBehaviour::SendNoviceTrigger(std::int32_t trigger) {
    NotifyFacade(NotificationConstant::START_DO_NOVICE, trigger);
    DebugUtil::log("SendNoviceTrigger " + std::to_string(trigger));
}
