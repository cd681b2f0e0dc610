// The procedures between teacher and student: binding in two steps, lessons and their answers in
// the scene, graduation and dissolving; each refusal's tip, and each request as the realm receives
// it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TeacherStudentFixture.h"
#include "core/bus/MessagerMgr.h"
#include "core/clock/GameApp.h"
#include "core/facade/ClassCatalog.h"
#include "core/records/ScenePo.h"
#include "core/wire/ByteArray.h"
#include "features/sworn/RegisterSwornClasses.h"
#include "features/sworn/mentorship/TeacherStudentMessage.h"
#include "features/sworn/mentorship/lesson/TeacherStudentGivePowerMediator.h"
#include "features/team/model/TeamProxy.h"
#include "host/scene/GameObject.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/Resources.h"
#include "host/widgets/RichText.h"
#include "role/ResourcePointProxy.h"
#include "ui/dialog/MessageBox.h"
#include "ui/screen/UIManager.h"
#include "ui/screen/UIRoot.h"
#include "world/SceneSeams.h"
#include "world/characters/CharacterFms.h"
#include "world/characters/CharacterVo.h"
#include "world/characters/Hero.h"
#include "world/characters/Player.h"
#include "world/scene/SceneController.h"

namespace mentorship_test {
namespace {

using Message::TeacherStudentMessage;

// The partner in these tests, teacher or student as the test needs. In messages 7002 appears as 5A
// 1B and 7003 as 5B 1B. Both ids fit 32 bits, which Scene relies on when it uses them as character
// ids.
constexpr std::int64_t kOther = 7002;
constexpr std::int64_t kThird = 7003;
// Milliseconds; the relation's start time is kept in seconds, so the graduation test divides this
// by 1000.
constexpr std::int64_t kNow = 1'700'000'000'000;

class TeacherStudentProceduresTest : public TeacherStudentTest {
protected:
    // The resource root is set and the managers are reset before UIRoot::Build, so the interface
    // is built from the fixtures and without screens or a dialog left by an earlier test.
    void SetUp() override {
        TeacherStudentTest::SetUp();
        capture->RegisterProxy(std::make_unique<TeamProxy>());
        capture->RegisterProxy(std::make_unique<ResourcePointProxy>());
        GameApp::SetCurrentTime(kNow);
        host::TweenManager::ResetForTests();
        host::Resources::Instance().SetRoot(std::string(CLIENT_SOURCE_DIR) + "/fixtures/ui");
        UIManager::ResetForTests();
        MessageBox::Hide();
        UIRoot::Build();
    }
    // The dialog, the managers and the current scene are static and outlive the fixture, so they
    // are cleared here before the base takes down the rest.
    void TearDown() override {
        MessageBox::Hide();
        UIManager::ResetForTests();
        host::TweenManager::ResetForTests();
        SceneController::curScenePo.reset();
        TeacherStudentTest::TearDown();
    }

    // The player's team: the player first unless `selfSecond`, then kOther, kThird...
    static void Team(std::size_t size, bool captain, bool selfSecond = false, std::int32_t otherLevel = 20) {
        // Ids follow the position: Team(3, true) gives kSelf, 7002, 7003, and with `selfSecond`
        // 7002, kSelf, 7003. If `captain` is false, the others carry the captain mark instead of
        // the player. The player's level is copied now, so call Level before Team.
        auto team = std::make_shared<TeamSVO>();
        for (std::size_t i = 0; i < size; ++i) {
            auto member = std::make_shared<TeamMemberSVO>();
            const bool self = selfSecond ? i == 1 : i == 0;
            const std::size_t rank = selfSecond && i == 0 ? 1 : i;
            member->RoleID = self ? kSelf : kOther + static_cast<std::int64_t>(rank) - 1;
            member->IsSelf = self;
            member->IsCaptain = self == captain;
            member->Lv = self ? RoleInfoProxy::Current()->roleBaseInfo().level : otherLevel;
            team->Members.push_back(member);
        }
        TeamProxy::Current()->m_MyTeam = team;
    }
    // No team object at all, which is a different state from a team of one; the tests cover both.
    static void NoTeam() { TeamProxy::Current()->m_MyTeam = nullptr; }

