/*
 * Binds the participants window's widgets and builds its list of member cells once; later calls
 * keep the first list.
 */
#include "features/guildwar/war/final/GangWarsFinalJoinView.h"

#include "features/guildwar/war/final/GangWarsFinalJoinInfo.h"
#include "role/screens/ScreenParts.h"

void GangWarsFinalJoinView::BindList() {
    DeclareWidgets();
    if (infoList) return;
    infoList = &screen_parts::List(
        *this, "infoList",
        screen_parts::ListShape{{600, 60}, {0, 2}, 1, kCellPath, GangWarsFinalJoinInfo::kType});
}
