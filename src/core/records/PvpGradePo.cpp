/*
 * Maps a grade quality from 1 to 5 to a colour code, or to a name wrapped in a colour tag.
 */
#include "core/records/PvpGradePo.h"

namespace {
// The two palettes differ only in their first entry, the colour of quality 1.
constexpr const char* kNameColors[] = {"#17334B", "#01be01", "#399ef4", "#c042dc", "#ffba00"};
constexpr const char* kGradeColors[] = {"#6e7b83", "#01be01", "#399ef4", "#c042dc", "#ffba00"};
}  // namespace

// Quality 3 reads index 2, so the name "Ann" gives "<color=#399ef4>Ann</color>", or just "#399ef4"
// when isColor is set.
std::string PvpGradePo::GetQualityColorName(int quality, const std::string& name, bool isColor) {
    if (quality < 1 || quality > 5) return {};
    const std::string color = kNameColors[quality - 1];
    return isColor ? color : "<color=" + color + ">" + name + "</color>";
}

std::string PvpGradePo::GetGradeQualityColor(int quality) {
    // The check comes before the lookup because quality 0 or 6 would index outside the five
    // entries; such a quality gives an empty string.
    if (quality < 1 || quality > 5) return {};
    return kGradeColors[quality - 1];
}
