#include "features/soulstone/suits/SuitSquareBtn.h"

#include "features/soulstone/model/SoulStoneRecords.h"
#include "host/scene/GameObject.h"
#include "role/screens/ScreenParts.h"
#include "ui/pointer/PointerClickListener.h"

void SuitSquareBtn::OnBound() {
    host::Handle<SuitSquareBtn> self(this);
    PointerClickListener::Bind(host::Handle<host::Button>(SuitBtn), nullptr, [self] {
        if (SuitSquareBtn* button = self.Get()) button->OnClick();
    });
}

void SuitSquareBtn::UpdateSuitBtn(const SoulStoneSuitAffixVO& vo) {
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
    if (SuitBtnCallBack) SuitBtnCallBack(SuitId);
}
