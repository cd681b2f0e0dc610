/*
 * Gives the blessing screen its list, placed at a fixed path under the view and made of
 * BlessingItem cells.
 */
#include "features/dungeons/corridor/SelectBlessingView.h"

#include "features/dungeons/corridor/BlessingItem.h"
#include "role/screens/ScreenParts.h"
#include "ui/list/DynamicInfinityListRenderer.h"

DynamicInfinityListRenderer& SelectBlessingView::infoList() {
    return screen_parts::List(*this, "InfoList/listContainer/List",
                              {{560, 110}, {0, 6}, 1, {}, BlessingItem::kType});
}
