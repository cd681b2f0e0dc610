/*
 * Draws one row of the equipment list and turns its taps into notifications or a tip. OnBound
 * finds or creates the controls once, and OnRenderer fills them from the row's EquipInfoVO. The
 * tap handlers fetch that data again instead of keeping it, because a row can be redrawn with
 * another piece. Wearing goes through DoEquipCheck first, while taking off does not. The tips
 * button opens the tip with side buttons through EQUIPMENT_TIPS_OPEN, and the item cell shows a
 * comparing tip directly.
 */
#include "features/items/equipment/EquipListItem.h"

#include <algorithm>
#include <string>

#include "base/text/LocalizationText.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/records/NewItemPo.h"
#include "features/items/equipment/EquipmentListView.h"
#include "features/items/model/ItemProxy.h"
#include "features/items/widgets/ItemCellView.h"
#include "features/items/widgets/PropTip.h"
#include "host/log/Log.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "role/RoleInfoProxy.h"
#include "role/screens/ScreenParts.h"
#include "ui/screen/ScreenFor.h"
#include "ui/tips/PopTips.h"
#include "util/kit/KitLite.h"

using N = NotificationConstant;

namespace {

constexpr float kBareButtonX = 280;

const RoleBaseInfoVO* Role() {
    RoleInfoProxy* role = RoleInfoProxy::Current();
    return role ? &role->roleBaseInfo() : nullptr;
}

}  // namespace

void EquipListItem::OnBound() {
    host::GameObject& root = GetGameObject();
    // Has to be asked before the Part call below, which supplies a missing button; afterwards the
    // child would be found in either case and the bare placement would be skipped.
    const bool bareButton = root.FindChild("m_BtnEquip") == nullptr;
    m_BtnEquip = &screen_parts::Part<host::Button>(root, "m_BtnEquip");
    // Without art the wear button stands at the row's right end, where the tip's area does not
    // cover it.
    if (auto* rect = m_BtnEquip->GetGameObject().GetComponent<host::RectTransform>(); bareButton && rect)
        rect->SetAnchoredPosition({kBareButtonX, 0});
    screen_parts::Part<host::Text>(m_BtnEquip->GetGameObject(), "Text");
    m_ItemTips = &screen_parts::Part<host::Button>(root, "m_ItemTips");
    if (host::GameObject* cell = root.FindChild("itemCellView"))
        itemCellView = cell->GetComponent<ItemCellView>();
    if (!itemCellView) {
        itemCellView = ItemCellView::Create({}, &root);
        if (itemCellView) itemCellView->GetGameObject().SetName("itemCellView");
    }
    // The list's cells live as long as the panel; each tap reads the row drawn at that moment.
    const host::Handle<EquipListItem> self(this);
    BindClick(m_BtnEquip, self, &EquipListItem::OnEquipClick);
    BindClick(m_ItemTips, self, &EquipListItem::OnTipsClick);
}

