/*
 * Drives the activity hall's battle tab. ShowView opens the view and sends the init notification,
 * whose handler fills the tab, binds the buttons and sets the fixed texts. Opening days, hours and
 * levels come from static rows, scores and boxes from the battle proxy, and the role's level from
 * the role proxy. Later notifications refresh single parts, and handlers that touch the tab return
 * early while it has no view. Throughout, type 1 is the arena and type 2 the battlefield.
 */
#include "features/battle/tab/QOVActivityPanelBattleViewMediator.h"

#include <any>
#include <string>
#include <vector>

#include "core/clock/GameApp.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/GameSystemPo.h"
#include "core/records/OpenSystemPo.h"
#include "core/records/SystemParamPo.h"
#include "features/activity/QOVActivityProxy.h"
#include "features/battle/arena/QOVActivityBattleProxy.h"
#include "features/battle/grading/BattlePanelText.h"
#include "features/battle/grading/BattleScoreTier.h"
#include "features/battle/matching/QOVActivityPanelBattleMatchingMediator.h"
#include "features/battle/tab/BattleDaySpans.h"
#include "features/battle/tab/QOVActivityBattleBoxInfo.h"
#include "features/battle/tab/QOVActivityBattleInfo.h"
#include "features/battle/tab/QOVActivityBattleView.h"
#include "features/team/model/TeamProxy.h"
#include "host/log/UserLines.h"
#include "host/mvc/Notification.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "role/ResourcePointProxy.h"
#include "role/RoleInfoProxy.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/view/RowWidget.h"
#include "ui/view/UIViewLoader.h"
#include "util/kit/KitLite.h"

using N = NotificationConstant;
using battle_text::Key;

namespace {

// Finds an activity in two steps: the parameter row holds the activity's id as decimal text, and
// that id selects the row. Null when the parameter row is missing, its text is no number or the id
// has no row.
const GameSystemPo* ActivityRow(std::int32_t param) {
    StaticDataManager& data = StaticDataManager::Instance();
    const SystemParamPo* row = data.GetStaticData<SystemParamPo>(param);
    if (!row) return nullptr;
    const std::optional<std::int32_t> id = BattleDecimal(row->param);
    return id ? data.GetStaticData<GameSystemPo>(*id) : nullptr;
}

// Empty without a row; InitView then takes level 0 as the requirement and leaves the prompt alone.
std::optional<std::int32_t> OpenLevel(std::int32_t id) {
    const OpenSystemPo* row = StaticDataManager::Instance().GetStaticData<OpenSystemPo>(id);
    return row ? std::optional<std::int32_t>(row->openLv) : std::nullopt;
}

// Counts a missing team proxy as not being in a team.
bool InTeam() {
    const TeamProxy* team = TeamProxy::Current();
    return team && team->HasMyTeam();
}

// Pads a month for the season dates: 7 gives "07", 12 stays "12".
std::string TwoDigits(std::int32_t value) { return (value < 10 ? "0" : "") + std::to_string(value); }

// Month counts from 1; a 0 would index before the table. Leap years follow the Gregorian rule, so
// 2000 has a 29 February and 1900 has none.
std::int32_t DaysIn(std::int32_t year, std::int32_t month) {
    static constexpr std::int32_t kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[(month - 1) % 12];
}

}  // namespace

// The proxies may not exist yet at this point, so InitView looks them up again when they are null.
QOVActivityPanelBattleViewMediator::QOVActivityPanelBattleViewMediator()
    : TableMediator(NAME),
      mProxy(QOVActivityBattleProxy::Current()),
      roleInfoProxy(RoleInfoProxy::Current()),
      self_(std::make_shared<QOVActivityPanelBattleViewMediator*>(this)) {
    UIViewLoader::RegisterView<QOVActivityBattleView>(QOVActivityBattleView::kAssetName,
                                                      {QOVActivityBattleView::kAssetName});
}

// Click handlers and the open callback keep weak access through self_; clearing the pointer tells
// them the mediator is gone.
QOVActivityPanelBattleViewMediator::~QOVActivityPanelBattleViewMediator() { *self_ = nullptr; }

