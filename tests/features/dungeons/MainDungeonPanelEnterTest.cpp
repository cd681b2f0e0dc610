// The enter panel: what the challenge does for the player alone, in a party of one, as a member or
// inside a dungeon, the find-team and spectate buttons, the pass-layer form the command opens, and
// the opening's unrolling scroll on the manual clock; requests as the realm's loopback server
// receives them.

#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <string>
#include <vector>

#include "DungeonPanelsFixture.h"
#include "core/records/DungeonInfoVO.h"
#include "features/dungeons/DungeonSeams.h"
#include "features/dungeons/MainDungeonMediator.h"
#include "host/log/UserLines.h"
#include "host/widgets/RectTransform.h"

namespace dungeons_test {
namespace {

// Drives the enter panel through its buttons and checks what comes out: notifications, tips, the
// warning box and framed requests. OpenEnter puts up a panel for a dungeon id, Click runs a
// button's handler, and Run moves the clock so that the opening and the cool-downs progress. A
// challenge ends in a refusal with a tip, in a warning that waits for an answer, or in an enter
// notification with the panel closed. Team, scene and cool-down state sits in singletons and
// statics, so a test with several setups clears it between them.
class MainDungeonPanelEnterTest : public DungeonPanelsFixture {
protected:
    static float ScrollWidth(const MainDungeonPanelEnterView& view) {
        return view.ScrollRoot->GetGameObject().GetComponent<host::RectTransform>()->Size().x;
    }
    // The player in a team of three that someone else leads.
    void JoinAsMember() {
        // JoinTeam makes the player, Members[0], the captain, so the lead is handed to role 601
        // here. CaptainID and the members' IsCaptain flags are separate fields and must agree, so
        // they change together.
        JoinTeam(7, {{"刀客", false}});
        TeamSVO& team = *TeamProxy::Current()->GetMyTeam();
        team.CaptainID = 601;
        team.Members[0]->IsCaptain = false;
        team.Members[1]->IsCaptain = true;
    }
};

// The width of 80 and the zero alpha are the state before the clock moves, so they are checked
// ahead of the first Run. The novice step is counted twice, 0 right after the last width and 1
// half a second later, which shows that it waits for the unrolling to end.
TEST_F(MainDungeonPanelEnterTest, TheOpeningUnrollsTheScrollFrameByFrameThenAsksForTheNoviceStep) {
    std::vector<std::string> said;
    host::UserLines::SetSink([&said](const std::string& line) { said.push_back(line); });
    MainDungeonPanelEnterView* view = OpenEnter(9001);
    // The sink holds a reference to the local vector, so it is removed before an ASSERT can leave
    // the test and end the vector's life.
    host::UserLines::ResetForTests();
    EXPECT_EQ(said, std::vector<std::string>{"dungeons: the enter panel of dungeon 9001 opens"});
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Input_ID->GetText(), "9001");
    EXPECT_EQ(view->Text_Fight->text, "3000");
    EXPECT_TRUE(Shown(view->FightInfo));
    EXPECT_TRUE(Shown(view->UI_Style_1));
    EXPECT_FALSE(Shown(view->UI_Style_2));
    EXPECT_EQ(HeardOf(N::CLOSE_TAKE_PHTOTPANEL), 1U);
    EXPECT_FLOAT_EQ(ScrollWidth(*view), 80);
    EXPECT_FLOAT_EQ(view->GroupFade->alpha, 0);

