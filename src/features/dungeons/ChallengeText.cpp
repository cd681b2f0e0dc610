/*
 * Looks up the localised text of a key, then formats it with the value as sole argument.
 */
#include "features/dungeons/ChallengeText.h"

#include "base/text/LocalizationText.h"
#include "base/text/TextFormat.h"

namespace challenge_text {

std::string Fill(const std::string& key, const std::string& value) {
    return TextFormat::FormatPositional(LocalizationText::GetText(key), {value});
}

}  // namespace challenge_text
