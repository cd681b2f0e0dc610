/*
 * Returns the shared window to its unanswered state and writes the texts for its purpose, so that
 * one window can serve several requests.
 */
#include "features/marriage/tab/MarryTwoSidedView.h"

void MarryTwoSidedView::Init(int type) {
    DeclareWidgets();
    for (host::Component* shown :
         {static_cast<host::Component*>(m_btnAgree), static_cast<host::Component*>(m_btnUnAgree),
          static_cast<host::Component*>(m_btnClose), static_cast<host::Component*>(m_textSureHusband),
          static_cast<host::Component*>(m_textSureWife)})
        if (shown) shown->GetGameObject().SetActive(true);
    // Marks from an earlier request would otherwise look like agreement to this one.
    for (host::Image* mark : {m_husbandMark, m_wifeMark})
        if (mark) mark->GetGameObject().SetActive(false);
    if (type == 1) {
        if (m_title) m_title->text = "结婚任务";
        if (m_content) m_content->text = "请双方确认是否领取结婚任务!";
    } else {
        if (m_title) m_title->text = "离婚确认";
        if (m_content) m_content->text = "协议离婚后，双方好友度将降至500，依然保持好友关系，是否确认？";
    }
}
