/*
 * Turns award texts into item and count entries, and merges several texts into one. Sum reads each
 * text through Parse, so an entry that Parse skips adds nothing to the sum. No state is kept
 * between calls.
 */
#include "features/dungeons/AwardText.h"

#include <algorithm>
#include <climits>
#include <optional>

#include "util/string/StringUtil.h"

namespace {

// A decimal part of an entry; empty is 0, anything else not wholly a number is none.
std::optional<std::int32_t> Part(std::string_view text) {
    if (text.empty()) return 0;
    return StringUtil::TryParseInt(text);
}

}  // namespace

std::vector<AwardText::Entry> AwardText::Parse(std::string_view text) {
    std::vector<Entry> entries;
    for (const std::string& entry : StringUtil::Split(text, ',')) {
        if (entry.empty()) continue;
        const std::vector<std::string> parts = StringUtil::Split(entry, '|');
        if (parts.size() != 2) continue;
        const std::optional<std::int32_t> id = Part(parts[0]);
        const std::optional<std::int32_t> count = Part(parts[1]);
        if (!id || !count) continue;
        entries.push_back(Entry{*id, *count});
    }
    return entries;
}

std::string AwardText::Sum(const std::vector<std::string>& texts) {
    std::vector<Entry> sums;
    for (const std::string& text : texts) {
        for (const Entry& entry : Parse(text)) {
            Entry* same = nullptr;
            // A linear search by item id. The pointer stays valid because sums grows only on the
            // path where no match was found.
            for (Entry& sum : sums)
                if (sum.itemId == entry.itemId) same = &sum;
            if (!same) {
                sums.push_back(entry);
                continue;
            }
            // Counts beyond the int range stop at its end instead of wrapping.
            const std::int64_t total = static_cast<std::int64_t>(same->count) + entry.count;
            // The sum is taken in 64 bits and clamped after each addition: "1001|2147483647" and
            // "1001|5" total 2147483652, which is stored as 2147483647.
            same->count = static_cast<std::int32_t>(std::clamp<std::int64_t>(total, INT32_MIN, INT32_MAX));
        }
    }
    std::string out;
    for (const Entry& sum : sums) {
        if (!out.empty()) out += ',';
        out += std::to_string(sum.itemId) + '|' + std::to_string(sum.count);
    }
    return out;
}