host::InterestTable<QOVActivityPanelBattleViewMediator> QOVActivityPanelBattleViewMediator::Interests() {
    using M = QOVActivityPanelBattleViewMediator;
    // CREATE opens the view and INIT follows from ShowView itself, so the tab is filled by way of
    // this table too.
    return {
        {N::UI_QOVACTIVITY_PANEL_BATTLE_CREATE, &M::ShowView},
        {N::UI_QOVACTIVITY_PANEL_BATTLE_INIT, &M::OnInit},
        {N::UI_QOVACTIVITY_PANEL_BATTLE_SSD_REFRESH_INFO, &M::OnSSDRefresh},
        {N::UI_QOVACTIVITY_PANEL_BATTLE_HSZD_REFRESH_INFO, &M::OnHSZDRefresh},
        {N::UI_QOVACTIVITY_PANEL_BATTLE_START_MATCHING, &M::OnStartMatching},
        {N::UI_QOVACTIVITY_PANEL_BATTLE_MINGGUANG_START_MATCHING, &M::OnMingGuangStartMatching},
        {N::UI_QOVACTIVITY_PANEL_BATTLE_CANCEL_MATCHING, &M::OnCancelMatching},
        {N::UI_QOVACTIVITY_PANEL_BATTLE_BOX_INFO, &M::RefreshBoxInfo},
        {N::UI_QOVACTIVITY_PANEL_BATTLE_TASK_REDPOING_INFO, &M::RefreshRedPoint},
    };
}

void QOVActivityPanelBattleViewMediator::ShowView(const host::Notification& n) {
    // The cast yields null unless the body holds exactly a GameObject pointer; the parent is then
    // null as well.
    host::GameObject* const* body = std::any_cast<host::GameObject*>(&n.Body());
    host::Handle<host::GameObject> under(body ? *body : nullptr);
    OpenScreenFor<QOVActivityBattleView>(
        self_, QOVActivityBattleView::kPath, {},
        [under](QOVActivityPanelBattleViewMediator& m, QOVActivityBattleView& view) {
            // Set before INIT goes out, because the steps of OnInit give up when there is no view.
            m.view_ = &view;
            view.GetGameObject().SetParent(under.Get(), false);
            view.GetGameObject().GetTransform().SetLocalPosition({0, 0, 0});
            m.SendNotification(N::UI_QOVACTIVITY_PANEL_BATTLE_INIT);
        });
}

// InitView comes first: it retries the proxies and works out isGMZDDay, which the click handlers
// bound next rely on.
void QOVActivityPanelBattleViewMediator::OnInit() {
    InitView();
    InitUIEvent();
    InitLocalizationText();
}

