/*
 * Builds the place texts from localised patterns, Mine nesting the result of Place in its own.
 */
#include "features/welfare/sevenrank/SevenRankText.h"

#include "base/text/LocalizationText.h"
#include "base/text/TextFormat.h"

namespace seven_rank_text {

std::string Place(std::int32_t rank) {
    return TextFormat::FormatPositional(LocalizationText::GetText("ranktitle"), {std::to_string(rank)});
}

std::string Mine(const std::int32_t* rank) {
    // A null rank means no place, so the pointer is read only when set.
    return TextFormat::FormatPositional(LocalizationText::GetText("myrank"),
                                        {rank ? Place(*rank) : LocalizationText::GetText("sevenrankstate2")});
}

}  // namespace seven_rank_text
