#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

struct RequestValue;
using RequestList = std::vector<RequestValue>;

// One value of a request built from a list: written by its exact type. A nested list has its
// elements written in order with no count before them. Absent values, bools and unsigned 32-bit
// values have no wire form here and fail when written.
struct RequestValue {
    using Value = std::variant<std::monostate, std::int32_t, std::int64_t, std::int16_t, double, std::uint8_t,
                               std::string, float, bool, std::uint32_t, RequestList>;

    RequestValue() = default;
    template <class T>
    requires std::is_constructible_v<Value, T&&> RequestValue(T&& value)
        : value(std::forward<T>(value)) {}                        // NOLINT: implicit by design
    RequestValue(const char* text) : value(std::string(text)) {}  // NOLINT

    Value value;
};
