// The accept-student screen both members of a pair see while the teacher binds the student, and
// the teacher's lesson screen: what they draw, what their buttons send, when they close.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TeacherStudentScreensFixture.h"
#include "core/bus/Notify.h"
#include "core/records/IdValueVO.h"
#include "features/sworn/mentorship/TeacherStudentMessage.h"
#include "features/sworn/mentorship/accept/TeacherStudentAcceptStudentMediator.h"
#include "features/sworn/mentorship/accept/TeacherStudentAcceptStudentView.h"
#include "features/sworn/mentorship/lesson/TeacherStudentGivePowerMediator.h"
#include "features/sworn/mentorship/lesson/TeacherStudentGivePowerView.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "ui/view/CellWidget.h"

namespace mentorship_test {
namespace {

using Message::TeacherStudentMessage;

// Drives two screens without a live partner: Feed hands server payloads straight to the message
// handlers, Click presses buttons, and Sent and Tips show what the client sent and told the
// player. On the accept screen the pair's agreement, refusal and creation arrive as fed answers,
// and the mediator redraws or closes the view. The lesson screen is opened through the model and
// turns a choice into a request or a tip. Sent and Tips are read after each step, so one step's
// output is not counted in the next.
class AcceptStudentScreenTest : public TeacherStudentScreensTest {
protected:
    void SetUp() override {
        TeacherStudentScreensTest::SetUp();
        mediator = &Join<TeacherStudentAcceptStudentMediator>();
    }
    TeacherStudentAcceptStudentView* Screen() { return mediator->view(); }
    // Waits out the loading and returns the view by reference. Tests keep that address to prove
    // later that the same view is still open.
    TeacherStudentAcceptStudentView& Opened() {
        EXPECT_TRUE(FramesUntil([this] { return Screen() != nullptr; }));
        return *Screen();
    }
    // A widget that is missing counts as not shown.
    static bool Shown(host::Component* widget) { return widget && widget->GetGameObject().ActiveSelf(); }

    TeacherStudentAcceptStudentMediator* mediator = nullptr;
};

// The student's path: agreeing sends 6403 with 1, and closing sends the same id with 0. Neither
// removes the screen by itself; the creation's answer does.
TEST_F(AcceptStudentScreenTest, TheStudentsScreenConfirmsOnceAndTheCloseSendsTheRefusalButStays) {
    // The student (level 20, no relation) receives the teacher's request.
    Pair(false);
    Feed(&TeacherStudentMessage::onStudentReceiveOpenUI, {});
    TeacherStudentAcceptStudentView& screen = Opened();
    EXPECT_TRUE(Shown(screen.btnStudentConfirm));
    EXPECT_FALSE(Shown(screen.btnTeacherConfirm));
    EXPECT_EQ(screen.txtTeacherName->text, "乙");
    EXPECT_EQ(screen.txtStudentName->text, "甲");
    EXPECT_EQ(screen.txtTeacherConfirm->text, "等待确认");
    EXPECT_EQ(screen.txtStudentConfirm->text, "等待确认");

    Click(screen.btnStudentConfirm);
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x03, 0x19, 0x01}}));
    // The server passes the agreement back: the screen redraws, and a second press waits.
    Feed(&TeacherStudentMessage::onStudentConfirm, {0x01});
    Frames(3);
    // The same address shows that the answer redrew the open view and did not open another.
    EXPECT_EQ(Screen(), &screen);
    EXPECT_EQ(screen.txtStudentConfirm->text, "已经确认");
    EXPECT_EQ(screen.txtTeacherConfirm->text, "等待确认");
    Click(screen.btnStudentConfirm);
    EXPECT_EQ(Tips(), std::vector<std::string>{"请等待师傅确认"});
    // Once the agreement is in, a press gives a tip and no second request.
    EXPECT_TRUE(Sent().empty());

    Click(screen.btnClose);
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x03, 0x19, 0x00}}));
    Frames(3);
    // Closing sends the refusal and leaves the view open, even after three frames.
    EXPECT_EQ(Screen(), &screen);

    // The creation's answer closes it.
    Feed(&TeacherStudentMessage::onCreate, {0x01});
    EXPECT_EQ(Tips(), std::vector<std::string>{"拜师成功"});
    EXPECT_EQ(Screen(), nullptr);
    Frames(2);
    // The mediator lets go of its view at once; the screen manager is asked two frames later.
    EXPECT_EQ(UIManager::GetUI(TeacherStudentAcceptStudentView::kAssetName), nullptr);
}

