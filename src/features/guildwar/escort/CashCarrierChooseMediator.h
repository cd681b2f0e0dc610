#pragma once

#include <memory>

#include "features/guildwar/escort/CashCarrierView.h"
#include "host/mvc/InterestTable.h"
#include "host/scene/Object.h"

class CashCarrierProxy;
class ResourcePointProxy;

// The escort window: opens (or refills) when the cart list is rebuilt, shows the six carts and the
// prices of the current one, and upgrades or starts the run for the current map.
class CashCarrierChooseMediator : public host::TableMediator<CashCarrierChooseMediator> {
public:
    static constexpr const char* NAME = "CashCarrierChooseMediator";

    CashCarrierChooseMediator();
    ~CashCarrierChooseMediator() override;
    static host::InterestTable<CashCarrierChooseMediator> Interests();

    void OnShow();
    void Close();
    CashCarrierView* view() const { return view_.Get(); }

private:
    void OnViewLoaded(CashCarrierView& view);
    void Fill();
    void DrawCosts(CashCarrierView& view);

    CashCarrierProxy* proxy_ = nullptr;
    ResourcePointProxy* points_ = nullptr;
    host::Handle<CashCarrierView> view_;
    std::shared_ptr<CashCarrierChooseMediator*> self_;
};
