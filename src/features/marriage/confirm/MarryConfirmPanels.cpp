#include "features/marriage/confirm/MarryConfirmPanels.h"

#include <string>

#include "features/items/widgets/ItemCellView.h"
#include "role/modelview/RoleShowModelView.h"

namespace {

void Show(host::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

template <class W>
void Show(W* widget, bool shown) {
    if (widget) widget->GetGameObject().SetActive(shown);
}

}  // namespace

void MarryConfirmView1::Init() {
    Bind();
    Show(m_btnAgree, true);
    Show(m_btnUnAgree, true);
    Show(m_textSureHusband, true);
    Show(m_textSureWife, true);
    Show(m_textTimer, false);
    Show(m_husbandMark, false);
    Show(m_wifeMark, false);
    Show(m_fingerHunsband, false);
    Show(m_fingerWife, false);
}

void MarryConfirmView2::OnBound() {
    if (m_wordsContent) m_wordsNode = &m_wordsContent->GetOrAddComponent<host::ToggleGroup>();
    // The marker waits for the first choice.
    Show(m_selectedImage, false);
}

void MarryConfirmView2::Init() {
    Bind();
    if (m_wordsNode) m_wordsNode->SetAllTogglesOff();
}

void MarryConfirmView3::OnBound() {
    if (m_roleHusbandNode) m_roleHusband = &m_roleHusbandNode->GetOrAddComponent<RoleShowModelView>();
    if (m_roleWifeNode) m_roleWife = &m_roleWifeNode->GetOrAddComponent<RoleShowModelView>();
    if (m_itemNode) m_itemCell = &m_itemNode->GetOrAddComponent<ItemCellView>();
}

void MarryConfirmView3::Init() {
    Bind();
    Show(m_btnDressOn, true);
    Show(m_textHusbandWait, true);
    Show(m_textWifeWait, true);
    Show(m_textPromt, false);
    Show(m_textTimer, false);
}

void MarryConfirmView4::Init() {
    Bind();
    Show(m_textPromt, true);
    Show(m_btnNext, true);
}

void MarryConfirmView5::OnBound() {
    Show(m_showFriendGroup, false);
    Show(m_showGangGroup, false);
}

void MarryConfirmView5::Init() {
    Bind();
    if (m_textNum) m_textNum->text = "已邀请：0";
    Show(m_textPromt, false);
    Show(m_btnInviteAll, true);
    Show(m_btnSure, true);
}

void MarryConfirmView6::Init() {
    Bind();
    Show(m_btnStartWedding, true);
    Show(m_textHusbandWait, true);
    Show(m_textWifeWait, true);
    Show(m_husbandMark, false);
    Show(m_wifeMark, false);
    Show(m_textPromt, false);
}
