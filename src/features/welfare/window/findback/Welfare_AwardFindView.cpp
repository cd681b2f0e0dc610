/*
 * Binds the tab's declared widgets and sets up the list that draws its entries as
 * Welfare_AwardFindItem cells.
 */
#include "features/welfare/window/findback/Welfare_AwardFindView.h"

#include "features/welfare/window/findback/Welfare_AwardFindItem.h"
#include "role/screens/ScreenParts.h"
#include "ui/list/DynamicInfinityListRenderer.h"
#include "ui/view/CellWidget.h"

host::GameObject& Welfare_AwardFindView::PartObject(host::GameObject& root, std::string_view path) {
    return CellObject(root, path);
}

void Welfare_AwardFindView::BindParts() {
    DeclareWidgets();
    // A repeated call keeps the list it already has, so the pointer stays the same.
    if (!listRenderere)
        listRenderere = &screen_parts::List(
            *this, "listRenderere",
            {{760, 110}, {0, 6}, 1, Welfare_AwardFindItem::kPath, Welfare_AwardFindItem::kType});
}
