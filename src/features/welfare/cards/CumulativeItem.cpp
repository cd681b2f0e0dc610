/*
 * Fills one threshold row from a reward record: the yuan and the items come from the static table,
 * the state from the record.
 */
#include "features/welfare/cards/CumulativeItem.h"

#include <string>

#include "core/data/StaticDataManager.h"
#include "features/welfare/cards/FirstChargeRewardPo.h"
#include "features/welfare/cards/FirstRechargeProxy.h"
#include "features/welfare/cards/RewardCells.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/util/Util_ZAD.h"

void CumulativeItem::OnBound() {
    item->SetActive(false);
    host::Handle<CumulativeItem> self(this);
    canReward->onClick.RemoveAllListeners();
    // The id is read at the tap, not captured, so a reused row asks for the reward it shows now; a
    // destroyed row does nothing.
    canReward->onClick.AddListener([self] {
        FirstRechargeProxy* proxy = FirstRechargeProxy::Current();
        if (const CumulativeItem* row = self.Get(); row && proxy) proxy->SendGetReward(row->id_);
    });
}

void CumulativeItem::UpdateItem(const firstRechargeVO& vo) {
    Bind();
    id_ = vo.id;
    const FirstChargeRewardPo* row = StaticDataManager::Instance().GetStaticData<FirstChargeRewardPo>(vo.id);
    rechargeText->SetMarkup(host::Markup::Own(
        "充值满\n" + Util_ZAD::SetStringColor(std::to_string(row ? row->capital : 0), "ffffff") + "元"));
    RewardCells::Fill(*rewardParent, RewardCells::Parse(row ? row->reward : std::string()), item, kCellScale,
                      RewardCells::TipLayer::AboveWindow);
    // The sign of sec picks exactly one of the three marks: -1 not reached, 0 ready to take, 1
    // taken.
    notSuc->SetActive(vo.sec < 0);
    received->SetActive(vo.sec > 0);
    canReward->GetGameObject().SetActive(vo.sec == 0);
}
