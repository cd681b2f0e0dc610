#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/DataFields.h"

// One feature of the unlock table: its unlock level, trigger, condition and notice.
struct OpenSystemPo : public DataModel {
    static constexpr StaticDataMapping Mapping{"OpenSystem"};
    static const DataFields<OpenSystemPo>& Fields();
    // The table text parsed, then Load() on every record in order.
    static std::vector<OpenSystemPo> XmlParse(const std::string& text);

    std::string name;
    std::int32_t trigger = 0;
    std::int32_t openType = 0;
    std::int32_t isShield = 0;
    std::int32_t openLv = 0;
    std::int32_t openCondition = 0;
    std::int32_t par1 = 0;
    std::int32_t par2 = 0;
    std::string des;
    std::string icon;
    std::int32_t isNotice = 0;
    std::int32_t isBattleFail = 0;
    std::int32_t battleFailUi = 0;
    std::string battleIcon;
};
