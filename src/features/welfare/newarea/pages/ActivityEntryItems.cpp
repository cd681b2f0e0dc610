/*
 * Draws one cell of an entry-list page and sends its take request. The base class rebuilds the
 * rewards, title and subtitle on each draw, then picks the cell's lower part by the entry's state.
 * The three subclasses supply that state, the event record, the key to send and the look of an
 * entry not yet reached. States are read by index from lists kept in NewAreaProxy, so these must
 * be computed before the cells are drawn.
 */
#include "features/welfare/newarea/pages/ActivityEntryItems.h"

#include "core/data/StaticDataManager.h"
#include "features/welfare/newarea/ItemDataPo.h"
#include "features/welfare/newarea/NewAreaActivityIds.h"
#include "features/welfare/newarea/NewAreaActivitySVO.h"
#include "features/welfare/newarea/NewAreaProxy.h"
#include "features/welfare/newarea/StartSLabelPo.h"
#include "features/welfare/newarea/pages/EventPageText.h"
#include "host/log/UserLines.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "role/RoleSeams.h"
#include "role/screens/ScreenParts.h"
#include "ui/screen/ScreenFor.h"
#include "ui/view/RowWidget.h"

namespace {

void Size(host::GameObject& object, glm::vec2 size) {
    object.GetOrAddComponent<host::RectTransform>().SetSizeDelta(size);
}

}  // namespace

// txtProgress stays null in functional cells, whose HasProgress is false. OnRenderer still passes
// it to SetShown in states 1 and 2.
void ActivityEntryItem::OnBound() {
    if (HasProgress()) txtProgress = &DeclareWidget<host::Text>("txtProgress");
}

// Walks the pieces without building a list. For "3|7|15" and index 1, the first pass finds the bar
// at 1 and moves on to 2, and the second finds the bar at 3 and returns "7". The last piece runs
// to the end of the text; index 3 finds no further bar and gives an empty text, as does a missing
// row.
std::string ActivityEntryItem::Threshold(std::size_t index) const {
    const StartSLabelPo* row = StaticDataManager::Instance().GetStaticData<StartSLabelPo>(SubtitleRow());
    if (!row) return {};
    std::size_t from = 0;
    for (std::size_t i = 0;; ++i) {
        const std::size_t at = row->par1.find('|', from);
        if (i == index)
            return row->par1.substr(from, at == std::string::npos ? std::string::npos : at - from);
        if (at == std::string::npos) return {};
        from = at + 1;
    }
}

// Reads the entry at the time of the click, so a reused cell sends the entry it shows now. The
// cell isn't changed here; it shows the new state only when the list is drawn again.
void ActivityEntryItem::OnTake() {
    const auto entry = DataIf<ItemDataPo>();
    const NewAreaProxy* model = NewAreaProxy::Current();
    if (!entry || !model) return;
    const NewAreaActivitySVO* record = Record(*model);
    if (!record) return;
    const GetRewardRequestVo request{record->ActivityId, record->Id(),
                                     event_page_text::Number(Key(*entry), "entry key"), 1};
    host::UserLines::Say("new-server events: takes entry " + Key(*entry) + " of event " +
                         std::to_string(request.activityId));
    // Looked up a second time because `model` points to const and SendGetReward isn't a const
    // method.
    if (NewAreaProxy* proxy = NewAreaProxy::Current()) proxy->SendGetReward(request);
}

