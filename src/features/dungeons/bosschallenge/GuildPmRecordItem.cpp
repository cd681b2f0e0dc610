/*
 * Draws one dealt auction entry: item, price, deal time and outcome. The striping relies on the
 * Index that the proxy's record query assigns.
 */
#include "features/dungeons/bosschallenge/GuildPmRecordItem.h"

#include <cstdio>

#include "base/time/DateTime.h"
#include "core/clock/GameApp.h"
#include "core/records/NewItemPo.h"
#include "features/dungeons/bosschallenge/FightBossRecords.h"
#include "features/dungeons/bosschallenge/FightBossText.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "role/screens/ScreenParts.h"

std::string GuildPmRecordItem::DealTimeText(std::int32_t dealSecs) {
    // Widened before multiplying, since present-day seconds times 1000 overflow 32 bits.
    const DateTime at = GameApp::convertToDateTime(static_cast<std::int64_t>(dealSecs) * 1000);
    char text[32];
    // Zero-padded month-day and time without a year, such as "03-07 09:05".
    std::snprintf(text, sizeof text, "%02d-%02d %02d:%02d", at.month, at.day, at.hour, at.minute);
    return text;
}

void GuildPmRecordItem::OnRenderer() {
    Bind();
    const auto entry = GetData<FightBossPmAucSvo>();
    if (!entry) return;
    img_bg->sprite =
        screen_parts::Sprite("common_ui", entry->Index % 2 != 0 ? "img_sliced_2" : "img_sliced_0");
    const NewItemPo* item = entry->GetItemPo();
    txt_name->text = item ? item->GetQualityHexColorName("") : std::string();
    txt_cost->text = std::to_string(entry->CurrentPrice());
    txt_time->text = DealTimeText(entry->DealSecs);
    // A final bid of 400 against a maximum of 500 takes the first text, 500 or more the second.
    txt_state->text = FightBossText::Text(entry->CurrentPayNum < entry->PayNumMax ? "jpjcj" : "ykjcj");
}