// This player is the captain but is listed second, so taking the teacher from the list order would
// swap the two names.
TEST_F(AcceptStudentScreenTest, TheTeacherSideShowsItsButtonAndTheCaptainIsTheTeacherWhereverListed) {
    Level(50);
    Pair(true, true);
    Model().requestGetTeacher();
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x02, 0x19}}));
    TeacherStudentAcceptStudentView& screen = Opened();
    EXPECT_TRUE(Shown(screen.btnTeacherConfirm));
    EXPECT_FALSE(Shown(screen.btnStudentConfirm));
    EXPECT_EQ(screen.txtTeacherName->text, "甲");
    EXPECT_EQ(screen.txtStudentName->text, "乙");
    // The names keep the team's order.
    EXPECT_EQ(screen.txtTwoName->text, "乙,甲");

    // Without the student's agreement the teacher waits; with it, 6413 names the student.
    Click(screen.btnTeacherConfirm);
    EXPECT_EQ(Tips(), std::vector<std::string>{"请等待徒弟同意"});
    Feed(&TeacherStudentMessage::onStudentConfirm, {0x01});
    Click(screen.btnTeacherConfirm);
    // 0x190D is 6413, followed by the student's role in eight bytes, low byte first: 0x5A + 0x1B *
    // 256 = 90 + 6912 = 7002.
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x0D, 0x19, 0x5A, 0x1B, 0, 0, 0, 0, 0, 0}}));

    // A refusal from the other side closes the screen with its tip.
    Feed(&TeacherStudentMessage::onStudentConfirm, {0x02});
    EXPECT_EQ(Tips(), std::vector<std::string>{"对方点击了取消"});
    EXPECT_EQ(Screen(), nullptr);
}

// The pair is drawn for exactly two members. No team and a team of three both leave the texts
// empty, yet the screen still opens and closes.
TEST_F(AcceptStudentScreenTest, WithoutAPairTheScreenOpensButDrawsNoHeads) {
    struct Case {
        const char* name;
        int members;
    };
    for (const Case c : {Case{"no team", 0}, Case{"three members", 3}}) {
        SCOPED_TRACE(c.name);
        if (c.members == 0) {
            TeamProxy::Current()->m_MyTeam = nullptr;
        } else {
            Pair(true);
            // Pair makes two members, so this one is the third.
            TeamProxy::Current()->m_MyTeam->Members.push_back(std::make_shared<TeamMemberSVO>());
        }
        NotifyFacade(N::TS_SHOW_ACCEPT_STUDENT, IdValueVO<bool, bool>(false, true));
        TeacherStudentAcceptStudentView& screen = Opened();
        EXPECT_EQ(screen.txtTwoName->text, "");
        EXPECT_EQ(screen.txtStudentConfirm->text, "");
        NotifyFacade(N::TS_CLOSE_ACCEPT_STUDENT);
        EXPECT_EQ(Screen(), nullptr);
        // Lets the closed screen go before the next case opens its own.
        Frames(2);
    }
}

// No frame runs between the fed answers, so the second one arrives while the view is still
// loading. The state must therefore be kept outside the view and applied when it opens.
TEST_F(AcceptStudentScreenTest, AnswersThatArriveWhileTheScreenLoadsAreNotLost) {
    // The request and the agreement in one frame: the screen opens on the agreement.
    Pair(false);
    Feed(&TeacherStudentMessage::onStudentReceiveOpenUI, {});
    Feed(&TeacherStudentMessage::onStudentConfirm, {0x01});
    TeacherStudentAcceptStudentView& screen = Opened();
    Frames(3);
    EXPECT_EQ(screen.txtStudentConfirm->text, "已经确认");
    Feed(&TeacherStudentMessage::onCreate, {0x01});
    EXPECT_EQ(Screen(), nullptr);
    Frames(3);
    // Empties the tips so that the success message is not counted in the check below.
    Tips();

    // Closed by the answer before it finished loading: it does not stay open.
    Feed(&TeacherStudentMessage::onStudentReceiveOpenUI, {});
    Feed(&TeacherStudentMessage::onCreate, {0x00});
    EXPECT_EQ(Tips(), std::vector<std::string>{"拜师失败"});
    // Ten frames give the load under way time to finish, which is when a screen that should be
    // closed could still appear.
    Frames(10);
    EXPECT_EQ(Screen(), nullptr);
    EXPECT_EQ(UIManager::GetUI(TeacherStudentAcceptStudentView::kAssetName), nullptr);
}

