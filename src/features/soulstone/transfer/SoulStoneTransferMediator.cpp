/*
 * Runs the transfer popup, from opening it to sending the request and redrawing on the answer.
 * Opening switches on the worn toggle, whose listener calls ChooseList; that rebuilds
 * SoulStoneVoList and passes it to DrawList, which picks a stone and ends in DrawChosen. The add
 * panel leads through AddStone to Transfer, which needs both chooseItemVO and tempItemVO. Choosing
 * another stone or redrawing the list drops the added stone, so it has to be added again. Stones
 * are matched by their item index nearly everywhere, and the scene rows are reused from one draw
 * to the next.
 */
#include "features/soulstone/transfer/SoulStoneTransferMediator.h"

#include <algorithm>
#include <string>

#include "base/sprite/SpriteLoader.h"
#include "base/text/LocalizationText.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/records/NewItemPo.h"
#include "features/items/model/ItemProxy.h"
#include "features/items/widgets/ItemCellView.h"
#include "features/items/widgets/PropTip.h"
#include "features/soulstone/SoulStonePopupPlace.h"
#include "features/soulstone/cells/SoulStoneItem.h"
#include "features/soulstone/cells/SoulStoneItemCell.h"
#include "features/soulstone/cells/SoulStoneOperationItem.h"
#include "features/soulstone/model/SoulStoneProxy.h"
#include "features/soulstone/model/SoulStoneSuitPo.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/scene/GameObject.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/view/RowWidget.h"
#include "ui/view/UIViewLoader.h"

using N = NotificationConstant;

namespace {

constexpr std::int32_t kSoulStoneType = 4;

// Gives null when the table has no row for the item, so each helper below has its own fallback.
const NewItemPo* Row(std::int32_t itemId) {
    return StaticDataManager::Instance().GetStaticData<NewItemPo>(itemId);
}

// An item without a row counts as quality 0 and so fails the quality filter of ChooseList.
std::int32_t QualityOf(const ItemVO& item) {
    const NewItemPo* row = Row(item.itemId);
    return row ? row->quality : 0;
}

// The static row decides when there is one; the type carried by the item itself is only the
// fallback.
bool IsSoulStone(const ItemVO& item) {
    const NewItemPo* row = Row(item.itemId);
    return row ? row->type == kSoulStoneType : item.type == kSoulStoneType;
}

std::int32_t CellOf(const ItemVO& item) {
    const NewItemPo* row = Row(item.itemId);
    return row ? row->subType : item.subType;
}

// Collects the direct children of parent that carry the component, in child order and whether
// active or not. A null parent gives an empty list, which lets callers ask before a view exists.
template <class Cell>
std::vector<Cell*> RowsUnder(host::GameObject* parent) {
    std::vector<Cell*> rows;
    if (!parent) return rows;
    for (std::size_t i = 0; i < parent->ChildCount(); ++i)
        if (Cell* cell = parent->GetChild(i).GetComponent<Cell>()) rows.push_back(cell);
    return rows;
}

// Clones the template under parent. BindParts switches the templates off, so the copy has to be
// activated here, and Bind runs before the caller fills the row.
template <class Cell>
Cell& NewRow(host::GameObject& rowTemplate, host::GameObject& parent) {
    host::GameObject& made = host::GameObject::Instantiate(rowTemplate, &parent);
    made.SetName(rowTemplate.Name());
    made.SetActive(true);
    Cell& cell = made.GetOrAddComponent<Cell>();
    cell.Bind();
    return cell;
}

// Joins the item indexes for the user log: stones 3 and 7 give "3, 7", an empty list gives "none".
// The stones must not be null.
std::string Indexes(const std::vector<ItemVOPtr>& stones) {
    std::string text;
    for (const ItemVOPtr& stone : stones) text += (text.empty() ? "" : ", ") + std::to_string(stone->index);
    return text.empty() ? std::string("none") : text;
}

}  // namespace

