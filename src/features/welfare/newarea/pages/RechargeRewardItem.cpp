/*
 * Fills the cell of one reward tier and sends its take request. Binding finds the numbered reward
 * cells and wires the button. Each update then stores the tier's request and sets the labels,
 * button and done mark from the counters, in one of two layouts chosen by the activity id. A tap
 * sends whatever request the last update stored.
 */
#include "features/welfare/newarea/pages/RechargeRewardItem.h"

#include <optional>
#include <string>

#include "base/text/TextFormat.h"
#include "features/welfare/newarea/ItemDataPo.h"
#include "features/welfare/newarea/NewAreaActivitySVO.h"
#include "features/welfare/newarea/NewAreaProxy.h"
#include "features/welfare/newarea/StartSLabelPo.h"
#include "features/welfare/newarea/pages/EventPageText.h"
#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "role/RoleSeams.h"
#include "role/screens/ScreenParts.h"
#include "ui/screen/ScreenFor.h"

void RechargeRewardItem::OnBound() {
    host::GameObject& root = GetGameObject();
    // Indexes 0 to 3 find ItemCell1 to ItemCell4.
    for (std::size_t k = 0; k < kCells; ++k)
        RewardList[k] = &PartObject(root, "RewardList/ItemCell" + std::to_string(k + 1));
    host::Handle<RechargeRewardItem> self(this);
    BindClick(GetRewardBtn, self, &RechargeRewardItem::OnTake);
}

void RechargeRewardItem::OnTake() {
    // Tested here as well, so a direct call on a disabled button sends nothing.
    if (!GetRewardBtn || !GetRewardBtn->interactable) return;
    host::UserLines::Say("new-server events: takes tier " + std::to_string(requestVo.type) + " of event " +
                         std::to_string(requestVo.activityId));
    if (NewAreaProxy* proxy = NewAreaProxy::Current()) proxy->SendGetReward(requestVo);
}

void RechargeRewardItem::UpdateRechargeRewardItem(const ItemDataPo& tier, const ItemDataVo& counters,
                                                  const StartSLabelPo& row,
                                                  const NewAreaActivitySVO& record) {
    Bind();
    requestVo = {row.activityId, row.id, event_page_text::Number(tier.par1, "tier"), 1};
    // A cell may have shown another tier before, so the parts that the branches below change only
    // in some cases are first reset.
    Completed->SetActive(false);
    GetRewardBtn->GetGameObject().SetActive(true);
    RewardCount->GetGameObject().SetActive(true);
    Des->text = row.getSubDes();
    Info->SetMarkup(
        host::Markup::Own(TextFormat::FormatPositional(row.singleDes, {event_page_text::Green(tier.par1)})));
    const std::int32_t taken = event_page_text::Number(counters.par1, "times taken");
    const std::int32_t earned = event_page_text::Number(counters.par2, "times reached");
    // For these two events, none earned shows the progress without a button, 1 earned and 0 taken
    // shows the button, and 1 earned and 1 taken shows the done mark.
    if (row.activityId == 1 || row.activityId == 2) {
        GetRewardBtn->interactable = true;
        Count->text = event_page_text::Progress(std::to_string(record.Param0), tier.par1);
        RewardCount->GetGameObject().SetActive(false);
        if (earned == 0) {
            GetRewardBtn->GetGameObject().SetActive(false);
            Count->GetGameObject().SetActive(true);
        } else {
            Count->GetGameObject().SetActive(false);
            const bool open = taken < earned;
            GetRewardBtn->GetGameObject().SetActive(open);
            Completed->SetActive(!open);
            if (!open) CompletedText->text = "已领取";
        }
    } else {
        Count->GetGameObject().SetActive(false);
        RewardCount->SetMarkup(host::Markup::Own("领取次数(" + event_page_text::Green(std::to_string(taken)) +
                                                 "/" + tier.par2 + ")"));
        // With 3 takes allowed, 3 taken shows the done mark. At 1 taken the button stays visible,
        // enabled if 2 are earned and disabled if only 1 is.
        if (event_page_text::Number(tier.par2, "times allowed") == taken) {
            RewardCount->GetGameObject().SetActive(false);
            GetRewardBtn->GetGameObject().SetActive(false);
            Completed->SetActive(true);
            CompletedText->text = "已完成";
        } else {
            GetRewardBtn->GetGameObject().SetActive(true);
            GetRewardBtn->interactable = taken < earned;
        }
    }
    // A tier with 2 rewards fills the first two cells and hides the rest; rewards beyond the
    // fourth are not drawn. A reward without an item row is passed on as id 0.
    for (std::size_t k = 0; k < kCells; ++k) {
        host::GameObject& cell = *RewardList[k];
        const bool shown = k < tier.rewardList.size();
        cell.SetActive(shown);
        if (!shown) continue;
        const ItemAndCount& reward = tier.rewardList[k];
        RoleSeams::Instance().updateItemCellView(cell, reward.po ? reward.po->id : 0, reward.count);
    }
}
