/*
 * Runs the seven-day ranking panel from opening to closing. Opening prepares the lists, builds one
 * tab per day of the table and selects the first, which sends the request for that day. The reply
 * notification leads to ShowDay, which fills the player list, the first player's model and the
 * player's own line, and installs the countdown the panel then runs. CurrentDay and the tabs'
 * IsSelect flags must agree, as replies are checked against both. Callbacks reach the mediator
 * through a weak pointer, so they do nothing once it is gone.
 */
#include "features/welfare/sevenrank/SevenRankMediator.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "base/text/LocalizationText.h"
#include "base/time/DateTime.h"
#include "core/clock/GameApp.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "features/welfare/newarea/NewAreaProxy.h"
#include "features/welfare/newarea/Rank7SVO.h"
#include "features/welfare/sevenrank/SevenDayTopPo.h"
#include "features/welfare/sevenrank/SevenDayTopRows.h"
#include "features/welfare/sevenrank/SevenRankContentItem.h"
#include "features/welfare/sevenrank/SevenRankMenuData.h"
#include "features/welfare/sevenrank/SevenRankMenuItem.h"
#include "features/welfare/sevenrank/SevenRankPanel.h"
#include "features/welfare/sevenrank/SevenRankText.h"
#include "host/log/UserLines.h"
#include "host/mvc/Notification.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RichText.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/Template.h"
#include "role/ExpAddMessage.h"
#include "role/screens/ScreenParts.h"
#include "ui/list/DynamicInfinityListRenderer.h"
#include "ui/list/ListRecord.h"
#include "ui/previewbuilders/PreviewBuilders.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/RowWidget.h"
#include "ui/view/UIViewLoader.h"
#include "util/kit/KitLite.h"

namespace {

using N = NotificationConstant;

constexpr std::int32_t kDaysHoursMinutes = 1 | 2 | 4;
constexpr std::int32_t kNoModel = -1;
constexpr float kScrollSeconds = 0.5f;

// Registers the cell type under its kType name with a function that adds the component to a given
// object; the JSON argument is ignored.
template <class Cell>
void RegisterCell() {
    host::Template::RegisterComponent(
        Cell::kType, [](host::GameObject& object, const nlohmann::json&) { object.AddComponent<Cell>(); });
}

std::int32_t ServerDays() { return Message::ExpAddMessage::ServerDays; }

}  // namespace

SevenRankMediator::SevenRankMediator()
    : TableMediator(NAME), self_(std::make_shared<SevenRankMediator*>(this)) {
    UIViewLoader::RegisterView<SevenRankPanel>(SevenRankPanel::kAssetName);
    RegisterCell<SevenRankMenuItem>();
    RegisterCell<SevenRankContentItem>();
}

// A callback that still manages to lock the shared pointer finds null here, which is why the
// callbacks test both the lock and the pointer inside it.
SevenRankMediator::~SevenRankMediator() { *self_ = nullptr; }

host::InterestTable<SevenRankMediator> SevenRankMediator::Interests() {
    using M = SevenRankMediator;
    return {
        {N::OPEN_SEVENRANK, &M::OnOpen},
        {N::CLOSE_SEVENRANK, &M::Close},
        {N::OnUpdate7RankInfo, &M::OnRankInfo},
        {N::SERVER_DAY_UPDATE, &M::OnServerDay},
    };
}

void SevenRankMediator::OnOpen() {
    OpenScreenFor<SevenRankPanel>(self_, SevenRankPanel::kPath, {CanvasLayerOption::Game, true, true, false},
                                  &SevenRankMediator::Ready);
}

// The order matters: the parts are bound before the buttons and lists are used, and the stored
// rankings are cleared before BuildTabs, whose selection already asks for fresh data.
void SevenRankMediator::Ready(SevenRankPanel& panel) {
    panel_ = &panel;
    panel.BindParts();
    std::weak_ptr<SevenRankMediator*> self = self_;
    BindClick(panel.m_BtnClose, self, &SevenRankMediator::Close);
    // CurrentDay is read at the click, so the button claims for the day chosen then, not the one
    // current when it was bound.
    BindClick(panel.m_BtnReward, self, [](SevenRankMediator& m) {
        if (NewAreaProxy* proxy = NewAreaProxy::Current()) proxy->Request7RankReward(m.CurrentDay);
    });
    panel.m_MenuDl->InitRendererList(
        [self](DynamicInfinityItem* item) {
            const auto m = self.lock();
            const auto tab = item ? item->DataIf<SevenRankMenuData>() : nullptr;
            if (m && *m && tab) (*m)->Select(tab->Day);
        },
        nullptr);
    panel.m_ContentDl->InitRendererList(nullptr, nullptr);
    if (NewAreaProxy* proxy = NewAreaProxy::Current()) proxy->ClearRankData();
    BuildTabs();
}