// self_ is a shared slot holding this mediator's address, handed to the button bindings and the
// screen loader. Without a current facade both proxies stay null, which is why later methods test
// them.
SoulStoneTransferMediator::SoulStoneTransferMediator()
    : TableMediator(NAME), self_(std::make_shared<SoulStoneTransferMediator*>(this)) {
    if (host::Facade* facade = host::Facade::Current()) {
        itemProxy = facade->RetrieveProxy<ItemProxy>();
        soulStoneProxy = facade->RetrieveProxy<SoulStoneProxy>();
    }
    UIViewLoader::RegisterView<SoulStoneTransferView>(SoulStoneTransferView::kAssetName);
    DataModelManager::RegisterDataModel(this);
}

// Empties the shared slot first, so whoever still holds self_ reads null instead of the address of
// a destroyed mediator.
SoulStoneTransferMediator::~SoulStoneTransferMediator() {
    *self_ = nullptr;
    DataModelManager::UnregisterDataModel(this);
}

host::InterestTable<SoulStoneTransferMediator> SoulStoneTransferMediator::Interests() {
    using M = SoulStoneTransferMediator;
    return {
        {N::OPEN_SOULSTONE_TRANSFER, &M::OnOpen},
        {N::SOULSTONE_TRANSFER_SUC, &M::OnTransferred},
    };
}

// A view that is already held is shown again and reset at once. Otherwise the screen is requested,
// and the same steps run in the callback when it arrives.
void SoulStoneTransferMediator::OnOpen() {
    isChooseFirst = true;
    if (SoulStoneTransferView* view = View()) {
        view->GetGameObject().SetActive(true);
        SoulStonePopupPlace::Under(*view);
        Initialise();
        return;
    }
    OpenScreenFor<SoulStoneTransferView>(self_, SoulStoneTransferView::kPath,
                                         {CanvasLayerOption::Game, false, false, false},
                                         [](SoulStoneTransferMediator& m, SoulStoneTransferView& view) {
                                             // Only the first screen to arrive is taken and bound.
                                             // If another one was taken in the meantime, the next
                                             // check leaves this one alone, so the popup state
                                             // never drives two views.
                                             if (!m.View()) m.Take(view);
                                             if (m.View() != &view) return;
                                             SoulStonePopupPlace::Under(view);
                                             m.Initialise();
                                         });
}

// Takes over a new view and wires its controls, once per view. BindParts has to come first,
// because it fills toggleList, ResultBtn and ItemCellView, which are dereferenced below.
void SoulStoneTransferMediator::Take(SoulStoneTransferView& view) {
    view_ = &view;
    view.BindParts();
    // Closing only hides the popup; the view stays held, and the next OnOpen takes the short path.
    BindButton(view.CloseBtn, self_, [](SoulStoneTransferMediator& m) { SetShown(m.View(), false); });
    BindButton(view.Btn_Sprite, self_,
               [](SoulStoneTransferMediator& m) { m.SendNotification(N::ELFVIEW_OPEN); });
    // Old listeners are dropped so that one switch leads to one ChooseList. Only the toggle going
    // on acts; the one going off in the same switch is ignored, which avoids a second redraw.
    // Position 0 lists the worn stones, position 1 the bag.
    for (std::size_t i = 0; i < view.toggleList.size(); ++i) {
        view.toggleList[i]->onValueChanged.RemoveAllListeners();
        view.toggleList[i]->onValueChanged.AddListener([this, i](bool on) {
            if (on) ChooseList(i == 0 ? kWorn : kBag, true);
        });
    }
    // The handler reads chooseItemVO at the moment of the tap, so it needs no new binding when the
    // choice changes. The same holds for the added stone below.
    view.ResultBtn->onClickAction = [this](const SoulStoneItem::Shown&) {
        if (chooseItemVO && View()) PropTip::Show(*chooseItemVO, View()->TipsRect);
    };
    view.ItemCellView->SetOnClickAction([this](const ItemCellView::ClickTarget&) {
        if (tempItemVO && View()) PropTip::Show(*tempItemVO, View()->TipsRect2);
    });
    BindButton(view.AddSoulStoneBtn1, self_, &SoulStoneTransferMediator::OpenAddPanel);
    BindButton(view.TranserBtn, self_, &SoulStoneTransferMediator::Transfer);
    BindButton(view.InfoBtn, self_,
               [](SoulStoneTransferMediator& m) { SetShown(m.View() ? m.View()->InfoView : nullptr, true); });
    BindButton(view.CloseInfoBtn, self_,
               [](SoulStoneTransferMediator& m) { SetShown(m.View() ? m.View()->InfoView : nullptr, false); });
    BindButton(view.CloseSoulStoneAddBtn, self_, [](SoulStoneTransferMediator& m) {
        SetShown(m.View() ? m.View()->SoulStoneAddView : nullptr, false);
    });
    BindButton(view.CloseSoulStoneAddBtn2, self_, [](SoulStoneTransferMediator& m) {
        SetShown(m.View() ? m.View()->SoulStoneAddView : nullptr, false);
    });
}

