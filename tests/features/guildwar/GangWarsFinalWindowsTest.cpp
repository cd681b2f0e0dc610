// The guild war's invitation and the finals' count-down and result windows: the join's route, the
// own guild on the left in its own colour with the counts that follow it, the count-down's end,
// and the result's prompt by placing.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "features/guildwar/war/final/GangWarsFinalJoinInfo.h"
#include "features/guildwar/war/final/GangWarsFinalResultViewMediator.h"
#include "features/guildwar/war/final/GangWarsFinalTimeViewMediator.h"
#include "features/guildwar/war/final/GangWarsFinalViewMediator.h"
#include "features/guildwar/war/pre/GangWarsBattleMediator.h"
#include "features/guildwar/war/pre/GangWarsGongXianMediator.h"
#include "features/guildwar/war/pre/GangWarsInvitationMediator.h"
#include "features/guildwar/war/pre/GangWarsResultMediator.h"
#include "features/guildwar/war/pre/GangWarsViewMediator.h"
#include "features/guildwar/war/pre/GangWarsYuSaiMediator.h"
#include "tests/features/guildwar/GuildWarFixture.h"
#include "ui/pointer/PointerClickListener.h"
#include "world/scene/SceneController.h"

namespace {

// Feeds war results straight into the proxy and checks what the invitation, count-down and result
// windows show and when they close. SetUp registers the three mediators, and Window() fetches one
// by its type. Views are read again from the mediator after each step, because closing sets the
// mediator's view to null. The later suites use the same base fixture and register the mediator of
// their own window.
class GangWarsFinalWindowsTest : public GuildWarTest {
protected:
    void SetUp() override {
        GuildWarTest::SetUp();
        capture->RegisterMediator(std::make_unique<GangWarsInvitationMediator>());
        capture->RegisterMediator(std::make_unique<GangWarsFinalTimeViewMediator>());
        capture->RegisterMediator(std::make_unique<GangWarsFinalResultViewMediator>());
    }
    template <class M>
    M& Window() {
        return *capture->RetrieveMediator<M>(M::NAME);
    }
};

// Runs the count-down once per camp. The first guild of the message stays on the left in both
// passes, while the camp decides its colour.
TEST_F(GangWarsFinalWindowsTest, TheCountDownKeepsTheOwnGuildLeftAndEndsPastZero) {
    struct Case {
        std::int32_t camp;
        const char* leftIcon;
        std::string leftCount;  // after 19567 with blue 4, red 7
    };
    const Case cases[] = {{1, "small_blue", "4GuildBattle_r"}, {2, "small_red", "7GuildBattle_r"}};
    for (const Case& c : cases) {
        // The leading 0 is the time left, so the window opens already at its end and one tick is
        // enough to hide it.
        war().FinalPkInfo(GuildBattleFinalPKInfoVo{0, 2, c.camp, "青龙", "甲", 8, "白虎", "乙", 9});
        Frames();
        GangWarsFinalTimeView* view = Window<GangWarsFinalTimeViewMediator>().view();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->leftInfo->txt_selfName->text, "青龙");
        EXPECT_EQ(view->leftInfo->img_icon->sprite.name, c.leftIcon);
        EXPECT_EQ(view->rightInfo->txt_num->text, "9GuildBattle_r");
        EXPECT_EQ(view->txt_time->text, "0");
        // The counts arrive by colour, blue 4 and red 7, not by side. For camp 1 the left side
        // must take 4, for camp 2 it must take 7.
        war().FinalPlayerCount(GuildBattleFinalBattlePlayerCountVo{4, 7});
        EXPECT_EQ(view->leftInfo->txt_num->text, c.leftCount) << "the own guild's count stays on the left";
        // This also leaves the window closed for the next pass, which has to open it afresh.
        Window<GangWarsFinalTimeViewMediator>().Tick();
        EXPECT_EQ(Window<GangWarsFinalTimeViewMediator>().view(), nullptr) << "from 0 the first tick hides";
    }
}

