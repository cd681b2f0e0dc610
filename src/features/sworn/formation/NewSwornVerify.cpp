/*
 * Shows the vote panel for the whole team: a title with the team's size and a cell per member with
 * its vote. UpdateSworn reads the team, not the record passed in, and the votes come from the
 * model, so UpdateListInfos can run again whenever one changes.
 */
#include "features/sworn/formation/NewSwornVerify.h"

#include "features/sworn/formation/SwornSlots.h"
#include "features/sworn/legacy/SwornProxy.h"
#include "features/sworn/model/NewSwornProxy.h"
#include "features/team/model/TeamProxy.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"

namespace {

const TeamProxy::Team* MyTeam() {
    TeamProxy* teams = TeamProxy::Current();
    return teams && teams->HasMyTeam() ? &teams->GetMyTeam() : nullptr;
}

}  // namespace

void NewSwornVerify::OnBound() {
    VerifyRoles = SwornSlots<SwornVerifyRole>(GetGameObject(), "Roles", kSlots);
}

// Each showing starts again at state 1, with the buttons up and the waiting label hidden.
void NewSwornVerify::OnEnable() { SetState(1); }

void NewSwornVerify::SetState(int state) {
    Bind();
    BtnOk->GetGameObject().SetActive(state == 1);
    BtnCancel->GetGameObject().SetActive(state == 1);
    GoWaitingLabel->SetActive(state == 2);
}

void NewSwornVerify::UpdateListInfos() {
    Bind();
    const TeamProxy::Team* team = MyTeam();
    if (!team) return;
    const NewSwornProxy* model = NewSwornProxy::Current();
    const auto& members = (*team)->Members;
    for (std::size_t i = 0; i < VerifyRoles.size(); ++i) {
        // Cells and members pair by index, so an empty entry clears its own cell without shifting
        // later ones.
        if (i >= members.size() || !members[i]) {
            VerifyRoles[i]->ClearData();
            continue;
        }
        VerifyRoles[i]->SetData(*members[i]);
        VerifyRoles[i]->UpdateReadyState(model && model->GetIsVoteByRoleID(members[i]->RoleID));
    }
}

void NewSwornVerify::UpdateSworn(const NewSwornRef&) {
    Bind();
    const TeamProxy::Team* team = MyTeam();
    if (!team) return;
    TxtTitle->text =
        SwornProxy::NumToCN(static_cast<int>((*team)->Members.size())) + "位少侠，确定共结兄弟姐妹之谊吗？";
    UpdateListInfos();
}
