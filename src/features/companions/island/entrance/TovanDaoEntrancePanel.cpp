/*
 * Readies the entrance panel's parts and keeps its red point in step with the practice state.
 * BindParts comes before any use of the list or Detail and can run at each showing, since it makes
 * only what is missing. Update then reads the flag the mediator sets for the chosen chamber.
 */
#include "features/companions/island/entrance/TovanDaoEntrancePanel.h"

#include "features/companions/island/TovanDaoPracticeProxy.h"
#include "features/companions/island/entrance/TovanDaoItemElement.h"
#include "features/items/widgets/ItemCellView.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "role/screens/ScreenParts.h"
#include "ui/list/DynamicInfinityListRenderer.h"
#include "world/FrameClock.h"

namespace {

constexpr const char* kItemCell = "ItemCell";

}  // namespace

void TovanDaoEntrancePanel::BindParts() {
    DeclareWidgets();
    if (!m_DL)
        m_DL = &screen_parts::List(
            *this, "DL", {{220, 60}, {0, 4}, 1, TovanDaoItemElement::kPath, TovanDaoItemElement::kType});
    if (!m_ItemCell) {
        host::GameObject* cell = GetGameObject().FindChild(kItemCell);
        m_ItemCell = cell ? cell->GetComponent<ItemCellView>() : nullptr;
        // If no cell can be made either, the pointer stays null and the detail skips it.
        if (!m_ItemCell && (m_ItemCell = ItemCellView::Create({}, &GetGameObject()))) {
            // A cell of our own making stands beside the item's name.
            m_ItemCell->GetGameObject().SetName(kItemCell);
            if (auto* rect = m_ItemCell->GetGameObject().GetComponent<host::RectTransform>())
                rect->SetAnchoredPosition({40, 230});
        }
    }
    if (!bound_.First()) return;
    m_ShowImage->GetGameObject().SetActive(false);
    m_BtnGoRedPoint->GetGameObject().SetActive(false);
}

TovanDaoChamberDetail TovanDaoEntrancePanel::Detail() const {
    // Matched to the fields by position: swapping two texts would still compile and fill the wrong
    // widgets.
    return {m_ShowImage, m_TitleName, m_ItemName, m_ItemCell,
            m_ItemDes,   m_SkillName, m_SkillDes, m_SkillIcon};
}

void TovanDaoEntrancePanel::Update() {
    // Checked on frames 0, 10, 20 and so on, so a change can show a few frames late.
    if (!m_BtnGoRedPoint || FrameClock::FrameCount() % kRedPointFrames != 0) return;
    m_BtnGoRedPoint->GetGameObject().SetActive(bl_ShowRedState && TovanDaoPracticeProxy::TovanDaoPraRedPoint);
}
