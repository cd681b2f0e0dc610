#include "features/team/windows/TeamApplyItem.h"

#include <string>

#include "core/constants/Vars.h"
#include "features/team/TeamUiKit.h"
#include "features/team/model/TeamMemberSVO.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RichText.h"
#include "host/widgets/Selectable.h"
#include "ui/screen/ScreenFor.h"
#include "util/kit/KitLite.h"

void TeamApplyItem::OnBound() {
    // The cell outlives neither its button nor its list, so the tap may reach it directly.
    BindClick(m_BtnAccept, host::Handle<TeamApplyItem>(this), [](TeamApplyItem& cell) {
        if (cell.OnSelectHandler) cell.OnSelectHandler(&cell);
    });
}

void TeamApplyItem::OnRenderer() {
    Bind();
    const auto member = GetData<TeamMemberSVO>();
    if (!member) return;
    m_TxtLv->text = std::to_string(member->Lv);
    // Another player chose the name: it must not carry markup into the list.
    m_TxtName->SetMarkup(host::Markup::Escape(member->Name));
    SetTeamSprite(*m_ImgHead, KitLite::GetHeadImgage(member->Clan, member->Gender));
    m_TxtSceneName->text = member->Lv >= kSchoolLevel ? Vars::GetSchoolName(member->SchoolID) : std::string();
    KitLite::SetCampIcon(*m_ImgCamp, member->Camp);
}
