/*
 * Binds the ranking window's widgets and gathers its row cells in layout order, which is the order
 * the mediator fills them in.
 */
#include "features/guild/sevendays/GangSevenDaysView.h"

#include <string>

#include "features/guild/sevendays/GangSevenDaysInfo.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/RowWidget.h"

void GangSevenDaysView::BindParts() {
    DeclareWidgets();
    host::GameObject& root = GetGameObject();
    host::GameObject* list = root.FindChild("infoList");
    if (!list || list->ChildCount() == 0)
        for (std::size_t i = 0; i < kRows; ++i)
            RowWidget<host::CanvasGroup>(root, "infoList/info" + std::to_string(i), "CanvasGroup");
    // Fetched again, since the loop above may just have created it.
    list = root.FindChild("infoList");
    infoList.clear();
    for (std::size_t i = 0; i < list->ChildCount(); ++i) {
        host::GameObject& row = list->GetChild(i);
        GangSevenDaysInfo* cell = row.GetComponent<GangSevenDaysInfo>();
        // An existing cell component is reused, so binding twice does not attach a second one.
        if (!cell) cell = &row.AddComponent<GangSevenDaysInfo>();
        // Built before the mediator can reach it through infoList.
        cell->Build();
        infoList.emplace_back(cell);
    }
}
