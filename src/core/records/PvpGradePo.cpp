#include "core/records/PvpGradePo.h"

#include "core/records/XmlParse.h"

const DataFields<PvpGradePo>& PvpGradePo::Fields() {
    static const DataFields<PvpGradePo> fields{
        {"groupId", &PvpGradePo::groupId},       {"name", &PvpGradePo::name},
        {"quality", &PvpGradePo::quality},       {"needGradePoint", &PvpGradePo::needGradePoint},
        {"breakAward", &PvpGradePo::breakAward},
    };
    return fields;
}

std::vector<PvpGradePo> PvpGradePo::XmlParse(const std::string& text) {
    return XmlParseRecords<PvpGradePo>(text);
}

namespace {
constexpr const char* kNameColors[] = {"#17334B", "#01be01", "#399ef4", "#c042dc", "#ffba00"};
constexpr const char* kGradeColors[] = {"#6e7b83", "#01be01", "#399ef4", "#c042dc", "#ffba00"};
}  // namespace

std::string PvpGradePo::GetQualityColorName(int quality, const std::string& name, bool isColor) {
    if (quality < 1 || quality > 5) return {};
    const std::string color = kNameColors[quality - 1];
    return isColor ? color : "<color=" + color + ">" + name + "</color>";
}

std::string PvpGradePo::GetGradeQualityColor(int quality) {
    if (quality < 1 || quality > 5) return {};
    return kGradeColors[quality - 1];
}
