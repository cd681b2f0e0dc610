/*
 * Shows the team in a fixed row of cells during two steps, the vote and the ordering. InitUI fills
 * the cells from the proxy's records and notes each shown cell's role id, which SetRoleUI later
 * uses to find a cell again. ShowRuleUI and UpdateRuleUI drive the waiting marks from the votes,
 * and ShowSortUI stores the captain flag that OnClickCell depends on.
 */
#include "features/sworn/legacy/Bottom_Grid_Sworn.h"

#include <string>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "features/sworn/legacy/SwornPanelCells.h"
#include "features/sworn/legacy/SwornProxy.h"

using N = NotificationConstant;
using namespace sworn_cells;

namespace {

// Lies beyond the cell indices 0 to 9, so the bound check in SetRoleUI turns an unknown role into
// no action.
constexpr std::size_t kNone = 99;

// The grid's cells answer no click of their own: the ordering is chosen on the ordering panel.
const std::function<void()>& CellAction() {
    // Static because the function returns a reference, which has to stay valid after the call.
    static const std::function<void()> action = [] {};
    return action;
}

std::size_t TeamSize() {
    const TeamProxy::Team* team = SwornProxy::GetMyTeam();
    return team ? (*team)->Members.size() : 0;
}

}  // namespace

void Bottom_Grid_Sworn::OnBound() {
    List_Role = Cells(GetGameObject(), "List_Role", kCells);
    // Runs parallel to List_Role: the same index names the same cell in both, and 0 stands for a
    // cell not filled yet.
    List_RoleID.assign(List_Role.size(), 0);
    for (std::size_t i = 0; i < List_Role.size(); ++i) {
        Show(*List_Role[i], "Text_Wait", false);
        Show(*List_Role[i], "Image_Gou", false);
        host::Button& button = ButtonOf(*List_Role[i]);
        button.onClick.RemoveAllListeners();
        button.onClick.AddListener(CellAction());
    }
}

SwornProxy* Bottom_Grid_Sworn::Proxy() {
    if (!mProxy) mProxy = SwornProxy::Current();
    return mProxy;
}

// Walks the records and the cells side by side. With three records, cells 0 to 2 are filled in the
// map's order and cells 3 to 9 are hidden.
void Bottom_Grid_Sworn::InitUI() {
    Bind();
    SwornProxy* model = Proxy();
    if (!model) return;
    model->InitDic_RoleID_SwornRoleData();
    auto record = model->Dic_RoleID_SwornRoleData.begin();
    for (std::size_t i = 0; i < List_Role.size(); ++i) {
        host::GameObject& cell = *List_Role[i];
        const bool shown = record != model->Dic_RoleID_SwornRoleData.end();
        cell.SetActive(shown);
        if (!shown) continue;
        List_RoleID[i] = record->second.roleid;
        TextOf(cell, "Text_Lv").text = std::to_string(record->second.lv);
        ShowName(cell, record->second.name);
        Head(cell, "Image_Head", record->second.clan);
        ++record;
    }
}

// Ignores an index past the last cell, which lets callers loop over the whole team without a bound
// of their own.
void Bottom_Grid_Sworn::SetWait(std::size_t index, bool waiting) {
    if (index < List_Role.size()) Show(*List_Role[index], "Text_Wait", waiting);
}

void Bottom_Grid_Sworn::ShowRuleUI() {
    isCaptain = false;
    InitUI();
    for (std::size_t i = 0; i < TeamSize(); ++i) SetWait(i, true);
}

void Bottom_Grid_Sworn::UpdateRuleUI() {
    Bind();
    SwornProxy* model = Proxy();
    if (!model) return;
    if (const TeamProxy::Team* team = SwornProxy::GetMyTeam()) {
        const auto& members = (*team)->Members;
        for (std::size_t i = 0; i < members.size(); ++i) {
            // A null member is skipped but still uses up its index, so the marks of those after it
            // do not shift.
            if (!members[i]) continue;
            const auto vote = model->Dic_RoleID_Vote.find(members[i]->RoleID);
            SetWait(i, vote == model->Dic_RoleID_Vote.end() || vote->second == 0);
        }
    }
    // One recorded 0 keeps the ordering closed: votes 1, 0, 1 return here, while 1, 1, 1 go on to
    // the notification.
    for (const auto& vote : model->Dic_RoleID_Vote)
        if (vote.second == 0) return;
    NotifyFacade(N::SWORNVIEW_SORT_OPEN);
}

void Bottom_Grid_Sworn::ShowSortUI(bool iscaptain) {
    isCaptain = iscaptain;
    InitUI();
    // The cells are indexed directly here, so the loop needs the second bound that SetWait
    // supplies elsewhere.
    for (std::size_t i = 0; i < TeamSize() && i < List_Role.size(); ++i) {
        Show(*List_Role[i], "Text_Wait", false);
        Show(*List_Role[i], "Image_Gou", false);
    }
}

std::size_t Bottom_Grid_Sworn::CellOf(std::int64_t roleid) const {
    for (std::size_t i = 0; i < List_RoleID.size(); ++i)
        if (List_RoleID[i] == roleid) return i;
    return kNone;
}

void Bottom_Grid_Sworn::SetRoleUI(std::int64_t roleid) {
    Bind();
    const std::size_t cell = CellOf(roleid);
    if (cell < List_Role.size()) Show(*List_Role[cell], "Image_Gou", false);
}

void Bottom_Grid_Sworn::OnClickCell(std::size_t index) {
    Bind();
    if (!isCaptain || index >= List_Role.size()) return;
    Show(*List_Role[index], "Image_Gou", true);
    // Receivers get the zero-based cell index, not a role id.
    NotifyFacade(N::CMD_SWORN_SORTROLECLICK, static_cast<std::int32_t>(index));
}
