/*
 * Resolves the page's widgets and builds its level list; m_Dl is set last and marks the page as
 * bound, so later calls skip the rest.
 */
#include "role/screens/vip/VIPPanel.h"

#include "role/screens/ScreenParts.h"
#include "role/screens/vip/VipCellItem.h"
#include "ui/list/DynamicInfinityListRenderer.h"

void VIPPanel::BindParts() {
    DeclareWidgets();
    if (m_Dl) return;
    // Needs DeclareWidgets to have found m_ImgVip first.
    m_GoTq = m_ImgVip->GetGameObject().Parent();
    m_ImgsNum[0] = &DeclareWidget<host::Image>("m_Layout/m_ImgsNum0");
    m_ImgsNum[1] = &DeclareWidget<host::Image>("m_Layout/m_ImgsNum1");
    m_Layout = m_ImgsNum[0]->GetGameObject().Parent();
    m_Dl = &screen_parts::List(*this, "m_Dl", {{760, 160}, {0, 8}, 1, kCellPath, VipCellItem::kType});
}
