#include "features/items/bag/BagPopUpMediator.h"

#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "base/text/LocalizationText.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/records/NewItemPo.h"
#include "core/records/SystemParamPo.h"
#include "features/items/bag/BagUIPaths.h"
#include "features/items/bag/BagViews.h"
#include "features/items/model/ItemProxy.h"
#include "features/items/stove/StoveProxy.h"
#include "features/items/widgets/TipText.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "role/ResourcePointProxy.h"
#include "role/RoleInfoProxy.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "util/string/StringUtil.h"

using N = NotificationConstant;

namespace {

// The parameter whose list holds the price of each cell purchase, the bag's and the warehouse's.
constexpr std::int32_t kCellPrices = 1;

// The price of the purchase after `made` purchases: that entry of the list, the last one once
// the list is used up. A list or an entry that is not a number prices 0, logged.
std::int32_t CellPrice(std::int32_t made) {
    const SystemParamPo* row = StaticDataManager::Instance().GetStaticData<SystemParamPo>(kCellPrices);
    if (!row) {
        host::Log::Error("bag pop-up: no cell price list (system parameter 1)");
        return 0;
    }
    std::vector<std::string_view> entries;
    std::string_view rest = row->param;
    for (std::size_t bar; (bar = rest.find('|')) != std::string_view::npos; rest.remove_prefix(bar + 1))
        entries.push_back(rest.substr(0, bar));
    entries.push_back(rest);
    const std::size_t at = made < 0 ? 0 : std::min(static_cast<std::size_t>(made), entries.size() - 1);
    const std::string_view entry = entries[at];
    const std::int32_t price = StringUtil::TryParseInt(entry).value_or(-1);
    if (price < 0) {
        host::Log::Error("bag pop-up: cell price '" + std::string(entry) + "' is no price");
        return 0;
    }
    return price;
}

std::int32_t Held(std::int32_t currency) {
    const ResourcePointProxy* points = ResourcePointProxy::Current();
    return points ? points->getPoint(currency) : 0;
}

const char* const kTitles[] = {"BagPop_UnlockParcel", "BagPop_UnlockWareHouse", "BagPop_ResetStoveCount",
                               "BagPop_DisTip",       "BagPop_Decompose",       "BagPop_MergeTip"};

}  // namespace

BagPopUpMediator::BagPopUpMediator() : TableMediator(NAME), self_(std::make_shared<BagPopUpMediator*>(this)) {
    DataModelManager::RegisterDataModel(this);
    RegisterBagViews();
}

BagPopUpMediator::~BagPopUpMediator() { *self_ = nullptr; }

host::InterestTable<BagPopUpMediator> BagPopUpMediator::Interests() {
    using M = BagPopUpMediator;
    return {
        {N::ITEM_CELL_UNLOCK, &M::showUnlockParcelView},
        {N::WAREHOURSE_ITEM_CELL_UNLOCK, &M::showUnlockWarehouseView},
        {N::RESET_STOVEMATERIAL_COUNT, &M::showResetStoveMaterialCount},
        {N::DISCARD_CONFIRM_VIEW, &M::showDiscardView},
        {N::DECOMPOSESCARD_CONFIRM_VIEW, &M::showDecomposecardView},
        {N::MERGE_CONFIRM_VIEW, &M::showMergeView},
        {N::CLOSE_BAGPOPUP, &M::closeView},
        {N::CLEARSTATCK, &M::closeView},
    };
}

std::int32_t BagPopUpMediator::getUnlockParcelPrice() {
    const ItemProxy* items = ItemProxy::Current();
    return CellPrice(items ? items->openCount : 0);
}

std::int32_t BagPopUpMediator::getUnlockWarehousePrice() {
    const ItemProxy* items = ItemProxy::Current();
    return CellPrice(items ? items->wareHouseOpenCount : 0);
}

std::int32_t BagPopUpMediator::getUnlockResetStovePrice() {
    RoleInfoProxy* role = RoleInfoProxy::Current();
    const std::int32_t level = role ? role->roleBaseInfo().level : 0;
    std::int32_t price = 0;
    for (const StovePo& row : StaticDataManager::Instance().GetStaticData<StovePo>())
        if (row.lv <= level) price = row.resetCost;
    if (price == 0) {
        const StovePo* first = StaticDataManager::Instance().GetStaticData<StovePo>(1);
        price = first ? first->resetCost : 0;
    }
    return price;
}

void BagPopUpMediator::showUnlockParcelView() { show(Panel::UnlockParcel); }

void BagPopUpMediator::showUnlockWarehouseView() { show(Panel::UnlockWarehouse); }

void BagPopUpMediator::showResetStoveMaterialCount(const host::Notification& n) {
    stovePo.reset();
    if (const auto* row = std::any_cast<StovePo>(&n.Body())) {
        stovePo = *row;
    } else if (const auto* pointer = std::any_cast<const StovePo*>(&n.Body()); pointer && *pointer) {
        stovePo = **pointer;
    } else if (const auto* mutablePointer = std::any_cast<StovePo*>(&n.Body());
               mutablePointer && *mutablePointer) {
        stovePo = **mutablePointer;
    }
    // Without the stove row of the role's level there is no price to test: the reset is refused.
    if (!stovePo) {
        host::Log::Error("bag pop-up: stove reset without a stove row, refused");
        return;
    }
    show(Panel::ResetStove);
}

void BagPopUpMediator::showDiscardView(std::int32_t cell) {
    itemId = cell;
    show(Panel::Discard);
}

void BagPopUpMediator::showDecomposecardView(std::int32_t cell) {
    itemId = cell;
    show(Panel::Decompose);
}

void BagPopUpMediator::showMergeView(const ItemVOPtr& record) {
    if (!record) {
        host::Log::Error("bag pop-up: merge without a record");
        return;
    }
    itemId = record->itemId;
    index = record->index;
    show(Panel::Merge);
}

