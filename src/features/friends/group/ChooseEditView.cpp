/*
 * Offers two choices and a mask that closes them: `SetShow` wires or unwires the buttons along
 * with the visibility, and `Choose` reports the choice and then hides.
 */
#include "features/friends/group/ChooseEditView.h"

#include "host/scene/GameObject.h"

void ChooseEditView::SetShow(bool isShow) {
    Bind();
    // Listeners are removed on each call, so showing twice in a row still leaves one per button
    // and a click reports once.
    m_btnClose->onClick.RemoveAllListeners();
    m_btnEdit->onClick.RemoveAllListeners();
    m_btnDel->onClick.RemoveAllListeners();
    if (isShow) {
        host::Handle<ChooseEditView> self(this);
        m_btnClose->onClick.AddListener([self] {
            if (self) self->SetShow(false);
        });
        m_btnEdit->onClick.AddListener([self] {
            if (self) self->Choose(1);
        });
        m_btnDel->onClick.AddListener([self] {
            if (self) self->Choose(2);
        });
    }
    GetGameObject().SetActive(isShow);
}

void ChooseEditView::Choose(std::int32_t choice) {
    // The choice's own handle: the report may destroy the window that holds it.
    host::Handle<ChooseEditView> self(this);
    if (m_actChoose) m_actChoose(choice);
    if (self) SetShow(false);
}
