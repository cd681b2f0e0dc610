/*
 * Drives one confirmation window that serves three questions. A notification brings the window
 * object, and for a purchase or put-on also the request to confirm; the handler stores the
 * request, Take selects the panel, and a Fill method writes its texts and binds its buttons. The
 * confirm handlers read the stored members at the moment of the click, so those members must hold
 * the question on screen. Confirming or cancelling ends in Hide, which only deactivates the
 * window.
 */
#include "features/shops/market/StallTipMediator.h"

#include <any>
#include <ostream>
#include <string>
#include <utility>

#include "base/text/LocalizationText.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/records/NewItemPo.h"
#include "core/records/SystemParamPo.h"
#include "features/shops/ShopsSeams.h"
#include "features/shops/market/BoothPropParts.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/mvc/Notification.h"
#include "host/scene/GameObject.h"
#include "role/ResourcePointProxy.h"
#include "ui/screen/ScreenFor.h"
#include "ui/tips/PopTips.h"
#include "ui/util/Util_ZADSeams.h"
#include "ui/view/RowWidget.h"
#include "util/kit/KitLite.h"
#include "util/string/StringUtil.h"

namespace {

using N = NotificationConstant;

// Leaves the image untouched when the item has no table row. The native size is applied after the
// sprite, since it is taken from the sprite then set.
void SetIcon(host::Image* image, std::int32_t itemId, bool nativeSize) {
    const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(itemId);
    if (!image || !row) return;
    if (auto icon = row->GetItemIcon()) image->sprite = *icon;
    if (nativeSize) image->SetNativeSize();
}

std::int32_t BagCount(std::int32_t itemId) { return Util_ZADSeams::Instance().getParcelItemNumByID(itemId); }

}  // namespace

// Reads the first two fields and ignores the rest: "5001|200|12" gives item 5001, price text "200"
// and price 200. Text with no second field keeps the defaults "0" and 0.
StallTipMediator::CellPrice StallTipMediator::ParseCellParam(std::string_view text) {
    CellPrice cell;
    const std::vector<std::string> pieces = StringUtil::Split(text, '|');
    if (!pieces.empty()) cell.itemId = StringUtil::TryParseInt(pieces[0]).value_or(0);
    if (pieces.size() > 1) {
        cell.priceText = pieces[1];
        cell.price = StringUtil::TryParseInt(pieces[1]).value_or(0);
    }
    return cell;
}

StallTipMediator::StallTipMediator() : TableMediator(NAME) {
    if (host::Facade* facade = host::Facade::Current()) itemproxy = facade->RetrieveProxy("ItemProxy");
    DataModelManager::RegisterDataModel(this);
}

host::InterestTable<StallTipMediator> StallTipMediator::Interests() {
    using M = StallTipMediator;
    // The add-cell handler takes the whole notification, as its body is just the window; the other
    // two take a body of window and request.
    return {
        {N::STALL_ADDCELL_SHOW, &M::OnAddCell},
        {N::STALL_BUYTIP_SHOW, &M::OnBuyTip},
        {N::STALL_SHELVESTIP_SHOW, &M::OnShelvesTip},
    };
}

// Makes the window ready for one question and returns its view, or null without a window, in which
// case type and view_ keep their previous values.
StallTipView* StallTipMediator::Take(host::GameObject* child, Question question) {
    if (!child) return nullptr;
    StallTipView& v = child->GetOrAddComponent<StallTipView>();
    // Has to come before the panels and buttons below are used, since the view's fields start as
    // null.
    v.DeclareWidgets();
    view_ = &v;
    // The one record of which question is open; Dump chooses what to print from it.
    type = question;
    SetShown(v.UnlockShelves, question == kAddCell);
    SetShown(v.BuyTip, question == kBuy);
    SetShown(v.ShelvesTip, question == kShelves);
    BindButton(v.CloseBtn, self_, &StallTipMediator::Hide);
    return &v;
}

