/*
 * Runs the popup in which bag stones are picked, their yield previewed and the choice sent off.
 * Opening it or switching a tab goes through ChooseType, which filters the bag and redraws the
 * stone rows; a tap on a row goes through cellCallBack, which edits the list of chosen stones.
 * Both end in UpdateRight, which recomputes yield and cost, lets SettleSwitch decide whether
 * melting stones are spent, and then draws the lines. Decompose sends the choice, and OnDecomposed
 * starts again from the bag. The view can be absent, so drawing depends on a check of View.
 */
#include "features/soulstone/decompose/SoulStoneDecomposeMediator.h"

#include <algorithm>
#include <memory>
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
#include "features/soulstone/SoulStonePopupPlace.h"
#include "features/soulstone/decompose/DecomposeResultCell.h"
#include "features/soulstone/decompose/DecomposeSoulStoneCell.h"
#include "features/soulstone/model/SoulStoneProxy.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RichText.h"
#include "host/widgets/Selectable.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/view/RowWidget.h"
#include "ui/view/UIViewLoader.h"
#include "util/string/StringUtil.h"

using N = NotificationConstant;

namespace {

constexpr std::int32_t kSoulStoneType = 4;

const NewItemPo* Row(std::int32_t itemId) {
    return StaticDataManager::Instance().GetStaticData<NewItemPo>(itemId);
}

// An item without a table row counts as quality 0, which no tab accepts, so it is never listed.
std::int32_t QualityOf(const ItemVO& item) {
    const NewItemPo* row = Row(item.itemId);
    return row ? row->quality : 0;
}

// The table's type decides; the item's own type is used only when the table has no row for it.
bool IsSoulStone(const ItemVO& item) {
    const NewItemPo* row = Row(item.itemId);
    return row ? row->type == kSoulStoneType : item.type == kSoulStoneType;
}

// Collects the cells among the direct children, hidden ones too, in child order. Callers pair row
// i with entry i, and hidden rows must be included so that they are reused rather than made again.
template <class Cell>
std::vector<Cell*> RowsUnder(host::GameObject* parent) {
    std::vector<Cell*> rows;
    if (!parent) return rows;
    for (std::size_t i = 0; i < parent->ChildCount(); ++i)
        if (Cell* cell = parent->GetChild(i).GetComponent<Cell>()) rows.push_back(cell);
    return rows;
}

// Copies the template under the parent and binds the cell at once, so the caller can fill it
// straight away. The copy is switched on explicitly and so does not depend on the template being
// active.
template <class Cell>
Cell& NewRow(host::GameObject& rowTemplate, host::GameObject& parent) {
    host::GameObject& made = host::GameObject::Instantiate(rowTemplate, &parent);
    made.SetName(rowTemplate.Name());
    made.SetActive(true);
    Cell& cell = made.GetOrAddComponent<Cell>();
    cell.Bind();
    return cell;
}

}  // namespace

// The shared slot self_ holds this mediator's address for callbacks that may outlive it. Without a
// current facade both proxies stay null, and the code that uses them checks for that.
SoulStoneDecomposeMediator::SoulStoneDecomposeMediator()
    : TableMediator(NAME), self_(std::make_shared<SoulStoneDecomposeMediator*>(this)) {
    if (host::Facade* facade = host::Facade::Current()) {
        itemProxy = facade->RetrieveProxy<ItemProxy>();
        soulStoneProxy = facade->RetrieveProxy<SoulStoneProxy>();
    }
    UIViewLoader::RegisterView<SoulStoneDecomposeView>(SoulStoneDecomposeView::kAssetName);
    DataModelManager::RegisterDataModel(this);
}

// The slot is emptied as well as released, because a pending callback may hold its own share of it
// and must read null there.
SoulStoneDecomposeMediator::~SoulStoneDecomposeMediator() {
    *self_ = nullptr;
    DataModelManager::UnregisterDataModel(this);
}

