// The battle result window: the arena's lists and the personal account 5 s later, the
// battlefield's account, and the guild war finals' kill ranking with its praise counts.

#include "core/seam/SeamOverride.h"
#include "features/battle/account/BattleAccountSeams.h"
#include "features/battle/account/QOVActivityBattleHSZDAccountInfo.h"
#include "features/battle/account/QOVActivityBattleWinOrFailInfo.h"
#include "features/battle/account/QOVActivityPanelBattleAccountView.h"
#include "features/battle/account/QOVActivityPanelBattleAccountViewMediator.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/PointerEvents.h"
#include "host/widgets/Selectable.h"
#include "hud/activity/PanelSeams.h"
#include "hud/guildwar/GuildBattleModel.h"
#include "tests/features/battle/panels/BattlePanelsFixture.h"
#include "ui/pointer/PointerClickListener.h"

namespace {

// Drives the result window through battle model calls and notifications, and reads the outcome
// from its rows and texts.
class BattleAccountTest : public BattlePanelsTest {
protected:
    QOVActivityPanelBattleAccountViewMediator& Account() {
        // Registers the mediator on the first call and returns the same one afterwards. The tests
        // call this before they report a result, because a mediator not yet registered would miss
        // the notification.
        if (!capture->RetrieveMediator(QOVActivityPanelBattleAccountViewMediator::NAME))
            capture->RegisterMediator(std::make_unique<QOVActivityPanelBattleAccountViewMediator>());
        return *dynamic_cast<QOVActivityPanelBattleAccountViewMediator*>(
            capture->RetrieveMediator(QOVActivityPanelBattleAccountViewMediator::NAME));
    }
    static void Click(host::Component* control) {
        // The assertion ends this helper only, so a test carries on after a null control.
        ASSERT_NE(control, nullptr);
        host::PointerEventData event;
        PointerClickListener::Get(control->GetGameObject()).OnPointerClick(event);
    }
    static bool Shown(const host::Component* element) {
        return element && element->GetGameObject().ActiveSelf();
    }
    // Adds one player to the arena's finish list. Only id, name, camp and score change vary; the
    // other figures are the same for everyone. The order of the calls decides the order of the
    // rows.
    void Player(std::int64_t id, const std::string& name, std::int32_t camp, std::int32_t award) {
        battle().SetArenaFinishData(id, name, camp, 2, 40, 3, 1, award, 1, 12);
    }
    SeamOverride seams;
};

TEST_F(BattleAccountTest, TheArenaResultListsBothSidesThenTheAccountFollows) {
    auto& account = Account();
    // The two scores differ on purpose: the account must show 1000, the last shown one, and not
    // 1200.
    battle().ssd_show_score = 1000;
    battle().ssd_score = 1200;
    // Player() appends, so entries already in the list would take up rows.
    battle().arenaFinishList.clear();
    Player(11, "甲", 1, 5);
    Player(kSelf, "我", 1, 0);
    Player(12, "乙", 1, 5);
    // Camp 1 has three rows, taken by 11, the player and 12 in the order of the calls, so this
    // fourth entry is not shown.
    Player(13, "丙", 1, 5);
    Player(21, "<color=#f00>丁", 2, -15);
    // Camp 1 wins, with 2 deaths on the left and 3 on the right. The last two ids name the players
    // who get the marks: 11 the img_hun and 21 the img_shen.
    battle().ArenaFinish(1, 2, 3, 11, 21);
    QOVActivityPanelBattleAccountView* view = account.viewUI();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(account.curType, 1);
    EXPECT_EQ(view->txt_WinOrFail_LeftNum->text, "3") << "the left side counts the right side's deaths";
    EXPECT_EQ(view->txt_WinOrFail_RightNum->text, "2");
    const auto& left = view->winOrFail_LeftList();
    ASSERT_EQ(left.size(), 3u);
    EXPECT_EQ(left[0]->txt_name->text, "甲");
    EXPECT_EQ(left[2]->txt_name->text, "乙") << "the fourth of camp 1 finds no row";
    EXPECT_TRUE(Shown(left[0]->img_hun));
    EXPECT_TRUE(Shown(left[1]->img_selected));
    EXPECT_FALSE(Shown(left[0]->img_selected));
    EXPECT_EQ(view->winOrFail_RightList()[0]->txt_jiFen->text, "-15");
    EXPECT_EQ(view->winOrFail_RightList()[0]->txt_name->text, Escaped("color=#f00>丁")) << "no colour forged";
    EXPECT_TRUE(Shown(view->winOrFail_RightList()[0]->img_shen));
    EXPECT_TRUE(Shown(view->img_win));
    EXPECT_FALSE(Shown(view->img_fail));
    EXPECT_TRUE(view->gb_winOrFail->ActiveSelf());
    EXPECT_FALSE(view->gb_Account->ActiveSelf());

    // 4.9 s and then 0.2 s more put the switch between 4.9 and 5.1 s, so an account that comes too
    // early fails as well as one that comes too late.
    Seconds(4.9);
    EXPECT_FALSE(view->gb_Account->ActiveSelf());
    Seconds(0.2);
    EXPECT_TRUE(view->gb_Account->ActiveSelf()) << "the account 5 s later";
    EXPECT_FALSE(view->gb_winOrFail->ActiveSelf());
    // The player's change is 0, and zero is written with a plus sign.
    EXPECT_EQ(view->txt_Account_ChangeJiFen->text, "+0");
    EXPECT_EQ(view->txt_Account_JiFen->text, "1000") << "the score as last shown";
    EXPECT_EQ(view->txt_Account_JiBaiNum->text, "击败 3");
    EXPECT_EQ(view->txt_Account_Level->text, "B1");

    Click(view->btn_Account_close);
    EXPECT_EQ(account.viewUI(), nullptr);
}

TEST_F(BattleAccountTest, ThePlayerOutsideTheShownRowsLoses) {
    auto& account = Account();
    battle().arenaFinishList.clear();
    // These three fill the rows of camp 1, so the player added next has none.
    for (std::int64_t id : {11, 12, 13}) Player(id, "某", 1, 5);
    Player(kSelf, "我", 1, 5);
    // Camp 1 wins and the player belongs to it, yet the window shows a defeat: the result is taken
    // from the shown rows, and a player not found there counts as camp 0.
    battle().ArenaFinish(1, 0, 0, 0, 0);
    EXPECT_TRUE(Shown(account.viewUI()->img_fail));
    battle().ArenaFinish(0, 0, 0, 0, 0);
    EXPECT_TRUE(Shown(account.viewUI()->img_win)) << "camp 0 of the unshown player equals a winner 0";
}

TEST_F(BattleAccountTest, TheBattlefieldAccountWaitsForTheWindowAndAddsTheChangeOnce) {
    auto& account = Account();
    battle().hszd_score = 1000;
    // The form with five arguments is the player's own result, and the form with one argument
    // opens the window. The own result comes first here, so it is only noted; applying it now
    // would change the score before there is a window to show it.
    battle().MingGuangRankResult(-15, 4, 2, 30, 88);
    EXPECT_TRUE(account.isRefreshHSZDInfo) << "no window yet";
    EXPECT_EQ(battle().hszd_score, 1000);
    battle().mingGuangWinList.clear();
    // The value is larger than 32 bits can hold, so it must stay 64 bits wide all the way to the
    // text.
    battle().SetMingGuangResultInfo(3, 1, "蓝", 2, 1, 9000000000LL);
    battle().MingGuangRankResult(2);
    QOVActivityPanelBattleAccountView& view = *account.viewUI();
    EXPECT_FALSE(account.isRefreshHSZDInfo);
    // Opening the window applies the waiting change once: 1000 - 15 = 985. The flag is cleared
    // with it, or the next opening would subtract again.
    EXPECT_EQ(battle().hszd_score, 985);
    EXPECT_EQ(view.txt_Account_ChangeJiFen->text, "-15");
    EXPECT_EQ(view.txt_Account_ZhanBaiNum->text, "助攻 2");
    const auto& rows = view.hszdInfoList();
    EXPECT_EQ(rows[0]->txt_value->text, "9000000000");
    EXPECT_TRUE(Shown(rows[0]->img_blue));
    // There is one entry, so the second row has to be emptied instead of keeping placeholder
    // content.
    EXPECT_EQ(rows[1]->txt_name->text, "");
    EXPECT_FALSE(Shown(rows[1]->img_head));
    // With the window open the result takes effect at once, giving 985 - 15 = 970. Repeated
    // results are not recognised as duplicates.
    battle().MingGuangRankResult(-15, 4, 2, 30, 88);
    EXPECT_EQ(battle().hszd_score, 970) << "each refresh adds its change";
    // The row is found by the id 3 set above, and 7 replaces its count; it is not added to it.
    battle().MingGuangEndorse(3, 7);
    EXPECT_EQ(rows[0]->txt_zanNum->text, "7");
    Sent();
    Click(rows[0]->btn_zan);
    // The image no longer takes pointer hits after the click, which keeps the same row from being
    // praised twice.
    EXPECT_FALSE(rows[0]->img_zan->raycastTarget);
    // The last byte is the id of the praised row.
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x00, 0x00, 0x00, 0x03, 0x1A, 0x4C, 0x03}}));
}

