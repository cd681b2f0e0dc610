/*
 * Prepares the buff screen's widgets on first use and collects the slots the mediator draws into.
 */
#include "features/temperament/xingge/buff/XingGeBuffView.h"

#include <string>

#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/LayoutGroup.h"
#include "host/widgets/Template.h"

void XingGeBuffView::BindParts() {
    DeclareWidgets();
    // A second pass would push each slot into BuffBtnList again.
    if (partsBound_) return;
    partsBound_ = true;
    Item->SetActive(false);
    // Without the layout's list the rows stack one below the other.
    if (!ItemParent->GetComponent<host::LayoutGroup>())
        host::Template::AddWidget(*ItemParent, "VerticalLayout");
    // Default slots must exist before the loop below, which gathers them like the layout's own.
    if (BuffBtnListRoot->ChildCount() == 0)
        for (int n = 0; n < kDefaultSlots; ++n) CellObject(*BuffBtnListRoot, "Slot" + std::to_string(n));
    for (std::size_t i = 0; i < BuffBtnListRoot->ChildCount(); ++i)
        BuffBtnList.push_back(&WidgetOn<host::Image>(BuffBtnListRoot->GetChild(i)));
}
