/*
 * Drives a page that shows the bag's grid beside the warehouse's, both fed from the item model's
 * lists. Opening it binds the tabs and buttons, sizes the grids and switches the first tab on,
 * whose handler fills the bag grid. Later notifications first reload the warehouse list, then
 * refill or re-mark the grids. The filter, the shown lists and the cell totals live in the proxy,
 * while the chosen item stays here in itemVo for the tip's button. Sorts and moves are only sent
 * as notifications.
 */
#include "features/items/bag/WarehouseMediator.h"

#include <string>

#include "base/text/LocalizationText.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/records/CommonEnum.h"
#include "core/records/NewItemPo.h"
#include "features/items/bag/BagUIPaths.h"
#include "features/items/bag/BagViews.h"
#include "features/items/bag/WarehouseGridCell.h"
#include "features/items/bag/WarehouseView.h"
#include "features/items/bag/warehouseLoopItem.h"
#include "features/items/model/ItemProxy.h"
#include "features/items/widgets/ItemCellView.h"
#include "features/items/widgets/PropTip.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Resources.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/Template.h"
#include "ui/screen/ScreenFor.h"
#include "ui/view/BaseUIView.h"

using N = NotificationConstant;
using ParcelType = CommonEnum::ParcelType;

namespace {

// Both tables are read by tab index in ShowView, so a label and its filter must stay at the same
// place: index 1 is the equipment label and the equipment filter.
constexpr const char* kTabKeys[] = {"Parcel_All", "Parcel_Equip", "Parcel_Consum", "Parcel_Other"};
constexpr ParcelType kFilters[] = {ParcelType::All, ParcelType::Equipment, ParcelType::Consume,
                                   ParcelType::Other};

// The new vector shares the records instead of copying them, so a selection mark set on a model
// record shows in the grid's cells. WarehouseGridCell casts each entry back to ItemVO, so nothing
// else may go in.
std::shared_ptr<std::vector<std::shared_ptr<void>>> Records(const ItemProxy::ItemList& list) {
    return std::make_shared<std::vector<std::shared_ptr<void>>>(list.begin(), list.end());
}

// The bag records the filter shows: the whole bag for All and None, else the filter's tab list.
ItemProxy::ItemList ShownBag(ItemProxy& items) {
    if (items.WareHousetype == ParcelType::All || items.WareHousetype == ParcelType::None)
        return items.GetParcelItemList();
    const ItemProxy::ItemList* tab =
        items.GetparcelItemListByType(static_cast<std::int32_t>(items.WareHousetype));
    // A filter for which the model has no list shows an empty bag.
    return tab ? *tab : ItemProxy::ItemList{};
}

// An item without a table row is named by its id, so the log line can still be written.
std::string NameOf(const ItemVO& record) {
    const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(record.itemId);
    return row ? row->name : std::to_string(record.itemId);
}

// The object at the path below the parent, made when it is missing.
host::GameObject& Child(host::GameObject& parent, const char* name) {
    host::GameObject* found = parent.FindChild(name);
    return found ? *found : host::GameObject::Create(name, &parent);
}

}  // namespace

WarehouseMediator::WarehouseMediator()
    : TableMediator(NAME), self_(std::make_shared<WarehouseMediator*>(this)) {
    if (host::Facade* facade = host::Facade::Current()) itemProxy = facade->RetrieveProxy<ItemProxy>();
    DataModelManager::RegisterDataModel(this);
    RegisterBagViews();
}

WarehouseMediator::~WarehouseMediator() {
    *self_ = nullptr;
    // The view can outlive this object, so its enable action is taken off here.
    if (WarehouseView* view = View()) view->onEnableAction = {};
}

host::InterestTable<WarehouseMediator> WarehouseMediator::Interests() {
    using M = WarehouseMediator;
    return {
        {N::WAREHOUSE_OPEN, &M::OnWarehouseOpen},
        {N::UPDATE_PARCEL_ITEM, &M::OnUpdateParcelItem},
        {N::UPDATE_WAREHOUSE_ITEM, &M::OnUpdateWarehouseItem},
        {N::DELETE_PARCEL_ITEM_SUC, &M::OnDeleteParcelItem},
        {N::DELETE_WAREHOUSE_ITEM_SUC, &M::OnDeleteWarehouseItem},
        {N::PARCEL_ITEM_CELL_UPDATE, &M::OnParcelItemCellUpdate},
        {N::WAREHOUSE_ITEM_CELL_UPDATE, &M::OnWarehouseItemCellUpdate},
        {N::SHOW_IN_WAREHOUSE, &M::OnShowInWarehouse},
        {N::SHOW_REMOVE_WAREHOUSE, &M::OnShowRemoveWarehouse},
    };
}

