/*
 * Runs the group editor: ResetValue sets it up for a new or an existing group and turns the
 * friends into unticked choices, which a recycling list draws through its cells. Clicks in the
 * cells come back through m_actAdd and move the count. The sure button checks the name, gathers
 * the ticked choices into a group record and hands that to m_actEditInfo.
 */
#include "features/friends/group/EditGroupView.h"

#include <algorithm>
#include <memory>
#include <string>

#include "base/text/LocalizationText.h"
#include "features/chat/MaskWord.h"
#include "features/friends/friend/FriendTexts.h"
#include "features/friends/group/EditFriendCellView.h"
#include "features/friends/group/StrangerRows.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Template.h"
#include "ui/list/DynamicInfinityListRenderer.h"
#include "ui/list/ScrolledRows.h"
#include "ui/tips/PopTips.h"

void EditGroupView::OnBound() {
    host::Handle<EditGroupView> self(this);
    m_buttonClose->onClick.AddListener([self] {
        if (self) self->Close();
    });
    m_buttonSure->onClick.AddListener([self] {
        if (self) self->OnClickBtnSure();
    });
    // An input field that already has a placeholder keeps it; the declared text only fills the
    // gap.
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
        // A null group is accepted for an edit: the name starts empty, and the sure button then
        // starts from a blank record.
        m_input->SetText(fgv ? fgv->name : std::string());
        m_fgv = fgv;
    }
    // Starts at zero to match the choices, which are all made unticked below, whatever members the
    // group already has.
    m_count = 0;
    ShowCount();
    m_choices.clear();
    m_choices.reserve(m_fvList.size());
    for (const FriendRef& fv : m_fvList) m_choices.push_back(std::make_shared<EditFriendChoice>(EditFriendChoice{fv, false}));
    DynamicInfinityListRenderer& rows = FriendRows();
    const host::Handle<EditGroupView> self(this);
    rows.SetDataSource(static_cast<std::int32_t>(m_choices.size()), [self](std::int32_t index) -> ListRecord {
        // The source reads m_choices when it is called, not when it is set, so the index is
        // checked against the present size: with 3 choices, 0 to 2 give a choice and anything else
        // gives null.
        if (!self || index < 0 || static_cast<std::size_t>(index) >= self->m_choices.size()) return nullptr;
        return self->m_choices[static_cast<std::size_t>(index)];
    });
    // Drawn now, not at the next frame: the editor shows its friends as it opens.
    rows.UpdateRender();
}

namespace {

std::shared_ptr<const host::Template> FriendCellTemplate() {
    return BareCellTemplate<EditFriendCellView>("EditFriendCell", EditGroupView::kCellSize);
}

}  // namespace

// Made the first time the editor fills.
DynamicInfinityListRenderer& EditGroupView::FriendRows() {
    if (list_) return *list_;
    auto& list = MakeScrolledRows(m_friendsParentNode->GetGameObject(),
                                  {kCellSize, kCellSpacing, kRowsInView}, FriendCellTemplate());
    host::Handle<EditGroupView> self(this);
    std::size_t made = 0;
    for (DynamicInfinityItem* item : list.Items()) {
        auto* row = dynamic_cast<EditFriendCellView*>(item);
        if (!row) continue;
        // Named as the rows were, in the order they first show the friends.
        row->GetGameObject().SetName("EditFriendCell" + std::to_string(made++));
        row->Bind();
        row->GetTransform().SetLocalScale(glm::vec3(1));
        row->m_actAdd = [self](bool isOn) {
            if (self) self->OnClickAddToGroup(isOn);
        };
    }
    // From here on Rows can see the cells, and later fills reuse this list instead of building and
    // wiring a second one.
    list_ = &list;
    return list;
}

std::vector<EditFriendCellView*> EditGroupView::Rows() const {
    std::vector<EditFriendCellView*> rows;
    if (!list_) return rows;
    for (DynamicInfinityItem* item : list_->Items()) {
        auto* row = dynamic_cast<EditFriendCellView*>(item);
        // Leaves out cells that are inactive, have no place in the list or hold no friend.
        if (row && row->DRect() && row->GetGameObject().ActiveSelf() && row->M_Fv()) rows.push_back(row);
    }
    // Cells are reused while the list scrolls, so their order in Items need not be that of the
    // friends; Index restores it.
    std::sort(rows.begin(), rows.end(), [](const EditFriendCellView* a, const EditFriendCellView* b) {
        return a->DRect()->Index < b->DRect()->Index;
    });
    return rows;
}

void EditGroupView::ShowCount() {
    m_textCount->SetMarkup(host::Markup::Own(FormatFriendText(
        LocalizationText::GetText("Friend_Group_Added_Friend_Count"), {std::to_string(m_count)})));
}

void EditGroupView::OnClickAddToGroup(bool isOn) {
    // Moves by one for each click and never recounts: ticking two friends and unticking one shows
    // 1, 2, 1.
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
    for (const auto& choice : m_choices) {
        if (!choice->isOn || !choice->fv) continue;
        // Inserting at the front reverses the choices: ticks on A, B and C, in list order, give C,
        // B, A, followed by the members the copy already had. Both lists are filled alike, so that
        // the new ids and friends stay in step.
        record->frindsId.insert(record->frindsId.begin(), choice->fv->id);
        record->friendVO.insert(record->friendVO.begin(), choice->fv);
        choice->isOn = false;
    }
    // The loop above cleared the ticks kept in the choices; this clears the check marks of the
    // cells now on show, which would otherwise stay until they are drawn again.
    for (EditFriendCellView* row : Rows()) row->M_IsOn(false);
    if (m_actEditInfo) m_actEditInfo(m_type, record, name);
    // The record is emptied as soon as the call returns, so a handler that needs the members later
    // has to copy the lists, not just keep the reference.
    record->frindsId.clear();
    record->friendVO.clear();
}

void EditGroupView::Close() { GetGameObject().SetActive(false); }
