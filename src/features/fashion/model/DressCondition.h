#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// An unlock condition or treasure cost as the tables write it: entries at ",", fields of an entry
// at "|". A field that is no whole number (or beyond an int32) makes its entry unreadable: it keeps
// its place with kind 0, so it meets no kind and is never taken for an item or copper.
class DressCondition {
public:
    using Entry = std::vector<std::int32_t>;

    static std::vector<Entry> Entries(std::string_view text);
    static std::int32_t Kind(const Entry& entry) { return entry.empty() ? 0 : entry.front(); }
    // Field i of the entry, 0 when the entry is shorter.
    static std::int32_t Field(const Entry& entry, std::size_t i) { return i < entry.size() ? entry[i] : 0; }
};
