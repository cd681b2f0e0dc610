/*
 * Puts the step panels of the wedding confirmation into their starting state. Each Init binds
 * first, since the fields it shows or hides are null until then, and it can run again for a new
 * confirmation. The OnBound methods add what the widget tables cannot name, such as components
 * attached to a found object.
 */
#include "features/marriage/confirm/MarryConfirmPanels.h"

#include <string>

#include "features/items/widgets/ItemCellView.h"
#include "role/modelview/RoleShowModelView.h"
#include "ui/view/RowWidget.h"

void MarryConfirmView1::Init() {
    Bind();
    SetShown(m_btnAgree, true);
    SetShown(m_btnUnAgree, true);
    SetShown(m_textSureHusband, true);
    SetShown(m_textSureWife, true);
    SetShown(m_textTimer, false);
    SetShown(m_husbandMark, false);
    SetShown(m_wifeMark, false);
    SetShown(m_fingerHunsband, false);
    SetShown(m_fingerWife, false);
}

void MarryConfirmView2::OnBound() {
    // GetOrAdd reuses a group that is already there, so binding again does not stack a second one.
    if (m_wordsContent) m_wordsNode = &m_wordsContent->GetOrAddComponent<host::ToggleGroup>();
    // The marker waits for the first choice.
    SetShown(m_selectedImage, false);
}

void MarryConfirmView2::Init() {
    Bind();
    // Clears the vow picked in an earlier confirmation.
    if (m_wordsNode) m_wordsNode->SetAllTogglesOff();
}

void MarryConfirmView3::OnBound() {
    if (m_roleHusbandNode) m_roleHusband = &m_roleHusbandNode->GetOrAddComponent<RoleShowModelView>();
    if (m_roleWifeNode) m_roleWife = &m_roleWifeNode->GetOrAddComponent<RoleShowModelView>();
    if (m_itemNode) m_itemCell = &m_itemNode->GetOrAddComponent<ItemCellView>();
}

void MarryConfirmView3::Init() {
    Bind();
    SetShown(m_btnDressOn, true);
    SetShown(m_textHusbandWait, true);
    SetShown(m_textWifeWait, true);
    SetShown(m_textPromt, false);
    SetShown(m_textTimer, false);
}

void MarryConfirmView4::Init() {
    Bind();
    SetShown(m_textPromt, true);
    SetShown(m_btnNext, true);
}

void MarryConfirmView5::OnBound() {
    // Both groups start hidden; selecting a tab shows one of them.
    SetShown(m_showFriendGroup, false);
    SetShown(m_showGangGroup, false);
}

void MarryConfirmView5::Init() {
    Bind();
    if (m_textNum) m_textNum->text = "已邀请：0";
    SetShown(m_textPromt, false);
    SetShown(m_btnInviteAll, true);
    SetShown(m_btnSure, true);
}

void MarryConfirmView6::Init() {
    Bind();
    SetShown(m_btnStartWedding, true);
    SetShown(m_textHusbandWait, true);
    SetShown(m_textWifeWait, true);
    SetShown(m_husbandMark, false);
    SetShown(m_wifeMark, false);
    SetShown(m_textPromt, false);
}
