/*
 * Draws one VIP level into a list cell and sends its purchase. OnBound wires the button once,
 * while OnRenderer runs for whichever level the cell currently holds and must therefore reset what
 * the previous one left.
 */
#include "role/screens/vip/VipCellItem.h"

#include <algorithm>
#include <string>

#include "host/log/Log.h"
#include "host/mvc/Facade.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/LayoutGroup.h"
#include "host/widgets/Selectable.h"
#include "role/RoleSeams.h"
#include "role/VipProxy.h"
#include "role/VipSVO.h"
#include "role/screens/ScreenParts.h"
#include "ui/screen/ScreenFor.h"
#include "util/kit/KitLite.h"

// Splits at the first bar: "1001|5" gives item 1001, count 5, while "1001" or "a|5" gives none.
std::optional<VipCellItem::Gift> VipCellItem::ParseGift(std::string_view entry) {
    const auto bar = entry.find('|');
    if (bar == std::string_view::npos) return std::nullopt;
    const auto itemId = screen_parts::Integer(entry.substr(0, bar));
    const auto count = screen_parts::Integer(entry.substr(bar + 1));
    if (!itemId || !count) return std::nullopt;
    return Gift{*itemId, *count};
}

void VipCellItem::OnBound() {
    m_TxtBtnGet->raycastTarget = false;
    BindButton(m_BtnGet, host::Handle<VipCellItem>(this), [](VipCellItem& cell) {
        // The level is read at the tap, not at binding, so a cell that has since been given
        // another level buys the right one.
        const auto level = cell.GetData<VipSVO>();
        if (VipProxy* vip = screen_parts::Proxy<VipProxy>(); vip && level) vip->RequestBuy(level->GetLv());
    });
}

void VipCellItem::OnRenderer() {
    Bind();
    const auto level = GetData<VipSVO>();
    if (!level) return;
    // Hidden up front, so the early return for a level without packages leaves no gifts from an
    // earlier level.
    for (host::GameObject* cell : m_Items) cell->SetActive(false);
    if (level->GetLv() > 0) level->SetImgsNum(*m_ImgNums[0], *m_ImgNums[1]);
    m_VipBg->sprite = screen_parts::Sprite("vip_ui", level->PO.icon);
    VipProxy* vip = screen_parts::Proxy<VipProxy>();
    const std::string text = std::to_string(level->GetLv());
    // StateB lists bought levels as decimal text, hence the search for "3" rather than 3. Without
    // a proxy the level counts as not bought.
    const bool bought =
        vip && std::find(vip->StateB().begin(), vip->StateB().end(), text) != vip->StateB().end();
    m_BtnGet->GetGameObject().SetActive(!bought);
    m_TxtBtnGet->text = std::to_string(level->PO.price);
    m_TxtDesc->SetMarkup(host::Markup::Own(KitLite::ParseColorString(level->PO.description)));

    const auto packages = level->ParsePackages();
    if (!packages) return;
    std::size_t next = 0;
    for (const std::string& entry : *packages) {
        const auto gift = ParseGift(entry);
        if (!gift) {
            host::Log::Warning("VIP gift entry is not an item and a count: " + entry);
            continue;
        }
        // next moves only for readable entries, so a bad one leaves no gap: good, bad, good fills
        // Item0 and Item1. Gifts beyond the last cell are dropped.
        if (next >= m_Items.size()) break;
        host::GameObject& cell = *m_Items[next++];
        cell.SetActive(true);
        RoleSeams::Instance().UpdateItemCellView2(cell, gift->itemId, gift->count, false);
    }
    // Switched off and on, the grid lays the shown cells out again.
    m_LayoutGroup->SetEnabled(false);
    m_LayoutGroup->SetEnabled(true);
}
