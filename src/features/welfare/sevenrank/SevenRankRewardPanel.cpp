/*
 * Binds the mask and builds the reward list; a set m_Dl makes a later call leave the list as it
 * is.
 */
#include "features/welfare/sevenrank/SevenRankRewardPanel.h"

#include "features/welfare/sevenrank/SrRSubItem.h"
#include "role/screens/ScreenParts.h"
#include "ui/list/DynamicInfinityListRenderer.h"

void SevenRankRewardPanel::BindParts() {
    DeclareWidgets();
    if (m_Dl) return;
    m_Dl = &screen_parts::List(*this, "m_Dl",
                               {{700, 90}, {0, 4}, 1, "UI/ActivityNotify/SrRSubItem", SrRSubItem::kType});
}
