/*
 * Binds the record panel's widgets and creates its list of dealt entries once; a repeated call
 * keeps the existing list.
 */
#include "features/dungeons/bosschallenge/GuildPMRecordPanel.h"

#include "features/dungeons/bosschallenge/GuildPmRecordItem.h"
#include "role/screens/ScreenParts.h"
#include "ui/list/DynamicInfinityListRenderer.h"

void GuildPMRecordPanel::BindParts() {
    DeclareWidgets();
    if (!record_list)
        record_list = &screen_parts::List(*this, "record_list",
                                          {{600, 50}, {0, 2}, 1, kCellPath, GuildPmRecordItem::kType});
}
