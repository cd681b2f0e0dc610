// The school challenge screen over the school answers' bytes: grades, medals, unlocks, boxes and
// the way into an opponent's dungeon.

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "BossScreensFixture.h"
#include "SchoolBytes.h"
#include "core/records/DungeonInfoVO.h"
#include "features/dungeons/school/SchoolChallengeGradeItemView.h"
#include "features/dungeons/school/SchoolChallengeItemView.h"
#include "features/dungeons/school/SchoolChallengeMediator.h"
#include "support/SceneOutline.h"

namespace bosschallenge_test {
namespace {

class SchoolChallengeScreenTest : public BossScreensTest {
protected:
    // The base class comes first because the mediator is registered on the capture it prepares.
    void SetUp() override {
        BossScreensTest::SetUp();
        capture->RegisterMediator(std::make_unique<SchoolChallengeMediator>());
    }
    // The lookup yields a general mediator, hence the cast. The result is dereferenced at once, so
    // this relies on the registration in SetUp().
    SchoolChallengeMediator& Screen() {
        return *dynamic_cast<SchoolChallengeMediator*>(capture->RetrieveMediator(SchoolChallengeMediator::NAME));
    }
    // Returns nothing because ASSERT_NE needs a void function; tests fetch the view through
    // Screen() afterwards.
    void Open() {
        Send(N::UI_ACTIVITY_SCHOOL_CHALLENGE_OPEN);
        ASSERT_NE(Screen().View(), nullptr);
    }
    // Grades count down in difficulty: 3 is the chiefs, 2 the teachers and 1 the grand master.
    SchoolChallengeGradeItemView& Grade(int grade) { return *Screen().GradeRow(grade); }
    // Both objects are checked because they are switched separately; a row with both or neither
    // showing doesn't count as unlocked.
    static bool Unlocked(const SchoolChallengeGradeItemView& row) {
        return row.unlock->ActiveSelf() && !row.locked->ActiveSelf();
    }
    // True only when the challenge face shows and the other is hidden, the same pairing as in
    // Unlocked().
    static bool CanChallenge(const SchoolChallengeItemView& row) {
        return row.canChallenge->ActiveSelf() && !row.notChallenge->ActiveSelf();
    }
};

TEST_F(SchoolChallengeScreenTest, OpeningBuildsTheRowsSelectsTheChiefsAndAsks) {
    // The connection has to stand before the screen opens, since opening is what sends the request
    // checked below.
    Connect();
    Open();
    EXPECT_EQ(Requests(20106, 1).back(), (realm::Bytes{0x00, 0x00, 0x00, 0x02, 0x8A, 0x4E}));
    SchoolChallengeView& view = *Screen().View();
    // The last row of each list is looked up by name: six chiefs, three teachers and one master.
    // These rows exist before any answer has arrived.
    EXPECT_NE(view.ContentFirst->GetGameObject().FindChild("FirstItem6"), nullptr);
    EXPECT_NE(view.ContentTeacher->GetGameObject().FindChild("TeacherItem3"), nullptr);
    EXPECT_NE(view.ContentProfession->GetGameObject().FindChild("ProfessionItem"), nullptr);
    EXPECT_NE(view.GradeContent->GetGameObject().FindChild("ChallengeGradeItem1"), nullptr);
    EXPECT_TRUE(Shown(view.First));
    EXPECT_FALSE(Shown(view.Teacher));
    EXPECT_FALSE(Shown(view.Profession));
    EXPECT_EQ(school->m_currentIndex, SchoolChallengeProxy::kChiefRank);
    EXPECT_EQ(Grade(1).txt_tipGold->text, "金牌 挑战耗时7:30以内");
    // The title of a locked grade names the condition that unlocks it, here gold in the chiefs'
    // challenge.
    EXPECT_EQ(Grade(2).title, "首席挑战获得金牌后解锁");
    // Another grade selected: its list alone shows, and the leaderboard follows it.
    host::PointerEventData tap;
    Grade(2).tog_change->OnPointerClick(tap);
    EXPECT_FALSE(Shown(view.First));
    EXPECT_TRUE(Shown(view.Teacher));
    EXPECT_FALSE(Shown(view.Profession));
    EXPECT_EQ(school->m_currentIndex, SchoolChallengeProxy::kTeacherRank);
    // Drops what the opening and the tab change sent, so that the leaderboard click must account
    // for exactly one notification.
    capture->ClearHeard();
    Click(view.RankBtn);
    ASSERT_EQ(capture->Heard().size(), 1u);
    // The body carries the selected rank, so the leaderboard opens on the grade the player was
    // looking at.
    EXPECT_EQ(*capture->Heard()[0].BodyAs<std::int32_t>(), SchoolChallengeProxy::kTeacherRank);
}

TEST_F(SchoolChallengeScreenTest, ThreeTimedChiefsShowThreeOfFourAndTheIronMedal) {
    Open();
    // The three times add up to 1200 seconds, well inside the chiefs' 1800 for gold, but one of
    // the four chiefs is still missing. The medal therefore stays iron: the time counts only once
    // the grade is passed.
    Feed(Message({Opponent(0xAC, 0x02, 1, 1), Opponent(0x90, 0x03, 2, 4), Opponent(0xF4, 0x03, 3, 6)},
                 {Opponent(0, 0, 5, 5)}, Opponent(0, 0, 6, 1)));
    SchoolChallengeGradeItemView& chiefs = Grade(3);
    EXPECT_TRUE(Unlocked(chiefs));
    EXPECT_TRUE(chiefs.unPass->ActiveSelf());
    EXPECT_FALSE(chiefs.pass->ActiveSelf());
    // An unfinished grade shows its passes against its target, where a passed one shows its total
    // time.
    EXPECT_EQ(chiefs.txt_unPassNum->text, "3/4");
    EXPECT_EQ(chiefs.img_medal->sprite.name, "ironMedal");
    EXPECT_EQ(Screen().View()->FirstTitle->text, "战胜全部首席可获得铜牌");
    EXPECT_FALSE(chiefs.holdsGold);
    // Without the chiefs' gold neither the teacher nor the master can be challenged, though both
    // have arrived in the message.
    EXPECT_FALSE(CanChallenge(*Screen().TeacherRow(0)));
    EXPECT_FALSE(CanChallenge(*Screen().ProfessionRow()));
    EXPECT_EQ(Screen().View()->TeacherTitle->text, "首席挑战获得金牌后解锁");
    SchoolChallengeItemView& first = *Screen().ChiefRow(0);
    EXPECT_TRUE(CanChallenge(first));
    // The first chief's 300 seconds. A beaten opponent stays open, and its button offers another
    // challenge.
    EXPECT_EQ(first.txt_time->text, "05:00");
    EXPECT_EQ(first.txt_challenge->text, "再次挑战");
    EXPECT_EQ(first.img_head->sprite.name, "new_head_xueshan");
}

TEST_F(SchoolChallengeScreenTest, FourChiefsWithinTheGoldLimitUnlockTheTeachersAndOneSecondMoreDoesNot) {
    struct Case {
        std::uint8_t lastLow;
        const char* medal;
        bool gold;
    };
    // C2 and C3 are the low bytes of the last chief's time, 450 and 451 seconds. The total lands
    // on 1800, which still earns gold, or on 1801, which earns silver, so the limit is inclusive.
    for (const Case c : {Case{0xC2, "goldMedal", true}, Case{0xC3, "silverMedal", false}}) {
        Open();
        // 450 (C2 03) three times and 450 or 451 (C3 03): 1800 or 1801 seconds.
        Feed(Message({Opponent(0xC2, 0x03, 1, 1), Opponent(0xC2, 0x03, 2, 4), Opponent(0xC2, 0x03, 3, 5),
                      Opponent(c.lastLow, 0x03, 4, 6)},
                     {Opponent(0, 0, 5, 5), Opponent(0x84, 0x07, 6, 1)}, Opponent(0, 0, 7, 1)));
        SchoolChallengeGradeItemView& chiefs = Grade(3);
        // Both cases pass the grade, since all four chiefs have a time; only the medal and what it
        // unlocks differ.
        EXPECT_TRUE(chiefs.pass->ActiveSelf()) << c.medal;
        EXPECT_EQ(chiefs.img_medal->sprite.name, c.medal);
        EXPECT_EQ(chiefs.holdsGold, c.gold);
        EXPECT_EQ(CanChallenge(*Screen().TeacherRow(0)), c.gold) << c.medal;
        EXPECT_EQ(Unlocked(Grade(2)), c.gold) << c.medal;
        if (c.gold) {
            // 1800 / 60 = 30 minutes, the total of the four chiefs.
            EXPECT_EQ(chiefs.txt_passNum->text, "30:00");
            EXPECT_EQ(Screen().View()->FirstTitle->text, "已获得金牌，冲击排行吧！");
            // One of the two teachers sent has a time, and the count is set against the grade's
            // target of 3 rather than against the 2 rows.
            EXPECT_EQ(Grade(2).txt_unPassNum->text, "1/3");
            // 84 07 is 4 + 7 * 128 = 900 seconds.
            EXPECT_EQ(Screen().TeacherRow(1)->txt_time->text, "15:00");
        }
        // Closing drops the view, so the next case opens a newly built screen and inherits nothing
        // from the gold case.
        Send(N::UI_ACTIVITY_SCHOOL_CHALLENGE_CLOSE);
        EXPECT_EQ(Screen().View(), nullptr);
    }
}

TEST_F(SchoolChallengeScreenTest, AChiefOfSchoolTwoCannotBeChallengedEvenWithATime) {
    Open();
    // All three chiefs have the same time of 300 seconds and differ in school: 2, 3 and 5. The
    // second and third even share a role, so the school alone explains why rows 0 and 1 refuse and
    // row 2 accepts.
    Feed(Message({Opponent(0xAC, 0x02, 1, 2), Opponent(0xAC, 0x02, 2, 3), Opponent(0xAC, 0x02, 2, 5)}, {},
                 Opponent(0, 0, 9, 1)));
    EXPECT_FALSE(CanChallenge(*Screen().ChiefRow(0)));
    EXPECT_FALSE(CanChallenge(*Screen().ChiefRow(1)));
    EXPECT_TRUE(CanChallenge(*Screen().ChiefRow(2)));
}

TEST_F(SchoolChallengeScreenTest, TheBoxesNeedTheirChiefsAndTheTakenOnesStayShut) {
    Connect();
    Open();
    // One chief is beaten and one is not: enough for the first box, one short for the second.
    Feed(Message({Opponent(0xAC, 0x02, 1, 1), Opponent(0, 0, 2, 1)}, {}, Opponent(0, 0, 9, 1)));
    SchoolChallengeView& view = *Screen().View();
    // The refusal is made on the client and tells the player that two passes are needed.
    Click(view.TreasureBox4Btn);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"通二关才可领取"}));
    Click(view.TreasureBox2Btn);
    // The body is the box's index, not the number in the button's name: TreasureBox2Btn asks for
    // 0.
    EXPECT_EQ(Requests(20107, 1).back(), (realm::Bytes{0x00, 0x00, 0x00, 0x03, 0x8B, 0x4E, 0x00}));
    struct Case {
        const char* reward;
        bool box2, box4, box6;
    };
    // The text lists the indices already taken: 0, 1 and 2 stand for the boxes named 2, 4 and 6.
    // With "0,2" only the box named 4 can still be pressed.
    for (const Case c : {Case{"0,2", false, true, false}, Case{"1", true, false, true}, Case{"", true, true, true}}) {
        // Called on the view directly, so the result depends on the text alone and not on the
        // chiefs beaten above.
        view.SetRewardButtonStatus(c.reward);
        EXPECT_EQ(view.TreasureBox2Btn->interactable, c.box2) << c.reward;
        EXPECT_EQ(view.TreasureBox4Btn->interactable, c.box4) << c.reward;
        EXPECT_EQ(view.TreasureBox6Btn->interactable, c.box6) << c.reward;
        // The picture goes with the button: a box that can be pressed shows boxClose, a taken one
        // boxOpen.
        EXPECT_EQ(view.TreasureBox2Img->sprite.name, c.box2 ? "boxClose" : "boxOpen") << c.reward;
    }
}