void SevenRankMediator::BuildTabs() {
    SevenRankPanel* panel = panel_.Get();
    if (!panel) return;
    tabs_.clear();
    std::set<std::int32_t> seen;
    for (const SevenDayTopPo& row : StaticDataManager::Instance().GetStaticData<SevenDayTopPo>()) {
        // Only the first table row of a day makes a tab, so its type matches what RankTypeOfDay
        // returns for that day.
        if (!seen.insert(row.day).second) continue;
        auto tab = std::make_shared<SevenRankMenuData>();
        tab->Day = row.day;
        tab->Type = row.type;
        tabs_.push_back(std::move(tab));
    }
    // Tabs are ordered by day whatever the table order, so the front tab selected below is the
    // lowest day.
    std::stable_sort(tabs_.begin(), tabs_.end(),
                     [](const auto& a, const auto& b) { return a->Day < b->Day; });
    panel->m_MenuDl->SetDataProvider(MakeListRecords(tabs_));
    host::UserLines::Say("seven-day ranking: opened with " + std::to_string(tabs_.size()) + " days");
    if (!tabs_.empty()) Select(tabs_.front()->Day);
}

void SevenRankMediator::Select(std::int32_t day) {
    SevenRankPanel* panel = panel_.Get();
    if (!panel) return;
    // Exactly the chosen day's tab stays marked. The flags are set before the refresh so that the
    // redraw can show them, and ShowDay later looks for the marked tab.
    for (const auto& tab : tabs_) tab->IsSelect = tab->Day == day;
    panel->m_MenuDl->RefreshDataProvider();
    // Set before the request goes out, so the reply is compared with the new day.
    CurrentDay = day;
    host::UserLines::Say("seven-day ranking: asks for day " + std::to_string(day));
    if (NewAreaProxy* proxy = NewAreaProxy::Current()) proxy->Request7RankInfo(day);
}

void SevenRankMediator::OnServerDay() {
    // The tabs are redrawn on a day change without a new selection or request.
    if (SevenRankPanel* panel = panel_.Get()) panel->m_MenuDl->RefreshDataProvider();
}

void SevenRankMediator::OnRankInfo(const host::Notification& notification) {
    const NewAreaProxy* proxy = NewAreaProxy::Current();
    if (!panel_ || !proxy) return;
    // The reply names its day in its records; an empty one is the asked day's when that day's
    // stored list is empty. A reply of another day was stored by the model and is not shown.
    std::int32_t day = -1;
    // With day 2 chosen, a list whose first record has Day 1 is only logged. An empty body leaves
    // day at -1 unless the stored list for day 2 exists and is empty, in which case the empty day
    // is shown.
    if (const auto* list = notification.BodyAs<std::vector<Rank7SVO>>(); list && !list->empty()) {
        day = list->front().Day;
    } else if (const auto* held = proxy->GetRankDatas(CurrentDay); held && held->empty()) {
        day = CurrentDay;
    }
    if (day != CurrentDay) {
        host::UserLines::Say("seven-day ranking: a list of day " + std::to_string(day) +
                             " arrived while day " + std::to_string(CurrentDay) + " is shown");
        return;
    }
    ShowDay(day);
}

