/*
 * Runs the melting tab from list to request. Opening adopts the screen, binds the handlers and
 * switches the first toggle on; that toggle's listener fills the stone list, which settles on a
 * stone, then on a hole, and SelectHole finally decides between the unlock and the melting layout.
 * The steps share the chosen stone, the 1-based hole number, that hole's affix value, its unlock
 * cost and the chosen seal, so they must run in that order. Buttons only send requests through the
 * proxy; the screen changes when the answering notification rebuilds the list.
 */
#include "features/soulstone/melting/SoulStoneMeltingMediator.h"

#include <any>
#include <functional>
#include <string>

#include "base/text/LocalizationText.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/records/NewItemPo.h"
#include "core/records/SystemParamPo.h"
#include "features/items/model/ItemProxy.h"
#include "features/items/widgets/ItemCellView.h"
#include "features/items/widgets/PropTip.h"
#include "features/soulstone/SoulStoneViews.h"
#include "features/soulstone/cells/SoulStoneHole.h"
#include "features/soulstone/cells/SoulStoneItem.h"
#include "features/soulstone/cells/SoulStoneItemCell.h"
#include "features/soulstone/model/SoulStoneProxy.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/mvc/Notification.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "role/ResourcePointProxy.h"
#include "ui/tips/PopTips.h"
#include "ui/view/RowWidget.h"
#include "util/string/StringUtil.h"

namespace {

using N = NotificationConstant;
// Turns the luck count into the bar's 0 to 1 fill: 45 becomes 0.45.
constexpr float kLuckScale = 100;

// The row can be null for an unknown id; Eligible keeps such items out of the list.
const NewItemPo* MeltingItemRow(std::int32_t id) {
    return StaticDataManager::Instance().GetStaticData<NewItemPo>(id);
}

// Null comes back only for a null object, because a missing RectTransform is added on the spot.
host::RectTransform* MeltingAnchor(host::GameObject* object) {
    return object ? &object->GetOrAddComponent<host::RectTransform>() : nullptr;
}
// The colour tag closes right after the number, so a "/need" appended by the caller keeps the
// text's own colour. A met condition is dark blue, an unmet one red.
std::string Coloured(bool met, std::int32_t value) {
    return std::string(met ? "<color=#17334b>" : "<color=#ca0f31>") + std::to_string(value) + "</color>";
}

// Clearing first keeps a reopened tab from stacking a second copy of the action, which would send
// a request twice per click. It also drops listeners added from elsewhere.
void BindMelting(host::Button* button, std::function<void()> action) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(action));
}

// The quality bound is strict: with a minimum of 3, quality 3 is refused and 4 passes. The check
// on type 4 applies to the bag alone, since the bag list is not limited to stones as the worn list
// is.
bool Eligible(const ItemVOPtr& item, bool bagOnly) {
    if (!item) return false;
    const NewItemPo* row = MeltingItemRow(item->itemId);
    if (!row) return false;
    if (bagOnly && row->type != 4) return false;
    return row->quality > SoulStoneMeltingMediator::kMinQuality;
}

}  // namespace