// The lesson screen for a teacher of level 50 with two study points. Opening goes through the
// model's readyToGivePower, as the mediator listens for what that raises.
class GivePowerScreenTest : public TeacherStudentScreensTest {
protected:
    void SetUp() override {
        TeacherStudentScreensTest::SetUp();
        mediator = &Join<TeacherStudentGivePowerMediator>();
        Level(50);
        Model().myRelation(TSRelation::Teacher);
        Model().studyPoint = 2;
    }
    TeacherStudentGivePowerView& Opened() {
        Model().readyToGivePower(kOther);
        EXPECT_TRUE(FramesUntil([this] { return mediator->view() != nullptr; }));
        return *mediator->view();
    }
    // Reads a caption from a named child of the choice, since the choice itself is a button.
    static std::string TextOf(host::Button* node, const char* child) {
        return CellWidget<host::Text>(node->GetGameObject(), child).text;
    }
    // Puts the friendliness between this player and the other into the model, which the second
    // lesson is checked against.
    void Friendliness(std::int32_t value) {
        const TeacherStudentProxy::History history{{1, value}};
        Model().addHistory(kSelf, kOther, &history);
    }

    TeacherStudentGivePowerMediator* mediator = nullptr;
};

// The first two choices are filled in by the code, while the third keeps the text of its template.
TEST_F(GivePowerScreenTest, TheFirstTwoChoicesShowTheirRequirementAndBonus) {
    TeacherStudentGivePowerView& screen = Opened();
    EXPECT_EQ(TextOf(screen.tranGivePower1, "TxtName"), "推背");
    EXPECT_EQ(TextOf(screen.tranGivePower1, "TxtFriend"), "友好度0");
    EXPECT_EQ(TextOf(screen.tranGivePower1, "TxtExp"), "无经验加成");
    EXPECT_EQ(TextOf(screen.tranGivePower2, "TxtName"), "头顶头");
    EXPECT_EQ(TextOf(screen.tranGivePower2, "TxtFriend"), "友好度1800");
    EXPECT_EQ(TextOf(screen.tranGivePower2, "TxtExp"), "经验加成<color=#0000FF>30%</color>");
    EXPECT_EQ(TextOf(screen.tranGivePower3, "TxtName"), "面对面") << "the template's own text stays";

    // A second call while it is open changes nothing.
    Model().readyToGivePower(kOther);
    Frames(5);
    // An unchanged address shows that the second call neither rebuilt nor replaced the view.
    EXPECT_EQ(mediator->view(), &screen);
}

TEST_F(GivePowerScreenTest, AChoiceClosesTheScreenAndAsksForThatLesson) {
    struct Case {
        const char* name;
        int choice;
        std::int32_t friendliness;
        std::vector<Bytes> sent;
        std::vector<std::string> tips;
    };
    const Bytes to7002 = {0x5A, 0x1B, 0, 0, 0, 0, 0, 0};
    // The expected request: id 0x190C is 6412, then the kind, then the student's role. teach(2)
    // gives 0C 19 02 5A 1B and six zero bytes.
    auto teach = [&to7002](std::uint8_t kind) {
        Bytes bytes = {0x0C, 0x19, kind};
        bytes.insert(bytes.end(), to7002.begin(), to7002.end());
        return bytes;
    };
    // 1799 and 1800 sit on either side of the limit: the first gives a tip and sends nothing, the
    // second passes. The first and third kinds go through at 0, so the limit belongs to the second
    // kind.
    const Case cases[] = {
        {"first kind", 1, 0, {teach(1)}, {}},
        {"second kind below 1800", 2, 1799, {}, {"好友度没有达到1800"}},
        {"second kind at 1800", 2, 1800, {teach(2)}, {}},
        {"third kind", 3, 0, {teach(3)}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Friendliness(c.friendliness);
        TeacherStudentGivePowerView& screen = Opened();
        host::Button* nodes[] = {screen.tranGivePower1, screen.tranGivePower2, screen.tranGivePower3};
        // Choices count from 1 and the array from 0.
        Click(nodes[c.choice - 1]);
        // Holds for a refused choice too: the screen closes whether or not a request was sent.
        EXPECT_EQ(mediator->view(), nullptr);
        EXPECT_EQ(Sent(), c.sent);
        EXPECT_EQ(Tips(), c.tips);
        Frames(2);
    }

    // The close button closes without a request; the next opening binds the screen anew.
    TeacherStudentGivePowerView& screen = Opened();
    Click(screen.btnClose);
    EXPECT_EQ(mediator->view(), nullptr);
    EXPECT_TRUE(Sent().empty());
    Frames(2);
    // Opened() is called again because the earlier reference belongs to the closed view. Exactly
    // one request shows that the new view's button is bound, and bound once.
    Click(Opened().tranGivePower1);
    EXPECT_EQ(Sent(), (std::vector<Bytes>{teach(1)}));
}

}  // namespace
}  // namespace mentorship_test