    // The player teaches one student, 7002. Level 60 is exactly the graduation level, so a test
    // that wants the level refusal has to lower it.
    void Teacher() {
        Level(50);
        Model().myRelation(TSRelation::Teacher);
        auto student = Info(kOther);
        student->name = "乙";
        student->lv = 60;
        Model().students() = TeacherStudentProxy::InfoList{student};
        Model().curChooseStudentIndex = 0;
    }
    // The player, at level 20 and so within the 15-40 band, has 7002 as teacher. The student list
    // from an earlier Teacher() call is left as it is.
    void Student() {
        Level(20);
        Model().myRelation(TSRelation::Student);
        auto teacher = Info(kOther);
        teacher->name = "甲";
        Model().myTeacher(teacher);
    }
    // Records tasks 1 and 2 with the player as teacher, since the key takes the teacher first. A
    // second call for the same student replaces the first, as the step from 1799 to 1800 shows.
    void Progress(std::int64_t student, std::int32_t friendliness, std::int32_t second) {
        const TeacherStudentProxy::History history{{1, friendliness}, {2, second}};
        Model().addHistory(kSelf, student, &history);
    }

    // The hero at the origin and another player `distance` units away on x.
    Player& Scene(float distance, std::int64_t otherRole = kOther) {
        // The controller and the hero are made on the first call only; later calls add one more
        // player to the same scene and put the hero back at the origin.
        if (!controller) {
            controller = &host::GameObject::Create("SceneController").AddComponent<SceneController>();
            hero = &host::GameObject::Create("hero").AddComponent<Hero>();
            hero->characterVo = std::make_shared<CharacterVo>();
            hero->characterVo->id = 1;
            hero->characterVo->roleId = kSelf;
            controller->setHero(hero);
            ScenePo scene;
            scene.id = 1001;
            SceneController::curScenePo = scene;
        }
        Player& player = host::GameObject::Create("player").AddComponent<Player>();
        player.characterVo = std::make_shared<CharacterVo>();
        // The character id equals the role id here, so a test can name the followed character by
        // its role.
        player.characterVo->id = static_cast<std::int32_t>(otherRole);
        player.characterVo->roleId = otherRole;
        controller->addCharacter(player);
        hero->Trans().SetPosition({0, 0, 0});
        player.Trans().SetPosition({distance, 0, 0});
        return player;
    }
    // Title and text joined by a bar, so one comparison covers both. Without a dialog it returns a
    // fixed text that no real dialog here produces, and a missing text widget counts as empty.
    static std::string Dialog() {
        MessageBoxView* view = MessageBox::messageBoxView();
        if (!view) return "<no dialog>";
        return (view->txtTitle ? view->txtTitle->text : "") + "|" +
               (view->txtDetailMsg ? view->txtDetailMsg->text : "");
    }
    // Calls the dialog's handler directly instead of clicking. Without a dialog the ASSERT ends
    // this helper and the test goes on.
    static void Ok() {
        ASSERT_NE(MessageBox::messageBoxView(), nullptr);
        MessageBox::messageBoxView()->okOnClick();
    }
    static void Cancel() {
        ASSERT_NE(MessageBox::messageBoxView(), nullptr);
        MessageBox::messageBoxView()->cancleOnClick();
    }
    // Hands a message body to its decoder as if it had just arrived; the message number is not
    // part of the bytes. The array needs a name because the decoder takes it by reference.
    static void Feed(void (*decoder)(ByteArray&), Bytes bytes) {
        ByteArray msg = ByteArray::Create(std::move(bytes));
        decoder(msg);
    }

