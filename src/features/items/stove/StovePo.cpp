/*
 * Splits the round reward text of a stove row at its first bar into an item id and a count.
 */
#include "features/items/stove/StovePo.h"

#include <string_view>

#include "host/log/Log.h"
#include "util/string/StringUtil.h"

void StovePo::Load() {
    // Set before parsing so that the early return leaves zeros; "7|20" ends as item 7, count 20.
    roundAwardList = {0, 0};
    const std::string_view text(roundAward);
    const std::size_t bar = text.find('|');
    const std::optional<std::int32_t> itemId =
        bar == std::string_view::npos ? std::nullopt : StringUtil::TryParseInt(text.substr(0, bar));
    const std::optional<std::int32_t> count =
        bar == std::string_view::npos ? std::nullopt : StringUtil::TryParseInt(text.substr(bar + 1));
    if (!itemId || !count) {
        // An empty text also keeps the zeros, but draws no warning.
        if (!text.empty())
            host::Log::Warning("stove row " + std::to_string(id) + ": round reward '" + roundAward +
                               "' is no item id and count");
        return;
    }
    roundAwardList = {*itemId, *count};
}
