#include "features/shops/market/StallTaxTable.h"

#include <algorithm>
#include <optional>
#include <string>

#include "core/data/StaticDataManager.h"
#include "core/records/SystemParamPo.h"
#include "host/log/Log.h"
#include "util/string/StringUtil.h"

StallTaxTable StallTaxTable::Parse(std::string_view text) {
    StallTaxTable table;
    if (text.empty()) return table;
    for (const std::string& piece : StringUtil::Split(text, ',')) {
        const std::vector<std::string> parts = StringUtil::Split(piece, '|');
        const std::optional<std::int32_t> threshold =
            parts.size() == 2 ? StringUtil::TryParseInt(parts[0]) : std::nullopt;
        const std::optional<std::int32_t> rate =
            parts.size() == 2 ? StringUtil::TryParseInt(parts[1]) : std::nullopt;
        if (!threshold || !rate) {
            host::Log::Error("market: the tax bracket \"" + piece +
                             "\" is not an income and a rate; left out");
            continue;
        }
        auto& brackets = table.brackets_;
        const auto held = std::find_if(brackets.begin(), brackets.end(),
                                       [&](const auto& bracket) { return bracket.first == *threshold; });
        if (held != brackets.end())
            held->second = *rate;
        else
            brackets.emplace_back(*threshold, *rate);
    }
    return table;
}

StallTaxTable StallTaxTable::FromStaticData() {
    const SystemParamPo* row = StaticDataManager::Instance().GetStaticData<SystemParamPo>(kParam);
    if (!row) {
        host::Log::Error("market: no tax brackets (parameter 37); every sale shows the base rate");
        return {};
    }
    return Parse(row->param);
}

std::int32_t StallTaxTable::getTax(std::int32_t income) const {
    std::int32_t rate = 0;
    for (const auto& [threshold, extra] : brackets_)
        if (threshold <= income) rate = extra;
    // A rate far out of range would wrap the sum; the table is ours, but its numbers are text.
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(std::int64_t{rate} + kBaseRate, INT32_MIN, INT32_MAX));
}
