/*
 * Completes the view's pointers: the declared widgets, then the tab list and the row list with
 * their cell layouts. A list that is already set is kept, so calling this again does not replace
 * it.
 */
#include "role/screens/titles/TitleView.h"

#include "role/screens/ScreenParts.h"
#include "role/screens/titles/TitleItemRender.h"
#include "role/screens/titles/TitleTabRender.h"
#include "ui/list/DynamicInfinityListRenderer.h"

void TitleView::BindParts() {
    DeclareWidgets();
    if (!m_DlTab)
        m_DlTab = &screen_parts::List(*this, "m_DlTab",
                                      {{180, 64}, {0, 4}, 1, kTabCellPath, TitleTabRender::kType});
    if (!m_DlList)
        m_DlList = &screen_parts::List(*this, "m_DlList",
                                       {{720, 120}, {0, 6}, 1, kRowCellPath, TitleItemRender::kType});
}
