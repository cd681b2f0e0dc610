/*
 * Draws the tiers of one event and keeps its countdown running. setData copies the record, makes
 * the rows still lacking, hands each the callback and the copy, then sorts them by state and
 * writes the texts. Update reads the same copy, so the countdown starts once setData has run.
 */
#include "features/welfare/newarea/pages/TotalRechargeGoldView.h"

#include <algorithm>
#include <vector>

#include "features/welfare/newarea/pages/EventPageText.h"
#include "features/welfare/newarea/pages/TotalRechargeTypeGoldItemView.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"

namespace {

constexpr std::string_view kGreen = "#47F675FF";
constexpr int kCountdownFrames = 30;

}  // namespace

void TotalRechargeGoldView::OnBound() { itemTemplate->SetActive(false); }

void TotalRechargeGoldView::setData(const NewAreaActivitySVO& record, const std::string& description) {
    Bind();
    // The rows keep a pointer to this copy, so it must stay in place while they live; a later call
    // assigns into it and the pointers hold.
    data = record;
    const NewAreaActivitySVO& kept = *data;
    if (kept.datas.empty()) return;
    for (std::size_t i = 0; i < kept.datas.size(); ++i) {
        TotalRechargeTypeGoldItemView* row = dicItemView[i].Get();
        if (!row) {
            host::GameObject& made = host::GameObject::Instantiate(*itemTemplate, parent);
            made.SetName("TierItem" + std::to_string(i));
            made.SetActive(true);
            row = &made.GetOrAddComponent<TotalRechargeTypeGoldItemView>();
            dicItemView[i] = row;
        }
        row->actionTakeReward = actionTakeReward;
        row->setData(i, kept);
    }
    // Walking up from the lowest score, each row goes to the top: they end in descending score.
    std::vector<std::size_t> order(kept.datas.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    const auto score = [&kept](std::size_t i) {
        // Example: tier 0 taken, tier 1 below its threshold and tier 2 takeable score 900, 999 and
        // 1098, so from the top they read 2, 1, 0. Within one state the lower position comes
        // first. The 100 steps keep the groups apart for up to 100 tiers; beyond that, scores of
        // different states can meet.
        const std::int32_t state = kept.getState(i);
        return 1000 - static_cast<int>(i) + (state == 1 ? 100 : state == 2 ? -100 : 0);
    };
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return score(a) < score(b); });
    for (std::size_t i : order)
        if (TotalRechargeTypeGoldItemView* row = dicItemView[kept.datas[i].index].Get())
            row->GetGameObject().SetAsFirstSibling();
    txtDes->text = description;
    txtTotal->SetMarkup(
        host::Markup::Own("已累计充值：" + event_page_text::Colored(kGreen, std::to_string(kept.Param0))));
}

void TotalRechargeGoldView::Update() {
    const host::Engine* engine = host::Engine::Current();
    // The text is rewritten on frames whose number divides by 30, such as 60 and 90, not on each
    // one.
    if (!data || !txtLeftTime || !engine || engine->Time().frameCount % kCountdownFrames != 0) return;
    txtLeftTime->SetMarkup(host::Markup::Own(
        "活动剩余时间：" + event_page_text::Colored(kGreen, data->GetActivityLastTime(""))));
}
