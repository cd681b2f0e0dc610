#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class WelfareProxy;
class Welfare_OnlineAwardView;
namespace host {
class Notification;
}

// The online award tab, and the local second counter that carries the server's online time on
// between its reports: each reward turns takeable as the count passes its threshold, on the open
// tab or, with the window closed, as the tab's red point.
class Welfare_OnlineAwardMediator : public host::TableMediator<Welfare_OnlineAwardMediator> {
public:
    static constexpr const char* NAME = "Welfare_OnlineAwardMediator";
    static constexpr const char* kAllGiven = "120分钟(奖励发放完毕)";

    Welfare_OnlineAwardMediator();
    ~Welfare_OnlineAwardMediator() override;
    static host::InterestTable<Welfare_OnlineAwardMediator> Interests();

    // Minutes (not capped at 59) and seconds, two digits each: 65 is "01分05秒".
    static std::string GetTime(std::int64_t seconds);
    // The thresholds in seconds, in order (the model's).
    static std::vector<std::int32_t> Thresholds();

    void ReflushDate(std::int64_t time);
    void UpdateData();
    // The frame step while counting.
    void Update();
    void RequestAward(std::int32_t index);
    void CloseView();
    bool Counting() const;

    Welfare_OnlineAwardView* view() const { return myPanel.Get(); }

    host::Handle<Welfare_OnlineAwardView> myPanel;
    WelfareProxy* WFProxy = nullptr;
    std::int64_t totalSecond = 0;
    float m_time = 0;

private:
    void OnOpen(const host::Notification& n);
    void OnShowOrRefresh(const std::int64_t* time);
    bool SomeUnReceived() const;
};
