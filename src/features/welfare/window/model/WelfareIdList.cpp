/*
 * Turns a comma-separated text into integers in the order given, keeping duplicates: "3,,x,7"
 * gives 3 and 7 and one warning.
 */
#include "features/welfare/window/model/WelfareIdList.h"

#include <string>

#include "host/log/Log.h"
#include "util/string/StringUtil.h"

std::vector<std::int32_t> ParseWelfareIds(std::string_view text, std::string_view what) {
    std::vector<std::int32_t> ids;
    std::size_t start = 0;
    // The bound includes size() because a text ending in a comma leaves start exactly there;
    // substr then gives an empty piece, which is passed over.
    while (start <= text.size()) {
        const std::size_t comma = text.find(',', start);
        const std::size_t end = comma == std::string_view::npos ? text.size() : comma;
        const std::string_view piece = text.substr(start, end - start);
        if (!piece.empty()) {
            if (const std::optional<std::int32_t> value = StringUtil::TryParseInt(piece)) {
                ids.push_back(*value);
            } else {
                host::Log::Warning(std::string(what) + ": skipped the list piece \"" + std::string(piece) +
                                   "\", which is no integer");
            }
        }
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return ids;
}
