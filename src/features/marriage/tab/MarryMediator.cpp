/*
 * Runs the marriage tab and routes the marriage notifications to their handlers. Open leads to
 * OnLoaded, which binds a new view, places it inside the social hub and calls DrawPage. DrawPage
 * chooses between the unmarried page and the couple's book, and for the book draws the task
 * progress, names, vows, pictures and anniversary from the marriage proxy's record.
 * DrawAnniversary also sets m_curGiftsType, which ClickGift later uses, so the count must be drawn
 * before the button claims the right gift.
 */
#include "features/marriage/tab/MarryMediator.h"

#include <algorithm>
#include <string_view>

#include "base/sprite/SpriteLoader.h"
#include "base/time/DateTime.h"
#include "core/clock/GameApp.h"
#include "core/constants/NotificationConstant.h"
#include "features/activity/QOVActivityProxy.h"
#include "features/friends/social/SocialConnectionsView.h"
#include "features/marriage/MarryParams.h"
#include "features/marriage/MarryProxy.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/scene/Transform.h"
#include "host/widgets/RectTransform.h"
#include "role/RoleInfoProxy.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/view/RowWidget.h"
#include "ui/view/UIViewLoader.h"
#include "util/string/StringUtil.h"

namespace {

using N = NotificationConstant;

constexpr const char* kDressAtlas = "SpriteSheet/marry_dress_ui";
constexpr const char* kTaskAtlas = "SpriteSheet/marrytask_ui";
// The full length of the progress bar; DrawTask splits it between the filled part and the
// background, so the two widths add up to 600.
constexpr float kBarWidth = 600;
constexpr float kBarHeight = 3;
constexpr float kMarkerHeight = 41.52f;
// 86400000 ms, computed in 64 bits.
constexpr std::int64_t kDayMs = 24LL * 3600 * 1000;

// The text of one rule page. ShowRule takes stages counted from 1 and reads entry stage - 1, so
// the order of kStages must follow the three stage buttons.
struct Stage {
    const char* title;
    const char* description;
};
constexpr Stage kStages[] = {
    {"约定",
     "夫妻组队完成领取任务，帮助中州有情人终成眷属。你我层约定，让幸福传递。在夜晚领取任务奖励更高哦。"},
    {"连理",
     "已羁绊之力进入连理枝副本，躲开单身狗，开启爱之礼。夫妻之间若相隔太远，羁绊将会断裂，并持续受到伤害。"},
    {"一瞬",
     "你我的相拥，或是短短一瞬，但我仍希望能将一瞬化为永恒。夫妻间使用指定动作进行拍照，留下爱的纪念"},
};

// When the atlas yields no sprite, the image still gets one carrying the wanted atlas and name, so
// it does not go on showing the picture set before.
void SetSprite(host::Image* image, const char* atlas, const std::string& name) {
    if (!image) return;
    if (const std::optional<host::Sprite> sprite = SpriteLoader::LoadSprite(atlas, name)) {
        image->sprite = *sprite;
    } else {
        host::Sprite named;
        named.atlas = atlas;
        named.name = name;
        image->sprite = named;
    }
}

void SetWidth(host::Image* bar, float width) {
    if (!bar) return;
    if (auto* rect = bar->GetGameObject().GetComponent<host::RectTransform>())
        rect->SetSizeDelta({width, kBarHeight});
}

void SetLocal(host::Component* widget, float x, float y) {
    if (widget) widget->GetGameObject().GetTransform().SetLocalPosition({x, y, 0});
}

// Changes the height alone; x and z are read back first so that each button keeps its column.
void SetY(host::Component* widget, float y) {
    if (!widget) return;
    host::Transform& transform = widget->GetGameObject().GetTransform();
    glm::vec3 at = transform.LocalPosition();
    at.y = y;
    transform.SetLocalPosition(at);
}

// A lit button gets the selected sprite at full opacity, an unlit one the plain sprite at half.
// The height is passed separately because lit buttons do not all stand at the same y.
void Light(host::Image* button, bool lit, float y) {
    if (!button) return;
    SetSprite(button, kTaskAtlas, lit ? "ButtonSelect" : "ButtonUnSelect");
    button->color = glm::vec4(1, 1, 1, lit ? 1.0f : 0.5f);
    SetY(button, y);
}

// "2019.3.7" from a count of seconds since 1970 turned into local time.
std::string DateOf(std::int64_t seconds) {
    // Seconds become milliseconds for the conversion. Month and day are not padded with zeros.
    const DateTime local = GameApp::convertToDateTime(seconds * 1000);
    return std::to_string(local.year) + "." + std::to_string(local.month) + "." + std::to_string(local.day);
}

}  // namespace