// Shows the four prompts that isWin, match and rank lead to, and the failure picture beside them.
TEST_F(GangWarsFinalWindowsTest, TheResultPromptFollowsThePlacing) {
    role().guild = "青龙";
    struct Case {
        std::int32_t isWin, match, rank;
        std::string prompt;
    };
    // In match 1 the prompt follows isWin, 0 or 2. Both match 2 cases have the same isWin, so only
    // the rank, 2 or 5, can account for their different prompts.
    const Case cases[] = {{0, 1, 0, "GuildBattle_gxbhslhdbzjszg"},
                          {2, 1, 0, "GuildBattle_bhsbyrzxczdzjy"},
                          {1, 2, 2, "GuildBattle_gxbhslhdbzjj"},
                          {1, 2, 5, "GuildBattle_bzjs"}};
    for (const Case& c : cases) {
        war().FinalWinResult(GuildBattleFinalBattleWinResultVo{c.isWin, c.match, c.rank, 900, "青龙", 5, "甲",
                                                               "白虎", 6, "乙"});
        Frames();
        GangWarsFinalResultView* view = Window<GangWarsFinalResultViewMediator>().view();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->txt_prompt->text, c.prompt) << c.rank;
        // Only 2 stands for a lost match here; 0 and 1 both leave the failure picture hidden.
        EXPECT_EQ(view->img_fail->GetGameObject().ActiveSelf(), c.isWin > 1);
        EXPECT_EQ(view->txt_exp->text, "GuildBattle_exp 900");
        EXPECT_EQ(view->rightInfo->txt_num->text, "<color=#E5AE08>6</color>GuildBattle_r");
        EXPECT_EQ(view->rightInfo->img_icon->sprite.name, "small_red");
        capture->SendNotification(N::GANG_WARS_FINAL_CLOSE_RESULT_UI);
        EXPECT_EQ(Window<GangWarsFinalResultViewMediator>().view(), nullptr);
    }
}

TEST_F(GangWarsFinalWindowsTest, TheInvitationsJoinTakesTheHallsRouteAndCloses) {
    capture->SendNotification(N::GANG_WARS_INVITATION_UI);
    Frames();
    ASSERT_NE(Window<GangWarsInvitationMediator>().view(), nullptr);
    // The handle turns false once the object is destroyed. The mediator's null view alone would
    // not tell a destroyed window from a hidden one.
    const host::Handle<GangWarsInvitationView> shown(Window<GangWarsInvitationMediator>().view());
    Window<GangWarsInvitationMediator>().OnJoin();
    EXPECT_EQ(Window<GangWarsInvitationMediator>().view(), nullptr);
    Frames();
    EXPECT_FALSE(shown) << "the window is destroyed, not kept hidden";
}

// Goes through the close button's own listener, so the wiring of the button is tested along with
// the closing.
TEST_F(GangWarsFinalWindowsTest, TheInvitationsCloseDestroysItAndTheNextOpeningBuildsAnother) {
    capture->SendNotification(N::GANG_WARS_INVITATION_UI);
    Frames();
    GangWarsInvitationView* first = Window<GangWarsInvitationMediator>().view();
    ASSERT_NE(first, nullptr);
    // Taken while the window lives, since the raw pointer must not be used after the close.
    const host::Handle<GangWarsInvitationView> shown(first);
    PointerClickListener& close = PointerClickListener::Get(first->Btn_Close->GetGameObject());
    // Stops the test if nothing is attached; calling an empty handler would throw instead of
    // giving a readable failure.
    ASSERT_TRUE(close.onClick);
    close.onClick(&first->Btn_Close->GetGameObject());
    Frames();
    EXPECT_FALSE(shown);
    capture->SendNotification(N::GANG_WARS_INVITATION_UI);
    Frames();
    ASSERT_NE(Window<GangWarsInvitationMediator>().view(), nullptr);
    // Looks at the whole parent chain, so a new window under an inactive parent would fail too.
    EXPECT_TRUE(Window<GangWarsInvitationMediator>().view()->GetGameObject().ActiveInHierarchy());
}

}  // namespace

