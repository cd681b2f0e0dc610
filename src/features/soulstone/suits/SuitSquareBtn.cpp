/*
 * Fills the button from a suit record and passes the stored suit id to the owner's callback on a
 * tap.
 */
#include "features/soulstone/suits/SuitSquareBtn.h"

#include "features/soulstone/model/SoulStoneRecords.h"
#include "host/scene/GameObject.h"
#include "role/screens/ScreenParts.h"
#include "ui/screen/ScreenFor.h"

void SuitSquareBtn::OnBound() {
    host::Handle<SuitSquareBtn> self(this);
    BindClick(SuitBtn, self, &SuitSquareBtn::OnClick);
}

void SuitSquareBtn::UpdateSuitBtn(const SoulStoneSuitAffixVO& vo) {
    // Binding first lets an owner fill the button before Start.
    Bind();
    Rank = vo.Rank;
    SuitId = vo.Id;
    Icon->sprite = screen_parts::Sprite("icon", vo.SuitIcon);
    Name->text = vo.SuitName;
}

void SuitSquareBtn::UpdateSelect(bool select) {
    Bind();
    Select->SetActive(select);
}

void SuitSquareBtn::OnClick() {
    // A tap is ignored while no callback is set.
    if (SuitBtnCallBack) SuitBtnCallBack(SuitId);
}