// Brings the popup to its starting state by way of the toggles and draws nothing itself.
void SoulStoneTransferMediator::Initialise() {
    SoulStoneTransferView* view = View();
    if (!view) return;
    SetShown(view->ResultBtn, false);
    // Every opening starts on the worn stones with the first chosen and none added.
    view->toggleGroup->SetAllTogglesOff();
    // Silent, so that no list is drawn for a toggle going off, and the switch below is a change
    // from off to on.
    for (host::Toggle* toggle : view->toggleList) toggle->SetIsOnWithoutNotify(false);
    // This draws the popup: the listener set in Take answers with ChooseList(kWorn, true).
    view->toggleList[0]->SetIsOn(true);
}

// Rebuilds the list for one source and redraws. With forget the old choice is dropped and the
// first stone is taken; without it chooseItemVO survives, so that DrawList can look for the same
// stone in the new list.
void SoulStoneTransferMediator::ChooseList(std::int32_t listType, bool forget) {
    if (forget) {
        chooseItemVO = nullptr;
        tempItemVO = nullptr;
        isChooseFirst = true;
    }
    type = listType;
    SoulStoneVoList.clear();
    if (itemProxy) {
        const auto& source =
            type == kWorn ? itemProxy->getEquip_SoulStoneList() : itemProxy->GetParcelItemList();
        // The bag holds other items too, so only there is the type tested. Quality 4 passes and 3
        // does not.
        for (const ItemVOPtr& item : source)
            if (item && (type == kWorn || IsSoulStone(*item)) && QualityOf(*item) > 3)
                SoulStoneVoList.push_back(item);
    }
    DrawList();
}

