/*
 * Shows one devour candidate and reports taps on its head or tick. The cell keeps no pick state of
 * its own: it announces the change, and rendering reads the tick back from the proxy's list.
 */
#include "features/companions/window/devour/TovanHeadCell.h"

#include <algorithm>
#include <any>
#include <string>
#include <vector>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "features/companions/model/TovanProxy.h"
#include "features/companions/window/TovanHeadItem.h"
#include "host/scene/GameObject.h"

void TovanHeadCell::OnBound() {
    tovanHeadItem = &headObject->GetOrAddComponent<TovanHeadItem>();
    tovanHeadItem->Bind();
    // The handlers hold a handle, so a tap after the cell is gone finds null.
    host::Handle<TovanHeadCell> self(this);
    tovanHeadItem->OnClickAction = [self](const std::shared_ptr<TovanVO>&) {
        if (TovanHeadCell* cell = self.Get()) {
            // The tick changes before the announcement, so the mediator can still turn it off when
            // it refuses the pick.
            cell->UpdateDecomposeCell(true);
            cell->Announce(true);
        }
    };
    chooseItem->onClick.AddListener([self] {
        if (TovanHeadCell* cell = self.Get()) {
            cell->UpdateDecomposeCell(false);
            cell->Announce(false);
        }
    });
}

void TovanHeadCell::Announce(bool picked) {
    if (!itemvo) return;
    // Order and types must match what TovanDevourViewMediator::OnSelect casts to: bool, shared
    // pointer, cell pointer.
    NotifyFacade(NotificationConstant::SELECT_DEVOUR_TOVAN, std::vector<std::any>{picked, itemvo, this});
}

void TovanHeadCell::UpdateDecomposeCell(bool select) {
    Bind();
    chooseItem->GetGameObject().SetActive(select);
}

void TovanHeadCell::OnRenderer() {
    Bind();
    const std::shared_ptr<TovanVO> vo = DataIf<TovanVO>();
    if (!vo) {
        // Forgetting the old companion keeps taps on an empty cell from announcing it.
        itemvo = nullptr;
        return;
    }
    itemvo = vo;
    // A scripted tap finds a candidate's head by its id.
    GetGameObject().SetName(std::to_string(vo->id));
    tovanHeadItem->UpdateTovanVo(vo, 1);
    const TovanProxy* model = TovanProxy::Current();
    const bool picked =
        model && std::any_of(model->TempDevourList.begin(), model->TempDevourList.end(),
                             [&vo](const TovanProxy::Tovan& p) { return p && p->id == vo->id; });
    // Set on each render with data, so a cell given another companion does not keep the previous
    // one's tick.
    UpdateDecomposeCell(picked);
}
