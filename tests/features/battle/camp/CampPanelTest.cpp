// The activity hall's camp tab: its drawing from the camp record and its requests.

#include "features/battle/camp/panel/QOVActivityPanelCampViewMediator.h"
#include "features/battle/camp/panel/QOVActivityUIPanelCampView.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "role/ResourcePointProxy.h"
#include "tests/features/battle/camp/CampFixture.h"

namespace {

// Drives the camp tab through a real view and its mediator. A test fills the shared camp record
// through vo(), has the mediator redraw with InitInfo, and compares the widgets, or taps a button
// and compares the bytes that Sent() hands over. Reading Sent() also empties it, so the opening's
// own request must be drained before a tap is judged.
class CampPanelTest : public CampTest {
protected:
    QOVActivityUIPanelCampView& Open() { return OpenCampPanel(); }
    QOVActivityPanelCampViewMediator& Panel() { return Mediator<QOVActivityPanelCampViewMediator>(); }
};

TEST_F(CampPanelTest, OpeningTwiceKeepsOneHandlerAndAsksTwice) {
    Sent();
    QOVActivityUIPanelCampView& view = Open();
    NotifyFacade(N::UI_QOVACTIVITY_PANEL_CAMP_SKIP_OPEN, &view.GetGameObject());
    // A request is a four-byte length, high byte first, then the message id, low byte first: 0x65,
    // 0x4B is 0x4B65 = 19301, and the length 2 counts just the id.
    const Bytes ask{0x00, 0x00, 0x00, 0x02, 0x65, 0x4B};
    EXPECT_EQ(Sent(), (std::vector<Bytes>{ask, ask}));
    // A second opening that registered the click handler again would send this request twice.
    Click(view.m_breakThroughBtn);
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x00, 0x00, 0x00, 0x02, 0x68, 0x4B}})) << "one request per tap";
    Click(view.m_enterBtn);
    Click(view.m_treasureBoxBtn);
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x00, 0x00, 0x00, 0x02, 0x6D, 0x4B},
                                          {0x00, 0x00, 0x00, 0x02, 0x6B, 0x4B}}));
}

TEST_F(CampPanelTest, TheRecordDrawsSharesGradeContributionAndFlag) {
    QOVActivityUIPanelCampView& view = Open();
    struct Case {
        std::int32_t zhangJian, yinRen, camp, grade, exp;
        bool zhangJianTip, yinRenTip, breakThrough;
        float alpha;
    };
    // The tip goes to the camp with the smaller share, so 50 to 50 shows neither. The last two
    // rows differ by one point of exp: at grade 108, 800 offers the breakthrough and 799 does not.
    const Case cases[] = {{49, 51, 1, 2, 100, true, false, true, 1},
                          {50, 50, 0, 109, 900, false, false, false, 0},
                          {51, 49, 2, 108, 800, false, true, true, 1},
                          {51, 49, 2, 108, 799, false, true, false, 1}};
    for (const Case& c : cases) {
        // Starts from a fresh record, so no field of the previous case leaks into this one.
        vo() = CampVO{};
        vo().m_zhangJianNum = c.zhangJian;
        vo().m_yinRenNum = c.yinRen;
        vo().m_camp = c.camp;
        vo().m_grade = c.grade;
        vo().m_exp = c.exp;
        Panel().InitInfo(false);
        EXPECT_EQ(view.m_zhangJianPercentText->text, std::to_string(c.zhangJian) + "%");
        EXPECT_EQ(Shown(&view.m_zhangJianDescBtn->GetGameObject()), c.zhangJianTip) << c.zhangJian;
        EXPECT_EQ(Shown(&view.m_yinRenDescBtn->GetGameObject()), c.yinRenTip) << c.yinRen;
        EXPECT_EQ(Shown(&view.m_breakThroughBtn->GetGameObject()), c.breakThrough) << c.grade << " " << c.exp;
        EXPECT_EQ(view.m_campFlagImg->color.a, c.alpha) << c.camp;
    }
    // The record still holds grade 108 from the last case.
    EXPECT_EQ(view.m_gradeLevelText->text, "八段");
    vo().m_grade = 1;
    Panel().InitInfo(false);
    EXPECT_EQ(view.m_gradeLevelText->text, "") << "a name without its level part";
    EXPECT_EQ(view.m_bangGongIcon->GetGameObject().GetTransform().LocalPosition().x, -20)
        << "0 is one character";
}

TEST_F(CampPanelTest, TheRewardBoxFollowsTheKillTarget) {
    QOVActivityUIPanelCampView& view = Open();
    vo().m_grade = 2;
    vo().m_killNum = 10;
    vo().m_maxKillNum = 10;
    Panel().InitInfo(false);
    EXPECT_TRUE(view.m_treasureBoxBtn->interactable);
    EXPECT_TRUE(Shown(view.m_treasureBoxRedPoint));
    EXPECT_EQ(view.m_defectExpText->text, "10/10");
    // The argument says whether the reward was taken; the record itself stays at 10 of 10.
    Panel().InitInfo(true);
    EXPECT_TRUE(view.m_treasureBoxBtn->interactable) << "taken, still due in the model: grey but tappable";
    EXPECT_FALSE(Shown(view.m_treasureBoxRedPoint));
    EXPECT_TRUE(Shown(&view.m_defectFinishTxt->GetGameObject()));
    EXPECT_FALSE(Shown(view.m_defectExpImg->GetGameObject().Parent()));
    // 3 kills exceed a target of 0, yet a zero target must not count as reached.
    vo().m_killNum = 3;
    vo().m_maxKillNum = 0;
    Panel().InitInfo(false);
    EXPECT_FALSE(view.m_treasureBoxBtn->interactable);
    EXPECT_FALSE(Shown(view.m_defectExpImg->GetGameObject().Parent())) << "no target: no bar";
    EXPECT_EQ(view.m_defectExpText->text, "");
}

TEST_F(CampPanelTest, BelowTheChangeLevelTheTipTellsTheLevelAndNothingIsSent) {
    WriteTables(
        {{"PvpGrade",
          Records(
              R"(<R id="2" groupId="2" name="小有名气|一段" quality="2" needGradePoint="100" breakAward=""/>)")},
         {"OpenSystem", Records(R"(<R id="5302" openLv="45"/>)")}});
    QOVActivityUIPanelCampView& view = Open();
    // Drops the request made by opening, so the empty check below speaks for the tap alone.
    Sent();
    Click(view.m_changeCamp);
    // The 45 comes from openLv in the OpenSystem row written above.
    EXPECT_EQ(Tips(), std::vector<std::string>{"等级需要达到45级"});
    EXPECT_TRUE(Sent().empty());
}

}  // namespace