// Retries the lookup while the pointer is null, since the constructor may have run before the
// proxy was there. Callers still have to check the result.
ItemProxy* WarehouseMediator::Items() {
    if (!itemProxy) itemProxy = ItemProxy::Current();
    return itemProxy;
}

// True only if the page and all its parents are active, as IsShown asks for the whole hierarchy.
bool WarehouseMediator::ViewActive() const {
    const WarehouseView* view = View();
    return view && view->IsShown();
}

void WarehouseMediator::ReloadShownLists() {
    ItemProxy* items = Items();
    if (!items) return;
    // The model replaces its lists at logout: every notification starts from its current one.
    items->WarehouseList = items->warehours_itemList;
}

void WarehouseMediator::OnWarehouseOpen(const host::Notification& n) {
    ReloadShownLists();
    // The body must hold exactly a BaseUIView pointer. Any other content gives null here instead
    // of throwing, and a page of another class fails the cast below; both end in the log line.
    BaseUIView* const* page = std::any_cast<BaseUIView*>(&n.Body());
    auto* view = page ? dynamic_cast<WarehouseView*>(*page) : nullptr;
    if (!view) {
        host::UserLines::Say("warehouse: WAREHOUSE_OPEN without the warehouse page");
        return;
    }
    warehouseView = view;
    ShowView();
}

void WarehouseMediator::ShowView() {
    WarehouseView* view = View();
    ItemProxy* items = Items();
    if (!view || !items) return;
    // Has to come first: it fills the tabs, their labels and the two grids used below. Its
    // building part runs once, so showing the page again is fine.
    view->InitView();
    std::weak_ptr<WarehouseMediator*> self = self_;
    // Wraps an action so that it runs on the mediator if that still exists and does nothing
    // otherwise. The view keeps these callbacks and may call them late.
    const auto with = [self](auto action) {
        return [self, action](auto... args) {
            if (const auto alive = self.lock(); alive && *alive) action(**alive, args...);
        };
    };
    for (std::size_t i = 0; i < view->tabs.size(); ++i) {
        const auto filter = static_cast<std::int32_t>(kFilters[i]);
        // The same toggles are bound again at each showing; without the removal one tap would run
        // several handlers.
        view->tabs[i]->onValueChanged.RemoveAllListeners();
        view->tabs[i]->onValueChanged.AddListener(
            with([filter](WarehouseMediator& m, bool on) { m.BtnTabOnClick(on, filter); }));
        view->tabTexts[i]->SetMarkup(host::Markup::Own(LocalizationText::GetText(kTabKeys[i])));
    }
    BindClick(view->parcelArrangementBtn, self, [](WarehouseMediator& m) { m.Sort(true); });
    BindClick(view->warehouseArrangementBtn, self, [](WarehouseMediator& m) { m.Sort(false); });
    // The view runs this at the end of the frame in which it is enabled, so a page that is
    // switched back on refills its bag grid.
    view->onEnableAction = with([](WarehouseMediator& m) { m.FillParcelGrid(); });
    view->warehouseInfo->SetMarkup(host::Markup::Own(LocalizationText::GetText("Parcel_Info")));
    host::UserLines::Say("warehouse: the warehouse page is shown");
    // The lattices come before the title, which reads the warehouse total that
    // createWarehouseLattice sets.
    createParcelLattice();
    createWarehouseLattice();
    FillWarehouseGrid();
    updateUserCount();
    updateWarehouseTitle();
    // The filter was None, so switching All on runs its handler whatever was shown before.
    items->WareHousetype = ParcelType::None;
    // With all toggles off, switching the first one on is a real change and reaches BtnTabOnClick,
    // which ignores the calls that report off.
    view->titleGroup->SetAllTogglesOff();
    view->tabs[0]->SetIsOn(true);
    // The tab handler that has just run worked this flag out through getParcelItemList. Clearing
    // it keeps the request to one for each finding.
    if (needArrangement) {
        host::UserLines::Say("warehouse: the bag is not in order, sort request");
        NotifyFacade(N::SEND_SORTPARCE);
        needArrangement = false;
    }
    NotifyFacade(N::START_DO_NOVICE, kNoviceTrigger);
}

