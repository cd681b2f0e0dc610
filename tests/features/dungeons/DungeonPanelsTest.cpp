// The dungeon's result, exit and wipe-out panels as the panel controller opens them, on the manual
// clock, with what they send as the realm's loopback server receives it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "DungeonResultPanelsFixture.h"
#include "DungeonsFixture.h"
#include "core/bus/Notify.h"
#include "core/records/DungeonAccountData.h"
#include "core/records/DungeonInfoVO.h"
#include "core/records/ScenePo.h"
#include "features/dungeons/DungeonSeams.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "role/RoleSeams.h"
#include "ui/pointer/PointerClickListener.h"

namespace dungeons_test {
namespace {

// Eight items of qualities 1 to 5 (1001 to 1008) and copper, a resource point.
const char* kItemRows =
    R"(<R id="1001" name="铁" quality="1" type="1"/><R id="1002" name="铜" quality="3" type="1"/>)"
    R"(<R id="1003" name="银" quality="5" type="1"/><R id="1004" name="金" quality="2" type="1"/>)"
    R"(<R id="1005" name="玉" quality="4" type="1"/><R id="1006" name="石" quality="1" type="1"/>)"
    R"(<R id="1007" name="木" quality="5" type="1"/><R id="1008" name="布" quality="2" type="1"/>)"
    R"(<R id="100002" name="铜钱" quality="1" type="3"/>)";

// Drives the panels through notifications and server messages, then checks three things: the
// widgets, the names heard on the bus and the bytes the loopback server received. Time moves only
// when a test calls Run, so openings, closings and countdowns need an explicit step.
class DungeonPanelsTest : public DungeonsTest {
protected:
    void SetUp() override {
        DungeonsTest::SetUp();
        // Scene 5001 of type 6 plays the activity scene in these tests and 1001 of type 1 an
        // ordinary one.
        WriteTables(
            {{"Dungeon", Records(kDungeonRows)},
             {"NewItem", Records(kItemRows)},
             {"Scene", Records(R"(<R id="1001" name="村" type="1"/><R id="5001" name="擂台" type="6"/>)")},
             {"SystemParam", Records(R"(<R id="294" param="9002|"/>)")}});
        // The win panel's destruction is among the teardown's.
        std::vector<std::string> ears = {N::UI_MAIN_DUNGEON_PANEL_EXIT_DESTORY,
                                         N::UI_MAIN_DUNGEON_REQUEST_EXIT,
                                         N::UI_MAIN_DUNGEON_PANEL_WIPE_OUT_TIME_DESTORY,
                                         N::SHOW_ACTIVITY_PASS_LAYER_VIEW,
                                         N::SHOW_ACTIVITY_PASS_LAYER_EXIT_VIEW,
                                         N::UI_DREAMLAND_END_CREATE,
                                         N::SHOW_OR_HIDE_CHAT_UI};
        // Tests compare whole lists of heard names, so the teardown names must be listened to as
        // well or the leave checks would come up short.
        for (const char* name : kTeardown) ears.push_back(name);
        capture = std::make_unique<NotificationCapture>(ears);
        capture->RegisterProxy(std::make_unique<RoleInfoProxy>());
        capture->RegisterProxy(std::make_unique<TeamProxy>());
        capture->RegisterProxy(std::make_unique<MainDungeonProxy>());
        dungeons = capture->RetrieveProxy<MainDungeonProxy>();
        RoleInfoProxy::Current()->roleBaseInfo().roleid = 501;
        RoleInfoProxy::Current()->roleBaseInfo().setName("侠客");
        // Built on the capture after the proxies are registered, so that its mediators can find
        // their models.
        panels = std::make_unique<DungeonPanels>(*capture);
        // Stands in for the drawing of an item cell and notes the ids in the order they are drawn,
        // which is how a test sees the sorting without looking at pictures.
        seams.Set(RoleSeams::Instance().UpdateItemCellView2,
                  [this](host::GameObject& cell, std::int32_t id, std::int32_t count, bool) {
                      drawn.push_back(id);
                      counts[&cell] = count;
                  });
        Connect();
    }
    void TearDown() override {
        // The panels were built on the capture, so they go before the base fixture's teardown.
        panels.reset();
        DungeonsTest::TearDown();
    }
    // Replaces the whole current scene, leaving the fields other than id and type at their
    // defaults. Quit buttons choose their request by this scene.
    void InScene(std::int32_t id, std::int32_t type) {
        ScenePo scene;
        scene.id = id;
        scene.type = type;
        SceneController::curScenePo = scene;
    }
    // Calls the bound click handler directly, without a pointer event, so whatever the button
    // sends at once is heard when Tap returns.
    static void Tap(host::Component* control) {
        host::GameObject& object = control->GetGameObject();
        PointerClickListener::Get(object).onClick(&object);
    }
    // Opens the panel for dungeon 9002 with the given award list, written as id|count pairs parted
    // by commas. The 0.2 s give the screen time to open before Win() is read.
    MainDungeonPanelWinAccountView& OpenWin(const std::string& award) {
        NotifyFacade(N::UI_MAIN_DUNGEON_PANEL_WIN_ACCOUNT_CREATE, DungeonAccountData{9002, 1, award, 30});
        Run(0.2);
        EXPECT_NE(panels->Win(), nullptr);
        return *panels->Win();
    }
    // Counts the grid's real children, so cells left over from an earlier opening would show up
    // here.
    static std::size_t Cells(MainDungeonPanelWinAccountView& view) {
        return view.Grid_container->GetGameObject().ChildCount();
    }

