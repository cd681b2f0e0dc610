#include "features/temperament/xingge/buff/XingGeBuffView.h"

#include <string>

#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"

void XingGeBuffView::BindParts() {
    DeclareWidgets();
    if (partsBound_) return;
    partsBound_ = true;
    Item->SetActive(false);
    if (BuffBtnListRoot->ChildCount() == 0)
        for (int n = 0; n < kDefaultSlots; ++n) CellObject(*BuffBtnListRoot, "Slot" + std::to_string(n));
    for (std::size_t i = 0; i < BuffBtnListRoot->ChildCount(); ++i)
        BuffBtnList.push_back(&WidgetOn<host::Image>(BuffBtnListRoot->GetChild(i)));
}
