/*
 * Draws one candidate cell and passes clicks on its head to OnClick. SetData keeps a copy of the
 * member for the click handler to read back; ClearData drops it and hides the cell.
 */
#include "features/sworn/formation/SwornPreSortRole.h"

#include <string>

#include "host/widgets/Graphic.h"
#include "host/widgets/RichText.h"
#include "host/widgets/Selectable.h"
#include "ui/screen/ScreenFor.h"
#include "util/kit/KitLite.h"

void SwornPreSortRole::OnBound() {
    BindButton(BtnHead, host::Handle<SwornPreSortRole>(this), [](SwornPreSortRole& slot) {
        if (slot.OnClick) slot.OnClick(slot);
    });
}

void SwornPreSortRole::SetData(const SwornMemberSVO& member) {
    Bind();
    m_Data = member;
    GetGameObject().SetActive(true);
    // Without a matching head picture the cell gets an empty sprite.
    ImgHead->sprite = KitLite::GetHeadImgage(member.Clan, member.Gender).value_or(host::Sprite{});
    TxtLv->text = std::to_string(member.Lv);
    TxtName->SetMarkup(host::Markup::Escape(member.Name));
    GoGou->SetActive(member.Selected);
}

void SwornPreSortRole::ClearData() {
    m_Data.reset();
    GetGameObject().SetActive(false);
}
