// Binding and lessons over the realm on 127.0.0.1: this client and a second player written from
// the bytes, in one team on the realm's team and mentorship desks. The student's accept screen
// confirms once, waits on a second press, sends the refusal and stays until the realm answers,
// and closes on "拜师成功"; the info panel then asks for the teacher the realm holds; a lesson request
// from a student standing close opens the teacher's lesson screen, whose choice spends a point.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "TeacherStudentScreensFixture.h"
#include "core/bus/Notify.h"
#include "core/facade/ClassCatalog.h"
#include "core/net/CommandManager.h"
#include "core/records/ScenePo.h"
#include "features/sworn/RegisterSwornClasses.h"
#include "features/sworn/mentorship/TeacherStudentMessage.h"
#include "features/sworn/mentorship/accept/TeacherStudentAcceptStudentMediator.h"
#include "features/sworn/mentorship/accept/TeacherStudentAcceptStudentView.h"
#include "features/sworn/mentorship/entry/TeacherStudentEntryMediator.h"
#include "features/sworn/mentorship/info/TeacherStudentInfoMediator.h"
#include "features/sworn/mentorship/info/TeacherStudentInfoView.h"
#include "features/sworn/mentorship/lesson/TeacherStudentGivePowerMediator.h"
#include "features/sworn/mentorship/lesson/TeacherStudentGivePowerView.h"
#include "features/team/model/TeamMessage.h"
#include "host/scene/GameObject.h"
#include "realm/sworn/MentorDesk.h"
#include "realm/team/PartnerPlayer.h"
#include "realm/team/TeamDesk.h"
#include "tests/realm/RawClient.h"
#include "ui/view/CellWidget.h"
#include "world/SceneSeams.h"
#include "world/characters/CharacterVo.h"
#include "world/characters/Hero.h"
#include "world/characters/Player.h"
#include "world/scene/SceneController.h"

namespace mentorship_test {
namespace mentorship_road_test {
namespace {

// Joins three parties: this client with its mediators, the realm's desks for teams and mentorship,
// and a second player who is a bare socket. Pair must run first, since the desks know a player by
// his peer and act on the team. After that a test alternates between MateSends or a click,
// FramesUntil for what the realm's answer changes on this client, and MateHears for what the other
// player receives. Ids are eight bytes, low byte first, so 7002 appears in the payloads as 5A 1B
// and six zeros.
constexpr std::int64_t kMate = 7002;

// The desks share one lookup from peer to role, built in SetUp. Each test settles who is teacher
// and who is student through the captain given to Pair or through SetRelation.
class MentorshipRoadTest : public TeacherStudentScreensTest {
protected:
    void SetUp() override {
        TeacherStudentScreensTest::SetUp();
        // Without the decoders the realm's answers would not reach the models, and the waits below
        // would run out.
        Message::TeacherStudentMessage::RegisterDecoders(CommandManager::Instance());
        Message::TeamMessage::RegisterDecoders(CommandManager::Instance());
        realm::GameServer& server = realmLink.server;
        // Set before Pair opens the second connection, so that this client's own connection is
        // kept beside it.
        server.KeepSeveralClients(true);
        // The only peer so far is this client, connected by the base SetUp. No lock is needed yet,
        // as the desks that will call roleOf are not attached.
        roles[server.Peers().at(0)] = kSelf;
        // Gives nullopt for a peer without a role, so a connection that Pair has not named yet
        // counts as no player. The lock is there because the realm may ask while Pair is writing
        // the map.
        auto roleOf = [this](realm::GameServer::PeerId peer) -> std::optional<std::int64_t> {
            std::lock_guard lock(rolesMutex);
            const auto found = roles.find(peer);
            return found == roles.end() ? std::nullopt : std::optional(found->second);
        };
        teams.SetPlayers([roleOf](realm::GameServer::PeerId peer) -> std::optional<realm::TeamDesk::Player> {
            const std::optional<std::int64_t> role = roleOf(peer);
            if (!role) return std::nullopt;
            realm::TeamDesk::Player player;
            player.roleId = *role;
            player.name = "成员" + std::to_string(*role);
            player.level = *role == kSelf ? 20 : 50;
            return player;
        });
        teams.AttachTo(server);
        partner = std::make_unique<realm::PartnerPlayer>(teams, roleOf);
        // The mentor desk takes a plain pointer to partner and a reference to teams, so both have
        // to exist before it.
        mentor = std::make_unique<realm::MentorDesk>(teams, roleOf, partner.get());
        mentor->AttachTo(server);
        accept = &Join<TeacherStudentAcceptStudentMediator>();
    }
    void TearDown() override {
        if (mate) mate->socket->Shutdown();
        // The current scene is static and would otherwise carry over into the next test.
        SceneController::curScenePo.reset();
        TeacherStudentScreensTest::TearDown();
    }

