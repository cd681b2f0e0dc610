/*
 * Draws one player who can be invited and hides the invite button after a tap. A tap first runs
 * the list's handler, then hides the button and marks the cell; drawing clears the mark, so a
 * redrawn cell starts fresh.
 */
#include "features/team/windows/TeamInviteMemberItem.h"

#include "features/team/TeamUiKit.h"
#include "features/team/model/TeamMemberSVO.h"
#include "features/team/model/TeamProxy.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RichText.h"
#include "host/widgets/Selectable.h"
#include "ui/screen/ScreenFor.h"
#include "util/kit/KitLite.h"

void TeamInviteMemberItem::OnBound() {
    BindClick(m_BtnInvite, host::Handle<TeamInviteMemberItem>(this), [](TeamInviteMemberItem& cell) {
        if (cell.OnSelectHandler) cell.OnSelectHandler(&cell);
        cell.m_BtnInvite->GetGameObject().SetActive(false);
        cell.m_Invited = true;
    });
}

void TeamInviteMemberItem::OnRenderer() {
    Bind();
    m_Invited = false;
    const auto member = GetData<TeamMemberSVO>();
    if (!member) return;
    SetTeamSprite(*m_ImgHead, KitLite::GetHeadImgage(member->Clan, member->Gender));
    m_TxtLv->text = KitLite::GetLevelString(member->Lv, false);
    // The level's background is reached as the parent of the level text and gets one of two
    // pictures, chosen by IsLevelOver; without a parent or an image on it the step is skipped.
    if (host::GameObject* background = m_TxtLv->GetGameObject().Parent())
        if (auto* image = background->GetComponent<host::Image>())
            SetTeamSprite(*image,
                          KitLite::GetPicByAtlas(
                              "team_ui", KitLite::IsLevelOver(member->Lv) ? "levelcbg" : "levelcirclebg"));
    // Names of other players are shown as typed, never as markup.
    m_MemberName->SetMarkup(host::Markup::Escape(member->Name));
    KitLite::SetCampIcon(*m_ImgCamp, member->Camp);
    m_TxtMapName->text = member->GetSceneName();
    const TeamProxy* team = TeamProxy::Current();
    // The button needs a group of the row's kind: dataType 0 asks for a team, another value for a
    // raid group, and without a TeamProxy it stays hidden.
    const bool inGroup = team && (member->dataType == 0 ? team->HasMyTeam() : team->HasMyGroup());
    m_BtnInvite->GetGameObject().SetActive(inGroup && !m_Invited);
}