    SceneController* controller = nullptr;
    Hero* hero = nullptr;
};

// Number 6404, then the partner's id in eight bytes. The teacher's invitation and the student's
// request share this form, so the constant serves both.
const Bytes k6404To7002 = {0x04, 0x19, 0x5A, 0x1B, 0, 0, 0, 0, 0, 0};

TEST_F(TeacherStudentProceduresTest, TeamValidationRefusesInOrderThenRunsTheAction) {
    struct Case {
        const char* name;
        int members;  // -1: no team
        bool captain;
        std::int32_t level;
        const char* tip;
    };
    // The size of the team is judged before the captain: three members give the same tip with and
    // without the mark. The captain and the teacher's level then share one tip, 45 being below the
    // required 50.
    const Case cases[] = {
        {"no team", -1, true, 50, "师傅和徒弟必须在一个队伍中"},
        {"alone", 1, true, 50, "师傅和徒弟必须在一个队伍中"},
        {"three as captain", 3, true, 50, "队伍中只能有师徒2人"},
        {"three not captain", 3, false, 50, "队伍中只能有师徒2人"},
        {"not the captain", 2, false, 50, "需要师父为队长由师父申请"},
        {"not a teacher", 2, true, 45, "需要师父为队长由师父申请"},
        {"valid", 2, true, 50, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Level(c.level);
        if (c.members < 0)
            NoTeam();
        else
            Team(static_cast<std::size_t>(c.members), c.captain);
        // Set through the reference the lambda holds and read right after the call, so the action
        // has to run inside teamValidate, not later.
        bool ran = false;
        Model().teamValidate([&ran] { ran = true; });
        EXPECT_EQ(ran, c.tip == nullptr);
        EXPECT_EQ(Tips(), c.tip ? std::vector<std::string>{c.tip} : std::vector<std::string>{});
    }
    // The valid team of the last case is still in place, so an empty action reaches the point
    // where it would run and must simply be skipped.
    Model().teamValidate({});
    EXPECT_TRUE(Tips().empty());
}

TEST_F(TeacherStudentProceduresTest, BindingAsksTheStudentAndTheTeacherConfirmsWithTheStudentsId) {
    // The teacher's request: refusals in order, then the accept screen and 6402.
    Level(45);
    // Nothing may be waiting here, so the tips that follow belong to requestGetTeacher.
    EXPECT_TRUE(Tips().empty());
    Model().requestGetTeacher();
    EXPECT_EQ(Tips(), std::vector<std::string>{"师傅等级需要在50级以上"});
    Level(50);
    // Two students are the limit, and this is refused before the missing team is looked at. The
    // pop_back below leaves one, which lets the next refusal come up.
    Model().students() = TeacherStudentProxy::InfoList{Info(1), Info(2)};
    Model().requestGetTeacher();
    EXPECT_EQ(Tips(), std::vector<std::string>{"同时只能拥有2个徒弟"});
    Model().students()->pop_back();
    Team(3, true);
    Model().requestGetTeacher();
    EXPECT_EQ(Tips(), std::vector<std::string>{"需师父徒弟2人在队伍中"});
    // Level 41 is one past the band. The same team at 40 is accepted further down, so the upper
    // end belongs to the band.
    Team(2, true, false, 41);
    Model().requestGetTeacher();
    EXPECT_EQ(Tips(), std::vector<std::string>{"徒弟等级不在15-40级之间，无法拜师"});
    EXPECT_TRUE(Sent().empty());
    // Drops the notifications heard so far, so the one for the accept screen can be compared
    // exactly.
    Heard();
    Team(2, true, false, 40);
    Model().requestGetTeacher();
    EXPECT_TRUE(Tips().empty());
    EXPECT_EQ(Heard(), std::vector<std::string>{N::TS_SHOW_ACCEPT_STUDENT});
    // 6402 goes without a body; it does not name the student.
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x02, 0x19}}));

    // The student agrees once; pressed again after the agreement came back, it waits.
    Model().isStudentConfirm = false;
    Model().confirmToBeStudent();
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x03, 0x19, 0x01}}));
    // The agreement comes back from the server with 1 and sets the flag. From then on
    // confirmToBeStudent gives a tip and sends nothing, while disagree still sends 6403 with 0.
    Feed(&TeacherStudentMessage::onStudentConfirm, {0x01});
    Model().confirmToBeStudent();
    EXPECT_EQ(Tips(), std::vector<std::string>{"请等待师傅确认"});
    Model().disagree();
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x03, 0x19, 0x00}}));

    // The teacher's confirmation: the student is the member who is not the player.
    Model().isStudentConfirm = false;
    Model().confirmToAcceptStudent();
    EXPECT_EQ(Tips(), std::vector<std::string>{"请等待徒弟同意"});
    // The flag is checked first, so it has to be set before the team refusals can be reached.
    Model().isStudentConfirm = true;
    NoTeam();
    Model().confirmToAcceptStudent();
    EXPECT_EQ(Tips(), std::vector<std::string>{"师傅和徒弟必须在一个队伍中"});
    Team(3, true);
    Model().confirmToAcceptStudent();
    EXPECT_EQ(Tips(), std::vector<std::string>{"师傅和徒弟必须在一个队伍中，且队伍中只有师徒2人"});
    // Apart from the captain mark this is the team accepted in the loop below, so the refusal
    // comes from the mark although the tip speaks of the level.
    Team(2, false);
    Model().confirmToAcceptStudent();
    EXPECT_EQ(Tips(), std::vector<std::string>{"徒弟等级不在15-40级之间，无法拜师"});
    EXPECT_TRUE(Sent().empty());
    // The player stands first, then second. The id sent is 7002 both times; taking the member at a
    // fixed position would send the player's own id in one of the rounds.
    for (const bool selfSecond : {false, true}) {
        Team(2, true, selfSecond);
        Model().confirmToAcceptStudent();
        EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x0D, 0x19, 0x5A, 0x1B, 0, 0, 0, 0, 0, 0}})) << selfSecond;
    }
}