void WarehouseMediator::createParcelLattice() {
    ItemProxy* items = Items();
    WarehouseView* view = View();
    if (!items || !view || !view->ParcelGrid()) return;
    const bool forSale = items->getCanUnlockCell(false);
    // With 50 owned cells and more for sale the grid counts 55, the last five being the locked
    // ones. WarehouseGridCell counts its locked cells back from a total, so this number and the
    // bag cell's LockedCells have to agree.
    items->parcelTotalCount = items->bagNum + (forSale ? 5 : 0);
    host::LoopScrollRect& grid = *view->ParcelGrid();
    grid.totalCount = items->parcelTotalCount;
    // Loads the whole bag whatever the filter is, so a caller that keeps a tab open must run
    // FillParcelGrid afterwards.
    grid.objectsToFill = Records(items->GetParcelItemList());
    // Starting from the first index in view keeps the scroll position.
    grid.RefillCells(grid.FirstIndex());
}

void WarehouseMediator::createWarehouseLattice() {
    ItemProxy* items = Items();
    WarehouseView* view = View();
    if (!items || !view || !view->WarehouseGrid()) return;
    const bool forSale = warehouseLoopItem::CanUnlockWarehouseCell(*items);
    // The warehouse offers four cells at a time: 40 owned cells give a total of 44, or 40 when
    // none are for sale.
    items->warehouseTotalCount = items->storeBagNum + (forSale ? 4 : 0);
    host::LoopScrollRect& grid = *view->WarehouseGrid();
    grid.totalCount = items->warehouseTotalCount;
    grid.objectsToFill = Records(items->warehours_itemList);
    grid.RefillCells(grid.FirstIndex());
}

void WarehouseMediator::FillParcelGrid() {
    ItemProxy* items = Items();
    WarehouseView* view = View();
    if (!items) return;
    // The shown list is renewed even without a page, because Choose and MarkRemembered walk it.
    items->ParcelitemList = ShownBag(*items);
    if (!view || !view->ParcelGrid()) return;
    view->ParcelGrid()->objectsToFill = Records(items->ParcelitemList);
    // Redraws the cells against the present total; a changed number of cells has to go through
    // createParcelLattice.
    view->ParcelGrid()->RefreshCells();
}

void WarehouseMediator::FillWarehouseGrid() {
    ItemProxy* items = Items();
    WarehouseView* view = View();
    if (!items) return;
    items->WarehouseList = items->warehours_itemList;
    if (!view || !view->WarehouseGrid()) return;
    view->WarehouseGrid()->objectsToFill = Records(items->WarehouseList);
    view->WarehouseGrid()->RefreshCells();
}

void WarehouseMediator::BtnTabOnClick(bool on, std::int32_t filter) {
    ItemProxy* items = Items();
    // Moving from one tab to another reports off for the old toggle and on for the new one, and
    // only the second does any work. A tab that is already the filter is left alone.
    if (!on || !items || filter == static_cast<std::int32_t>(items->WareHousetype)) return;
    items->WareHousetype = static_cast<ParcelType>(filter);
    // Needs the new filter set above, and gives MarkRemembered the fresh list to mark.
    getParcelItemList();
    if (items->WareHousetype == ParcelType::All) MarkRemembered();
    FillParcelGrid();
}

// Renews the shown bag list and, when it is the whole bag, decides whether a sort is wanted. Under
// another filter needArrangement keeps its value, because a partial list has gaps by nature.
void WarehouseMediator::getParcelItemList() {
    ItemProxy* items = Items();
    if (!items) return;
    items->ParcelitemList = ShownBag(*items);
    if (items->WareHousetype != ParcelType::All && items->WareHousetype != ParcelType::None) return;
    // The n items sit in places 1 to n, or the bag wants a sort (an empty one too).
    const ItemProxy::ItemList& list = items->ParcelitemList;
    // Only the last record is looked at: three records ending in place 3 are in order, while three
    // ending in place 5 leave a gap and set the flag.
    needArrangement = list.empty() || list.back()->index != static_cast<std::int32_t>(list.size());
}

void WarehouseMediator::MarkRemembered() {
    ItemProxy* items = Items();
    if (!items) return;
    // Matches by cell number, not by object, so a record that replaced the remembered one in the
    // same cell is marked. Every other record loses its mark.
    for (const ItemVOPtr& record : items->ParcelitemList)
        record->select = itemVo && record->index == itemVo->index;
}

