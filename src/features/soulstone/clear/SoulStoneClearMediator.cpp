/*
 * Runs the washing tab: it lists stones, keeps one chosen, shows its cost and attribute bars, and
 * sends wash and save requests. Opening the tab binds the controls and switches on the first
 * toggle, which leads through chooseType to UpdateUI, the one place that redraws the list and
 * settles the choice. UpdateUI then reads the cost and lets ChooseSoulStone fill the bars, an
 * order that matters because the bars scale by a value ReadCost stores. Answers return through
 * OnWashed, which remembers the stone's index so that the redraw finds it again in the fresh list.
 */
#include "features/soulstone/clear/SoulStoneClearMediator.h"

#include <algorithm>
#include <any>
#include <string>
#include <tuple>

#include "base/text/LocalizationText.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/records/AttributePo.h"
#include "core/records/NewItemPo.h"
#include "core/records/SystemParamPo.h"
#include "features/items/model/ItemProxy.h"
#include "features/items/widgets/ItemCellView.h"
#include "features/items/widgets/PropTip.h"
#include "features/soulstone/SoulStoneText.h"
#include "features/soulstone/cells/SoulStoneItem.h"
#include "features/soulstone/cells/SoulStoneItemCell.h"
#include "features/soulstone/model/SoulStonePo.h"
#include "features/soulstone/model/SoulStonePropertyPo.h"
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
#include "role/RoleAttributeType.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/tips/PopTips.h"
#include "ui/view/UIViewLoader.h"
#include "util/string/StringUtil.h"