// The server's score and its changes each fit an int; their sum is held at an int's ends instead of
// wrapping to the other sign.
TEST_F(BattleAccountTest, TheBattlefieldScoreStaysAtAnIntsEndsWhateverTheChangesAdd) {
    auto& account = Account();
    battle().mingGuangWinList.clear();
    battle().SetMingGuangResultInfo(3, 1, "蓝", 2, 1, 10);
    // The window must be open before the cases run, since without it a result is only noted and
    // the score would stay at its start value.
    battle().MingGuangRankResult(2);
    ASSERT_NE(account.viewUI(), nullptr) << "the result panel is open";
    // Four cases go past an end and are held there. The last has opposite signs and fits, -3 +
    // INT32_MAX = INT32_MAX - 3, so it must come out exact and not be held.
    const struct {
        std::int32_t start;
        std::int32_t change;
        std::int32_t after;
    } cases[] = {
        {INT32_MAX, 7775, INT32_MAX},          {INT32_MAX - 10, 7775, INT32_MAX}, {INT32_MIN, -1, INT32_MIN},
        {INT32_MIN + 5, INT32_MIN, INT32_MIN}, {-3, INT32_MAX, INT32_MAX - 3},
    };
    for (const auto& c : cases) {
        battle().hszd_score = c.start;
        battle().MingGuangRankResult(c.change, 0, 0, 0, 0);
        EXPECT_EQ(battle().hszd_score, c.after) << c.start << " + " << c.change;
    }
    // The first result lands exactly on INT32_MAX without being cut. The second starts from that
    // stored end, which shows that a held score can safely be added to again.
    battle().hszd_score = INT32_MAX - 1;
    battle().MingGuangRankResult(1, 0, 0, 0, 0);
    battle().MingGuangRankResult(7775, 0, 0, 0, 0);
    EXPECT_EQ(battle().hszd_score, INT32_MAX) << "two results in a row";
    EXPECT_EQ(account.viewUI()->txt_Account_JiFen->text, std::to_string(INT32_MAX));
}

