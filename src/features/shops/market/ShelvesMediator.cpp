/*
 * Runs the own booth page: a show notification hands in the page, its controls are bound, and the
 * bag list and the booth's cells are drawn from the market model. That show has to come first,
 * since it fills view_, and the other handlers draw nothing without it. Later notifications redraw
 * just the part they concern, while clicks and edits leave as notifications and change no booth
 * data here. Booth cells are reused by position, whereas the bag list is torn down and rebuilt.
 * Callbacks given to widgets reach the mediator through a weak pointer to self_, so they do
 * nothing once it is gone.
 */
#include "features/shops/market/ShelvesMediator.h"

#include <algorithm>
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "base/text/LocalizationText.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/records/SystemParamPo.h"
#include "features/chat/MaskWord.h"
#include "features/shops/ShopsSeams.h"
#include "features/shops/market/ShelvesPropParts.h"
#include "features/shops/market/ShelvesView.h"
#include "features/shops/market/StallProxy.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/mvc/Notification.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "ui/screen/ScreenFor.h"
#include "ui/tips/PopTips.h"
#include "ui/view/RowWidget.h"
#include "ui/view/UIViewLoader.h"
#include "util/string/StringUtil.h"

using N = NotificationConstant;

namespace {

// The cells every booth starts with.
constexpr std::int32_t kBaseCells = 8;
// The tuning parameter of the cell purchase: item paid|count paid|cells that can be added.
constexpr std::int32_t kCellParam = 36;

// A missing row or fewer than three fields counts as 0, which leaves the booth limit at the 8 base
// cells. A parameter of "5|1|12" gives 12 and so a limit of 20.
std::int32_t AddableCells() {
    const SystemParamPo* row = StaticDataManager::Instance().GetStaticData<SystemParamPo>(kCellParam);
    if (!row) return 0;
    const std::vector<std::int32_t> fields = StringUtil::SplitInt(row->param, '|');
    return fields.size() > 2 ? fields[2] : 0;
}

// Wording for the log line of DrawBooth; a status other than 1 reads as closed.
std::string StatusWord(std::int32_t status) { return status == 1 ? "open" : "closed"; }

}  // namespace

// self_ is a shared slot holding this mediator's address. Widget callbacks keep a weak pointer to
// the slot and test both the slot and its content before calling in.
ShelvesMediator::ShelvesMediator() : TableMediator(NAME), self_(std::make_shared<ShelvesMediator*>(this)) {
    DataModelManager::RegisterDataModel(this);
    // Without a current facade both proxies stay null, and Model() then looks for the stall proxy
    // itself.
    if (host::Facade* facade = host::Facade::Current()) {
        stallProxy_ = facade->RetrieveProxy<StallProxy>();
        itemProxy = facade->RetrieveProxy("ItemProxy");
    }
    UIViewLoader::RegisterView<ShelvesView>(ShelvesView::kAssetName, {ShelvesView::kAssetName});
}

// The slot is emptied as well as released, because a callback that has already locked it would
// keep it alive and would otherwise read a dangling address.
ShelvesMediator::~ShelvesMediator() {
    *self_ = nullptr;
    DataModelManager::UnregisterDataModel(this);
}

host::InterestTable<ShelvesMediator> ShelvesMediator::Interests() {
    using M = ShelvesMediator;
    // Handlers may take the notification or nothing. OnShow and OnRedPoint read a body; the other
    // three draw from the models.
    return {
        {N::STALL_SHELVESVIEW_SHOW, &M::OnShow},        {N::UPDATE_PARCEL_ITEM, &M::OnParcelUpdate},
        {N::STALL_SHELVES_UPDATE, &M::OnShelvesUpdate}, {N::STALL_CHANGENAME, &M::OnChangeName},
        {N::STALL_REDPOINT_UPDATE, &M::OnRedPoint},
    };
}

// This is an exact match, so a capacity above the limit does not count as full. CellCount and
// CellTypeAt therefore also compare with the limit themselves.
bool ShelvesMediator::IsFull(const StallVO& booth) { return booth.capacity == kBaseCells + AddableCells(); }

// With 12 addable cells the limit is 20: a capacity of 8 gives 9 cells, 20 gives 20, and 25 is cut
// to 20 with no cell for buying.
std::int32_t ShelvesMediator::CellCount(const StallVO& booth) {
    // A booth never has more cells than it can grow to; a larger count from the server would
    // only make cells no one can use.
    const std::int32_t most = kBaseCells + AddableCells();
    // The inner max keeps the upper bound from falling below 0, since std::clamp is undefined when
    // its bounds are reversed.
    const std::int32_t cells = std::clamp(booth.capacity, 0, std::max(most, 0));
    return IsFull(booth) || cells >= most ? cells : cells + 1;
}

