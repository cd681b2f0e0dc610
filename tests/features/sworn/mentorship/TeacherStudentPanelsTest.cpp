// The panels of the mentorship tab that the entry screen hands out: the pair's info panel (its
// requests, its 30-second configuration requests while shown, its redraw by side as member data
// arrives) and the find-a-teacher panel (its buttons by band, its rewards, the city).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TeacherStudentScreensFixture.h"
#include "core/bus/Notify.h"
#include "features/circle/messages/PersonalInfoVO.h"
#include "features/items/widgets/ItemCellView.h"
#include "features/sworn/mentorship/entry/TeacherStudentEntryMediator.h"
#include "features/sworn/mentorship/entry/TeacherStudentEntryView.h"
#include "features/sworn/mentorship/getteacher/TeacherStudentBeforeGetTeacherMediator.h"
#include "features/sworn/mentorship/getteacher/TeacherStudentBeforeGetTeacherView.h"
#include "features/sworn/mentorship/info/TeacherStudentInfoMediator.h"
#include "features/sworn/mentorship/info/TeacherStudentInfoView.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "ui/view/CellWidget.h"
#include "util/cd/GameCDMgr.h"

namespace mentorship_test {
namespace {

// Messages start with a 16-bit number, low byte first: 08 19 is 0x1908, or 6408, and 09 19 below
// is 6409. Neither request carries a body.
const Bytes kRelationList = {0x08, 0x19};
const Bytes kConfig = {0x09, 0x19};

class TeacherStudentPanelsTest : public TeacherStudentScreensTest {
protected:
    // The base SetUp comes first because the mediators join what it prepares. Joining builds no
    // screen yet; a view exists only after the tab has been opened.
    void SetUp() override {
        TeacherStudentScreensTest::SetUp();
        entry = &Join<TeacherStudentEntryMediator>();
        info = &Join<TeacherStudentInfoMediator>();
        before = &Join<TeacherStudentBeforeGetTeacherMediator>();
    }
    // The tab as the hub opens it, with frames until the screen is in place.
    void OpenTab() {
        NotifyFacade(N::TS_SHOW_ENTRY);
        // A failed ASSERT here leaves just this helper, not the calling test, which is why the
        // tests check the panel's view again before using it.
        ASSERT_TRUE(FramesUntil([this] { return entry->view() != nullptr; }));
    }
    // Seconds of the manual clock, the cool-downs ticking as the scene ticks them. The loopback
    // realm answers no heartbeat, so each frame counts as answered.
    void Run(double seconds) {
        // Steps of a thirtieth of a second, so Run(31) is about 930 rounds. The ping count goes
        // back to zero before each frame, and the cool-downs tick after it, so a cool-down that
        // ends is noticed in the following frame.
        for (double t = 0; t < seconds; t += 1.0 / 30) {
            GameApp::pingCount = 0;
            Frames(1);
            GameCDMgr::getInstance().update();
        }
    }
    // Plays the part of the server's answer about one member. The role id has to match a member
    // the model already holds, otherwise nothing is updated and the panel is not redrawn.
    static void Details(std::int64_t role, const std::string& name, std::int32_t level) {
        PersonalInfoVO vo;
        vo.roleId = role;
        vo.name = name;
        vo.level = level;
        TeacherStudentProxy::Current()->updateTSInfo(&vo);
    }
    // Sets the relation, the two students and the choice of the first one. Call it before OpenTab,
    // as the panel asks and draws by the relation it finds.
    void TwoStudents() {
        Level(50);
        Model().myRelation(TSRelation::Teacher);
        Model().students() = TeacherStudentProxy::InfoList{Info(8001), Info(8002)};
        Model().curChooseStudentIndex = 0;
    }
    // Keeps the messages whose first two bytes match the number in `kind`; anything shorter than
    // two bytes is dropped. The list is taken by value so that the kept messages can be moved out.
    static std::vector<Bytes> Only(std::vector<Bytes> sent, const Bytes& kind) {
        std::vector<Bytes> kept;
        for (Bytes& b : sent)
            if (b.size() >= 2 && b[0] == kind[0] && b[1] == kind[1]) kept.push_back(std::move(b));
        return kept;
    }
    // Reads the outline's own flag rather than its state in the hierarchy, so a hidden parent does
    // not make a chosen avatar look unchosen.
    static bool Lit(host::Button* button) {
        return CellObject(button->GetGameObject(), "OutLine").ActiveSelf();
    }

    TeacherStudentEntryMediator* entry = nullptr;
    TeacherStudentInfoMediator* info = nullptr;
    TeacherStudentBeforeGetTeacherMediator* before = nullptr;
};

TEST_F(TeacherStudentPanelsTest, ATeachersPanelAsksAndDrawsTheChosenStudentOnlyWhenItsDataArrives) {
    TwoStudents();
    OpenTab();
    TeacherStudentInfoView* panel = info->view();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->GetGameObject().ActiveInHierarchy());
    // The comparison is exact: the relation list goes first, then the configuration, and no other
    // request goes with them.
    EXPECT_EQ(Sent(), (std::vector<Bytes>{kRelationList, kConfig}));

