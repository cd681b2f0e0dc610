#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/model/IDataModel.h"
#include "features/welfare/window/model/WelfareTabs.h"
#include "host/mvc/Proxy.h"

// One day of the sign-in week.
struct EveryDayVo {
    // 0 a later day, 1 today and not signed, 2 signed, 3 an earlier day missed.
    enum State : std::int32_t { Later = 0, CanSign = 1, Signed = 2, Missed = 3 };
    std::int32_t id = 0;  // 1 Monday to 7 Sunday
    std::string AwardId;
    std::int32_t state = Later;
};

// The daily sign-in tab's model: the week of seven days with their rewards and states, today's
// almanac texts and daily gift, and the sign-in requests.
class Welfare_Panel_EveryDayAwardProxy : public host::Proxy, public WelfareSignInTab, public IDataModel {
public:
    static constexpr const char* NAME = WelfareSignInTab::NAME;
    static constexpr std::int32_t kWeekRewardsParam = 141;

    Welfare_Panel_EveryDayAwardProxy();
    static Welfare_Panel_EveryDayAwardProxy* Current();

    bool isFirstOpen = true;
    std::vector<EveryDayVo> EDVOlist;
    std::string AwardString;
    std::int32_t day = 0;
    std::string days, yi, nongli, jieqi, stringList, award, BoolGet;
    // redPoint (of the tab's interface), set by the welfare refresh: the next week answer only
    // reports the tab's red point.

    // Rebuilds the week from the table and asks for its state (and, when the tab is shown, for
    // today's texts).
    void initData() override;
    // 17205: signs (type 1, the day id) or asks (value 0).
    void GetAward(std::int32_t type, std::int32_t id);
    // 17208: takes the daily gift.
    void GetAward();
    // 17207: asks today's texts again.
    void Refresh() override;
    void setData(const std::string& StateString, std::int32_t Day) override;
    // True while today is not among the signed days.
    static bool setReadPoint(const std::string& StateString, std::int32_t day);
    // The seven texts of a 17207, in message order.
    void setContent(const std::vector<std::string>& texts) override;

    void Reset() override;
};
