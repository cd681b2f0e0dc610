/*
 * Fills one applicant row from its GangMemberVO and reports clicks on it to the list's select
 * handler.
 */
#include "features/guild/list/GangApplicationInfo.h"

#include <string>

#include "features/guild/model/GangMemberVO.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RichText.h"
#include "host/widgets/Selectable.h"
#include "ui/screen/ScreenFor.h"
#include "util/kit/KitLite.h"

void GangApplicationInfo::OnBound() {
    // The click goes through a handle rather than a raw this, as the row may be gone by then.
    BindClick(btn_onClick, host::Handle<GangApplicationInfo>(this), [](GangApplicationInfo& cell) {
        if (cell.OnSelectHandler) cell.OnSelectHandler(&cell);
    });
}

void GangApplicationInfo::OnRenderer() {
    Bind();
    const std::shared_ptr<GangMemberVO> member = DataIf<GangMemberVO>();
    // Without member data the row keeps what it showed before.
    if (!member) return;
    // Another player chose the name: it must not carry markup into the list.
    txt_name->SetMarkup(host::Markup::Escape(member->name));
    txt_level->text = std::to_string(member->level);
    txt_job->text = KitLite::GetCareer(member->clan);
    txt_fightNum->text = std::to_string(member->power);
    // Set both ways, so a row given another member loses the earlier mark.
    img_selected->GetGameObject().SetActive(member->isSelected);
}
