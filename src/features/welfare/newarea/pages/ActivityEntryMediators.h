#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/welfare/newarea/ItemDataPo.h"
#include "features/welfare/newarea/StartSLabelPo.h"
#include "features/welfare/newarea/pages/ActivityEntryPages.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class NewAreaProxy;
struct PageEnterData;

// What the fund, consumption and functional pages' mediators share: the page kept while the
// window shows a page of its class, the tab's row, and the filling (entries, title, the member's
// own part, then the entry states, ready before the cells draw) at each showing and each time the
// events are told again.
class ActivityEntryMediator : public host::Mediator {
public:
    explicit ActivityEntryMediator(const std::string& name);

    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const host::Notification& notification) override;

    ActivityEntryPage* Page() const { return page_.Get(); }
    std::optional<StartSLabelPo> po;

protected:
    virtual ActivityEntryPage* OwnPage(BaseUIView* page) const = 0;
    // The page's button.
    virtual void BindButton(ActivityEntryPage& page) = 0;
    virtual void FillOwn(ActivityEntryPage& page, NewAreaProxy& proxy) = 0;
    virtual void KeepStates(NewAreaProxy& proxy, const std::vector<ItemDataPo>& entries) = 0;

private:
    void OnShow(const PageEnterData& data);
    void Fill();

    host::Handle<ActivityEntryPage> page_;
    std::vector<std::shared_ptr<ItemDataPo>> entries_;
};

// The fund page (kinds 7 and 8): bought once with a currency, then one reward per login day.
class ActivityFundMediator : public ActivityEntryMediator {
public:
    static constexpr const char* NAME = "ActivityFundMediator";
    ActivityFundMediator();

    // The buy button: the tab row's `par3` names the currency and the price.
    void Buy();

protected:
    ActivityEntryPage* OwnPage(BaseUIView* page) const override {
        return dynamic_cast<ActivityFundPage*>(page);
    }
    void BindButton(ActivityEntryPage& page) override;
    void FillOwn(ActivityEntryPage& page, NewAreaProxy& proxy) override;
    void KeepStates(NewAreaProxy& proxy, const std::vector<ItemDataPo>& entries) override;

private:
    // What the buy button calls through: a page that outlives its mediator calls nobody.
    std::shared_ptr<ActivityFundMediator*> self_ = std::make_shared<ActivityFundMediator*>(this);
};

class ActivityConsumeMediator : public ActivityEntryMediator {
public:
    static constexpr const char* NAME = "ActivityConsumeMediator";
    ActivityConsumeMediator();

protected:
    ActivityEntryPage* OwnPage(BaseUIView* page) const override {
        return dynamic_cast<ActivityConsumePage*>(page);
    }
    void BindButton(ActivityEntryPage& page) override;
    void FillOwn(ActivityEntryPage& page, NewAreaProxy& proxy) override;
    void KeepStates(NewAreaProxy& proxy, const std::vector<ItemDataPo>& entries) override;
};

class ActivityFunctionalMediator : public ActivityEntryMediator {
public:
    static constexpr const char* NAME = "ActivityFunctionalMediator";
    ActivityFunctionalMediator();

protected:
    ActivityEntryPage* OwnPage(BaseUIView* page) const override {
        return dynamic_cast<ActivityFunctionalPage*>(page);
    }
    void BindButton(ActivityEntryPage&) override {}
    void FillOwn(ActivityEntryPage&, NewAreaProxy&) override {}
    void KeepStates(NewAreaProxy& proxy, const std::vector<ItemDataPo>& entries) override;
};
