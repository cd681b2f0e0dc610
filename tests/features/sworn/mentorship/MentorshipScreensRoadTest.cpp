// The mentorship screens over the realm on 127.0.0.1: this client's tab, preferences and
// recommendation screens on the realm's mentorship, team and chat desks, beside a second player
// written from the bytes. The tab opens on the panel of the relation the realm holds, the answers
// typed on the preferences screen reach the desk and bring its candidate, five candidates give
// three cells, and a teacher's contact reaches the candidate as one private line.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "MentorshipScreensFixture.h"
#include "base/random/RandomUtil.h"
#include "core/net/CommandManager.h"
#include "features/chat/ChatProxy.h"
#include "features/sworn/mentorship/TeacherStudentMessage.h"
#include "features/sworn/mentorship/entry/TeacherStudentEntryMediator.h"
#include "features/sworn/mentorship/entry/TeacherStudentEntryView.h"
#include "features/sworn/mentorship/recommend/TeacherStudentInfoItemView.h"
#include "features/sworn/mentorship/recommend/TeacherStudentRecommendMediator.h"
#include "features/sworn/mentorship/recommend/TeacherStudentRecommendView.h"
#include "features/sworn/mentorship/setting/TeacherStudentSettingMediator.h"
#include "features/sworn/mentorship/setting/TeacherStudentSettingView.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Selectable.h"
#include "realm/chat/ChatDesk.h"
#include "realm/net/Frames.h"
#include "realm/sworn/MentorDesk.h"
#include "realm/team/PartnerPlayer.h"
#include "realm/team/TeamDesk.h"
#include "tests/realm/RawClient.h"

namespace mentorship_test {
namespace mentorship_screens_road_test {
namespace {

// Runs the screens' mediators and the realm's desks against each other in one process. SetUp
// registers three mediators, then attaches the mentor and chat desks to the server; both find a
// connection's role through one shared map. A test sets the level, the model or the desk's
// relation, raises a notification or presses a button, and pumps frames until the answer has
// reached the model or a view. What left the client is checked as bytes, and what one screen
// raised for another as notification names. The second player is a raw socket, which has a role
// only after MateJoins has run.
constexpr std::int64_t kMate = 7002;

class MentorshipScreensRoadTest : public MentorshipScreensTest {
protected:
    // The order matters: the mediators and the chat proxy are registered before the desks are
    // attached, and this client's role is in the map before a desk can ask for it.
    void SetUp() override {
        MentorshipScreensTest::SetUp();
        Message::TeacherStudentMessage::RegisterDecoders(CommandManager::Instance());
        capture->RegisterProxy(std::make_unique<ChatProxy>());
        entry = &Add<TeacherStudentEntryMediator>();
        panel = &Add<TeacherStudentRecommendMediator>();
        setting = &Add<TeacherStudentSettingMediator>();
        realm::GameServer& server = realmLink.server;
        server.KeepSeveralClients(true);
        // Taken while this client is the one connection, so the first peer is this client. at(0)
        // throws if it is not connected.
        self = server.Peers().at(0);
        roles[self] = kSelf;
        // The desks' one source of identity. A peer without an entry gives nullopt, which the chat
        // speaker lookup below passes on as no speaker. The lock pairs with the one in MateJoins,
        // which adds an entry after the desks are already attached.
        auto roleOf = [this](realm::GameServer::PeerId peer) -> std::optional<std::int64_t> {
            std::lock_guard lock(rolesMutex);
            const auto found = roles.find(peer);
            return found == roles.end() ? std::nullopt : std::optional(found->second);
        };
        partner = std::make_unique<realm::PartnerPlayer>(teams, roleOf);
        // The desk receives a bare pointer to the partner, so the partner has to exist first and
        // outlive it.
        mentor = std::make_unique<realm::MentorDesk>(teams, roleOf, partner.get());
        mentor->AttachTo(server);
        chat.SetSpeakers([roleOf](realm::GameServer::PeerId peer) -> std::optional<realm::ChatDesk::Speaker> {
            const std::optional<std::int64_t> role = roleOf(peer);
            if (!role) return std::nullopt;
            return realm::ChatDesk::Speaker{*role, "侠" + std::to_string(*role), 50, 1, 1, 0};
        });
        chat.AttachTo(server);
        // A fixed seed makes random picks repeat from run to run.
        RandomUtil::Seed(7);
    }
    void TearDown() override {
        // Tests that did not call MateJoins have no second socket. Where there is one, it is shut
        // before the base fixture takes the rest down.
        if (mate) mate->socket->Shutdown();
        MentorshipScreensTest::TearDown();
    }