TEST_F(TeacherStudentProceduresTest, LessonRequestsNeedAPointAndAParty) {
    Teacher();
    Model().studyPoint = 0;
    Model().inviteGivePower();
    EXPECT_EQ(Tips(), std::vector<std::string>{"传功点数不足"});
    Model().studyPoint = 1;
    // Teacher() made one student, so index 1 points past the list. The request then ends without a
    // tip, and the exact comparison of Sent below shows that it sent nothing.
    Model().curChooseStudentIndex = 1;
    Model().inviteGivePower();
    EXPECT_TRUE(Tips().empty());
    Model().curChooseStudentIndex = 0;
    Model().inviteGivePower();
    EXPECT_EQ(Tips(), std::vector<std::string>{"你邀请徒弟乙传功"});
    EXPECT_EQ(Sent(), std::vector<Bytes>{k6404To7002});

    // A point is still left here, so it is the missing teacher that ends the request silently.
    Model().myTeacher(nullptr);
    Model().requestGivePower();
    EXPECT_TRUE(Tips().empty());
    Student();
    Model().studyPoint = 0;
    Model().requestGivePower();
    EXPECT_EQ(Tips(), std::vector<std::string>{"传功点数不足"});
    Model().studyPoint = 2;
    // The scene's walk ending beside the followed teacher asks through the registration's entry.
    ClassCatalog catalog;
    // The registration fills the scene's entry with the model's request; it has to run before the
    // entry is called.
    RegisterSwornClasses(catalog);
    SceneSeams::Instance().requestGivePower();
    EXPECT_EQ(Tips(), std::vector<std::string>{"你请求师傅甲传功"});
    EXPECT_EQ(Sent(), std::vector<Bytes>{k6404To7002});
}

// The tips are markup (the program's colours); the partner's name in them shows as typed.
TEST_F(TeacherStudentProceduresTest, ThePartnersNameInATipShowsItsMarkupAsTyped) {
    // A closed colour tag and an open size tag. Unescaped, the open one would also change the
    // words after the name.
    const std::string crafted = "<color=red>红</color><size=80>";
    const std::string shown = host::RichText::Escape(crafted);
    Teacher();
    (*Model().students())[0]->name = crafted;
    Model().studyPoint = 1;
    Model().inviteGivePower();
    EXPECT_EQ(Tips(), std::vector<std::string>{"你邀请徒弟" + shown + "传功"});
    Student();
    Model().myTeacher()->name = crafted;
    Model().studyPoint = 2;
    ClassCatalog catalog;
    RegisterSwornClasses(catalog);
    SceneSeams::Instance().requestGivePower();
    // The same escaped name on the student's path, so both tips are covered and not just the
    // teacher's.
    EXPECT_EQ(Tips(), std::vector<std::string>{"你请求师傅" + shown + "传功"});
}

