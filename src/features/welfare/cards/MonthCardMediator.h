#pragma once

#include <memory>

#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class MonthCardView;

// The mall window's card page: asks for the card state each time the page is shown, and shows each
// card on sale with its price, or running with its days left and the takes waiting.
class MonthCardMediator : public host::TableMediator<MonthCardMediator> {
public:
    static constexpr const char* NAME = "MonthCardMediator";
    static constexpr std::int32_t kJade = 100005;

    MonthCardMediator();
    ~MonthCardMediator() override;
    static host::InterestTable<MonthCardMediator> Interests();

    MonthCardView* View() const { return view_.Get(); }

private:
    void OnOpen(const host::Notification& notification);
    void OnState();
    void Bind(MonthCardView& view);
    void FillState();
    void FillPrices();

    host::Handle<MonthCardView> view_;
    std::shared_ptr<MonthCardMediator*> self_;
};
