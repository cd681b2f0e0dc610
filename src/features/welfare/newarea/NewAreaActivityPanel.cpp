/*
 * Binds the panel's declared widgets and finds or makes the tab list once, so a repeated BindParts
 * keeps the same list.
 */
#include "features/welfare/newarea/NewAreaActivityPanel.h"

#include "features/welfare/newarea/NewAreaActivityItem.h"
#include "role/screens/ScreenParts.h"
#include "ui/list/DynamicInfinityListRenderer.h"

void NewAreaActivityPanel::BindParts() {
    DeclareWidgets();
    if (m_Dl) return;
    m_Dl = &screen_parts::List(
        *this, "m_Dl", {{220, 72}, {0, 4}, 1, UIType::NewAreaActivityItem, NewAreaActivityItem::kType});
}