host::InterestTable<SoulStoneDecomposeMediator> SoulStoneDecomposeMediator::Interests() {
    using M = SoulStoneDecomposeMediator;
    return {
        {N::OPEN_SOULSTONE_DECOMPOSE, &M::OnOpen},
        {N::SOULSTONE_DECOMPOSE_SUC, &M::OnDecomposed},
    };
}

void SoulStoneDecomposeMediator::Reset() {
    TempDecomposeList.clear();
    tempList.clear();
}

// A view that still exists is shown again and reset; otherwise one is loaded, and the same reset
// runs once it arrives.
void SoulStoneDecomposeMediator::OnOpen() {
    if (SoulStoneDecomposeView* view = View()) {
        view->GetGameObject().SetActive(true);
        Initialise();
        return;
    }
    OpenScreenFor<SoulStoneDecomposeView>(self_, SoulStoneDecomposeView::kPath,
                                          {CanvasLayerOption::Game, false, false, false},
                                          [](SoulStoneDecomposeMediator& m, SoulStoneDecomposeView& view) {
                                              // A view is taken only while none is held, and one
                                              // that is not the held view is left alone, so the
                                              // buttons and fields serve a single view.
                                              if (!m.View()) m.Take(view);
                                              if (m.View() != &view) return;
                                              SoulStonePopupPlace::Under(view);
                                              m.Initialise();
                                          });
}

// Wires a newly arrived view to this mediator. It runs before Initialise, which relies on the
// bound parts and on the tab listeners to list the stones.
void SoulStoneDecomposeMediator::Take(SoulStoneDecomposeView& view) {
    view_ = &view;
    view.BindParts();
    BindButton(view.CloseBtn, self_, [](SoulStoneDecomposeMediator& m) {
        if (SoulStoneDecomposeView* v = m.View()) v->GetGameObject().SetActive(false);
    });
    for (std::size_t i = 0; i < view.ToggleList.size(); ++i) {
        view.ToggleList[i]->onValueChanged.RemoveAllListeners();
        // Only the tab being switched on acts. Reacting to the one going off as well would list
        // the stones twice for one change.
        view.ToggleList[i]->onValueChanged.AddListener([this, i](bool on) {
            if (on) ChooseType(static_cast<std::int32_t>(i));
        });
    }
    // The tip shows the bag record when the cell holds one, else the table row of the melting
    // stone.
    view.MeltingStoneBtn->SetOnClickAction([this](const ItemCellView::ClickTarget& target) {
        SoulStoneDecomposeView* v = View();
        host::RectTransform* at = v ? v->TipRect2 : nullptr;
        if (const auto* record = std::get_if<ItemVOPtr>(&target); record && *record)
            return PropTip::Show(**record, at);
        if (const NewItemPo* row = Row(kMeltingStone)) PropTip::Show(*row, at);
    });
    BindButton(view.GetMeltingStoneBtn, self_, &SoulStoneDecomposeMediator::GetMeltingStone);
    BindButton(view.DecomposeBtn, self_, &SoulStoneDecomposeMediator::Decompose);
    BindButton(view.InfoBtn, self_, [](SoulStoneDecomposeMediator& m) {
        SetShown(m.View() ? m.View()->InfoView : nullptr, true);
    });
    BindButton(view.CloseInfoVIew, self_, [](SoulStoneDecomposeMediator& m) {
        SetShown(m.View() ? m.View()->InfoView : nullptr, false);
    });
    view.UseMeltingStoneToggle->onValueChanged.RemoveAllListeners();
    view.UseMeltingStoneToggle->onValueChanged.AddListener([this](bool on) { UseMeltingStone(on); });
    view.ChooseSuitSoulStoneToggle->onValueChanged.RemoveAllListeners();
    view.ChooseSuitSoulStoneToggle->onValueChanged.AddListener([this](bool on) { ChooseSuitSoulStone(on); });
    // The switches start as the fields say; the first settling puts the spend switch right.
    view.UseMeltingStoneToggle->SetIsOnWithoutNotify(useMeltingStone);
    view.ChooseSuitSoulStoneToggle->SetIsOnWithoutNotify(showNoSuitSoulStone);
    // The parameter row is kept here and its text parsed on each use by ColourStoneId.
    colorPo = StaticDataManager::Instance().GetStaticData<SystemParamPo>(kColourStoneParam);
}