// Registers the tab and the four windows before any notification can ask for them. The proxies are
// not fetched here but on first use.
MarryMediator::MarryMediator() : TableMediator(NAME), self_(std::make_shared<MarryMediator*>(this)) {
    UIViewLoader::RegisterView<MarryView>(MarryView::kAssetName, {MarryView::kAssetName});
    UIViewLoader::RegisterView<MarryDivorceView>(MarryDivorceView::kAssetName,
                                                 {MarryDivorceView::kAssetName});
    UIViewLoader::RegisterView<MarryTaskView>(MarryTaskView::kAssetName, {MarryTaskView::kAssetName});
    UIViewLoader::RegisterView<MarryPlayDes>(MarryPlayDes::kAssetName, {MarryPlayDes::kAssetName});
    UIViewLoader::RegisterView<MarryScoreView>(MarryScoreView::kAssetName, {MarryScoreView::kAssetName});
}

// Empties the shared cell so that a callback holding it sees null once the mediator is gone.
MarryMediator::~MarryMediator() { *self_ = nullptr; }

host::InterestTable<MarryMediator> MarryMediator::Interests() {
    using M = MarryMediator;
    // A handler may take the notification or nothing; those that read its body, such as Close,
    // declare the parameter.
    return {
        {N::MARRY_VIEW_OPEN, &M::Open},
        {N::MARRY_VIEW_CLOSE, &M::Close},
        {N::MARRY_REFRESH_MARRY_TIME, &M::RefreshMarryTime},
        {N::ROLE_OPERATION_VIEW_FUQI_CHUANSONG, &M::FuQiChuanSong},
        {N::MARRY_DIVORCE, &M::OnDivorce},
        {N::MARRY_DIVORCE_VIEW_SHOW, &M::ShowDivorceView},
        {N::MARRY_DIVORCE_AGREE_RECEIVE, &M::ApplyDivorceAnswer},
        {N::MARRY_OPEN_MARRYTASK_SURE_VIEW, &M::ShowTaskView},
        {N::MARRY_AGREE_TASK, &M::ApplyTaskAnswer},
        {N::MARRY_SHOW_DES_VIEW, &M::ShowDesView},
        {N::MARRY_SHOW_SCORE, &M::ShowScore},
        {N::ROLE_CHANGE_SCENE, &M::CloseScore},
    };
}

// Caches the proxy once found and looks again while it is null, so an early call does not fix a
// null for good.
MarryProxy* MarryMediator::Marriage() {
    if (!m_mp)
        if (host::Facade* facade = host::Facade::Current())
            m_mp = facade->RetrieveProxy<MarryProxy>(MarryProxy::NAME);
    return m_mp;
}

RoleInfoProxy* MarryMediator::Role() {
    if (!m_rip) m_rip = RoleInfoProxy::Current();
    return m_rip;
}

void MarryMediator::FuQiChuanSong() {
    if (MarryProxy* marriage = Marriage()) marriage->FuQiChuanSong();
}

void MarryMediator::Open() {
    OpenScreenFor<MarryView>(self_, MarryView::kPath, {CanvasLayerOption::Game, false, false, false},
                             &MarryMediator::OnLoaded);
}

void MarryMediator::OnLoaded(MarryView& loaded) {
    // Binding and the search for the hub happen only for a view not yet known. A tab that was
    // merely hidden comes back with view_ still set and keeps its click handlers.
    if (!view_) {
        view_ = host::Handle<MarryView>(&loaded);
        BindTab(loaded);
        if (!m_parent)
            if (SocialConnectionsView* hub = SocialConnectionsView::Instance()) {
                // The hub's node pointer is filled by DeclareWidgets, so that call has to precede
                // the test of m_childViewNode.
                hub->DeclareWidgets();
                if (hub->m_childViewNode)
                    m_parent = host::Handle<host::GameObject>(&hub->m_childViewNode->GetGameObject());
            }
    }
    // Without a hub the tab stays where the screen manager put it and is still drawn.
    if (m_parent) {
        loaded.GetGameObject().SetParent(m_parent.Get(), false);
        loaded.GetGameObject().GetTransform().SetLocalPosition({0, 0, 0});
    }
    DrawPage();
    // Sent last, when the page is already drawn.
    SendNotification(N::UN_LOCK_SOCIALCONNECTION);
}

