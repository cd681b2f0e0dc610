/*
 * Looks up localised texts and measures messages, showing the length tip itself.
 */
#include "features/friends/gift/GiftTexts.h"

#include "base/text/LocalizationText.h"
#include "host/system/Gb2312.h"
#include "ui/tips/PopTips.h"

namespace GiftTexts {

std::string Text(std::string_view key) { return LocalizationText::GetText(key); }

bool WithinLength(std::string_view text, std::size_t limit) {
    const std::size_t bytes = host::Gb2312::ByteLength(text).value_or(text.size());
    // Two Chinese characters and one letter are 5 bytes, and (5 + 1) / 2 counts them as 3.
    if ((bytes + 1) / 2 <= limit) return true;
    PopTips::ShowPopTips("最多输入" + std::to_string(limit) + "个字");
    return false;
}

}  // namespace GiftTexts
