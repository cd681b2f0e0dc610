/*
 * Declares one recharge offer as a mix of table columns and two flags kept beside them. The
 * columns come from the macro list, and the flags are ordinary members with defaults, so a newly
 * made row has them set before anything else touches it.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/TableRecord.h"

// A recharge offer. bFirstCharge and bBuy are state of the recharge feature, not columns.
struct RechargePo : TableRecord<RechargePo> {
    static constexpr StaticDataMapping Mapping{"Recharge"};

    // Starts true, so an offer counts as a first charge until some code clears the flag.
    bool bFirstCharge = true;  // derived
    // Starts false. Replacing a row with a newly parsed one puts both flags back to their
    // defaults.
    bool bBuy = false;         // derived
// price, num and getMoneyNum are text while currency and the limit counts are integers, so a
// calculation with a price has to parse it first.
#define RECHARGE_PO_COLUMNS(COLUMN)       \
    COLUMN(std::int32_t, KeyID)           \
    COLUMN(std::string, icon)             \
    COLUMN(std::int32_t, type)            \
    COLUMN(std::string, price)            \
    COLUMN(std::int32_t, currency)        \
    COLUMN(std::string, titleName)        \
    COLUMN(std::string, getMoneyNum)      \
    COLUMN(std::string, firstReward)      \
    COLUMN(std::string, reward)           \
    COLUMN(std::int32_t, subtype)         \
    COLUMN(std::string, num)              \
    COLUMN(std::int32_t, people)          \
    COLUMN(std::string, info)             \
    COLUMN(std::string, des)              \
    COLUMN(std::string, recommond)        \
    COLUMN(std::int32_t, limitCount)      \
    COLUMN(std::int32_t, monthLimitCount) \
    COLUMN(std::int32_t, weekLimitCount)  \
    COLUMN(std::int32_t, dayLimitCount)   \
    COLUMN(std::string, remark)           \
    COLUMN(std::int32_t, isShow)          \
    COLUMN(std::string, appleID1)         \
    COLUMN(std::string, appleID2)         \
    COLUMN(std::string, androidID)        \
    COLUMN(std::string, coolpad)          \
    COLUMN(std::string, lenovo)
    TABLE_COLUMNS(RECHARGE_PO_COLUMNS)
#undef RECHARGE_PO_COLUMNS
};
