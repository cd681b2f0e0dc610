#pragma once

#include <cstddef>
#include <memory>
#include <optional>

#include "features/welfare/newarea/StartSLabelPo.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class NewAreaProxy;
class TotalRechargeGoldView;
struct PageEnterData;

// The total recharge gold page of the event window: draws the event's tiers from the server's
// record each time the page is shown and each time the events are told again, and sends a tier's
// take. Without a record of its event it draws nothing (logged).
class TotalRechargeGoldMediator : public host::TableMediator<TotalRechargeGoldMediator> {
public:
    static constexpr const char* NAME = "TotalRechargeGoldMediator";

    TotalRechargeGoldMediator();
    ~TotalRechargeGoldMediator() override { *self_ = nullptr; }
    static host::InterestTable<TotalRechargeGoldMediator> Interests();

    TotalRechargeGoldView* Page() const { return page_.Get(); }
    std::optional<StartSLabelPo> StartLPo;

    // Tier i's take: its threshold as the type, count 1; nothing without a row or past its tiers.
    void TakeReward(std::size_t index);

private:
    void OnShow(const PageEnterData& data);
    void setData();

    // The event model, held from construction (none without a facade's).
    NewAreaProxy* m_Proxy;
    host::Handle<TotalRechargeGoldView> page_;
    // The page belongs to the event window, which may outlive this mediator.
    std::shared_ptr<TotalRechargeGoldMediator*> self_ = std::make_shared<TotalRechargeGoldMediator*>(this);
};
