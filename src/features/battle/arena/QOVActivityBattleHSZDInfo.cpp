/*
 * Fills one standings row from the record bound to it, each time the list renders the row.
 */
#include "features/battle/arena/QOVActivityBattleHSZDInfo.h"

#include <string>

#include "core/records/BattleActivityRecords.h"
#include "host/widgets/Graphic.h"
#include "ui/view/RowWidget.h"
#include "util/kit/KitLite.h"

void QOVActivityBattleHSZDInfo::OnRenderer() {
    DynamicInfinityItem::OnRenderer();
    // Binding here as well as in Start means rendering does not depend on Start having run.
    Bind();
    const auto info = DataIf<MingGuangListInfo>();
    if (!info) return;
    SetTextOf(txt_name, info->name);
    // The two tests are complementary, so one mark shows for whatever camp arrives: 2 gives red, 0
    // or 1 blue.
    SetShown(img_red, info->camp > 1);
    SetShown(img_blue, info->camp < 2);
    SetTextOf(txt_job, KitLite::GetCareer(info->clan));
    SetTextOf(txt_jiBaiNum, std::to_string(info->killnum));
    SetTextOf(txt_zhuGongNum, std::to_string(info->assist));
    SetTextOf(txt_gongXianValue, std::to_string(info->contrib));
}
