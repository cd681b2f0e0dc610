/*
 * Runs the application window: ResetView stores the applications, binds the recycling list to them
 * by count and index, and draws it at once. The cells reach back through callbacks: isChosen reads
 * m_selected, the toggle sets it, and m_actRes passes an answer on to the window's owner. The
 * choice is kept as the application and not as a cell, so it survives scrolling, which gives a
 * cell another application to show.
 */
#include "features/friends/addfriend/AppListView.h"

#include <algorithm>
#include <memory>
#include <string>

#include "base/text/LocalizationText.h"
#include "features/friends/addfriend/AppFriendCellView.h"
#include "features/friends/friend/FriendTexts.h"
#include "features/friends/group/StrangerRows.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Template.h"
#include "ui/list/DynamicInfinityListRenderer.h"
#include "ui/list/ScrolledRows.h"
#include "ui/screen/UIManager.h"

void AppListView::Wire() {
    DeclareWidgets();
    // ResetView comes here at every filling; without the flag each one would add the listeners
    // again, and one press would answer several times.
    if (wired_) return;
    wired_ = true;
    host::Handle<AppListView> self(this);
    auto close = [self] {
        if (self) self->Close();
    };
    m_btnClose->onClick.AddListener(close);
    m_btnReturn->onClick.AddListener(close);
    m_btnAccAll->onClick.AddListener([self] {
        if (self) self->OnClickAll(1);
    });
    m_btnIgnAll->onClick.AddListener([self] {
        if (self) self->OnClickAll(0);
    });
}

namespace {

std::shared_ptr<const host::Template> AppCellTemplate() {
    return BareCellTemplate<AppFriendCellView>("AppFriendCell", AppListView::kCellSize);
}

}  // namespace

// Made the first time the window fills.
DynamicInfinityListRenderer& AppListView::AppRows() {
    if (list_) return *list_;
    auto& list = MakeScrolledRows(m_itemParentNode->GetGameObject(), {kCellSize, kCellSpacing, kRowsInView},
                                  AppCellTemplate());
    host::Handle<AppListView> self(this);
    std::size_t made = 0;
    for (DynamicInfinityItem* item : list.Items()) {
        auto* row = dynamic_cast<AppFriendCellView*>(item);
        if (!row) continue;
        // Named as the rows were, in the order they first show the applications.
        row->GetGameObject().SetName("AppFriendCell" + std::to_string(made++));
        row->Bind();
        row->GetTransform().SetLocalScale(glm::vec3(1));
        // Compares addresses: an equal copy of the chosen record would not count as chosen.
        row->isChosen = [self](const FriendVO& fv) { return self && self->m_selected.get() == &fv; };
        host::Handle<AppFriendCellView> shown(row);
        row->M_Toggle()->onValueChanged.AddListener([self, shown](bool isOn) {
            if (self && shown) self->ToggleOnValueChanged(*shown, isOn);
        });
        row->m_actRes = [self](std::int32_t answer, const FriendRef& fv) {
            if (self) self->OnClickGetRes(answer, fv);
        };
    }
    list_ = &list;
    return list;
}

std::vector<AppFriendCellView*> AppListView::Rows() const {
    std::vector<AppFriendCellView*> rows;
    if (!list_) return rows;
    for (DynamicInfinityItem* item : list_->Items()) {
        auto* row = dynamic_cast<AppFriendCellView*>(item);
        if (row && row->DRect() && row->GetGameObject().ActiveSelf() && row->m_fv) rows.push_back(row);
    }
    // The pool's order says nothing about the order on screen once cells are recycled: cells
    // showing indices 5, 1 and 2 are returned as 1, 2, 5.
    std::sort(rows.begin(), rows.end(), [](const AppFriendCellView* a, const AppFriendCellView* b) {
        return a->DRect()->Index < b->DRect()->Index;
    });
    return rows;
}

void AppListView::ResetView(const FriendList& fvList) {
    Wire();
    GetGameObject().SetAsLastSibling();
    m_fvList = fvList;
    // An answered application is gone from the new list, so the choice is dropped here, before the
    // cells are drawn and ask isChosen.
    if (m_selected && std::find(m_fvList.begin(), m_fvList.end(), m_selected) == m_fvList.end()) m_selected = nullptr;
    m_hasApp->GetGameObject().SetActive(!fvList.empty());
    DynamicInfinityListRenderer& rows = AppRows();
    const host::Handle<AppListView> self(this);
    rows.SetDataSource(static_cast<std::int32_t>(m_fvList.size()), [self](std::int32_t index) -> ListRecord {
        // Checked against the list as it is at the call: with 3 applications, -1 and 3 both give a
        // null record.
        if (!self || index < 0 || static_cast<std::size_t>(index) >= self->m_fvList.size()) return nullptr;
        return self->m_fvList[static_cast<std::size_t>(index)];
    });
    // Drawn now, not at the next frame: the window shows the applications as it fills.
    rows.UpdateRender();
    m_text->SetMarkup(host::Markup::Own(
        FormatFriendText(LocalizationText::GetText("Friend_Apply_Count"), {std::to_string(fvList.size())})));
    if (!GetGameObject().ActiveSelf()) GetGameObject().SetActive(true);
}

void AppListView::OnClickGetRes(std::int32_t answer, const FriendRef& fv) {
    if (m_actRes) m_actRes(answer, fv);
}

void AppListView::OnClickAll(std::int32_t answer) {
    // The owner's callback may do away with the window, so the handle is tested before closing.
    // With no applications nothing is sent, yet the window still closes.
    host::Handle<AppListView> self(this);
    if (!m_fvList.empty() && m_actAllRes) m_actAllRes(answer);
    if (self) Close();
}

// The other cells are switched off without notifying, so this method is not entered again for
// each. Cells out of view need nothing here, since they ask isChosen when they are next drawn.
void AppListView::ToggleOnValueChanged(AppFriendCellView& row, bool isOn) {
    if (!isOn || !row.m_fv) return;
    m_selected = row.m_fv;
    // As in a toggle group, one application is on: the others in view go off.
    for (AppFriendCellView* other : Rows())
        if (other != &row) other->M_Toggle()->SetIsOnWithoutNotify(false);
}

void AppListView::Close() { UIManager::HideUI(uiAssetName(), true, false); }