// Must agree with CellCount, which adds the extra position that this method marks as the buying
// cell. With a capacity of 8 and three goods, positions 0 to 2 are goods, 3 to 7 are empty and 8
// buys a cell.
std::int32_t ShelvesMediator::CellTypeAt(const StallVO& booth, std::int32_t position) {
    const std::int32_t most = kBaseCells + AddableCells();
    // Tested before the goods, so the position right after the owned cells stays the buying cell
    // even if the goods list reaches that far.
    if (!IsFull(booth) && position == std::clamp(booth.capacity, 0, std::max(most, 0)) && position < most)
        return ShelvesPropParts::kAddCell;
    if (position < static_cast<std::int32_t>(booth.stallPropList.size())) return ShelvesPropParts::kGoods;
    return ShelvesPropParts::kEmpty;
}

// While the stored pointer is null the current proxy is asked for on each call, so one that turns
// up after construction is still found.
const StallProxy* ShelvesMediator::Model() const { return stallProxy_ ? stallProxy_ : StallProxy::Current(); }

// The result points into the proxy's own record, so callers fetch it afresh in each handler
// instead of keeping it. Null means there is no model or no booth yet, and callers have to allow
// for both.
const StallVO* ShelvesMediator::OwnBooth() const {
    const StallProxy* model = Model();
    // The server sends the own booth after the role entered; until then the record is empty.
    return model && model->myStallVo.roleId != 0 ? &model->myStallVo : nullptr;
}

void ShelvesMediator::OnShow(const host::Notification& notification) {
    // The body matters just while no page is held; after that a show refreshes the page already
    // known. The page may arrive under its own type or as the base view, and the second form needs
    // the cast.
    if (!view_) {
        ShelvesView* page = nullptr;
        if (ShelvesView* const* body = notification.BodyAs<ShelvesView*>())
            page = *body;
        else if (BaseUIView* const* loaded = notification.BodyAs<BaseUIView*>())
            page = dynamic_cast<ShelvesView*>(*loaded);
        if (!page) {
            host::Log::Error("market: the own booth page came without its page");
            return;
        }
        view_ = host::Handle<ShelvesView>(page);
    }
    ShelvesView* view = view_.Get();
    if (!view) return;
    // Has to precede the binding and drawing below, which dereference widget pointers that start
    // out null.
    view->DeclareWidgets();
    BindControls(*view);
    view->sellText->SetMarkup(host::Markup::Own(LocalizationText::GetText("Stall_ChooseSellProp")));
    view->localizationBoohtName->SetMarkup(host::Markup::Own(LocalizationText::GetText("Stall_BoothName")));
    const StallProxy* model = Model();
    SetShown(view->redPoint, model && model->showRedPoint);
    // The bag list does not need the booth record, so it is filled even when DrawBooth returns
    // early for lack of one.
    DrawBagList();
    DrawBooth();
}

void ShelvesMediator::BindControls(ShelvesView& view) {
    // A press just sends the wanted status, 1 here and 0 for closing. The two buttons swap when
    // DrawBooth next runs with a changed record.
    BindButton(view.startStallBtn, self_, [](ShelvesMediator& m) {
        host::UserLines::Say("market: the own booth is asked to open");
        m.SendNotification(N::SEND_STALL_STATUS, std::int32_t{1});
    });
    BindButton(view.endStallBtn, self_, [](ShelvesMediator& m) {
        host::UserLines::Say("market: the own booth is asked to close");
        m.SendNotification(N::SEND_STALL_STATUS, std::int32_t{0});
    });
    BindButton(view.checkProfitBtn, self_, [](ShelvesMediator& m) {
        host::UserLines::Say("market: the income panel is asked for the sales");
        m.SendNotification(N::STALL_CHECKPROFIT_SHOW2);
        m.SendNotification(N::SEND_STALL_INCOME_PRE);
    });
    BindButton(view.spriteBtn, self_, [](ShelvesMediator& m) { m.SendNotification(N::ELFVIEW_OPEN); });
    // The page is bound again on each show, so the old listener is dropped first; otherwise one
    // edit would send as many renames as there were shows.
    view.boothName->onEndEdit.RemoveAllListeners();
    view.boothName->onEndEdit.AddListener(
        [self = std::weak_ptr<ShelvesMediator*>(self_)](const std::string& text) {
            if (const auto alive = self.lock(); alive && *alive) (*alive)->OnRename(text);
        });
}

// Updates are skipped while the page is hidden, and nothing is lost by it because OnShow rebuilds
// the list.
void ShelvesMediator::OnParcelUpdate() {
    ShelvesView* view = view_.Get();
    if (view && view->GetGameObject().ActiveInHierarchy()) DrawBagList();
}

