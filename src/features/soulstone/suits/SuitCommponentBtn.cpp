/*
 * Draws one suit button in either of two looks, chosen by the type passed to UpdateSuitCommponent,
 * and reports taps through a callback with the suit's id. Binding prepares the star holders that
 * the stage look later lights.
 */
#include "features/soulstone/suits/SuitCommponentBtn.h"

#include <algorithm>
#include <string>
#include <vector>

#include "features/soulstone/model/SoulStoneProxy.h"
#include "host/scene/GameObject.h"
#include "role/screens/ScreenParts.h"
#include "ui/screen/ScreenFor.h"

void SuitCommponentBtn::OnBound() {
    for (std::size_t k = 0; k < StarList.size(); ++k) {
        StarList[k] = &PartObject(GetGameObject(), "StarD" + std::to_string(k + 1));
        // A holder that already has a child keeps it, so no second star is stacked on top.
        if (StarList[k]->ChildCount() == 0) CellObject(*StarList[k], "Star");
    }
    soulStoneProxy = SoulStoneProxy::Current();
    host::Handle<SuitCommponentBtn> self(this);
    BindClick(ChooseBtn, self, &SuitCommponentBtn::OnClick);
}

// Gives null for a place out of range, an unbound holder or one without a star, so callers can
// simply test the result.
host::GameObject* SuitCommponentBtn::LitStar(std::size_t k) const {
    if (k >= StarList.size() || !StarList[k] || StarList[k]->ChildCount() == 0) return nullptr;
    return &StarList[k]->GetChild(0);
}

void SuitCommponentBtn::UpdateSuitCommponent(const SoulStoneSuitAffixVO& vo, int type) {
    // An owner may fill the button before Start has run, so the widgets are bound here first.
    Bind();
    soulStoneProxy = SoulStoneProxy::Current();
    AffixVo = vo;
    SuitId = vo.Id;
    Rank = vo.Rank;
    Icon->sprite = screen_parts::Sprite("icon", vo.SuitIcon);
    Name->text = vo.SuitName;
    if (type == kCodexLook) {
        Lock->SetActive(!vo.UnLockSuit);
        std::vector<std::int32_t> advised;
        if (soulStoneProxy) advised = soulStoneProxy->getAdviseSoulStoneSuid();
        Recommend->SetActive(std::find(advised.begin(), advised.end(), SuitId) != advised.end());
        SuitNum->GetGameObject().SetActive(true);
        SuitNum->text = std::to_string(vo.HaveSuitPartCount) + "/" + std::to_string(vo.SuitCount);
        // The same button can change looks, so each branch also switches off what the other one
        // shows.
        for (host::GameObject* star : StarList) star->SetActive(false);
        return;
    }
    Lock->SetActive(false);
    SuitNum->GetGameObject().SetActive(false);
    Recommend->SetActive(false);
    const std::int32_t stage = soulStoneProxy ? soulStoneProxy->getSoulStoneSuitStageLvBySuitID(SuitId) : 0;
    for (std::size_t k = 0; k < StarList.size(); ++k) {
        StarList[k]->SetActive(true);
        // Places count from 0, so stage 2 lights stars 0 and 1 and leaves star 2 dark.
        if (host::GameObject* lit = LitStar(k)) lit->SetActive(static_cast<std::int32_t>(k) < stage);
    }
}

void SuitCommponentBtn::UpdateSelect(bool select) {
    Bind();
    Select->SetActive(select);
}

void SuitCommponentBtn::OnClick() {
    // Without a callback set, a tap does nothing.
    if (ChooseBtnCallBack) ChooseBtnCallBack(SuitId);
}