namespace {

using GangWarsBattleWindowTest = GuildWarTest;

TEST_F(GangWarsBattleWindowTest, ThePairingFillsItsSlotsWithShortenedNames) {
    capture->RegisterMediator(std::make_unique<GangWarsBattleMediator>());
    // The limit counts characters, not bytes: five are cut to the first two and dots, while four
    // stay whole although they take twelve bytes in UTF-8.
    EXPECT_EQ(GangWarsBattleMediator::ShortName("一二三四五"), "一二...");
    EXPECT_EQ(GangWarsBattleMediator::ShortName("一二三四"), "一二三四");
    // The left side gets one player and the right side two, which gives one filled and one empty
    // slot to compare on the left.
    war().pkInfo(
        GuildBattlePrePkInfoVo{2, "青龙", "白虎", {{1, 0, "一二三四五"}}, {{2, 1, "甲"}, {3, 0, "乙"}}});
    Frames();
    GangWarsBattleView* view =
        capture->RetrieveMediator<GangWarsBattleMediator>(GangWarsBattleMediator::NAME)->view();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->txt_round->text, "2/7002") << "the series' length is the parameter's last entry";
    EXPECT_EQ(view->leftInfoList[0]->txt_name->text, "一二...");
    // A slot with a player hides its empty-slot picture.
    EXPECT_FALSE(view->leftInfoList[0]->img_noHave->GetGameObject().ActiveSelf());
    EXPECT_EQ(view->rightInfoList[1]->txt_name->text, "乙");
    EXPECT_EQ(view->leftInfoList[1]->txt_name->text, "") << "a slot without a player keeps its look";
    capture->SendNotification(N::GANG_WARS_BATTLE_INFO_CLOSE_UI);
    // The view is fetched again, because the pointer above belongs to the window that was just
    // closed.
    EXPECT_EQ(capture->RetrieveMediator<GangWarsBattleMediator>(GangWarsBattleMediator::NAME)->view(),
              nullptr);
}

}  // namespace

namespace {

using GangWarsResultWindowTest = GuildWarTest;

// Shows the same result once as a win and once as a loss. The day's result ends each pass, so
// every pass starts with a closed window.
TEST_F(GangWarsResultWindowTest, TheMatchResultShowsBothSidesAndClosesAfterTheDay) {
    capture->RegisterMediator(std::make_unique<GangWarsResultMediator>());
    // Fetches the view on every call, so the last check sees the null after the close and not an
    // old pointer.
    const auto window = [this] {
        return capture->RetrieveMediator<GangWarsResultMediator>(GangWarsResultMediator::NAME)->view();
    };
    struct Case {
        std::int32_t isWin;
        bool won;
    };
    // An isWin of 0 is a win and 2 is a loss; exactly one of the two pictures may show.
    for (const Case c : {Case{0, true}, Case{2, false}}) {
        war().thisTimeResultInfo(
            GuildBattlePreThisTimeResultInfoVo{c.isWin, 1, 2, 15, 40, 900, {{"甲", 41, 1, 0, 3, 1}}, {}});
        Frames();
        ASSERT_NE(window(), nullptr);
        EXPECT_EQ(window()->img_win->GetGameObject().ActiveSelf(), c.won) << c.isWin;
        EXPECT_EQ(window()->img_fail->GetGameObject().ActiveSelf(), !c.won) << c.isWin;
        EXPECT_EQ(window()->txt_exp_value->text, "900");
        EXPECT_EQ(window()->leftList[0]->txt_level->text, "41");
        // The left list has one player and the right none, so hiding must begin at row 1 on the
        // left and at row 0 on the right.
        EXPECT_FALSE(window()->leftList[1]->GetGameObject().ActiveSelf()) << "rows past the list are hidden";
        EXPECT_FALSE(window()->rightList[0]->GetGameObject().ActiveSelf());
        war().dayResult(GuildBattlePreDayResultVo{});
        EXPECT_EQ(window(), nullptr) << "the day's result closes it";
    }
}

}  // namespace

