/*
 * Declares the widgets, then gets the applicants list once: a set m_DList keeps a repeated
 * BindParts from asking for it again.
 */
#include "features/team/windows/TeamAppyListPanel.h"

#include "features/team/TeamUiKit.h"
#include "features/team/windows/TeamApplyItem.h"
#include "role/screens/ScreenParts.h"
#include "ui/list/DynamicInfinityListRenderer.h"

void TeamAppyListPanel::BindParts() {
    DeclareWidgets();
    if (!m_DList)
        m_DList = &TeamList(*this, "BG/m_DList", {{520, 96}, {0, 4}, 1, kCellPath, TeamApplyItem::kType},
                            {520, 600});
}
