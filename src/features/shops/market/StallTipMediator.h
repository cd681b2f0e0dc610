#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/IDataModel.h"
#include "features/shops/SendBuyStallPropVO.h"
#include "features/shops/market/StallRequests.h"
#include "features/shops/market/StallTipView.h"
#include "host/mvc/InterestTable.h"
#include "host/scene/Object.h"

struct NewItemPo;
namespace host {
class Button;
class GameObject;
class Notification;
class Proxy;
}  // namespace host

// Fills the market's confirmation window for its question (one more booth cell, a purchase, an
// expensive put-on) and sends the request once the player confirms.
class StallTipMediator : public host::TableMediator<StallTipMediator>, public IDataModel {
public:
    static constexpr const char* NAME = "StallTipMediator";
    // SystemParam: the item shown|copper price of one cell|cells that can be added.
    static constexpr std::int32_t kCellParam = 36;
    static constexpr std::int32_t kCopper = 100002;
    enum Question : std::int32_t { kAddCell = 0, kBuy = 1, kShelves = 2 };

    // SystemParam 36 read: the item shown, the copper price of one cell as written and as a number
    // (0 when it is none).
    struct CellPrice {
        std::int32_t itemId = 0;
        std::string priceText = "0";
        std::int32_t price = 0;
    };
    static CellPrice ParseCellParam(std::string_view text);

    StallTipMediator();
    ~StallTipMediator() override { *self_ = nullptr; }
    static host::InterestTable<StallTipMediator> Interests();

    // The bag model, above the shops: its counts come through the shops' seams.
    host::Proxy* itemproxy = nullptr;
    const NewItemPo* AddCellItem = nullptr;
    std::int32_t type = kAddCell;
    SendBuyStallPropVO sendBuyPropVo;
    SendShelvesVO sendShelvesVo;
    std::int32_t UnlockPrice = 0;

    StallTipView* view() const { return view_.Get(); }
    void Reset() override {}
    // The question as text while the window is shown.
    void Dump(std::ostream& out) const;

private:
    void OnAddCell(const host::Notification& notification);
    void OnBuyTip(const std::vector<std::any>& body);
    void OnShelvesTip(const std::vector<std::any>& body);
    // Takes the child's view (added the first time) and shows only the panel of the question.
    StallTipView* Take(host::GameObject* child, Question question);
    void FillAddCell(StallTipView& v);
    void FillBuy(StallTipView& v);
    void FillShelves(StallTipView& v);
    void Hide();

    std::int32_t addCellItemId_ = 0;
    host::Handle<StallTipView> view_;
    // The window may outlive this mediator: its buttons reach it only through this.
    std::shared_ptr<StallTipMediator*> self_ = std::make_shared<StallTipMediator*>(this);
};