TEST_F(TeacherStudentProceduresTest, TheTeacherBesideTheAskingStudentOpensTheLessonScreen) {
    Teacher();
    Heard();
    // 2.4 units apart: the lesson screen at once, for that student.
    Player& near = Scene(2.4f);
    // The body is the asking role's id alone: 5A 1B is 7002, the student in Teacher().
    Feed(&TeacherStudentMessage::onStudyResponse, {0x5A, 0x1B, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(Heard(), std::vector<std::string>{N::TS_SHOW_GIVE_POWER});
    EXPECT_EQ(Model().givePowerTarget, kOther);
    EXPECT_EQ(Dialog(), "<no dialog>");

    // 2.5 units: the dialog; OK accepts, Cancel refuses.
    near.Trans().SetPosition({2.5f, 0, 0});
    // Back to zero, so the check after the dialog proves that asking, accepting and refusing there
    // do not set the target.
    Model().givePowerTarget = 0;
    Model().onStudyResponse(kOther);
    EXPECT_TRUE(Heard().empty());
    EXPECT_EQ(Dialog(), "传功|徒弟乙希望和你传功");
    Ok();
    // 6405 carries the answer first, 1 for yes and 0 for no, then the id of the one who asked.
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x05, 0x19, 0x01, 0x5A, 0x1B, 0, 0, 0, 0, 0, 0}}));
    Model().onStudyResponse(kOther);
    Cancel();
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x05, 0x19, 0x00, 0x5A, 0x1B, 0, 0, 0, 0, 0, 0}}));
    EXPECT_EQ(Model().givePowerTarget, 0);

    // A stranger's request is still asked, with the title alone.
    Model().onStudyResponse(kThird);
    // 7003 is not among the students, so there is no name to show, but the question is asked all
    // the same.
    EXPECT_EQ(Dialog(), "传功|徒弟希望和你传功");
    // Closes the dialog without an answer; the empty Sent below confirms that hiding it refuses
    // nobody.
    MessageBox::Hide();

    // While the hero follows: the followed sender is ignored, any other refused.
    controller->folllowUid = static_cast<std::int32_t>(kOther);
    Model().onStudyResponse(kOther);
    EXPECT_TRUE(Sent().empty());
    Model().onStudyResponse(kThird);
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x05, 0x19, 0x00, 0x5B, 0x1B, 0, 0, 0, 0, 0, 0}}));
    EXPECT_EQ(Dialog(), "<no dialog>");
    EXPECT_TRUE(Heard().empty());
    controller->folllowUid = 0;
}

