#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class BaseUIView;
class CommerceTotalView;
class StoreProxy;
namespace host {
class Notification;
class Proxy;
}  // namespace host

// The trade hub: opens on one of its six pages (gift bags, chamber of commerce, mall, month card,
// recharge, VIP), loads each page the first time it is chosen and hands it to its own mediator
// with the page's open notification, and keeps the tabs' red points and the HUD entry's in step.
// Pages 1 and 2 receive the three values the hub was opened with, once.
class CommerceTotalViewMediator : public host::TableMediator<CommerceTotalViewMediator> {
public:
    static constexpr const char* NAME = "CommerceTotalViewMediator";
    static constexpr std::int32_t kMallTab = 2;
    static constexpr std::int32_t kMonthCardTab = 3;

    CommerceTotalViewMediator();
    ~CommerceTotalViewMediator() override;
    static host::InterestTable<CommerceTotalViewMediator> Interests();

    std::int32_t curIndex = 0;
    std::int32_t curIndex02 = 0;
    std::int32_t curIndex03 = 0;
    std::int32_t curIndex04 = 0;
    std::int32_t index = 0;
    StoreProxy* stroeProxy = nullptr;
    // The unlock model, below which the shops stand: asked through the shared facts.
    host::Proxy* systemOpenProxy = nullptr;
    std::int32_t num = -1;

    CommerceTotalView* mCommerceTotalView() const;

    // The page's check: refused silently outside 0 to 5, with its tip while its feature is closed.
    static bool PageOpen(std::int32_t page);
    // Builds (first time) or re-announces page i, titles the hub.
    void PageChoice(std::int32_t i);

private:
    void OnOpen(const host::Notification& notification);
    void OnRedPoint(const std::vector<std::any>& body);
    void OnSkipMonthCard();
    void Loaded(CommerceTotalView& shown);
    void RaiseOpen(std::int32_t page);
    void Close();

    host::Handle<CommerceTotalView> view_;
    // Callbacks of loads still running hold this; it turns to nullptr when the mediator goes.
    std::shared_ptr<CommerceTotalViewMediator*> self_;
};
