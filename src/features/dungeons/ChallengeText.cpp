#include "features/dungeons/ChallengeText.h"

#include "base/text/LocalizationText.h"

namespace challenge_text {

std::string Fill(const std::string& key, const std::string& value) {
    std::string text = LocalizationText::GetText(key);
    constexpr std::string_view kSlot = "{0}";
    for (std::size_t at = text.find(kSlot); at != std::string::npos; at = text.find(kSlot, at + value.size()))
        text.replace(at, kSlot.size(), value);
    return text;
}

}  // namespace challenge_text