TEST_F(TeacherStudentProceduresTest, TheStudentWalksToTheTeacherUnlessInAnotherTeam) {
    Student();
    // Ten units is well beyond lesson distance, so accepting has to start a walk.
    Scene(10.0f);
    Model().onStudyResponse(kOther);
    EXPECT_EQ(Dialog(), "传功|师傅甲希望和你传功");
    // No team: the walk to the teacher, no answer.
    NoTeam();
    Ok();
    // With no team the student may go. The walk is the reply, and no 6405 is sent.
    EXPECT_EQ(controller->followRoleId, kOther);
    EXPECT_TRUE(Sent().empty());
    // In a team without the teacher: refused.
    controller->followRoleId = 0;
    Team(2, true);
    // Member 1 becomes 7003, so the team has two people but not the teacher. OK then gives the
    // tip, sends a refusal and starts no walk.
    TeamProxy::Current()->m_MyTeam->Members[1]->RoleID = kThird;
    Model().onStudyResponse(kOther);
    Ok();
    EXPECT_EQ(Tips(), std::vector<std::string>{"你正在别人的队伍中，无法传功"});
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x05, 0x19, 0x00, 0x5A, 0x1B, 0, 0, 0, 0, 0, 0}}));
    EXPECT_EQ(controller->followRoleId, 0);
    // The teacher's acceptance (6405 with 1) walks the student in the teacher's team.
    Team(2, false);
    EXPECT_TRUE(Model().teacherInMyTeam());
    Feed(&TeacherStudentMessage::onStudyConfirmResponse, {0x01, 0x5A, 0x1B, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(controller->followRoleId, kOther);
    // Refused: the tip, no walk.
    controller->followRoleId = 0;
    // The first byte is the answer and the rest the teacher's id. followRoleId was cleared above,
    // so a walk started in error would show.
    Feed(&TeacherStudentMessage::onStudyConfirmResponse, {0x00, 0x5A, 0x1B, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(Tips(), std::vector<std::string>{"对方拒绝了传功或正在跟随状态"});
    EXPECT_EQ(controller->followRoleId, 0);
}

TEST_F(TeacherStudentProceduresTest, OnlyTheSecondKindOfLessonNeedsFriendliness) {
    Teacher();
    Model().givePowerTarget = kOther;
    // The points are checked first: with none, even the kind that needs no friendliness is
    // refused.
    Model().studyPoint = 0;
    Model().givePower(TSPowerType::Type1);
    EXPECT_EQ(Tips(), std::vector<std::string>{"传功点数不足"});
    Model().studyPoint = 1;
    Model().givePower(TSPowerType::Type2);
    EXPECT_EQ(Tips(), std::vector<std::string>{"好友度没有达到1800"});
    // One short of 1800. The first attempt, without any record, counts as 0 and gets the same tip.
    Progress(kOther, 1799, 0);
    Model().givePower(TSPowerType::Type2);
    EXPECT_EQ(Tips(), std::vector<std::string>{"好友度没有达到1800"});
    EXPECT_TRUE(Sent().empty());
    // Kinds 1 and 3 go through at 1799. One point covers all three lessons sent here, because
    // sending does not lower the count; the server's answer sets it.
    Model().givePower(TSPowerType::Type1);
    Model().givePower(TSPowerType::Type3);
    Progress(kOther, 1800, 0);
    Model().givePower(TSPowerType::Type2);
    EXPECT_TRUE(Tips().empty());
    // 6412, then the kind of lesson, then the student's id, in the order of the calls: 1, 3, 2.
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x0C, 0x19, 0x01, 0x5A, 0x1B, 0, 0, 0, 0, 0, 0},
                                          {0x0C, 0x19, 0x03, 0x5A, 0x1B, 0, 0, 0, 0, 0, 0},
                                          {0x0C, 0x19, 0x02, 0x5A, 0x1B, 0, 0, 0, 0, 0, 0}}));

    // The answer keeps the points and plays the lesson on both characters, without a scene too.
    Feed(&TeacherStudentMessage::onTeachResponse, {0x04});
    // The count is taken from the answer as it stands, not subtracted from the old one. This first
    // answer comes before Scene has built anything, so it also has to manage without a controller
    // or hero.
    EXPECT_EQ(Model().studyPoint, 4);
    Scene(1.0f);
    Feed(&TeacherStudentMessage::onTeachResponse, {0x03});
    EXPECT_EQ(Model().studyPoint, 3);
}

// The server's lesson answer turns the two sides to each other and plays the lesson on both: the
// chosen student on the teacher's side, the teacher on the student's; someone else nearby stays.
class LessonAnswerTest : public TeacherStudentProceduresTest, public ::testing::WithParamInterface<bool> {};

