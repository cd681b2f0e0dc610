/*
 * Fills a confirmation window with a name and a type, and hides it again on either button; only
 * the sure button reports, through m_actDelFri. The buttons are wired on the first fill, so a
 * refill adds no second listener.
 */
#include "features/friends/group/DeleteFriendView.h"

#include "ui/screen/UIManager.h"
#include "util/string/StringUtil.h"

void DeleteFriendView::ResetValue(const std::string& name, std::int32_t type) {
    DeclareWidgets();
    m_type = type;
    m_content->SetMarkup(host::Markup::Escape(name));
    if (wired_) return;
    wired_ = true;
    host::Handle<DeleteFriendView> self(this);
    m_btnCancel->onClick.AddListener([self] {
        if (self) self->Close();
    });
    m_btnSure->onClick.AddListener([self] {
        if (!self) return;
        // Type and action are copied out before Close, so the call no longer needs the view once
        // it is hidden.
        const std::int32_t type = self->m_type;
        const auto action = self->m_actDelFri;
        self->Close();
        if (action) action(type, -1);
    });
}

void DeleteFriendView::Close() { UIManager::HideUI(uiAssetName(), true, false); }
