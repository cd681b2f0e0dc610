#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The one reading of an integer's text, for every layer (the tables, the text fields of the wire,
// the screens), so that one table text reads the same everywhere. Locale-free; a text that is not
// such a number, or one whose value does not fit, reads as none. StringUtil::TryParseInt is the
// lenient form under its table-helper name.
namespace IntegerText {

enum class Form {
    // Blanks around, one "+" or "-" before the digits.
    Lenient,
    // Decimal digits alone: no blank, no sign. For the texts that must be digits only.
    Strict,
};

std::optional<std::int32_t> TryParseInt(std::string_view text, Form form = Form::Lenient);
std::optional<std::int64_t> TryParseLong(std::string_view text, Form form = Form::Lenient);

}  // namespace IntegerText
