/*
 * Keeps one friend cell per recent contact. ResetValue stores the list and has CreateItemCell
 * match the cells to it by refilling, adding or destroying; Refresh later redraws a single cell.
 * Clicks travel from a cell through OnClickShowView to m_actShowClickView. The cells' toggles
 * share m_toggleGroup, whose object is also the cells' parent.
 */
#include "features/friends/friend/LatelyListView.h"

#include "features/friends/friend/FriendCellView.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"

void LatelyListView::AllTogglesOff() {
    Bind();
    // Handles of destroyed cells are dropped first, so that the callers below can count the cells
    // and dereference them without a test.
    std::erase_if(m_fcvList, [](const host::Handle<FriendCellView>& c) { return !c; });
    for (auto& cell : m_fcvList) cell->M_Toggle()->SetIsOnWithoutNotify(false);
}

void LatelyListView::ResetValue(const FriendList& fvList) {
    m_fvList = fvList;
    CreateItemCell();
}

void LatelyListView::CreateItemCell() {
    AllTogglesOff();
    host::GameObject& content = m_toggleGroup->GetGameObject();
    const std::size_t n = m_fvList.size();
    // Cells are matched by position. Going from three contacts to five refills cells 0 to 2 and
    // creates 3 and 4; going from five to three refills three and destroys the last two.
    for (std::size_t i = 0; i < n && i < m_fcvList.size(); ++i) {
        m_fcvList[i]->M_Toggle()->SetIsOnWithoutNotify(false);
        m_fcvList[i]->ResetFriendCellView(m_fvList[i]);
    }
    host::Handle<LatelyListView> self(this);
    for (std::size_t i = m_fcvList.size(); i < n; ++i) {
        FriendCellView& cell = FriendCellView::Create(content);
        cell.ResetFriendCellView(m_fvList[i]);
        cell.m_actShowView = [self](std::int32_t kind, const FriendRef& fv) {
            if (self) self->OnClickShowView(kind, fv);
        };
        cell.M_Toggle()->SetIsOnWithoutNotify(false);
        cell.M_Toggle()->group = host::Handle<host::ToggleGroup>(m_toggleGroup);
        m_toggleGroup->Register(*cell.M_Toggle());
        cell.GetGameObject().GetTransform().SetLocalScale(glm::vec3(1));
        m_fcvList.emplace_back(&cell);
    }
    while (m_fcvList.size() > n) {
        host::Handle<FriendCellView> surplus = m_fcvList.back();
        m_fcvList.pop_back();
        surplus->M_Toggle()->SetIsOnWithoutNotify(false);
        // The toggle leaves the group before its cell is destroyed, so the group holds only
        // toggles of cells in the list.
        m_toggleGroup->Unregister(*surplus->M_Toggle());
        host::Engine::Destroy(surplus->GetGameObject());
    }
    // Named and stacked by place, so that a script and a headless layout tell the cells apart.
    for (std::size_t i = 0; i < m_fcvList.size(); ++i) {
        host::GameObject& object = m_fcvList[i]->GetGameObject();
        object.SetName(kCellName + std::to_string(i));
        object.GetTransform().SetLocalPosition({0, -90.0f * static_cast<float>(i), 0});
    }
}

void LatelyListView::SelectedFirstMan() {
    AllTogglesOff();
    // SetIsOn, unlike the silent calls elsewhere, notifies. With all toggles off beforehand, the
    // first one really changes even if it was already chosen.
    if (!m_fcvList.empty()) m_fcvList.front()->M_Toggle()->SetIsOn(true);
}

void LatelyListView::Refresh(const FriendRef& fv) {
    if (!fv) return;
    for (auto& cell : m_fcvList)
        if (cell && cell->M_FV() && cell->M_FV()->id == fv->id) {
            // Only the cell takes the new record; m_fvList is left alone.
            cell->ResetFriendCellView(fv);
            return;
        }
}

void LatelyListView::SetShow(bool value) { GetGameObject().SetActive(value); }

void LatelyListView::OnClickShowView(std::int32_t kind, const FriendRef& fv) {
    if (m_actShowClickView) m_actShowClickView(kind, fv);
}
