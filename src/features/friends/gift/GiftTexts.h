#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The gift window's texts: localised refusals, and the message length rule.
namespace GiftTexts {

std::string Text(std::string_view key);
// Half the GB2312 bytes, rounded up, at most `limit`; otherwise the tip "最多输入{limit}个字". A text
// GB2312 cannot hold measures by its UTF-8 bytes, so it never passes longer than the limit.
bool WithinLength(std::string_view text, std::size_t limit);

}  // namespace GiftTexts
