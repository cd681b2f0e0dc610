#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/model/IDataModel.h"
#include "features/welfare/newarea/ItemDataPo.h"
#include "features/welfare/newarea/StartSLabelPo.h"
#include "features/welfare/newarea/pages/RechargeTotalPages.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class NewAreaActivitySVO;
struct PageEnterData;

// What the four recharge-total pages share: the page shown (none once the window shows a page of
// another class), its event row, the row's tiers (built at the first showing and kept for the
// process) and their counters, rebuilt from the server's record at every refresh.
class RechargeTotalMediator : public host::Mediator, public IDataModel {
public:
    RechargeTotalMediator(const std::string& name, bool moneyWhenShown);
    ~RechargeTotalMediator() override;

    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const host::Notification& notification) override;
    void Reset() override {}

    RechargeTotalPage* Page() const { return page_.Get(); }
    std::optional<StartSLabelPo> StartLPo;
    std::vector<ItemDataPo> ItemDataList;
    std::map<std::string, ItemDataVo> ItemDataVoList;

protected:
    // The page when it is of this mediator's class, else none.
    virtual RechargeTotalPage* OwnPage(BaseUIView* page) const = 0;

private:
    void OnShow(const PageEnterData& data);
    void Refresh();
    void RefreshList(const NewAreaActivitySVO& record);
    const NewAreaActivitySVO* Record() const;

    bool moneyWhenShown_;
    bool tiersBuilt_ = false;
    host::Handle<RechargeTotalPage> page_;
};

template <class P>
class RechargeTotalPageMediator : public RechargeTotalMediator {
public:
    explicit RechargeTotalPageMediator(const std::string& name, bool moneyWhenShown)
        : RechargeTotalMediator(name, moneyWhenShown) {}

protected:
    RechargeTotalPage* OwnPage(BaseUIView* page) const override { return dynamic_cast<P*>(page); }
};

class AccumulativeRechargeMediator : public RechargeTotalPageMediator<AccumulativeRechargePage> {
public:
    static constexpr const char* NAME = "AccumulativeRechargeMediator";
    AccumulativeRechargeMediator();
};

class DailyCumulativeRechargeMediator : public RechargeTotalPageMediator<DailyCumulativeRechargePage> {
public:
    static constexpr const char* NAME = "DailyCumulativeRechargeMediator";
    DailyCumulativeRechargeMediator();
};

// Its amount shows only from the first refresh on.
class SingleOrderRechargeMediator : public RechargeTotalPageMediator<SingleOrderRechargePage> {
public:
    static constexpr const char* NAME = "SingleOrderRechargeMediator";
    SingleOrderRechargeMediator();
};

// Its amount shows only from the first refresh on.
class DailyRechargeMediator : public RechargeTotalPageMediator<DailyRechargePage> {
public:
    static constexpr const char* NAME = "DailyRechargeMediator";
    DailyRechargeMediator();
};
