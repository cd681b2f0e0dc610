/*
 * Adapts a companion head to a pooled list cell: OnBound prepares the head and its tap once, and
 * OnRenderer passes it each new record.
 */
#include "features/companions/window/TovanHeadTemplate.h"

#include <any>
#include <memory>
#include <string>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "features/companions/window/TovanHeadItem.h"
#include "host/scene/GameObject.h"

void TovanHeadTemplate::OnBound() {
    head = &headObject->GetOrAddComponent<TovanHeadItem>();
    head->Bind();
    // Captures nothing, so the handler does not depend on this cell's lifetime.
    head->OnClickAction = [](const std::shared_ptr<TovanVO>& vo) {
        NotifyFacade(NotificationConstant::SELECT_TOVAN_HEAD, vo);
    };
}

void TovanHeadTemplate::OnRenderer() {
    Bind();
    const std::shared_ptr<TovanVO> vo = DataIf<TovanVO>();
    // A scripted tap finds a companion's head by its id.
    GetGameObject().SetName(vo && vo->id > 0 ? std::to_string(vo->id) : std::string(kType));
    head->UpdateTovanVo(vo, 0);
}
