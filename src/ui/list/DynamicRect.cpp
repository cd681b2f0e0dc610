/*
 * Turns a list rectangle into one line of readable text.
 */
#include "ui/list/DynamicRect.h"

#include <array>
#include <charconv>

namespace {
std::string Shortest(float value) {
    std::array<char, 32> buffer{};
    // With no precision given, to_chars writes the fewest digits that read back as the same float:
    // 0.1f gives 0.1.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}
}  // namespace

std::string DynamicRect::ToString() const {
    return "index:" + std::to_string(Index) + ",x:" + Shortest(mRect.min.x) + ",y:" + Shortest(mRect.min.y) +
           ",w:" + Shortest(mRect.size.x) + ",h:" + Shortest(mRect.size.y);
}
