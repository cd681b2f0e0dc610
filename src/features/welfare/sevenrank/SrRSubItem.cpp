/*
 * Draws one row of the reward list: the rank label and up to four item cells. OnRenderer takes the
 * reward text of the player's clan from RewardOf, splits it at commas into entries and each entry
 * at the bar into id and count. It calls Bind first, since it writes through m_TxtRank and
 * m_ItemCells.
 */
#include "features/welfare/sevenrank/SrRSubItem.h"

#include <string_view>

#include "features/welfare/sevenrank/SevenDayTopPo.h"
#include "host/log/Log.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "role/RoleInfoProxy.h"
#include "role/RoleSeams.h"
#include "role/screens/ScreenParts.h"
#include "util/kit/KitLite.h"
#include "util/string/StringUtil.h"

// The result refers into row and is valid only as long as row lives. Clan 0, which OnRenderer
// passes when there is no role, falls to the default.
const std::string& SrRSubItem::RewardOf(const SevenDayTopPo& row, std::int32_t clan) {
    switch (clan) {
        case 1:
            return row.lingxiaoReward;
        case 5:
            return row.tianxiuReward;
        case 4:
            return row.dingchanReward;
        default:
            return row.wulingReward;
    }
}

void SrRSubItem::OnBound() {
    // The child names count from 1 and the array from 0: m_ItemCells[0] is "Items/ItemCell1".
    for (std::size_t i = 0; i < kCells; ++i)
        m_ItemCells[i] = &screen_parts::Object(GetGameObject(), "Items/ItemCell" + std::to_string(i + 1));
}

void SrRSubItem::OnRenderer() {
    Bind();
    const auto row = DataIf<SevenDayTopPo>();
    if (!row) return;
    GetGameObject().SetName(std::string(kType) + std::to_string(row->id));
    m_TxtRank->SetMarkup(host::Markup::Own(KitLite::ParseColorString(row->fontPattern)));
    RoleInfoProxy* role = RoleInfoProxy::Current();
    const std::int32_t clan = role ? role->roleBaseInfo().clan : 0;
    const std::vector<std::string_view> entries = StringUtil::SplitViews(RewardOf(*row, clan), ',', StringUtil::SplitEmpty::NoneForEmptyText);
    // Walks the cells rather than the entries, so that cells filled by an earlier, longer row are
    // hidden again. "1001|5,1002|3" fills the first two cells and hides the other two; a fifth
    // entry would not be drawn.
    for (std::size_t i = 0; i < kCells; ++i) {
        host::GameObject& cell = *m_ItemCells[i];
        if (i >= entries.size()) {
            cell.SetActive(false);
            continue;
        }
        const std::vector<std::string_view> parts = StringUtil::SplitViews(entries[i], '|', StringUtil::SplitEmpty::NoneForEmptyText);
        // Exactly two parts are needed: "1001|5" gives id 1001 and count 5, while "1001" and
        // "1001|5|2" leave both empty.
        const auto id = parts.size() == 2 ? screen_parts::Integer(parts[0]) : std::nullopt;
        const auto count = parts.size() == 2 ? screen_parts::Integer(parts[1]) : std::nullopt;
        if (!id || !count) {
            // A table text, not the server's: the broken entry's cell stays empty rather than
            // showing the next entry in its place.
            host::Log::Warning("seven-day ranking: reward entry \"" + std::string(entries[i]) + "\" of row " +
                               std::to_string(row->id) + " is no item and count");
            cell.SetActive(false);
            continue;
        }
        cell.SetActive(true);
        RoleSeams::Instance().UpdateItemCellView2(cell, *id, *count, false);
    }
}