// Puts the popup back to its starting state. The order matters: the bag amount and a zero cost
// must be in place before SettleSwitch compares them, and the filter must be set before the first
// tab is switched on, since that lists the stones.
void SoulStoneDecomposeMediator::Initialise() {
    SoulStoneDecomposeView* view = View();
    if (!view) return;
    ReadMeltingStone();
    view->MeltingStoneBtn->UpdateItemCellView(kMeltingStone);
    // A zero cost makes SettleSwitch turn the spend switch off, as there is nothing to pay for
    // yet.
    costMelitingStone = 0;
    SettleSwitch(true);
    SetShown(view->NonChoose, true);
    // The filter goes back on for each opening. The switch is set without notifying, or
    // ChooseSuitSoulStone would list the stones once more.
    if (!showNoSuitSoulStone) {
        showNoSuitSoulStone = true;
        view->ChooseSuitSoulStoneToggle->SetIsOnWithoutNotify(true);
    }
    // Every opening starts on the first tab; switching it on lists the stones.
    if (view->ToggleGroup) view->ToggleGroup->SetAllTogglesOff();
    // Every tab is silently put off first, so switching the first one on is a real change even if
    // the popup was closed on that tab.
    for (host::Toggle* toggle : view->ToggleList) toggle->SetIsOnWithoutNotify(false);
    view->ToggleList[0]->SetIsOn(true);
}

// Null stands for holding no melting stones; SettleSwitch then counts 0 and Decompose refuses to
// spend.
void SoulStoneDecomposeMediator::ReadMeltingStone() {
    itemVo = itemProxy ? itemProxy->GetParcelItemVOByID(kMeltingStone) : nullptr;
}

// Draws the cell from the bag record if there is one, else from the bare item id. The button's
// state set here lasts until the next SettleSwitch, which also weighs the cost.
void SoulStoneDecomposeMediator::ShowMeltingStone() {
    SoulStoneDecomposeView* view = View();
    if (!view) return;
    if (itemVo)
        view->MeltingStoneBtn->UpdateItemCellView(itemVo);
    else
        view->MeltingStoneBtn->UpdateItemCellView(kMeltingStone);
    SetShown(&view->GetMeltingStoneBtn->GetGameObject(), !itemVo);
}

// A missing row or a text that is no number gives 0, and the colour line then carries item id 0.
std::int32_t SoulStoneDecomposeMediator::ColourStoneId() const {
    return colorPo ? StringUtil::TryParseInt(colorPo->param).value_or(0) : 0;
}

// Makes t the current tab, drops the choices made so far and lists the bag again. Two filters run
// in turn: tempList takes the soul stones that pass the suit switch, and SoulStoneList takes those
// of them whose quality fits the tab.
void SoulStoneDecomposeMediator::ChooseType(std::int32_t t) {
    type = t;
    TempDecomposeList.clear();
    SoulStoneDecomposeView* view = View();
    if (view) {
        view->ChooseNum->SetMarkup(host::Markup::Own(LocalizationText::GetText("已选择") + ":0/1"));
        SetShown(view->NonChoose, true);
    }
    // With showNoSuitSoulStone on, stones that have a suit affix are left out; with it off, they
    // are listed too.
    tempList.clear();
    if (itemProxy)
        for (const ItemVOPtr& item : itemProxy->GetParcelItemList())
            if (item && IsSoulStone(*item) && !(showNoSuitSoulStone && SoulStoneProxy::HaveSuitAffix(*item)))
                tempList.push_back(item);
    SoulStoneList.clear();
    for (const ItemVOPtr& item : tempList) {
        const std::int32_t quality = QualityOf(*item);
        // Tab 0 takes quality above 3, tab 1 only 5 and tab 2 only 4. A stone of quality 4 is thus
        // listed on tabs 0 and 2.
        if ((t == 0 && quality > 3) || (t == 1 && quality == 5) || (t == 2 && quality == 4))
            SoulStoneList.push_back(item);
    }
    UpdateUI();
}

