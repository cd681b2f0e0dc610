/*
 * Turns one entry of the price parameter into a point id and an amount, and compares that amount
 * with the player's balance. The parameter is read anew for each lookup, and the balance each time
 * it is asked for.
 */
#include "features/quests/rumor/RumorPrices.h"

#include <set>
#include <string_view>
#include <vector>

#include "features/quests/model/TaskParams.h"
#include "host/log/Log.h"
#include "role/ResourcePointProxy.h"
#include "util/string/StringUtil.h"

namespace {

void ComplainOnce(std::int32_t entry, const std::string& param) {
    // The key includes the parameter text, so a changed parameter is reported again for the same
    // entry.
    static std::set<std::pair<std::int32_t, std::string>> told;
    if (!told.insert({entry, param}).second) return;
    host::Log::Error("parameter 478 (the hearsay prices) \"" + param + "\" has no price entry " +
                     std::to_string(entry) + " of a point and an amount; that price is not offered");
}

}  // namespace

std::optional<RumorPrice> RumorPrice::Entry(std::int32_t entry) {
    const std::string param = TaskParams::Text(kParam);
    const std::vector<std::string_view> entries = StringUtil::SplitViews(param, ',');
    if (entry < 1 || static_cast<std::size_t>(entry) > entries.size()) {
        ComplainOnce(entry, param);
        return std::nullopt;
    }
    // Entries count from 1. For "7|10,7|20,7|30,8|5", entry 4 reads index 3, "8|5", giving point 8
    // and amount 5.
    const std::vector<std::string_view> parts = StringUtil::SplitViews(entries[static_cast<std::size_t>(entry - 1)], '|');
    const std::optional<std::int32_t> point = parts.size() == 2 ? StringUtil::TryParseInt(parts[0]) : std::nullopt;
    const std::optional<std::int32_t> amount = parts.size() == 2 ? StringUtil::TryParseInt(parts[1]) : std::nullopt;
    if (!point || !amount) {
        ComplainOnce(entry, param);
        return std::nullopt;
    }
    return RumorPrice{*point, *amount, std::string(parts[1])};
}

std::int32_t RumorPrice::Balance() const {
    const ResourcePointProxy* points = ResourcePointProxy::Current();
    // Without a registered proxy the balance counts as 0, so a price above 0 is not affordable.
    return points ? points->getPoint(point) : 0;
}

std::string RumorPrice::Shown() const {
    return Affordable() ? amountText : "<color=#ff0000>" + amountText + "</color>";
}
