/*
 * Fills the widget lists that are addressed by numbered child paths: the badges together, the
 * power labels as they are asked for.
 */
#include "features/temperament/guides/stronger/screen/GrowStrongerView.h"

#include <string>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "host/widgets/Graphic.h"
#include "ui/view/CellWidget.h"

void GrowStrongerView::BindBadges() {
    DeclareWidgets();
    if (!List_GO_Lv.empty()) return;
    for (int i = 0; i < kBadges; ++i)
        List_GO_Lv.push_back(&CellWidget<host::Image>(GetGameObject(), "Lv/GO_Lv" + std::to_string(i)));
}

host::Text& GrowStrongerView::PowerLabel(std::size_t n) {
    // Labels are added in order, so asking for n = 2 on an empty list adds Text0, Text1 and Text2.
    while (List_Text_Power.size() <= n)
        List_Text_Power.push_back(&CellWidget<host::Text>(
            GetGameObject(), "GO_Tips/List_Text_Power/Text" + std::to_string(List_Text_Power.size())));
    return *List_Text_Power[n];
}

void GrowStrongerView::OnUIShowAniEnd() {
    DeclaredView::OnUIShowAniEnd();
    NotifyFacade(NotificationConstant::GROWSTRONGER_UPDATE_INFO);
}