    // The names sent after an exit request, in sending order. Tests append them to their expected
    // list and compare element by element, so a change in the order of the teardown must be
    // repeated here.
    static constexpr const char* kTeardown[] = {N::UI_MAIN_DUNGEON_ITEM_BATTLE_INFO_DESTORY,
                                                N::UI_MAIN_DUNGEON_PANEL_WIN_ACCOUNT_DESTORY,
                                                N::UI_MAIN_DUNGEON_PANEL_LOSE_ACCOUNT_DESTORY,
                                                N::UI_MAIN_DUNGEON_PANEL_INFO_DESTORY,
                                                N::UI_MAIN_DUNGEON_WUZHENGQIN_WIN_ACCOUNT_DESTORY,
                                                N::UI_DREAMLAND_END_DESTROY,
                                                N::UI_MAIN_DUNGEON_TIANGANGDISHA_EXIT_BUTTON_DESTROY,
                                                N::UI_ENEMY_COUNT_CLOSE,
                                                N::UI_TIMECOUNT_CLOSE,
                                                N::GANGLINGZHU_PLANVIEW_HIDE,
                                                N::GANG_BOXVIEWHIDE};

    // Held by pointer so that TearDown can destroy it at a chosen moment.
    std::unique_ptr<DungeonPanels> panels;
    // Item ids in drawing order. It grows with each drawn cell, so a test that opens the panel
    // repeatedly clears it in between.
    std::vector<std::int32_t> drawn;
    std::map<host::GameObject*, std::int32_t> counts;
};

// The award is cut to six items first and sorted afterwards. In the first case 1007 has the top
// quality 5 but stands seventh, so it is dropped; the six kept have qualities 1, 3, 5, 2, 4, 1 and
// come out as 1003, 1005, 1002, 1004, 1001, 1006. Equal qualities keep their award order, hence
// 1001 before 1006.
TEST_F(DungeonPanelsTest, TheWinPanelShowsAtMostSixCellsByQualityAndSumsTheCopper) {
    struct Case {
        const char* what;
        std::string award;
        std::vector<std::int32_t> cells;  // in the order they stand in the grid
        std::string copper;
    };
    // Copper takes no cell and is not subject to the limit of six: 300 and 20 behind the seventh
    // item still give 320. A non-empty award without copper writes "0", whereas an empty award
    // leaves the text alone.
    const std::vector<Case> cases = {
        {"eight items: the first six, highest quality first",
         "1001|1,1002|2,1003|3,1004|4,1005|5,1006|6,1007|7,1008|8",
         {1003, 1005, 1002, 1004, 1001, 1006},
         "0"},
        {"copper alone: no cell", "100002|500", {}, "500"},
        {"copper after the sixth item still counts",
         "1001|1,1002|1,1003|1,1004|1,1005|1,1006|1,1007|1,100002|300,100002|20",
         {1003, 1005, 1002, 1004, 1001, 1006},
         "320"},
        {"entries that are no pair or no item make nothing", "1001,|,x|y,0|4,1003|2", {1003}, "0"},
        {"no award: no cell and the text as the screen holds it", "", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        drawn.clear();
        MainDungeonPanelWinAccountView& view = OpenWin(c.award);
        EXPECT_EQ(drawn, c.cells);
        EXPECT_EQ(Cells(view), c.cells.size());
        EXPECT_EQ(view.Text_Award_Value->text, c.copper);
        // Each case needs a fresh panel. With the old one kept, the last case would find the
        // copper text of the case before it instead of the screen's own empty text.
        NotifyFacade(N::UI_MAIN_DUNGEON_PANEL_WIN_ACCOUNT_DESTORY);
        Run(1);
        EXPECT_EQ(panels->Win(), nullptr);
    }
}

// The same button takes two routes. In a scene of type 6 it closes the panel and sends 17211;
// elsewhere it closes the panel and asks for the dungeon exit, which sends 20101 and tears the
// screens down.
TEST_F(DungeonPanelsTest, QuittingTheWinPanelLeavesTheActivitySceneByItsOwnRequest) {
    InScene(5001, 6);
    Tap(OpenWin("1001|1").Button_Quit);
    EXPECT_EQ(Heard(), (std::vector<std::string>{N::UI_MAIN_DUNGEON_PANEL_WIN_ACCOUNT_DESTORY}))
        << "the dungeon exit is not asked for";
    // The frame is a four-byte length, high byte first, then the message id, low byte first. The
    // length 2 covers just the id, and 0x3B, 0x43 read as 0x433B, which is 17211.
    EXPECT_EQ(Requests(17211, 1), (std::vector<realm::Bytes>{{0, 0, 0, 2, 0x3B, 0x43}}));

    // Lets the first panel finish closing, so the second OpenWin starts from a closed panel.
    Run(1);
    InScene(1001, 1);
    Tap(OpenWin("1001|1").Button_Quit);
    // The win panel's destruction appears twice in this list: first from the button itself, then
    // again among the teardown names.
    std::vector<std::string> leaving = {N::UI_MAIN_DUNGEON_PANEL_WIN_ACCOUNT_DESTORY,
                                        N::UI_MAIN_DUNGEON_REQUEST_EXIT};
    leaving.insert(leaving.end(), std::begin(kTeardown), std::end(kTeardown));
    EXPECT_EQ(Heard(), leaving);
    // 0x85, 0x4E is 0x4E85, which is 20101.
    EXPECT_EQ(Requests(20101, 1), (std::vector<realm::Bytes>{{0, 0, 0, 2, 0x85, 0x4E}}));
}

TEST_F(DungeonPanelsTest, ReopeningTheWinPanelBindsItsButtonOnce) {
    OpenWin("1001|1");
    // A second create without a destroy in between: the open panel is filled again.
    NotifyFacade(N::UI_MAIN_DUNGEON_PANEL_WIN_ACCOUNT_CREATE, DungeonAccountData{9002, 1, "1001|1", 30});
    Run(0.2);
    // An ordinary scene, so that quitting takes the exit route whose names are counted below.
    InScene(1001, 1);
    EXPECT_EQ(Cells(*panels->Win()), 1u) << "the first opening's cell is gone";
    Tap(panels->Win()->Button_Quit);
    // The panel's destruction and the exit request make 2, the teardown adds 11, so 13 names. A
    // handler bound twice would send more.
    EXPECT_EQ(Heard().size(), 2 + std::size(kTeardown)) << "one quit, one leave";
}

TEST_F(DungeonPanelsTest, YesOnTheExitPanelLeavesAndTearsEveryScreenDown) {
    NotifyFacade(N::UI_MAIN_DUNGEON_PANEL_EXIT_CREATE);
    Run(0.2);
    ASSERT_NE(panels->Exit(), nullptr);
    EXPECT_EQ(panels->Exit()->Text_time->text, "15");
    // Yes closes the panel first and asks for the exit second; the teardown follows from the
    // request.
    Tap(panels->Exit()->Button_Yes);
    std::vector<std::string> leaving = {N::UI_MAIN_DUNGEON_PANEL_EXIT_DESTORY,
                                        N::UI_MAIN_DUNGEON_REQUEST_EXIT};
    leaving.insert(leaving.end(), std::begin(kTeardown), std::end(kTeardown));
    EXPECT_EQ(Heard(), leaving);
    EXPECT_EQ(Requests(20101, 1), (std::vector<realm::Bytes>{{0, 0, 0, 2, 0x85, 0x4E}}));
    // The destruction is announced at once, but the panel is checked for being gone only after a
    // further second.
    Run(1);
    EXPECT_EQ(panels->Exit(), nullptr);
}

TEST_F(DungeonPanelsTest, TheExitPanelAnswersNoByItselfAfterFifteenSeconds) {
    // -1 is no task used here, so it would show that the seam was not called.
    int released = -1;
    seams.Set(DungeonSeams::Instance().releaseExitTasks, [&released](std::int32_t task) { released = task; });
    // The third value is the task id, and 77 has to come back through the release seam when the
    // panel answers no.
    dungeons->SetDungeonInfo(DungeonInfoVO{9001, 1, 77});
    NotifyFacade(N::UI_MAIN_DUNGEON_PANEL_EXIT_CREATE);
    Run(0.2);
    ASSERT_NE(panels->Exit(), nullptr);
    std::vector<std::string> shown;
    // Each round reads the text before moving on, so round n sees 15 - n: 15 in the first and 1 in
    // the last. The clock then stands 15.2 s after the create, just past the moment the count runs
    // out.
    for (int second = 0; second < 15; ++second) {
        shown.push_back(panels->Exit()->Text_time->text);
        Run(1);
    }
    EXPECT_EQ(shown.front(), "15");
    EXPECT_EQ(shown.back(), "1");
    // The exit request and the teardown names are in the ears too, so a list of one name proves
    // that nothing asked to leave.
    EXPECT_EQ(Heard(), (std::vector<std::string>{N::UI_MAIN_DUNGEON_PANEL_EXIT_DESTORY}))
        << "the player stays";
    EXPECT_EQ(released, 77) << "the quest that led in gives up its waiting step";
    Run(1);
    EXPECT_EQ(panels->Exit(), nullptr);
}

TEST_F(DungeonPanelsTest, TheWipeOutCountsTheLoseClearTimeDownAndHides) {
    // The wipe-out message below carries nothing but its id, so the dungeon in the model has to
    // supply the length of the count.
    dungeons->SetDungeonID(9001);
    // 0x96, 0x4E is message 20118, low byte first. It raises the wipe-out panel, and 0x97, 0x4E,
    // message 20119, takes it down again.
    Feed({0x96, 0x4E});
    Run(0.2);
    ASSERT_NE(panels->WipeOut(), nullptr);
    std::vector<std::string> shown;
    // Round n reads 30 - n, so index 12 gives 18 and the last round 1. The loop ends at 30.2 s,
    // after the count has run out.
    for (int second = 0; second < 30; ++second) {
        shown.push_back(panels->WipeOut()->Text_time->text);
        Run(1);
    }
    EXPECT_EQ(shown.front(), "30");
    EXPECT_EQ(shown[12], "18");
    EXPECT_EQ(shown.back(), "1");
    EXPECT_EQ(Heard(), (std::vector<std::string>{N::UI_MAIN_DUNGEON_PANEL_WIPE_OUT_TIME_DESTORY}));
    Run(1);
    // Unlike the exit panel, which is gone after closing, this view still exists, so the test may
    // go on using the pointer and must look at its active flag.
    EXPECT_FALSE(panels->WipeOut()->GetGameObject().ActiveSelf()) << "hidden, kept for the next wipe-out";

    // Up again at 12 s left: the count stops; the next wipe-out counts the full time again.
    Feed({0x96, 0x4E});
    // Eighteen full seconds have passed since the panel came up, and 30 - 18 leaves 12.
    Run(18.2);
    EXPECT_EQ(panels->WipeOut()->Text_time->text, "12");
    Feed({0x97, 0x4E});
    Run(1);
    EXPECT_FALSE(panels->WipeOut()->GetGameObject().ActiveSelf());
    // A restart that carried on from the stopped count would show 12 or less here instead of 30.
    Feed({0x96, 0x4E});
    Run(0.2);
    EXPECT_EQ(panels->WipeOut()->Text_time->text, "30");
}

// Revive, wait for rescue and their line are hidden only when both conditions hold: the scene is
// of type 6 and the robbery start time is not 0. The other cases break one condition each. Quit
// stays visible in all of them.
TEST_F(DungeonPanelsTest, TheLosePanelInAnActivitySceneOffersOnlyToLeaveWhileARobberyRuns) {
    struct Case {
        const char* what;
        std::int32_t sceneType;
        std::int32_t robbery;
        bool choices;  // revive, wait for rescue and their line are shown
    };
    const std::vector<Case> cases = {
        {"activity scene, robbery set", 6, 1700000000, false},
        {"activity scene, no robbery", 6, 0, true},
        {"elsewhere the asset's layout stays", 1, 1700000000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InScene(5001, c.sceneType);
        // The scene and the robbery time are set before the panel is created, because the choice
        // of buttons is made for the state at opening.
        seams.Set(DungeonSeams::Instance().reachRobberyStartTime, [&c] { return c.robbery; });
        NotifyFacade(N::UI_MAIN_DUNGEON_PANEL_LOSE_ACCOUNT_CREATE);
        Run(0.2);
        MainDungeonPanelLoseAccountView* lose = panels->Lose();
        ASSERT_NE(lose, nullptr);
        EXPECT_EQ(lose->Button_Resurgence->GetGameObject().ActiveSelf(), c.choices);
        EXPECT_EQ(lose->Button_WaitHelp->GetGameObject().ActiveSelf(), c.choices);
        EXPECT_EQ(lose->Text_2->GetGameObject().ActiveSelf(), c.choices);
        EXPECT_TRUE(lose->Button_Quit->GetGameObject().ActiveSelf());
        // Closing between the cases makes each one start from a newly opened panel, so buttons
        // hidden by one case do not carry over to the next.
        Tap(lose->Button_Close);
        Run(1);
        EXPECT_EQ(panels->Lose(), nullptr);
    }
    // Drops what the closings in the loop have sent, since the last check wants an empty list.
    capture->ClearHeard();
    InScene(5001, 6);
    NotifyFacade(N::UI_MAIN_DUNGEON_PANEL_LOSE_ACCOUNT_CREATE);
    Run(0.2);
    // In contrast to the win panel, quitting here does not announce the panel's own destruction;
    // it just sends the activity scene's request 17211.
    Tap(panels->Lose()->Button_Quit);
    EXPECT_EQ(Requests(17211, 1), (std::vector<realm::Bytes>{{0, 0, 0, 2, 0x3B, 0x43}}));
    EXPECT_TRUE(Heard().empty()) << "the panel stays until the leaving closes it";
}

// Pass-layer kinds (3, 6), a dreamland (5, its exit button counting 30 s) and the guild's
// seven-days series 9151 to 9153 (type 15, parameter 242).
const std::string kRoutedRows = kDungeonRows +
                                R"(<R id="9103" name="三层" type="3"/><R id="9106" name="六层" type="6"/>)"
                                R"(<R id="9105" name="幻境" type="5" winClearTime="30000"/>)"
                                R"(<R id="9151" name="一" type="15"/><R id="9152" name="二" type="15"/>)"
                                R"(<R id="9153" name="三" type="15"/>)";

// The cases form a sequence, as the controller collects awards from one to the next. 9151 brings
// 1001 twice and 5 copper, 9152 adds three more of 1001 and an entry that is skipped, and 9153
// adds 10 copper and one 1002. The account then shows 1001|5, 100002|15, 1002|1. Reordering the
// cases changes these sums.
TEST_F(DungeonPanelsTest, PassLayerKindsAndTheGuildSevenDaysSeriesGoToThePassLayerAccount) {
    // Parameter 242 lists the series, and its last entry, 9153, is the one that brings out the
    // summary.
    WriteTables({{"Dungeon", Records(kRoutedRows)},
                 {"NewItem", Records(kItemRows)},
                 {"SystemParam", Records(R"(<R id="242" param="9151|9152|9153"/>)")}});
    bool due = false;
    int cleared = 0;
    // The two seams share the flag: asking reads it and clearing resets it, so the controller sees
    // the guild's state change as soon as it clears it.
    seams.Set(DungeonSeams::Instance().isShowSevenDaysReward, [&due] { return due; });
    seams.Set(DungeonSeams::Instance().clearShowSevenDaysReward, [&] {
        due = false;
        ++cleared;
    });
    struct Case {
        const char* what;
        std::int32_t dungeon;
        std::string award;
        bool guildDue;
        std::string shownAward;  // the pass-layer account's award; empty: no account
        std::string form;
    };
    const std::vector<Case> cases = {
        {"type 3: form 0", 9103, "1001|1", false, "1001|1", "0"},
        {"type 6: form 1", 9106, "1002|1", false, "1002|1", "1"},
        {"the series' first: kept", 9151, "1001|2,100002|5", false, "", ""},
        {"the series' second: kept", 9152, "1001|3,bad", false, "", ""},
        {"the series' last: the sums in first-seen order", 9153, "100002|10,1002|1", false,
         "1001|5,100002|15,1002|1", "1"},
        {"a middle one while the guild says the summary is due", 9152, "1003|1", true, "1003|1", "1"},
        {"nothing collected: the body's own award", 9153, "", false, "", "1"},
    };
    MainDungeonMediator& controller = panels->Get<MainDungeonMediator>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        capture->ClearHeard();
        due = c.guildDue;
        // No Run follows, because the controller passes the account on while the notification is
        // being handled.
        NotifyFacade(N::UI_MAIN_DUNGEON_PANEL_WIN_ACCOUNT_CREATE,
                     DungeonAccountData{c.dungeon, 1, c.award, 30});
        const std::vector<host::Notification>& heard = capture->Heard();
        // The form, not the award, tells whether an account is expected: the last case has an
        // empty award and still shows an account of form 1.
        if (c.form.empty()) {
            EXPECT_TRUE(heard.empty());
            continue;
        }
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(heard[0].Name(), N::SHOW_ACTIVITY_PASS_LAYER_VIEW);
        EXPECT_EQ(heard[0].Type(), c.form);
        ASSERT_NE(heard[0].BodyAs<DungeonAccountData>(), nullptr);
        EXPECT_EQ(heard[0].BodyAs<DungeonAccountData>()->award, c.shownAward);
        EXPECT_EQ(heard[0].BodyAs<DungeonAccountData>()->raidTemId, c.dungeon);
        // Showing an account empties the collection, so the next win in the series does not count
        // the same items again.
        EXPECT_TRUE(controller.SevenDaysAwards().empty());
    }
    // Just one case has the guild's flag set, and the controller clears the flag only there, not
    // after an ordinary end of the series.
    EXPECT_EQ(cleared, 1);
}

// The empty award stands for a dreamland win without points: the exit button comes up in place of
// an account. Its 30 s are the row's winClearTime of 30000 ms.
TEST_F(DungeonPanelsTest, ADreamlandWinWithoutPointsShowsTheLeaveButtonThatCountsAndStays) {
    WriteTables({{"Dungeon", Records(kRoutedRows)}, {"NewItem", Records(kItemRows)}});
    dungeons->SetDungeonID(9105);
    NotifyFacade(N::UI_MAIN_DUNGEON_PANEL_WIN_ACCOUNT_CREATE, DungeonAccountData{9105, 1, "", 30});
    Run(0.2);
    auto& button = panels->Get<MainDungeonTianGangDiShaExitButtonMediator>();
    ASSERT_NE(button.View(), nullptr);
    // Reading Heard() also starts the list afresh, which is why the later check for an empty list
    // covers only the 40 s in between.
    EXPECT_EQ(Heard(),
              (std::vector<std::string>{N::SHOW_ACTIVITY_PASS_LAYER_EXIT_VIEW, N::SHOW_OR_HIDE_CHAT_UI}));
    EXPECT_EQ(button.View()->Text_time->text, "30");
    // Ten seconds beyond the end of the count. The text stops at 1 and does not reach 0.
    Run(40);
    ASSERT_NE(button.View(), nullptr) << "the count's end sends nothing and the button stays";
    EXPECT_EQ(button.View()->Text_time->text, "1");
    EXPECT_TRUE(Heard().empty());

    Tap(button.View()->Button_Exit);
    // The button is gone as soon as the tap returns, with no step of the clock.
    EXPECT_EQ(button.View(), nullptr);
    // Taken from the capture itself, because the chat notification's body is needed and Heard()
    // gives names alone.
    const std::vector<host::Notification>& heard = capture->Heard();
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.front().Name(), N::UI_MAIN_DUNGEON_REQUEST_EXIT);
    // Searched for rather than expected at a fixed place, since the teardown names are heard as
    // well.
    const auto chat = std::find_if(heard.begin(), heard.end(), [](const host::Notification& n) {
        return n.Name() == N::SHOW_OR_HIDE_CHAT_UI;
    });
    ASSERT_NE(chat, heard.end());
    ASSERT_NE(chat->BodyAs<bool>(), nullptr);
    EXPECT_TRUE(*chat->BodyAs<bool>()) << "the chat bar comes back";
}

// Covers both halves of the pretended ready check: the list of members it shows and the answer it
// sends by itself.
TEST_F(DungeonPanelsTest, TheFakeReadyCheckListsThePlayerAmongTheRobotsAndAnswersAfterFiveSeconds) {
    WriteTables({{"Dungeon", Records(kDungeonRows)},
                 {"Robot", Records(R"(<R id="3001" name="阿大" careerId="2" lv="9" campId="1"/>)"
                                   R"(<R id="3003" name="阿三" careerId="5" lv="11" campId="2"/>)")},
                 {"SystemParam", Records(R"(<R id="175" param="3001|3002|3003"/>)")}});
    // With level 10 the player stands between the robots of level 9 and 11.
    RoleBaseInfoVO& self = RoleInfoProxy::Current()->roleBaseInfo();
    self.clan = 4;
    self.level = 10;
    const std::vector<TeamMemberInfo> members = MainDungeonMediator::FakeReadyMembers();
    ASSERT_EQ(members.size(), 3u) << "3002 names no robot";
    // Robots do not carry their table ids: 3001 appears as role 1 and 3003 as role 3. Their clan
    // comes from careerId and their camp from campId, while the player keeps role id 501.
    EXPECT_EQ(members[0].RoleID, 1);
    EXPECT_EQ(members[0].Name, "阿大");
    EXPECT_EQ(members[0].Clan, 2);
    EXPECT_EQ(members[1].RoleID, 501);
    EXPECT_EQ(members[1].Name, "侠客");
    EXPECT_EQ(members[1].Lv, 10);
    EXPECT_EQ(members[2].RoleID, 3);
    EXPECT_EQ(members[2].Camp, 2);

    NotifyFacade(N::UI_MAIN_DUNGEON_JIA_READY_UI);
    // The two steps bracket the five seconds: nothing has been sent at 4.8 s, and the answer is
    // there at 5.2 s. 0xF4, 0x4E is 0x4EF4, which is 20212.
    Run(4.8);
    EXPECT_TRUE(loopback.server.ReceivedWithId(20212).empty());
    Run(0.4);
    EXPECT_EQ(Requests(20212, 1), (std::vector<realm::Bytes>{{0, 0, 0, 2, 0xF4, 0x4E}}));
}

TEST_F(DungeonPanelsTest, AnEnterRequestWithinTheEnterCoolDownLeavesTheModelAlone) {
    // No cool-down runs yet, so this request is taken over: it sets the dungeon id and the task id
    // that the second request must leave untouched.
    NotifyFacade(N::UI_MAIN_DUNGEON_PANEL_ENTER_CREATE, DungeonInfoVO{9001, 1, 5});
    EXPECT_EQ(dungeons->GetDungeonID(), 9001);
    EXPECT_EQ(dungeons->GetDungeonInfo().taskId, 5);
    GameCDMgr::getInstance().startCDTimer(GameCDMgr::enterDungeonCD, 10, 1, std::nullopt);
    // Differs from the first request in all three values, so a partial takeover would show in the
    // id or in the task id.
    NotifyFacade(N::UI_MAIN_DUNGEON_PANEL_ENTER_CREATE, DungeonInfoVO{9002, 2, 0});
    EXPECT_EQ(dungeons->GetDungeonID(), 9001);
    EXPECT_EQ(dungeons->GetDungeonInfo().taskId, 5);
    // The cool-down manager is a single shared instance, so a timer left running would block enter
    // requests in later tests.
    GameCDMgr::getInstance().removeCD(GameCDMgr::enterDungeonCD, false);
}

TEST_F(DungeonPanelsTest, TheControllerListensToTheChallengeNamesWhichChangeNothing) {
    // Being listed is checked first: a name the controller does not listen to would change nothing
    // either, and the rest of the test would prove little.
    const std::vector<std::string> names = panels->Get<MainDungeonMediator>().ListNotificationInterests();
    for (const char* name :
         {N::UI_MAIN_DUNGEON_PANEL_CHALLENGE_CREATE, N::UI_MAIN_DUNGEON_PANEL_CHALLENGE_DESTORY})
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    // The views are counted before and after, so a screen opened by one of these names would be
    // noticed whichever it was.
    const std::size_t before = UIManager::CachedViews().size();
    NotifyFacade(N::UI_MAIN_DUNGEON_PANEL_CHALLENGE_CREATE);
    NotifyFacade(N::UI_MAIN_DUNGEON_PANEL_CHALLENGE_DESTORY);
    // Closing the time-up panel before it was ever opened.
    NotifyFacade(N::UI_MAIN_DUNGEON_PANEL_ENDTIME_ACCOUNT_DESTORY);
    Run(0.2);
    EXPECT_EQ(UIManager::CachedViews().size(), before);
    EXPECT_EQ(panels->TimeEnd(), nullptr);
}

// The time-up panel, which the panel controller opens and hands to its mediator, and the
// spectator's entrance, which its own mediator opens.
TEST_F(DungeonPanelsTest, TheTimeUpPanelAndTheSpectatorsEntranceOpenOnTheirNotifications) {
    // Both screens go through the same steps although different mediators open them, which is why
    // the held view is read through a function.
    struct Case {
        const char* screen;
        const char* open;
        const char* close;  // nullptr: nothing closes it by a notification
        // Asked anew at each check, since the pointer changes from null to a view and back during
        // a case.
        std::function<BaseUIView*()> held;
    };
    const Case cases[] = {
        {MainDungeonPanelTimeEndAccountView::kAssetName, N::UI_MAIN_DUNGEON_PANEL_ENDTIME_ACCOUNT_CREATE,
         N::UI_MAIN_DUNGEON_PANEL_ENDTIME_ACCOUNT_DESTORY, [this] { return panels->TimeEnd(); }},
        {WitnessABattleEntranceView::kAssetName, N::OPEN_WITNESSABATTLEENTRANCEVIEW, nullptr,
         [this] { return panels->WitnessEntrance(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        // Makes sure that the screen found later was opened by this notification and was not there
        // already.
        EXPECT_EQ(UIManager::GetUI(c.screen), nullptr);
        NotifyFacade(c.open);
        Run(0.2);
        ASSERT_NE(c.held(), nullptr);
        EXPECT_EQ(c.held(), UIManager::GetUI(c.screen)) << "the mediator holds the screen that opened";
        EXPECT_TRUE(c.held()->GetGameObject().ActiveInHierarchy());
        EXPECT_TRUE(Heard().empty()) << "opening asks nothing of anyone";
        // The spectator's entrance has no closing name, so it stays open and skips the round of
        // closing and reopening.
        if (!c.close) continue;
        NotifyFacade(c.close);
        Run(1);
        EXPECT_EQ(c.held(), nullptr);
        // Both sides must let go: the mediator drops its pointer and the screen manager no longer
        // knows the screen.
        EXPECT_EQ(UIManager::GetUI(c.screen), nullptr);
        // A second round opens a fresh panel.
        NotifyFacade(c.open);
        Run(0.2);
        EXPECT_NE(c.held(), nullptr);
    }
    EXPECT_EQ(panels->Get<WitnessABattleEntranceViewMediator>().Team(), TeamProxy::Current())
        << "built with the team model";
}

}  // namespace
}  // namespace dungeons_test