void StallTipMediator::OnAddCell(const host::Notification& notification) {
    host::GameObject* const* child = notification.BodyAs<host::GameObject*>();
    if (!child) {
        host::Log::Error("market: the cell purchase to confirm came without its window");
        return;
    }
    if (StallTipView* v = Take(*child, kAddCell)) FillAddCell(*v);
}

// The body must be exactly two entries: the window, then the offer. The pointer form of any_cast
// gives null for another type instead of throwing, so a wrong body ends in the log line.
void StallTipMediator::OnBuyTip(const std::vector<std::any>& body) {
    const auto* child = body.size() == 2 ? std::any_cast<host::GameObject*>(&body[0]) : nullptr;
    const auto* offer = body.size() == 2 ? std::any_cast<SendBuyStallPropVO>(&body[1]) : nullptr;
    if (!child || !offer) {
        host::Log::Error("market: a purchase to confirm came without its window or its offer");
        return;
    }
    // Stored before FillBuy, which reads the member for its texts; the confirm button later sends
    // this same copy.
    sendBuyPropVo = *offer;
    if (StallTipView* v = Take(*child, kBuy)) FillBuy(*v);
}

// Follows the same steps as OnBuyTip, with the goods to put on as the second entry.
void StallTipMediator::OnShelvesTip(const std::vector<std::any>& body) {
    const auto* child = body.size() == 2 ? std::any_cast<host::GameObject*>(&body[0]) : nullptr;
    const auto* shelves = body.size() == 2 ? std::any_cast<SendShelvesVO>(&body[1]) : nullptr;
    if (!child || !shelves) {
        host::Log::Error("market: a put-on to confirm came without its window or its goods");
        return;
    }
    sendShelvesVo = *shelves;
    if (StallTipView* v = Take(*child, kShelves)) FillShelves(*v);
}

// Without the parameter row the text is empty, so the item id and price become 0 and no item
// picture is set.
void StallTipMediator::FillAddCell(StallTipView& v) {
    SetTextOf(v.UnlockInfo, LocalizationText::GetText("Stall_UnLockPrice"));
    const SystemParamPo* param = StaticDataManager::Instance().GetStaticData<SystemParamPo>(kCellParam);
    const CellPrice cell = ParseCellParam(param ? std::string_view(param->param) : std::string_view());
    const std::int32_t itemId = cell.itemId;
    addCellItemId_ = itemId;
    AddCellItem = StaticDataManager::Instance().GetStaticData<NewItemPo>(itemId);
    UnlockPrice = cell.price;
    // Shows the price as the table writes it, while the check on confirm uses the parsed number.
    SetTextOf(v.UnlockPrice, cell.priceText);
    SetIcon(v.PriceIcon, kCopper, false);
    SetTextOf(v.UnlockConfirmText, LocalizationText::GetText("confirm"));
    SetTextOf(v.UnlockCancelText, LocalizationText::GetText("cancel"));
    if (AddCellItem) {
        if (v.Quality)
            if (auto frame = AddCellItem->GetQualityIconSprite()) v.Quality->sprite = *frame;
        if (v.Icon)
            if (auto icon = AddCellItem->GetItemIcon()) v.Icon->sprite = *icon;
    }
    // The Add image appears only when the bag holds none of the item; the count goes to three
    // digit images.
    const std::int32_t held = BagCount(itemId);
    SetShown(v.Add, held == 0);
    BoothPropParts::SetCountDigits(held, v.Count1, v.Count2, v.Count3);
    host::UserLines::Say("market: one more cell costs " + std::to_string(UnlockPrice) + " copper");
    using M = StallTipMediator;
    BindButton(v.UnlockCancel, self_, &M::Hide);
    // The balance is compared at the click, not when the window was filled, so copper spent or
    // earned meanwhile counts. With a price of 200, a balance of 200 is enough and 199 shows the
    // tip. The window closes either way.
    BindButton(v.UnlockConfirm, self_, [](M& m) {
        const ResourcePointProxy* points = ResourcePointProxy::Current();
        if (!points || points->getPoint(kCopper) < m.UnlockPrice) {
            PopTips::ShowPopTips(LocalizationText::GetText("EQUIPMAKE_DES03"));
        } else {
            m.SendNotification(N::SEND_STALL_EXPAND);
        }
        m.Hide();
    });
    // Opens the item's tip with a count of 1, whatever the bag holds; it does nothing when the
    // item has no table row.
    BindButton(v.PropBtn, self_, [](M& m) {
        if (!m.AddCellItem) return;
        auto item = std::make_shared<ItemVO>();
        item->itemId = m.addCellItemId_;
        item->num = 1;
        ShopsSeams::Instance().showItemRecordTip(item);
    });
}

