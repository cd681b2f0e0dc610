/*
 * Binds the popup's widgets and completes what the declarations alone cannot give: toggle group,
 * affix slots and stone widgets.
 */
#include "features/soulstone/transfer/SoulStoneTransferView.h"

#include <string>

#include "features/items/widgets/ItemCellView.h"
#include "features/soulstone/cells/SoulStoneItem.h"
#include "host/scene/GameObject.h"

void SoulStoneTransferView::BindParts() {
    DeclareWidgets();
    // ResultBtn is set only further down, so a non-null value means the rest has already run for
    // this view.
    if (ResultBtn) return;
    toggleList = {toggleList0, toggleList1};
    for (host::Toggle* toggle : toggleList)
        if (!toggle->group.Get()) {
            // Only a toggle without a group joins this one, so none is registered twice.
            toggle->group = toggleGroup;
            toggleGroup->Register(*toggle);
        }
    for (std::size_t i = 0; i < kSlots; ++i) {
        // The objects count from 1 and the array from 0: element 0 is Commponent1.
        const std::string slot = "Bg/CommponentList/Commponent" + std::to_string(i + 1);
        CommponentList[i].root = &PartObject(GetGameObject(), slot);
        // The icon is the slot's first child, whatever its name.
        host::GameObject& root = *CommponentList[i].root;
        host::Image* icon = root.ChildCount() > 0 ? root.GetChild(0).GetComponent<host::Image>() : nullptr;
        // If the first child is missing or has no image, an icon is declared under the slot.
        CommponentList[i].icon = icon ? icon : &DeclareWidget<host::Image>(slot + "/Icon");
        CommponentList[i].name = &DeclareWidget<host::Text>(slot + "/Name");
    }
    ResultBtn = &ResultObject->GetOrAddComponent<SoulStoneItem>();
    ResultBtn->Bind();
    ItemCellView = ItemCellObject->GetComponent<::ItemCellView>();
    if (!ItemCellView) ItemCellView = ::ItemCellView::Create({}, ItemCellObject);
    // Without the cell template a bare cell still draws and answers a tap.
    if (!ItemCellView) ItemCellView = &ItemCellObject->AddComponent<::ItemCellView>();
    TipsRect = &TipsRectObject->GetOrAddComponent<host::RectTransform>();
    TipsRect2 = &TipsRect2Object->GetOrAddComponent<host::RectTransform>();
    // Templates stay hidden; their clones are activated when made.
    SoulStoneItemCell->SetActive(false);
    SoulStoneOperationItem->SetActive(false);
    SoulStoneAddView->SetActive(false);
    InfoView->SetActive(false);
}
