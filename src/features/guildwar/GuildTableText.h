#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The lists the guild activity tables write in their text columns ("a|b", "a|b,c|d"). Parts are
// neither trimmed nor dropped: an empty part is an entry. A number that is not a decimal integer is
// logged with the column's name and counts as absent, so a bad table cell never stops a screen.
namespace GuildTableText {

// The decimal integer of a whole entry; none (and a logged line) for anything else.
std::optional<std::int32_t> Int(std::string_view entry, std::string_view column);
// The integer at `index` of the text split at `separator`; none when there is no such entry or it
// is not a number.
std::optional<std::int32_t> IntAt(std::string_view text, char separator, std::size_t index,
                                  std::string_view column);
// Every entry as an integer, in place; a bad entry reads as 0, which names no row, so the others
// keep their positions.
std::vector<std::int32_t> Ints(std::string_view text, char separator, std::string_view column);

}  // namespace GuildTableText