void WarehouseMediator::updateUserCount() {
    ItemProxy* items = Items();
    WarehouseView* view = View();
    if (!items || !view) return;
    // Counts the whole bag under any tab, so 30 records in 50 cells read "30/50" even when the
    // grid shows fewer.
    UserParcelCount = static_cast<std::int32_t>(items->GetParcelItemList().size());
    view->parcelCapacity->text = std::to_string(UserParcelCount) + "/" + std::to_string(items->bagNum);
    host::UserLines::Say("warehouse: bag " + view->parcelCapacity->text);
}

void WarehouseMediator::updateWarehouseTitle() {
    ItemProxy* items = Items();
    WarehouseView* view = View();
    if (!items || !view) return;
    UserWarehouseCount = static_cast<std::int32_t>(items->warehours_itemList.size());
    view->warehouseTitle->SetMarkup(host::Markup::Own(LocalizationText::GetText("Warehouse") + "(" +
                                                      std::to_string(UserWarehouseCount) + "/" +
                                                      std::to_string(items->storeBagNum) + ")"));
    // A total of 44 with 40 owned cells logs 4. The total is the one createWarehouseLattice last
    // stored, so after a change of storeBagNum that must run first.
    const std::int32_t locked = items->warehouseTotalCount - items->storeBagNum;
    host::UserLines::Say("warehouse: " + view->warehouseTitle->text + ", " + std::to_string(locked) +
                         " locked cells for sale");
}

void WarehouseMediator::OnUpdateParcelItem() {
    ReloadShownLists();
    WarehouseView* view = View();
    // Asks for the page's own active flag, so an inactive parent does not stop this refresh,
    // unlike the ViewActive test in OnUpdateWarehouseItem.
    if (!view || !view->GetGameObject().ActiveSelf()) return;
    getParcelItemList();
    MarkRemembered();
    FillParcelGrid();
    updateUserCount();
}

void WarehouseMediator::OnUpdateWarehouseItem() {
    ReloadShownLists();
    ItemProxy* items = Items();
    if (!items || !ViewActive()) return;
    // The marks sit on the shared records, so they are cleared before the grid is redrawn from
    // them.
    for (const ItemVOPtr& record : items->WarehouseList) record->select = false;
    FillWarehouseGrid();
    updateWarehouseTitle();
}

void WarehouseMediator::OnDeleteParcelItem() {
    ReloadShownLists();
    // Forgotten before the page is checked, so even without a page the removed item is not marked
    // later, and a tip button pressed after this sends nothing.
    itemVo.reset();
    if (!View()) return;
    FillParcelGrid();
    updateUserCount();
}

void WarehouseMediator::OnDeleteWarehouseItem() {
    ReloadShownLists();
    if (!View()) return;
    FillWarehouseGrid();
    updateWarehouseTitle();
}

void WarehouseMediator::OnParcelItemCellUpdate() {
    ReloadShownLists();
    if (!ViewActive()) return;
    // The order matters: this sets the new total but loads the whole bag, and FillParcelGrid then
    // puts the filtered list back.
    createParcelLattice();
    updateUserCount();
    FillParcelGrid();
    View()->ParcelGrid()->ScrollToTop();
}

void WarehouseMediator::OnWarehouseItemCellUpdate() {
    ReloadShownLists();
    if (!View() || !View()->WarehouseGrid()) return;
    // Run before the title, whose count of locked cells is taken from the new total.
    createWarehouseLattice();
    updateWarehouseTitle();
    FillWarehouseGrid();
    View()->WarehouseGrid()->ScrollToTop();
}

void WarehouseMediator::OnShowInWarehouse(const ItemVOPtr& record) {
    ReloadShownLists();
    Choose(record, true);
}

void WarehouseMediator::OnShowRemoveWarehouse(const ItemVOPtr& record) {
    ReloadShownLists();
    Choose(record, false);
}