    // The second player connects; the realm puts the captain's team together with the other.
    void Pair(std::int64_t captain) {
        mate = std::make_unique<test::RawGameClient>(realmLink.server.Port());
        // The realm must have accepted the second socket first; otherwise the loop below would
        // find no new peer and nobody would be given kMate.
        ASSERT_TRUE(realmLink.server.WaitForConnections(2, RealmReports::kPatience));
        {
            std::lock_guard lock(rolesMutex);
            // Peers come without names, so the new one is recognised as the peer not yet in the
            // map; this client's entry is left alone.
            for (const realm::GameServer::PeerId peer : realmLink.server.Peers())
                if (!roles.count(peer)) roles[peer] = kMate;
        }
        const std::int64_t other = captain == kSelf ? kMate : kSelf;
        const std::int32_t team = teams.CreateTeam(realmLink.server, captain, 100);
        ASSERT_TRUE(teams.Join(realmLink.server, team, other));
        // CreateTeam and Join change the realm at once, but the client's model follows only when
        // its frames have handled the messages.
        ASSERT_TRUE(FramesUntil([] {
            const TeamProxy& model = *TeamProxy::Current();
            return model.HasMyTeam() && model.GetMyTeam()->Members.size() == 2;
        }));
    }
    void MateSends(const Bytes& payload) { mate->Send(realm::Frame(payload)); }
    // The next payload of that id the second player hears, the others on the way skipped.
    Bytes MateHears(std::int32_t id) {
        // Payloads that are skipped are gone, so expected ids must be asked for in the order they
        // arrive. The limit of 200 keeps a stream of other messages from holding the test forever.
        for (int i = 0; i < 200; ++i) {
            const Bytes frame = mate->ReadFrame();
            // A frame is four bytes of length and then a payload that starts with a two-byte id,
            // so fewer than six bytes cannot hold an id. The empty result then fails the caller's
            // comparison.
            if (frame.size() < 6) return {};
            const Bytes payload(frame.begin() + 4, frame.end());
            if (RealmReports::IdOf(payload) == id) return payload;
        }
        return {};
    }
    // Null while the screen is closed, which is how the tests wait for it to open and close.
    TeacherStudentAcceptStudentView* Accept() { return accept->view(); }

