/*
 * Binds the widgets of a panel built around one recycling list and sets its title. BindParts keeps
 * the anchor and list pointers it already holds, so a second call makes neither again. InitPanel
 * declares the widgets itself and does not depend on BindParts.
 */
#include "features/items/equipment/EquipmentListView.h"

#include "base/text/LocalizationText.h"
#include "features/items/equipment/EquipListItem.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "role/screens/ScreenParts.h"
#include "ui/list/DynamicInfinityListRenderer.h"

void EquipmentListView::BindParts() {
    DeclareWidgets();
    if (!m_TipPosPreset)
        m_TipPosPreset =
            &screen_parts::Object(GetGameObject(), kTipAnchor).GetOrAddComponent<host::RectTransform>();
    if (m_dynList) return;
    // Asked before the list is made, because afterwards the child may exist either way. Six rows
    // of 110 with five gaps of 6 take 690 of the 700 set below.
    const bool laidOut = GetGameObject().FindChild("m_dynList") != nullptr;
    m_dynList =
        &screen_parts::List(*this, "m_dynList", {{420, 110}, {0, 6}, 1, kCellPath, EquipListItem::kType});
    // Without a layout the list area shows six rows.
    if (!laidOut)
        if (auto* area = m_dynList->GetGameObject().Parent()->GetComponent<host::RectTransform>())
            area->SetSizeDelta({420, 700});
}

void EquipmentListView::InitPanel() {
    DeclareWidgets();
    if (m_TileTxt) m_TileTxt->SetMarkup(host::Markup::Own(LocalizationText::GetText("EquipList")));
}
