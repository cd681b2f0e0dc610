#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "features/fashion/model/DressEnums.h"
#include "features/fashion/model/DressVO.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

namespace host {
class Notification;
}  // namespace host
class DressBuyView;
class DressViewProxy;

// The popup that unlocks or renews an appearance for the chosen period when that period costs only
// items and copper: it checks the costs in the table's order and sends the request, or offers the
// missing copper through the currency exchange.
class DressBuyViewMediator : public host::TableMediator<DressBuyViewMediator> {
public:
    static constexpr const char* NAME = "DressBuyViewMediator";

    DressBuyViewMediator();
    ~DressBuyViewMediator() override;
    static host::InterestTable<DressBuyViewMediator> Interests();

    DressBuyView* view() const { return view_.Get(); }
    std::int32_t period() const { return chooseType; }
    std::int32_t lack() const { return lackMoney; }

    void FillView();
    void OnSure();
    void Close();

private:
    void OnOpen(const host::Notification& n);
    void OnAddItem();
    void OnIcon();
    // The cost text of the chosen period.
    std::string Cost() const;
    bool IsCloth() const;

    host::Handle<DressBuyView> view_;
    DressViewProxy* proxy = nullptr;
    DressVOPtr vo;
    std::int32_t chooseType = 1;
    DressFrom camefrom = DressFrom::normal;
    std::int32_t needId = 0;
    bool isMoneyEnough = true;
    std::int32_t lackMoney = 0;
    std::shared_ptr<DressBuyViewMediator*> self_;
};