    // Guards roles, which Pair writes while the desks may be reading it through roleOf.
    std::mutex rolesMutex;
    std::map<realm::GameServer::PeerId, std::int64_t> roles;
    realm::TeamDesk teams;
    // Declared before mentor, which keeps a pointer to it: members are destroyed in reverse order,
    // so the mentor desk goes first.
    std::unique_ptr<realm::PartnerPlayer> partner;
    std::unique_ptr<realm::MentorDesk> mentor;
    std::unique_ptr<test::RawGameClient> mate;
    TeacherStudentAcceptStudentMediator* accept = nullptr;
};

TEST_F(MentorshipRoadTest, TheStudentsAcceptScreenConfirmsWaitsRefusesAndClosesOnTheBinding) {
    Pair(kMate);
    MateSends(realm::Payload(6402, {}));
    ASSERT_TRUE(FramesUntil([this] { return Accept() != nullptr; })) << "the teacher's request opens it here";
    TeacherStudentAcceptStudentView* screen = Accept();
    EXPECT_TRUE(screen->btnStudentConfirm->GetGameObject().ActiveSelf());
    EXPECT_FALSE(screen->btnTeacherConfirm->GetGameObject().ActiveSelf());
    EXPECT_EQ(screen->txtTeacherName->text, "成员7002");
    EXPECT_EQ(screen->txtStudentName->text, "成员7001");

    Click(screen->btnStudentConfirm);
    // 6403 (0x1903) carries one byte, 1 for agreeing and 0 for refusing.
    EXPECT_EQ(MateHears(6403), (Bytes{0x03, 0x19, 0x01}));
    // The label waits for the realm's echo, not for the click, so frames have to turn before the
    // second press is tried.
    ASSERT_TRUE(FramesUntil([&] { return screen->txtStudentConfirm->text == "已经确认"; }))
        << "the realm's echo of the agreement";
    // Drops the first confirmation, so that the empty list below speaks for the second press
    // alone.
    Sent();
    Click(screen->btnStudentConfirm);
    EXPECT_EQ(Tips(), std::vector<std::string>{"请等待师傅确认"});
    EXPECT_TRUE(Sent().empty()) << "the second press sends nothing";

    // The refusal goes out while the screen stays; the realm's answer closes it.
    Click(screen->btnClose);
    EXPECT_EQ(MateHears(6403), (Bytes{0x03, 0x19, 0x00}));
    // No frame has turned since the click, so the realm's answer cannot have been handled here
    // yet: the click by itself must leave the screen open.
    EXPECT_EQ(Accept(), screen);
    ASSERT_TRUE(FramesUntil([this] { return Accept() == nullptr; }));
    EXPECT_EQ(Tips(), std::vector<std::string>{"对方点击了取消"});

    // Asked again, agreed, and bound by the teacher: "拜师成功" closes it on both.
    MateSends(realm::Payload(6402, {}));
    ASSERT_TRUE(FramesUntil([this] { return Accept() != nullptr; }));
    // The screen was closed and opened again, so it is fetched anew; the earlier pointer belongs
    // to the closed one.
    Click(Accept()->btnStudentConfirm);
    EXPECT_EQ(MateHears(6403), (Bytes{0x03, 0x19, 0x01}));
    // The teacher's binding names the student, and the realm answers him with 6413 (0x190D) and a
    // 1.
    MateSends(realm::Payload(6413, realm::Int64LE(kSelf)));
    EXPECT_EQ(MateHears(6413), (Bytes{0x0D, 0x19, 0x01}));
    ASSERT_TRUE(FramesUntil([this] { return Accept() == nullptr; }));
    EXPECT_EQ(Tips(), std::vector<std::string>{"拜师成功"});
    ASSERT_TRUE(mentor->Held());
    EXPECT_EQ(mentor->Held()->teacher, kMate);
    EXPECT_EQ(mentor->Held()->student, kSelf);

    // The tab now opens on the pair's info: it asks the relation the realm holds, and the
    // teacher's details.
    Join<TeacherStudentEntryMediator>();
    TeacherStudentInfoMediator& info = Join<TeacherStudentInfoMediator>();
    // Sets the relation before the tab is opened, since it is what leads the entry to the info
    // panel; the realm's answer has to confirm it afterwards.
    Model().myRelation(TSRelation::Student);
    NotifyFacade(N::TS_SHOW_ENTRY);
    ASSERT_TRUE(FramesUntil([this] { return Model().myTeacher() != nullptr; })) << "6408 answered";
    EXPECT_NE(info.view(), nullptr);
    EXPECT_EQ(Model().myTeacher()->roleID, kMate);
    EXPECT_EQ(Model().myRelation(), TSRelation::Student);
    // 6010 is 0x177A, followed by the teacher's id, 7002, in eight bytes.
    const Bytes details = {0x7A, 0x17, 0x5A, 0x1B, 0, 0, 0, 0, 0, 0};
    // Looks through everything the desk has been asked, because other requests may stand before or
    // after this one.
    ASSERT_TRUE(FramesUntil([&] {
        for (const Bytes& request : mentor->Requests())
            if (request == details) return true;
        return false;
    })) << "6010 for the teacher";
}

TEST_F(MentorshipRoadTest, AStudentsRequestFromCloseByOpensTheTeachersLessonScreen) {
    TeacherStudentGivePowerMediator& lesson = Join<TeacherStudentGivePowerMediator>();
    Level(50);
    // The teacher comes first in the relation, so here this client teaches and the second player
    // learns. It is set before any request, so the first answer already holds the student.
    mentor->SetRelation(realm::MentorDesk::Relation{kSelf, kMate, 1000});
    Pair(kSelf);
    Model().requestTSInfo();
    Model().requestConfig();
    // The student list and the points must both have arrived before the lesson request, as the
    // later checks count down from the full number of points.
    ASSERT_TRUE(FramesUntil([this] { return Model().students() && Model().students()->size() == 1u; }));
    ASSERT_TRUE(FramesUntil([this] { return Model().studyPoint == realm::MentorDesk::kStudyPoints; }));

    // The student stands 2.4 units from the hero.
    auto& controller = host::GameObject::Create("SceneController").AddComponent<SceneController>();
    Hero& hero = host::GameObject::Create("hero").AddComponent<Hero>();
    hero.characterVo = std::make_shared<CharacterVo>();
    hero.characterVo->id = 1;
    hero.characterVo->roleId = kSelf;
    controller.setHero(&hero);
    ScenePo scene;
    scene.id = 1001;
    SceneController::curScenePo = scene;
    Player& student = host::GameObject::Create("student").AddComponent<Player>();
    // The character data is filled in before addCharacter, so the controller receives a player who
    // already has his ids.
    student.characterVo = std::make_shared<CharacterVo>();
    student.characterVo->id = static_cast<std::int32_t>(kMate);
    student.characterVo->roleId = kMate;
    controller.addCharacter(student);
    // Both stand on one axis, so the gap is exactly the 2.4 of the second position, close enough
    // for the lesson to open without a dialog.
    hero.Trans().SetPosition({0, 0, 0});
    student.Trans().SetPosition({2.4f, 0, 0});

    // The student sends the teacher's id. The realm puts the asker's in its place, which is why
    // givePowerTarget ends up as kMate and not kSelf.
    MateSends(realm::Payload(6404, realm::Int64LE(kSelf)));
    ASSERT_TRUE(FramesUntil([&] { return lesson.view() != nullptr; }))
        << "6404 from the student beside the hero";
    EXPECT_EQ(Model().givePowerTarget, kMate);
    EXPECT_EQ(MessageBox::messageBoxView(), nullptr) << "no dialog when the two stand together";

    Sent();
    Click(lesson.view()->tranGivePower1);
    // 6412 (0x190C), then the choice, 1 for the first button, then the student's id: 2 + 1 + 8 =
    // 11 bytes.
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x0C, 0x19, 0x01, 0x5A, 0x1B, 0, 0, 0, 0, 0, 0}}));
    // The point is taken off when the realm answers, so the test waits for the new number instead
    // of checking it right after the click.
    ASSERT_TRUE(FramesUntil([this] { return Model().studyPoint == realm::MentorDesk::kStudyPoints - 1; }))
        << "the realm's answer spends a point";
    EXPECT_EQ(lesson.view(), nullptr);
}

