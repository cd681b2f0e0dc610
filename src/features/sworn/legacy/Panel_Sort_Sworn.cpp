/*
 * Lets the captain put the team into seniority order and shows everyone the result. A tap edits
 * only the selection held in SwornProxy and sends it whole; the slots are not touched then. They
 * are drawn later by UpdateUI from the group in the proxy, so what is seen is the group's order
 * and not the local picks. ShowUI has to run first, since it sets IsCaptain, which the tap
 * handlers test, and empties the selection. Confirming reads the drawn slots to decide whether the
 * order is complete.
 */
#include "features/sworn/legacy/Panel_Sort_Sworn.h"

#include <any>
#include <string>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "features/sworn/legacy/SwornPanelCells.h"
#include "features/sworn/legacy/SwornProxy.h"
#include "features/sworn/model/NewSwornSVO.h"
#include "ui/screen/ScreenFor.h"
#include "ui/tips/PopTips.h"

using N = NotificationConstant;
using namespace sworn_cells;

namespace {

// Returned by CellOf when no cell holds the role. Callers detect it by comparing with the number
// of bottom cells, so it has to stay above that number.
constexpr std::size_t kNone = 99;

std::int32_t GroupId(const SwornProxy& model) { return model.mData ? model.mData->id : 0; }

}  // namespace

// List_RoleID gets one entry per bottom cell, which lets an index found by CellOf serve for both
// lists. The slot buttons are bound here once with their position, because a slot's position never
// changes while its role does.
void Panel_Sort_Sworn::OnBound() {
    List_Role = Cells(GetGameObject(), "List_Role", kCells);
    List_Role_Bottom = Cells(GetGameObject(), "List_Role_Bottom", kCells);
    List_RoleID.assign(List_Role_Bottom.size(), 0);
    const host::Handle<Panel_Sort_Sworn> self(this);
    for (std::size_t i = 0; i < List_Role.size(); ++i)
        BindButton(&ButtonOf(*List_Role[i]), self,
                   [i](Panel_Sort_Sworn& panel) { panel.OnClickBtn_Role(i); });
    BindButton(Btn_Confirm, self, &Panel_Sort_Sworn::OnClickBtn_Confirm);
}

SwornProxy* Panel_Sort_Sworn::Proxy() {
    if (!mProxy) mProxy = SwornProxy::Current();
    return mProxy;
}

// Walks the role table and the bottom cells side by side, so the n-th record lands in the n-th
// cell. Cells past the end of the table are hidden and skipped before the record is read. Each
// shown cell also loses its tick, so ticks must be set after this call.
void Panel_Sort_Sworn::InitbBottomUI() {
    SwornProxy* model = Proxy();
    if (!model) return;
    auto record = model->Dic_RoleID_SwornRoleData.begin();
    for (std::size_t i = 0; i < List_Role_Bottom.size(); ++i) {
        host::GameObject& cell = *List_Role_Bottom[i];
        const bool shown = record != model->Dic_RoleID_SwornRoleData.end();
        cell.SetActive(shown);
        if (!shown) continue;
        const SwornProxy::SwornRoleData& data = record->second;
        List_RoleID[i] = data.roleid;
        TextOf(cell, "Text_Lv").text = std::to_string(data.lv);
        Show(cell, "Text_Wait", false);
        Show(cell, "Image_Gou", false);
        ShowName(cell, data.name);
        Head(cell, "Image_Head (1)", data.clan);
        // The id is copied for the click handler, because the record belongs to a table that the
        // proxy clears and rebuilds.
        const std::int64_t id = data.roleid;
        BindButton(&ButtonOf(cell), host::Handle<Panel_Sort_Sworn>(this),
                   [id](Panel_Sort_Sworn& panel) { panel.OnClickBtn_Role_Bottom(id); });
        ++record;
    }
}

// Shows as many slots as there are roles and blanks them. The emptied level text matters beyond
// looks: OnClickBtn_Confirm takes it as the sign of an unfilled slot.
void Panel_Sort_Sworn::InitAllRole() {
    SwornProxy* model = Proxy();
    const std::size_t size = model ? model->Dic_RoleID_SwornRoleData.size() : 0;
    for (std::size_t i = 0; i < List_Role.size(); ++i) {
        host::GameObject& slot = *List_Role[i];
        slot.SetActive(i < size);
        if (i >= size) continue;
        Show(slot, "Image_Head (3)", false);
        TextOf(slot, "Text_Lv").text.clear();
        TextOf(slot, "Text_Name").text.clear();
        TextOf(slot, "Text_Sort").text.clear();
    }
}

void Panel_Sort_Sworn::ShowUI(bool isCaptain) {
    Bind();
    SwornProxy* model = Proxy();
    if (!model) return;
    IsCaptain = isCaptain;
    model->ClearList_RoleID_Temp();
    InitbBottomUI();
    bComplete = false;
    model->InitDic_RoleID_SwornRoleData();
    InitAllRole();
    Btn_Confirm->GetGameObject().SetActive(IsCaptain);
    Text_Des_3->GetGameObject().SetActive(IsCaptain);
    Text_Des_1->GetGameObject().SetActive(!IsCaptain);
    Text_Des_2->GetGameObject().SetActive(!IsCaptain);
    // When creating, the captain's own role becomes the first pick; for other members the call
    // returns at once because IsCaptain is false.
    if (!model->mData || model->ifCreate) {
        OnClickBtn_Role_Bottom(NewSwornSVO::SelfId());
    } else if (IsCaptain) {
        // AddList_RoleID_Temp removes a role it already holds, so this refill relies on the
        // selection having been cleared above.
        for (const auto& [role, index] : model->mData->List_RoleID_Index) model->AddList_RoleID_Temp(role);
        // The middle value is 0 while the order is still being edited; OnClickBtn_Confirm sends 1
        // in the same place.
        NotifyFacade(N::CMD_SWORN_UP, std::vector<std::any>{model->List_RoleID_Temp, 0, model->mData->id});
    }
}

