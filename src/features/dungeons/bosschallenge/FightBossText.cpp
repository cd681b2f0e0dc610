/*
 * Looks up localised texts by key; formatting fetches the pattern the same way, then fills in the
 * values by position.
 */
#include "features/dungeons/bosschallenge/FightBossText.h"

#include "base/text/LocalizationText.h"
#include "base/text/TextFormat.h"

namespace FightBossText {

std::string Text(std::string_view key) { return LocalizationText::GetText(key); }

std::string Format(std::string_view key, std::initializer_list<std::string> values) {
    return TextFormat::FormatPositional(Text(key), values);
}

}  // namespace FightBossText