void QOVActivityPanelBattleViewMediator::InitView() {
    QOVActivityBattleView* view = myPanel();
    if (!view) return;
    if (!mProxy) mProxy = QOVActivityBattleProxy::Current();
    if (!roleInfoProxy) roleInfoProxy = RoleInfoProxy::Current();
    if (mProxy) {
        // The tab is drawn without waiting for the answers; boxes and red point have their own
        // refresh handlers.
        QOVActivityBattleProxy::RequestMingGuangTaskList();
        QOVActivityBattleProxy::RequestAreanBoxInfo();
    }
    QOVActivityBattleInfo* arena = view->info1();
    QOVActivityBattleInfo* field = view->info2();
    // Hidden until RefreshRedPoint has task data to judge by.
    SetShown(view->img_hszd_redPoint, false);
    for (QOVActivityBattleInfo* card : {arena, field}) {
        if (!card) continue;
        // A default caption, overwritten by SetOpenTime where the activity's row lists week days.
        SetTextOf(card->txt_openTime, Key("Activity_bzkfr"));
        SetShown(card->gb_open, true);
    }
    SetSeasonInfo();

    const std::int32_t hour = GameApp::getHour();
    // Without a role proxy the level counts as 0, which keeps any activity with a positive opening
    // level locked.
    const std::int32_t level = roleInfoProxy ? roleInfoProxy->roleBaseInfo().level : 0;
    const std::optional<std::int32_t> arenaOpenLv = OpenLevel(kArenaOpen);
    if (arenaOpenLv)
        SetTextOf(view->txt_ssd_notOpen_prompt, Key("Activity_jkq", {std::to_string(*arenaOpenLv)}));
    // A missing row gives 0, so no level is demanded.
    const std::int32_t arenaLevel = arenaOpenLv.value_or(0);
    SetShown(view->gb_ssd_notOpen, level < arenaLevel);
    const std::optional<std::int32_t> fieldOpenLv = OpenLevel(kBattlefieldOpen);
    if (fieldOpenLv)
        SetTextOf(view->txt_hszd_notOpen_prompt, Key("Activity_jkq", {std::to_string(*fieldOpenLv)}));
    const std::int32_t fieldLevel = fieldOpenLv.value_or(0);
    SetShown(view->gb_hszd_notOpen, level < fieldLevel);

    bool arenaDay = false;
    const GameSystemPo* arenaRow = ActivityRow(kArenaSystemParam);
    // The call both writes the card's day list and reports whether today is on it; a null text
    // still yields the day.
    if (arenaRow && !arenaRow->weekDay.empty())
        arenaDay = SetOpenTime(arena ? arena->txt_openTime : nullptr, arenaRow->weekDay);
    BattleDaySpans spans;
    if (arenaRow && !arenaRow->openTime.empty() && view->txt_everydayTime) {
        // Read from the arena's row alone; the one result sets the state of both cards below.
        spans = BattleDaySpans::Read(arenaRow->openTime, hour);
        view->txt_everydayTime->text = Key("Activity_mr") + spans.text;
    }

    // Kept as a member because the task button's handler reads it later; cleared first so that an
    // earlier opening leaves nothing behind.
    isGMZDDay = false;
    const GameSystemPo* fieldRow = ActivityRow(kBattlefieldSystemParam);
    if (fieldRow && !fieldRow->weekDay.empty())
        isGMZDDay = SetOpenTime(field ? field->txt_openTime : nullptr, fieldRow->weekDay);
    // Folds the level into the day flag, so a role below the level is also refused by the task
    // button.
    if (level < fieldLevel) isGMZDDay = false;

    // Today's state of an open card; outside a span its buttons stay as they are.
    const auto state = [&spans](QOVActivityBattleInfo& card, bool matching) {
        switch (spans.state) {
            case BattleDaySpans::State::Over:
                SetTextOf(card.txt_time, Key("Activity_hdyjs"));
                break;
            case BattleDaySpans::State::Inside:
                // During a span the time text and its box give way to the buttons: cancel while
                // matching, start otherwise.
                SetShown(card.txt_time, false);
                SetShown(card.gb_open, false);
                SetShown(card.btn_cancel, matching);
                SetShown(card.btn_start, !matching);
                break;
            case BattleDaySpans::State::Before: {
                // More than one hour ahead is told in whole hours, otherwise in minutes. At 9:40
                // with a start at 12 the text says 3 hours; at 11:40 the difference is 1 and it
                // says 60 - 40 = 20 minutes.
                const std::int32_t hours = spans.nextHour - GameApp::getHour();
                SetTextOf(card.txt_time,
                        hours > 1 ? Key("Activity_xshkq", {std::to_string(hours)})
                                  : Key("Activity_fzhkq", {std::to_string(60 - GameApp::getMinute())}));
                break;
            }
        }
    };
    if (arena) {
        const bool open = arenaDay && level >= arenaLevel;
        SetShown(arena->img_opening, open);
        // Zero score and empty tier stand in until RefreshInfo at the end writes the proxy's
        // values; without a proxy they remain.
        SetTextOf(arena->txt_jifen, Key("Activity_ssjf") + "   0");
        SetTextOf(arena->txt_level, "");
        // Must precede the state call, which hides this text again during a span.
        SetShown(arena->txt_time, open);
        SetShown(arena->img_notOpen, !open);
        if (open) state(*arena, MatchingShown(QOVActivityBattleProxy::kArena));
    }
    if (field) {
        const bool open = isGMZDDay;
        // The battlefield's opening image also goes off once the day's spans are over, while the
        // arena's depends on day and level only.
        SetShown(field->img_opening, open && spans.state != BattleDaySpans::State::Over);
        SetTextOf(field->txt_jifen, Key("Activity_hsjf") + "   0");
        SetTextOf(field->txt_level, "");
        SetShown(field->txt_time, open);
        // Together with the else branch below, the image shows whenever the card is not open, be
        // it for level or for day.
        SetShown(field->img_notOpen, level < fieldLevel);
        if (open)
            state(*field, MatchingShown(QOVActivityBattleProxy::kBattlefield));
        else
            SetShown(field->img_notOpen, true);
    }
    // Last, so that real scores replace the zeros written above.
    RefreshInfo(1);
    RefreshInfo(2);
    RefreshMoney();
}

