/*
 * Fills, empties and marks one slot of the vote panel. SetData passes the member to
 * SetSortingData, which copies it and shows the object; ClearData drops the copy and hides the
 * object. The ready mark is switched apart from both, so a slot given another member keeps its
 * mark until UpdateReadyState runs.
 */
#include "features/sworn/formation/SwornVerifyRole.h"

#include <string>

#include "host/widgets/Graphic.h"
#include "host/widgets/RichText.h"
#include "host/widgets/Selectable.h"
#include "ui/screen/ScreenFor.h"
#include "util/kit/KitLite.h"

void SwornVerifyRole::OnBound() {
    BindButton(m_BtnHead, host::Handle<SwornVerifyRole>(this), [](SwornVerifyRole& slot) {
        if (slot.OnClick) slot.OnClick(slot);
    });
    UpdateReadyState(false);
}

void SwornVerifyRole::SetSortingData(const TeamMemberSVO& member) {
    Bind();
    m_Data = std::make_shared<TeamMemberSVO>(member);
    GetGameObject().SetActive(true);
    // A lookup without a result sets an empty sprite, so the previous member's head does not stay.
    m_ImgHead->sprite = KitLite::GetHeadImgage(member.Clan, member.Gender).value_or(host::Sprite{});
    m_TxtLv->text = std::to_string(member.Lv);
    m_TxtName->SetMarkup(host::Markup::Escape(member.Name));
}

void SwornVerifyRole::SetData(const TeamMemberSVO& member) { SetSortingData(member); }

void SwornVerifyRole::ClearData() {
    m_Data.reset();
    GetGameObject().SetActive(false);
}

void SwornVerifyRole::UpdateReadyState(bool vote) {
    Bind();
    m_GoReady->SetActive(vote);
    m_GoWaiting->SetActive(!vote);
}
