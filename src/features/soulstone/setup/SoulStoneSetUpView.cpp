/*
 * Binds the screen's widgets, then prepares the cells and the two row templates a single time.
 * Other code has to call BindParts before using the cell arrays or template pointers, which are
 * null until then.
 */
#include "features/soulstone/setup/SoulStoneSetUpView.h"

#include <string>

#include "features/soulstone/cells/SoulStoneCell.h"
#include "features/soulstone/cells/SoulStoneOperationItem.h"
#include "features/soulstone/suits/SuitContent.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"

void SoulStoneSetUpView::BindParts() {
    DeclareWidgets();
    if (!bound_.First()) return;
    for (std::size_t i = 0; i < kCells; ++i) {
        // Buttons are found by number, from "SoulStone_IconBg1" to "SoulStone_IconBg16", and
        // stored one place lower.
        host::Button& button = DeclareWidget<host::Button>(kCellPrefix + std::to_string(i + 1));
        SoulStoneCellBtnList[i] = &button;
        cells[i] = &button.GetGameObject().GetOrAddComponent<SoulStoneCell>();
        cells[i]->Bind();
    }
    // The row templates stay hidden; the lists clone them.
    host::GameObject& stoneRow = DeclareWidget<host::Image>("SoulStoneOperationItem").GetGameObject();
    // The leading :: is needed because the view has a member of the same name that hides the
    // class.
    stoneRow.GetOrAddComponent<::SoulStoneOperationItem>();
    stoneRow.SetActive(false);
    SoulStoneOperationItem = &stoneRow;
    host::GameObject& suitRow = DeclareWidget<host::Image>("SuitContent").GetGameObject();
    suitRow.GetOrAddComponent<::SuitContent>();
    suitRow.SetActive(false);
    SuitContent = &suitRow;
    for (host::Image* parent : {SuitListParent, SoulStoneListParent, TipsRect}) parent->raycastTarget = false;
}
