// The hall's model checks on the manual clock, the routes of its go buttons, the reminder list,
// and the hall window with its details and week popups over the screen manager.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/records/GameSystemPo.h"
#include "core/seam/SeamOverride.h"
#include "features/activity/ActiveDegreeMediator.h"
#include "features/activity/ActivitySeams.h"
#include "features/activity/NewActivityMediator.h"
#include "features/activity/QOVActivityPanelActivityWeekViewMediator.h"
#include "features/activity/QOVActivityPanelWeekItemView.h"
#include "features/activity/QOVActivityUIMediator.h"
#include "features/activity/QOVActivityUIPanelActivityDetailsView.h"
#include "features/activity/QOVActivityUIPanelActivityDetailsViewMediator.h"
#include "features/activity/QOVActivityUIPanelActivityWeekView.h"
#include "features/activity/QOVActivityUIView.h"
#include "features/activity/QOVActivityUtil.h"
#include "features/dungeons/dreamland/DreamlandProxy.h"
#include "features/team/model/TeamMemberSVO.h"
#include "features/team/model/TeamProxy.h"
#include "features/team/model/TeamSVO.h"
#include "host/prefs/Prefs.h"
#include "host/scene/GameObject.h"
#include "host/scene/Screen.h"
#include "host/widgets/EventSystem.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/OffScreenPresses.h"
#include "host/widgets/PointerEvents.h"
#include "host/widgets/Resources.h"
#include "host/widgets/Template.h"
#include "host/widgets/UiDriver.h"
#include "settings/unlocks/SystemOpenProxy.h"
#include "tests/features/activity/ActivityFixture.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/util/Util_ZADSeams.h"

