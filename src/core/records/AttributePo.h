#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/DataFields.h"

// A role attribute: name, whether a percentage, description, battle-power weights and soul-stone grouping.
struct AttributePo : public DataModel {
    static constexpr StaticDataMapping Mapping{"Attribute"};
    static const DataFields<AttributePo>& Fields();
    // The table text parsed, then Load() on every record in order.
    static std::vector<AttributePo> XmlParse(const std::string& text);

    void Load() override;

    std::string name;
    std::int32_t isPercent = 0;
    std::string descrip;
    std::string battlePowerParam;
    std::int32_t battlePowerParamHero = 0;
    std::int32_t soulStoneType = 0;
    std::int32_t soulStoneOrder = 0;
    std::vector<std::string> battlePowerParamArr;  // derived: battlePowerParam split at "|"
};
