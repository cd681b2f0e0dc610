#include "core/records/AttributePo.h"

#include "core/records/XmlParse.h"
const DataFields<AttributePo>& AttributePo::Fields() {
    static const DataFields<AttributePo> fields{
        {"name", &AttributePo::name},
        {"isPercent", &AttributePo::isPercent},
        {"descrip", &AttributePo::descrip},
        {"battlePowerParam", &AttributePo::battlePowerParam},
        {"battlePowerParamHero", &AttributePo::battlePowerParamHero},
        {"soulStoneType", &AttributePo::soulStoneType},
        {"soulStoneOrder", &AttributePo::soulStoneOrder},
    };
    return fields;
}

std::vector<AttributePo> AttributePo::XmlParse(const std::string& text) {
    return XmlParseRecords<AttributePo>(text);
}

void AttributePo::Load() {
    battlePowerParamArr.clear();
    if (battlePowerParam.empty()) return;
    std::string::size_type from = 0;
    while (true) {
        const auto bar = battlePowerParam.find('|', from);
        battlePowerParamArr.push_back(battlePowerParam.substr(from, bar - from));
        if (bar == std::string::npos) break;
        from = bar + 1;
    }
}
