/*
 * Turns a drop text into a flat list of pieces. Each entry is cut off the front of the text,
 * checked, looked up through the caller's itemRow and then expanded, with one id count running
 * across all entries.
 */
#include "world/gather/TreasureVo.h"

#include <algorithm>
#include <optional>
#include <string>

#include "base/log/DebugUtil.h"
#include "core/records/NewItemPo.h"
#include "util/string/StringUtil.h"

namespace {

// The next part of the text up to the separator; the text keeps what follows it.
std::string_view Take(std::string_view& text, char separator) {
    // Without a separator the whole text is the part and nothing remains, which is what ends the
    // entry loop.
    const std::size_t at = text.find(separator);
    const std::string_view part = text.substr(0, at);
    text = at == std::string_view::npos ? std::string_view{} : text.substr(at + 1);
    return part;
}

}  // namespace

std::vector<TreasureVo> TreasureVo::FromDropText(std::string_view treasureInfo, const ItemRow& itemRow) {
    std::vector<TreasureVo> pieces;
    std::string_view rest = treasureInfo;
    std::int32_t running = 0;
    for (std::size_t entry = 0; entry < kMaxEntries && !rest.empty(); ++entry) {
        std::string_view text = Take(rest, ',');
        const std::string_view itemText = Take(text, '|');
        // Exactly an item id and a count.
        const std::optional<std::int32_t> itemId = StringUtil::TryParseInt(itemText);
        // The text now holds what follows the first bar, so "5|2|9" leaves "2|9" and is rejected.
        const std::optional<std::int32_t> count =
            text.find('|') == std::string_view::npos ? StringUtil::TryParseInt(text) : std::nullopt;
        const NewItemPo* row = itemId && count && itemRow ? itemRow(*itemId) : nullptr;
        if (!row) {
            DebugUtil::log(
                "dropTreasure: skipped the drop entry " + std::string(itemText) + "|" + std::string(text),
                DebugUtil::WARNING);
            continue;
        }
        const bool copper = *itemId == kCopper;
        const std::int32_t num = copper ? kCopperPieces : std::clamp(*count, 0, kMaxPieces);
        // Copper of 1003 gives five pieces that each show 200, the remainder dropped. Any other
        // item shows no amount and makes 0 to 10 pieces, so a count of 25 makes 10.
        const std::int32_t showNum = copper ? *count / kCopperPieces : 0;
        for (std::int32_t i = 0; i < num; ++i)
            pieces.push_back(TreasureVo{kFirstId + running++, *itemId, num, showNum, row->quality});
    }
    return pieces;
}