void StallTipMediator::FillBuy(StallTipView& v) {
    const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(sendBuyPropVo.itemId);
    SetTextOf(v.BuyInfo, LocalizationText::GetText("Stall_BuyTip"));
    SetTextOf(v.BuyName, LocalizationText::GetText("COMMERCE_DES01") + std::to_string(sendBuyPropVo.quantity) +
                           LocalizationText::GetText("Stall_Unit") + KitLite::GetItemName(row, nullptr));
    // Widened before multiplying: 2000000 x 2000 is 4000000000, more than 32 bits can hold.
    const std::int64_t total = std::int64_t{sendBuyPropVo.price} * sendBuyPropVo.quantity;
    SetTextOf(v.BuyPrice, std::to_string(total));
    SetIcon(v.BuyIcon, sendBuyPropVo.priceItem, true);
    SetTextOf(v.ConfirmBuyText, LocalizationText::GetText("confirm"));
    SetTextOf(v.CancelBuyText, LocalizationText::GetText("cancel"));
    host::UserLines::Say("market: confirm buying " + v.BuyName->text + " for " + v.BuyPrice->text);
    using M = StallTipMediator;
    BindButton(v.CancelBuy, self_, &M::Hide);
    BindButton(v.ConfirmBuy, self_, [](M& m) {
        m.SendNotification(N::SEND_STALL_BUY, m.sendBuyPropVo);
        m.Hide();
    });
}

void StallTipMediator::FillShelves(StallTipView& v) {
    SetTextOf(v.ShelvesInfo, LocalizationText::GetText("Stall_ShelvesTip"));
    SetTextOf(v.ShelvesConfirmText, LocalizationText::GetText("Shelves"));
    SetTextOf(v.ShelvesCancelText, LocalizationText::GetText("Stall_Cancel"));
    host::UserLines::Say("market: confirm the put-on at " + std::to_string(sendShelvesVo.price));
    using M = StallTipMediator;
    BindButton(v.ShelvesCancel, self_, &M::Hide);
    // Sends the request exactly as OnShelvesTip stored it; this panel changes neither price nor
    // quantity.
    BindButton(v.ShelvesConfirm, self_, [](M& m) {
        m.SendNotification(N::SEND_STALL_SHELVES, m.sendShelvesVo);
        m.Hide();
    });
}

void StallTipMediator::Hide() {
    if (StallTipView* v = view()) v->GetGameObject().SetActive(false);
}

// Writes nothing while the window is absent or inactive. A purchase of 3 at 500 prints "market tip
// question=buy quantity=3 total=1500".
void StallTipMediator::Dump(std::ostream& out) const {
    const StallTipView* v = view();
    if (!v || !v->GetGameObject().ActiveInHierarchy()) return;
    static constexpr const char* kQuestions[] = {"cell", "buy", "put-on"};
    // type is a public integer, so a value outside 0 to 2 prints as "cell" rather than indexing
    // past the array.
    out << "market tip question=" << kQuestions[type < 0 || type > 2 ? 0 : type];
    if (type == kAddCell) out << " price=" << UnlockPrice;
    if (type == kBuy)
        out << " quantity=" << sendBuyPropVo.quantity
            << " total=" << std::int64_t{sendBuyPropVo.price} * sendBuyPropVo.quantity;
    if (type == kShelves) out << " quantity=" << sendShelvesVo.quantity << " price=" << sendShelvesVo.price;
    out << "\n";
}