TEST_P(LessonAnswerTest, TurnsBothSidesToEachOtherAndPlaysIt) {
    // The mediator is registered here, as the base SetUp does not add it; the movements checked
    // below depend on it.
    capture->RegisterMediator(std::make_unique<TeacherStudentGivePowerMediator>());
    if (GetParam()) {
        // The teacher's side finds its partner through givePowerTarget, the student's side through
        // its teacher, so the second branch sets no target.
        Teacher();
        Model().givePowerTarget = kOther;
    } else {
        Student();
    }
    Player& partner = Scene(2.0f);
    // The bystander stands on the other side of the hero, so a hero turned to the wrong player
    // would face -1 on x instead of 1.
    Player& bystander = Scene(-3.0f, kThird);
    // A copy taken before the answer, to compare with afterwards.
    const glm::vec3 bystanderFacing = bystander.Trans().Forward();
    Feed(&TeacherStudentMessage::onTeachResponse, {0x02});
    EXPECT_EQ(Model().studyPoint, 2);
    // The hero at x 0 looks towards the partner at x 2, and the partner looks back.
    EXPECT_NEAR(hero->Trans().Forward().x, 1.0f, 1e-4f);
    EXPECT_NEAR(partner.Trans().Forward().x, -1.0f, 1e-4f);
    EXPECT_EQ(partner.fms->currentStatus(), CharacterStatusType::PLAY_ANIMATION);
    EXPECT_EQ(hero->fms->currentStatus(), CharacterStatusType::PLAY_ANIMATION);
    EXPECT_NE(bystander.fms->currentStatus(), CharacterStatusType::PLAY_ANIMATION);
    EXPECT_EQ(bystander.Trans().Forward(), bystanderFacing);
}

// One run for each side, named by the function below, so a failure says which side broke.
INSTANTIATE_TEST_SUITE_P(BothSides, LessonAnswerTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& side) {
                             return side.param ? "Teacher" : "Student";
                         });

