#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/DataFields.h"

// A numbered tuning parameter. `param` has a form of its own per id (a number, a list, pairs); every reader
// parses it itself.
struct SystemParamPo : public DataModel {
    static constexpr StaticDataMapping Mapping{"SystemParam"};
    static const DataFields<SystemParamPo>& Fields();
    // The table text parsed, then Load() on every record in order.
    static std::vector<SystemParamPo> XmlParse(const std::string& text);

    std::string name;
    std::string param;
};
