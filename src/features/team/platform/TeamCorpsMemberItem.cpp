/*
 * Fills one place of the raid-group page and answers its clicks. SetData keeps the member it is
 * given and shows either the open part with that member's details or the empty part with the
 * invite button. A click on the portrait reads the kept member back, compares it with the current
 * group and asks for the operation menu by notification.
 */
#include "features/team/platform/TeamCorpsMemberItem.h"

#include <string>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/constants/Vars.h"
#include "features/team/model/TeamProxy.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RichText.h"
#include "host/widgets/Selectable.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenFor.h"
#include "ui/view/RowWidget.h"
#include "util/kit/KitLite.h"

using N = NotificationConstant;

namespace {

// TeamInviteMemberPanel::Plat Group.
constexpr std::int32_t kInviteGroup = 1;

}  // namespace

void TeamCorpsMemberItem::OnBound() {
    PointerClickListener::Bind(host::Handle<host::Button>(m_BtnInvite), nullptr,
                               [] { NotifyFacade(N::OPEN_TEAMINVITEMEMBERPANEL, kInviteGroup); });
    host::Handle<TeamCorpsMemberItem> self(this);
    BindClick(m_ImgHead, self, &TeamCorpsMemberItem::OnMemberClick);
}

void TeamCorpsMemberItem::SetData(const std::shared_ptr<TeamMemberSVO>& svo) {
    // Binding first makes the widget pointers usable even when data comes before Awake.
    Bind();
    m_MemberVO = svo;
    SetShown(m_GoOpen, svo != nullptr);
    SetShown(m_GoNull, svo == nullptr);
    // An empty place stops here; the texts of its last member stay in the hidden open part until
    // the next member overwrites them.
    if (!svo) return;
    m_TxtName->SetMarkup(host::Markup::Escape(svo->Name));
    m_TxtLV->text = KitLite::GetLevelString(svo->Lv, false);
    m_TxtSchool->text = svo->SchoolID == 0 ? std::string() : Vars::GetSchoolName(svo->SchoolID);
    // A badge picture that is not found becomes an empty sprite, so a reused place does not keep
    // the badge of its last member.
    m_LvBg->sprite =
        KitLite::GetPicByAtlas("team_ui", KitLite::IsLevelOver(svo->Lv) ? "levelcbg" : "levelcirclebg")
            .value_or(host::Sprite{});
    m_LvBg->SetNativeSize();
    KitLite::SetCampIcon(*m_ImgCamp, svo->Camp);
    if (auto* head = m_ImgHead->GetGameObject().GetComponent<host::Image>())
        head->sprite = KitLite::GetHeadImgage(svo->Clan, svo->Gender).value_or(host::Sprite{});
    SetShown(m_GoImgLeader, svo->IsCaptain);
    SetShown(m_GoImgLineOff, !svo->IsOnLine);
}

void TeamCorpsMemberItem::OnMemberClick() {
    if (!m_MemberVO) return;
    TeamProxy* team = TeamProxy::Current();
    if (!team || !team->HasMyGroup()) return;
    // The player's own place opens no menu. A member no longer found in the group still gets one.
    const TeamSVO::Member self = team->GetMyGroup()->GetMember(m_MemberVO->RoleID);
    if (self && self->IsSelf) return;
    NotifyFacade(N::ROLE_OPERATION_VIEW_SHOW, m_MemberVO->RoleID, std::string("group"));
}