void BagPopUpMediator::show(Panel panel) {
    OpenScreenFor<BagPopUpView>(self_, UIType::BagPopUpView, {CanvasLayerOption::Game, false, false, false},
                                [panel](BagPopUpMediator& mediator, BagPopUpView& view) {
                                    if (!mediator.view_) mediator.view_ = &view;
                                    mediator.fill(*mediator.view_, panel);
                                });
}

void BagPopUpMediator::fill(BagPopUpView& view, Panel panel) {
    view.InitView();
    std::weak_ptr<BagPopUpMediator*> self = self_;
    for (std::size_t i = 0; i < BagPopUpView::kPanels; ++i)
        view.Of(static_cast<Panel>(i)).root->SetActive(false);
    BindClick(view.closeBtn, self, &BagPopUpMediator::closeView);

    using Confirm = void (BagPopUpMediator::*)();
    static constexpr Confirm kConfirms[] = {
        &BagPopUpMediator::BtnParcelUnLock,      &BagPopUpMediator::BtnWarehouseUnLock,
        &BagPopUpMediator::BtnResetStoveOnClick, &BagPopUpMediator::BtnDiscard,
        &BagPopUpMediator::BtnDecompose,         &BagPopUpMediator::BtnMerge};
    BagPopUpView::Parts& parts = view.Of(panel);
    parts.root->SetActive(true);
    BindClick(parts.cancel, self, &BagPopUpMediator::closeView);
    BindClick(parts.confirm, self, kConfirms[panel]);
    parts.cancelLabel->SetMarkup(host::Markup::Own(LocalizationText::GetText("cancel")));
    parts.confirmLabel->SetMarkup(host::Markup::Own(LocalizationText::GetText("confirm")));

    std::string title = LocalizationText::GetText(kTitles[panel]);
    std::int32_t price = 0;
    switch (panel) {
        case Panel::UnlockParcel:
            price = getUnlockParcelPrice();
            break;
        case Panel::UnlockWarehouse:
            price = getUnlockWarehousePrice();
            break;
        case Panel::ResetStove: {
            const StoveProxy* stove = StoveProxy::Current();
            title += std::to_string(kStoveResets - (stove ? stove->StoveBaseInfo.ResetTimes : 0));
            price = getUnlockResetStovePrice();
            break;
        }
        case Panel::Merge: {
            const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(itemId);
            title = TipText::Fill(title, {row ? row->name : std::to_string(itemId)});
            break;
        }
        default:
            break;
    }
    parts.title->text = title;
    std::string line = "bag pop-up: " + title;
    if (BagPopUpView::IsPaid(panel)) {
        parts.priceInfo->SetMarkup(host::Markup::Own(LocalizationText::GetText(
            panel == Panel::ResetStove ? "BagPop_ResetStoveCust" : "BagPop_UseSilver")));
        parts.price->text = std::to_string(price);
        if (const NewItemPo* copper = StaticDataManager::Instance().GetStaticData<NewItemPo>(kCopper)) {
            if (const auto icon = copper->GetItemIcon()) {
                parts.icon->sprite = *icon;
                parts.icon->SetNativeSize();
            }
        }
        line += ", price " + parts.price->text + " copper";
    }
    host::UserLines::Say(line);
}

void BagPopUpMediator::payThenSend(std::int32_t price, const char* sendName, const char* what) {
    std::weak_ptr<BagPopUpMediator*> self = self_;
    const std::string name = sendName;
    const std::string said = what;
    auto send = [self, name, said] {
        if (const auto alive = self.lock(); alive && *alive) (**alive).closeView();
        host::UserLines::Say("bag pop-up: " + said + " request");
        NotifyFacade(name);
    };
    const std::int32_t held = Held(kCopper);
    if (held >= price) {
        send();
        return;
    }
    const std::int32_t shortfall = price - held;
    host::UserLines::Say("bag pop-up: " + std::to_string(shortfall) +
                         " copper short, currency exchange asked");
    NotifyFacade(N::OPEN_PE_SILVER, std::vector<std::any>{shortfall, std::function<void()>(std::move(send))});
}

void BagPopUpMediator::BtnParcelUnLock() {
    payThenSend(getUnlockParcelPrice(), N::SEND_ITEM_CELL_UNLOCK, "bag cell purchase");
}

void BagPopUpMediator::BtnWarehouseUnLock() {
    payThenSend(getUnlockWarehousePrice(), N::SEND_WAREHOUSE_CELL_UNLOCK, "warehouse cell purchase");
}

void BagPopUpMediator::BtnResetStoveOnClick() {
    if (!stovePo) {
        host::Log::Error("bag pop-up: stove reset without a stove row, refused");
        return;
    }
    payThenSend(stovePo->resetCost, N::SEND_RESET_OPEN_MATERIAL, "stove material reset");
}

void BagPopUpMediator::BtnDiscard() {
    host::UserLines::Say("bag pop-up: discard request for cell " + std::to_string(itemId));
    NotifyFacade(N::DELETE_ITEM, itemId);
    closeView();
}

void BagPopUpMediator::BtnDecompose() {
    host::UserLines::Say("bag pop-up: decompose request for cell " + std::to_string(itemId));
    NotifyFacade(N::SEND_BREAK_ITEM, itemId);
    closeView();
}

void BagPopUpMediator::BtnMerge() {
    host::UserLines::Say("bag pop-up: merge request for cell " + std::to_string(index));
    if (ItemProxy* items = ItemProxy::Current()) items->SendMergeItem(index);
    closeView();
}

void BagPopUpMediator::closeView() {
    if (!View()) return;
    UIManager::HideUI(BagPopUpView::kAssetName, true, false);
}
