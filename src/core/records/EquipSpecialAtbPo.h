#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/DataFields.h"
#include "core/records/IdValueVO.h"

// A special equipment attribute with its weight.
struct EquipSpecialAtbPo : public DataModel {
    static constexpr StaticDataMapping Mapping{"EquipSpecialAtb"};
    static const DataFields<EquipSpecialAtbPo>& Fields();
    // The table text parsed, then Load() on every record in order.
    static std::vector<EquipSpecialAtbPo> XmlParse(const std::string& text);

    void Load() override;

    std::string name;
    std::string atbExp;
    std::int32_t weight = 0;
    IdValueVO<int, int> atbExpArr{0, 0};  // derived: the first two pieces of atbExp split at "|"
};
