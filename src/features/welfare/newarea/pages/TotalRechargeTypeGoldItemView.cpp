/*
 * Draws one tier row and handles the tap on its button. The page calls setData with the tier's
 * position and its own record; the row keeps both, draws the rewards the first time, and redraws
 * the texts and the button's look from the tier's state. OnTake asks the same record for the state
 * again and either shows a tip or passes the position to the page's callback.
 */
#include "features/welfare/newarea/pages/TotalRechargeTypeGoldItemView.h"

#include <string>
#include <string_view>
#include <vector>

#include "features/welfare/newarea/ItemDataPo.h"
#include "features/welfare/newarea/NewAreaActivitySVO.h"
#include "features/welfare/newarea/StartSLabelPo.h"
#include "features/welfare/newarea/pages/EventPageText.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "role/RoleSeams.h"
#include "role/screens/ScreenParts.h"
#include "ui/screen/ScreenFor.h"
#include "ui/tips/PopTips.h"
#include "util/kit/KitLite.h"

namespace {

constexpr std::string_view kTypeItemGreen = "#47F675FF";
constexpr std::string_view kGrey = "#8D99C3FF";

// Splits par1 at the bars and keeps empty pieces, so that each piece stays at its tier's position:
// "100||500" gives "100", an empty text and "500". A null row or an empty par1 gives no pieces at
// all.
std::vector<std::string> Thresholds(const StartSLabelPo* row) {
    std::vector<std::string> parts;
    if (!row || row->par1.empty()) return parts;
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = row->par1.find('|', from);
        parts.push_back(row->par1.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) return parts;
        from = at + 1;
    }
}

void Size(host::GameObject& object, glm::vec2 size) {
    object.GetOrAddComponent<host::RectTransform>().SetSizeDelta(size);
}

}  // namespace

void TotalRechargeTypeGoldItemView::OnBound() {
    host::Handle<TotalRechargeTypeGoldItemView> self(this);
    BindClick(btnTakeReward, self, &TotalRechargeTypeGoldItemView::OnTake);
}

// The state is read at the tap, not remembered from the drawing. State 2 (taken) and state 0
// (threshold not reached) end in a tip; other values go on to the callback. Before the first
// setData there is no record and the tap does nothing.
void TotalRechargeTypeGoldItemView::OnTake() {
    if (!totalData || !actionTakeReward) return;
    switch (totalData->getState(itemIndex)) {
        case 2:
            PopTips::ShowPopTips("奖励已经领取");
            return;
        case 0:
            PopTips::ShowPopTips("累计充值未达成");
            return;
        default:
            actionTakeReward(itemIndex);
    }
}

void TotalRechargeTypeGoldItemView::setData(std::size_t index, const NewAreaActivitySVO& record) {
    Bind();
    itemIndex = index;
    // A pointer, not a copy: the record passed in must outlive the row's use of it.
    totalData = &record;
    // The tier's rewards are drawn once, into an empty container.
    if (parent->ChildCount() == 0 && index < record.datas.size()) {
        for (const ItemAndCount& reward : record.datas[index].rewardList) {
            host::GameObject& cell = host::GameObject::Create("ItemCell", parent);
            cell.GetTransform().SetLocalScale(glm::vec3(1));
            Size(cell, {55, 55});
            cell.GetOrAddComponent<host::Image>();
            Size(screen_parts::Part<host::Image>(cell, "ItemIcon").GetGameObject(), {55, 55});
            // A reward without a po is drawn with id 0.
            RoleSeams::Instance().updateItemCellView(cell, reward.po ? reward.po->id : 0, 0);
            host::Text& count = screen_parts::Part<host::Text>(cell, "Count");
            count.text = std::to_string(reward.count);
            count.GetGameObject().SetActive(true);
            count.GetGameObject().GetOrAddComponent<host::RectTransform>().SetAnchoredPosition({22, -18});
            if (host::GameObject* bind = cell.FindChild("Bind")) bind->SetActive(false);
        }
    }
    const std::vector<std::string> thresholds = Thresholds(record.GetPo());
    // Being inside this branch also proves that GetPo is not null, since a null row gives no
    // thresholds; the calls below rely on it. With 300 recharged and a threshold of 500 the
    // progress reads "300/500".
    if (index < thresholds.size()) {
        const std::string& threshold = thresholds[index];
        txtProgress->SetMarkup(
            host::Markup::Own(event_page_text::Colored(kTypeItemGreen, std::to_string(record.Param0)) + "/" +
                              event_page_text::Colored(kGrey, threshold)));
        txtAddition->text = record.GetPo()->getSubDes();
        txtDes->SetMarkup(host::Markup::Own("活动期间，累计充值" +
                                            event_page_text::Colored(kTypeItemGreen, threshold) + "元宝"));
    }
    // State 0 shows the progress and hides the button's text, under a grey button. State 1 shows
    // the take text in full colour, and state 2 the taken text on grey. Progress and button text
    // are therefore not both visible.
    const std::int32_t state = record.getState(index);
    txtState->text = state == 2 ? "已领取" : state == 1 ? "领取奖励" : "未完成";
    txtState->GetGameObject().SetActive(state != 0);
    txtProgress->GetGameObject().SetActive(state == 0);
    KitLite::SetImageGray(btnTakeReward->GetGameObject().GetOrAddComponent<host::Image>(), state != 1);
}
