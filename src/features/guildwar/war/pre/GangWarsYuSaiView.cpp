/*
 * Draws one ranking row from its list record and builds the window's list on first use.
 */
#include "features/guildwar/war/pre/GangWarsYuSaiView.h"

#include <string>

#include "core/records/GuildBattleRecords.h"
#include "host/scene/GameObject.h"
#include "role/screens/ScreenParts.h"

void GangWarsIntegralInfo::OnRenderer() {
    Bind();
    const std::shared_ptr<GuildBattlePreGuildScoreVo> row = DataIf<GuildBattlePreGuildScoreVo>();
    if (!row) return;
    // Rank 2 shows the sprite "rank2" and an empty number; rank 4 hides the picture and writes
    // "4". Ranks below 1 are written as numbers too.
    const bool top = row->rank >= 1 && row->rank <= 3;
    if (txt_pm) txt_pm->text = top ? std::string() : std::to_string(row->rank);
    if (img_icon) {
        img_icon->GetGameObject().SetActive(top);
        if (top)
            img_icon->sprite =
                host::Sprite{.atlas = "SpriteSheet/common_ui", .name = "rank" + std::to_string(row->rank)};
    }
    if (txt_name) txt_name->text = row->guildName;
    if (txt_jiFen) txt_jiFen->text = std::to_string(row->score);
}

void GangWarsYuSaiView::BindList() {
    DeclareWidgets();
    // A repeated call keeps the existing list instead of adding a second one.
    if (listScroll) return;
    listScroll = &screen_parts::List(
        *this, "listScroll",
        screen_parts::ListShape{{600, 60}, {0, 2}, 1, kCellPath, GangWarsIntegralInfo::kType});
}
