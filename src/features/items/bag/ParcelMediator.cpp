/*
 * Runs the bag page: it binds the tabs and buttons, lists the records of the chosen tab, keeps one
 * record chosen and redraws the cells when notifications report changes. A newly chosen tab goes
 * through getParcelItemList, selectPop, updatePopInfo and refreshCells, in that order. The tab
 * type, the list drawn and the cell total are kept in ItemProxy, while the chosen record and the
 * record to jump to stay here. Several handlers still update their data while the page is hidden
 * and leave out the drawing.
 */
#include "features/items/bag/ParcelMediator.h"

#include <algorithm>
#include <any>

#include "base/text/LocalizationText.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/records/CommonEnum.h"
#include "core/records/NewItemPo.h"
#include "core/records/UserItemVo.h"
#include "features/items/bag/BagViews.h"
#include "features/items/bag/ParcelView.h"
#include "features/items/model/ItemProxy.h"
#include "features/items/widgets/ItemCellView.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/scene/GameObject.h"
#include "host/scene/Layers.h"
#include "host/widgets/RenderTexture.h"
#include "role/RoleInfoProxy.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/BaseUIView.h"

using N = NotificationConstant;
using ParcelType = CommonEnum::ParcelType;

namespace {

constexpr std::int32_t kNoviceSellOrDecompose = 30;
constexpr unsigned kUiLayer = 5;
// In the order of the view's tabs and of kFilters in showView; the three are matched by position.
constexpr const char* kTabKeys[] = {"Parcel_All", "Parcel_Equip", "Parcel_Consum", "Parcel_Other"};

// An item without a static row counts as index 0, so it sorts behind those with a positive index.
std::int32_t ItemIndexOf(std::int32_t itemId) {
    const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(itemId);
    return row ? row->itemIndex : 0;
}

}  // namespace

// The view's callbacks hold weak copies of self_, so they neither keep the mediator alive nor
// reach it once it is gone.
ParcelMediator::ParcelMediator() : TableMediator(NAME), self_(std::make_shared<ParcelMediator*>(this)) {
    if (host::Facade* facade = host::Facade::Current()) {
        itemProxy = facade->RetrieveProxy<ItemProxy>();
        roleInfoProxy = facade->RetrieveProxy<RoleInfoProxy>();
        // Held by name: the soul stones sit above the items.
        soulStoneProxy = facade->RetrieveProxy("SoulStoneProxy");
    }
    DataModelManager::RegisterDataModel(this);
    RegisterBagViews();
}

// Emptying the shared slot also stops a callback that has already locked it, which an expired weak
// pointer alone would not.
ParcelMediator::~ParcelMediator() {
    *self_ = nullptr;
    if (ParcelView* view = View()) view->onEnableAction = {};
}

host::InterestTable<ParcelMediator> ParcelMediator::Interests() {
    using M = ParcelMediator;
    // Handlers may take the notification, the record it carries or nothing at all.
    return {
        {N::PARCEL_OPEN, &M::OnParcelOpen},
        {N::CHOOSE_PARCEL_TAB, &M::OnChooseParcelTab},
        {N::UPDATE_PARCEL_ITEM, &M::OnUpdateParcelItem},
        {N::UPDATE_BAGPROPINFO, &M::OnUpdateBagPropInfo},
        {N::DELETE_PARCEL_ITEM_SUC, &M::OnDeleteParcelItem},
        {N::PARCEL_ITEM_CELL_UPDATE, &M::OnParcelItemCellUpdate},
        {N::KNIGHTISLAND_CANWU_FINISHCAMEARPATH, &M::OnComprehensionPathEnd},
    };
}

// The proxy may not exist yet when the mediator is constructed, so it is looked up again until
// found. The result can still be null, and callers check it.
ItemProxy* ParcelMediator::Items() {
    if (!itemProxy) itemProxy = ItemProxy::Current();
    return itemProxy;
}

bool ParcelMediator::Shown() const {
    const ParcelView* view = View();
    return view && view->IsShown();
}

// The companion island's comprehension path ends on the screen camera: it draws the UI again (the
// effect layer and layer 5) and the item that started the path is used, whether or not the page
// is shown.
void ParcelMediator::OnComprehensionPathEnd(const host::Notification& n) {
    const auto* use = n.BodyAs<std::vector<std::int32_t>>();
    if (!use || use->size() != 2) {
        host::UserLines::Say("bag: a comprehension path's end without its item and place");
        return;
    }
    // Layer 5 adds bit 32 to the effect layer's mask, and the assignment replaces whatever the
    // camera drew before. Without a camera the item is still used.
    if (host::Camera* camera = UIManager::uiCamera())
        camera->cullingMask = host::Layers::GetMask({"UI_Effect"}) | 1u << kUiLayer;
    NotifyFacade(N::SEND_USER_ITEM, UserItemVo{(*use)[0], 1, (*use)[1]});
}