    std::vector<float> widths;
    // Frames still at 80 or repeating the last width are skipped, so a late start does not shift
    // the samples. The limit of 60 frames, two seconds, ends the loop if the scroll stalls, and
    // the size check then fails.
    for (int frame = 0; frame < 60 && widths.size() < 13; ++frame) {
        Run(1.0 / 30);
        const float width = ScrollWidth(*view);
        if (width != 80 && (widths.empty() || widths.back() != width)) widths.push_back(width);
    }
    // One width a frame, each step faster; the step after 646.8 would pass the full width, which
    // is then set in that same frame.
    const std::vector<float> expected = {90,     101.2F, 114.8F, 132, 154,    182,    217.2F,
                                         260.8F, 314,    378,    454, 543.2F, 674.92F};
    ASSERT_EQ(widths.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(widths[i], expected[i], 0.01) << "frame " << i;
    EXPECT_EQ(HeardOf(N::START_DO_NOVICE), 0U);

    Run(0.5);
    // ASSERT rather than EXPECT, because the next line dereferences the body of a notification
    // that must have been heard.
    ASSERT_EQ(HeardOf(N::START_DO_NOVICE), 1U);
    EXPECT_EQ(*LastBody<int>(N::START_DO_NOVICE), 261);
    EXPECT_FLOAT_EQ(view->GroupFade->alpha, 1);
    EXPECT_FALSE(view->GroupFade->ignoreParentGroups);
    Run(3);
    EXPECT_FLOAT_EQ(view->NewCircleOutline->color.a, 1);
    EXPECT_LT(view->NewCircleOutline->GetGameObject().GetTransform().LocalEulerAngles().z, 360);
}

// The unrolling takes at least 13 steps of 1/30 s, about 0.43 s, so a close at 0.3 s falls in the
// middle of it. The 3 s afterwards would be ample for a surviving animation to announce the novice
// step.
TEST_F(MainDungeonPanelEnterTest, ClosingWhileTheScrollUnrollsStopsTheOpeningWithoutTheNoviceStep) {
    MainDungeonPanelEnterView* view = OpenEnter(9001);
    ASSERT_NE(view, nullptr);
    Run(0.3);
    Click(view->Button_Close);
    EXPECT_EQ(Enter().GetView(), nullptr);
    Run(3);
    EXPECT_EQ(HeardOf(N::START_DO_NOVICE), 0U);
}

// The warning splits the challenge in two: the click only raises the box, and the enter
// notification, the cool-down and the closing come with the answer.
TEST_F(MainDungeonPanelEnterTest, APartyDungeonWithoutATeamWarnsAndTheFirstButtonEntersAlone) {
    Connect();
    MainDungeonPanelEnterView* view = OpenEnter(9001);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(Shown(view->Button_Team));
    Click(view->Button_Challenge);
    ASSERT_NE(MessageBox::messageBoxView(), nullptr);
    EXPECT_EQ(DialogText(), "该副本内<color=#108128>险象环生，凶险万分</color>,是否确定独自一人挑战该副本？");
    EXPECT_EQ(MessageBox::messageBoxView()->btnCancleTitle->text, "组队前往");
    EXPECT_NE(Enter().GetView(), nullptr) << "the panel waits for the answer";
    // Drops what the opening caused, so that the counts below belong to the answer alone.
    capture->ClearHeard();
    Click(MessageBox::messageBoxView()->btnOk);
    EXPECT_EQ(HeardOf(N::UI_MAIN_DUNGEON_REQUEST_ENTER), 1U);
    EXPECT_EQ(Enter().GetView(), nullptr);
    EXPECT_TRUE(GameCDMgr::getInstance().checkGameCD(GameCDMgr::enterDungeonCD));
    // A big-endian length of 6, then little-endian fields: command 20100 is 0x4E84, sent as 84 4E,
    // and dungeon 9001 is 0x2329, sent as 29 23 00 00. The length covers the 2 command bytes and
    // the 4 id bytes, not itself.
    EXPECT_EQ(Requests(20100, 1), (std::vector<realm::Bytes>{{0, 0, 0, 6, 0x84, 0x4E, 0x29, 0x23, 0, 0}}));
}

// btnCancle is not a plain dismissal here: it carries the find-team label, so it opens the team
// panel and closes this one without entering.
TEST_F(MainDungeonPanelEnterTest, TheSecondButtonOfTheWarningLooksForATeamInstead) {
    MainDungeonPanelEnterView* view = OpenEnter(9001);
    ASSERT_NE(view, nullptr);
    Click(view->Button_Challenge);
    ASSERT_NE(MessageBox::messageBoxView(), nullptr);
    Click(MessageBox::messageBoxView()->btnCancle);
    EXPECT_EQ(HeardOf(N::OPEN_TEAMPLATPANEL), 1U);
    EXPECT_EQ(HeardOf(N::UI_MAIN_DUNGEON_REQUEST_ENTER), 0U);
    EXPECT_EQ(Enter().GetView(), nullptr);
}

// The warning goes by the number of people, but the way in goes by whether a team exists. A team
// holding just the player is therefore warned like a lone player, yet confirming sends the
// captain's notification.
TEST_F(MainDungeonPanelEnterTest, APartyOfOneIsWarnedTooButGoesInThroughTheCaptainsReadyCheck) {
    Connect();
    JoinTeam(7, {});
    MainDungeonPanelEnterView* view = OpenEnter(9001);
    ASSERT_NE(view, nullptr);
    Click(view->Button_Challenge);
    ASSERT_NE(MessageBox::messageBoxView(), nullptr);
    Click(MessageBox::messageBoxView()->btnOk);
    EXPECT_EQ(HeardOf(N::UI_MAIN_DUNGEON_REQUEST_ENTER), 0U);
    EXPECT_EQ(HeardOf(N::UI_MAIN_DUNGEON_REQUEST_ENTER_READY_CAPTAIN), 1U);
    EXPECT_EQ(Enter().GetView(), nullptr);
    // The length is 10: 2 bytes of command 20103 (0x4E87), 4 of team 7 and 4 of dungeon 9001.
    EXPECT_EQ(Requests(20103, 1),
              (std::vector<realm::Bytes>{{0, 0, 0, 0x0A, 0x87, 0x4E, 7, 0, 0, 0, 0x29, 0x23, 0, 0}}));
}

// The refused click starts the cool-down as well. It is still running 9.5 s later and has ended at
// 10.5 s, which brackets the ten seconds.
TEST_F(MainDungeonPanelEnterTest, AMemberWhoDoesNotLeadIsRefusedAndTheEnterCoolDownRunsTenSeconds) {
    JoinAsMember();
    MainDungeonPanelEnterView* view = OpenEnter(9001);
    ASSERT_NE(view, nullptr);
    Click(view->Button_Challenge);
    EXPECT_EQ(MessageBox::messageBoxView(), nullptr) << "a party of three is not warned";
    EXPECT_EQ(Tips(), std::vector<std::string>{"不是队长，无法开启副本"});
    EXPECT_EQ(Enter().GetView(), view) << "the panel stays open";
    EXPECT_EQ(HeardOf(N::UI_MAIN_DUNGEON_REQUEST_ENTER_READY_CAPTAIN), 0U);
    EXPECT_TRUE(GameCDMgr::getInstance().checkGameCD(GameCDMgr::enterDungeonCD));
    Run(9.5);
    EXPECT_TRUE(GameCDMgr::getInstance().checkGameCD(GameCDMgr::enterDungeonCD));
    Run(1);
    EXPECT_FALSE(GameCDMgr::getInstance().checkGameCD(GameCDMgr::enterDungeonCD));
}

TEST_F(MainDungeonPanelEnterTest, TheChallengeByDungeonAndParty) {
    // alone and captain are the expected counts of the two enter notifications. tips and
    // panelStays cover the refusal, which sends neither.
    struct Case {
        const char* what;
        std::int32_t dungeon;
        bool inTeam;
        bool inDungeon;
        std::vector<std::string> tips;
        std::size_t alone, captain;
        bool panelStays;
    };
    // The first row shows that being in a dungeon is checked ahead of the party warning: 9001
    // without a team would otherwise raise the box. The rows for 9005 and 9024 show that having a
    // team selects the captain's path even where no party is needed.
    const std::vector<Case> cases = {
        {"inside a dungeon", 9001, false, true, {"您已在副本中"}, 0, 0, false},
        {"a dungeon for one, alone", 9005, false, false, {}, 1, 0, false},
        {"a dungeon for one, with a party", 9005, true, false, {}, 0, 1, false},
        {"the kind without parties, with a party", 9024, true, false, {}, 0, 1, false},
        {"a party dungeon, as captain of two", 9001, true, false, {}, 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PopTips::ResetForTests();
        TeamProxy::Current()->Reset();
        if (c.inTeam) JoinTeam(7, {{"刀客", false}});
        SceneController::isInDungeon = c.inDungeon;
        // A challenge can leave this cool-down running, so it is removed to give each case the
        // same start.
        GameCDMgr::getInstance().removeCD(GameCDMgr::enterDungeonCD, false);
        MainDungeonPanelEnterView* view = OpenEnter(c.dungeon);
        ASSERT_NE(view, nullptr);
        capture->ClearHeard();
        Click(view->Button_Challenge);
        EXPECT_EQ(MessageBox::messageBoxView(), nullptr);
        EXPECT_EQ(Tips(), c.tips);
        EXPECT_EQ(HeardOf(N::UI_MAIN_DUNGEON_REQUEST_ENTER), c.alone);
        EXPECT_EQ(HeardOf(N::UI_MAIN_DUNGEON_REQUEST_ENTER_READY_CAPTAIN), c.captain);
        EXPECT_EQ(Enter().GetView() != nullptr, c.panelStays);
        SceneController::isInDungeon = false;
    }
}

// Covers both dungeons without parties, 9005 and 9024, then 9001 as the contrast where isNeedTeam
// is true and the same button leads to the team panel.
TEST_F(MainDungeonPanelEnterTest, ADungeonWithoutPartiesHidesTheFindTeamButtonAndCentresTheChallenge) {
    for (std::int32_t id : {9005, 9024}) {
        MainDungeonPanelEnterView* view = OpenEnter(id);
        ASSERT_NE(view, nullptr);
        EXPECT_FALSE(Shown(view->Button_Team)) << id;
        EXPECT_EQ(view->Button_Challenge->GetGameObject().GetTransform().LocalPosition().x, 0) << id;
        EXPECT_FALSE(Enter().isNeedTeam);
        PopTips::ResetForTests();
        // The button is hidden but its handler is still run, which shows that the handler checks
        // for itself and answers with a tip.
        Click(view->Button_Team);
        EXPECT_EQ(Tips(), std::vector<std::string>{"该副本不需组队"});
        Enter().closeView();
    }
    MainDungeonPanelEnterView* view = OpenEnter(9005);
    EXPECT_FALSE(Shown(view->FightInfo)) << "no advised power";
    PopTips::ResetForTests();
    Click(view->Button_LookBattle);
    EXPECT_EQ(Tips(), std::vector<std::string>{"功能暂未开放!"});
    Enter().closeView();

    view = OpenEnter(9001);
    EXPECT_TRUE(Enter().isNeedTeam);
    Click(view->Button_Team);
    EXPECT_EQ(HeardOf(N::OPEN_TEAMPLATPANEL), 1U);
    EXPECT_EQ(Enter().GetView(), nullptr);
}

// A login success closes an open panel and drops the finish condition of the task held in the
// model. The second notification finds no panel and still drops it, so the two effects do not
// depend on each other.
TEST_F(MainDungeonPanelEnterTest, ARecreatedHeroClosesThePanelAndDropsTheQuestsFinishCondition) {
    std::vector<std::int32_t> dropped;
    // The seam is replaced by a recorder, so each dropped task id can be read back in order.
    seams.Set(DungeonSeams::Instance().removeTaskFinishCondition,
              [&dropped](std::int32_t task) { dropped.push_back(task); });
    dungeons->SetDungeonInfo(DungeonInfoVO{9001, 0, 10001});
    ASSERT_NE(OpenEnter(9001), nullptr);
    NotifyFacade(N::ROLE_LOGIN_GAME_SERVER_SUCCESS);
    EXPECT_EQ(Enter().GetView(), nullptr);
    NotifyFacade(N::ROLE_LOGIN_GAME_SERVER_SUCCESS);
    EXPECT_EQ(dropped, (std::vector<std::int32_t>{10001, 10001})) << "also without a panel";
    // Task id 0 stands for no quest: the login success that follows must leave the count at 2.
    dungeons->SetDungeonInfo(DungeonInfoVO{9001, 0, 0});
    NotifyFacade(N::ROLE_LOGIN_GAME_SERVER_SUCCESS);
    EXPECT_EQ(dropped.size(), 2U);
}

// Walks one panel through its forms and then through the challenge's conditions: no team, a team
// with low members, and a team that is able.
TEST_F(MainDungeonPanelEnterTest, ThePassLayerFormOpensOnTheServersYesAndNeedsALeaderOfAbleMembers) {
    Connect();
    dungeons->SetDungeonID(9040);
    NotifyFacade(N::RECV_TIANGANGDISHA_DUNGEON_ENTER_UI_EXP, TianGangDiShaOpenData{1, 12345, 3});
    // The panel may take some frames to appear, so it is polled for up to a second of clock time.
    for (int i = 0; i < 30 && !Enter().GetView(); ++i) Run(1.0 / 30);
    MainDungeonPanelEnterView* view = Enter().GetView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Enter().curEnterType, DungeonEnterUIType::TianGangDiSha);
    EXPECT_TRUE(Shown(view->UI_Style_2));
    EXPECT_FALSE(Shown(view->UI_Style_1));
    EXPECT_EQ(view->Text_Name->text, "天罡");
    EXPECT_EQ(view->s2_Text_Desc->text, "天罡\n地煞");
    EXPECT_EQ(view->s2_Text_Level_Value->text, "40");
    EXPECT_EQ(view->s2_Text_Exp_Value->text, "12345");
    EXPECT_TRUE(Shown(view->Button_Challenge));
    EXPECT_FALSE(Shown(view->Button_LookBattle));
    // The spectating form swaps the buttons; a form it does not know changes nothing.
    Enter().SetTianGangDiShaUIType(TianGanDiShaType::LookBattle);
    EXPECT_FALSE(Shown(view->Button_Challenge));
    EXPECT_FALSE(Shown(view->Button_Team));
    EXPECT_TRUE(Shown(view->Button_LookBattle));
    Enter().SetTianGangDiShaUIType(static_cast<TianGanDiShaType>(5));
    EXPECT_TRUE(Shown(view->Button_LookBattle));
    // Back to the challenge form, since the spectating form has hidden the button that the rest of
    // the test clicks.
    Enter().SetTianGangDiShaUIType(TianGanDiShaType::StartChallenge);

    Click(view->Button_Challenge);
    EXPECT_EQ(Tips(), std::vector<std::string>{"活动需要组队进入，请先组队"});

    // Two members below level 40 are named, then the refusal; nothing is asked.
    PopTips::ResetForTests();
    // The second name contains markup and has to show up escaped in its tip, so a player's name
    // cannot style the text.
    JoinTeam(7, {{"刀客", false}, {"<b>枪客</b>", false}});
    for (const auto& member : TeamProxy::Current()->GetMyTeam()->Members)
        member->Lv = member->IsSelf ? 50 : 30;
    Click(view->Button_Challenge);
    // With 40 required, the player at 50 passes and the two at 30 get a tip each in party order,
    // followed by the summary.
    EXPECT_EQ(Tips(),
              (std::vector<std::string>{"刀客等级不足，无法开启副本",
                                        host::RichText::Escape("<b>枪客</b>") + "等级不足，无法开启副本",
                                        "队伍中，有人等级不足，无法开启活动"}));
    EXPECT_EQ(Enter().GetView(), view);

    PopTips::ResetForTests();
    // Exactly 40 is enough, so the lower bound is inclusive.
    for (const auto& member : TeamProxy::Current()->GetMyTeam()->Members) member->Lv = 40;
    Click(view->Button_Challenge);
    EXPECT_TRUE(Tips().empty());
    EXPECT_EQ(HeardOf(N::UI_MAIN_DUNGEON_REQUEST_ENTER_READY_CAPTAIN), 1U);
    EXPECT_EQ(Enter().GetView(), nullptr);
    // Same layout as for the other dungeons, with 9040 (0x2350) sent as 50 23 00 00.
    EXPECT_EQ(Requests(20103, 1),
              (std::vector<realm::Bytes>{{0, 0, 0, 0x0A, 0x87, 0x4E, 7, 0, 0, 0, 0x50, 0x23, 0, 0}}));
}

// The controller opens the enter panel on a quest's request and fills it from the dungeon's row; a
// request while the panel's own enter cool-down runs opens nothing and leaves the model alone.
TEST_F(MainDungeonPanelEnterTest, TheControllerOpensThePanelFilledFromTheRowButNotWithinTheCoolDown) {
    // The mediator is what answers the create notification, so it has to be registered before the
    // first one is sent.
    capture->RegisterMediator(std::make_unique<MainDungeonMediator>());
    NotifyFacade(N::UI_MAIN_DUNGEON_PANEL_ENTER_CREATE, DungeonInfoVO{9001, 0, 48100});
    for (int frame = 0; frame < 5 && !Enter().GetView(); ++frame) Run(1.0 / 30);
    MainDungeonPanelEnterView* view = Enter().GetView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Text_Name->text, "山寨");
    EXPECT_EQ(view->s1_Text_Desc->text, "山贼\n盘踞") << "the table's backslash-n is a line break";
    EXPECT_TRUE(Shown(view->recomgroup));
    EXPECT_FALSE(Shown(view->tongguan)) << "no pass hint";
    EXPECT_TRUE(Shown(view->UI_Style_1));
    EXPECT_EQ(dungeons->GetDungeonInfo().taskId, 48100);
    Enter().closeView();
    Run(1.0 / 30);

