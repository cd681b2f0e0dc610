#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The small text rules of NPC rows, dialogue lines and tuning parameters: decimal numbers read
// whole, lists split at a separator, "{0}" formats, and outside texts made inert in rich text.
namespace NpcMenuText {

// The whole text as a decimal int32 (an optional leading '-'); none for anything else.
std::optional<std::int32_t> Int(std::string_view text);
// Whether one of the pieces of `list` (split at '|') is `value` written in decimal.
bool ListHolds(std::string_view list, std::int32_t value);
// "{0}", "{1}"... replaced by the arguments.
std::string Format(std::string format, std::initializer_list<std::string> args);
// Every occurrence of `from` replaced by `to`.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);
// Whether the name is a plain file name, with no folder part and no way out of its folder.
bool IsPlainFileName(std::string_view name);

}  // namespace NpcMenuText
