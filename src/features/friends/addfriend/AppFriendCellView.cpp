/*
 * Shows one application in a recycled cell and passes the player's answer to the window.
 */
#include "features/friends/addfriend/AppFriendCellView.h"

#include "features/friends/addfriend/StrangerRowFill.h"

void AppFriendCellView::OnBound() {
    host::Handle<AppFriendCellView> self(this);
    m_btnAddFri->onClick.AddListener([self] {
        if (self) self->Answer(1);
    });
    m_btnIgn->onClick.AddListener([self] {
        if (self) self->Answer(0);
    });
}

void AppFriendCellView::ResetValue(const FriendRef& fv) {
    Bind();
    m_fv = fv;
    if (fv) StrangerRowFill::Fill(*this, *fv, true);
}

void AppFriendCellView::Answer(std::int32_t answer) {
    // A copy: the answer refills the rows, this one included.
    const FriendRef fv = m_fv;
    if (m_actRes && fv) m_actRes(answer, fv);
}

void AppFriendCellView::OnRenderer() {
    const FriendRef fv = DataIf<FriendVO>();
    if (!fv) return;
    ResetValue(fv);
    // Set without notifying: the toggle's listener would otherwise take this redraw for a tap and
    // change the window's choice. Without isChosen the toggle is off.
    m_toggle->SetIsOnWithoutNotify(isChosen && isChosen(*fv));
}