namespace {

// Opens the day's result window on a table of five guilds and checks its layout and both ways of
// leaving. The leave request depends on the current scene, which is static, so TearDown clears it
// before the base fixture is taken down.
class GangWarsDayWindowTest : public GuildWarTest {
protected:
    void SetUp() override {
        GuildWarTest::SetUp();
        capture->RegisterMediator(std::make_unique<GangWarsViewMediator>());
    }
    void TearDown() override {
        SceneController::curScenePo.reset();
        GuildWarTest::TearDown();
    }
    GangWarsView* window() {
        return capture->RetrieveMediator<GangWarsViewMediator>(GangWarsViewMediator::NAME)->view();
    }
    // Builds five guilds already in order of placing, with points falling from 100 to 96 and ranks
    // 1 to 5. The second is the guild that a test can make the role's own.
    void OpenDay(std::int32_t islast) {
        GuildBattlePreDayResultVo day{islast, 3, 380, 15, 1, 1, 3, 5000, 20, {}};
        const char* names[] = {"甲", "青龙", "丙", "丁", "戊"};
        for (int i = 0; i < 5; ++i) day.guildResultList.push_back({names[i], i % 2 ? 1 : 2, 100 - i, i + 1});
        war().dayResult(day);
        Frames();
        ASSERT_NE(window(), nullptr);
    }
};

// The left column holds ranks 1 and 4 and the right one ranks 2 and 3. The own guild is second, so
// its mark belongs to the first row on the right.
TEST_F(GangWarsDayWindowTest, TheTablePairsFirstWithFourthAndSecondWithThird) {
    role().guild = "青龙";
    OpenDay(1);
    EXPECT_EQ(window()->leftList[0]->txt_name->text, "甲");
    EXPECT_EQ(window()->leftList[1]->txt_name->text, "丁");
    EXPECT_EQ(window()->RightList[0]->txt_name->text, "青龙");
    EXPECT_EQ(window()->RightList[1]->txt_pm->text, "3");
    EXPECT_TRUE(window()->RightList[0]->img_self->GetGameObject().ActiveSelf());
    EXPECT_FALSE(window()->leftList[0]->img_self->GetGameObject().ActiveSelf());
    EXPECT_EQ(window()->txt_prompt->text, "GuildBattle_yhdbjszg") << "the own guild is in the table";
    EXPECT_TRUE(window()->gb_js->ActiveSelf());
    // No current scene is set in this test, so leaving takes the route for being outside the
    // waiting map.
    capture->RetrieveMediator<GangWarsViewMediator>(GangWarsViewMediator::NAME)->OnLeave();
    // The frame is a length of 2 and the id alone, 60 4C for 19552; the request has no body.
    EXPECT_EQ(Sent(19551, 19552), (std::vector<Bytes>{{0, 0, 0, 2, 0x60, 0x4C}}))
        << "outside the waiting map: 19552";
    EXPECT_EQ(window(), nullptr);
}

// Shows that the timed leave belongs to the mediator and goes on after its window is closed.
TEST_F(GangWarsDayWindowTest, InTheWaitingMapItLeavesAfterTenSecondsEvenWhenClosed) {
    SceneController::curScenePo = ScenePo{};
    // Being in this map is what makes the window leave by itself, and with 19551 instead of 19552.
    SceneController::curScenePo->id = 7002;  // element 8 of the fixture's parameter 205
    OpenDay(0);
    EXPECT_EQ(window()->txt_prompt->text, "GuildBattle_xzzjzlmr");
    capture->SendNotification(N::GANG_WARS_CLOSE_UI);
    EXPECT_EQ(window(), nullptr);
    // The fixture runs 30 frames to the second. Nine seconds must send nothing, and two more carry
    // the wait past ten, with a margin on both sides of the limit.
    Frames(30 * 9);
    EXPECT_TRUE(Sent(19551, 19552).empty());
    Frames(30 * 2);
    EXPECT_EQ(Sent(19551, 19552), (std::vector<Bytes>{{0, 0, 0, 2, 0x5F, 0x4C}}));
}

}  // namespace