// Fits the stone rows to SoulStoneList, reusing what exists. With 3 rows and 5 stones, 2 rows are
// made; if 2 stones follow, 3 of the 5 rows stay hidden.
void SoulStoneDecomposeMediator::UpdateUI() {
    SoulStoneDecomposeView* view = View();
    if (view) {
        SetShown(view->NoneProp, SoulStoneList.empty());
        std::vector<DecomposeSoulStoneCell*> rows = StoneRows();
        for (DecomposeSoulStoneCell* row : rows) row->GetGameObject().SetActive(false);
        while (rows.size() < SoulStoneList.size()) {
            DecomposeSoulStoneCell& row =
                NewRow<DecomposeSoulStoneCell>(*view->DecomposeSoulStoneCell, *view->LeftTransformParent);
            // The callback is set once, when the row is made. It gets the stone from the row at
            // each tap, so a reused row needs no new wiring.
            row.onClickAction = [this](bool add, const ItemVOPtr& record) { cellCallBack(add, record); };
            rows.push_back(&row);
        }
        for (std::size_t i = 0; i < SoulStoneList.size(); ++i) {
            const ItemVOPtr& stone = SoulStoneList[i];
            // Stones are matched by bag index rather than by pointer, so a different record object
            // for the same slot still counts as chosen.
            const bool chosen =
                std::any_of(TempDecomposeList.begin(), TempDecomposeList.end(),
                            [&](const ItemVOPtr& held) { return held->index == stone->index; });
            // A row is named after the stone it shows, so a script finds it by its bag index.
            rows[i]->GetGameObject().SetName("DecomposeSoulStoneCell_" + std::to_string(stone->index));
            rows[i]->GetGameObject().SetActive(true);
            rows[i]->UpdateDecomposeCell(stone, chosen);
        }
    }
    std::string listed;
    for (const ItemVOPtr& stone : SoulStoneList)
        listed += (listed.empty() ? "" : ", ") + std::to_string(stone->index);
    host::UserLines::Say("soulstone: decomposing tab " + std::to_string(type) + " lists " +
                         (listed.empty() ? std::string("no stone") : "bag " + listed));
    UpdateRight(true);
}

// Adds a stone to the choice or takes it out, then redraws the count and the yield. The row has
// already changed its own mark, so the stone rows are not drawn again.
void SoulStoneDecomposeMediator::cellCallBack(bool add, const ItemVOPtr& record) {
    if (!record) return;
    const auto held = std::find_if(TempDecomposeList.begin(), TempDecomposeList.end(),
                                   [&](const ItemVOPtr& stone) { return stone->index == record->index; });
    if (add) {
        // A stone goes into the request once: a second tap on it changes nothing.
        if (held != TempDecomposeList.end()) return;
        TempDecomposeList.push_back(record);
    } else {
        // Letting go of a stone that is not in the list changes nothing and saves the redraw.
        if (held == TempDecomposeList.end()) return;
        TempDecomposeList.erase(held);
    }
    if (SoulStoneDecomposeView* view = View()) {
        view->ChooseNum->SetMarkup(host::Markup::Own(LocalizationText::GetText("已选择") + ":" +
                                                     std::to_string(TempDecomposeList.size())));
        SetShown(view->NonChoose, TempDecomposeList.empty());
    }
    UpdateRight(true);
}