void EquipListItem::OnRenderer() {
    // The widgets are used below without null tests, so they must be bound even if the row is
    // drawn before Start has run.
    Bind();
    auto row = GetData<EquipInfoVO>();
    if (!row || !row->itemVo || !row->itemPo) return;
    const NewItemPo& po = *row->itemPo;
    // Qualities below 2 are written in black instead of their quality colour: quality 1 gives
    // "<color=#000000>name</color>".
    const std::string colour = po.quality < 2 ? "000000" : po.GetQualityHexColor();
    m_equipName->SetMarkup(host::Markup::Own(
        "<color=#" + colour + ">" + KitLite::GetItemName(row->itemPo, row->itemVo.get()) + "</color>"));
    if (itemCellView) {
        // A cell that fails to draw is logged, and the name, power and buttons of the row are
        // still filled in.
        try {
            itemCellView->UpdateItemCellView(row->itemVo);
        } catch (const std::exception& error) {
            host::Log::Error(error.what());
        }
        itemCellView->SetOnClickAction([this](const ItemCellView::ClickTarget&) { OnCellClick(); });
    }
    m_FightingCapacity->SetMarkup(
        host::Markup::Own(LocalizationText::GetText("FightingCapacity") + std::to_string(row->power)));
    // Measured after the power text is set, since the mark follows its width: text at x 100 and 90
    // wide puts the mark at 100 + 90 + 11 = 201. Both marks share the spot because at most one is
    // shown.
    const glm::vec3 markAt = m_FightingCapacity->GetTransform().LocalPosition() +
                             glm::vec3(m_FightingCapacity->PreferredWidth() + kMarkGap, 0, 0);
    m_FightCUp->GetTransform().SetLocalPosition(markAt);
    m_FightCDown->GetTransform().SetLocalPosition(markAt);
    const RoleBaseInfoVO* role = Role();
    // Without a role the level counts as 0, so a piece that needs level 1 or more shows its level
    // instead of the button.
    const std::int32_t level = role ? role->level : 0;
    const bool tooLow = level < po.lv;
    m_BtnEquip->GetGameObject().SetActive(!tooLow);
    m_NeedLV->GetGameObject().SetActive(tooLow);
    if (tooLow) m_NeedLV->text = po.GetLegendLevel() + "级";
    // Both marks are cleared first, because a worn piece returns early below and would otherwise
    // keep the marks of the row drawn before it.
    m_FightCUp->GetGameObject().SetActive(false);
    m_FightCDown->GetGameObject().SetActive(false);
    m_IsWear = row->IsWare;
    host::Text& label = screen_parts::Part<host::Text>(m_BtnEquip->GetGameObject(), "Text");
    if (m_IsWear) {
        label.SetMarkup(host::Markup::Own(LocalizationText::GetText("Btn_UnEquipTxt")));
        return;
    }
    label.SetMarkup(host::Markup::Own(LocalizationText::GetText("Btn_EquipTxt")));
    // Both comparisons are strict, so equal power shows no mark; 500 against a current 450 shows
    // the up mark.
    m_FightCDown->GetGameObject().SetActive(row->power < row->curPower);
    m_FightCUp->GetGameObject().SetActive(row->curPower < row->power);
}

bool EquipListItem::DoEquipCheck() {
    auto row = GetData<EquipInfoVO>();
    if (!row || !row->itemPo) return false;
    const RoleBaseInfoVO* role = Role();
    bool result = true;
    // Career 0 fits every clan. A mismatch does not return yet, so a player who also lacks the
    // level sees both tips.
    if (row->itemPo->career != 0 && (!role || row->itemPo->career != role->clan)) {
        PopTips::ShowPopTips("装备职业不同");
        result = false;
    }
    // A missing role is refused here even for a piece of career 0 and level 0.
    if (!role || role->level < row->itemPo->lv) {
        PopTips::ShowPopTips("人物等级不足。不能装备该装备");
        return false;
    }
    return result;
}

void EquipListItem::OnEquipClick() {
    auto row = GetData<EquipInfoVO>();
    if (!row || !row->itemVo) return;
    // A worn piece is taken off without the clan and level checks, which concern only putting on.
    if (row->IsWare) {
        NotifyFacade(N::SEND_ITEM_UNEQUIP, row->itemVo->index);
        return;
    }
    if (DoEquipCheck()) NotifyFacade(N::SEND_ITEM_EQUIP, row->itemVo->index);
}

void EquipListItem::OnTipsClick() {
    auto row = GetData<EquipInfoVO>();
    if (row && row->itemVo) NotifyFacade(N::EQUIPMENT_TIPS_OPEN, row->itemVo);
}

void EquipListItem::OnCellClick() {
    auto row = GetData<EquipInfoVO>();
    if (!row || !row->itemVo) return;
    const ItemVO* compared = nullptr;
    if (ItemProxy* items = ItemProxy::Current()) {
        const ItemProxy::ItemList& bag = items->getParcelEquip();
        // The search compares pointers, so only the very record held in the bag list counts. A
        // piece that is not in that list, such as a worn one, is shown without a comparison.
        if (std::find(bag.begin(), bag.end(), row->itemVo) != bag.end()) {
            for (const ItemVOPtr& worn : items->getRoleEquip())
                if (worn && worn->subType == row->itemVo->subType) {
                    // The first worn piece of the same subType is taken; if there is none,
                    // compared stays null and the tip stands alone.
                    compared = worn.get();
                    break;
                }
        }
    }
    // The anchor is the panel's: the cell sits in the list of the panel whatever the layout.
    host::RectTransform* anchor = nullptr;
    // Outside an EquipmentListView the anchor stays null, and the tip is shown without one.
    if (auto* panel = GetGameObject().GetComponentInParent<EquipmentListView>())
        anchor = panel->m_TipPosPreset;
    PropTip::Show(*row->itemVo, anchor, compared);
}
