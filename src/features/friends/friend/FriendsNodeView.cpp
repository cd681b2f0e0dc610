/*
 * Shows a friend list through a small pool of cells that are rebound to other rows as the player
 * scrolls. ResetValue supplies the rows and DrawInView the scrolled content; both go through
 * CreateItemCell, which fits the pool to PoolSize and binds it from FirstRowInView. Update then
 * rebinds when the first row changes. Until DrawInView is called, every row gets its own cell. The
 * selection is kept as a friend id, because a cell doesn't stay with one friend.
 */
#include "features/friends/friend/FriendsNodeView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "features/friends/friend/FriendCellView.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"

host::ToggleGroup& FriendsNodeView::Group() {
    if (!m_toggleGroup)
        m_toggleGroup =
            host::Handle<host::ToggleGroup>(&GetGameObject().GetOrAddComponent<host::ToggleGroup>());
    return *m_toggleGroup;
}

void FriendsNodeView::ResetValue(const FriendList& list) {
    m_fvList = list;
    // Cleared before the cells are bound, since BindFrom sets the toggles from it.
    chosen_.reset();
    CreateItemCell();
}

void FriendsNodeView::DrawInView(host::RectTransform& content, float viewportHeight) {
    content_ = host::Handle<host::RectTransform>(&content);
    viewportHeight_ = viewportHeight >= CellHeight ? viewportHeight : kStandInViewHeight;
    CreateItemCell();
}

std::size_t FriendsNodeView::PoolSize() const {
    const std::size_t rows = m_fvList.size();
    if (!content_) return rows;
    // The extra cell covers a view that starts partway into a row: a view 4 cells high, scrolled
    // by half a cell, touches 5 rows.
    const auto inView = static_cast<std::size_t>(std::ceil(viewportHeight_ / CellHeight)) + 1;
    return std::min(rows, inView);
}

std::size_t FriendsNodeView::FirstRowInView() const {
    if (!content_ || m_fvList.empty()) return 0;
    // How far below the content's top the list starts, through the headers it hangs under.
    float top = 0;
    for (const host::Transform* at = &GetTransform(); at && at != &content_->GetTransform();
         at = at->Parent())
        top -= at->LocalPosition().y;
    const float scrolled = content_->AnchoredPosition().y;
    const float intoList = scrolled - top;
    if (!(intoList > 0)) return 0;
    const auto row = static_cast<std::size_t>(intoList / CellHeight);
    const std::size_t pool = PoolSize();
    // Stops the pool at the list's end: with 20 rows and 6 cells the first row is at most 14, so
    // the last cell shows row 19. PoolSize never exceeds the row count, so the subtraction can't
    // wrap.
    return std::min(row, m_fvList.size() - pool);
}

void FriendsNodeView::CreateItemCell() {
    host::ToggleGroup& group = Group();
    // Handles of destroyed cells go first, so that the loop below creates replacements for them.
    std::erase_if(m_fcvList, [](const host::Handle<FriendCellView>& c) { return !c; });
    const std::size_t n = PoolSize();
    host::Handle<FriendsNodeView> self(this);
    for (std::size_t i = m_fcvList.size(); i < n; ++i) {
        FriendCellView& cell = FriendCellView::Create(GetGameObject());
        cell.Bind();
        cell.m_actShowView = [self](std::int32_t kind, const FriendRef& fv) {
            if (self) self->OnClickShowView(kind, fv);
        };
        host::Handle<FriendCellView> shown(&cell);
        // Only switching on is recorded, with the id of the friend the cell shows at that moment.
        // The handles are tested because the view or the cell may be gone by then.
        cell.M_Toggle()->onValueChanged.AddListener([self, shown](bool on) {
            if (self && shown && on && shown->M_FV()) self->chosen_ = shown->M_FV()->id;
        });
        cell.M_Toggle()->group = host::Handle<host::ToggleGroup>(&group);
        group.Register(*cell.M_Toggle());
        cell.GetGameObject().GetTransform().SetLocalScale(glm::vec3(1));
        m_fcvList.emplace_back(&cell);
    }
    while (m_fcvList.size() > n) {
        host::Handle<FriendCellView> surplus = m_fcvList.back();
        m_fcvList.pop_back();
        surplus->M_Toggle()->SetIsOnWithoutNotify(false);
        group.Unregister(*surplus->M_Toggle());
        host::Engine::Destroy(surplus->GetGameObject());
    }
    // Covers all rows, not just the pooled cells.
    m_itemHeight = static_cast<float>(m_fvList.size()) * CellHeight;
    BindFrom(FirstRowInView());
}

void FriendsNodeView::BindFrom(std::size_t first) {
    first_ = first;
    // Named and stacked by the row shown, so that a script and a headless layout tell the cells
    // apart too.
    for (std::size_t i = 0; i < m_fcvList.size(); ++i) {
        const std::size_t row = first + i;
        FriendCellView& cell = *m_fcvList[i];
        cell.ResetFriendCellView(m_fvList[row]);
        // Set without notifying, so that rebinding doesn't count as a choice. If the chosen row 3
        // scrolls away, its cell is switched off for its new row, and whichever cell later shows
        // row 3 is switched on.
        cell.M_Toggle()->SetIsOnWithoutNotify(chosen_ && m_fvList[row] && m_fvList[row]->id == *chosen_);
        cell.GetGameObject().SetName("FriendCell" + std::to_string(row));
        cell.GetGameObject().GetTransform().SetLocalPosition({0, -CellHeight * static_cast<float>(row), 0});
    }
}

void FriendsNodeView::Update() {
    if (!content_ || m_fcvList.empty()) return;
    std::erase_if(m_fcvList, [](const host::Handle<FriendCellView>& c) { return !c; });
    // The pool no longer fits, for instance after a cell was destroyed elsewhere, so it is
    // refilled and rebound.
    if (m_fcvList.size() != PoolSize()) return CreateItemCell();
    const std::size_t first = FirstRowInView();
    if (first != first_) BindFrom(first);
}

void FriendsNodeView::OnClickShowView(std::int32_t kind, const FriendRef& fv) {
    if (m_actShowView) m_actShowView(kind, fv);
}

void FriendsNodeView::Refresh(const FriendRef& fv) {
    if (!fv) return;
    // Kept for when its row scrolls into view again.
    for (FriendRef& row : m_fvList)
        if (row && row->id == fv->id) row = fv;
    // Cells in view are redrawn at once. They match by id, as they may still hold the older
    // record, and their toggles stay as they were.
    for (std::size_t i = 0; i < m_fcvList.size(); ++i) {
        FriendCellView* cell = m_fcvList[i].Get();
        if (cell && cell->M_FV() && cell->M_FV()->id == fv->id) cell->ResetFriendCellView(fv);
    }
}
