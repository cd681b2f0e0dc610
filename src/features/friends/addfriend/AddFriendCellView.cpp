/*
 * Fills the row of one player and hands that player to the owner when the add button is pressed.
 */
#include "features/friends/addfriend/AddFriendCellView.h"

#include "features/friends/addfriend/StrangerRowFill.h"

void AddFriendCellView::OnBound() {
    host::Handle<AddFriendCellView> self(this);
    m_btnAddFri->onClick.AddListener([self] {
        if (self) self->OnClickBtnAddFri();
    });
    m_btnAddDark->GetGameObject().SetActive(false);
}

void AddFriendCellView::ResetValue(const FriendRef& fv) {
    Bind();
    m_fv = fv;
    if (fv) StrangerRowFill::Fill(*this, *fv, false);
}

void AddFriendCellView::OnClickBtnAddFri() {
    Bind();
    host::Handle<AddFriendCellView> self(this);
    if (m_actAddFri && m_fv) m_actAddFri(m_fv);
    // The callback may have destroyed this row, as a refill of the window does, hence the check.
    if (self) m_btnAddDark->GetGameObject().SetActive(true);
}
