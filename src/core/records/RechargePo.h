#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/DataFields.h"

// A recharge offer. bFirstCharge and bBuy are state of the recharge feature, not columns.
struct RechargePo : public DataModel {
    static constexpr StaticDataMapping Mapping{"Recharge"};
    static const DataFields<RechargePo>& Fields();
    // The table text parsed, then Load() on every record in order.
    static std::vector<RechargePo> XmlParse(const std::string& text);

    bool bFirstCharge = true;  // derived
    bool bBuy = false;         // derived
    std::int32_t KeyID = 0;
    std::string icon;
    std::int32_t type = 0;
    std::string price;
    std::int32_t currency = 0;
    std::string titleName;
    std::string getMoneyNum;
    std::string firstReward;
    std::string reward;
    std::int32_t subtype = 0;
    std::string num;
    std::int32_t people = 0;
    std::string info;
    std::string des;
    std::string recommond;
    std::int32_t limitCount = 0;
    std::int32_t monthLimitCount = 0;
    std::int32_t weekLimitCount = 0;
    std::int32_t dayLimitCount = 0;
    std::string remark;
    std::int32_t isShow = 0;
    std::string appleID1;
    std::string appleID2;
    std::string androidID;
    std::string coolpad;
    std::string lenovo;
};
