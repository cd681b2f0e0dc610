/*
 * Turns the text cells of the slot and breakthrough-cost tables into numbers. The slot pairs are
 * parsed once at load, the cost cells again on every call.
 */
#include "features/skills/BreakCostPo.h"
#include "features/skills/SkillSeatPo.h"
#include "util/string/StringUtil.h"

void SkillSeatPo::Load() {
    // Cleared first so that loading again does not append to the old pairs; "3|50,4|20" gives (3,
    // 50) and (4, 20).
    upEffectList.clear();
    if (upEffect.empty()) return;
    for (const std::string& item : StringUtil::Split(upEffect, ',')) {
        const std::vector<std::string> parts = StringUtil::Split(item, '|');
        // A number that does not parse fails the table's load, as every table's does.
        const std::int32_t first = StringUtil::ParseInt(parts.empty() ? std::string_view() : parts[0]);
        const std::int32_t second = StringUtil::ParseInt(parts.size() > 1 ? std::string_view(parts[1]) : "");
        upEffectList.emplace_back(first, second);
    }
}

std::optional<BreakCostPo::Price> BreakCostPo::CostOf() const {
    const std::vector<std::string> parts = StringUtil::Split(cost, '|');
    if (parts.size() < 2) return std::nullopt;
    const std::optional<std::int32_t> item = StringUtil::TryParseInt(parts[0]);
    const std::optional<std::int32_t> count = StringUtil::TryParseInt(parts[1]);
    if (!item || !count) return std::nullopt;
    return Price{*item, *count};
}

std::int32_t BreakCostPo::Chance(std::optional<std::int32_t> progress) const {
    for (const std::string& entry : StringUtil::Split(breakPro, ',')) {
        const std::vector<std::string> parts = StringUtil::Split(entry, '|');
        if (parts.size() < 2) continue;
        const std::optional<std::int32_t> threshold = StringUtil::TryParseInt(parts[0]);
        const std::optional<std::int32_t> chance = StringUtil::TryParseInt(parts[1]);
        if (!threshold || !chance) continue;
        // The first entry reached wins, so thresholds must be written from high to low. With
        // "50|80,20|40,0|10" and progress 30, 50 is passed over and 20 matches, giving 40. Without
        // a progress the first readable entry answers.
        if (!progress || *threshold <= *progress) return *chance;
    }
    return 0;
}