// Hole numbers start at 1, so hole 2 reads parameter 273 + 2 - 1 = 274. A text such as "7|2,3|500"
// gives item 7, count 2, currency 3 and amount 500.
SoulStoneMeltingMediator::UnlockCost SoulStoneMeltingMediator::UnlockCostOf(std::int32_t hole) {
    const SystemParamPo* param =
        StaticDataManager::Instance().GetStaticData<SystemParamPo>(kFirstHoleCostParam + hole - 1);
    const std::vector<std::string> pairs = StringUtil::Split(param ? param->param : "", ',');
    std::vector<std::int32_t> numbers;
    // Parts that are not numbers are skipped instead of becoming 0, so "7|x,3|500" yields three
    // values and is caught by the count check below. A third pair is ignored.
    for (std::size_t p = 0; p < 2 && p < pairs.size(); ++p)
        for (const std::string& part : StringUtil::Split(pairs[p], '|'))
            if (const auto value = StringUtil::TryParseInt(part)) numbers.push_back(*value);
    if (hole < 1 || hole > kHoles || numbers.size() != 4) {
        host::Log::Error("soulstone: hole " + std::to_string(hole) + " has no unlock cost of two pairs");
        numbers.resize(4, 0);
    }
    // The order has to match the field order of UnlockCost, because the struct is filled by
    // position.
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

// The proxies are looked up once, here. Without a current facade they stay null for the object's
// whole life, which is why the methods test them before use.
SoulStoneMeltingMediator::SoulStoneMeltingMediator() : TableMediator(NAME) {
    if (host::Facade* facade = host::Facade::Current()) {
        resourcePointProxy = facade->RetrieveProxy<ResourcePointProxy>();
        itemProxy = facade->RetrieveProxy<ItemProxy>();
        soulStoneProxy = facade->RetrieveProxy<SoulStoneProxy>();
    }
    DataModelManager::RegisterDataModel(this);
    RegisterSoulStoneViews();
}

// Undoes the registration made in the constructor, so the manager is not left with a pointer to a
// destroyed object.
SoulStoneMeltingMediator::~SoulStoneMeltingMediator() { DataModelManager::UnregisterDataModel(this); }

// The handlers differ in shape: some read the whole notification, OnSuccess takes just the stone's
// index, and OnLuck and OnBag take nothing.
host::InterestTable<SoulStoneMeltingMediator> SoulStoneMeltingMediator::Interests() {
    using M = SoulStoneMeltingMediator;
    return {
        {N::OPEN_SOULSTONE_MELTING, &M::OnOpen},
        {N::CHOOSE_SOULINDIA, &M::OnChosen},
        {N::SOULSTONE_UNLOCKORMELTING_SUC, &M::OnSuccess},
        {N::SOULSTONE_UPDATE_LUCKPOINT, &M::OnLuck},
        {N::UPDATE_PARCEL_ITEM, &M::OnBag},
    };
}

// Only the selection is dropped; the view, the list type and the proxies stay. An affixid of -1
// counts as a locked hole, and index returns to 1 because holes have no number 0.
void SoulStoneMeltingMediator::Reset() {
    isChooseFirst = false;
    soulIndiaVO = nullptr;
    SoulStoneVoList.clear();
    chooseItemVO = nullptr;
    index = 1;
    affixid = -1;
}

// The body is read only while no view is held; a later opening goes straight to OpenTab with the
// known one.
void SoulStoneMeltingMediator::OnOpen(const host::Notification& n) {
    if (!View()) {
        SoulStoneMeltingView* view = nullptr;
        // The sender may pass the screen as its own type or as a BaseUIView pointer. In the second
        // case the cast gives null for a different screen, and the opening ends with a logged
        // error.
        if (const auto* made = n.BodyAs<SoulStoneMeltingView*>())
            view = *made;
        else if (const auto* base = n.BodyAs<BaseUIView*>())
            view = dynamic_cast<SoulStoneMeltingView*>(*base);
        if (!view) {
            host::Log::Error("soulstone: " + n.Name() + " carries no melting screen");
            return;
        }
        soulStoneMeltingView = view;
        // The fields are null until this call, so it has to come before the row template is hidden
        // and before OpenTab binds anything.
        view->DeclareWidgets();
        SetShown(view->SoulStoneItemCell, false);
    }
    OpenTab();
}

// The component is added on first use and looked up again on each call, so callers need only test
// for null, which means no view or no object.
ItemCellView* SoulStoneMeltingMediator::Cell() const {
    SoulStoneMeltingView* view = View();
    return view && view->ItemCellView ? &view->ItemCellView->GetOrAddComponent<ItemCellView>() : nullptr;
}

// Takes a position from 0, whereas SelectHole and the requests use hole numbers from 1.
SoulStoneHole* SoulStoneMeltingMediator::Hole(std::size_t position) const {
    SoulStoneMeltingView* view = View();
    if (!view || position >= SoulStoneMeltingView::kHoles) return nullptr;
    host::GameObject* object = view->SoulStoneHoleList()[position];
    return object ? &object->GetOrAddComponent<SoulStoneHole>() : nullptr;
}

// Expects a live view and does not test for one; OpenTab checks before calling. It runs on each
// opening, so the handlers must be replaced and not added to.
void SoulStoneMeltingMediator::BindHandlers() {
    SoulStoneMeltingView* view = View();
    BindMelting(view->UnLockBtn, [this] { UnLockBtnOnClick(); });
    BindMelting(view->MeltingBtn, [this] { MeltingBtnOnClick(); });
    BindMelting(view->AddSoulIndiaBtn, [this] { AddSoulIndiaBtnOnClick(); });
    // costItem is read at the moment of the click, so the popup follows the hole selected last and
    // not the one current at binding.
    BindMelting(view->AddMaterialBtn, [this] {
        SendNotification(N::SHOW_GET_WAY_VIEW, std::vector<std::int32_t>{costItem, 1});
    });
    Bind(view->Btn_Sprite, [this] { SendNotification(N::ELFVIEW_OPEN); });
    // The view is fetched again inside the handler, since the captured mediator can outlive the
    // screen that was bound.
    Bind(view->InfoBtn, [this] { SetShown(View() ? View()->InfoView : nullptr, true); });
    Bind(view->CloseInfoBtn, [this] { SetShown(View() ? View()->InfoView : nullptr, false); });
    for (std::size_t p = 0; p < SoulStoneMeltingView::kHoles; ++p)
        if (SoulStoneHole* hole = Hole(p))
            hole->_onCallBack = [this](std::int32_t number, std::int32_t value) {
                SelectHole(number, value);
            };
    if (view->ResultBtn)
        view->ResultBtn->GetOrAddComponent<SoulStoneItem>().onClickAction =
            [this](const SoulStoneItem::Shown&) {
                if (chooseItemVO && View()) PropTip::Show(*chooseItemVO, MeltingAnchor(View()->TipsRect));
            };
    // The cell reports either an item or a table row. Both are reduced to a row here, and a null
    // item or unknown id opens no tip.
    if (ItemCellView* cell = Cell())
        cell->SetOnClickAction([this](const ItemCellView::ClickTarget& target) {
            const NewItemPo* row = nullptr;
            if (const auto* vo = std::get_if<ItemVOPtr>(&target); vo && *vo)
                row = MeltingItemRow((*vo)->itemId);
            else if (const auto* po = std::get_if<const NewItemPo*>(&target))
                row = *po;
            if (row && View()) PropTip::Show(*row, MeltingAnchor(View()->TipsRect2));
        });
    // The position in this array becomes the list type: Toggle1 gives 0, the worn stones, and
    // Toggle3 gives 1, the bag.
    const auto toggles = view->toggleList();
    for (std::size_t i = 0; i < toggles.size(); ++i) {
        host::Toggle* toggle = toggles[i];
        if (!toggle) continue;
        if (view->toggleGroup) view->toggleGroup->Register(*toggle);
        toggle->onValueChanged.RemoveAllListeners();
        const auto listType = static_cast<std::int32_t>(i);
        toggle->onValueChanged.AddListener([this, listType](bool on) {
            // Changing tabs raises one event for the toggle going off and one for the toggle going
            // on. Reacting to the second alone builds the list once.
            if (!on) return;
            // The old selection must be gone before ShowList runs. isChooseFirst makes it take the
            // first stone instead of searching for the one named by an earlier answer.
            chooseItemVO = nullptr;
            ForgetSeal();
            isChooseFirst = true;
            index = 1;
            ShowList(listType);
        });
    }
}

// The order matters. Handlers are bound first so that switching Toggle1 on reaches the listener
// that builds the list, and the toggles go off beforehand so that switching on is a real change
// even if Toggle1 was left on last time.
void SoulStoneMeltingMediator::OpenTab() {
    SoulStoneMeltingView* view = View();
    if (!view) return;
    BindHandlers();
    SetShown(view->ResultBtn, false);
    if (view->toggleGroup) view->toggleGroup->SetAllTogglesOff();
    for (host::Toggle* toggle : view->toggleList())
        if (toggle && toggle->IsOn()) toggle->SetIsOn(false);
    if (view->Toggle1) view->Toggle1->SetIsOn(true);
}

// Reads the rows back from the content's children, hidden ones included, in child order. Children
// without the row component are passed over.
std::vector<SoulStoneItemCell*> SoulStoneMeltingMediator::Rows() const {
    std::vector<SoulStoneItemCell*> rows;
    SoulStoneMeltingView* view = View();
    if (!view || !view->LeftSuitParent) return rows;
    for (std::size_t i = 0; i < view->LeftSuitParent->ChildCount(); ++i)
        if (auto* row = view->LeftSuitParent->GetChild(i).GetComponent<SoulStoneItemCell>())
            rows.push_back(row);
    return rows;
}

// Rows are reused: with five rows and three stones, two stay hidden; with two rows and five
// stones, three more are cloned. It ends by choosing a stone, or by clearing the right side when
// the list is empty.
void SoulStoneMeltingMediator::ShowList(std::int32_t listType) {
    SoulStoneMeltingView* view = View();
    if (!view) return;
    type = listType;
    SoulStoneVoList.clear();
    if (itemProxy) {
        // Type 0 reads the worn stones and any other value the bag.
        const ItemProxy::ItemList& source =
            type == 0 ? itemProxy->getEquip_SoulStoneList() : itemProxy->GetParcelItemList();
        for (const ItemVOPtr& item : source)
            if (Eligible(item, type == 1)) SoulStoneVoList.push_back(item);
    }
    std::vector<SoulStoneItemCell*> rows = Rows();
    for (SoulStoneItemCell* row : rows) row->GetGameObject().SetActive(false);
    while (rows.size() < SoulStoneVoList.size()) {
        if (!view->SoulStoneItemCell || !view->LeftSuitParent) return;
        host::GameObject& made =
            host::GameObject::Instantiate(*view->SoulStoneItemCell, view->LeftSuitParent);
        made.SetActive(true);
        auto& row = made.GetOrAddComponent<SoulStoneItemCell>();
        // Set once per clone and still right after reuse, because the click hands over the stone
        // shown at that time. Clicks that carry something other than an item are ignored.
        row.onClickAction = [this](const SoulStoneItem::Shown& clicked) {
            if (const auto* stone = std::get_if<ItemVOPtr>(&clicked)) ChooseStone(*stone);
        };
        rows.push_back(&row);
    }
    // The loop above leaves at least as many rows as stones, so rows[i] is in range.
    for (std::size_t i = 0; i < SoulStoneVoList.size(); ++i) {
        rows[i]->UpdateSoulStoneCell(SoulStoneVoList[i]);
        rows[i]->GetGameObject().SetActive(true);
    }
    const std::string luck = std::to_string(soulStoneProxy ? soulStoneProxy->luckPoint : 0) + "/100";
    // With nothing to choose, the method stops before any hole is selected. The holes stay visible
    // but carry number -1, and SelectHole ignores their clicks while the list is empty.
    if (SoulStoneVoList.empty()) {
        chooseItemVO = nullptr;
        SetShown(view->ResultBtn, false);
        if (ItemCellView* cell = Cell()) {
            cell->GetGameObject().SetActive(true);
            cell->EmptyItemCell();
        }
        for (host::Button* button :
             {view->AddMaterialBtn, view->AddSoulIndiaBtn, view->MeltingBtn, view->UnLockBtn})
            SetShown(button, false);
        SetShown(view->SlideValue, false);
        for (host::Text* text : {view->info2, view->info4, view->Num2, view->Price}) SetShown(text, false);
        SetShown(view->LeftTip, true);
        for (std::size_t p = 0; p < SoulStoneMeltingView::kHoles; ++p)
            if (SoulStoneHole* hole = Hole(p)) {
                hole->GetGameObject().SetActive(true);
                hole->UpdateHole(-1, 0);
                hole->SelectHole(-1);
            }
        SetTextOf(view->Num, luck);
        return;
    }
    SetShown(view->LeftTip, false);
    SetShown(view->ResultBtn, true);
    SetShown(view->SlideValue, true);
    SetShown(view->info2, true);
    SetShown(view->info4, true);
    ShowLuck();
    SetShown(view->Num, true);
    ItemVOPtr chosen;
    // After a tab change the first stone is taken. After an unlock or melting answer the stone is
    // found again by soulStoneIndex, so the player stays on it.
    if (isChooseFirst) {
        chosen = SoulStoneVoList.front();
        isChooseFirst = false;
    } else {
        for (const ItemVOPtr& stone : SoulStoneVoList)
            if (stone->index == soulStoneIndex) chosen = stone;
        if (!chosen) {
            // The stone the answer named left the list meanwhile: the first one stands in.
            host::Log::Warning("soulstone: stone " + std::to_string(soulStoneIndex) +
                               " is not in the melting list; the first is chosen");
            chosen = SoulStoneVoList.front();
        }
    }
    // MarkRows and ShowStone both read chooseItemVO, so it has to be set before them.
    chooseItemVO = chosen;
    MarkRows();
    ShowStone();
}

// Compares item indexes and not pointers, so a row is still marked when its item object differs
// from the chosen one. Hidden rows are left alone, as they may hold stones of an earlier list.
void SoulStoneMeltingMediator::MarkRows() {
    const std::int32_t chosen = chooseItemVO ? chooseItemVO->index : -1;
    for (SoulStoneItemCell* row : Rows())
        if (row->GetGameObject().ActiveSelf()) row->UpdateSelect(row->itemVo && row->itemVo->index == chosen);
}

void SoulStoneMeltingMediator::ShowStone() {
    SoulStoneMeltingView* view = View();
    if (!view || !chooseItemVO) return;
    if (view->ResultBtn)
        view->ResultBtn->GetOrAddComponent<SoulStoneItem>().UpdateSoulStoneVO(
            chooseItemVO, MeltingItemRow(chooseItemVO->itemId));
    const std::vector<std::int32_t>& holes = chooseItemVO->soulStoneSuitAffixList;
    // The affix list's length is the stone's number of holes: a stone with two entries shows holes
    // 1 and 2 and hides the third widget.
    for (std::size_t p = 0; p < SoulStoneMeltingView::kHoles; ++p) {
        SoulStoneHole* hole = Hole(p);
        if (!hole) continue;
        const bool has = p < holes.size();
        hole->GetGameObject().SetActive(has);
        if (has) hole->UpdateHole(static_cast<std::int32_t>(p) + 1, holes[p]);
    }
    if (holes.empty()) {
        // A stone without holes has nothing to unlock or melt.
        host::Log::Warning("soulstone: stone " + std::to_string(chooseItemVO->index) + " has no affix holes");
        for (host::Button* button :
             {view->MeltingBtn, view->UnLockBtn, view->AddSoulIndiaBtn, view->AddMaterialBtn})
            SetShown(button, false);
        SetShown(view->Num2, false);
        SetShown(view->Price, false);
        return;
    }
    // An index of 0 would wrap to a huge position, but the test for index < 1 catches it first.
    // The number is kept between calls so that an answer returns to the same hole, and it can
    // exceed the holes of a different stone.
    const auto at = static_cast<std::size_t>(index - 1);
    if (index < 1 || at >= holes.size()) {
        host::Log::Warning("soulstone: stone " + std::to_string(chooseItemVO->index) + " has no hole " +
                           std::to_string(index) + "; hole 1 is selected");
        index = 1;
    }
    SelectHole(index, holes[static_cast<std::size_t>(index - 1)]);
}

// A click on the stone already chosen does nothing, which keeps its selected hole. Another stone
// starts again at hole 1.
void SoulStoneMeltingMediator::ChooseStone(const ItemVOPtr& stone) {
    if (!stone || (chooseItemVO && chooseItemVO->index == stone->index)) return;
    chooseItemVO = stone;
    index = 1;
    MarkRows();
    ShowStone();
}

// The sign of value picks the layout: 0 or more is an open hole ready for melting, below 0 a
// locked one. For a stone holding 12 and -1, hole 1 offers melting and hole 2 unlocking.
void SoulStoneMeltingMediator::SelectHole(std::int32_t hole, std::int32_t value) {
    SoulStoneMeltingView* view = View();
    if (!view || SoulStoneVoList.empty()) return;
    // Stored for open holes too, so the cost fields always belong to the hole in index.
    const UnlockCost cost = UnlockCostOf(hole);
    costItem = cost.item;
    costItemNum = cost.itemNum;
    costPriceType = cost.priceType;
    costPriceNum = cost.priceNum;
    index = hole;
    affixid = value;
    for (std::size_t p = 0; p < SoulStoneMeltingView::kHoles; ++p)
        if (SoulStoneHole* cell = Hole(p)) cell->SelectHole(hole);
    ItemCellView* cell = Cell();
    if (value >= 0) {
        // A seal chosen for one hole must not carry over to the next. A melting answer also passes
        // through here, so each further melting needs a new choice.
        ForgetSeal();
        if (cell) cell->GetGameObject().SetActive(false);
        SetShown(view->AddSoulIndiaBtn, true);
        SetShown(view->AddMaterialBtn, false);
        SetShown(view->Num2, false);
        SetShown(view->UnLockBtn, false);
        SetShown(view->Price, false);
        SetShown(view->MeltingBtn, true);
        SetTextOf(view->info2, LocalizationText::GetText("请选择想要熔炼的绝学套装词缀"));
        SetTextOf(view->info4, LocalizationText::GetText("熔炼套装属性，绝学将不可交易"));
        return;
    }
    if (cell) {
        cell->GetGameObject().SetActive(true);
        cell->EmptyItemCell();
        cell->UpdateItemCellView(costItem);
    }
    SetShown(view->AddSoulIndiaBtn, false);
    // Holding 2 of 3 shows a red 2 before "/3" together with the button to get more; holding 3
    // hides that button.
    const std::int32_t held = itemProxy ? itemProxy->GetParcelItemNumByID(costItem) : 0;
    SetShown(view->AddMaterialBtn, held < costItemNum);
    SetShown(view->Num2, true);
    SetTextOf(view->Num2, Coloured(held >= costItemNum, held) + "/" + std::to_string(costItemNum));
    SetShown(view->UnLockBtn, true);
    SetShown(view->MeltingBtn, false);
    SetShown(view->Price, true);
    const std::int32_t balance = resourcePointProxy ? resourcePointProxy->getPoint(costPriceType) : 0;
    // An equal balance shows red.
    SetTextOf(view->Price, Coloured(balance > costPriceNum, costPriceNum));
    SetTextOf(view->info2, LocalizationText::GetText("解锁套装孔后可以熔炼强力套装属性"));
    SetTextOf(view->info4, LocalizationText::GetText("解锁绝学孔，绝学将不可交易"));
}

// Only the material count stops the request here; the price is merely coloured on screen. Nothing
// is changed locally, as OnSuccess refreshes the tab.
void SoulStoneMeltingMediator::UnLockBtnOnClick() {
    if (!chooseItemVO || !soulStoneProxy) return;
    if (!itemProxy || itemProxy->GetParcelItemNumByID(costItem) < costItemNum) {
        PopTips::ShowPopTips("材料不足");
        return;
    }
    host::UserLines::Say("soulstone: unlocking hole " + std::to_string(index) + " of stone " +
                         std::to_string(chooseItemVO->index));
    soulStoneProxy->SendUnlockSoulStonHoleRequest(chooseItemVO->index, index);
}

void SoulStoneMeltingMediator::AddSoulIndiaBtnOnClick() { SendNotification(N::OPEN_SOULSTONE_CHOOSEAFFIX); }

// The body must be exactly two values, an int32 affix id and then an item pointer. The pointer
// form of any_cast returns null on another type instead of throwing, so a malformed body is logged
// and the previous choice stays untouched.
void SoulStoneMeltingMediator::OnChosen(const host::Notification& n) {
    SoulStoneMeltingView* view = View();
    if (!view) return;
    const auto* body = n.BodyAs<std::vector<std::any>>();
    const auto* affix = body && body->size() == 2 ? std::any_cast<std::int32_t>(&(*body)[0]) : nullptr;
    const auto* seal = body && body->size() == 2 ? std::any_cast<ItemVOPtr>(&(*body)[1]) : nullptr;
    if (!affix || !seal || !*seal) {
        host::Log::Error("soulstone: " + n.Name() + " needs an affix id and a seal item");
        return;
    }
    MeltingAffixId = *affix;
    soulIndiaVO = *seal;
    SetShown(view->AddSoulIndiaBtn, false);
    if (ItemCellView* cell = Cell()) {
        cell->GetGameObject().SetActive(true);
        cell->EmptyItemCell();
        cell->UpdateItemCellView2(soulIndiaVO->itemId, 1, false);
    }
}

void SoulStoneMeltingMediator::MeltingBtnOnClick() {
    if (!chooseItemVO || !soulStoneProxy) return;
    // The seal and MeltingAffixId are stored together by OnChosen, so a seal being present means
    // the affix id is set as well.
    if (!soulIndiaVO) {
        PopTips::ShowPopTips(LocalizationText::GetText("请添加真义记选择词缀!"));
        return;
    }
    host::UserLines::Say("soulstone: melting affix " + std::to_string(MeltingAffixId) + " into hole " +
                         std::to_string(index) + " of stone " + std::to_string(chooseItemVO->index));
    soulStoneProxy->SendMeltingRequest(chooseItemVO->index, MeltingAffixId, index);
}

// Serves both unlocking and melting. The same list type is rebuilt, and the stored index lets
// ShowList find the stone again.
void SoulStoneMeltingMediator::OnSuccess(std::int32_t stoneIndex) {
    if (!View()) return;
    soulStoneIndex = stoneIndex;
    ShowList(type);
}

// Needs a live view, which both callers have checked.
void SoulStoneMeltingMediator::ShowLuck() {
    SoulStoneMeltingView* view = View();
    const std::int32_t luck = soulStoneProxy ? soulStoneProxy->luckPoint : 0;
    SetTextOf(view->Num, std::to_string(luck) + "/100");
    if (view->SlideValue) view->SlideValue->fillAmount = static_cast<float>(luck) / kLuckScale;
}

void SoulStoneMeltingMediator::OnLuck() {
    if (!View()) return;
    ShowLuck();
    host::UserLines::Say("soulstone: the melting luck reads " + View()->Num->text);
    // The seal stays chosen while the bag still holds at least one of its item.
    if (!soulIndiaVO || !itemProxy || itemProxy->GetParcelItemNumByID(soulIndiaVO->itemId) <= 0) {
        ForgetSeal();
        if (ItemCellView* cell = Cell()) cell->EmptyItemCell();
    }
}

// MeltingAffixId keeps its old value, which MeltingBtnOnClick does not read without a seal.
void SoulStoneMeltingMediator::ForgetSeal() { soulIndiaVO = nullptr; }

// Skipped for an open hole, where the cell may be showing the chosen seal and must not be
// overwritten.
void SoulStoneMeltingMediator::OnBag() {
    SoulStoneMeltingView* view = View();
    if (!view || affixid >= 0) return;
    if (ItemCellView* cell = Cell()) cell->UpdateItemCellView(kUnlockMaterial);
    const std::int32_t held = itemProxy ? itemProxy->GetParcelItemNumByID(kUnlockMaterial) : 0;
    SetShown(view->AddMaterialBtn, held <= 0);
    SetShown(view->Num2, true);
    SetTextOf(view->Num2, Coloured(held > 0, held) + "/1");
}