void SevenRankMediator::ShowDay(std::int32_t day) {
    SevenRankPanel* panel = panel_.Get();
    const NewAreaProxy* proxy = NewAreaProxy::Current();
    if (!panel || !proxy) return;
    const auto selected =
        std::find_if(tabs_.begin(), tabs_.end(), [](const auto& tab) { return tab->IsSelect; });
    // Nothing is drawn unless the marked tab is the day being shown, which also covers a panel
    // with no tabs.
    if (selected == tabs_.end() || (*selected)->Day != day) return;
    // The rows are copied into shared records of their own, so the displayed list does not point
    // into the proxy's storage.
    rows_.clear();
    if (const auto* list = proxy->GetRankDatas(day))
        for (const Rank7SVO& row : *list) rows_.push_back(std::make_shared<Rank7SVO>(row));
    panel->m_ContentDl->SetDataProvider(MakeListRecords(rows_));
    // Scrolling to index 0 needs at least one row, hence the check for an empty list.
    if (!rows_.empty()) screen_parts::Locate(*panel->m_ContentDl, 0, kScrollSeconds);
    // Days count from 0 in the data and from 1 on screen, so day 0 reads "1".
    panel->m_TxtDay->text = std::to_string(day + 1);
    const DateTime now = GameApp::getDateTime();
    const std::int32_t sinceMidnight = now.hour * 3600 + now.minute * 60 + now.second;
    if (!m_Record) m_Record.emplace();
    // The delay is the time left until midnight: at 22:30:00, 81000 seconds have passed and 5400
    // remain. It stays between 1 and 86400.
    m_Record->SetDelay(static_cast<float>(kDaySeconds - sinceMidnight));
    std::weak_ptr<SevenRankMediator*> self = self_;
    // The panel holds this function, so it captures the weak pointer rather than the mediator
    // itself. Close removes it again.
    panel->UpdaterFun = [self] {
        if (const auto m = self.lock(); m && *m) (*m)->Countdown();
    };

    // The model is hidden first and comes back only if the day has a first player and the proxy
    // holds a model id other than -1. The name shows even without a model.
    SetShown(panel->m_RawBody, false);
    if (const Rank7SVO* first = proxy->GetRank1ByDay(day)) {
        panel->m_TxtPlayer1Name->SetMarkup(host::Markup::Escape(first->Name));
        SetShown(panel->m_TxtPlayer1Name, true);
        if (proxy->Rank1ModelId != kNoModel) {
            SetShown(panel->m_RawBody, true);
            PreviewBuilders::SetRoleRTWithDressAndWeapon(
                proxy->Rank1ModelId, proxy->Rank1DressId, proxy->Rank1WeaponId, proxy->Rank1WingId,
                first->Clan, 1, {400, 400}, nullptr, nullptr, *panel->m_RawBody);
        }
    } else {
        SetShown(panel->m_TxtPlayer1Name, false);
    }

    SetShown(panel->m_TxtMineFightValue, false);
    SetShown(panel->m_TxtMineRank, false);
    // The player's own line is searched for in the listed rows. If it is absent, the value stays
    // hidden while the rank text still shows, worded by Mine for a null rank.
    const auto mine = std::find_if(rows_.begin(), rows_.end(), [](const auto& row) { return row->IsSelf; });
    if (mine != rows_.end()) {
        panel->m_TxtMineFightValue->text = SevenDayTopRows::ValueText((*mine)->Day, (*mine)->Value);
        SetShown(panel->m_TxtMineFightValue, true);
        panel->m_TxtMineRank->text = seven_rank_text::Mine(&(*mine)->Rank);
    } else {
        panel->m_TxtMineRank->text = seven_rank_text::Mine(nullptr);
    }
    SetShown(panel->m_TxtMineRank, true);
    host::UserLines::Say("seven-day ranking: day " + std::to_string(day) + " shows " +
                         std::to_string(rows_.size()) + " players");
}

// Called through the panel's UpdaterFun. While the record runs on the server's current day, the
// remaining time and a waiting text replace the reward button; once it runs out, the reward state
// takes over.
void SevenRankMediator::Countdown() {
    SevenRankPanel* panel = panel_.Get();
    if (!panel) return;
    if (CurrentDay != ServerDays()) {
        panel->m_TxtTime->text = "已结算";
        ShowRewardState();
        return;
    }
    if (m_Record && m_Record->IsStarted() && !m_Record->IsOutdated()) {
        // Clamped at zero so that the formatter does not receive a negative time.
        const float remain = std::max(0.0f, m_Record->GetRemainSec());
        panel->m_TxtTime->text =
            KitLite::GetTimeFormatDHMS(static_cast<std::int32_t>(remain), kDaysHoursMinutes);
        SetShown(panel->m_BtnReward, false);
        panel->m_TxtRewareState->text = "等待结算";
        SetShown(panel->m_TxtRewareState, true);
        return;
    }
    ShowRewardState();
}

void SevenRankMediator::ShowRewardState() {
    SevenRankPanel* panel = panel_.Get();
    const NewAreaProxy* proxy = NewAreaProxy::Current();
    if (!panel || !proxy) return;
    const std::int32_t state = proxy->GetSelfRankRewardState(CurrentDay);
    // State 0 offers the button, while 1 and 2 replace it with the text of "sevenrankstate1" or
    // "sevenrankstate2". Any other state leaves both widgets as they were.
    if (state == 0) {
        SetShown(panel->m_TxtRewareState, false);
        SetShown(panel->m_BtnReward, true);
    } else if (state == 1 || state == 2) {
        SetShown(panel->m_BtnReward, false);
        panel->m_TxtRewareState->SetMarkup(
            host::Markup::Own(LocalizationText::GetText("sevenrankstate" + std::to_string(state))));
        SetShown(panel->m_TxtRewareState, true);
    }
}

void SevenRankMediator::Close() {
    SevenRankPanel* panel = panel_.Get();
    if (!panel) return;
    // The updater is dropped and the asset name read while the panel is still held. After the
    // reset, late replies and a second Close return early because the handle is empty.
    panel->UpdaterFun = nullptr;
    UIManager::HideUI(panel->uiAssetName(), true, true);
    panel_.Reset();
    host::UserLines::Say("seven-day ranking: closed");
}
