#pragma once

#include <cstdint>
#include <string>

#include "core/data/TableRecord.h"

// One tab of the new-server event window: the event kind it shows, its entries' parameters and
// rewards, and its texts. The times of the event come from the server's record, not from here.
struct StartSLabelPo : TableRecord<StartSLabelPo> {
    static constexpr StaticDataMapping Mapping{"StartSLabel"};

#define START_S_LABEL_PO_COLUMNS(COLUMN) \
    COLUMN(std::string, name)            \
    COLUMN(std::string, icon)            \
    COLUMN(std::int32_t, type)           \
    COLUMN(std::int32_t, tagSort)        \
    COLUMN(std::int32_t, timetype)       \
    COLUMN(std::int32_t, startTime)      \
    COLUMN(std::int32_t, endTime)        \
    COLUMN(std::int32_t, lastTime)       \
    COLUMN(std::int32_t, status)         \
    COLUMN(std::int32_t, activityId)     \
    COLUMN(std::string, par1)            \
    COLUMN(std::string, par2)            \
    COLUMN(std::string, par3)            \
    COLUMN(std::string, reward)          \
    COLUMN(std::string, rewardNum)       \
    COLUMN(std::string, des)             \
    COLUMN(std::string, singleDes)       \
    COLUMN(std::int32_t, isClose)        \
    COLUMN(std::int32_t, isShow)
    TABLE_COLUMNS(START_S_LABEL_PO_COLUMNS)
#undef START_S_LABEL_PO_COLUMNS

    // The title and the subtitle: the first and second "|" parts of `des`; empty when `des` is
    // empty, the part is missing or the part is "0".
    std::string getTittleDes() const;
    std::string getSubDes() const;
};

// One tab of the event window's list.
struct StartSLTabData {
    const StartSLabelPo* Po = nullptr;
    bool IsSelect = false;
};
