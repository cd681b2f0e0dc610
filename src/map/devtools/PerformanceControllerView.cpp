/*
 * Switches the robot window between its first panel and the confirmation sub view. Start wires
 * both, OnAddRobot moves to the sub view, and its confirm or cancel brings the first panel back. A
 * confirmation is passed on through m_actConfirm, which the window's owner supplies.
 */
#include "map/devtools/PerformanceControllerView.h"

#if CLIENT_DEV_TOOLS

#include "host/scene/GameObject.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Selectable.h"
#include "map/devtools/AddRobotView.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"

void PerformanceControllerView::SetChooseShown(bool shown) {
    if (m_chooseView) m_chooseView->GetGameObject().SetActive(shown);
}

void PerformanceControllerView::Start() {
    DeclareWidgets();
    SetChooseShown(true);
    host::Handle<PerformanceControllerView> self(this);
    BindClick(m_buttonClose, self, &PerformanceControllerView::OnClose);
    BindClick(m_buttonAddRobot, self, &PerformanceControllerView::OnAddRobot);
    if (m_addRobotViewObject) {
        m_addRobotView = &m_addRobotViewObject->GetGameObject().GetOrAddComponent<AddRobotView>();
        m_addRobotView->Bind();
        m_addRobotView->m_actCancel = [self] {
            if (self) self->SetChooseShown(true);
        };
        m_addRobotView->m_actConfirm = [self] {
            if (!self) return;
            self->SetChooseShown(true);
            // Tested when the confirmation happens, so the owner may set the callback after Start;
            // without one, only the first panel returns.
            if (self->m_actConfirm) self->m_actConfirm();
        };
        m_addRobotViewObject->GetGameObject().SetActive(false);
    }
}

void PerformanceControllerView::OnAddRobot() {
    if (!m_addRobotView) return;
    SetChooseShown(false);
    m_addRobotView->GetGameObject().SetActive(true);
}

void PerformanceControllerView::OnClose() {
    // The panels go back to their starting state before the hide, so a window that is kept and
    // shown again begins with the first panel.
    SetChooseShown(true);
    if (m_addRobotView) m_addRobotView->GetGameObject().SetActive(false);
    UIManager::HideUI(uiAssetName(), false, true);
}

#endif
