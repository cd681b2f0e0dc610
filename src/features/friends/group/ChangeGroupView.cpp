/*
 * Shows one toggle row per group and reports the row that is on, together with the value the
 * window was opened with. `ResetValue` fits the existing rows to the new list, reusing, adding or
 * removing as needed, and `OnClickBtnSure` reads the choice, reports it and closes.
 */
#include "features/friends/group/ChangeGroupView.h"

#include <string>

#include "features/friends/group/SelectGroupCellView.h"
#include "features/friends/group/StrangerRows.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "ui/screen/UIManager.h"

void ChangeGroupView::Wire() {
    DeclareWidgets();
    // The listeners are added only once; otherwise each reopening would add another and one click
    // would answer several times.
    if (wired_) return;
    wired_ = true;
    host::Handle<ChangeGroupView> self(this);
    m_btnClose->onClick.AddListener([self] {
        if (self) self->Close();
    });
    m_btnSure->onClick.AddListener([self] {
        if (self) self->OnClickBtnSure();
    });
}

void ChangeGroupView::ResetValue(const std::vector<FriendGroupRef>& fgvList, std::any body) {
    Wire();
    GetGameObject().SetActive(true);
    m_body = std::move(body);
    m_fgvList = fgvList;
    // Rows whose object has been destroyed go first, because the code below dereferences each
    // handle and pairs row i with group i.
    std::erase_if(m_sgcvList, [](const host::Handle<SelectGroupCellView>& row) { return !row; });
    host::ToggleGroup& group = *m_itemParentNode;
    const std::size_t n = m_fgvList.size();
    // With 3 rows and 5 groups, rows 0 to 2 are refilled here and rows 3 and 4 are made in the
    // next loop.
    for (std::size_t i = 0; i < n && i < m_sgcvList.size(); ++i) m_sgcvList[i]->ResetValue(m_fgvList[i]);
    for (std::size_t i = m_sgcvList.size(); i < n; ++i) {
        host::GameObject& object = StrangerRows::MakeRow(
            SelectGroupCellView::kTemplate, group.GetGameObject(), "SelectGroupCell" + std::to_string(i));
        SelectGroupCellView& row = object.GetOrAddComponent<SelectGroupCellView>();
        row.M_Toggle()->SetIsOnWithoutNotify(false);
        row.M_Toggle()->group = host::Handle<host::ToggleGroup>(&group);
        group.Register(*row.M_Toggle());
        object.GetTransform().SetLocalScale(glm::vec3(1));
        row.ResetValue(m_fgvList[i]);
        StrangerRows::Stack(object, i);
        m_sgcvList.emplace_back(&row);
    }
    // With 5 rows and 3 groups, the last two go. Each toggle leaves the group before its object is
    // destroyed, so the group doesn't keep a destroyed toggle.
    while (m_sgcvList.size() > n) {
        host::Handle<SelectGroupCellView> surplus = m_sgcvList.back();
        m_sgcvList.pop_back();
        group.Unregister(*surplus->M_Toggle());
        host::Engine::Destroy(surplus->GetGameObject());
    }
}

void ChangeGroupView::OnClickBtnSure() {
    // Cleared first, so an earlier choice isn't reported when no row is on.
    m_selectedFgv = nullptr;
    for (const auto& row : m_sgcvList)
        if (row && row->M_Toggle()->IsOn()) {
            m_selectedFgv = row->M_Fgv();
            break;
        }
    // The window's own handle: the answer may close it.
    host::Handle<ChangeGroupView> self(this);
    if (m_actSelected) m_actSelected(m_selectedFgv, m_body);
    if (self) Close();
}

void ChangeGroupView::Close() { UIManager::HideUI(uiAssetName(), true, false); }
