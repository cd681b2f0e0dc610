/*
 * Shows the trade panel at each call but wires its close button once, as the hidden panel keeps
 * its listener.
 */
#include "features/friends/friend/FTransactionView.h"

#include "host/scene/GameObject.h"

void FTransactionView::ResetValue() {
    DeclareWidgets();
    GetGameObject().SetActive(true);
    if (wired_) return;
    wired_ = true;
    host::Handle<FTransactionView> self(this);
    m_btnClose->onClick.AddListener([self] {
        if (self) self->GetGameObject().SetActive(false);
    });
}
