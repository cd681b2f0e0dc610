/*
 * Opens the robot window when the show notification arrives and connects its confirmation to the
 * proxy that creates the robots. Callbacks hold self_, a shared cell with the mediator's address,
 * rather than a raw this, so they can tell when the mediator is gone.
 */
#include "map/devtools/PerformanceControllerMediator.h"

#if CLIENT_DEV_TOOLS

#include "base/log/DevSwitch.h"
#include "core/constants/NotificationConstant.h"
#include "host/log/Log.h"
#include "host/mvc/FacadeLookup.h"
#include "map/devtools/PerformanceControllerProxy.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"

PerformanceControllerMediator::PerformanceControllerMediator()
    : TableMediator(NAME), self_(std::make_shared<PerformanceControllerMediator*>(this)) {
    UIViewLoader::RegisterView<PerformanceControllerView>(PerformanceControllerView::kAssetName,
                                                          {PerformanceControllerView::kAssetName});
}

// Clears the content of the cell, which still matters if another shared owner keeps the cell
// itself alive.
PerformanceControllerMediator::~PerformanceControllerMediator() { *self_ = nullptr; }

host::InterestTable<PerformanceControllerMediator> PerformanceControllerMediator::Interests() {
    return {{NotificationConstant::PERFORMANCE_CONTROLLER_SHOW, &PerformanceControllerMediator::OnShow}};
}

void PerformanceControllerMediator::OnShow() {
    // Looked up on use because the proxy may be registered after this mediator; the confirmation
    // tries again if it is still null.
    if (!m_pcp) m_pcp = host::Registered<PerformanceControllerProxy>();
    if (!DevSwitch::On()) {
        host::Log::Warning("robot window: the developer switch is off; the window stays closed");
        return;
    }
    OpenScreenFor<PerformanceControllerView>(self_, PerformanceControllerView::kPath,
                                             {CanvasLayerOption::Game, true, true, false},
                                             &PerformanceControllerMediator::OnLoaded);
}

void PerformanceControllerMediator::OnLoaded(PerformanceControllerView& view) {
    view_ = &view;
    host::Log::Info("robot window: open");
    std::weak_ptr<PerformanceControllerMediator*> self = self_;
    // A weak copy, so the view does not keep the cell alive. An expired cell and a cleared one
    // both mean there is nobody to act.
    view.m_actConfirm = [self] {
        const auto alive = self.lock();
        if (!alive || !*alive) return;
        if (!(*alive)->m_pcp) (*alive)->m_pcp = host::Registered<PerformanceControllerProxy>();
        if (PerformanceControllerProxy* proxy = (*alive)->m_pcp) proxy->SendToCreateRobot();
    };
}

#endif
