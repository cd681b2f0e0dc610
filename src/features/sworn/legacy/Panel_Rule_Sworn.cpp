/*
 * Asks the team to agree to the bond and shows who is still to answer. A button sends the player's
 * vote through Vote; the answers come back in the proxy's Dic_RoleID_Vote, from which UpdateRuleUI
 * redraws the marks. ShowUI has to fill the cells first, and once no recorded vote is 0,
 * UpdateRuleUI announces the ordering step.
 */
#include "features/sworn/legacy/Panel_Rule_Sworn.h"

#include <algorithm>
#include <any>
#include <string>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "features/sworn/legacy/SwornPanelCells.h"
#include "features/sworn/legacy/SwornProxy.h"
#include "ui/screen/ScreenFor.h"

using N = NotificationConstant;
using namespace sworn_cells;

void Panel_Rule_Sworn::OnBound() {
    List_Role = Cells(GetGameObject(), "List_Role", kCells);
    const host::Handle<Panel_Rule_Sworn> self(this);
    // The buttons give way to the agreed text at once, without waiting for an answer, so the
    // player cannot agree twice. InitUI brings them back for the next vote.
    BindButton(Btn_Agree, self, [](Panel_Rule_Sworn& panel) {
        panel.Vote(1);
        panel.Btn_Agree->GetGameObject().SetActive(false);
        panel.Btn_Disagree->GetGameObject().SetActive(false);
        panel.Text_Agree->GetGameObject().SetActive(true);
    });
    // Leaves the buttons in place, so the player can still agree afterwards.
    BindButton(Btn_Disagree, self, [](Panel_Rule_Sworn& panel) { panel.Vote(0); });
}

SwornProxy* Panel_Rule_Sworn::Proxy() {
    if (!mProxy) mProxy = SwornProxy::Current();
    return mProxy;
}

// The body holds the answer first, 1 or 0, and then the current group's id, or 0 without a proxy.
void Panel_Rule_Sworn::Vote(int agree) {
    SwornProxy* model = Proxy();
    NotifyFacade(N::CMD_SWORN_VOTE_IN, std::vector<std::any>{agree, model ? model->curGroupID : 0});
}

// The waiting mark and the tick exclude each other. An index past the last cell is ignored, so
// callers may loop over the whole team.
void Panel_Rule_Sworn::SetRoleWait(std::size_t index, bool waiting) {
    Bind();
    if (index >= List_Role.size()) return;
    Show(*List_Role[index], "Text_Wait", waiting);
    Show(*List_Role[index], "Image_Gou", !waiting);
}

void Panel_Rule_Sworn::InitUI() {
    Bind();
    SwornProxy* model = Proxy();
    if (!model) return;
    // Refreshes the records first, because both the number in the title and the cells below are
    // taken from them.
    model->InitDic_RoleID_SwornRoleData();
    Btn_Agree->GetGameObject().SetActive(true);
    Btn_Disagree->GetGameObject().SetActive(true);
    Text_Agree->GetGameObject().SetActive(false);
    Text_Title->text =
        Util_ZAD::NumToChinese(static_cast<std::int32_t>(model->Dic_RoleID_SwornRoleData.size())) +
        "位少侠，确定共结兄弟姐妹之谊吗？";
    const TeamProxy::Team* team = SwornProxy::GetMyTeam();
    const std::size_t members = team ? (*team)->Members.size() : 0;
    auto record = model->Dic_RoleID_SwornRoleData.begin();
    for (std::size_t i = 0; i < List_Role.size(); ++i) {
        host::GameObject& cell = *List_Role[i];
        // Both limits apply: four members with three records show three cells, and the iterator is
        // not read past the end.
        const bool shown = i < members && record != model->Dic_RoleID_SwornRoleData.end();
        cell.SetActive(shown);
        if (!shown) continue;
        TextOf(cell, "Text_Lv").text = std::to_string(record->second.lv);
        ShowName(cell, record->second.name);
        Head(cell, "Image_Head (1)", record->second.clan);
        ++record;
    }
}

void Panel_Rule_Sworn::ShowUI() {
    InitUI();
    const TeamProxy::Team* team = SwornProxy::GetMyTeam();
    const std::size_t members = team ? (*team)->Members.size() : 0;
    // Everyone starts as waiting, whatever votes are recorded; UpdateRuleUI then sets the marks
    // from the actual votes.
    for (std::size_t i = 0; i < members; ++i) SetRoleWait(i, true);
}

void Panel_Rule_Sworn::UpdateRuleUI() {
    Bind();
    SwornProxy* model = Proxy();
    if (!model) return;
    if (const TeamProxy::Team* team = SwornProxy::GetMyTeam()) {
        const auto& members = (*team)->Members;
        for (std::size_t i = 0; i < members.size(); ++i) {
            // A missing member keeps its index, so the marks after it stay on their cells.
            if (!members[i]) continue;
            const auto vote = model->Dic_RoleID_Vote.find(members[i]->RoleID);
            // No vote yet and a vote of 0 look the same here: both show the waiting mark.
            SetRoleWait(i, vote == model->Dic_RoleID_Vote.end() || vote->second == 0);
        }
    }
    // Votes 1, 0, 1 keep this panel open; 1, 1, 1 send the notification, the same one that
    // Bottom_Grid_Sworn sends from its own check.
    const bool all = std::all_of(model->Dic_RoleID_Vote.begin(), model->Dic_RoleID_Vote.end(),
                                 [](const auto& vote) { return vote.second != 0; });
    if (all) NotifyFacade(N::SWORNVIEW_SORT_OPEN);
}