    // The second player connects as 7002.
    void MateJoins() {
        mate = std::make_unique<test::RawGameClient>(realmLink.server.Port());
        ASSERT_TRUE(realmLink.server.WaitForConnections(2, RealmReports::kPatience));
        std::lock_guard lock(rolesMutex);
        // Each peer still without a role is taken for the second player. This holds because SetUp
        // has already entered this client, so call it once, after SetUp.
        for (const realm::GameServer::PeerId peer : realmLink.server.Peers())
            if (!roles.count(peer)) roles[peer] = kMate;
    }
    // The next payload of that id the second player hears, the others on the way skipped.
    Bytes MateHears(std::int32_t id) {
        // The cap of 200 frames ends the search when the wanted id does not come; the caller then
        // gets an empty payload, which fails its comparison.
        for (int i = 0; i < 200; ++i) {
            const Bytes frame = mate->ReadFrame();
            // Six bytes are the least a useful frame can have: four ahead of the payload and two
            // for the message id.
            if (frame.size() < 6) return {};
            const Bytes payload(frame.begin() + 4, frame.end());
            if (RealmReports::IdOf(payload) == id) return payload;
        }
        return {};
    }
    // Waits by the clock, not by a number of frames, because the answers cross a socket while
    // frames run as fast as the loop. The condition is tested before the deadline, so one that
    // already holds costs no frame. The short sleep leaves time for the other side to work.
    template <class Done>
    bool FramesUntil(Done done) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > giveUp) return false;
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    // The panel notification the last showings of the tab raised.
    std::string PanelTold() {
        // Told() empties the list, so the other names raised in the same span are dropped here.
        // With several panel names the last one wins, and with none the result is empty.
        std::string shown;
        for (const std::string& name : Told())
            if (name == N::TS_SHOW_BEFORE_GET_TEACHER || name == N::TS_SHOW_RECOMMEND ||
                name == N::TS_SHOW_TEACHER_STUDENT_INFO)
                shown = name;
        return shown;
    }
    std::string ShowTab() {
        // Leftovers from earlier steps would otherwise count as this showing's panel.
        told.clear();
        capture->SendNotification(N::TS_SHOW_ENTRY);
        EXPECT_TRUE(FramesUntil([this] { return entry->view() != nullptr; }));
        Frames(3);
        return PanelTold();
    }
    std::vector<TeacherStudentInfoItemView*> Cells() {
        std::vector<TeacherStudentInfoItemView*> cells;
        // A panel that has not opened yet gives no cells, so waits on the number of cells can
        // start before the view exists.
        host::GameObject* root = panel->view() ? panel->view()->itemRoot : nullptr;
        for (std::size_t i = 0; root && i < root->ChildCount(); ++i)
            cells.push_back(root->GetChild(i).GetComponent<TeacherStudentInfoItemView>());
        return cells;
    }
    // A recommendation answer of the realm's own, to this client.
    void RealmRecommends(std::uint8_t kind, const std::vector<std::int64_t>& ids) {
        // The layout is the kind in one byte, a 16-bit count, then one record for each id. It goes
        // straight from the server to this client, so the mentor desk neither sees a request nor
        // adds its own candidate.
        Bytes body = realm::Concat({Bytes{kind}, realm::Int16LE(static_cast<std::int16_t>(ids.size()))});
        // The last number of a record is the distance, derived from the id so that a cell can be
        // checked against its own record: 7004 gives 4, drawn as "4km".
        for (const std::int64_t id : ids)
            body = realm::Concat({body, realm::Int64LE(id), realm::Text("来吧"),
                                  realm::Text("侠" + std::to_string(id)), realm::SignedVarint(30),
                                  realm::SignedVarint(2), Bytes{0x01},
                                  realm::SignedVarint(static_cast<std::int32_t>(id - 7000))});
        realmLink.server.SendTo(self, realm::Payload(6401, body));
    }
    std::vector<Bytes> DeskHeard(std::int32_t id) const {
        std::vector<Bytes> heard;
        for (const Bytes& payload : mentor->Requests())
            if (RealmReports::IdOf(payload) == id) heard.push_back(payload);
        return heard;
    }