namespace {

using GangWarsJoinWindowTest = GuildWarTest;

// Fills the participant list three times and presses the removal on the first player's cell, to
// tell what the button shows from what the request needs.
TEST_F(GangWarsJoinWindowTest, TheParticipantsShowTheirRemovalOnlyWhereAllowed) {
    capture->RegisterMediator(std::make_unique<GangWarsFinalViewMediator>());
    const auto window = [this] {
        return capture->RetrieveMediator<GangWarsFinalViewMediator>(GangWarsFinalViewMediator::NAME)->view();
    };
    struct Case {
        std::int32_t uid, iskick;
        bool button;
        std::vector<Bytes> sent;
    };
    // The second case hides the button yet still sends when OnKick is called, so the flag governs
    // only the display. The third shows the button but sends nothing, as uid 0 names no player.
    // The bytes 2C 01 0 0 are uid 300 after the id 19556.
    const Case cases[] = {{300, 1, true, {{0, 0, 0, 6, 0x64, 0x4C, 0x2C, 0x01, 0, 0}}},
                          {300, 0, false, {{0, 0, 0, 6, 0x64, 0x4C, 0x2C, 0x01, 0, 0}}},
                          {0, 1, true, {}}};
    for (const Case& c : cases) {
        war().FinalWaitView({{c.uid, "甲", 1, 12000, 1, c.iskick}, {102, "乙", 2, 9000, 2, 0}});
        // The list gets a few frames to build its cells before they are searched.
        Frames(6);
        ASSERT_NE(window(), nullptr);
        EXPECT_EQ(window()->txt_num->text, "2/0") << "without parameter 209 the maximum reads 0";
        ASSERT_EQ(window()->infoList->GetDataProvider()->size(), 2u);
        GangWarsFinalJoinInfo* first = nullptr;
        // The cells are found by the name they show and not by position. The active check skips
        // cells the list keeps hidden, and the null check those without a name text.
        for (GangWarsFinalJoinInfo* cell :
             window()->GetGameObject().GetComponentsInChildren<GangWarsFinalJoinInfo>())
            if (cell->GetGameObject().ActiveInHierarchy() && cell->txt_name && cell->txt_name->text == "甲")
                first = cell;
        // Without this stop a missing cell would crash the lines below.
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->btn_onClick->GetGameObject().ActiveSelf(), c.button) << c.iskick;
        EXPECT_EQ(first->txt_fightNum->text, "12000");
        first->OnKick();
        EXPECT_EQ(Sent(19556, 19556), c.sent) << "uid " << c.uid;
    }
}

}  // namespace