void ShelvesMediator::OnShelvesUpdate() {
    if (view_) DrawBooth();
}

// Writes the name field alone, without redrawing the cells.
void ShelvesMediator::OnChangeName() {
    ShelvesView* view = view_.Get();
    const StallVO* booth = OwnBooth();
    if (view && booth) view->boothName->SetText(booth->name);
}

// A body that is missing or not a bool counts as off and hides the point.
void ShelvesMediator::OnRedPoint(const host::Notification& notification) {
    ShelvesView* view = view_.Get();
    if (!view) return;
    const bool* on = notification.BodyAs<bool>();
    SetShown(view->redPoint, on && *on);
    host::UserLines::Say(std::string("market: the income red point ") + (on && *on ? "shows" : "hides"));
}

void ShelvesMediator::DrawBagList() {
    ShelvesView* view = view_.Get();
    if (!view) return;
    host::GameObject& parent = view->canShelvesPropListParent->GetGameObject();
    // Runs from the last child down, because each immediate destroy shortens the list and would
    // shift the indices still to come. Being immediate, it also leaves no old cell among the new
    // ones added below.
    for (std::size_t i = parent.ChildCount(); i-- > 0;) host::Engine::DestroyImmediate(parent.GetChild(i));
    const std::vector<ItemVOPtr> items = ShopsSeams::Instance().canShelvesPropList();
    std::string listed;
    for (const ItemVOPtr& item : items) {
        if (!item) continue;
        // Named by its item, so that a script (and a reader of the screen) can tell the stacks apart.
        if (host::GameObject* cell = ShopsSeams::Instance().createItemCell(
                parent, item, [self = std::weak_ptr<ShelvesMediator*>(self_), item] {
                    // The closure holds its own copy of item, so a later click does not depend on
                    // the local items list.
                    if (const auto alive = self.lock(); alive && *alive) (*alive)->OnBagItem(item);
                }))
            cell->SetName("Item" + std::to_string(item->itemId));
        listed +=
            (listed.empty() ? "" : ", ") + std::to_string(item->itemId) + " x" + std::to_string(item->num);
    }
    host::UserLines::Say("market: bag items to sell: " + (listed.empty() ? std::string("(none)") : listed));
}

// The object's name is the key for reuse: position 4 is looked up as "ShelvesPropParts4" and
// cloned from the page's template just when it is not found. Renaming a cell elsewhere would make
// the next draw create a second one.
ShelvesPropParts& ShelvesMediator::CellAt(ShelvesView& view, std::int32_t position) {
    host::GameObject& parent = view.shelvesListParent->GetGameObject();
    const std::string name = "ShelvesPropParts" + std::to_string(position);
    host::GameObject* cell = parent.FindChild(name);
    if (!cell) {
        cell = &host::GameObject::Instantiate(view.ShelvesPropParts->GetGameObject(), &parent);
        cell->SetName(name);
    }
    ShelvesPropParts& parts = cell->GetOrAddComponent<ShelvesPropParts>();
    parts.Bind();
    return parts;
}

void ShelvesMediator::DrawBooth() {
    ShelvesView* view = view_.Get();
    const StallVO* booth = OwnBooth();
    if (!view || !booth) return;
    // The template is kept out of sight, so each drawn cell is switched on by itself at the end of
    // its pass.
    SetShown(view->ShelvesPropParts, false);
    const std::int32_t cells = CellCount(*booth);
    // True when the clamp in CellCount cut the booth down, as with a capacity of 25 against a
    // limit of 20.
    if (booth->capacity > cells)
        host::Log::Error("market: the own booth claims " + std::to_string(booth->capacity) + " cells; " +
                         std::to_string(cells) + " are drawn");
    host::GameObject& parent = view->shelvesListParent->GetGameObject();
    // Cells are hidden first and shown again as they are filled, so those left from a larger count
    // disappear without being destroyed.
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) parent.GetChild(i).SetActive(false);
    std::string drawn;
    for (std::int32_t p = 0; p < cells; ++p) {
        ShelvesPropParts& cell = CellAt(*view, p);
        const std::int32_t type = CellTypeAt(*booth, p);
        // The index is within the list because CellTypeAt answers goods just for positions below
        // its size. The cell copies the record, so the pointer need not outlive the call.
        const StallPropVO* goods = type == ShelvesPropParts::kGoods ? &booth->stallPropList[p] : nullptr;
        cell.setShelvesProp(type, p, goods, booth->status);
        // Assignment replaces the handler of a reused cell, so redraws do not pile up clicks.
        cell.ShelvesOffOnClick = [self = std::weak_ptr<ShelvesMediator*>(self_)](
                                     const PropShelvesOrOffVO& record, std::int32_t clicked) {
            if (const auto alive = self.lock(); alive && *alive) (*alive)->OnCell(record, clicked);
        };
        cell.GetGameObject().SetActive(true);
        drawn += type == ShelvesPropParts::kGoods   ? "goods "
                 : type == ShelvesPropParts::kEmpty ? "empty "
                                                    : "buy-a-cell ";
    }
    // Two separate tests, so a status other than 0 or 1 shows neither button.
    SetShown(view->startStallBtn, booth->status == 0);
    SetShown(view->endStallBtn, booth->status == 1);
    view->boothName->SetText(booth->name);
    // Shows the record's own numbers, not the clamped count of drawn cells.
    view->shelvesText->SetMarkup(host::Markup::Own(LocalizationText::GetText("ShelvesCount") + ":" +
                                                   std::to_string(booth->size) + "/" +
                                                   std::to_string(booth->capacity)));
    // Each word was added with a trailing space; the test matters because pop_back on an empty
    // string is undefined.
    if (!drawn.empty()) drawn.pop_back();
    host::UserLines::Say("market: own booth \"" + booth->name + "\" " + StatusWord(booth->status) + ", " +
                         std::to_string(booth->size) + "/" + std::to_string(booth->capacity) + ": " + drawn);
}

