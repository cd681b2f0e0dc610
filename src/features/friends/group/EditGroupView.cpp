#include "features/friends/group/EditGroupView.h"

#include <memory>

#include "base/text/LocalizationText.h"
#include "features/chat/MaskWord.h"
#include "features/friends/friend/FriendTexts.h"
#include "features/friends/group/EditFriendCellView.h"
#include "features/friends/group/StrangerRows.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "ui/tips/PopTips.h"

void EditGroupView::OnBound() {
    host::Handle<EditGroupView> self(this);
    m_buttonClose->onClick.AddListener([self] {
        if (self) self->Close();
    });
    m_buttonSure->onClick.AddListener([self] {
        if (self) self->OnClickBtnSure();
    });
    if (!m_input->placeholder) m_input->placeholder = host::Handle<host::Text>(m_placeholder);
}

void EditGroupView::ResetValue(std::int32_t type, const FriendList& fvList, const FriendGroupRef& fgv) {
    GetGameObject().SetActive(true);
    m_type = type;
    Bind();
    m_fvList = fvList;
    if (type == kNew) {
        m_textTitle->SetMarkup(host::Markup::Own(LocalizationText::GetText("Friend_Group_New")));
        if (m_input->placeholder)
            m_input->placeholder->SetMarkup(
                host::Markup::Own(LocalizationText::GetText("Friend_Group_Input")));
        m_fgv = nullptr;
    } else {
        m_textTitle->SetMarkup(host::Markup::Own(LocalizationText::GetText("Friend_Group_Edit")));
        if (m_input->placeholder) m_input->placeholder->text.clear();
        m_input->SetText(fgv ? fgv->name : std::string());
        m_fgv = fgv;
    }
    m_count = 0;
    ShowCount();
    for (const auto& row : m_efcvList)
        if (row) host::Engine::Destroy(row->GetGameObject());
    m_efcvList.clear();
    host::Handle<EditGroupView> self(this);
    for (const FriendRef& fv : m_fvList) {
        host::GameObject& object =
            StrangerRows::MakeRow(EditFriendCellView::kTemplate, m_friendsParentNode->GetGameObject(),
                                  "EditFriendCell" + std::to_string(m_efcvList.size()));
        EditFriendCellView& row = object.GetOrAddComponent<EditFriendCellView>();
        row.ResetValue(fv);
        object.GetTransform().SetLocalScale(glm::vec3(1));
        row.m_actAdd = [self](bool isOn) {
            if (self) self->OnClickAddToGroup(isOn);
        };
        StrangerRows::Stack(object, m_efcvList.size());
        m_efcvList.emplace_back(&row);
    }
}

void EditGroupView::ShowCount() {
    m_textCount->SetMarkup(host::Markup::Own(FormatFriendText(
        LocalizationText::GetText("Friend_Group_Added_Friend_Count"), {std::to_string(m_count)})));
}

void EditGroupView::OnClickAddToGroup(bool isOn) {
    m_count += isOn ? 1 : -1;
    ShowCount();
}

void EditGroupView::OnClickBtnSure() {
    Bind();
    const std::string name = m_input->GetText();
    if (name.empty()) {
        PopTips::ShowPopTips(LocalizationText::GetText("Friend_Group_Name_Empty"));
        return;
    }
    if (MaskWord::Instance().BlMaskWords(name)) {
        PopTips::ShowPopTips("您的输入包含不合法字符");
        return;
    }
    // An edit is asked for on a copy of the group: the model's own record keeps its members and
    // name until the server's group list answers, also when the window refuses the name.
    const FriendGroupRef record =
        m_fgv ? std::make_shared<FriendGroupVO>(*m_fgv) : std::make_shared<FriendGroupVO>();
    for (const auto& row : m_efcvList) {
        if (!row || !row->M_IsOn() || !row->M_Fv()) continue;
        record->frindsId.insert(record->frindsId.begin(), row->M_Fv()->id);
        record->friendVO.insert(record->friendVO.begin(), row->M_Fv());
        row->M_IsOn(false);
    }
    if (m_actEditInfo) m_actEditInfo(m_type, record, name);
    record->frindsId.clear();
    record->friendVO.clear();
}

void EditGroupView::Close() { GetGameObject().SetActive(false); }
