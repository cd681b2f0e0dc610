/*
 * Binds the level gift tab's widgets and sets up its row list once; a later BindParts call keeps
 * the existing list.
 */
#include "features/welfare/window/gift/Welfare_Panel_LevelGift.h"

#include "features/welfare/window/gift/Welfare_Panel_LevelGiftItem.h"
#include "role/screens/ScreenParts.h"
#include "ui/list/DynamicInfinityListRenderer.h"

void Welfare_Panel_LevelGift::BindParts() {
    DeclareWidgets();
    if (List) return;
    List = &screen_parts::List(*this, "List",
                               {{600, 110}, {0, 6}, 1, kCellPath, Welfare_Panel_LevelGiftItem::kType});
}
