/*
 * Readies the celebration panel for its effects and hands its widgets to the chamber detail.
 * BindParts comes before Detail, which passes on the pointers as they stand at that moment.
 */
#include "features/companions/island/result/TovanDaoResultPanel.h"

#include "features/items/widgets/ItemCellView.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"

namespace {

constexpr const char* kItemCell = "ItemCell";

}  // namespace

void TovanDaoResultPanel::BindParts() {
    DeclareWidgets();
    // A cell from the layout is preferred; while none is found or created, each call tries again.
    if (!m_ItemCell) {
        host::GameObject& root = m_GoRoot->GetGameObject();
        host::GameObject* cell = root.FindChild(kItemCell);
        m_ItemCell = cell ? cell->GetComponent<ItemCellView>() : nullptr;
        if (!m_ItemCell && (m_ItemCell = ItemCellView::Create({}, &root))) {
            // A cell of our own making stands beside the item's name.
            m_ItemCell->GetGameObject().SetName(kItemCell);
            if (auto* rect = m_ItemCell->GetGameObject().GetComponent<host::RectTransform>())
                rect->SetAnchoredPosition({40, 230});
        }
    }
    // Later calls stop here, so they cannot hide a root that the effects have already shown.
    if (!bound_.First()) return;
    m_ShowImage->GetGameObject().SetActive(false);
    m_GoRoot->GetGameObject().SetActive(false);
}

TovanDaoChamberDetail TovanDaoResultPanel::Detail() const {
    return {m_ShowImage, m_TitleName, m_ItemName, m_ItemCell,
            m_ItemDes,   m_SkillName, m_SkillDes, m_SkillIcon};
}
