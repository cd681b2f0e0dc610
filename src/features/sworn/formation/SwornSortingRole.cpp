/*
 * Draws one place in the seniority row, either as a placeholder or with its member. SetData keeps
 * the member in both cases, so a click handler can still read it and decide by Selected.
 */
#include "features/sworn/formation/SwornSortingRole.h"

#include <string>

#include "base/text/LocalizationText.h"
#include "features/sworn/model/NewSwornProxy.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RichText.h"
#include "host/widgets/Selectable.h"
#include "ui/screen/ScreenFor.h"
#include "util/kit/KitLite.h"

void SwornSortingRole::OnBound() {
    BindButton(m_BtnHead, host::Handle<SwornSortingRole>(this), [](SwornSortingRole& slot) {
        if (slot.OnClick) slot.OnClick(slot);
    });
}

void SwornSortingRole::SetData(const SwornMemberSVO& member, int index) {
    Bind();
    GetGameObject().SetActive(true);
    m_Data = member;
    if (!member.Selected) {
        m_ImgHead->GetGameObject().SetActive(false);
        m_TxtName->text.clear();
        m_TxtLv->text.clear();
        // The key counts from 1 while index counts from 0: index 0 asks for JYINDEX_1.
        m_TxtSort->SetMarkup(
            host::Markup::Own(LocalizationText::GetText("JYINDEX_" + std::to_string(index + 1))));
        return;
    }
    m_ImgHead->GetGameObject().SetActive(true);
    m_ImgHead->sprite = KitLite::GetHeadImgage(member.Clan, member.Gender).value_or(host::Sprite{});
    // A member without a name shows no level either.
    m_TxtLv->text = member.Name.empty() ? std::string() : std::to_string(member.Lv);
    m_TxtName->SetMarkup(host::Markup::Escape(member.Name));
    const NewSwornProxy* model = NewSwornProxy::Current();
    // The player's own row says so instead of showing a title; without a model the other rows stay
    // blank here.
    m_TxtSort->text = member.IsSelf ? "本人"
                      : model       ? model->GetSwornNameTitle(index, member.Clan)
                                    : std::string();
}

void SwornSortingRole::ClearData() {
    m_Data.reset();
    GetGameObject().SetActive(false);
}