// Binds here as well as in Start, so the widget pointers are set even if the cell is drawn before
// its Start has run.
void ActivityEntryItem::OnRenderer() {
    Bind();
    const auto entry = DataIf<ItemDataPo>();
    const NewAreaProxy* proxy = NewAreaProxy::Current();
    if (!entry || !proxy) return;
    // Named after its entry, so that a script finds the cell of an entry in the recycled pool.
    GetGameObject().SetName("Entry" + Key(*entry));
    // A reused cell still holds the reward icons of its former entry. They are destroyed at once
    // so that they don't stand beside the new ones; icons already gone are skipped.
    for (const auto& cell : listIcon)
        if (cell) host::Engine::DestroyImmediate(*cell);
    listIcon.clear();
    host::Handle<ActivityEntryItem> self(this);
    BindClick(lingQuBtn, self, &ActivityEntryItem::OnTake);
    for (const ItemAndCount& reward : entry->rewardList) {
        host::GameObject& cell = host::GameObject::Create("ItemCell", iconFather);
        cell.GetTransform().SetLocalScale(glm::vec3(1));
        Size(cell, {55, 55});
        cell.GetOrAddComponent<host::Image>();
        Size(screen_parts::Part<host::Image>(cell, "ItemIcon").GetGameObject(), {55, 55});
        // A reward without an item row is drawn with item id 0.
        RoleSeams::Instance().updateItemCellView(cell, reward.po ? reward.po->id : 0, std::nullopt);
        host::Text& count = screen_parts::Part<host::Text>(cell, "Count");
        count.text = std::to_string(reward.count);
        count.GetGameObject().SetActive(true);
        count.GetGameObject().GetOrAddComponent<host::RectTransform>().SetAnchoredPosition({25, -20});
        if (host::GameObject* bind = cell.FindChild("Bind")) bind->SetActive(false);
        listIcon.emplace_back(&cell);
    }
    titleText->text = entry->singleDes;
    // Comes from the member's fixed row, not from the tab being shown. If that row is missing, the
    // empty text clears what the reused cell showed before.
    const StartSLabelPo* fixed = StaticDataManager::Instance().GetStaticData<StartSLabelPo>(SubtitleRow());
    txtDes->text = fixed ? fixed->getSubDes() : std::string();
    // An index past the kept list reads as 0 and so lands in the default branch. Each branch sets
    // both shown and hidden widgets, because a reused cell may come from any other state.
    switch (State(*proxy, static_cast<std::size_t>(entry->index))) {
        case 2:
            SetShown(txtProgress, false);
            weiDaDao->text = "已领取";
            SetShown(weiDaDao, true);
            SetShown(lingQuBtn, false);
            break;
        case 1:
            SetShown(txtProgress, false);
            SetShown(weiDaDao, false);
            SetShown(lingQuBtn, true);
            break;
        default:
            SetShown(lingQuBtn, false);
            DrawNotReached(*proxy, *entry);
    }
}

std::int32_t ActivityFundItem::State(const NewAreaProxy& proxy, std::size_t index) const {
    return proxy.getActivityFundState(index);
}
// Never null: without a fund record the proxy lends its empty one. The proxy owns the record in
// either case.
const NewAreaActivitySVO* ActivityFundItem::Record(const NewAreaProxy& proxy) const {
    return &proxy.FundActivity();
}
const std::string& ActivityFundItem::Key(const ItemDataPo& entry) const { return entry.par1; }
// Below one login day the fund counts as not active and no progress is shown. Otherwise, with 2
// days, index 1 and thresholds "1|3|7", the line is built from "2" and "3".
void ActivityFundItem::DrawNotReached(const NewAreaProxy& proxy, const ItemDataPo& entry) {
    const std::int32_t days = proxy.getTotalActiveFundLoginInDays();
    if (days < 1) {
        weiDaDao->text = "未激活";
        SetShown(weiDaDao, true);
        SetShown(txtProgress, false);
        return;
    }
    txtProgress->text =
        event_page_text::Progress(std::to_string(days), Threshold(static_cast<std::size_t>(entry.index)));
    SetShown(txtProgress, true);
    SetShown(weiDaDao, false);
}

std::int32_t ActivityConsumeItem::State(const NewAreaProxy& proxy, std::size_t index) const {
    return proxy.getActivityConsumeState(index);
}
// Null while no consumption record is held, in which case OnTake sends nothing.
const NewAreaActivitySVO* ActivityConsumeItem::Record(const NewAreaProxy& proxy) const {
    return proxy.GetActivityByActivityId(ToInt(NewAreaActivityIds::ConsumeFund));
}
const std::string& ActivityConsumeItem::Key(const ItemDataPo& entry) const { return entry.par1; }
// Each cell shows the same total consumption, against the threshold at its own index.
void ActivityConsumeItem::DrawNotReached(const NewAreaProxy& proxy, const ItemDataPo& entry) {
    txtProgress->text = event_page_text::Progress(std::to_string(proxy.getTotalConsume()),
                                                  Threshold(static_cast<std::size_t>(entry.index)));
    SetShown(txtProgress, true);
    SetShown(weiDaDao, false);
}

std::int32_t ActivityFunctionalItem::State(const NewAreaProxy& proxy, std::size_t index) const {
    return proxy.getActivityFunctionalState(index);
}
const NewAreaActivitySVO* ActivityFunctionalItem::Record(const NewAreaProxy& proxy) const {
    return proxy.GetActivityByActivityId(ToInt(NewAreaActivityIds::FunctionalReward));
}
// The key is `par2` here, while fund and consumption entries send `par1`.
const std::string& ActivityFunctionalItem::Key(const ItemDataPo& entry) const { return entry.par2; }
void ActivityFunctionalItem::DrawNotReached(const NewAreaProxy&, const ItemDataPo&) {
    weiDaDao->text = "未达成";
    SetShown(weiDaDao, true);
}