// Fills the left list and settles which stone is chosen. Rows are a pool: all are hidden, new ones
// are made only when there are too few, and the first ones are shown again. With 5 rows and 3
// stones, the last two rows stay hidden.
void SoulStoneTransferMediator::DrawList() {
    SoulStoneTransferView* view = View();
    if (!view) return;
    std::vector<SoulStoneItemCell*> rows = ListRows();
    for (SoulStoneItemCell* row : rows) row->GetGameObject().SetActive(false);
    while (rows.size() < SoulStoneVoList.size()) {
        SoulStoneItemCell& row = NewRow<SoulStoneItemCell>(*view->SoulStoneItemCell, *view->LeftSuitParent);
        rows.push_back(&row);
    }
    for (std::size_t i = 0; i < SoulStoneVoList.size(); ++i) {
        // A copy of the pointer, because the click handler below keeps it while SoulStoneVoList is
        // cleared and refilled by later calls.
        const ItemVOPtr stone = SoulStoneVoList[i];
        // A row is named after the stone it shows, so a script finds it by its item index.
        rows[i]->GetGameObject().SetName("SoulStoneItemCell_" + std::to_string(stone->index));
        rows[i]->GetGameObject().SetActive(true);
        rows[i]->UpdateSoulStoneCell(stone);
        // Assigned on every draw, since a reused row would otherwise still choose the stone it
        // showed before.
        rows[i]->onClickAction = [this, stone](const SoulStoneItem::Shown&) { ChooseStone(stone); };
    }
    host::UserLines::Say(std::string("soulstone: the transfer lists ") + (type == kWorn ? "worn" : "bag") +
                         " stones " + Indexes(SoulStoneVoList));
    // With nothing to choose, both stones are forgotten, so Transfer cannot send one left over
    // from an earlier list. All slots are blanked through their children; the slot roots
    // themselves stay as they are.
    if (SoulStoneVoList.empty()) {
        chooseItemVO = nullptr;
        tempItemVO = nullptr;
        SetShown(view->LeftTip, true);
        SetShown(view->ResultBtn, false);
        SetShown(view->TranserBtn, false);
        SetShown(view->info6, false);
        SetShown(view->ItemCellView, false);
        SetShown(view->AddSoulStoneBtn1, false);
        for (const SoulStoneTransferView::Slot& slot : view->CommponentList)
            for (std::size_t c = 0; c < slot.root->ChildCount(); ++c) slot.root->GetChild(c).SetActive(false);
        return;
    }
    SetShown(view->LeftTip, false);
    SetShown(view->ResultBtn, true);
    SetShown(view->TranserBtn, true);
    SetShown(view->AddSoulStoneBtn1, true);
    SetShown(view->ItemCellView, false);
    ItemVOPtr chosen;
    // The flag is used up here, so that a later redraw without forget keeps the player's choice.
    if (isChooseFirst) {
        isChooseFirst = false;
        chosen = SoulStoneVoList.front();
    } else if (chooseItemVO) {
        // Compared by index and not by pointer, as the refreshed list may hold other objects for
        // the same items. With stone 12 chosen, a list of 5, 12, 9 keeps 12, while 5, 9 falls back
        // to 5.
        const std::int32_t index = chooseItemVO->index;
        const auto same = std::find_if(SoulStoneVoList.begin(), SoulStoneVoList.end(),
                                       [index](const ItemVOPtr& stone) { return stone->index == index; });
        // A chosen stone that left the list gives way to the first.
        chosen = same != SoulStoneVoList.end() ? *same : SoulStoneVoList.front();
    } else {
        chosen = SoulStoneVoList.front();
    }
    // Must be set before the two calls below, as both read it.
    chooseItemVO = chosen;
    MarkList();
    DrawChosen();
}

// Sets the selection mark on every visible row, which also clears the previous one. Hidden rows
// are skipped because they may still hold a stone from an earlier list.
void SoulStoneTransferMediator::MarkList() {
    for (SoulStoneItemCell* row : ListRows())
        if (row->GetGameObject().ActiveSelf())
            row->UpdateSelect(chooseItemVO && row->itemVo && row->itemVo->index == chooseItemVO->index);
}

// Tapping the chosen stone again does nothing, which also keeps the stone already added. Any other
// stone goes through DrawChosen and drops it.
void SoulStoneTransferMediator::ChooseStone(const ItemVOPtr& stone) {
    if (!stone || stone == chooseItemVO) return;
    chooseItemVO = stone;
    MarkList();
    DrawChosen();
}

// Draws the chosen stone and resets the added side to its empty state with the add button showing.
void SoulStoneTransferMediator::DrawChosen() {
    SoulStoneTransferView* view = View();
    if (!view || !chooseItemVO) return;
    view->ResultBtn->UpdateSoulStoneVO(chooseItemVO, Row(chooseItemVO->itemId));
    SetShown(view->info6, !SoulStoneProxy::HaveSuitAffix(*chooseItemVO));
    SetShown(view->ItemCellView, false);
    SetShown(view->AddSoulStoneBtn1, true);
    // The added stone was picked to fit the cell and quality of the previous choice, so it cannot
    // be carried over.
    tempItemVO = nullptr;
    // Slots 0 to 2 belong to the chosen stone. Slots 3 to 5 belong to the added one and are
    // blanked until AddStone fills them.
    DrawSlots(chooseItemVO, 0);
    for (std::size_t s = 3; s < SoulStoneTransferView::kSlots; ++s) {
        host::GameObject& root = *view->CommponentList[s].root;
        for (std::size_t c = 0; c < root.ChildCount(); ++c) root.GetChild(c).SetActive(false);
    }
    host::UserLines::Say("soulstone: the transfer chose " + std::to_string(chooseItemVO->index));
}

