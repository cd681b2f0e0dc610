#pragma once

#include <string>
#include <vector>

#include "core/data/DataFields.h"

// A school of the school table; the skills read the rest of its columns.
struct SchoolPo : public DataModel {
    static constexpr StaticDataMapping Mapping{"School"};
    static const DataFields<SchoolPo>& Fields();
    static std::vector<SchoolPo> XmlParse(const std::string& text);

    std::string name;
};