// Connects the tab's buttons. Handlers receive the mediator and ask for the view again at click
// time, since the view may have been destroyed since the binding. Both matchmaker buttons share
// one action.
void MarryMediator::BindTab(MarryView& v) {
    v.DeclareLists();
    const std::weak_ptr<MarryMediator*> self = self_;
    auto findYueLao = [](MarryMediator& m) {
        if (MarryProxy* marriage = m.Marriage()) marriage->FindNpcYueLao();
    };
    BindClick(v.m_btnGoTo, self, findYueLao);
    BindClick(v.m_btnYueLao, self, findYueLao);
    BindClick(v.m_btnHunshu, self, [](MarryMediator& m) {
        if (MarryView* view = m.M_MarryView(); view && view->m_marryBook)
            m.SendNotification(N::TAKE_UI_SCENE_PHOTO, &view->m_marryBook->GetGameObject());
    });
    BindClick(v.m_btnGift, self, [](MarryMediator& m) { m.ClickGift(); });
    BindClick(v.m_buttonStart, self, [](MarryMediator& m) {
        if (MarryProxy* marriage = m.Marriage()) marriage->SendToFindHongNiang();
    });
    BindClick(v.m_buttonSprite, self, [](MarryMediator& m) {
        m.SendNotification(N::ELFVIEW_OPEN, std::vector<std::any>{std::int32_t{0}, std::string()});
    });
    BindClick(v.m_button1, self, [](MarryMediator& m) { m.ShowRule(1); });
    BindClick(v.m_button2, self, [](MarryMediator& m) { m.ShowRule(2); });
    BindClick(v.m_button3, self, [](MarryMediator& m) { m.ShowRule(3); });
    BindClick(v.m_buttonCloseRule, self, [](MarryMediator& m) {
        if (MarryView* view = m.M_MarryView()) SetShown(view->m_ruleView, false);
    });
}

void MarryMediator::Close(const host::Notification& n) {
    if (!view_) return;
    // The pointer form of any_cast gives null instead of throwing when the body is empty or not a
    // bool; either case counts as false, so the tab is hidden but kept.
    const auto* destroy = std::any_cast<bool>(&n.Body());
    const bool destroyed = destroy && *destroy;
    UIManager::HideUI(MarryView::kAssetName, destroyed, false);
    // Only a destroyed view is forgotten. A hidden one stays known, which keeps OnLoaded from
    // binding it twice.
    if (destroyed) view_ = nullptr;
}

void MarryMediator::RefreshMarryTime() {
    // A hidden tab is skipped because OnLoaded redraws the whole page when it is opened again.
    if (MarryView* v = M_MarryView(); v && v->GetGameObject().ActiveInHierarchy()) DrawAnniversary(*v);
}

// Draws the page for the current record and can be called repeatedly. Without a view it does
// nothing; without a proxy or record it falls back to the unmarried page.
void MarryMediator::DrawPage() {
    MarryView* v = M_MarryView();
    MarryProxy* marriage = Marriage();
    if (!v) return;
    const PersonalMarryVO* record = marriage ? marriage->m_pmv.get() : nullptr;
    // The flag alone is not enough: a record with IsMarried set and Step 5 still shows the
    // unmarried page, while Step 6 shows the book.
    const bool married = record && record->IsMarried && record->Step > 5;
    SetShown(v->m_viewNone, !married);
    SetShown(v->m_viewHas, married);
    if (!married) {
        host::UserLines::Say("marriage: the tab shows the way to the matchmaker");
        return;
    }
    if (!m_ap)
        if (host::Facade* facade = host::Facade::Current())
            m_ap = facade->RetrieveProxy<QOVActivityProxy>(QOVActivityProxy::NAME);
    // An activity proxy that cannot be found counts as a closed task.
    const bool taskOpen = m_ap && m_ap->isActivityOpenFromServer(kCoupleTaskActivity);
    SetShown(v->m_taskView, taskOpen);
    SetShown(v->m_unTaskView, !taskOpen);
    // marriage needs no null test here, because taskOpen is only reached when married is true, and
    // that requires a record read from it.
    if (taskOpen) DrawTask(*v, marriage->m_taskStep);
    FillBook(*v);
    // Reads its words back from the widgets, so it must come after FillBook. The anniversary is
    // added only while its text is switched on.
    host::UserLines::Say(
        "marriage: the book of " + (v->m_husbandName ? v->m_husbandName->text : std::string()) + " and " +
        (v->m_wifeName ? v->m_wifeName->text : std::string()) + ", married " +
        (v->m_marriedDate ? v->m_marriedDate->text : std::string()) +
        (v->m_jinhunDate && v->m_jinhunDate->GetGameObject().ActiveSelf() ? "; " + v->m_jinhunDate->text
                                                                          : std::string()));
}

