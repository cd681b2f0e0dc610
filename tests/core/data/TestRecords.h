#pragma once

#include <string>

#include "core/data/DataFields.h"
#include "core/data/DataModel.h"

// A record with one column of each kind, and a derived field that Load rebuilds.
struct SampleTestPo : DataModel {
    static constexpr StaticDataMapping Mapping{"SampleTest"};
    static const DataFields<SampleTestPo>& Fields() {
        static const DataFields<SampleTestPo> fields{{"name", &SampleTestPo::name},
                                                     {"level", &SampleTestPo::level},
                                                     {"exp", &SampleTestPo::exp},
                                                     {"speed", &SampleTestPo::speed},
                                                     {"param", &SampleTestPo::param}};
        return fields;
    }
    void Load() override {
        ++loads;
        paramLength = static_cast<int>(param.size());
    }

    std::string name;
    std::int32_t level = 0;
    std::int64_t exp = 0;
    float speed = 0;
    std::string param;
    std::int32_t fixedDefault = 7;  // no column
    int paramLength = 0;
    int loads = 0;
};