void QOVActivityPanelBattleViewMediator::InitUIEvent() {
    QOVActivityBattleView* view = myPanel();
    if (!view) return;
    // Handlers hold this instead of the mediator itself, so a button does not keep it alive.
    std::weak_ptr<QOVActivityPanelBattleViewMediator*> weak = self_;
    const auto cards = {std::pair{view->info1(), 1}, std::pair{view->info2(), 2}};
    for (const auto& [card, cardType] : cards) {
        if (!card) continue;
        // Copied: not every compiler lets a lambda capture a structured binding.
        const auto type = cardType;
        // Ranking id sent with the leaderboard notification: 20 for the arena, 19 for the
        // battlefield.
        const std::int32_t rank = type == 1 ? 20 : 19;
        BindClick(card->btn_ranking, weak, [rank](QOVActivityPanelBattleViewMediator& m) {
            if (m.roleInfoProxy)
                m.SendNotification(N::OPEN_RANKBYID_TITLE, std::vector<std::int32_t>{rank, 0});
        });
        BindClick(card->btn_icon, weak, [type](QOVActivityPanelBattleViewMediator& m) {
            // The type goes out as an explicit int32_t, since a std::any body can be read back
            // only as the exact type stored.
            m.SendNotification(N::UI_QOVACTIVITY_PANEL_BATTLE_SHOW_GRADING, std::int32_t{type});
        });
        BindClick(card->btn_start, weak, [type](QOVActivityPanelBattleViewMediator& m) {
            // Team members get a tip and no request is sent, for either type.
            if (InTeam()) {
                PopTips::ShowPopTips(Key("Activity_zdztbkypp"));
                return;
            }
            if (!m.mProxy) return;
            if (type == 1)
                QOVActivityBattleProxy::RequestArenaBeginMatch();
            else
                QOVActivityBattleProxy::RequestMingGuangBeginMatch();
        });
        // Only sends the request; the buttons swap back in OnCancelMatching when the cancel
        // notification arrives.
        BindClick(card->btn_cancel, weak, [type](QOVActivityPanelBattleViewMediator& m) {
            if (!m.mProxy) return;
            if (type == 1)
                QOVActivityBattleProxy::RequestArenaEndMatch();
            else
                QOVActivityBattleProxy::RequestMingGuangEndMatch();
        });
    }
    BindClick(view->btn_shop, weak, [](QOVActivityPanelBattleViewMediator& m) {
        m.SendNotification(N::SHOPVIEW_OPEN, std::int32_t{2});
    });
    BindClick(view->btn_look, weak, [](QOVActivityPanelBattleViewMediator& m) {
        // Read at click time, so it reflects the latest InitView and not the moment of binding.
        if (m.isGMZDDay)
            m.SendNotification(N::UI_QOVACTIVITY_PANEL_BATTLE_TASK_UI);
        else
            PopTips::ShowPopTips(Key("Activity_jrbkfwfjxccz"));
    });
    const std::vector<QOVActivityBattleBoxInfo*>& boxes = view->boxList();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        // The position in the view doubles as the box number in the open request, counted from 0.
        boxes[i]->index = static_cast<std::int32_t>(i);
        const std::int32_t index = boxes[i]->index;
        BindClick(boxes[i]->btn_have, weak, [index](QOVActivityPanelBattleViewMediator& m) {
            if (m.mProxy) m.mProxy->RequestAreanOpenBox(index);
        });
    }
}

void QOVActivityPanelBattleViewMediator::InitLocalizationText() {
    QOVActivityBattleView* view = myPanel();
    if (!view) return;
    if (QOVActivityBattleInfo* arena = view->info1()) SetTextOf(arena->txt_title, Key("Activity_3v3"));
    if (QOVActivityBattleInfo* field = view->info2()) SetTextOf(field->txt_title, Key("Activity_15v15"));
    for (QOVActivityBattleInfo* card : {view->info1(), view->info2()}) {
        if (!card) continue;
        SetTextOf(card->txt_btn_start, Key("Activity_kspp"));
        SetTextOf(card->txt_btn_cancel, Key("Activity_qxpp"));
    }
    const std::vector<QOVActivityBattleBoxInfo*>& boxes = view->boxList();
    // The condition's number is 2i + 1, so the three boxes ask for 1, 3 and 5.
    for (std::size_t i = 0; i < boxes.size(); ++i)
        SetTextOf(boxes[i]->txt_prompt, Key("Activity_hsc", {std::to_string(2 * i + 1)}));
    SetTextOf(view->txt_zg, Key("Activity_zg"));
    SetTextOf(view->txt_btn_shop, Key("Activity_sd"));
    SetTextOf(view->txt_prompt1, Key("Activity_hsjl"));
    SetTextOf(view->txt_prompt2, Key("Activity_rcrw"));
    SetTextOf(view->txt_prompt3, Key("Activity_djckrwxq"));
}

