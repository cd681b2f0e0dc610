/*
 * Fills one cell of the level-rush list from its BreakPo: breakDes gives name and description,
 * breakIcon gives atlas and sprite, both split by the same helper.
 */
#include "features/quests/windows/LevelRushItem.h"

#include <memory>
#include <string>
#include <vector>

#include "features/quests/records/BreakPo.h"
#include "host/log/Log.h"
#include "host/widgets/Graphic.h"
#include "role/screens/ScreenParts.h"
#include "util/string/StringUtil.h"

namespace {

// The two halves of "first|second"; a missing half is logged and read as empty.
std::pair<std::string, std::string> Halves(const BreakPo& row, const std::string& text, const char* column) {
    // "Arena|Fight others" gives {"Arena", "Fight others"}; "Arena" alone is logged and gives
    // {"Arena", ""}. Parts after the second are dropped without a log.
    const std::vector<std::string> parts = StringUtil::Split(text, '|');
    if (parts.size() < 2)
        host::Log::Error("BreakPo " + std::to_string(row.id) + " of task " + row.breakTask + ": " + column +
                         " \"" + text + "\" lacks its two parts joined by \"|\"");
    return {parts.empty() ? std::string() : parts[0], parts.size() < 2 ? std::string() : parts[1]};
}

}  // namespace

void LevelRushItem::OnRenderer() {
    Bind();
    const std::shared_ptr<BreakPo> row = GetData<BreakPo>();
    // A cell without a record keeps whatever it showed before.
    if (!row) return;
    const auto [name, desc] = Halves(*row, row->breakDes, "breakDes");
    m_TxtName->text = name;
    m_TxtDesc->text = desc;
    const auto [atlas, sprite] = Halves(*row, row->breakIcon, "breakIcon");
    m_ImgItem->sprite = screen_parts::Sprite(atlas, sprite);
    // Must follow the sprite change, since the size is taken from the sprite now set.
    m_ImgItem->SetNativeSize();
}