// Requires the marriage proxy and its record to exist, which DrawPage has established; neither is
// tested here.
void MarryMediator::FillBook(MarryView& v) {
    const PersonalMarryVO& record = *Marriage()->m_pmv;
    RoleInfoProxy* role = Role();
    const std::string mine = role ? StringUtil::EscapeRichText(role->roleBaseInfo().name()) : std::string();
    const std::string lover = StringUtil::EscapeRichText(record.LoverRoleName);
    // Gender 2 puts the player on the wife's side and the partner on the husband's. Any other
    // value, or a missing role proxy, puts the player on the husband's side.
    const bool wife = role && role->roleBaseInfo().gender == 2;
    if (v.m_husbandName) v.m_husbandName->text = wife ? lover : mine;
    if (v.m_wifeName) v.m_wifeName->text = wife ? mine : lover;
    if (v.m_marriedDate) v.m_marriedDate->text = DateOf(record.time);
    // The vows are one string cut at kVowLine. The loop stops at the shorter of the two lists, so
    // vow lines beyond the text widgets are kept in m_wordsList but not shown.
    m_wordsList = MarryParams::Split(record.MarryWords, MarryParams::kVowLine);
    for (std::size_t i = 0; i < m_wordsList.size() && i < v.m_textList.size(); ++i)
        if (v.m_textList[i]) v.m_textList[i]->text = m_wordsList[i];
    DrawAnniversary(v);
    PlaceClanPictures(v.m_husbandPhoto, v.m_wifePhoto);
}

// Chooses each portrait by clan number, for example "marry_clan_3" for clan 3. Used for both the
// book and the heart view, which pass their own images. A gender other than 1 or 2 is logged and
// leaves both images unchanged.
void MarryMediator::PlaceClanPictures(host::Image* husband, host::Image* wife) {
    RoleInfoProxy* role = Role();
    const PersonalMarryVO* record = Marriage() ? Marriage()->m_pmv.get() : nullptr;
    if (!role || !record) return;
    const std::string mine = "marry_clan_" + std::to_string(role->roleBaseInfo().clan);
    const std::string lover = "marry_clan_" + std::to_string(record->LoverClan);
    switch (role->roleBaseInfo().gender) {
        case 1:
            SetSprite(husband, kDressAtlas, mine);
            SetSprite(wife, kDressAtlas, lover);
            break;
        case 2:
            SetSprite(husband, kDressAtlas, lover);
            SetSprite(wife, kDressAtlas, mine);
            break;
        default:
            host::Log::Error("wrong type of gender !!!!");
    }
}

// Derives the next gift from how many were already taken: none gives type 1 at 30 days, one or two
// give type 2 at 60, three or four give type 3 at 100, and five or more give type 4 with the text
// hidden. An early return leaves m_curGiftsType as it was.
void MarryMediator::DrawAnniversary(MarryView& v) {
    MarryProxy* marriage = Marriage();
    if (!marriage || !marriage->m_pmv || !v.m_jinhunDate) return;
    const PersonalMarryVO& record = *marriage->m_pmv;
    const std::size_t taken = record.giftType.size();
    std::int32_t stageDays = 0;
    const char* head = nullptr;
    if (taken == 0) {
        m_curGiftsType = 1, stageDays = 30, head = "距离铜婚还剩";
    } else if (taken <= 2) {
        m_curGiftsType = 2, stageDays = 60, head = "距离银婚还剩";
    } else if (taken <= 4) {
        m_curGiftsType = 3, stageDays = 100, head = "距离金婚还剩";
    } else {
        m_curGiftsType = 4;
    }
    if (!head) {
        v.m_jinhunDate->GetGameObject().SetActive(false);
        return;
    }
    const std::int64_t wedding = GameApp::convertToDateTime(record.time * 1000).MillisecondsSince1970();
    const std::int64_t now = GameApp::getDateTimeBeijing().MillisecondsSince1970();
    // Integer division counts completed days only. With one gift taken and 45 days elapsed, 60 -
    // 45 leaves 15; after 70 days the result would be -10 and is held at 0.
    const std::int64_t elapsed = (now - wedding) / kDayMs;
    const std::int64_t left = std::max<std::int64_t>(0, stageDays - elapsed);
    v.m_jinhunDate->text = head + std::to_string(left) + "天";
    v.m_jinhunDate->GetGameObject().SetActive(true);
}