// Fills three slots starting at first, which must be 0 or 3 to stay within the six. The stone must
// not be null.
void SoulStoneTransferMediator::DrawSlots(const ItemVOPtr& stone, std::size_t first) {
    SoulStoneTransferView* view = View();
    if (!view) return;
    for (std::size_t k = 0; k < 3; ++k) {
        const SoulStoneTransferView::Slot& slot = view->CommponentList[first + k];
        const std::vector<std::int32_t>& affixes = stone->soulStoneSuitAffixList;
        // A list shorter than three reads as 0 beyond its end: a stone with one affix fills the
        // first slot and leaves the other two hidden.
        const std::int32_t affix = k < affixes.size() ? affixes[k] : 0;
        const SoulStoneSuitPo* row =
            affix > 0 ? StaticDataManager::Instance().GetStaticData<SoulStoneSuitPo>(affix) : nullptr;
        // An affix of 0 is an ordinary empty slot and stays quiet; only a positive id without a
        // row is logged. Either way the slot is hidden.
        if (affix > 0 && !row)
            host::Log::Error("soulstone: no suit affix " + std::to_string(affix) + " to show");
        for (std::size_t c = 0; c < slot.root->ChildCount(); ++c)
            slot.root->GetChild(c).SetActive(row != nullptr);
        if (!row) continue;
        // If the sprite does not load, the icon keeps the picture it had, while the name is still
        // updated.
        if (std::optional<host::Sprite> sprite = SpriteLoader::LoadSprite("SpriteSheet/icon", row->icon))
            slot.icon->sprite = *sprite;
        slot.name->text = row->SuitPartsName();
    }
}

// Lists the bag stones that can be added to the chosen one, strongest first. The bag is searched
// even when the chosen stone is a worn one.
void SoulStoneTransferMediator::OpenAddPanel() {
    SoulStoneTransferView* view = View();
    if (!view || !chooseItemVO) return;
    SetShown(view->SoulStoneAddView, true);
    candidates.clear();
    const std::int32_t cell = CellOf(*chooseItemVO);
    const std::int32_t quality = QualityOf(*chooseItemVO);
    // A chosen stone of quality 4 accepts 4 and 5 of the same cell. The index test keeps a chosen
    // bag stone from being offered to itself.
    if (itemProxy)
        for (const ItemVOPtr& item : itemProxy->GetParcelItemList())
            if (item && IsSoulStone(*item) && CellOf(*item) == cell && QualityOf(*item) >= quality &&
                item->index != chooseItemVO->index && SoulStoneProxy::HaveSuitAffix(*item))
                candidates.push_back(item);
    // The power is worked out once per stone and kept beside it, not recomputed in each
    // comparison.
    std::vector<std::pair<std::int32_t, ItemVOPtr>> ranked;
    for (const ItemVOPtr& item : candidates)
        ranked.emplace_back(soulStoneProxy ? soulStoneProxy->GetSoulStonePower(item.get(), false) : 0, item);
    // Stable, so equal powers keep the bag order: 50, 80, 50 becomes 80, then the first 50, then
    // the second. Without the proxy every power is 0 and the bag order stands.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    candidates.clear();
    for (const auto& [power, item] : ranked) candidates.push_back(item);

    std::vector<SoulStoneOperationItem*> rows = CandidateRows();
    for (SoulStoneOperationItem* row : rows) row->GetGameObject().SetActive(false);
    while (rows.size() < candidates.size())
        rows.push_back(
            &NewRow<SoulStoneOperationItem>(*view->SoulStoneOperationItem, *view->SoulStoneListParent));
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const ItemVOPtr stone = candidates[i];
        const bool added = tempItemVO && tempItemVO->index == stone->index;
        rows[i]->GetGameObject().SetName("SoulStoneOperationItem_" + std::to_string(stone->index));
        rows[i]->GetGameObject().SetActive(true);
        rows[i]->UpdateSoulStoneOperationItem(
            stone, view->TipsRect, added ? SoulStoneOperationItem::Picked : SoulStoneOperationItem::Pick, 0);
        // Captures its own copy of the pointer, since candidates is rebuilt whenever the panel
        // opens.
        rows[i]->OperationCallBack([this, stone](SoulStoneOperationItem&) { AddStone(stone); });
    }
    host::UserLines::Say("soulstone: the transfer offers " + Indexes(candidates));
}

