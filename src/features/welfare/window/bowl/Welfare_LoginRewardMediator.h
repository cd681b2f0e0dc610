#pragma once

#include <memory>
#include <string>

#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class WelfareProxy;
class Welfare_LoginRewardView;

// The treasure-bowl tab: the seven days as the welfare model holds them, the buy button with the
// price of key 5001, and a day's take.
class Welfare_LoginRewardMediator : public host::TableMediator<Welfare_LoginRewardMediator> {
public:
    static constexpr const char* NAME = "Welfare_LoginRewardMediator";
    static constexpr int kProductKey = 5001;

    Welfare_LoginRewardMediator();
    ~Welfare_LoginRewardMediator() override;
    static host::InterestTable<Welfare_LoginRewardMediator> Interests();

    Welfare_LoginRewardView* View() const { return view_.Get(); }
    void showView();
    // The titleName of the first recharge row of key 5001, or "0".
    static std::string Price();

private:
    void OnShow(const host::Notification& notification);
    void OnTaken();
    void OnActive();
    void Bind(Welfare_LoginRewardView& view);

    WelfareProxy* proxy_ = nullptr;
    host::Handle<Welfare_LoginRewardView> view_;
    std::shared_ptr<Welfare_LoginRewardMediator*> self_;
};
