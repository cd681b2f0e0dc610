/*
 * Finds or makes the node for the item cell below the bound item group, and keeps it so that later
 * calls skip the search.
 */
#include "features/friends/wish/FriendWishView.h"

#include "host/widgets/RectTransform.h"

host::GameObject& FriendWishView::ItemCellNode() {
    DeclareWidgets();
    if (!itemCellView) {
        host::GameObject& group = gb_itemInfo->GetGameObject();
        itemCellView = group.FindChild("itemCellView");
        if (!itemCellView) {
            itemCellView = &host::GameObject::Create("itemCellView", &group);
            itemCellView->AddComponent<host::RectTransform>();
        }
    }
    return *itemCellView;
}