// Writes the names of the open days and tells whether today is among them. For "1|3|5" on day 3 it
// lists three names and returns true. Parts that are no number are skipped, and text may be null
// when only the answer is wanted.
bool QOVActivityPanelBattleViewMediator::SetOpenTime(host::Text* text, const std::string& weekDay) {
    const std::int32_t today = GameApp::getWeekDay();
    bool isToday = false;
    std::string names;
    for (std::string_view rest = weekDay;;) {
        const std::size_t bar = rest.find('|');
        const std::optional<std::int32_t> day = BattleDecimal(rest.substr(0, bar));
        if (day) {
            // A space goes only between names, so a skipped part leaves no gap.
            if (!names.empty()) names += " ";
            names += GetWeekValue(*day);
            // Compared as plain numbers, so getWeekDay must count days the way the rows do.
            isToday = isToday || *day == today;
        }
        if (bar == std::string_view::npos) break;
        rest.remove_prefix(bar + 1);
    }
    SetTextOf(text, Key("Activity_kqsj") + names);
    return isToday;
}

// Days 1 to 6 use numeral texts. Day 7 takes the word that also closes the season dates, and any
// other number leaves the name's slot empty.
std::string QOVActivityPanelBattleViewMediator::GetWeekValue(std::int32_t day) {
    if (day >= 1 && day <= 6) return Key("Activity_week", {Key("NUMTOCN_" + std::to_string(day))});
    if (day == 7) return Key("Activity_week", {Key("Friend_PersonalInfo_Day")});
    return Key("Activity_week", {""});
}

// The season is the calendar quarter of the current date, written from its first to its last day.
void QOVActivityPanelBattleViewMediator::SetSeasonInfo() {
    QOVActivityBattleView* view = myPanel();
    if (!view || !view->txt_sseasonTime) return;
    const std::int32_t year = GameApp::getYear();
    const std::int32_t month = GameApp::getMonth();
    // Integer division finds the quarter's first month: for August (8 - 1) / 3 * 3 + 1 = 7, so the
    // season runs from 07-01 to 09-30.
    const std::int32_t first = (month - 1) / 3 * 3 + 1;
    const std::int32_t last = first + 2;
    const auto date = [year](std::int32_t m, const std::string& day) {
        return std::to_string(year) + Key("Friend_PersonalInfo_Year") + TwoDigits(m) +
               Key("Friend_PersonalInfo_Mon") + day + Key("Friend_PersonalInfo_Day");
    };
    view->txt_sseasonTime->text =
        Key("Activity_bsjsj") + date(first, "01") + "-" + date(last, std::to_string(DaysIn(year, last)));
}

// Rewrites one card's score, tier name, tier image and progress bar from the proxy. Types other
// than 1 and 2 are ignored.
void QOVActivityPanelBattleViewMediator::RefreshInfo(std::int32_t type) {
    QOVActivityBattleView* view = myPanel();
    if (!view || !mProxy) return;
    QOVActivityBattleInfo* card = nullptr;
    std::int32_t score = 0;
    const char* label = nullptr;
    if (type == 1) {
        // The arena's shown score is brought level with the actual one here; the battlefield has
        // no such copy.
        mProxy->ssd_show_score = mProxy->ssd_score;
        score = mProxy->ssd_score;
        label = "Activity_ssjf";
        card = view->info1();
    } else if (type == 2) {
        score = mProxy->hszd_score;
        label = "Activity_hsjf";
        card = view->info2();
    } else {
        return;
    }
    if (!card) return;
    SetTextOf(card->txt_jifen, Key(label) + "   " + std::to_string(score));
    const BattleScoreTier tier = BattleScoreTier::Of(score);
    SetTextOf(card->txt_level, tier.name);
    // A tier without an image gets an empty sprite, so the previous tier's picture does not
    // linger.
    if (card->img_level)
        card->img_level->sprite = KitLite::GetFightJiFenImgage(tier.groupId).value_or(host::Sprite{});
    // The bar grows by width alone: a rate of 0.5 gives half of kBarWidth at the full kBarHeight.
    if (card->img_exp)
        card->img_exp->GetGameObject().GetOrAddComponent<host::RectTransform>().SetSizeDelta(
            {kBarWidth * tier.BarRate(score), kBarHeight});
}