TEST_F(TeacherStudentProceduresTest, GraduationRefusesInOrderAndAsksForAYoungRelation) {
    // Another member in the team comes first, even without students.
    Level(50);
    Team(3, true);
    Model().requestGraduate();
    EXPECT_EQ(Tips(), std::vector<std::string>{"需师父徒弟2人在队伍中"});
    // Having no team is not refused by itself; the check passes on to the students.
    NoTeam();
    Model().requestGraduate();
    EXPECT_EQ(Tips(), std::vector<std::string>{"你还没有徒弟"});
    // An empty list after a relation list without relations: nothing at all.
    Model().resetState();
    // resetState leaves a list that is empty, not absent. An absent list gives the tip above, an
    // empty one ends silently.
    Model().requestGraduate();
    EXPECT_TRUE(Tips().empty());

    Teacher();
    Team(2, true);
    // Past the one student Teacher() made, so nothing is chosen and nothing is said.
    Model().curChooseStudentIndex = 1;
    Model().requestGraduate();
    EXPECT_TRUE(Tips().empty());
    Model().curChooseStudentIndex = 0;
    // One below the level needed. At 60 the next refusal appears, for the tasks, because no
    // history has been recorded yet.
    Model().students()->at(0)->lv = 59;
    Model().requestGraduate();
    EXPECT_EQ(Tips(), std::vector<std::string>{"乙徒弟需要达到60级"});
    Model().students()->at(0)->lv = 60;
    Model().requestGraduate();
    EXPECT_EQ(Tips(), std::vector<std::string>{"乙出师条件不满足"});
    EXPECT_TRUE(Sent().empty());

    // Graduation needs four tasks done: the tuning gets four here.
    WriteTables({{"SystemParam", Records(R"(<R id="192" param="15|40|50|0|0|0|20|0|60"/>)")},
                 {"ApprenticePo", Records(R"(<R id="1" taskType="1" needValue="1800"/>)"
                                          R"(<R id="2" taskType="2" needValue="3"/>)"
                                          R"(<R id="3" taskType="3" needValue="1"/>)"
                                          R"(<R id="4" taskType="4" needValue="1"/>)")}});
    // Three of the four tasks reach their value, which is one too few. The record with the fourth
    // replaces this one.
    const TeacherStudentProxy::History three{{1, 1800}, {2, 3}, {3, 1}};
    Model().addHistory(kSelf, kOther, &three);
    EXPECT_FALSE(Model().isGraduateConditionMeet(kOther));
    const TeacherStudentProxy::History four{{1, 1800}, {2, 3}, {3, 1}, {4, 1}};
    Model().addHistory(kSelf, kOther, &four);
    EXPECT_TRUE(Model().isGraduateConditionMeet(kOther));

    // 2 days 23 hours: the dialog, which sends on OK only; exactly 3 days: at once.
    constexpr std::int64_t kHour = 3600;
    // 71 hours before now, in seconds: 1,700,000,000 less 255,600. That is one hour short of the
    // three days, so the dialog has to come.
    Model().students()->at(0)->createSec = static_cast<std::int32_t>(kNow / 1000 - 71 * kHour);
    Model().requestGraduate();
    EXPECT_EQ(Dialog(), "出师|当前师徒关系不满足3天，只能获得最低奖励且不记录教师资格证，确认出师？");
    EXPECT_TRUE(Sent().empty());
    // Cancel sends nothing and keeps the relation as it is, so the same request can be made again
    // right after.
    Cancel();
    EXPECT_TRUE(Sent().empty());
    Model().requestGraduate();
    Ok();
    const Bytes finish = {0x07, 0x19, 0x5A, 0x1B, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(Sent(), std::vector<Bytes>{finish});
    // Exactly 72 hours counts as three full days, and the request goes out without asking.
    Model().students()->at(0)->createSec = static_cast<std::int32_t>(kNow / 1000 - 72 * kHour);
    Model().requestGraduate();
    EXPECT_EQ(Dialog(), "<no dialog>");
    EXPECT_EQ(Sent(), std::vector<Bytes>{finish});
    EXPECT_TRUE(Tips().empty());
}

TEST_F(TeacherStudentProceduresTest, DissolvingCostsEnergyAndClosesTheHub) {
    const Bytes dispose = {0x06, 0x19, 0x5A, 0x1B, 0, 0, 0, 0, 0, 0};
    Teacher();
    // There is no second student, so no dialog opens.
    Model().teacherQuitRelation(1);
    EXPECT_EQ(Dialog(), "<no dialog>");
    Model().teacherQuitRelation(0);
    EXPECT_EQ(Dialog(), "解除关系|解除与乙的师徒关系需要扣除20精力");
    // The energy is set after the dialog opened and before OK, so it has to be read at
    // confirmation. 19 is one short of the cost.
    ResourcePointProxy::Current()->allResourcePointVo.Enegry = 19;
    Ok();
    EXPECT_EQ(Tips(), std::vector<std::string>{"精力不足"});
    EXPECT_TRUE(Sent().empty());
    // Exactly the cost is enough.
    ResourcePointProxy::Current()->allResourcePointVo.Enegry = 20;
    Model().teacherQuitRelation(0);
    Heard();
    Ok();
    EXPECT_EQ(Sent(), std::vector<Bytes>{dispose});
    // The hub is told to close only after a dissolution that was really sent; the refusal for
    // energy gave just a tip.
    EXPECT_EQ(Heard(), std::vector<std::string>{N::SOCIAL_CONNECTIONS_CLOSE});
    Model().teacherQuitRelation(0);
    Cancel();
    EXPECT_TRUE(Sent().empty());

    // The student's: the teacher is read at confirmation.
    Student();
    Model().studentQuitRelation();
    EXPECT_EQ(Dialog(), "解除关系|解除与甲的师徒关系需要扣除20精力");
    Ok();
    // The student's request has the same form, with the teacher's id in it. The energy is still
    // 20, as nothing on this side takes the cost off.
    EXPECT_EQ(Sent(), std::vector<Bytes>{dispose});
    Model().studentQuitRelation();
    // The teacher disappears while the dialog is open. OK must cope with that and send nothing.
    Model().myTeacher(nullptr);
    Ok();
    EXPECT_TRUE(Sent().empty());
    MessageBox::Hide();
    // Without a teacher from the start, the question is not even asked.
    Model().studentQuitRelation();
    EXPECT_EQ(Dialog(), "<no dialog>");
}

}  // namespace
}  // namespace mentorship_test