TEST_F(BattleAccountTest, TheFinalsRankingShowsNamesCutAndItsPraiseCounts) {
    GuildBattleModel guild;
    GuildBattleFinalBattleKillerRankVo rank;
    rank.finalMatchCount = 2;
    rank.topRank = 0;
    rank.guildName = "天下会";
    // The lengths sit on both sides of the limits. A name of five characters stays whole and one
    // of six becomes its first four plus dots; a guild name of six stays whole and one of seven
    // keeps six. Characters are counted, not UTF-8 bytes.
    rank.rankList = {{7001, "一二三四五", 1, 0, "六个字的帮会", 9, 2},
                     {7002, "一二三四五六", 2, 0, "七个字的大帮会", 5, 0}};
    guild.guildBattleFinalBattleKillerRankVo = rank;
    // The model is captured by reference, so later changes to guild are what the panel reads at
    // the next notification.
    seams.Set(PanelSeams::Instance().guildBattleModel, [&guild] { return &guild; });
    std::vector<std::int64_t> praised;
    seams.Set(BattleAccountSeams::Instance().sendFinalPraise,
              [&praised](std::int64_t id) { praised.push_back(id); });

    auto& account = Account();
    NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_FINISH_INFO, std::int32_t{3});
    QOVActivityPanelBattleAccountView& view = *account.viewUI();
    EXPECT_TRUE(view.gb_gangWarsFinal->ActiveSelf());
    EXPECT_FALSE(view.gb_winOrFail->ActiveSelf());
    EXPECT_EQ(view.txt_gangWarsFinal_prompt->text, "恭喜天下会夺冠");
    const auto& rows = view.gangWarsFinalInfoList();
    EXPECT_EQ(rows[0]->txt_name->text, "一二三四五");
    EXPECT_EQ(rows[1]->txt_name->text, "一二三四...");
    EXPECT_EQ(rows[0]->txt_prompt->text, "六个字的帮会");
    EXPECT_EQ(rows[1]->txt_prompt->text, "七个字的大帮...");
    EXPECT_EQ(rows[0]->txt_zanNum->text, "2");
    // The third row has no entry, and its value falls back to 0.
    EXPECT_EQ(rows[2]->txt_value->text, "0");
    // Longer than the 5 s after which the arena's result gives way to the account.
    Seconds(6);
    EXPECT_FALSE(view.gb_Account->ActiveSelf()) << "no account after the finals";

    Click(rows[1]->btn_zan);
    EXPECT_EQ(praised, std::vector<std::int64_t>{7002});
    // The notification carries no data of its own: the panel reads the praised id and the new
    // count from the model, so the model must be set first.
    guild.guildBattleFinalPraiseVo = GuildBattleFinalPraiseVo{7002, 4};
    NotifyFacade(N::GANG_WARS_FINAL_UPDATE_DIANZAN_INFO);
    EXPECT_EQ(rows[1]->txt_zanNum->text, "4");
    EXPECT_EQ(rows[0]->txt_zanNum->text, "2");
    // No row has this id, so the update must leave both counts as they are.
    guild.guildBattleFinalPraiseVo = GuildBattleFinalPraiseVo{9999, 8};
    NotifyFacade(N::GANG_WARS_FINAL_UPDATE_DIANZAN_INFO);
    EXPECT_EQ(rows[0]->txt_zanNum->text, "2");
    EXPECT_EQ(rows[1]->txt_zanNum->text, "4");

    rank.topRank = 5;
    // The model holds its own copy of the ranking, so the changed topRank reaches the panel only
    // after this assignment and a new notification.
    guild.guildBattleFinalBattleKillerRankVo = rank;
    NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_FINISH_INFO, std::int32_t{3});
    EXPECT_EQ(view.txt_gangWarsFinal_prompt->text, "");
}

}  // namespace
