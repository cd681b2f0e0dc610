#include "hud/HudParams.h"

#include <charconv>

std::vector<std::string_view> HudParams::Split(std::string_view text) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t bar = text.find('|', start);
        if (bar == std::string_view::npos) {
            fields.push_back(text.substr(start));
            return fields;
        }
        fields.push_back(text.substr(start, bar - start));
        start = bar + 1;
    }
}

std::optional<std::int32_t> HudParams::Int(std::string_view field) {
    while (!field.empty() && (field.front() == ' ' || field.front() == '\t')) field.remove_prefix(1);
    while (!field.empty() && (field.back() == ' ' || field.back() == '\t' || field.back() == '\r'))
        field.remove_suffix(1);
    if (!field.empty() && field.front() == '+') field.remove_prefix(1);
    if (field.empty()) return std::nullopt;
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (error != std::errc() || end != field.data() + field.size()) return std::nullopt;
    return value;
}

bool HudParams::FieldIs(std::string_view text, std::size_t index, std::int32_t value) {
    const std::vector<std::string_view> fields = Split(text);
    return index < fields.size() && Int(fields[index]) == value;
}

bool HudParams::ListHolds(std::string_view text, std::int32_t value) {
    for (const std::string_view field : Split(text))
        if (Int(field) == value) return true;
    return false;
}

std::vector<std::int32_t> HudParams::Ints(std::string_view text) {
    std::vector<std::int32_t> values;
    for (const std::string_view field : Split(text))
        if (const std::optional<std::int32_t> value = Int(field)) values.push_back(*value);
    return values;
}