    // Borrowed pointers: the mediators were handed over on registration.
    TeacherStudentEntryMediator* entry = nullptr;
    TeacherStudentRecommendMediator* panel = nullptr;
    TeacherStudentSettingMediator* setting = nullptr;
    realm::GameServer::PeerId self{};
    // Guards roles, which the desks read through roleOf while the test thread may be adding the
    // second player.
    std::mutex rolesMutex;
    std::map<realm::GameServer::PeerId, std::int64_t> roles;
    // Declared in the order of dependence. Members are destroyed in reverse, so the mentor desk
    // goes before the partner it points to, and both go before the teams.
    realm::TeamDesk teams;
    std::unique_ptr<realm::PartnerPlayer> partner;
    std::unique_ptr<realm::MentorDesk> mentor;
    realm::ChatDesk chat{realm::ChatDesk::Script{}};
    std::unique_ptr<test::RawGameClient> mate;
};

TEST_F(MentorshipScreensRoadTest, TheTabOpensOnThePanelOfTheRelationTheRealmHolds) {
    MateJoins();
    // The teacher comes first and the student second, so this client is the student of 7002.
    mentor->SetRelation(realm::MentorDesk::Relation{kMate, kSelf, 100});
    // The teacher's side of the same relation, as the second player hears it.
    mate->Send(realm::Frame({0x08, 0x19}));
    // Read low byte first: id 0x1908 is 6408, the count is 1, 0x1B59 is 7001 (this client), then
    // one byte 1 and the relation's 100 (0x64) in eight bytes.
    EXPECT_EQ(MateHears(6408), (Bytes{0x08, 0x19, 0x01, 0x00, 0x59, 0x1B, 0x00, 0x00, 0x00, 0x00, 0x00,
                                      0x00, 0x01, 0x64, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}));

    Model().requestTSInfo();
    ASSERT_TRUE(FramesUntil([this] { return Model().myRelation() == TSRelation::Student; }));
    ASSERT_TRUE(Model().myTeacher());
    EXPECT_EQ(Model().myTeacher()->roleID, kMate);
    EXPECT_EQ(ShowTab(), N::TS_SHOW_TEACHER_STUDENT_INFO);

    // The relation dropped on the realm: the next list leaves the player seeking a teacher.
    capture->SendNotification(N::TS_HIDE_ENTRY, false);
    // This changes the desk's side; the request that follows fetches the new state into the model.
    mentor->SetRelation(std::nullopt);
    Model().requestTSInfo();
    ASSERT_TRUE(FramesUntil([this] { return Model().myRelation() == TSRelation::None; }));
    EXPECT_EQ(ShowTab(), N::TS_SHOW_BEFORE_GET_TEACHER);
}

TEST_F(MentorshipScreensRoadTest, AnswersTypedOnThePreferencesScreenReachTheDeskAndBringItsCandidate) {
    Level(20);
    capture->SendNotification(N::TS_SHOW_SETTING);
    ASSERT_TRUE(FramesUntil([this] { return setting->view() != nullptr; }));
    TeacherStudentSettingView* view = setting->view();
    // The frames after a press let the screen move to its next question before the next button is
    // used.
    auto click = [this](host::Button* button) {
        button->onClick.Invoke();
        Frames(3);
    };
    click(view->btnTSGenderFemale);
    click(view->btnTSMale);
    // The answer travels as its text: four characters of three UTF-8 bytes each, hence the length
    // 0x0C in the request.
    click(view->btnTSType4);
    // Three answers: the fourth question alone, four marks lit.
    ASSERT_TRUE(view->tranTSContent->FindChild("WishTSAge")->ActiveSelf());
    std::size_t lit = 0;
    // A mark adds one when it is active: three for the answered questions and one for the question
    // now open.
    for (std::size_t i = 0; i < view->tranProgress->ChildCount(); ++i)
        lit += view->tranProgress->GetChild(i).ActiveSelf();
    EXPECT_EQ(lit, 4u);
    for (std::size_t i = 0; i < view->tranTSContent->ChildCount(); ++i)
        EXPECT_EQ(view->tranTSContent->GetChild(i).ActiveSelf(), i == 3);

    // This answer is sent as "90后", two digits and one three-byte character, hence the length 5.
    click(view->btnTSAge2);
    click(view->btnTSGPS2);
    click(view->btnGPSConfirm);
    view->inputAnnouncement->Type("hi");
    click(view->btnInputConfirm);
    EXPECT_EQ(setting->view(), nullptr);
    // An optional list tells "no answer yet" from an answer with nobody in it, so the wait ends on
    // the answer itself.
    ASSERT_TRUE(FramesUntil([this] { return Model().listRecommendTeachers().has_value(); }));
    // P1 "2", P2 "1", P3 "认真负责", P4 "90后", P5 "2", "hi"; then the teachers.
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x00, 0x19, 0x00, 0x05, 0x00, 0x01, 0x01, 0x00, 0x32, 0x02, 0x01,
                                           0x00, 0x31, 0x03, 0x0C, 0x00, 0xE8, 0xAE, 0xA4, 0xE7, 0x9C, 0x9F,
                                           0xE8, 0xB4, 0x9F, 0xE8, 0xB4, 0xA3, 0x04, 0x05, 0x00, 0x39, 0x30,
                                           0xE5, 0x90, 0x8E, 0x05, 0x01, 0x00, 0x32, 0x02, 0x00, 0x68, 0x69},
                                          {0x01, 0x19, 0x00, 0x00, 0x00, 0x00}}));
    ASSERT_EQ(Model().listRecommendTeachers()->size(), 1u);

    // The tab now opens on the recommendations; another batch brings the desk's candidate.
    EXPECT_EQ(ShowTab(), N::TS_SHOW_RECOMMEND);
    ASSERT_NE(panel->view(), nullptr);
    EXPECT_EQ(Caption(panel->view()->btnGoToNPC), "前往拜师");
    // The cells come from a fresh request to the desk, so the count has to be waited for.
    panel->view()->btnChangeGroup->onClick.Invoke();
    ASSERT_TRUE(FramesUntil([this] { return Cells().size() == 1; }));
    EXPECT_EQ(Cells()[0]->txtName->text, realm::PartnerPlayer::kName);
    EXPECT_EQ(Cells()[0]->txtDis->text, "未开启");
    EXPECT_EQ(Cells()[0]->txtLv->text, "20级");
}