void Panel_Sort_Sworn::SendPreview() {
    SwornProxy* model = Proxy();
    if (!model) return;
    if (model->ifCreate)
        NotifyFacade(N::CMD_SWORN_CREATE,
                     std::vector<std::any>{model->List_RoleID_Temp, std::string("测试"), 0});
    else
        NotifyFacade(N::CMD_SWORN_UP, std::vector<std::any>{model->List_RoleID_Temp, 0, GroupId(*model)});
}

// A second tap on the same role takes it out again, except for the player's own role, which the
// proxy keeps.
void Panel_Sort_Sworn::OnClickBtn_Role_Bottom(std::int64_t roleid) {
    SwornProxy* model = Proxy();
    if (!IsCaptain || !model) return;
    model->AddList_RoleID_Temp(roleid);
    SendPreview();
}

// The slot index is used as the position in the selection: tapping slot 2 removes the third pick,
// and later picks move up by one. Slot 0 is refused, so the first pick cannot be taken out this
// way.
void Panel_Sort_Sworn::OnClickBtn_Role(std::size_t index) {
    SwornProxy* model = Proxy();
    if (index == 0 || !IsCaptain || !model) return;
    model->ReMoveList_RoleID_Temp(static_cast<int>(index));
    SendPreview();
}

std::size_t Panel_Sort_Sworn::CellOf(std::int64_t roleid) const {
    for (std::size_t i = 0; i < List_RoleID.size(); ++i)
        if (List_RoleID[i] == roleid) return i;
    return kNone;
}

void Panel_Sort_Sworn::SetRoleUI(std::int64_t roleid) {
    Bind();
    const std::size_t cell = CellOf(roleid);
    if (cell < List_Role_Bottom.size()) Show(*List_Role_Bottom[cell], "Image_Gou", false);
}

// Redraws from nothing: the slots are blanked first, so a role that left the order leaves no trace
// in its old slot.
void Panel_Sort_Sworn::UpdateUI() {
    Bind();
    SwornProxy* model = Proxy();
    if (!model) return;
    List_Name = model->mData ? SwornProxy::GetNameList(*model->mData) : std::vector<std::string>{};
    InitAllRole();
    if (model->mData) {
        for (const auto& [role, seniority] : model->mData->List_RoleID_Index) {
            const auto record = model->Dic_RoleID_SwornRoleData.find(role);
            // Seniority counts from 1 and slots from 0, so seniority 3 fills slot 2. With ten
            // slots, a seniority of 0 or 11 is skipped, as is a role missing from the role table.
            if (seniority < 1 || static_cast<std::size_t>(seniority) > List_Role.size() ||
                record == model->Dic_RoleID_SwornRoleData.end())
                continue;
            const std::size_t s = static_cast<std::size_t>(seniority - 1);
            host::GameObject& slot = *List_Role[s];
            Show(slot, "Image_Head (3)", true);
            Head(slot, "Image_Head (3)", record->second.clan);
            TextOf(slot, "Text_Lv").text = std::to_string(record->second.lv);
            ShowName(slot, record->second.name);
            // List_Name follows the order of the group's pairs, so the title fits the slot as long
            // as the pairs are listed by seniority.
            TextOf(slot, "Text_Sort").text = s < List_Name.size() ? List_Name[s] : std::string();
        }
    }
    InitbBottomUI();
    // The loop below falls back to cell 0, which needs at least one cell to exist.
    if (!model->mData || List_Role_Bottom.empty()) return;
    for (const auto& pair : model->mData->List_RoleID_Index) {
        const std::size_t cell = CellOf(pair.first);
        Show(*List_Role_Bottom[cell < List_Role_Bottom.size() ? cell : 0], "Image_Gou", true);
    }
}

void Panel_Sort_Sworn::OnClickBtn_Confirm() {
    Bind();
    SwornProxy* model = Proxy();
    if (!model) return;
    const std::size_t size = model->Dic_RoleID_SwornRoleData.size();
    for (std::size_t i = 0; i < size && i < List_Role.size(); ++i) {
        // A drawn slot has a number here, so empty text means nobody was placed. With four roles
        // and three placed, the fourth slot stops the confirmation with a tip.
        if (TextOf(*List_Role[i], "Text_Lv").text.empty()) {
            PopTips::ShowPopTips("请完成排序");
            return;
        }
    }
    bComplete = true;
    // A new group still needs a name, and SwornMediator answers the second notification by opening
    // the naming step. An existing group is finished by the update marked 1.
    if (model->ifCreate) {
        const std::vector<std::int32_t> values{3, GroupId(*model)};
        NotifyFacade(N::CMD_SWORN_UI_IN, values);
        NotifyFacade(N::CMD_SWORN_SORTROLECOMPLETE, values);
    } else {
        NotifyFacade(N::CMD_SWORN_UP, std::vector<std::any>{model->List_RoleID_Temp, 1, GroupId(*model)});
    }
}