// Recomputes the yield of the chosen stones and draws it. With isUpdateMeltingNum true, the spend
// switch may turn itself on when the bag covers the cost; with false, it can only be turned off.
void SoulStoneDecomposeMediator::UpdateRight(bool isUpdateMeltingNum) {
    SoulStoneDecomposeView* view = View();
    std::vector<DecomposeResultCell*> rows = YieldRows();
    for (DecomposeResultCell* row : rows) row->GetGameObject().SetActive(false);
    const std::int32_t colour = ColourStoneId();
    yield = DecomposeYield::Of(TempDecomposeList, colour);
    costMelitingStone = yield.meltingStones;
    // This must follow the new cost, which it compares with the bag, and come before the chances
    // are raised below, because it may change useMeltingStone.
    SettleSwitch(isUpdateMeltingNum);
    if (useMeltingStone)
        for (DecomposeResultCellVO& line : yield.lines)
            if (!yield.IsColourLine(line)) line.probability = DecomposeYield::kCertain;
    std::string shown;
    for (std::size_t i = 0; i < yield.lines.size(); ++i) {
        // Keep this a reference: IsColourLine compares addresses, so a copy would never be
        // recognised as the colour line.
        const DecomposeResultCellVO& line = yield.lines[i];
        const bool range = yield.IsColourLine(line);
        if (view) {
            // One new row is enough here, since i grows by one and the rows before it already
            // exist.
            if (rows.size() <= i) {
                DecomposeResultCell& row =
                    NewRow<DecomposeResultCell>(*view->DecomposeResultCell, *view->RightTransformParent);
                // The view is looked up at the time of the tap, as it may be gone by then; the tip
                // is then asked for without an anchor.
                row.onClickAction = [this](const DecomposeResultCellVO& tapped) {
                    SoulStoneDecomposeView* v = View();
                    if (const NewItemPo* item = Row(tapped.itemId))
                        PropTip::Show(*item, v ? v->TipRect : nullptr);
                };
                rows.push_back(&row);
            }
            rows[i]->GetGameObject().SetName("DecomposeResultCell_" + std::to_string(line.itemId));
            rows[i]->GetGameObject().SetActive(true);
            rows[i]->UpdateDecomposeCell(line, range);
        }
        shown += (shown.empty() ? "" : ", ") + std::to_string(line.itemId) + " " +
                 (range ? std::to_string(line.minNum) + "-" + std::to_string(line.maxNum)
                        : "x" + std::to_string(line.num)) +
                 " at " + DecomposeResultCell::Percent(line.probability);
    }
    if (!TempDecomposeList.empty())
        host::UserLines::Say(
            "soulstone: decomposing " + std::to_string(TempDecomposeList.size()) + " stones yields " +
            (shown.empty() ? std::string("nothing") : shown) + ", melting stones " +
            (view ? view->CostMeltingStoneNum->ShownText() : std::string()));
}

// Brings the cost text, the get button and the spend switch in line with the bag. Holding 5
// against a cost of 8 shows the 5 in the first colour, offers the button and turns the switch off.
// Holding 10 against 8 uses the second colour, hides the button and may turn the switch on.
void SoulStoneDecomposeMediator::SettleSwitch(bool isUpdateMeltingNum) {
    const std::int32_t have = itemVo ? itemVo->num : 0;
    const std::int32_t total = costMelitingStone;
    SoulStoneDecomposeView* view = View();
    // Without a view only the field is settled, and it can only go to false.
    if (!view) {
        if (have == 0 || total == 0 || have < total) useMeltingStone = false;
        return;
    }
    view->CostMeltingStoneNum->SetMarkup(
        host::Markup::Own(std::string(have < total ? "<color=#ca0f31>" : "<color=#17334b>") +
                          std::to_string(have) + "</color>/" + std::to_string(total)));
    SetShown(&view->GetMeltingStoneBtn->GetGameObject(), have == 0 || have < total);
    host::Toggle& spend = *view->UseMeltingStoneToggle;
    // Both branches set the switch without notifying: its listener calls UpdateRight, which calls
    // this method again. The field is therefore set by hand beside it.
    if (spend.IsOn() && (have == 0 || total == 0 || have < total)) {
        spend.SetIsOnWithoutNotify(false);
        useMeltingStone = false;
    } else if (isUpdateMeltingNum && !spend.IsOn() && total > 0 && have > 0 && have >= total) {
        spend.SetIsOnWithoutNotify(true);
        useMeltingStone = true;
    }
}

