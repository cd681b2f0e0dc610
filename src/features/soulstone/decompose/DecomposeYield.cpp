/*
 * Turns chosen stones into yield lines by walking them once. Each positive suit affix adds one
 * seal item and its melting stone cost, and the stone's own resolve text adds to the running low
 * and high sums of the colour stones. Seal lines grow as affixes are met, while the colour line is
 * built from the sums. The figures come from the static tables, and sums are clamped.
 */
#include "features/soulstone/decompose/DecomposeYield.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>

#include "core/data/StaticDataManager.h"
#include "features/soulstone/model/SoulStonePo.h"
#include "features/soulstone/model/SoulStoneSuitPo.h"
#include "host/log/Log.h"
#include "util/string/StringUtil.h"

namespace {

// Sums of table numbers stay within an int: a broken table must not wrap a count.
std::int32_t Add(std::int32_t a, std::int32_t b) {
    // Widening to 64 bits keeps the addition itself from overflowing: 2147483647 plus 1 comes back
    // as 2147483647.
    const std::int64_t sum = std::int64_t{a} + b;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// The first number of an entry "id|count"; none when it has none.
std::optional<std::int32_t> FirstNumber(const std::string& entry) {
    const std::vector<std::string> parts = StringUtil::Split(entry, '|');
    if (parts.empty()) return std::nullopt;
    return StringUtil::TryParseInt(parts.front());
}

}  // namespace

DecomposeYield DecomposeYield::Of(const std::vector<ItemVOPtr>& chosen, std::int32_t colourItemId) {
    DecomposeYield yield;
    StaticDataManager& tables = StaticDataManager::Instance();
    std::int32_t minSum = 0;
    std::int32_t maxSum = 0;
    // Finds the line of an item or appends one, so two affixes naming the same seal share a line.
    // The reference points into the vector and holds only until the next append.
    const auto lineOf = [&yield](std::int32_t itemId) -> DecomposeResultCellVO& {
        for (DecomposeResultCellVO& line : yield.lines)
            if (line.itemId == itemId) return line;
        DecomposeResultCellVO& line = yield.lines.emplace_back();
        line.itemId = itemId;
        return line;
    };
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        const ItemVOPtr& stone = chosen[i];
        if (!stone) continue;
        for (const std::int32_t affix : stone->soulStoneSuitAffixList) {
            if (affix <= 0) continue;
            const SoulStoneSuitPo* row = tables.GetStaticData<SoulStoneSuitPo>(affix);
            if (!row) {
                host::Log::Error("soulstone: no suit affix " + std::to_string(affix) + " to decompose");
                continue;
            }
            DecomposeResultCellVO& line = lineOf(row->sealItemId);
            line.num = Add(line.num, 1);
            // Only the part after the first bar is added: "7|3" adds 3. A text without a readable
            // second number adds no cost, yet the seal stays counted.
            const std::vector<std::string> cost = StringUtil::Split(row->sealCostCount, '|');
            if (cost.size() >= 2)
                if (const std::optional<std::int32_t> count = StringUtil::TryParseInt(cost[1]))
                    yield.meltingStones = Add(yield.meltingStones, *count);
            line.probability = static_cast<float>(row->sealGetChance);
        }
        const SoulStonePo* po = tables.GetStaticData<SoulStonePo>(stone->itemId);
        if (!po) {
            host::Log::Error("soulstone: no stone row " + std::to_string(stone->itemId) + " to decompose");
            continue;
        }
        // "10|1,20|1" gives low 10 and high 20. A single entry serves as both ends, since front
        // and back are then the same.
        const std::vector<std::string> entries = StringUtil::Split(po->soulStoneResolve, ',');
        // Read in order: a broken last entry leaves the first one counted.
        const std::optional<std::int32_t> low = entries.empty() ? std::nullopt : FirstNumber(entries.front());
        if (low) minSum = Add(minSum, *low);
        const std::optional<std::int32_t> high = low ? FirstNumber(entries.back()) : std::nullopt;
        if (!high) {
            host::Log::Error("soulstone: the yield of stone " + std::to_string(stone->itemId) +
                             " is no number: \"" + po->soulStoneResolve + "\"");
            continue;
        }
        // Two stones of 10 to 20 and 5 to 8 sum to a range of 15 to 28.
        maxSum = Add(maxSum, *high);
        if (i + 1 == chosen.size()) {
            auto same = std::find_if(
                yield.lines.begin(), yield.lines.end(),
                [colourItemId](const DecomposeResultCellVO& line) { return line.itemId == colourItemId; });
            DecomposeResultCellVO colour;
            colour.itemId = colourItemId;
            colour.minNum = minSum;
            colour.maxNum = maxSum;
            colour.probability = kCertain;
            // A seal line that already has the colour item's id is replaced where it stands, so no
            // id gets two lines.
            if (same != yield.lines.end()) {
                *same = colour;
                yield.colourLine = static_cast<std::size_t>(same - yield.lines.begin());
            } else {
                // Taken before the push, the size is the index the new line will have.
                yield.colourLine = yield.lines.size();
                yield.lines.push_back(colour);
            }
        }
    }
    return yield;
}