TEST_F(MentorshipRoadTest, TheEndOfTheStudentsWalkToTheTeacherAsksHimForALesson) {
    // The roles are turned round: the second player is the teacher and this client the student.
    mentor->SetRelation(realm::MentorDesk::Relation{kMate, kSelf, 1000});
    Pair(kMate);
    Model().requestTSInfo();
    Model().requestConfig();
    ASSERT_TRUE(FramesUntil([this] { return Model().myTeacher() != nullptr && Model().studyPoint > 0; }));
    ClassCatalog catalog;
    // Registering the classes also fills the scene's requestGivePower hook, so it has to come
    // before the call below.
    RegisterSwornClasses(catalog);
    // Drops the requests for the info and the settings, leaving the lesson request as the only
    // payload expected.
    Sent();
    // The world's call when the walk to the followed teacher ends beside him.
    SceneSeams::Instance().requestGivePower();
    // The same id, 6404, names a different player on each leg: 5A 1B, the teacher 7002, on the way
    // out, and 59 1B, the student 7001, when the teacher hears it.
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x04, 0x19, 0x5A, 0x1B, 0, 0, 0, 0, 0, 0}}));
    EXPECT_EQ(MateHears(6404), (Bytes{0x04, 0x19, 0x59, 0x1B, 0, 0, 0, 0, 0, 0}))
        << "the realm names the asker";
}

}  // namespace
}  // namespace mentorship_road_test
}  // namespace mentorship_test