void ParcelMediator::OnParcelOpen(const host::Notification& n) {
    // any_cast matches the stored type exactly: the sender must pass a BaseUIView*, since even a
    // ParcelView* in the body would give null here. The dynamic_cast then checks which page it is.
    BaseUIView* const* page = std::any_cast<BaseUIView*>(&n.Body());
    auto* view = page ? dynamic_cast<ParcelView*>(*page) : nullptr;
    if (!view) {
        host::UserLines::Say("bag: PARCEL_OPEN without the bag page");
        return;
    }
    parceView = view;
    showView();
}

void ParcelMediator::showView() {
    ParcelView* view = View();
    ItemProxy* items = Items();
    if (!view || !items) return;
    view->InitView();
    std::weak_ptr<ParcelMediator*> self = self_;
    // Wraps an action so that it runs only while the mediator lives and otherwise does nothing.
    const auto with = [self](auto action) {
        return [self, action](auto... args) {
            if (const auto alive = self.lock(); alive && *alive) action(**alive, args...);
        };
    };
    constexpr ParcelType kFilters[] = {ParcelType::All, ParcelType::Equipment, ParcelType::Consume,
                                       ParcelType::Other};
    for (std::size_t i = 0; i < view->tabs.size(); ++i) {
        const auto filter = static_cast<std::int32_t>(kFilters[i]);
        // The page can be opened again on the same view; without this, one tap would run the
        // handler once per opening.
        view->tabs[i]->onValueChanged.RemoveAllListeners();
        view->tabs[i]->onValueChanged.AddListener(
            with([filter](ParcelMediator& m, bool on) { m.BtnTabOnClick(on, filter); }));
        view->tabTexts[i]->SetMarkup(host::Markup::Own(LocalizationText::GetText(kTabKeys[i])));
    }
    BindClick(view->arrangementBtn, self, &ParcelMediator::BtnArrangementOnClick);
    BindClick(view->sellOrDecomposeBtn, self, &ParcelMediator::BtnSellOrDecomposeOnClick);
    view->onEnableAction = with([](ParcelMediator& m) { m.refreshCells(); });
    view->userText->SetMarkup(host::Markup::Own(LocalizationText::GetText("Btn_User")));
    view->equipText->SetMarkup(host::Markup::Own(LocalizationText::GetText("Btn_Equip")));
    view->priceCaption->SetMarkup(host::Markup::Own(LocalizationText::GetText("Sale_Price")));
    createLattice();
    updateUserCount();
    items->Bagtype = ParcelType::None;
    ChooseParcelTab(nullptr);
    // Read after the tab choice, because getParcelItemList sets the flag. It is cleared once the
    // request is sent, so one finding leads to one request.
    if (needArrangement) {
        host::UserLines::Say("bag: the bag is not in order, sort request");
        NotifyFacade(N::SEND_SORTPARCE);
        needArrangement = false;
    }
}

void ParcelMediator::createLattice() {
    ItemProxy* items = Items();
    ParcelView* view = View();
    if (!items || !view || !view->Grid()) return;
    const bool forSale = items->getCanUnlockCell(false);
    // When more cells can be bought, five extra places follow the owned ones: 40 owned cells give
    // 45 places, or 40 when none are for sale.
    items->BagTotalCount = items->bagNum + (forSale ? 5 : 0);
    host::LoopScrollRect& grid = *view->Grid();
    grid.totalCount = items->BagTotalCount;
    // Refilling from the first visible index keeps the scroll position.
    grid.RefillCells(grid.FirstIndex());
}

// Opens the tab a record belongs to and leaves the record as the target for selectPop; a null
// record opens the first tab.
void ParcelMediator::ChooseParcelTab(const ItemVOPtr& record) {
    ParcelView* view = View();
    ItemProxy* items = Items();
    if (!view || !items) return;
    view->titleGroup->SetAllTogglesOff();
    // With the type at None, BtnTabOnClick accepts the next tab even if it is the one shown
    // before; otherwise it would return early as unchanged.
    items->Bagtype = ParcelType::None;
    // Set before the toggle goes on, since the tab's handler leads to selectPop, which reads it.
    TargetItemVo = record;
    const std::int32_t tab = record ? record->packTab : 0;
    // Only 0 to 3 name a tab. Any other packTab leaves all tabs off and the type at None.
    if (tab < 0 || tab >= 4) return;
    view->tabs[static_cast<std::size_t>(tab)]->SetIsOn(true);
}

