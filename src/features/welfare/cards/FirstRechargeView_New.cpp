/*
 * Finishes the window's widget setup and supplies the showcase's model viewer; both methods start
 * with DeclareWidgets, so either may be called first.
 */
#include "features/welfare/cards/FirstRechargeView_New.h"

#include <string>

#include "host/scene/GameObject.h"
#include "host/widgets/Selectable.h"
#include "role/modelview/RoleShowModelView.h"

void FirstRechargeView_New::BindParts() {
    DeclareWidgets();
    // The first toggle doubles as the done mark: later calls leave toggles and templates alone.
    if (dayToggles[0]) return;
    for (std::size_t k = 0; k < dayToggles.size(); ++k)
        dayToggles[k] = &DeclareWidget<host::Toggle>("firstRecharge/dayToggles/day" + std::to_string(k + 1));
    // Templates: copies are made of them, they are never shown themselves.
    numItem->GetGameObject().SetActive(false);
    cumulativeItem->SetActive(false);
}

RoleShowModelView& FirstRechargeView_New::ModelViewer() {
    DeclareWidgets();
    RoleShowModelView* viewer = roleModel->GetComponent<RoleShowModelView>();
    if (!viewer) {
        // InitPanel runs only for a viewer added here; one already on roleModel is returned as
        // found.
        viewer = &roleModel->AddComponent<RoleShowModelView>();
        viewer->InitPanel();
    }
    return *viewer;
}
