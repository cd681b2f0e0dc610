/*
 * Prepares the welfare window's widgets. initUI builds two parallel lists, the tab containers and
 * the tab buttons, in which the same index means the same tab, and wires the close button to
 * notifications instead of closing anything itself. Show announces the window after the base class
 * has shown it.
 */
#include "features/welfare/window/WelfareView.h"

#include <string>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "features/welfare/window/WelfareBtn.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/CellWidget.h"

void WelfareView::initUI() {
    DeclareWidgets();
    // Both lists are emptied before they are filled, so a second initUI leaves eight entries each
    // and not sixteen.
    panelList.clear();
    closeBtn->onClick.RemoveAllListeners();
    closeBtn->onClick.AddListener([] {
        NotifyFacade(NotificationConstant::CLOSE_FULI_VIEW);
        NotifyFacade(NotificationConstant::WELFARE_STOPTIMER);
    });
    // This order is the tab numbering: it has to match Btn0 to Btn7 below.
    for (host::Image* container :
         {Panel_SevenDayQianDao, Panel_EveryDayQianDao, Panel_LevelAward, Panel_AwardZhaoLing,
          Panel_OtherFulil, panel_OnLineAward, Panel_GrowUpJijin, Panel_LoginReward}) {
        // A container only holds its tab's screen; taps go through to it.
        container->raycastTarget = false;
        panelList.push_back(&container->GetGameObject());
    }
    BtnList.clear();
    for (std::size_t i = 0; i < kTabs; ++i) {
        host::GameObject& object = CellObject(GetGameObject(), "BtnList/Btn" + std::to_string(i));
        WelfareBtn* button = object.GetComponent<WelfareBtn>();
        if (!button) button = &object.AddComponent<WelfareBtn>();
        button->Bind();
        // Dots show only for a red point heard while the window is open.
        if (button->readPoint) button->readPoint->GetGameObject().SetActive(false);
        BtnList.push_back(button);
    }
}

void WelfareView::Show(bool playAni) {
    DeclaredView::Show(playAni);
    NotifyFacade(NotificationConstant::SHOWVIVEMODEL);
}