void ParcelMediator::OnChooseParcelTab(const host::Notification& n) {
    if (!View()) return;
    ItemVOPtr record;
    // A body that holds no record leaves the pointer null, which opens the first tab.
    if (const auto* item = std::any_cast<ItemVOPtr>(&n.Body())) record = *item;
    ItemProxy* items = Items();
    isCJB = record && items && items->getCJBItemVo(record.get());
    ChooseParcelTab(record);
}

void ParcelMediator::BtnTabOnClick(bool on, std::int32_t filter) {
    ItemProxy* items = Items();
    // The tab being left reports off and is ignored, as is a repeat of the current filter, so a
    // switch loads the list once.
    if (!on || !items || filter == static_cast<std::int32_t>(items->Bagtype)) return;
    items->Bagtype = static_cast<ParcelType>(filter);
    itemVo.reset();
    getParcelItemList();
    selectPop();
    updatePopInfo();
    refreshCells();
}

void ParcelMediator::getParcelItemList() {
    ItemProxy* items = Items();
    if (!items) return;
    if (items->Bagtype == ParcelType::All || items->Bagtype == ParcelType::None) {
        // Points at the proxy's own list, not a copy, so the sort in refreshCells reorders that
        // list too.
        source_ = &items->GetParcelItemList();
        const auto& list = *source_;
        // Compares the last record's index with the count: three records ending at index 3 need no
        // sorting, while three ending at index 5 leave gaps and set the flag. An empty list sets
        // it too, and the first test keeps back() from being called on it.
        needArrangement = list.empty() || list.back()->index != static_cast<std::int32_t>(list.size());
    } else {
        source_ = items->GetparcelItemListByType(static_cast<std::int32_t>(items->Bagtype));
    }
    items->BagitemList = source_ ? *source_ : std::vector<ItemVOPtr>{};
}

// Orders by higher item index, then higher item id, then larger stack, then bound before unbound:
// of two stacks of one item, 50 comes before 20. Full equals give false both ways, as std::sort
// requires. Both records must be non-null.
bool ParcelMediator::SortMoreCondition(const ItemVOPtr& a, const ItemVOPtr& b) {
    const std::int32_t ia = ItemIndexOf(a->itemId);
    const std::int32_t ib = ItemIndexOf(b->itemId);
    if (ia != ib) return ia > ib;
    if (a->itemId != b->itemId) return a->itemId > b->itemId;
    if (a->num != b->num) return a->num > b->num;
    return a->isBind() && !b->isBind();
}

void ParcelMediator::SortItem(std::vector<ItemVOPtr>& list) {
    std::sort(list.begin(), list.end(), &ParcelMediator::SortMoreCondition);
}

void ParcelMediator::refreshCells() {
    ItemProxy* items = Items();
    ParcelView* view = View();
    if (!items) return;
    if (source_) {
        SortItem(*source_);
        items->BagitemList = *source_;
    } else {
        SortItem(items->BagitemList);
    }
    if (!view || !view->Grid()) return;
    // The grid gets its own vector of type-erased pointers. It shares the records but not the
    // list, so a later change to BagitemList shows only after another hand-over.
    auto records = std::make_shared<std::vector<std::shared_ptr<void>>>(items->BagitemList.begin(),
                                                                        items->BagitemList.end());
    view->Grid()->objectsToFill = records;
    view->Grid()->RefreshCells();
}

void ParcelMediator::updateUserCount() {
    ItemProxy* items = Items();
    ParcelView* view = View();
    if (!items || !view) return;
    // Counts the whole bag whatever tab is open: 12 records in 40 cells read "12/40".
    view->parcelCapacity->text =
        std::to_string(items->GetParcelItemList().size()) + "/" + std::to_string(items->bagNum);
    host::UserLines::Say("bag: capacity " + view->parcelCapacity->text);
}