    // Both answers arrive while index 0 is chosen. The second one, for 8002, must not replace the
    // name drawn for 8001.
    Details(8001, "徒一", 21);
    Details(8002, "徒二", 22);
    EXPECT_EQ(CellWidget<host::Text>(*panel->tranAvatar, "TxtName").text, "徒一");
    EXPECT_TRUE(Lit(panel->btnStudent1));
    EXPECT_FALSE(Lit(panel->btnStudent2));
    EXPECT_TRUE(panel->btnStudent2->GetGameObject().ActiveSelf());
    EXPECT_FALSE(panel->btnCheckRecommend1->GetGameObject().ActiveSelf());
    EXPECT_FALSE(panel->btnTeacher->GetGameObject().ActiveSelf());

    // Avatar 2 asks again; nothing changes until the answer.
    Click(panel->btnStudent2);
    // The choice moves to index 1 at the click, while the name and the outline still show the
    // first student. They follow when the details of 8002 arrive.
    EXPECT_EQ(Model().curChooseStudentIndex, 1);
    EXPECT_EQ(Sent(), (std::vector<Bytes>{kRelationList}));
    EXPECT_EQ(CellWidget<host::Text>(*panel->tranAvatar, "TxtName").text, "徒一");
    EXPECT_TRUE(Lit(panel->btnStudent1));
    Details(8002, "徒二", 22);
    EXPECT_EQ(CellWidget<host::Text>(*panel->tranAvatar, "TxtName").text, "徒二");
    EXPECT_FALSE(Lit(panel->btnStudent1));
    EXPECT_TRUE(Lit(panel->btnStudent2));
    // No study points were set in this test, so the label counts 0.
    EXPECT_EQ(CellWidget<host::Text>(panel->btnInviteGivePower->GetGameObject(), "Text").text,
              "邀请传功\n传功点:0");
}

TEST_F(TeacherStudentPanelsTest, AStudentsPanelShowsTheTeacherAndTheCity) {
    Model().myRelation(TSRelation::Student);
    auto teacher = Info(8001);
    Model().myTeacher(teacher);
    Model().studyPoint = 3;
    // Pairs of task type and value. Type 1 at 1800 is a finished task, which gives the "1/2" below
    // and leaves the graduation condition unmet.
    const TeacherStudentProxy::History history{{1, 1800}};
    // The teacher's id comes first and the student's second; swapped, the record would land under
    // another key and the progress would not be found.
    Model().addHistory(8001, kSelf, &history);
    OpenTab();
    TeacherStudentInfoView* panel = info->view();
    ASSERT_NE(panel, nullptr);
    Details(8001, "师父", 55);
    EXPECT_EQ(CellWidget<host::Text>(*panel->tranAvatar, "TxtName").text, "师父");
    EXPECT_EQ(CellWidget<host::Text>(panel->btnTeacher->GetGameObject(), "TxtLv").text, "55级");
    EXPECT_EQ(CellWidget<host::Text>(panel->btnRequestGivePower->GetGameObject(), "Text").text,
              "申请传功\n传功点:3");
    EXPECT_EQ(panel->txtProgress->text, "1/2");
    EXPECT_EQ(panel->txtProgressState->text, "不满足出师条件");
    EXPECT_FALSE(panel->btnStudent1->GetGameObject().ActiveSelf());
    EXPECT_FALSE(panel->btnQualification->GetGameObject().ActiveSelf());
    EXPECT_TRUE(panel->btnStudentQuit->GetGameObject().ActiveSelf());

    // Throws away the requests sent on opening, so the exact comparison after the click sees the
    // lesson request alone.
    Sent();
    NotifyFacade(N::MY_ADDRESS_UPDATE, std::string("成都"));
    EXPECT_EQ(CellWidget<host::Text>(panel->btnGPS->GetGameObject(), "Text").text, "成都");
    // A lesson request goes to the teacher.
    Click(panel->btnRequestGivePower);
    // 6404 followed by the role id in eight bytes, low byte first: 41 1F is 0x1F41, or 8001, the
    // teacher.
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x04, 0x19, 0x41, 0x1F, 0, 0, 0, 0, 0, 0}}));
}