// Takes a candidate as the added stone and shows it beside the chosen one. Nothing is sent until
// Transfer.
void SoulStoneTransferMediator::AddStone(const ItemVOPtr& stone) {
    SoulStoneTransferView* view = View();
    if (!view || !stone) return;
    SetShown(view->SoulStoneAddView, false);
    tempItemVO = stone;
    // Reads tempItemVO, so it has to follow the assignment.
    MarkCandidates();
    SetShown(view->ItemCellView, true);
    view->ItemCellView->UpdateItemCellView(*stone);
    // The add button gives way to the cell of the added stone and returns with the next
    // DrawChosen.
    SetShown(view->AddSoulStoneBtn1, false);
    DrawSlots(stone, 3);
    host::UserLines::Say("soulstone: the transfer adds " + std::to_string(stone->index));
}

// Only the visible rows are marked, since hidden ones may hold stones from an earlier, longer
// list.
void SoulStoneTransferMediator::MarkCandidates() {
    for (SoulStoneOperationItem* row : CandidateRows())
        if (row->GetGameObject().ActiveSelf())
            row->UpdateSelect(tempItemVO && row->Itemvo && row->Itemvo->index == tempItemVO->index
                                  ? SoulStoneOperationItem::Picked
                                  : SoulStoneOperationItem::Pick);
}

// Sends the request and changes nothing locally; the popup is redrawn when SOULSTONE_TRANSFER_SUC
// arrives. A forgotten added stone gets a tip, while the other two conditions return silently.
void SoulStoneTransferMediator::Transfer() {
    if (!tempItemVO) {
        PopTips::ShowPopTips(LocalizationText::GetText("请添加绝学"));
        return;
    }
    if (!chooseItemVO || !soulStoneProxy) return;
    host::UserLines::Say("soulstone: transfer " + std::to_string(tempItemVO->index) + " onto " +
                         std::to_string(chooseItemVO->index));
    // The chosen stone goes first and the added one second, the reverse of the log line above.
    // Both are plain indexes, so swapping them would still compile.
    soulStoneProxy->SendTransferRequest(chooseItemVO->index, tempItemVO->index);
}

// Lists the same source again without forgetting, so the chosen stone stays selected if it is
// still there. DrawChosen then clears the added stone.
void SoulStoneTransferMediator::OnTransferred() {
    if (!View()) return;
    ChooseList(type, false);
}

// The rows are read from the scene on each call and no separate list is kept, so the children of
// the parent are the pool.
std::vector<SoulStoneItemCell*> SoulStoneTransferMediator::ListRows() const {
    const SoulStoneTransferView* view = View();
    return RowsUnder<SoulStoneItemCell>(view ? view->LeftSuitParent : nullptr);
}

std::vector<SoulStoneOperationItem*> SoulStoneTransferMediator::CandidateRows() const {
    const SoulStoneTransferView* view = View();
    return RowsUnder<SoulStoneOperationItem>(view ? view->SoulStoneListParent : nullptr);
}