void QOVActivityPanelBattleViewMediator::RefreshBoxInfo() {
    QOVActivityBattleView* view = myPanel();
    if (!view || !mProxy) return;
    // The war merit count is reread along with the boxes.
    RefreshMoney();
    const std::vector<QOVActivityBattleBoxInfo*>& boxes = view->boxList();
    // Bounded by both lists, so a short or still empty proxy list leaves the remaining boxes
    // untouched.
    for (std::size_t i = 0; i < boxes.size() && i < mProxy->boxInfoList.size(); ++i) {
        const std::int32_t state = mProxy->boxInfoList[i];
        // State -1 is not earned, 0 opened and 1 ready to take. The three tests exclude each
        // other, and any other value hides all three widgets.
        SetShown(boxes[i]->img_not, state == -1);
        SetShown(boxes[i]->img_open, state == 0);
        SetShown(boxes[i]->btn_have, state == 1);
    }
}

// Lights the task button's mark when something is due and the task activity runs today.
void QOVActivityPanelBattleViewMediator::RefreshRedPoint() {
    QOVActivityBattleView* view = myPanel();
    if (!view || !mProxy) return;
    // Due when taskTimes is 0 or at least one task is in state 1; the day check below can still
    // keep the mark off.
    bool due = mProxy->taskTimes == 0;
    for (const MingGuangTaskInfo& task : mProxy->mingGuangTaskList) due = due || task.state == 1;
    const QOVActivityProxy* activity = QOVActivityProxy::Current();
    SetShown(view->img_hszd_redPoint, due && activity && activity->activityInWeekDay(kTaskActivity));
}

void QOVActivityPanelBattleViewMediator::RefreshMoney() {
    QOVActivityBattleView* view = myPanel();
    // Looked up on each call, so a proxy created after the tab opened is still found.
    const ResourcePointProxy* points = ResourcePointProxy::Current();
    if (view && points && view->txt_zg_value)
        view->txt_zg_value->text = std::to_string(points->getPoint(kWarMerit));
}

// Closes the activity hall before opening the matching window, with 1 for the arena in the body.
void QOVActivityPanelBattleViewMediator::OnStartMatching() {
    SendNotification(N::UI_ACTIVITYHALLVIEW_CLOSE);
    SendNotification(N::UI_QOVACTIVITY_PANEL_BATTLE_MATCHING_UI, std::int32_t{1});
}

// Same order as for the arena, with 2 for the battlefield.
void QOVActivityPanelBattleViewMediator::OnMingGuangStartMatching() {
    SendNotification(N::UI_ACTIVITYHALLVIEW_CLOSE);
    SendNotification(N::UI_QOVACTIVITY_PANEL_BATTLE_MATCHING_UI, std::int32_t{2});
}

void QOVActivityPanelBattleViewMediator::OnCancelMatching(const std::int32_t* type) {
    QOVActivityBattleView* view = myPanel();
    // A notification without a usable type changes nothing, since the card could not be told.
    if (!view || !type) return;
    // Any type other than 1 selects the battlefield's card.
    QOVActivityBattleInfo* card = *type == 1 ? view->info1() : view->info2();
    if (!card) return;
    SetShown(card->btn_cancel, false);
    SetShown(card->btn_start, true);
}

// Reads flags that are static in the matching mediator, so InitView can show the right button when
// the tab is reopened during a match search. Any type but kArena gets the battlefield's flag.
bool QOVActivityPanelBattleViewMediator::MatchingShown(std::int32_t type) {
    return type == QOVActivityBattleProxy::kArena
               ? QOVActivityPanelBattleMatchingMediator::s_IsShowSSDMatching
               : QOVActivityPanelBattleMatchingMediator::s_IsShowHSZDMatching;
}