// Marks the record in its own grid, remembers it and opens its tip with a button for the move. The
// fromBag flag says which grid it came from, and so which way the button moves it.
void WarehouseMediator::Choose(const ItemVOPtr& record, bool fromBag) {
    ItemProxy* items = Items();
    if (!items || !record) return;
    ItemProxy::ItemList& own = fromBag ? items->ParcelitemList : items->WarehouseList;
    ItemProxy::ItemList& other = fromBag ? items->WarehouseList : items->ParcelitemList;
    // Cell numbers are unique only within one side: cell 3 exists in both grids, so the other list
    // is cleared outright instead of compared.
    for (const ItemVOPtr& shown : own) shown->select = shown->index == record->index;
    for (const ItemVOPtr& shown : other) shown->select = false;
    itemVo = record;
    if (WarehouseView* view = View()) {
        RedrawSelection(view->ParcelGrid());
        RedrawSelection(view->WarehouseGrid());
    }
    host::UserLines::Say(std::string("warehouse: chosen ") + NameOf(*record) + " in cell " +
                         std::to_string(record->index) + (fromBag ? " of the bag" : " of the warehouse"));
    std::weak_ptr<WarehouseMediator*> self = self_;
    // Set before Show, so the tip about to open gets the button for this side.
    PropTip::SetExtContentAction([self, fromBag](host::Transform& content) {
        if (const auto alive = self.lock(); alive && *alive) (*alive)->BuildTipButton(content, fromBag);
    });
    WarehouseView* view = View();
    // Without a page the tip is shown with no anchor.
    PropTip::Show(*record, view ? view->TipAnchor() : nullptr, nullptr);
}

void WarehouseMediator::RedrawSelection(host::LoopScrollRect* grid) {
    if (!grid) return;
    for (host::GameObject* cellObject : grid->Cells()) {
        ItemCellView* cell = cellObject->GetComponent<ItemCellView>();
        const WarehouseGridCell* shown = cellObject->GetComponent<WarehouseGridCell>();
        // Locked and empty cells hold no record and so have no mark to update.
        if (!cell || !shown || !shown->Record()) continue;
        cell->UpdateSelect(shown->Record()->select);
    }
}

// Builds the tip's button from the template if it loads, else from bare objects. Each later step
// adds what is still lacking, so the code from the first child on works for both.
void WarehouseMediator::BuildTipButton(host::Transform& content, bool fromBag) {
    host::GameObject& area = content.GetGameObject();
    host::GameObject* made = nullptr;
    if (const auto shape = host::Resources::Instance().LoadTemplate(UIType::BtnCenter)) {
        made = &shape->Instantiate(&area);
        host::Template::StripClone(*made);
    } else {
        made = &host::GameObject::Create("BtnCenter", &area);
        made->AddComponent<host::RectTransform>();
    }
    // GetChild(0) below needs a child, which a bare object or an empty template does not have.
    if (made->ChildCount() == 0) {
        host::GameObject& bare = host::GameObject::Create("Btn", made);
        host::Template::AddWidget(bare, "Button");
    }
    host::GameObject& first = made->GetChild(0);
    host::Text& label = Child(first, "Text").GetOrAddComponent<host::Text>();
    label.SetMarkup(host::Markup::Own(LocalizationText::GetText(fromBag ? "InWarehouse" : "MoveWarehouse")));
    host::Button* button = first.GetComponent<host::Button>();
    // The first child may come without a button, and the click below needs one.
    if (!button) {
        host::Template::AddWidget(first, "Button");
        button = first.GetComponent<host::Button>();
    }
    host::UserLines::Say("warehouse: the tip's button reads " + label.text);
    std::weak_ptr<WarehouseMediator*> self = self_;
    BindClick(button, self, [fromBag](WarehouseMediator& m) {
        // Read at the tap, not when the tip was built, so an item deleted meanwhile is null here.
        // The copy also keeps the record alive while the tip is hidden.
        const ItemVOPtr chosen = m.itemVo;
        PropTip::Hide();
        if (!chosen) return;
        host::UserLines::Say(std::string("warehouse: ") + (fromBag ? "store" : "take-out") +
                             " request for cell " + std::to_string(chosen->index));
        // The record's cell number is all that is sent; the side is told by the choice of
        // notification.
        NotifyFacade(fromBag ? N::SEND_IN_WAREHOUSE : N::SEND_REMOVE_WAREHOUSE, chosen->index);
    });
}

// Changes neither list: the grids are redrawn when the item notifications arrive.
void WarehouseMediator::Sort(bool bag) {
    host::UserLines::Say(bag ? "warehouse: bag sort request" : "warehouse: warehouse sort request");
    NotifyFacade(bag ? N::SEND_SORTPARCE : N::SEND_SORTWAREHOUSE);
}
