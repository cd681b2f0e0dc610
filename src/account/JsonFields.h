#pragma once

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>

// Readers of one field of a JSON object as the login texts use them: a missing key, or a value of
// another type (or out of the field's range), reads as the field's default.
namespace JsonFields {

template <class Int>
Int Integer(const nlohmann::json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_number_integer()) return 0;
    if (found->is_number_unsigned()) {
        const auto value = found->get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(std::numeric_limits<Int>::max())) return 0;
        return static_cast<Int>(value);
    }
    const auto value = found->get<std::int64_t>();
    if (value < std::numeric_limits<Int>::min() || value > std::numeric_limits<Int>::max()) return 0;
    return static_cast<Int>(value);
}

inline std::string Text(const nlohmann::json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_string()) return {};
    return found->get<std::string>();
}

inline bool Bool(const nlohmann::json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_boolean() && found->get<bool>();
}

// The array under the key, or nullptr.
inline const nlohmann::json* Array(const nlohmann::json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_array()) return nullptr;
    return &*found;
}

}  // namespace JsonFields
