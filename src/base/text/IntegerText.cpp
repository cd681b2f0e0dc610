#include "base/text/IntegerText.h"

#include <charconv>
#include <system_error>

namespace IntegerText {

namespace {

constexpr std::string_view kBlanks = " \t\r\n\f\v";

template <class T>
std::optional<T> Read(std::string_view text, Form form) {
    std::string_view digits = text;
    if (form == Form::Strict) {
        if (digits.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    } else {
        const std::size_t first = digits.find_first_not_of(kBlanks);
        digits = first == std::string_view::npos
                     ? std::string_view()
                     : digits.substr(first, digits.find_last_not_of(kBlanks) - first + 1);
        // from_chars takes a minus sign but no plus sign.
        if (digits.size() > 1 && digits[0] == '+' && digits[1] != '-') digits.remove_prefix(1);
    }
    if (digits.empty()) return std::nullopt;
    T value{};
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

}  // namespace

std::optional<std::int32_t> TryParseInt(std::string_view text, Form form) { return Read<std::int32_t>(text, form); }

std::optional<std::int64_t> TryParseLong(std::string_view text, Form form) { return Read<std::int64_t>(text, form); }

}  // namespace IntegerText