TEST_F(MentorshipScreensRoadTest, FiveCandidatesGiveThreeCellsAndATeachersContactReachesTheCandidateOnce) {
    MateJoins();
    Level(50);
    // Set directly in the model so that the tab opens on the recommendations without a pass
    // through the preferences screen.
    Model().alreadySetting = TSSettingHistory::Teacher_Only;
    EXPECT_EQ(ShowTab(), N::TS_SHOW_RECOMMEND);
    ASSERT_TRUE(FramesUntil([this] { return Cells().size() == 1; })) << "the desk's one candidate";
    // Comparing the whole list also proves that opening the tab asked the desk once. The third
    // byte is 1 here, where the player seeking a teacher sent 0.
    EXPECT_EQ(DeskHeard(6401), (std::vector<Bytes>{{0x01, 0x19, 0x01, 0x00, 0x00, 0x00}}));
    EXPECT_EQ(Caption(panel->view()->btnGoToNPC), "前往收徒");

    RealmRecommends(1, {7002, 7003, 7004, 7005, 7006});
    // The count alone could not tell whose cells these are, so the wait also requires that the
    // desk's earlier candidate is gone from the first cell.
    ASSERT_TRUE(FramesUntil(
        [this] { return Cells().size() == 3 && Cells()[0]->record()->roleID != partner->kRoleId; }));
    // Which three of the five are drawn is left open; each cell is held to its own record.
    for (TeacherStudentInfoItemView* cell : Cells())
        EXPECT_EQ(cell->txtDis->text, std::to_string(cell->record()->roleID - 7000) + "km");

    // The second player alone recommended: touching him sends him the line, once.
    RealmRecommends(1, {kMate});
    ASSERT_TRUE(FramesUntil([this] { return Cells().size() == 1 && Cells()[0]->record()->roleID == kMate; }));
    // Drops what opening the tab raised, so the next check sees the press alone.
    told.clear();
    Cells()[0]->btnConnect->onClick.Invoke();
    EXPECT_EQ(Told(), std::vector<std::string>{N::SOCIAL_CONNECTIONS_OPEN});
    const Bytes line = MateHears(30002);
    // An empty payload means the line did not arrive within the frames read.
    ASSERT_GE(line.size(), 2u);
    const std::string words = "拜我为师？三天内我包你出师";
    // The text is searched as raw UTF-8 bytes, so the check does not depend on the fields around
    // it.
    const Bytes text(words.begin(), words.end());
    EXPECT_NE(std::search(line.begin(), line.end(), text.begin(), text.end()), line.end())
        << "the line the candidate hears carries the text";
    // The client sends the line as 20000 and the candidate hears it as 30002. Counting on the
    // sending side would reveal a second send that MateHears, which stops at the first match,
    // would miss.
    const std::vector<Bytes> sent = realmLink.UntilMarker([](std::int32_t id) { return id == 20000; });
    EXPECT_EQ(sent.size(), 1u) << "exactly one line";
}

}  // namespace
}  // namespace mentorship_screens_road_test
}  // namespace mentorship_test