// An empty cell's click matches neither branch and sends nothing.
void ShelvesMediator::OnCell(const PropShelvesOrOffVO& record, std::int32_t type) {
    if (type == ShelvesPropParts::kAddCell) {
        SendNotification(N::STALL_ADDCELL_SHOW2);
    } else if (type == ShelvesPropParts::kGoods) {
        SendNotification(N::STALL_SHELVESPER_SHOW2, record);
        SendNotification(N::SEND_STALL_SHELVES_PRE, record.itemId);
    }
}

// Builds the record for goods not yet on sale: shelvesType is 0 here, where ClickRecord sets 1 for
// goods already in a cell. The price fields keep their defaults.
void ShelvesMediator::OnBagItem(const ItemVOPtr& item) {
    if (!item) return;
    const StallVO* booth = OwnBooth();
    PropShelvesOrOffVO record;
    record.itemId = item->itemId;
    // One past the goods now on sale: three goods give 4, and no booth gives 1.
    record.idex = (booth ? static_cast<std::int32_t>(booth->stallPropList.size()) : 0) + 1;
    record.num = item->num;
    record.itemIdx = item->index;
    record.shelvesType = 0;
    record.itemVo = item;
    SendNotification(N::STALL_SHELVESPER_SHOW2, record);
    SendNotification(N::SEND_STALL_SHELVES_PRE, record.itemId);
}

// The new name is only sent, not stored; the record's name returns to the field through
// OnChangeName or the next DrawBooth.
void ShelvesMediator::OnRename(const std::string& text) {
    ShelvesView* view = view_.Get();
    const StallVO* booth = OwnBooth();
    if (!view || !booth) return;
    if (text.empty() || text == booth->name) return;
    if (MaskWord::Instance().BlMaskWords(text)) {
        // Puts the current name back, so the refused text does not stay in the field.
        view->boothName->SetText(booth->name);
        PopTips::ShowPopTips(kIllegalName);
        return;
    }
    host::UserLines::Say("market: the own booth is to be renamed \"" + text + "\"");
    SendNotification(N::SEND_STALL_RENAME, text);
}

// Reads the cells on the page instead of the booth record, so it reports what was really drawn.
std::string ShelvesMediator::DescribeCells() const {
    std::string cells;
    if (const ShelvesView* view = view_.Get()) {
        const host::GameObject& parent = view->shelvesListParent->GetGameObject();
        for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
            const host::GameObject& child = parent.GetChild(i);
            const ShelvesPropParts* cell = child.GetComponent<ShelvesPropParts>();
            // Inactive children are leftovers that DrawBooth hid, not cells of the present booth.
            if (!cell || !child.ActiveSelf()) continue;
            if (!cells.empty()) cells += ",";
            if (cell->type == ShelvesPropParts::kGoods) {
                cells += "goods " + std::to_string(cell->stallPropVo.itemId) + "x" +
                         std::to_string(cell->stallPropVo.quantity);
                if (cell->ShelvesOff && cell->ShelvesOff->ActiveSelf()) cells += " closed";
                if (cell->InPublicity()) cells += " publicity " + cell->Time->text;
            } else {
                cells += cell->type == ShelvesPropParts::kEmpty ? "empty" : "buy-a-cell";
            }
        }
    }
    return "cells=" + (cells.empty() ? std::string("none") : cells);
}
