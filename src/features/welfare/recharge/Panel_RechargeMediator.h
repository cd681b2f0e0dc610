#pragma once

#include <cstdint>
#include <optional>

#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class Panel_Recharge;
struct RechargePo;
namespace host {
class Notification;
}

// Fills the recharge tab once the trade hub has loaded it: the listed products in rows of four,
// redrawn when the bought products change.
class Panel_RechargeMediator : public host::TableMediator<Panel_RechargeMediator> {
public:
    static constexpr const char* NAME = "Panel_RechargeMediator";

    Panel_RechargeMediator();
    static host::InterestTable<Panel_RechargeMediator> Interests();

    Panel_Recharge* View() const { return view_.Get(); }
    void UpdateUI();

    // The whole days a bought card of the product still runs, counting today (the month and week
    // cards only); none for any other product and for a card not bought.
    static std::optional<std::int32_t> DaysLeft(const RechargePo& po);

private:
    void OnOpen(const host::Notification& notification);
    void OnUpdate();

    host::Handle<Panel_Recharge> view_;
};
