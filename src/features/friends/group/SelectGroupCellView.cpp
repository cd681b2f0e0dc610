/*
 * Ties a toggle to the group last given to ResetValue: a change of the toggle, on or off, reports
 * that group through m_actChanged.
 */
#include "features/friends/group/SelectGroupCellView.h"

#include "util/string/StringUtil.h"

void SelectGroupCellView::OnBound() {
    host::Handle<SelectGroupCellView> self(this);
    m_toggle->onValueChanged.AddListener([self](bool) {
        if (self && self->m_actChanged) self->m_actChanged(self->m_fgv);
    });
}

void SelectGroupCellView::ResetValue(const FriendGroupRef& fgv) {
    Bind();
    m_fgv = fgv;
    m_groupName->SetMarkup(host::Markup::Own(fgv ? StringUtil::EscapeRichText(fgv->name) : std::string()));
}