namespace {

using N = NotificationConstant;
using V = SoulStoneClearView;

// Takes any widget and switches its whole object; a GameObject pointer picks the plain overload
// below. Both ignore null, so a part that was not found is skipped.
template <class W>
void ShowClearPart(W* widget, bool shown) {
    if (widget) widget->GetGameObject().SetActive(shown);
}
void ShowClearPart(host::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
void Write(host::Text* text, const std::string& value) {
    if (text) text->text = value;
}

StaticDataManager& Tables() { return StaticDataManager::Instance(); }

// Reads one "id|amount" entry. A missing entry, a missing half or text that is no number becomes
// 0, so "7001" alone gives {7001, 0}.
std::pair<std::int32_t, std::int32_t> IdAndAmount(const std::vector<std::string>& parts, std::size_t at) {
    if (at >= parts.size()) return {0, 0};
    const std::vector<std::string> pair = StringUtil::Split(parts[at], '|');
    const auto value = [&pair](std::size_t i) {
        return i < pair.size() ? StringUtil::TryParseInt(pair[i]).value_or(0) : 0;
    };
    return {value(0), value(1)};
}

host::RectTransform* RectOf(host::GameObject* object) {
    return object ? object->GetComponent<host::RectTransform>() : nullptr;
}

// An attribute without a table row counts as a plain number.
bool IsPercent(std::int32_t attributeId) {
    const AttributePo* row = Tables().GetStaticData<AttributePo>(attributeId);
    return row && row->isPercent != 0;
}

// A bar's share of its attribute's top value; a top of 0 gives an empty bar.
float Share(float value, float top) { return top == 0 ? 0.0f : value / top; }

host::Text* BarText(host::Slider& bar, std::size_t child) {
    return &WidgetOn<host::Text>(V::BarPart(bar, child));
}

// Sets both marks on each call, so a mark left from the stone shown before is cleared.
void Marks(host::Slider& bar, bool lower, bool higher) {
    V::BarPart(bar, V::kBarLower).SetActive(lower);
    V::BarPart(bar, V::kBarHigher).SetActive(higher);
}

// The lower mark when the washed value is below the current one, the higher when above; no
// mark where either list lacks the entry.
void CompareMarks(host::Slider& bar, const std::vector<EquipmentAttributeVO>& washed,
                  const std::vector<EquipmentAttributeVO>& current, std::size_t at) {
    if (at >= washed.size() || at >= current.size()) {
        Marks(bar, false, false);
        return;
    }
    // Entries are paired by their position in the two lists. Equal values meet neither test and
    // leave both marks off.
    Marks(bar, washed[at].attrValue<current[at].attrValue, washed[at].attrValue> current[at].attrValue);
}

}  // namespace

// The proxies are looked up once, here, and may be null; the methods below test them and fall back
// to 0, to a factor of 1 or to doing nothing. self_ is the shared cell through which callbacks
// reach this object.
SoulStoneClearMediator::SoulStoneClearMediator()
    : TableMediator(NAME), self_(std::make_shared<SoulStoneClearMediator*>(this)) {
    if (host::Facade* facade = host::Facade::Current()) {
        resourceProxy = facade->RetrieveProxy<ResourcePointProxy>();
        itemProxy = facade->RetrieveProxy<ItemProxy>();
        soulStoneProxy = facade->RetrieveProxy<SoulStoneProxy>();
    }
    DataModelManager::RegisterDataModel(this);
    UIViewLoader::RegisterView<SoulStoneClearView>(SoulStoneClearView::kAssetName,
                                                   {SoulStoneClearView::kAssetName});
}

// Callbacks hold weak references to self_. Clearing the pointer also covers one that has already
// locked the cell and would otherwise follow it to a destroyed mediator.
SoulStoneClearMediator::~SoulStoneClearMediator() { *self_ = nullptr; }

host::InterestTable<SoulStoneClearMediator> SoulStoneClearMediator::Interests() {
    using M = SoulStoneClearMediator;
    return {
        {N::OPEN_SOULSTONE_CLEAR, &M::OnOpen},
        {N::SOULSTONE_CLEAR_SUC, &M::OnWashed},
        {N::UPDATE_PARCEL_ITEM, &M::OnBag},
    };
}

// The row widgets and the last cost stay: rows are reused by the next UpdateUI, and the cost is
// read again for the next chosen stone.
void SoulStoneClearMediator::Reset() {
    chooseItemVO = nullptr;
    SoulStoneVoList.clear();
    isChooseFirst = false;
}

void SoulStoneClearMediator::OnOpen(const host::Notification& n) {
    if (!view()) {
        // The pointer form of any_cast gives null instead of throwing. It matches the exact stored
        // type, so the sender must put a BaseUIView* in the body, not a pointer to the derived
        // view.
        auto* const* body = std::any_cast<BaseUIView*>(&n.Body());
        auto* tab = body ? dynamic_cast<SoulStoneClearView*>(*body) : nullptr;
        if (!tab) {
            host::Log::Error("soul-stone washing: the tab opened without its screen");
            return;
        }
        soulStoneClearView = tab;
    }
    SoulStoneClearView* tab = view();
    // BindParts comes first because bindEvent uses the toggle list, the result cell and the item
    // cell that it fills in.
    tab->BindParts();
    bindEvent();
    ShowClearPart(tab->ResultBtn, false);
    // Both toggles are cleared without running their listeners, so that switching on the first is
    // a real change and its listener loads the worn list, even when the tab is opened again.
    for (host::Toggle* toggle : tab->toggleList) toggle->SetIsOnWithoutNotify(false);
    tab->toggleList[0]->SetIsOn(true);
}

void SoulStoneClearMediator::bindEvent() {
    SoulStoneClearView* tab = view();
    std::weak_ptr<SoulStoneClearMediator*> weak = self_;
    // The actions are lambdas without captures, passed as plain function pointers; the mediator
    // reaches them through the weak cell, and a click after its end does nothing.
    const auto bind = [weak](host::Button* button, void (*action)(SoulStoneClearMediator&)) {
        PointerClickListener::Bind(host::Handle<host::Button>(button), nullptr, [weak, action] {
            if (const auto m = weak.lock(); m && *m) action(**m);
        });
    };
    using M = SoulStoneClearMediator;
    bind(tab->AddMaterialBtn, [](M& m) {
        m.SendNotification(N::SHOW_GET_WAY_VIEW, std::vector<std::int32_t>{kWashMaterial, 1});
    });
    bind(tab->ClearBtn, [](M& m) { m.OnWash(); });
    bind(tab->ClearBtn2, [](M& m) { m.OnWash(); });
    bind(tab->SaveBtn, [](M& m) { m.OnSave(); });
    bind(tab->InfoBtn, [](M& m) { ShowClearPart(m.view()->InfoView, true); });
    bind(tab->CloseInfoBtn, [](M& m) { ShowClearPart(m.view()->InfoView, false); });
    bind(tab->Btn_Sprite, [](M& m) { m.SendNotification(N::ELFVIEW_OPEN); });
    for (std::size_t i = 0; i < tab->toggleList.size(); ++i) {
        host::Toggle* toggle = tab->toggleList[i];
        // bindEvent runs on every open and AddListener adds to what is there, so without this a
        // second open would rebuild the list twice per tap.
        toggle->onValueChanged.RemoveAllListeners();
        // Switching tabs changes two toggles, one off and one on; just the one turned on acts. Its
        // position is the list type: 0 for worn, 1 for bag. The old choice is dropped so the new
        // list starts on its first stone.
        toggle->onValueChanged.AddListener([weak, i](bool on) {
            const auto m = weak.lock();
            if (!on || !m || !*m) return;
            (*m)->chooseItemVO = nullptr;
            (*m)->isChooseFirst = true;
            (*m)->chooseType(static_cast<std::int32_t>(i));
        });
    }
    // The tip reads the chosen stone at the time of the tap, so this binding needs no renewal when
    // the choice changes.
    tab->ResultBtn->onClickAction = [weak](const SoulStoneItem::Shown&) {
        const auto m = weak.lock();
        if (!m || !*m || !(*m)->chooseItemVO || !(*m)->view()) return;
        PropTip::Show(*(*m)->chooseItemVO, RectOf((*m)->view()->TipsRect));
    };
    tab->ItemCellView->SetOnClickAction([weak](const ItemCellView::ClickTarget&) {
        const auto m = weak.lock();
        if (!m || !*m || !(*m)->view()) return;
        const NewItemPo* row = Tables().GetStaticData<NewItemPo>((*m)->costItem);
        if (row) PropTip::Show(*row, RectOf((*m)->view()->TipsRect2));
    });
}

// Rebuilds the list from the item proxy and redraws. Items that are null or have no table row are
// left out, so later code may use the list's entries without testing them.
void SoulStoneClearMediator::chooseType(std::int32_t listType) {
    type = listType;
    SoulStoneVoList.clear();
    if (itemProxy) {
        const ItemProxy::ItemList& source =
            listType == 0 ? itemProxy->getEquip_SoulStoneList() : itemProxy->parcel_itemList;
        for (const ItemVOPtr& item : source) {
            if (!item) continue;
            const NewItemPo* row = Tables().GetStaticData<NewItemPo>(item->itemId);
            // Quality 3 is dropped and quality 4 is kept, which matches kMinQuality.
            if (!row || row->quality <= 3) continue;
            // The bag holds other kinds of items too, so they are filtered by type; the worn list
            // comes from a call that is specific to soul stones.
            if (listType == 1 && row->type != kSoulStoneType) continue;
            SoulStoneVoList.push_back(item);
        }
    }
    UpdateUI();
}

// Collects the rows whose widgets still exist, in creation order. Handles of destroyed rows are
// skipped, and UpdateUI makes new rows for any shortfall.
std::vector<SoulStoneItemCell*> SoulStoneClearMediator::Rows() const {
    std::vector<SoulStoneItemCell*> rows;
    for (const host::Handle<SoulStoneItemCell>& row : rows_)
        if (SoulStoneItemCell* live = row.Get()) rows.push_back(live);
    return rows;
}

void SoulStoneClearMediator::UpdateUI() {
    SoulStoneClearView* tab = view();
    if (!tab) return;
    std::vector<SoulStoneItemCell*> rows = Rows();
    // Rows are pooled. Hiding all of them first keeps leftovers out of sight: with five rows and
    // three stones, the last two stay hidden.
    for (SoulStoneItemCell* row : rows) row->GetGameObject().SetActive(false);
    std::weak_ptr<SoulStoneClearMediator*> weak = self_;
    while (rows.size() < SoulStoneVoList.size()) {
        host::GameObject& object =
            host::GameObject::Instantiate(*tab->SoulStoneItemCell, tab->LeftSuitParent);
        object.SetName(tab->SoulStoneItemCell->Name());
        SoulStoneItemCell& row = object.GetOrAddComponent<SoulStoneItemCell>();
        row.Bind();
        // The cell can report other kinds of content than an item; a tap is passed on just when it
        // carries one.
        row.onClickAction = [weak](const SoulStoneItem::Shown& shown) {
            const auto m = weak.lock();
            const ItemVOPtr* stone = std::get_if<ItemVOPtr>(&shown);
            if (m && *m && stone) (*m)->cellCallBack(*stone);
        };
        rows_.emplace_back(&row);
        rows.push_back(&row);
    }
    for (std::size_t i = 0; i < SoulStoneVoList.size(); ++i) {
        rows[i]->UpdateSoulStoneCell(SoulStoneVoList[i]);
        rows[i]->GetGameObject().SetActive(true);
    }
    if (SoulStoneVoList.empty()) {
        ShowEmpty();
        return;
    }
    // A fresh tab choice wins over the remembered index. Otherwise a nonzero index, left by the
    // last answer, picks the stone that was washed or saved.
    if (isChooseFirst) {
        isChooseFirst = false;
        chooseItemVO = SoulStoneVoList.front();
    } else if (index != 0) {
        for (const ItemVOPtr& stone : SoulStoneVoList)
            if (stone->index == index) chooseItemVO = stone;
    }
    // The item messages replace a stone's record: the choice follows its index, and a stone the
    // list no longer holds (taken off, sold) gives way to the first.
    if (!chooseItemVO ||
        std::find(SoulStoneVoList.begin(), SoulStoneVoList.end(), chooseItemVO) == SoulStoneVoList.end()) {
        // The search above compares pointers, so a replaced record counts as absent. Its index is
        // kept before the first stone is taken as the fallback, then a stone with that index takes
        // over if the list has one.
        const std::int32_t held = chooseItemVO ? chooseItemVO->index : 0;
        chooseItemVO = SoulStoneVoList.front();
        for (const ItemVOPtr& stone : SoulStoneVoList)
            if (stone->index == held) chooseItemVO = stone;
    }
    // From here chooseItemVO is a stone of the list, which ReadCost and ChooseSoulStone both
    // require since they use it without a test.
    ReadCost();
    ShowClearPart(tab->LeftTip, false);
    ShowClearPart(tab->ResultBtn, true);
    ShowClearPart(tab->ItemCellObject, true);
    if (Tables().GetStaticData<NewItemPo>(costItem)) tab->ItemCellView->UpdateItemCellView(costItem);
    const std::int32_t held = itemProxy ? itemProxy->GetParcelItemNumByID(costItem) : 0;
    ShowClearPart(tab->AddMaterialBtn, held < 1);
    ShowClearPart(tab->Num, true);
    // Num puts the amount held before the amount needed, while Price shows the cost itself and
    // uses the balance just for the comparison.
    Write(tab->Num, soulstone_text::Counted(held, costItemNum, std::to_string(held)) + "/" +
                        std::to_string(costItemNum));
    const std::int32_t balance = resourceProxy ? resourceProxy->getPoint(costPriceType) : 0;
    ShowClearPart(tab->Price, true);
    Write(tab->Price, soulstone_text::Counted(balance, costPriceNum, std::to_string(costPriceNum)));
    // rows may be longer than the list, so the loop follows the list; row i shows stone i.
    for (std::size_t i = 0; i < SoulStoneVoList.size(); ++i)
        rows[i]->UpdateSelect(SoulStoneVoList[i]->index == chooseItemVO->index);
    ChooseSoulStone();
}

// Draws the tab with no stone: the result side and its buttons are hidden, the cost reads zero and
// the left bars are blanked, so nothing of the previous stone remains in view.
void SoulStoneClearMediator::ShowEmpty() {
    SoulStoneClearView* tab = view();
    chooseItemVO = nullptr;
    ShowClearPart(tab->ResultBtn, false);
    ShowClearPart(tab->ItemCellObject, true);
    tab->ItemCellView->EmptyItemCell();
    ShowClearPart(tab->AddMaterialBtn, false);
    Write(tab->Price, "0");
    Write(tab->Num, "0/0");
    ShowClearPart(tab->AttrRightTip, true);
    ShowClearPart(tab->AttrRightObj, false);
    ShowClearPart(tab->ClearBtn2, false);
    ShowClearPart(tab->SaveBtn, false);
    ShowClearPart(tab->info2, false);
    ShowClearPart(tab->LeftTip, true);
    for (host::Slider* bar : tab->AttrLeft) {
        bar->SetValue(0);
        Write(BarText(*bar, V::kBarName), "");
        Write(BarText(*bar, V::kBarValue), "");
    }
}

// Needs a chosen stone. The cost text holds the material first and the price second, parted by a
// comma: "7001|2,3|500" means 2 of item 7001 and 500 of resource 3.
void SoulStoneClearMediator::ReadCost() {
    const SoulStonePo* row = Tables().GetStaticData<SoulStonePo>(chooseItemVO->itemId);
    if (!row) {
        host::Log::Error("soul-stone washing: no soul-stone row " + std::to_string(chooseItemVO->itemId));
        // Zeroing every field keeps the previous stone's cost from showing for this one; a base of
        // 0 also leaves the attribute bars empty.
        costItem = costItemNum = costPriceType = costPriceNum = backAtbBase = 0;
        return;
    }
    const std::vector<std::string> parts = StringUtil::Split(row->soulStoneRemakeCost, ',');
    std::tie(costItem, costItemNum) = IdAndAmount(parts, 0);
    std::tie(costPriceType, costPriceNum) = IdAndAmount(parts, 1);
    backAtbBase = row->backAtbBase;
}

void SoulStoneClearMediator::ChooseSoulStone() {
    SoulStoneClearView* tab = view();
    const ItemVO& stone = *chooseItemVO;
    // A result that waits to be saved is recognised by its main attribute list alone. It swaps the
    // single wash button for the pair of wash again and save, and the hint for the right-hand
    // bars.
    const bool pending = !stone.soulStoneClearAttrList.empty();
    ShowClearPart(tab->ClearBtn, !pending);
    ShowClearPart(tab->ClearBtn2, pending);
    ShowClearPart(tab->SaveBtn, pending);
    ShowClearPart(tab->AttrRightTip, !pending);
    ShowClearPart(tab->info2, !pending);
    ShowClearPart(tab->AttrRightObj, pending);
    tab->ResultBtn->UpdateSoulStoneVO(chooseItemVO, Tables().GetStaticData<NewItemPo>(stone.itemId));
    if (pending)
        updateAttr(tab->AttrRight, stone.soulStoneClearAttrList, stone.soulStoneClearHAttrList, true, true);
    updateAttr(tab->AttrLeft, stone.soulStoneAttrList, stone.soulStoneHAttrList, false, false);
}

// Fills one side's bars. Bar 0 is battle power, the next ones are the main attributes, then the
// extra ones. With 3 main and 1 extra, bars 0 to 4 are used and bar 5 is hidden. Needs a chosen
// stone and the base from ReadCost.
void SoulStoneClearMediator::updateAttr(const std::array<host::Slider*, V::kBars>& bars,
                                        const std::vector<EquipmentAttributeVO>& main,
                                        const std::vector<EquipmentAttributeVO>& extra, bool isRight,
                                        bool isClear) {
    const ItemVO& stone = *chooseItemVO;
    const float f = soulStoneProxy ? soulStoneProxy->getIncrease(stone) : 1.0f;
    // A colour stone adds a bonus to the factor, stored in ten-thousandths: "2500" adds 0.25. A
    // missing or unreadable parameter adds nothing.
    float c = 0;
    if (stone.IsColorStone == 1)
        if (const SystemParamPo* param =
                Tables().GetStaticData<SystemParamPo>(SoulStoneProxy::kColourBonusParam))
            c = StringUtil::TryParseFloat(param->param).value_or(0.0f) / 10000;
    const std::size_t m = main.size();
    const std::size_t h = extra.size();
    // Finds the property row that sets an attribute's maximum. A position past the stone's id list
    // is logged and gives null, which turns into a top of 0 and an empty bar.
    const auto property = [&stone](std::size_t at) -> const SoulStonePropertyPo* {
        if (at >= stone.soulStoneAttrIdList.size()) {
            host::Log::Error("soul-stone washing: stone " + std::to_string(stone.index) +
                             " names no property " + std::to_string(at));
            return nullptr;
        }
        return Tables().GetStaticData<SoulStonePropertyPo>(stone.soulStoneAttrIdList[at]);
    };
    // The top uses the same factor as the main values, so both scale together. With a factor of
    // 1.25, a base of 100 and a maximum of 200 the top is 250; an attribute of 80 shows as 100 and
    // fills 0.4 of the bar.
    const auto top = [&](const SoulStonePropertyPo* p) {
        return p ? (f + c) * static_cast<float>(backAtbBase) * static_cast<float>(p->atbValueMax) / 100
                 : 0.0f;
    };
    for (std::size_t r = 0; r < bars.size(); ++r) {
        host::Slider& bar = *bars[r];
        const bool used = r <= m + h;
        // Name and value show on both sides, the marks on the right alone. They are switched on
        // here as a group and then set one by one below, so this must come first.
        for (std::size_t child = V::kBarName; child <= V::kBarHigher; ++child)
            V::BarPart(bar, child).SetActive(used && (child <= V::kBarValue || isRight));
        if (!used) {
            bar.SetValue(0);
            continue;
        }
        host::Text* name = BarText(bar, V::kBarName);
        host::Text* value = BarText(bar, V::kBarValue);
        if (r == 0) {
            bar.SetValue(0);
            const std::int32_t power =
                soulStoneProxy ? soulStoneProxy->GetSoulStonePower(&stone, isClear) : 0;
            Write(name, LocalizationText::GetText("战斗力"));
            Write(value, std::to_string(power));
            // The result's power is set against the stone's present power: 500 now and 450 washed
            // gives the lower mark.
            if (isRight) {
                const std::int32_t current =
                    soulStoneProxy ? soulStoneProxy->GetSoulStonePower(&stone, false) : 0;
                Marks(bar, current > power, current < power);
            }
        } else if (r <= m) {
            const EquipmentAttributeVO& e = main[r - 1];
            // The scaled value is cut to a whole number before it is shown: 101 at a factor of
            // 1.25 is 126.25 and becomes 126.
            const std::int32_t v = static_cast<std::int32_t>((f + c) * static_cast<float>(e.attrValue));
            bar.SetValue(Share(static_cast<float>(v), top(property(r - 1))));
            Write(name, RoleAttributeType::GetRoleAttributeNameByTypeId(e.attrKey));
            // Percent attributes are kept in hundredths of a percent, and whole-number division
            // drops the rest, so 1250 reads "12%".
            Write(value, IsPercent(e.attrKey) ? std::to_string(v / 100) + "%" : std::to_string(v));
            if (isRight) CompareMarks(bar, stone.soulStoneClearAttrList, stone.soulStoneAttrList, r - 1);
        } else {
            // Extra attributes are listed from last to first. With 3 main and 2 extra, bar 4 shows
            // extra[1] and bar 5 shows extra[0].
            const std::size_t k = m + h - r;
            const EquipmentAttributeVO& e = extra[k];
            // All extra attributes take their maximum from the last id in the list. An empty list
            // asks for entry 0 instead, which logs and gives null, because size() - 1 would wrap
            // around to a huge position.
            const SoulStonePropertyPo* p = stone.soulStoneAttrIdList.empty()
                                               ? property(0)
                                               : property(stone.soulStoneAttrIdList.size() - 1);
            bar.SetValue(Share(static_cast<float>(e.attrValue), top(p)));
            Write(name, RoleAttributeType::GetRoleAttributeNameByTypeId(e.attrKey));
            Write(value, IsPercent(e.attrKey)
                             ? soulstone_text::Decimal(f * static_cast<float>(e.attrValue) / 100) + "%"
                             : std::to_string(e.attrValue));
            if (isRight) CompareMarks(bar, stone.soulStoneClearHAttrList, stone.soulStoneHAttrList, k);
        }
    }
}

// A tap on the stone already chosen does nothing.
void SoulStoneClearMediator::cellCallBack(const ItemVOPtr& stone) {
    if (!stone || (chooseItemVO && stone->index == chooseItemVO->index)) return;
    chooseItemVO = stone;
    // The remembered index must go before the redraw, or UpdateUI would jump back to the stone
    // washed last.
    index = 0;
    UpdateUI();
}

// Checks material first and price second, so a player short of both sees one message. A request
// changes nothing on the tab by itself; the redraw waits for OnWashed.
void SoulStoneClearMediator::OnWash() {
    const std::int32_t held = itemProxy ? itemProxy->GetParcelItemNumByID(costItem) : 0;
    if (held < 1) {
        PopTips::ShowPopTips("材料不足");
        return;
    }
    const std::int32_t balance = resourceProxy ? resourceProxy->getPoint(costPriceType) : 0;
    if (balance < costPriceNum) {
        PopTips::ShowPopTips("铜钱不足");
        return;
    }
    if (chooseItemVO && soulStoneProxy) soulStoneProxy->SendClearRequest(chooseItemVO->index);
}

void SoulStoneClearMediator::OnSave() {
    if (chooseItemVO && soulStoneProxy) soulStoneProxy->SendClearRequestSave(chooseItemVO->index);
}

// Handles the answers to both a wash and a save, telling them apart by whether the stone still has
// a pending result.
void SoulStoneClearMediator::OnWashed(std::int32_t itemIndex) {
    if (!view()) return;
    // Must be set before chooseType, whose redraw uses it to choose the stone. Worn stones have
    // indexes above kWornBase, which decides the list to load.
    index = itemIndex;
    chooseType(itemIndex > SoulStoneProxy::kWornBase ? 0 : 1);
    // If the answered stone is not in that list, the redraw has settled on another one, and the
    // line below would report the wrong stone.
    if (!chooseItemVO || chooseItemVO->index != itemIndex) return;
    const bool pending = !chooseItemVO->soulStoneClearAttrList.empty();
    const std::int32_t power =
        soulStoneProxy ? soulStoneProxy->GetSoulStonePower(chooseItemVO.get(), false) : 0;
    // Passing true asks for the power of the pending result, which exists just in the washed case.
    std::string line =
        "soulstone: stone " + std::to_string(itemIndex) +
        (pending ? " washed, power " + std::to_string(power) + " against the result's " +
                       std::to_string(
                           soulStoneProxy ? soulStoneProxy->GetSoulStonePower(chooseItemVO.get(), true) : 0)
                 : " wash saved, power " + std::to_string(power));
    host::UserLines::Say(line);
}

// Bag changes refresh the material cell and its add button; the list, the choice and the bars are
// not rebuilt here.
void SoulStoneClearMediator::OnBag() {
    SoulStoneClearView* tab = view();
    if (!tab || !chooseItemVO) return;
    if (Tables().GetStaticData<NewItemPo>(kWashMaterial))
        tab->ItemCellView->UpdateItemCellView(kWashMaterial);
    ShowClearPart(tab->AddMaterialBtn, (itemProxy ? itemProxy->GetParcelItemNumByID(kWashMaterial) : 0) < 1);
}