TEST_F(TeacherStudentPanelsTest, HidingTheTabStopsTheConfigurationRequestsAfterOneMore) {
    TwoStudents();
    OpenTab();
    Sent();
    // One second more than the interval, so that rounding in the frame steps cannot leave the
    // request just outside the window.
    Run(31);
    EXPECT_EQ(Only(Sent(), kConfig).size(), 1u);
    Run(30);
    EXPECT_EQ(Only(Sent(), kConfig).size(), 1u);

    NotifyFacade(N::TS_HIDE_ENTRY, false);
    Frames(2);
    // Hiding keeps the panel alive and merely inactive, which is why the reopened tab below can be
    // checked for a second listener.
    ASSERT_NE(info->view(), nullptr);
    EXPECT_FALSE(info->view()->GetGameObject().ActiveInHierarchy());
    Run(30);
    EXPECT_EQ(Only(Sent(), kConfig).size(), 1u);
    EXPECT_FALSE(GameCDMgr::getInstance().checkGameCD(GameCDMgr::teacherStudentConfigCD));
    // Long enough for three more intervals of 30 seconds, so a timer that restarted itself would
    // be seen.
    Run(95);
    EXPECT_TRUE(Only(Sent(), kConfig).empty());

    // Shown again, the same panel starts asking again, with one listener.
    OpenTab();
    Frames(2);
    // A listener left over from the first showing would double the count here or in the next
    // interval.
    EXPECT_EQ(Only(Sent(), kConfig).size(), 1u);
    Run(31);
    EXPECT_EQ(Only(Sent(), kConfig).size(), 1u);
}

TEST_F(TeacherStudentPanelsTest, TheFindATeacherPanelOffersTheButtonOfTheBand) {
    struct Case {
        std::int32_t level;
        bool teacher, student, tip;
    };
    // P0 15, P1 40, P2 50.
    const Case cases[] = {
        {10, true, false, false},
        {20, true, false, false},
        {45, false, false, true},
        {50, false, true, false},
    };
    // The tab is opened again for every level without being hidden, so the panel has to set its
    // buttons anew and not keep those of the previous case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Level(c.level);
        OpenTab();
        TeacherStudentBeforeGetTeacherView* panel = before->view();
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(panel->GetGameObject().ActiveInHierarchy());
        EXPECT_EQ(panel->btnIWantTeacher->GetGameObject().ActiveSelf(), c.teacher);
        EXPECT_EQ(panel->btnIWantStudent->GetGameObject().ActiveSelf(), c.student);
        EXPECT_EQ(panel->canGetStudentTip->ActiveSelf(), c.tip);
        if (c.tip) {
            EXPECT_EQ(CellWidget<host::Text>(*panel->canGetStudentTip, "Text").text, "50级可收徒");
        }
    }

    // Want-teacher opens the preferences in the band, and tips the levels outside it.
    Level(20);
    OpenTab();
    // Clears the notifications that opening the tab caused, leaving the click's own.
    Heard();
    Click(before->view()->btnIWantTeacher);
    EXPECT_EQ(Heard(), std::vector<std::string>{N::TS_SHOW_SETTING});
    // The tab is not opened again, so the button from level 20 is still there and the click itself
    // has to check the level.
    Level(12);
    Click(before->view()->btnIWantTeacher);
    EXPECT_EQ(Tips(), std::vector<std::string>{"拜师玩家等级在15-40级之间"});
    NotifyFacade(N::MY_ADDRESS_UPDATE, std::string("杭州"));
    EXPECT_EQ(CellWidget<host::Text>(before->view()->btnGPS->GetGameObject(), "Text").text, "杭州");
}

TEST_F(TeacherStudentPanelsTest, RewardCellsNameOnlyKnownItemsAndAreBuiltOnce) {
    // Commas part the entries and bars the fields. Students: 1001 is known, 9999 is not and abc is
    // no number, so one cell. Teachers, by the third field: 1002 and 1001 count and "b|3" has
    // none, so two cells. Row 192 is included because the level bands come from the same table.
    WriteTables({{"SystemParam", Records(R"(<R id="192" param="15|40|50|0|0|0|20|0|60"/>)"
                                         R"(<R id="200" param="1001|2,9999|1,abc|1"/>)"
                                         R"(<R id="201" param="a|5|1002,b|3,c|4|1001"/>)")},
                 {"NewItem", Records(R"(<R id="1001" name="秘籍"/><R id="1002" name="丹药"/>)")}});
    OpenTab();
    TeacherStudentBeforeGetTeacherView* panel = before->view();
    ASSERT_NE(panel, nullptr);
    // Counts item cells directly below the root. Children already marked for destruction are
    // skipped, since they can stay in the list for a while after the request.
    auto cells = [](host::GameObject* root) {
        std::size_t count = 0;
        for (std::size_t i = 0; i < root->ChildCount(); ++i)
            if (host::GameObject& child = root->GetChild(i);
                child.GetComponent<ItemCellView>() && !child.IsDestroyRequested())
                ++count;
        return count;
    };
    EXPECT_EQ(cells(panel->studentRewardRoot), 1u);
    EXPECT_EQ(cells(panel->teacherRewardRoot), 2u);
    NotifyFacade(N::TS_HIDE_ENTRY, false);
    Frames(2);
    OpenTab();
    Frames(2);
    // Cells appended again on the second opening would give 2 and 4.
    EXPECT_EQ(cells(panel->studentRewardRoot), 1u);
    EXPECT_EQ(cells(panel->teacherRewardRoot), 2u);
}

}  // namespace
}  // namespace mentorship_test
