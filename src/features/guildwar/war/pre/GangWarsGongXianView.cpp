/*
 * Builds the contribution list once per view and writes one participant's record into each cell.
 */
#include "features/guildwar/war/pre/GangWarsGongXianView.h"

#include <string>

#include "core/records/GuildBattleRecords.h"
#include "host/scene/GameObject.h"
#include "role/screens/ScreenParts.h"
#include "util/kit/KitLite.h"

void GangWarsGongXianInfo::OnRenderer() {
    // Start binds as well; binding here keeps the filling independent of which of the two runs
    // first.
    Bind();
    // The type has to match the records OnList makes; without such a record the cell keeps its
    // present content.
    const std::shared_ptr<GuildBattlePrePlayerVo> row = DataIf<GuildBattlePrePlayerVo>();
    if (!row) return;
    if (img_bg) img_bg->GetGameObject().SetActive(row->isShowBG);
    if (txt_name) txt_name->text = row->playerName;
    if (txt_zw) txt_zw->text = KitLite::GetCareer(row->clan);
    if (txt_fightNum) txt_fightNum->text = std::to_string(row->power);
    if (txt_ryz) txt_ryz->text = std::to_string(row->honor);
    if (txt_jiFen) txt_jiFen->text = std::to_string(row->contrib);
}

void GangWarsGongXianView::BindList() {
    DeclareWidgets();
    // The list is built in code, so a second call must not build another.
    if (listScroll) return;
    listScroll = &screen_parts::List(
        *this, "listScroll",
        screen_parts::ListShape{{600, 60}, {0, 2}, 1, kCellPath, GangWarsGongXianInfo::kType});
}
