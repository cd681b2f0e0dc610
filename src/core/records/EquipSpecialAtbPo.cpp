#include "core/records/EquipSpecialAtbPo.h"

#include "core/records/XmlParse.h"

#include <charconv>
#include <stdexcept>
const DataFields<EquipSpecialAtbPo>& EquipSpecialAtbPo::Fields() {
    static const DataFields<EquipSpecialAtbPo> fields{
        {"name", &EquipSpecialAtbPo::name},
        {"atbExp", &EquipSpecialAtbPo::atbExp},
        {"weight", &EquipSpecialAtbPo::weight},
    };
    return fields;
}

std::vector<EquipSpecialAtbPo> EquipSpecialAtbPo::XmlParse(const std::string& text) {
    return XmlParseRecords<EquipSpecialAtbPo>(text);
}

namespace {

int ParseDecimal(std::string_view text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) {
        throw std::invalid_argument("EquipSpecialAtbPo: '" + std::string(text) + "' is not a number");
    }
    return value;
}

}  // namespace

void EquipSpecialAtbPo::Load() {
    atbExpArr = IdValueVO<int, int>(0, 0);
    if (atbExp.empty()) return;
    const auto bar = atbExp.find('|');
    if (bar == std::string::npos)
        throw std::invalid_argument("EquipSpecialAtbPo: atbExp has one piece: " + atbExp);
    const auto next = atbExp.find('|', bar + 1);
    const std::string_view text(atbExp);
    atbExpArr = IdValueVO<int, int>(ParseDecimal(text.substr(0, bar)),
                                    ParseDecimal(text.substr(bar + 1, next - bar - 1)));
}
