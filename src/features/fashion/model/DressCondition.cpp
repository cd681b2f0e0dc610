#include "features/fashion/model/DressCondition.h"

#include <charconv>

namespace {

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        parts.push_back(
            text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

}  // namespace

std::vector<DressCondition::Entry> DressCondition::Entries(std::string_view text) {
    std::vector<Entry> entries;
    if (text.empty()) return entries;
    for (const std::string_view part : Split(text, ',')) {
        Entry entry;
        for (const std::string_view field : Split(part, '|')) {
            std::int32_t value = 0;
            const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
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