// Type 4 means nothing is left, so only a tip is shown and no request goes out. Otherwise the type
// last set by DrawAnniversary is sent; whether the days have passed is not checked here.
void MarryMediator::ClickGift() {
    if (m_curGiftsType == 4) {
        PopTips::ShowPopTips("当前结婚奖励已领取完毕！");
        return;
    }
    if (MarryProxy* marriage = Marriage()) marriage->GetJinhunGift(m_curGiftsType);
}

// Draws the couple task's progress for steps 0 to 3: the bar with its marker, the three stage
// buttons, the four points and, at step 3, the heart view. Each call sets the visibility of the
// parts it controls, so going back to an earlier step also works.
void MarryMediator::DrawTask(MarryView& v, std::int32_t step) {
    struct Bar {
        bool marker;
        float markerX, filled;
        bool start, heart;
    };
    // Used for a step outside 0 to 3: an empty bar with the start button shown. Step 0 has an
    // empty bar too, but hides that button.
    Bar bar{false, 200, 0, true, false};
    switch (step) {
        case 0:
            bar = {false, 0, 0, false, false};
            break;
        case 1:
            bar = {true, -200, 200, false, false};
            break;
        case 2:
            bar = {true, 0, 400, false, false};
            break;
        case 3:
            bar = {false, 200, 600, false, true};
            break;
        default:
            break;
    }
    SetShown(v.m_iconJindu, bar.marker);
    // Step 3 moves the marker to x 200 although it is hidden; steps without a marker otherwise
    // leave its position alone.
    if (bar.marker || step == 3) SetLocal(v.m_iconJindu, bar.markerX, kMarkerHeight);
    SetWidth(v.m_jinduPre, bar.filled);
    // The background takes what the fill leaves: at step 1, 200 is filled and 400 remains.
    SetWidth(v.m_jinduBg, kBarWidth - bar.filled);
    SetShown(v.m_buttonStart, bar.start);

    struct Lights {
        bool b1, b2, b3;
        float y1, y2, y3;
        int points;
    };
    // Steps 1 and 2 place the lit buttons at -130 and the others at -80; at step 3 the three are
    // lit and level again at -80. The number of bright points is one more than the step, and zero
    // when no step applies.
    Lights lights{false, false, false, -80, -80, -80, 0};
    if (step == 1) lights = {true, false, false, -130, -80, -80, 2};
    if (step == 2) lights = {true, true, false, -130, -130, -80, 3};
    if (step == 3) lights = {true, true, true, -80, -80, -80, 4};
    Light(v.m_button1, lights.b1, lights.y1);
    Light(v.m_button2, lights.b2, lights.y2);
    Light(v.m_button3, lights.b3, lights.y3);
    for (int i = 0; i < 4; ++i)
        SetSprite(v.m_pointsList[static_cast<std::size_t>(i)], kTaskAtlas,
                  i < lights.points ? "JinDuPointHigh" : "JinDuPointDark");

    if (!bar.heart) {
        SetShown(v.m_heartView, false);
        return;
    }
    // The portraits are set before the heart view is switched on.
    PlaceClanPictures(v.m_husband, v.m_wife);
    SetShown(v.m_heartView, true);
}

void MarryMediator::ShowRule(std::int32_t stage) {
    MarryView* v = M_MarryView();
    // The range test guards the array access below: stages 1 to 3 map to entries 0 to 2, and any
    // other number is ignored.
    if (!v || stage < 1 || stage > 3) return;
    const Stage& s = kStages[stage - 1];
    if (v->m_ruleTitle) v->m_ruleTitle->text = s.title;
    if (v->m_ruleDes) v->m_ruleDes->text = s.description;
    SetShown(v->m_ruleView, true);
}
