/*
 * Builds the popup's content list on the first call, with ShoppingTipsItem as its cell type, and
 * returns the same renderer on later calls.
 */
#include "features/shops/giftbag/ShoppingTipsView.h"

#include "features/shops/giftbag/ShoppingTipsItem.h"
#include "role/screens/ScreenParts.h"
#include "ui/list/DynamicInfinityListRenderer.h"

DynamicInfinityListRenderer& ShoppingTipsView::List() {
    DeclareWidgets();
    if (!list)
        list = &screen_parts::List(*this, "listContainer/List",
                                   {{300, 90}, {0, 4}, 1, "", ShoppingTipsItem::kType});
    return *list;
}
