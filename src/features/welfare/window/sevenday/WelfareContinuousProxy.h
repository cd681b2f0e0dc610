#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/model/IDataModel.h"
#include "features/welfare/window/model/WelfareTabs.h"
#include "host/mvc/Proxy.h"

// The seven-day login: the days already taken and the server's countdown to the next one, as the
// last 17205 of kind 0 or 2 told them. The welfare model keeps the tab's visibility and red point.
class WelfareContinuousProxy : public host::Proxy, public IDataModel, public WelfareSevenDayTab {
public:
    using WelfareSevenDayTab::NAME;

    WelfareContinuousProxy();

    // The proxy of the current facade, or nullptr.
    static WelfareContinuousProxy* Current();

    // The days taken, joined by ","; the last one is the latest taken. Empty when none.
    std::string reward;
    // Seconds until the next day can be taken; 0 when it can be taken now.
    std::int32_t time = 0;
    // The last reward string received.
    std::string Refresh;
    // Emptied on every answer and never filled.
    std::vector<std::int32_t> dayState;

    // 17205: type 2 from this tab; id 0 asks for the state, 1 to 7 takes that day.
    void RequestAward(std::int32_t type, std::int32_t id) override;
    // The answer: the day states emptied, the seconds and days kept, then the tab's visibility and
    // red point in the welfare model, then "WELFARE_SEVEN_DAY_UPDATE".
    void ResponseAward(std::int32_t type, const std::string& rewards, std::int32_t time) override;

    // Whether the taken list ends past day 6 (the activity is over). False for none.
    static bool activityEnd(const std::string& rewards);
    // The day the tab points at: 1 with none taken, else the last taken day, one further when the
    // countdown has run out.
    static std::int32_t calServerDay(const std::string& rewards, std::int32_t time);

    // The welfare dump's line: the days taken and the countdown.
    void DumpLines(std::ostream& out) const override;

    // The values outlive a re-login until the next answer.
    void Reset() override {}
};