// Passes false to UpdateRight, or a switch the player has just turned off would come straight back
// on while the bag covers the cost. Turning it on without enough stones is undone by SettleSwitch
// in the same call.
void SoulStoneDecomposeMediator::UseMeltingStone(bool flag) {
    useMeltingStone = flag;
    if (SoulStoneDecomposeView* view = View()) view->UseMeltingStoneToggle->SetIsOnWithoutNotify(flag);
    UpdateRight(false);
}

// The field must be set before ChooseType reads it to list the current tab again.
void SoulStoneDecomposeMediator::ChooseSuitSoulStone(bool flag) {
    TempDecomposeList.clear();
    showNoSuitSoulStone = flag;
    ChooseType(type);
}

// Sends the chosen stones by bag index. A shortage is refused with a tip before the empty choice
// is checked, and an empty choice or a missing proxy ends it silently. The lists stay as they are
// until OnDecomposed.
void SoulStoneDecomposeMediator::Decompose() {
    if (useMeltingStone && (!itemVo || itemVo->num < costMelitingStone)) {
        PopTips::ShowPopTips(LocalizationText::GetText("熔炼石不足！"));
        return;
    }
    if (TempDecomposeList.empty() || !soulStoneProxy) return;
    std::vector<std::int32_t> indexes;
    for (const ItemVOPtr& stone : TempDecomposeList) indexes.push_back(stone->index);
    // With the switch off the request carries 0, even though costMelitingStone still holds the
    // full price.
    const std::int32_t spent = useMeltingStone ? costMelitingStone : 0;
    SayChosen();
    soulStoneProxy->SendDecomposeRequest(spent, indexes);
}

// Logs the same amount the request carries. Decompose calls it after its checks, so at least one
// bag index is named.
void SoulStoneDecomposeMediator::SayChosen() const {
    std::string chosen;
    for (const ItemVOPtr& stone : TempDecomposeList)
        chosen += (chosen.empty() ? "" : ", ") + std::to_string(stone->index);
    host::UserLines::Say("soulstone: decompose bag " + chosen + " spending " +
                         std::to_string(useMeltingStone ? costMelitingStone : 0) + " melting stones");
}

void SoulStoneDecomposeMediator::GetMeltingStone() {
    SendNotification(N::SHOW_GET_WAY_VIEW, std::vector<std::int32_t>{kMeltingStone, 1});
}

// The bag amount is read again first, because ChooseType ends in SettleSwitch, which compares it
// with the cost. ChooseType then drops the old choice and lists the current tab from the bag.
void SoulStoneDecomposeMediator::OnDecomposed() {
    if (!View()) return;
    ReadMeltingStone();
    ShowMeltingStone();
    ChooseType(type);
}

// Rows are looked up in the scene at each call rather than kept, so there is no second list to
// hold in step. Without a view the result is empty.
std::vector<DecomposeSoulStoneCell*> SoulStoneDecomposeMediator::StoneRows() const {
    const SoulStoneDecomposeView* view = View();
    return RowsUnder<DecomposeSoulStoneCell>(view ? view->LeftTransformParent : nullptr);
}

std::vector<DecomposeResultCell*> SoulStoneDecomposeMediator::YieldRows() const {
    const SoulStoneDecomposeView* view = View();
    return RowsUnder<DecomposeResultCell>(view ? view->RightTransformParent : nullptr);
}