namespace {

using N = NotificationConstant;
using activity_test::ActivityTest;

// One activity row with every column the tables name, in table order.
std::string Row(std::int32_t id, const std::string& name, const std::string& weekDay,
                const std::string& openTime, std::int32_t pageType, std::int32_t position,
                std::int32_t needPlayerNum = 0, std::int32_t npcId = 0, std::int32_t teamTarget = 0,
                std::int32_t isGuild = 0, const std::string& treasureDrop = "") {
    // Builds the row by plain concatenation with no escaping, so a name or drop holding a quote or
    // an angle bracket would break the XML. The columns without a parameter are the same in every
    // row, and tests lean on them: recommendTimes="2" is what the reward rate is measured against.
    return "<R id=\"" + std::to_string(id) + "\" name=\"" + name + "\" icon=\"i" + std::to_string(id) +
           "\" weekDay=\"" + weekDay + "\" openTime=\"" + openTime + "\" pageType=\"" +
           std::to_string(pageType) + "\" position=\"" + std::to_string(position) +
           "\" openLv=\"10\" openWarn=\"1\" tag=\"0\" recommendTimes=\"2\" livePoint=\"10\" maxTimes=\"3\" "
           "needPlayerNum=\"" +
           std::to_string(needPlayerNum) + "\" showAwardItem=\"1001|1002\" npcId=\"" + std::to_string(npcId) +
           "\" teamTarget=\"" + std::to_string(teamTarget) + "\" isLead=\"1\" isGuild=\"" +
           std::to_string(isGuild) + "\" treasureDrop=\"" + treasureDrop + "\" descripe=\"d\" tab=\"0\" />";
}

// An empty weekDay runs every day and an empty openTime runs all day. openTime lists hour|minute
// marks in start and end pairs, so "10|00,11|00,19|30,21|00" is two spans, 10:00-11:00 and
// 19:30-21:00. Tests use 4242 and 5999 as ids with no row, so neither may be added here. Positions
// matter too: the week columns expect their cells in that order.
const std::string kRows =
    Row(5101, "师门", "", "", 1, 1) + Row(5102, "神兵幻境", "", "", 2, 2) + Row(5103, "幻境", "", "", 1, 3) +
    Row(5105, "未开", "", "", 1, 4) + Row(5107, "炼炉", "", "", 1, 5) +
    Row(5113, "祝融", "", "", 1, 6, 0, 3003) + Row(5120, "午间", "1|3|5", "12|00,14|00", 1, 7, 0, 3001) +
    Row(5121, "组队", "1|2|3|4|5|6|7", "10|00,11|00,19|30,21|00", 1, 8, 3, 3002, 12) +
    Row(5123, "战场", "1", "", 5, 9) + Row(5130, "第五", "1", "", 1, 10) + Row(5138, "答题", "1", "", 1, 11) +
    Row(5139, "篝火", "1", "", 1, 12, 0, 0, 0, 1) + Row(5144, "镖车", "", "", 1, 13) +
    Row(5146, "箱子", "", "", 1, 14, 0, 0, 0, 0, "box") + Row(5150, "无页", "1", "", 0, 0) +
    Row(5151, "远页", "1", "", 7, 15);
// The list under 123 is picked by the role's clan counting from one: clan 2 gets 9002, and clan 6
// is past its end. The list under 341 holds the three point items in order, 7001, 7002 and 7003.
const char* kParams = R"(<R id="123" name="sect" param="9001|9002" />)"
                      R"(<R id="341" name="items" param="7001|7002|7003" />)";

class ActivityHall : public ActivityTest {
protected:
    // The tables are written before Make sets up the facade. The list handed to Make holds every
    // notification whose count or bodies a test reads, so a test that reads a new one should add
    // it here.
    void SetUp() override {
        ActivityTest::SetUp();
        WriteTables({{"GameSystem", kRows}, {"SystemParam", kParams}});
        PopTips::ResetForTests();
        Make(
            [](login_test::ScreensFacade& f) {
                f.RegisterMediator(std::make_unique<QOVActivityUIMediator>());
                f.RegisterMediator(std::make_unique<QOVActivityUIPanelActivityDetailsViewMediator>());
                f.RegisterMediator(std::make_unique<QOVActivityPanelActivityWeekViewMediator>());
                f.RegisterProxy(std::make_unique<DreamlandProxy>());
            },
            {N::SHOW_STOVE, N::UI_ACTIVITYHALLVIEW_OPEN, N::UI_ACTIVITYHALLVIEW_CLOSE,
             N::UI_QOVACTIVITY_PANEL_ACTIVITY_DETAILS_CREATE, N::NEW_ACTIVITY_VIEW_OPEN,
             N::ACTIVE_DEGREE_VIEW_OPEN, N::UI_QOVACTIVITY_PANEL_BATTLE_CREATE,
             N::UI_MAIN_DUNGEON_REQUEST_ENTER_READY_CAPTAIN, N::OPEN_TEAMPLATPANEL, N::ACTIVITY_NOTIFY_DEL,
             N::ACTIVITY_NOTIFY_ADD, N::BOXTWOVIEW_CLOAE, N::SHOW_GET_WAY_VIEW, N::BAGPACK_OPEN});
    }
    // The waiting tips are static state shared by all tests in the process, so they are dropped
    // both here and in SetUp; otherwise a tip from one test could answer for the next.
    void TearDown() override {
        PopTips::ResetForTests();
        ActivityTest::TearDown();
    }
    static std::vector<std::string> Tips() {
        std::vector<std::string> texts;
        for (const auto& tip : PopTips::waiting()) texts.push_back(tip.text);
        return texts;
    }
    // Takes the back of the waiting list as the newest tip. With nothing waiting it returns an
    // empty string, which is how a case with an empty tip states that no tip was shown.
    static std::string LastTip() {
        const std::vector<std::string> tips = Tips();
        return tips.empty() ? std::string() : tips.back();
    }
    // The mediator is registered in SetUp, so the result can be dereferenced; its view() is a
    // separate matter and has to be checked after the hall has been opened and given its frames.
    QOVActivityUIMediator& Hall() {
        return *facade->RetrieveMediator<QOVActivityUIMediator>(QOVActivityUIMediator::NAME);
    }
    // Lets the screens load.
    void Frames() {
        // Opening and closing take effect over frames, so view() is read after this call. Tests
        // assert the view right after it, so a screen needing more than five frames shows up as a
        // failed assertion there.
        for (int frame = 0; frame < 5; ++frame) Frame();
    }
    // Calls the click listener directly, without a hit test, so it succeeds even on a widget that
    // is covered or off the screen. The widget's own object must carry a PointerClickListener. The
    // tab test uses UiDriver::Click instead because reachability is its subject.
    static void Tap(host::Component& widget) {
        host::PointerEventData tap;
        widget.GetGameObject().GetComponent<PointerClickListener>()->OnPointerClick(tap);
    }
};

TEST_F(ActivityHall, ChecksOnTheManualClock) {
    // teamStartTerm is the part of the sort score that comes from the next start. Both values fit
    // 1500 minus the start in minutes: 19:30 is 1170 and gives 330, 10:00 is 600 and gives 900. An
    // earlier start therefore scores higher, and no start left gives 0.
    struct Case {
        std::int32_t hour, minute, second;
        bool noonOpen;
        bool noonPassed;
        std::string teamStart;
        std::int32_t teamStartTerm;
    };
    // 5120 runs 12:00-14:00; 5121 10:00-11:00 and 19:30-21:00.
    const std::vector<Case> cases = {
        {12, 0, 0, false, false, "19:30", 330},  {12, 0, 1, true, false, "19:30", 330},
        {13, 59, 59, true, false, "19:30", 330}, {14, 0, 0, false, false, "19:30", 330},
        {14, 0, 1, false, true, "19:30", 330},   {15, 0, 0, false, true, "19:30", 330},
        {22, 0, 0, false, true, "", 0},          {23, 58, 59, false, true, "", 0},
        {23, 59, 0, false, false, "", 0},        {9, 0, 0, false, false, "10:00", 900},
    };
    for (const Case& c : cases) {
        Clock(c.hour, c.minute);
        // Clock sets hours and minutes only, so the seconds are added on top as milliseconds.
        // Without this step the rows that differ by one second would test the same moment.
        GameApp::SetCurrentTime(GameApp::getServerTime() + c.second * 1000);
        const std::string at =
            std::to_string(c.hour) + ":" + std::to_string(c.minute) + ":" + std::to_string(c.second);
        EXPECT_EQ(activities->activityInOpenTime(5120), c.noonOpen) << at;
        EXPECT_EQ(activities->activityPassLastOpenTime(5120), c.noonPassed) << at;
        // The "none" keeps two answers apart: 5121 after its last start yields a present but empty
        // string, while 5101, which has no times at all, yields no value.
        EXPECT_EQ(activities->getActivityStartTime(5121).value_or("none"), c.teamStart) << at;
        ActivityVO& team = *activities->getActivityVO(5121);
        const bool passed = activities->activityPassLastOpenTime(5121);
        // The open and passed states are read back from the model, so this checks how the score is
        // put together. At 12:00:00 the team activity is between spans: 1000 + 330 = 1330. At
        // 22:00 it has passed: 1000 + 0 - 1000000 = -999000, which sinks it below everything still
        // to come.
        const std::int32_t level = activities->activityInOpenTime(5121) ? 10000 : 1000;
        EXPECT_EQ(activities->getSortScore(team), level + c.teamStartTerm - (passed ? 1000000 : 0)) << at;
    }
    EXPECT_FALSE(activities->getActivityStartTime(5101).has_value());
    // Monday to Sunday: 1|3|5 fails on a Sunday; an empty week runs every day.
    Clock(10, 0, 7);
    EXPECT_FALSE(activities->activityInWeekDay(5120));
    EXPECT_TRUE(activities->activityInWeekDay(5101));
    // An id without a row is answered rather than failing: it runs on no day, yet its page falls
    // back to 1. The hall relies on that fallback when it is asked for the details of an unknown
    // id.
    EXPECT_FALSE(activities->activityInWeekDay(4242));
    EXPECT_EQ(activities->getActivityPage(4242), 1);
    EXPECT_EQ(activities->getTimeValue(5121, 1, 1), std::make_pair(19, 30));
    // An index beyond the row's times gives 0:00, which a caller cannot tell from a real midnight.
    EXPECT_EQ(activities->getTimeValue(5121, 2, 5), std::make_pair(0, 0));
    EXPECT_EQ(activities->getGuildLortStartHour(), 0);
    // The rate by the reward count against a recommended 2.
    activities->updateActivityVO(5101, 0, false, 0, 5);
    // Five rewards against two recommended is 2.5, and the rate comes out as 3, so the fraction is
    // not cut off.
    EXPECT_EQ(activities->getActivityVO(5101)->rewardRate, 3);
}

// The sect errand asks once whether to go on after its twentieth round, and only while open.
TEST_F(ActivityHall, TheSectErrandsTwentiethRoundIsPromptedOnceWhileOpen) {
    struct Case {
        std::int32_t rounds;
        bool open;
        bool prompted;
    };
    // The first two rows each miss one condition, the open state or the twentieth round. The row
    // that prompts has to stay last, because the checks after the loop go on from the mark it
    // leaves.
    const std::vector<Case> cases = {{20, false, false}, {19, true, false}, {20, true, true}};
    for (const Case& c : cases) {
        // Wipes the mark left by an earlier prompt so that the rows are independent. The update
        // after the loop skips this on purpose, to show that the mark outlives a new update.
        activities->getActivityVO(5101)->tempData = 0;
        activities->updateActivityVO(5101, c.rounds, c.open, 0, 0);
        EXPECT_EQ(activities->takeShiMen20RingPrompt(), c.prompted) << c.rounds << " open " << c.open;
    }
    EXPECT_FALSE(activities->takeShiMen20RingPrompt()) << "asked once";
    activities->updateActivityVO(5101, 20, true, 0, 0);
    EXPECT_FALSE(activities->takeShiMen20RingPrompt()) << "the next update keeps the mark";
}

TEST_F(ActivityHall, TheDailyClearingAtFiveIsOncePerDay) {
    struct Case {
        std::int32_t hour, minute;
        bool clears;
    };
    // 04:55 clears; 05:05 the same morning is less than 23 hours later; 04:50 sharp never.
    const std::vector<Case> cases = {{4, 50, false}, {4, 55, true}, {5, 5, false}};
    // The rows depend on their order. The third one is refused because the second cleared ten
    // minutes before. A message is added anew in each round, so an empty list can only come from
    // that round's clearing.
    for (const Case& c : cases) {
        activities->addNotifyMessageByType(1, 5101);
        Clock(c.hour, c.minute);
        activities->updateActivityInfoAtFiveClock();
        EXPECT_EQ(activities->getNotifyMessage()->empty(), c.clears) << c.hour << ":" << c.minute;
    }
}

TEST_F(ActivityHall, RoutesByIdGroup) {
    std::vector<std::int32_t> ranTo;
    std::vector<std::string> called;
    // The replacements below capture ranTo and called by reference. Both are declared before this
    // object and so are destroyed after it, which keeps the references valid for as long as the
    // overrides exist.
    SeamOverride seams;
    ActivitySeams& n = ActivitySeams::Instance();
    seams.Set(n.runToNpc, [&](std::int32_t npc) { ranTo.push_back(npc); });
    seams.Set(n.sendToOpenBonFire, [&] { called.push_back("bonfire"); });
    seams.Set(n.transferToFitCashCarrierMap, [&] { called.push_back("cart"); });
    // Monday at 12:30 is inside the 12:00-14:00 span of 5120 and is a running day for 5130, 5139
    // and 5123, so the cases reach their routes instead of the refusal for a closed activity.
    Clock(12, 30, 1);
    RoleInfoProxy::Current()->roleBaseInfo().clan = 2;
    struct Case {
        std::int32_t id;
        std::string tip;
        std::vector<std::int32_t> npcs;
    };
    const std::vector<Case> cases = {
        {5101, "", {9002}},          // the sect NPC of clan 2
        {5105, "活动暂未开放", {}},  // a row without a route
        {5130, "", {}},              // runs to an NPC it does not have
        {5120, "", {3001}},          // runs to its NPC
        {5139, "请先加入帮会", {}},  // the bonfire needs a guild
        {5144, "", {}},              // the cart
    };
    for (const Case& c : cases) {
        PopTips::ResetForTests();
        ranTo.clear();
        activities->activityGoTo(c.id);
        EXPECT_EQ(LastTip(), c.tip) << c.id;
        EXPECT_EQ(ranTo, c.npcs) << c.id;
    }
    // Unlike ranTo, this list is not cleared between cases, so it covers the whole loop: the cart
    // ran once, and the bonfire stayed unlit while the role had no guild.
    EXPECT_EQ(called, std::vector<std::string>{"cart"});
    Guild(5);
    activities->activityGoTo(5139);
    EXPECT_EQ(called.back(), "bonfire");
    // A clan past the parameter's list goes nowhere.
    ranTo.clear();
    RoleInfoProxy::Current()->roleBaseInfo().clan = 6;
    activities->activityGoTo(5101);
    EXPECT_TRUE(ranTo.empty());
    activities->activityGoTo(5107);
    EXPECT_EQ(Count(N::SHOW_STOVE), 1u);
    activities->activityGoTo(5123);
    // Page types count from one and tabs from zero, so the row's pageType 5 arrives as body 4.
    EXPECT_EQ(Bodies<std::int32_t>(N::UI_ACTIVITYHALLVIEW_OPEN), std::vector<std::int32_t>{4});
    activities->activityGoTo(5113);
    EXPECT_EQ(ranTo.back(), 3003);
    // The heard notifications are not cleared in this test, so a count of one also shows that none
    // of the earlier routes, the run to the NPC of 5120 included, closed the hall.
    EXPECT_EQ(Count(N::UI_ACTIVITYHALLVIEW_CLOSE), 1u);
    // Outside its spans every route is refused first.
    Clock(15, 0, 1);
    activities->activityGoTo(5120);
    // The refusal starts with the row's name, 午间, followed by the fixed text.
    EXPECT_EQ(LastTip(), "午间活动已结束，请待活动开启后再前往吧");
}

TEST_F(ActivityHall, AFoundingGuildIsNoGuildForTheGuildActivities) {
    Guild(5);
    // The guild id stays 5 throughout; this flag alone decides whether it counts. Both the bonfire
    // route and activityGuildCheck have to follow it, or a button would be offered that its route
    // then refuses.
    foundingGuild = true;
    activities->activityGoTo(5139);
    EXPECT_EQ(LastTip(), "请先加入帮会") << "the bonfire asks the guild model";
    EXPECT_FALSE(activities->activityGuildCheck(5139));
    EXPECT_TRUE(activities->activityGuildCheck(5101)) << "not a guild activity";
    foundingGuild = false;
    EXPECT_TRUE(activities->activityGuildCheck(5139));
}

TEST_F(ActivityHall, TheItemQualityBackgroundIsTheActivityAtlassSprite) {
    WriteTables({{"NewItem", R"(<R id="200011" name="剑" quality="4"/>)"}});
    // The sprite name is made from the item's quality, so quality 4 needs item_quality_4 in the
    // atlas.
    host::Resources::Instance().AddAtlas(QOVActivityUtil::kAtlas, {"item_quality_4"});
    const auto sprite = QOVActivityUtil::GetItemQualityBG(200011);
    ASSERT_TRUE(sprite.has_value());
    EXPECT_EQ(sprite->name, "item_quality_4");
    EXPECT_FALSE(QOVActivityUtil::GetItemQualityBG(1).has_value()) << "no row";
}

TEST_F(ActivityHall, TeamActivitiesNeedTheCaptainAndTheirPlayers) {
    facade->RegisterProxy(std::make_unique<TeamProxy>());
    TeamProxy* team = TeamProxy::Current();
    ASSERT_NE(team, nullptr);
    activities->GotoActivity(5121);
    // With no team yet, the go button leads to the team platform. The body is 0, not the row's
    // teamTarget of 12.
    EXPECT_EQ(Bodies<std::int32_t>(N::OPEN_TEAMPLATPANEL), std::vector<std::int32_t>{0});
    auto mine = std::make_shared<TeamSVO>();
    const auto member = [](bool self, bool captain, bool follow) {
        auto m = std::make_shared<TeamMemberSVO>();
        m->IsSelf = self;
        m->IsCaptain = captain;
        m->IsFollow = follow;
        return m;
    };
    // This team breaks several conditions at once: the role follows, is not the captain, and has
    // two members where three are needed. The tip about following shows that this check comes
    // first.
    mine->Members = {member(true, false, true), member(false, true, false)};
    team->m_MyTeam = mine;
    activities->GotoEnterActivity(5121);
    EXPECT_EQ(LastTip(), "你处于跟随模式，无法进行该操作，请退出跟随模式再试");
    mine->Members = {member(true, true, false), member(false, false, false)};
    activities->GotoEnterActivity(5121);
    EXPECT_EQ(LastTip(), "人数不足3人");
    // Covers both refusals above: neither of them may send the request after showing its tip.
    EXPECT_EQ(Count(N::UI_MAIN_DUNGEON_REQUEST_ENTER_READY_CAPTAIN), 0u);
    // The proxy holds the same shared team object, so the third member counts without assigning
    // the team again. Three members meet the needPlayerNum of 3.
    mine->Members.push_back(member(false, false, false));
    activities->GotoEnterActivity(5121);
    EXPECT_EQ(Count(N::UI_MAIN_DUNGEON_REQUEST_ENTER_READY_CAPTAIN), 1u);
}

TEST_F(ActivityHall, AClearingTakesTheTeamMessagesInFrontOfItsTarget) {
    activities->addNotifyMessageByType(1, 5120);
    activities->addNotifyMessageByType(1, 5101);
    activities->addNotifyMessageByType(2, 0);
    facade->heard.clear();
    activities->clearNotifyMessage(1, 5101);
    // The type 2 message was added last and stands in front of 5101, so it goes first and is
    // announced as 10000 rather than by its own id of 0. Then 5101 follows. 5120 was added first,
    // stands behind the target and stays.
    EXPECT_EQ(Bodies<std::int32_t>(N::ACTIVITY_NOTIFY_DEL), (std::vector<std::int32_t>{10000, 5101}));
    ASSERT_EQ(activities->getNotifyMessage()->size(), 1u);
    EXPECT_EQ(activities->getNotifyMessage()->front().id, 5120);
    // Nothing removed and nothing said for an id not listed.
    facade->heard.clear();
    activities->clearNotifyMessage(1, 5999);
    EXPECT_EQ(Count(N::ACTIVITY_NOTIFY_DEL), 0u);
}

TEST_F(ActivityHall, TheSwitchKeysNameTheRoleTheWordAndTheActivityAndSurviveARestart) {
    // The role id has to be set before anything is saved, since it begins the key: 10086, Notify
    // and 5105 make "10086Notify5105".
    RoleInfoProxy::Current()->roleBaseInfo().roleid = 10086;
    activities->saveNotifyState(5105, false);
    activities->savePushState(5105, false);
    // Closing and reopening the store makes the reads below come from the file. Off is stored as 2
    // and on as 1, so neither state is written as 0.
    host::Prefs::Close();
    std::string error;
    ASSERT_TRUE(host::Prefs::Open(root / "prefs.sqlite", error)) << error;
    EXPECT_EQ(host::Prefs::GetInt("10086Notify5105"), 2);
    EXPECT_EQ(host::Prefs::GetInt("10086Push5105"), 2);
    EXPECT_FALSE(activities->getNotifyState(5105));
    EXPECT_FALSE(activities->getPushState(5105));
    activities->saveNotifyState(5105, true);
    EXPECT_EQ(host::Prefs::GetInt("10086Notify5105"), 1);
    // Saving updates the activity in memory as well as the stored key.
    EXPECT_TRUE(activities->getActivityVO(5105)->notifyState);
}

TEST_F(ActivityHall, TheHallOpensOnItsTabs) {
    struct Case {
        std::string name;
        std::any body;
        std::int32_t tab;
        std::int32_t details;
    };
    // The tab is the row's pageType less one: 5102 has 2 and lands on tab 1. Page 0, page 7 and an
    // id without a row all land on tab 0 instead of an index with no panel. The details are still
    // requested with the id as given, even for the unknown 4242.
    const std::vector<Case> cases = {
        {N::UI_ACTIVITYHALLVIEW_OPEN, {}, 0, 0},
        {N::UI_ACTIVITYHALLVIEW_OPEN, std::string("4"), 4, 0},
        {N::UI_QOVACTIVITY_PANEL_SHOW_PANNEL_AND_DETAIL, std::int32_t{5102}, 1, 5102},
        {N::UI_QOVACTIVITY_PANEL_SHOW_PANNEL_AND_DETAIL, std::int32_t{5150}, 0, 5150},
        {N::UI_QOVACTIVITY_PANEL_SHOW_PANNEL_AND_DETAIL, std::int32_t{5151}, 0, 5151},
        {N::UI_QOVACTIVITY_PANEL_SHOW_PANNEL_AND_DETAIL, std::int32_t{4242}, 0, 4242},
    };
    // The hall is not closed between cases, so from the second case on the message must switch the
    // tabs of a hall that is already open. Clearing the heard list keeps each case's counts to
    // itself.
    for (const Case& c : cases) {
        facade->heard.clear();
        Say(c.name, c.body);
        Frames();
        QOVActivityUIView* view = Hall().view();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(Hall().curTabIndex, c.tab) << c.name;
        for (std::int32_t tab = 0; tab < QOVActivityUIView::kTabs; ++tab)
            EXPECT_EQ(view->Panel(tab)->ActiveSelf(), tab == c.tab) << c.name << " " << tab;
        const std::vector<std::int32_t> details =
            Bodies<std::int32_t>(N::UI_QOVACTIVITY_PANEL_ACTIVITY_DETAILS_CREATE);
        EXPECT_EQ(details, (c.details ? std::vector<std::int32_t>{c.details} : std::vector<std::int32_t>{}))
            << c.name;
        // Tab 4 does not stop at showing its panel: it also asks for the battle panel to be
        // created, and no other tab may do so.
        EXPECT_EQ(Count(N::UI_QOVACTIVITY_PANEL_BATTLE_CREATE), c.tab == 4 ? 1u : 0u) << c.name;
    }
    // The close button closes the hall and the second box view.
    facade->heard.clear();
    Tap(*Hall().view()->btn_close);
    EXPECT_EQ(Count(N::UI_ACTIVITYHALLVIEW_CLOSE), 1u);
    EXPECT_EQ(Count(N::BOXTWOVIEW_CLOAE), 1u);
}

// The hall has no art: its column of tabs stands on the 1280 x 720 screen, below the currency bar
// along its top and clear of the panels' parts, so that a finger reaches every tab.
TEST_F(ActivityHall, EveryTabStandsOnTheScreenUncovered) {
    // Screen size and remembered presses are static and may carry over from other tests. Both are
    // reset before the hall is laid out, because the tab positions are judged against the screen.
    host::Screen::ResetForTests();
    host::EventSystem::ForgetPresses();
    facade->RegisterMediator(std::make_unique<NewActivityMediator>());
    facade->RegisterMediator(std::make_unique<ActiveDegreeMediator>());
    // Every tab's system is open.
    facade->RegisterProxy(std::make_unique<SystemOpenProxy>());
    for (const std::int32_t system : {5244, 5245, 5246, 5247})
        facade->RetrieveProxy<SystemOpenProxy>()->updateSystemOpenFromServer(system, true);
    Say(N::UI_ACTIVITYHALLVIEW_OPEN);
    Frames();
    QOVActivityUIView* view = Hall().view();
    ASSERT_NE(view, nullptr);
    // The shared currency bar, as its template lays it over the hall.
    const std::shared_ptr<const host::Template> bar =
        host::Resources::Instance().LoadTemplate("UI/Navigation/NavigationView");
    ASSERT_TRUE(bar);
    // Placed on the Game canvas layer after the hall is up, so a tab lying under the bar is
    // reported as covered, with the bar's path in hitPath.
    bar->Instantiate(&UIManager::GetCanvasLayer(CanvasLayerOption::Game)->GetGameObject());
    Frames();
    for (std::int32_t tab = 0; tab < QOVActivityUIView::kTabs; ++tab) {
        const std::string name =
            std::string("Tab_") + QOVActivityUIView::kNormalImages[static_cast<std::size_t>(tab)];
        SCOPED_TRACE(name);
        host::GameObject* cell = view->tabNode->GetGameObject().FindChild("Tab/TabParentNode/" + name);
        ASSERT_NE(cell, nullptr);
        // This switch is global to the process, so it is on for the single click only. The
        // assertion that can leave the test early stands before it, so the switch is never left
        // on.
        host::SetRefuseOffScreenPresses(true);
        const host::UiDriver::Outcome press = host::UiDriver::Click(*cell);
        host::SetRefuseOffScreenPresses(false);
        EXPECT_FALSE(press.offScreen) << "at " << press.point.x << ", " << press.point.y;
        EXPECT_TRUE(press.reached) << "covered by " << press.hitPath;
        // Lets the pressed tab's panel come up, so the next tab is tried with that panel on the
        // screen.
        Frames();
    }
}

TEST_F(ActivityHall, TheDailyTabsRedPointFollowsAnActivityBox) {
    Say(N::UI_ACTIVITYHALLVIEW_OPEN);
    Frames();
    QOVActivityUIView& view = *Hall().view();
    ASSERT_NE(view.RedPoint(0), nullptr);
    Hall().UpdateRedPoint();
    EXPECT_FALSE(view.RedPoint(0)->ActiveSelf());
    activities->updateActivityVO(5146, 2, true, 0, 0);
    // Here the notification has to refresh the points; UpdateRedPoint was called by hand only for
    // the dark state above. The box's row has pageType 1, yet tabs 0 and 1 both light up while tab
    // 2 stays dark.
    Say(N::UI_QOVACTIVITY_PANEL_ACTIVITY_UPDATE_ITEM_NUM);
    EXPECT_TRUE(view.RedPoint(0)->ActiveSelf());
    EXPECT_TRUE(view.RedPoint(1)->ActiveSelf());
    EXPECT_FALSE(view.RedPoint(2)->ActiveSelf());
    EXPECT_TRUE(activities->activityHaveRedPoint());
}

TEST_F(ActivityHall, DetailsShowTheDaysSpansAndPoints) {
    struct Case {
        std::int32_t id;
        std::string time;
        bool points;
        bool normalButton;
        std::string held;  // the points shown
    };
    // Three forms of the time text: 5120 lists its days by name, 5121 runs all seven days and gets
    // the short range form with its spans after commas, and rows with neither days nor times read
    // 全天. Points show for the two dreamland rows alone, and 5102 lacks the normal point button.
    const std::vector<Case> cases = {
        {5120, "星期一丶星期三丶星期五12:00-14:00", false, false, ""},
        {5121, "周1至周7，10:00-11:00，19:30-21:00", false, false, ""},
        {5102, "全天", true, false, "<color=#ABC6CD>7</color>"},
        {5103, "全天", true, true, "<color=#ABC6CD>12</color>"},
    };
    // The points are delivered before a panel opens, so the panel must read them from the proxy
    // when it is built. The second argument is the number shown, 7 and 12.
    DreamlandProxy::Current()->OnResponsePoint(5102, 7, 1);
    DreamlandProxy::Current()->OnResponsePoint(5103, 12, 3);
    auto* details = facade->RetrieveMediator<QOVActivityUIPanelActivityDetailsViewMediator>(
        QOVActivityUIPanelActivityDetailsViewMediator::NAME);
    for (const Case& c : cases) {
        Say(N::UI_QOVACTIVITY_PANEL_ACTIVITY_DETAILS_CREATE, c.id);
        Frames();
        QOVActivityUIPanelActivityDetailsView* panel = details->view();
        ASSERT_NE(panel, nullptr) << c.id;
        EXPECT_EQ(panel->Text_Time_Value->text, c.time) << c.id;
        EXPECT_EQ(panel->DianshiShuObj->GetGameObject().ActiveSelf(), c.points) << c.id;
        if (c.points) {
            EXPECT_EQ(panel->btnAddNormalPoint->GetGameObject().ActiveSelf(), c.normalButton) << c.id;
            EXPECT_EQ(panel->dianshuText->text, c.held) << c.id;
        }
        EXPECT_EQ(panel->Text_Shape_Value->text, "至少" + std::to_string(c.id == 5121 ? 3 : 0) + "人");
        // The panel is closed and given its frames so that the next case is checked on its own
        // panel, not on one still showing this id.
        details->HideView();
        Frames();
    }
    // The burning button of 5102 offers item c, of 5103 item b.
    facade->heard.clear();
    details->onAddBurningPointClick(5102);
    details->onAddBurningPointClick(5103);
    details->onAddNormalPointClick(5101);
    details->onAddBurningPointClick(5101);
    // Four clicks give two bodies: 5101 is not a point activity, so both of its clicks stay
    // silent.
    EXPECT_EQ(Bodies<std::vector<std::int32_t>>(N::SHOW_GET_WAY_VIEW),
              (std::vector<std::vector<std::int32_t>>{{7003, 2}, {7002, 2}}));
    // An item held opens the bag instead.
    SeamOverride held(Util_ZADSeams::Instance().getParcelItemNumByID, [](std::int32_t) { return 1; });
    details->onAddNormalPointClick(5103);
    EXPECT_EQ(Count(N::BAGPACK_OPEN), 1u);
    EXPECT_EQ(QOVActivityUIPanelActivityDetailsViewMediator::PointItems(),
              (std::vector<std::int32_t>{7001, 7002, 7003}));
    // An id without a row opens nothing.
    Say(N::UI_QOVACTIVITY_PANEL_ACTIVITY_DETAILS_CREATE, std::int32_t{4242});
    Frames();
    EXPECT_EQ(details->view(), nullptr);
}

TEST_F(ActivityHall, TheWeekShowsEachDayUpToFourCells) {
    Clock(10, 0, 1);
    Say(N::UI_QOVACTIVITY_PANEL_ACTIVITY_WEEK_OPEN_NEW);
    Frames();
    auto* week = facade->RetrieveMediator<QOVActivityPanelActivityWeekViewMediator>(
        QOVActivityPanelActivityWeekViewMediator::NAME);
    ASSERT_NE(week->view(), nullptr);
    // Collects the children that carry the cell component and skips anything else in the column.
    // It asks for the view on each call, so it still works after the week has been closed and
    // reopened.
    const auto names = [&](std::int32_t day) {
        std::vector<std::string> shown;
        host::GameObject& column = week->view()->dict_Week_Container[day]->GetGameObject();
        for (std::size_t i = 0; i < column.ChildCount(); ++i)
            if (auto* cell = column.GetChild(i).GetComponent<QOVActivityPanelWeekItemView>())
                shown.push_back(cell->text_Name->text);
        return shown;
    };
    // Monday: 1|3|5, every day, 5123 and 5130; the quiz, the guild bonfire and a row without a
    // place take no cell, and the fifth waits.
    EXPECT_EQ(names(1), (std::vector<std::string>{"午间", "组队", "战场", "第五"}));
    // Rows with an empty weekDay, such as 5101, run every day but take no cell; 组队 appears because
    // its row spells out all seven days.
    EXPECT_EQ(names(3), (std::vector<std::string>{"午间", "组队"}));
    EXPECT_EQ(names(5), (std::vector<std::string>{"午间", "组队"}));
    EXPECT_EQ(names(2), std::vector<std::string>{"组队"});
    // The clock stands on Monday, so the background marks day 1 and not its neighbour.
    EXPECT_TRUE(week->view()->dict_Week_Bg[1]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(week->view()->dict_Week_Bg[2]->GetGameObject().ActiveSelf());
    ActivityVO& team = *activities->getActivityVO(5121);
    EXPECT_EQ(QOVActivityPanelWeekItemView::TimeText(team), "10:00-11:00\n19:30-21:00");
    EXPECT_EQ(QOVActivityPanelWeekItemView::TimeText(*activities->getActivityVO(5101)), "全天");
    // A press shrinks a cell, the release restores it, and its click opens the details.
    host::GameObject& column = week->view()->dict_Week_Container[2]->GetGameObject();
    auto* cell = column.GetChild(0).GetComponent<QOVActivityPanelWeekItemView>();
    ASSERT_NE(cell, nullptr);
    host::PointerEventData press;
    cell->OnPointerDown(press);
    EXPECT_FLOAT_EQ(cell->GetGameObject().GetTransform().LocalScale().x, 0.9f);
    cell->OnPointerUp(press);
    EXPECT_FLOAT_EQ(cell->GetGameObject().GetTransform().LocalScale().x, 1.0f);
    facade->heard.clear();
    Tap(*cell->button);
    EXPECT_EQ(Bodies<std::int32_t>(N::UI_QOVACTIVITY_PANEL_ACTIVITY_DETAILS_CREATE),
              std::vector<std::int32_t>{5121});
    // Closing and opening again builds the columns anew.
    Say(N::UI_QOVACTIVITY_PANEL_ACTIVITY_WEEK_CLOSE_VIEW);
    // The cell and column taken above belong to the closed view and must not be used past this
    // point.
    Frames();
    EXPECT_EQ(week->view(), nullptr);
    Say(N::UI_QOVACTIVITY_PANEL_ACTIVITY_WEEK_OPEN_NEW);
    Frames();
    ASSERT_NE(week->view(), nullptr);
    // Still four: cells left over from the first opening would raise the count.
    EXPECT_EQ(names(1).size(), 4u);
}

}  // namespace
