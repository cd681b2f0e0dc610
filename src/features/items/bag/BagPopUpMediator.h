#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "core/model/IDataModel.h"
#include "core/records/ItemVO.h"
#include "features/items/bag/BagPopUpView.h"
#include "features/items/stove/StovePo.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/mvc/Notification.h"
#include "host/scene/Object.h"

// The bag's confirmations before a costly or destructive action: buying bag or warehouse cells,
// resetting the stove's materials, discarding, decomposing and merging. A confirm sends the action
// on; a paid one with too little copper asks the currency exchange for the shortfall instead and
// finishes once the exchange has succeeded. One panel shows at a time, on a screen made afresh
// after each close.
class BagPopUpMediator : public host::TableMediator<BagPopUpMediator>, public IDataModel {
public:
    static constexpr const char* NAME = "BagPopUpMediator";
    using Panel = BagPopUpView::Panel;
    // The currency of every price here.
    static constexpr std::int32_t kCopper = 100002;
    // The stove allows this many material resets.
    static constexpr std::int32_t kStoveResets = 5;

    BagPopUpMediator();
    ~BagPopUpMediator() override;
    static host::InterestTable<BagPopUpMediator> Interests();

    void showUnlockParcelView();
    void showUnlockWarehouseView();
    void showResetStoveMaterialCount(const host::Notification& n);
    void showDiscardView(std::int32_t cell);
    void showDecomposecardView(std::int32_t cell);
    void showMergeView(const ItemVOPtr& record);
    void closeView();
    void Reset() override {}

    // The prices, in copper: the next bag or warehouse purchase, and the stove reset shown.
    static std::int32_t getUnlockParcelPrice();
    static std::int32_t getUnlockWarehousePrice();
    static std::int32_t getUnlockResetStovePrice();

    // The confirms.
    void BtnParcelUnLock();
    void BtnWarehouseUnLock();
    void BtnResetStoveOnClick();
    void BtnDiscard();
    void BtnDecompose();
    void BtnMerge();

    BagPopUpView* View() const { return view_.Get(); }

    std::int32_t itemId = 0;
    std::int32_t index = 0;
    std::optional<StovePo> stovePo;

private:
    void show(Panel panel);
    void fill(BagPopUpView& view, Panel panel);
    // The paid confirm: sends when the copper held covers the price, else asks the exchange for
    // the shortfall with the send as what it runs once the exchange has succeeded.
    void payThenSend(std::int32_t price, const char* sendName, const char* what);

    host::Handle<BagPopUpView> view_;
    std::shared_ptr<BagPopUpMediator*> self_;
};
