/*
 * Parses tax brackets from table text and looks up the rate for an income; the order of the text
 * is kept and decides the result.
 */
#include "features/shops/market/StallTaxTable.h"

#include <algorithm>
#include <optional>
#include <string>

#include "core/data/StaticDataManager.h"
#include "core/records/SystemParamPo.h"
#include "util/string/StringUtil.h"

StallTaxTable StallTaxTable::Parse(std::string_view text) {
    StallTaxTable table;
    for (const std::string& piece : StringUtil::Split(text, ',')) {
        const std::vector<std::string> fields = StringUtil::Split(piece, '|');
        if (fields.size() != 2) continue;
        const std::optional<std::int32_t> threshold = StringUtil::TryParseInt(fields[0]);
        const std::optional<std::int32_t> rate = StringUtil::TryParseInt(fields[1]);
        if (!threshold || !rate) continue;
        // A linear search, so a repeated threshold overwrites its rate without moving in the
        // order.
        auto held = std::find_if(table.brackets_.begin(), table.brackets_.end(),
                                 [&](const auto& bracket) { return bracket.first == *threshold; });
        if (held != table.brackets_.end())
            held->second = *rate;
        else
            table.brackets_.emplace_back(*threshold, *rate);
    }
    return table;
}

StallTaxTable StallTaxTable::FromTables() {
    const SystemParamPo* row = StaticDataManager::Instance().GetStaticData<SystemParamPo>(kParam);
    return row ? Parse(row->param) : StallTaxTable{};
}

// With "0|0,5000|5,20000|10" an income of 7000 passes 0 and 5000 but not 20000, giving 5 + 10 =
// 15. An income below all thresholds pays the base 10. The 64-bit sum cannot overflow before the
// clamp.
std::int32_t StallTaxTable::getTax(std::int64_t totalIncome) const {
    std::int64_t rate = 0;
    for (const auto& [threshold, bracketRate] : brackets_)
        if (threshold <= totalIncome) rate = bracketRate;
    // A table's rate far outside percentages still gives a number a label can show.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(rate + kBaseTax, INT32_MIN, INT32_MAX));
}
