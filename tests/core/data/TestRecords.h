#pragma once

#include <string>

#include "core/data/TableRecord.h"

// A record with one column of each kind, and a derived field that Load rebuilds.
struct SampleTestPo : TableRecord<SampleTestPo> {
    static constexpr StaticDataMapping Mapping{"SampleTest"};
    void Load() override {
        ++loads;
        paramLength = static_cast<int>(param.size());
    }

#define SAMPLE_TEST_PO_COLUMNS(COLUMN) \
    COLUMN(std::string, name)          \
    COLUMN(std::int32_t, level)        \
    COLUMN(std::int64_t, exp)          \
    COLUMN(float, speed)               \
    COLUMN(std::string, param)
    TABLE_COLUMNS(SAMPLE_TEST_PO_COLUMNS)
#undef SAMPLE_TEST_PO_COLUMNS
    std::int32_t fixedDefault = 7;  // no column
    int paramLength = 0;
    int loads = 0;
};
