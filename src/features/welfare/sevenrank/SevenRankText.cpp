#include "features/welfare/sevenrank/SevenRankText.h"

#include "base/text/LocalizationText.h"

namespace seven_rank_text {

std::string FillFirst(std::string text, const std::string& argument) {
    if (const std::size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, argument);
    return text;
}

std::string Place(std::int32_t rank) {
    return FillFirst(LocalizationText::GetText("ranktitle"), std::to_string(rank));
}

std::string Mine(const std::int32_t* rank) {
    return FillFirst(LocalizationText::GetText("myrank"),
                     rank ? Place(*rank) : LocalizationText::GetText("sevenrankstate2"));
}

}  // namespace seven_rank_text