void ParcelMediator::setPropSelectType(const ItemVOPtr& record) {
    ItemProxy* items = Items();
    if (!items) return;
    // Matches by cell index, not by pointer, so a record replaced by a newer one for the same cell
    // stays selected. A null record clears every mark.
    for (const ItemVOPtr& item : items->BagitemList) item->select = record && item->index == record->index;
    ParcelView* view = View();
    if (itemVo && view && view->Grid()) {
        for (host::GameObject* cellObject : view->Grid()->Cells()) {
            ItemCellView* cell = cellObject->GetComponent<ItemCellView>();
            if (!cell || cell->cellLocked()) continue;
            cell->UpdateSelect(!cell->IsEmpty() && cell->itemVo && cell->itemVo->select);
        }
    }
    // The target serves one selection; left set, it would override the first record at the next
    // selectPop.
    TargetItemVo.reset();
}

void ParcelMediator::selectPop() {
    ItemProxy* items = Items();
    if (!items) return;
    itemVo = items->BagitemList.empty() ? nullptr : items->BagitemList.front();
    // A target record wins over the list's first one, even when the list is empty.
    if (TargetItemVo) itemVo = TargetItemVo;
    isCJB = itemVo && items->getCJBItemVo(itemVo.get());
    setPropSelectType(itemVo);
    SayChosen();
}

void ParcelMediator::SayChosen() const {
    if (!itemVo) {
        host::UserLines::Say("bag: nothing chosen");
        return;
    }
    const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(itemVo->itemId);
    host::UserLines::Say("bag: chosen " + (row ? row->name : std::to_string(itemVo->itemId)) + " in cell " +
                         std::to_string(itemVo->index));
}

void ParcelMediator::OnUpdateParcelItem() {
    ItemProxy* items = Items();
    if (!items) return;
    // Runs even while hidden, so the proxy's list and the sort flag stay current.
    getParcelItemList();
    if (!Shown()) return;
    if (itemVo) {
        // A place emptied meanwhile (the server moved the items) chooses the first record.
        itemVo = items->GetItemByIndex(itemVo->index);
        if (itemVo)
            setPropSelectType(itemVo);
        else
            selectPop();
    } else {
        selectPop();
    }
    ParcelView* view = View();
    if (view && view->Grid()) {
        view->Grid()->objectsToFill = std::make_shared<std::vector<std::shared_ptr<void>>>(
            items->BagitemList.begin(), items->BagitemList.end());
        view->Grid()->RefreshCells();
    }
    updatePopInfo();
    updateUserCount();
}

void ParcelMediator::OnUpdateBagPropInfo(const ItemVOPtr& record) {
    // The choice is stored before the visibility check; only the drawing depends on the page being
    // shown.
    itemVo = record;
    ItemProxy* items = Items();
    isCJB = record && items && items->getCJBItemVo(record.get());
    if (!Shown()) return;
    setPropSelectType(itemVo);
    SayChosen();
    updatePopInfo();
}

void ParcelMediator::OnDeleteParcelItem(const host::Notification& n) {
    itemVo.reset();
    if (!Shown()) return;
    const auto* removed = std::any_cast<ItemVOPtr>(&n.Body());
    // Without a record in the body no cell is emptied, but the count and the details are still
    // refreshed.
    if (removed && *removed) {
        for (host::GameObject* cellObject : View()->Grid()->Cells()) {
            ItemCellView* cell = cellObject->GetComponent<ItemCellView>();
            if (cell && cell->itemVo && cell->itemVo->index == (*removed)->index) cell->EmptyItemCell();
        }
    }
    updateUserCount();
    updatePopInfo();
}

void ParcelMediator::OnParcelItemCellUpdate() {
    if (!Shown()) return;
    // The number of places must be renewed before the cells are redrawn, as bought cells change
    // both bagNum and what is still for sale.
    createLattice();
    updateUserCount();
    refreshCells();
    if (ParcelView* view = View(); view && view->Grid()) view->Grid()->ScrollToTop();
}

void ParcelMediator::BtnArrangementOnClick() {
    host::UserLines::Say("bag: sort request");
    NotifyFacade(N::SEND_SORTPARCE);
    refreshCells();
}

void ParcelMediator::BtnSellOrDecomposeOnClick() {
    ParcelView* view = View();
    if (!view) return;
    NotifyFacade(N::START_DO_NOVICE, kNoviceSellOrDecompose);
    host::GameObject& panel = view->sellOrDecomposeView->GetGameObject();
    // The panel is made active before its object goes out in the notification, so receivers get it
    // already switched on.
    panel.SetActive(true);
    NotifyFacade(N::SELLORDECOMPOSE_OPEN, &panel);
}
