/*
 * Splits condition or cost text into entries of whole numbers, keeping one entry per
 * comma-separated part.
 */
#include "features/fashion/model/DressCondition.h"

#include <charconv>

#include "util/string/StringUtil.h"

std::vector<DressCondition::Entry> DressCondition::Entries(std::string_view text) {
    std::vector<Entry> entries;
    if (text.empty()) return entries;
    for (const std::string_view part : StringUtil::SplitViews(text, ',')) {
        Entry entry;
        for (const std::string_view field : StringUtil::SplitViews(part, '|')) {
            std::int32_t value = 0;
            const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
            // The end check refuses a partly read number: "1|20a|3" stops at "a" and becomes {0},
            // dropping the 1 already read.
            if (field.empty() || error != std::errc() || end != field.data() + field.size()) {
                entry = {0};
                break;
            }
            entry.push_back(value);
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}
