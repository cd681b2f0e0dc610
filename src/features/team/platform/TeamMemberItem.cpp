/*
 * Draws one place of the player's team and opens the operation menu for the member in it. SetMode
 * chooses between the empty and the full look, while SetData fills in the member, so a full place
 * needs both calls. The portrait is a rendered model or a flat picture, depending on a flag of the
 * team model that is read at each fill. Clicks use the mode and the member stored by those two
 * calls.
 */
#include "features/team/platform/TeamMemberItem.h"

#include <optional>
#include <string>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/constants/Vars.h"
#include "core/data/StaticDataManager.h"
#include "core/records/CareerPo.h"
#include "features/team/model/TeamProxy.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/RichText.h"
#include "host/widgets/Selectable.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/previewbuilders/PreviewBuilders.h"
#include "ui/screen/ScreenFor.h"
#include "ui/view/RowWidget.h"
#include "util/kit/KitLite.h"

using N = NotificationConstant;

namespace {

// TeamInviteMemberPanel::Plat Team.
constexpr std::int32_t kInviteTeam = 0;

}  // namespace

void TeamMemberItem::OnBound() {
    // The model image takes its size when a model is rendered into it.
    if (auto* rect = m_RawImgHead->GetGameObject().GetComponent<host::RectTransform>())
        rect->SetSizeDelta({0, 0});
    PointerClickListener::Bind(host::Handle<host::Button>(m_MemberInvite), nullptr,
                               [] { NotifyFacade(N::OPEN_TEAMINVITEMEMBERPANEL, kInviteTeam); });
    host::Handle<TeamMemberItem> self(this);
    BindClick(m_GoImgBg, self, &TeamMemberItem::OnMemberClick);
}

// Switches the two roots and records the mode for OnMemberClick; the member's data is left as it
// is.
void TeamMemberItem::SetMode(Mode mode) {
    Bind();
    m_CurrentMode = mode;
    SetShown(m_GoOpen, mode == Full);
    SetShown(m_GoNull, mode == Empty);
}

// Three cases: Model -1 gives none, Model 0 takes defaultModel from the career row of the clan, or
// 0 without such a row, and anything else is used as it stands. Model 37 gives 37.
std::optional<std::int32_t> TeamMemberItem::ModelOf(const TeamMemberSVO& vo) {
    if (vo.Model == -1) return std::nullopt;
    if (vo.Model != 0) return vo.Model;
    const CareerPo* career = StaticDataManager::Instance().GetStaticData<CareerPo>(vo.Clan);
    return career ? career->defaultModel : 0;
}

void TeamMemberItem::SetData(const std::shared_ptr<TeamMemberSVO>& vo) {
    Bind();
    m_Data = vo;
    // Without a member the widgets keep their old contents; hiding them is left to SetMode.
    if (!vo) return;
    KitLite::SetShortText(*m_MemberName, host::RichText::Escape(vo->Name), kNameWidth);
    m_MemberLv->text = KitLite::GetLevelString(vo->Lv, true) + "级";
    m_MemberCamp->text = vo->SchoolID == 0 ? std::string() : Vars::GetSchoolName(vo->SchoolID);
    KitLite::SetCampIcon(*m_ImgCamp, vo->Camp);
    m_TeamProxy = TeamProxy::Current();
    // The two portrait widgets exclude each other, so each branch shows one and hides the other.
    if (m_TeamProxy && m_TeamProxy->IsShowModelEnable) {
        SetShown(m_ImgHead, false);
        SetShown(m_RawImgHead, true);
        // Until the looks arrive the place keeps what it showed; the preview kit keeps the model
        // until the platform closes.
        if (const std::optional<std::int32_t> model = ModelOf(*vo)) {
            PreviewBuilders::SetRoleRTWithDressAndWeapon(*model, vo->DressID, vo->Weapon, vo->Wing, vo->Clan,
                                                         vo->Gender, {kModelSize, kModelSize}, nullptr,
                                                         nullptr, *m_RawImgHead);
            m_RawImgHead->GetTransform().SetLocalScale({0.9F, 0.9F, 1});
        }
    } else {
        SetShown(m_ImgHead, true);
        m_ImgHead->sprite = KitLite::GetRoleBodyImage(vo->Clan, vo->Gender).value_or(host::Sprite{});
        m_ImgHead->SetNativeSize();
        SetShown(m_RawImgHead, false);
    }
    SetShown(m_GoImgLeader, vo->IsCaptain);
    SetShown(m_GoImgLineOff, !vo->IsOnLine);
    // The away mark needs both flags: a member who is away but is not the captain gets no mark.
    SetShown(m_GoBusy, vo->IsLeave && vo->IsCaptain);
}

void TeamMemberItem::OnMemberClick() {
    // Mode and data come from separate calls, so a place switched to Empty may still hold its last
    // member.
    if (m_CurrentMode != Full || !m_Data) return;
    TeamProxy* team = TeamProxy::Current();
    if (!team || !team->HasMyTeam()) return;
    for (const TeamSVO::Member& member : team->GetMyTeam()->Members)
        if (member && member->IsSelf && member->RoleID == m_Data->RoleID) return;
    NotifyFacade(N::ROLE_OPERATION_VIEW_SHOW, m_Data->RoleID, std::string("team"));
}

void TeamMemberItem::OnDestroy() {
    // The pointer is still null if the cell is destroyed before it was ever bound.
    if (m_RawImgHead) m_RawImgHead->texture.clear();
}