    // Starts the cool-down by hand, in place of a challenge. The request for 9005 must then leave
    // the earlier id 9001 in the model.
    GameCDMgr::getInstance().startCDTimer(GameCDMgr::enterDungeonCD, 10, 1);
    NotifyFacade(N::UI_MAIN_DUNGEON_PANEL_ENTER_CREATE, DungeonInfoVO{9005, 0, 0});
    for (int frame = 0; frame < 5; ++frame) Run(1.0 / 30);
    EXPECT_EQ(dungeons->GetDungeonID(), 9001) << "the cool-down keeps the model";
    // Either no view or an inactive one counts as closed, as a closed panel may still be around.
    EXPECT_TRUE(!Enter().GetView() || !Enter().GetView()->GetGameObject().ActiveInHierarchy());
    GameCDMgr::getInstance().removeCD(GameCDMgr::enterDungeonCD, false);

    NotifyFacade(N::UI_MAIN_DUNGEON_PANEL_ENTER_CREATE, DungeonInfoVO{9005, 0, 0});
    // A view alone does not prove that 9005 has been filled in, so the wait also asks for
    // tongguan, which 9001 left hidden.
    for (int frame = 0; frame < 5 && !(Enter().GetView() && Shown(Enter().GetView()->tongguan)); ++frame)
        Run(1.0 / 30);
    ASSERT_NE(Enter().GetView(), nullptr);
    EXPECT_EQ(Enter().GetView()->Text_Name->text, "独行");
    EXPECT_TRUE(Shown(Enter().GetView()->tongguan));
    EXPECT_EQ(Enter().GetView()->tongguan_alert->text, "小心");
    EXPECT_FALSE(Shown(Enter().GetView()->recomgroup));
}

}  // namespace
}  // namespace dungeons_test