TEST_F(SchoolChallengeScreenTest, AChallengeClosesTheScreensAndOpensTheEnterPanelForTheOpponent) {
    Open();
    // The chief has no time yet, so this is a first challenge.
    Feed(Message({Opponent(0, 0, 1, 1)}, {}, Opponent(0, 0, 9, 1)));
    capture->ClearHeard();
    Click(Screen().ChiefRow(0)->btn_challenge);
    // The name is kept in the model, where it is still available after the screen has closed.
    EXPECT_EQ(school->m_currentName, "甲");
    const std::vector<std::string> heard = Heard();
    // The order matters: the activity hall closes first, then the enter panel is asked for.
    EXPECT_EQ(heard, (std::vector<std::string>{N::UI_ACTIVITYHALLVIEW_CLOSE, N::UI_MAIN_DUNGEON_PANEL_ENTER_CREATE}));
}

TEST_F(SchoolChallengeScreenTest, ARowWithoutLayoutBuildsBothFacesAndOnlyTheGrandMastersReward) {
    host::GameObject& chief = host::GameObject::Create("FirstItem1");
    auto& chiefRow = chief.AddComponent<SchoolChallengeItemView>();
    // The flag says whether the row carries the reward button. A second binding adds nothing, so a
    // row can't gain the button later.
    chiefRow.Bind(false);
    chiefRow.Bind(true);
    EXPECT_EQ(test::Outline(chief),
              "FirstItem1(CanChallenge:r(Up:r(Job:Image Head:Image Name:Text) Down:r(Time:Text "
              "Image:Button,Image(Text:Text))) NotChallenge:r)")
        << "the first binding decides";
    EXPECT_EQ(chiefRow.btn_reward, nullptr);
    host::GameObject& master = host::GameObject::Create("ProfessionItem");
    auto& masterRow = master.AddComponent<SchoolChallengeItemView>();
    masterRow.Bind(true);
    EXPECT_EQ(test::Outline(master),
              "ProfessionItem(CanChallenge:r(Up:r(Job:Image Head:Image Name:Text) Down:r(Time:Text "
              "Image:Button,Image(Text:Text))) NotChallenge:r(Down:r(Reward:Button,Image(Item:Image))))");
    ASSERT_NE(masterRow.img_rewardItem, nullptr);
    // The item picture sits inside the reward button, so it moves and hides with it.
    EXPECT_EQ(masterRow.img_rewardItem->GetGameObject().Parent(), &masterRow.btn_reward->GetGameObject());
}

TEST_F(SchoolChallengeScreenTest, TimesReadAsMinutesAndSeconds) {
    struct Case {
        std::int32_t seconds;
        const char* text;
    };
    // Minutes and seconds each take at least two digits, and there is no hour part: 6000 / 60
    // gives 100 minutes, shown as "100:00".
    for (const Case c : {Case{65, "01:05"}, Case{6000, "100:00"}, Case{9, "00:09"}, Case{600, "10:00"}})
        EXPECT_EQ(SchoolChallengeItemView::TimeText(c.seconds), c.text);
}

}  // namespace
}  // namespace bosschallenge_test
