#pragma once

#include <cstdint>
#include <memory>

#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"
#include "host/scene/Task.h"

class BaseUIView;
class FirstRechargeView_New;

// The first-recharge window: opens on the day the rewards have reached (or the cumulative page
// once the three days are taken), shows a day's showcase, items and take state, the cumulative
// thresholds, and takes rewards; the way to the mall's recharge tab.
class FirstRechargeMediator_New : public host::TableMediator<FirstRechargeMediator_New> {
public:
    static constexpr const char* NAME = "FirstRechargeMediator_New";
    static constexpr const char* kAtlas = "firstRecharge_new";
    static constexpr std::int32_t kRechargeTab = 4;
    static constexpr double kPulseSeconds = 0.5;
    static constexpr float kPulseStep = 0.03f;

    FirstRechargeMediator_New();
    ~FirstRechargeMediator_New() override;
    static host::InterestTable<FirstRechargeMediator_New> Interests();

    FirstRechargeView_New* View() const { return view_.Get(); }
    bool clickNext = true;
    // The day of the last opening's page (0: the cumulative page).
    std::int32_t type = 0;
    // The day whose content the day page shows.
    std::int32_t ShownDay() const { return shownDay_; }

private:
    void OnOpen();
    void OnUpdate();
    void Loaded(BaseUIView& shown);
    void Bind(FirstRechargeView_New& view);
    void Redraw();
    void ShowDayPage(std::int32_t day);
    void ShowDay(std::int32_t day);
    void ShowCumulativePage();
    void TakeShownDay();
    void Close();
    static host::Task Pulse(host::Handle<FirstRechargeView_New> view);

    host::Handle<FirstRechargeView_New> view_;
    std::int32_t shownDay_ = 0;
    std::shared_ptr<FirstRechargeMediator_New*> self_;
};