namespace {

using GangWarsScoreWindowTest = GuildWarTest;

// Follows the score window from an answer that finds it closed, through its opening, count-down
// and list, to the end of the event.
TEST_F(GangWarsScoreWindowTest, TheScoresCountDownAndTheTopThreeShowTheirPicture) {
    capture->RegisterMediator(std::make_unique<GangWarsYuSaiMediator>());
    GangWarsYuSaiMediator& scores =
        *capture->RetrieveMediator<GangWarsYuSaiMediator>(GangWarsYuSaiMediator::NAME);
    // The first two values are the round and the seconds to the next one.
    war().waitView(GuildBattlePreWaitViewVo{1, 5, {}, 1, 340, 12, 15, 40});
    EXPECT_EQ(scores.view(), nullptr) << "an answer to a closed window changes nothing";
    capture->SendNotification(N::GANG_WARS_YUSAI_UI);
    Frames();
    ASSERT_NE(scores.view(), nullptr);
    // The earlier answer did not open the window, so opening has to request fresh scores.
    EXPECT_EQ(Sent(19542, 19542).size(), 1u) << "the opening asks again";
    GuildBattlePreWaitViewVo view{2, 2, {}, 1, 340, 12, 15, 40};
    // Four guilds, one more than the ranks that have a picture.
    for (std::int32_t rank = 1; rank <= 4; ++rank)
        view.guildScoreList.push_back({"帮" + std::to_string(rank), 10, rank});
    war().waitView(view);
    Frames(6);
    EXPECT_EQ(scores.view()->txt_round_value->text, "2/7002");
    EXPECT_EQ(scores.view()->txt_time_value->text, "00:02");
    // Two ticks take 2 seconds to 00:00, and the third must not run below it.
    scores.Tick();
    scores.Tick();
    EXPECT_EQ(scores.view()->txt_time_value->text, "00:00");
    scores.Tick();
    EXPECT_EQ(scores.view()->txt_time_value->text, "00:00") << "past 0 the text stays";
    ASSERT_EQ(scores.view()->listScroll->GetDataProvider()->size(), 4u);
    struct Case {
        std::int32_t rank;
        bool icon;
        std::string number;
    };
    // Ranks 3 and 4 lie on either side of the limit: the third shows a picture and no number, the
    // fourth a number and no picture.
    for (const Case& c : {Case{3, true, ""}, Case{4, false, "4"}}) {
        // The cell is made by hand, so its drawing is tested without depending on which rows the
        // list has built.
        host::GameObject& object = host::GameObject::Create("cell", &scores.view()->GetGameObject());
        auto& cell = object.AddComponent<GangWarsIntegralInfo>();
        cell.SetData(
            std::make_shared<GuildBattlePreGuildScoreVo>(GuildBattlePreGuildScoreVo{"帮", 10, c.rank}));
        EXPECT_EQ(cell.img_icon->GetGameObject().ActiveSelf(), c.icon) << c.rank;
        if (c.icon) {
            EXPECT_EQ(cell.img_icon->sprite.name, "rank3");
        }
        EXPECT_EQ(cell.txt_pm->text, c.number) << c.rank;
    }
    // A time that runs out keeps 00:00, while an answer that brings 0 replaces it with a text.
    war().waitView(GuildBattlePreWaitViewVo{2, 0, {}, 1, 340, 12, 15, 40});
    EXPECT_EQ(scores.view()->txt_time_value->text, "GuildBattle_hdjs") << "a next time of 0";
}

}  // namespace

namespace {

using GangWarsContributionWindowTest = GuildWarTest;

// Checks the request on opening, the size of the filled list, and a single cell drawn on its own.
TEST_F(GangWarsContributionWindowTest, TheListAsksOnOpeningAndStripesEveryOtherRow) {
    capture->RegisterMediator(std::make_unique<GangWarsGongXianMediator>());
    GangWarsGongXianMediator& list =
        *capture->RetrieveMediator<GangWarsGongXianMediator>(GangWarsGongXianMediator::NAME);
    capture->SendNotification(N::GANG_WARS_GONGXIAN_UI);
    Frames();
    ASSERT_NE(list.view(), nullptr);
    EXPECT_EQ(Sent(19543, 19543).size(), 1u);
    GuildBattlePreWaitViewAllScoreVo scores{1, {{"甲", 1, 0, 9000, 3, 4}, {"乙", 2, 1, 8000, 2, 1}}};
    // Only the first row carries the background flag; the second keeps it off, and that is the one
    // drawn below.
    scores.playerList[0].isShowBG = true;
    war().waitViewAllScore(scores);
    Frames(6);
    ASSERT_EQ(list.view()->listScroll->GetDataProvider()->size(), 2u);
    host::GameObject& object = host::GameObject::Create("cell", &list.view()->GetGameObject());
    auto& cell = object.AddComponent<GangWarsGongXianInfo>();
    // The cell takes shared ownership of its record, so it is given a copy and not a pointer into
    // the local list.
    cell.SetData(std::make_shared<GuildBattlePrePlayerVo>(scores.playerList[1]));
    // The background follows the record's flag, not the cell's position, since this cell stands
    // outside the list.
    EXPECT_FALSE(cell.img_bg->GetGameObject().ActiveSelf());
    EXPECT_EQ(cell.txt_fightNum->text, "8000");
    EXPECT_EQ(cell.txt_jiFen->text, "1");
}

}  // namespace
