/*
 * Draws one EditFriendChoice in a recycled list cell and writes ticks back to it. OnRenderer takes
 * the choice bound to the cell and redraws from it. A click flips the choice and the check mark,
 * then reports the new state through m_actAdd.
 */
#include "features/friends/group/EditFriendCellView.h"

#include "features/friends/group/FriendHearts.h"
#include "features/friends/group/StrangerRows.h"
#include "host/scene/GameObject.h"
#include "util/string/StringUtil.h"

void EditFriendCellView::OnBound() {
    host::Handle<EditFriendCellView> self(this);
    m_addToGroup->onClick.AddListener([self] {
        if (self) self->OnClickAddToGroup();
    });
    m_check->GetGameObject().SetActive(false);
}

void EditFriendCellView::ResetValue(const FriendRef& fv) {
    Bind();
    m_fv = fv;
    if (!fv) return;
    m_textName->SetMarkup(host::Markup::Escape(fv->name));
    m_head = StrangerRows::ReplaceHead(m_head, m_headParentNode->GetGameObject(), *fv);
    // Collected afresh at each fill from the direct children that carry an Image; their child
    // order is the order in which the hearts fill.
    m_imageList.clear();
    host::GameObject& hearts = m_imageParentNode->GetGameObject();
    for (std::size_t i = 0; i < hearts.ChildCount(); ++i)
        if (auto* image = hearts.GetChild(i).GetComponent<host::Image>()) m_imageList.push_back(image);
    FriendHearts::Show(m_imageList, fv->friendly);
}

void EditFriendCellView::OnRenderer() {
    Bind();
    m_choice = DataIf<EditFriendChoice>();
    if (!m_choice) return;
    ResetValue(m_choice->fv);
    m_check->GetGameObject().SetActive(m_choice->isOn);
}

// Changes the tick in the choice and on screen without calling m_actAdd; only a click reports.
void EditFriendCellView::M_IsOn(bool isOn) {
    Bind();
    if (!m_choice) return;
    m_choice->isOn = isOn;
    m_check->GetGameObject().SetActive(isOn);
}

void EditFriendCellView::OnClickAddToGroup() {
    Bind();
    if (!m_choice) return;
    M_IsOn(!m_choice->isOn);
    if (m_actAdd) m_actAdd(m_choice->isOn);
}
