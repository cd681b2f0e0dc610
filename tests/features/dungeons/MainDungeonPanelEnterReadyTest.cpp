// The party's ready check: the panel's parts for the captain and a member, its 30-second count-down
// on the manual clock, the rows a server's ready report marks, and the whole check between this
// client and a second one written from the bytes, through the realm's team desk and ready relay on
// 127.0.0.1.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "DungeonPanelsFixture.h"
#include "features/dungeons/MainDungeonMediator.h"
#include "features/dungeons/MainDungeonUtil.h"
#include "features/dungeons/panels/MainDungeonItemReadyView.h"
#include "features/dungeons/panels/MainDungeonPanelEnterReadyView.h"
#include "host/mvc/Mediator.h"
#include "host/scene/GameObject.h"
#include "realm/dungeon/DungeonReadyRelay.h"
#include "realm/team/TeamDesk.h"
#include "realm/world/SceneHandshake.h"
#include "tests/realm/RawClient.h"

namespace dungeons_test {
namespace {

using ReadyState = MainDungeonPanelEnterReadyView::State;
using RowState = MainDungeonItemReadyView::State;

// Must equal the role id that DungeonsTest::SetUp gives the player.
constexpr std::int64_t kSelf = 501;
// JoinTeam numbers the other members from 601 upwards in list order, so the mate has to be listed
// first and the third member second.
constexpr std::int64_t kMate = 601;
// A third member the realm plays itself: it never answers a check.
constexpr std::int64_t kThird = 602;
// A row of the fixture's Dungeon table. In the expected bytes it appears as 0x29 0x23 when
// fixed-width and as 0xA9 0x46 when a varint.
constexpr std::int32_t kDungeon = 9001;
// The scene the relay is told to move the party to when the check succeeds.
constexpr std::int32_t kDungeonScene = 1002;

// Tests come in two kinds. Some feed the panel with notifications and hand-made reports; the
// others call TwoPlayers and let a raw second client talk to this one through the realm's team
// desk and ready relay. The panel loads over several frames, so a test waits with FramesUntil
// before it touches the view or a row.
class MainDungeonPanelEnterReadyTest : public DungeonPanelsFixture {
protected:
    void SetUp() override {
        DungeonPanelsFixture::SetUp();
        // Follows the base SetUp, which creates the capture.
        capture->RegisterMediator(std::make_unique<MainDungeonMediator>());
    }
    void TearDown() override {
        // The mate's socket is shut before the base class disconnects the loopback. Tests that
        // never call TwoPlayers have no mate.
        if (mate) mate->socket->Shutdown();
        DungeonPanelsFixture::TearDown();
    }

    // Null while the panel is still loading and again once it has closed.
    MainDungeonPanelEnterReadyView* Panel() { return Ready().GetView(); }
    // Null when the check has no row for that role.
    MainDungeonItemReadyView* Row(std::int64_t roleId) {
        const auto found = Ready().dict_item.find(roleId);
        return found == Ready().dict_item.end() ? nullptr : found->second.Get();
    }
    // Frames of the manual clock until the condition holds, the realm's answers arriving between
    // them; false after a generous real-time deadline.
    bool FramesUntil(const std::function<bool()>& done) {
        // Two clocks are at work: the deadline is real time, while the count-down follows the
        // manual clock. Each pass spends a thirtieth of a second of the latter, so a wait of 900
        // passes uses up a whole 30-second check.
        const auto deadline = std::chrono::steady_clock::now() + RealmReports::kPatience;
        // The condition is tested first, so one that already holds costs no frame.
        while (!done()) {
            if (std::chrono::steady_clock::now() >= deadline) return false;
            Run(1.0 / 30);
            // A short real pause, so the server and the sockets can make progress between frames.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Hands a report straight to the decoders in table, with no server involved. It hides the base
    // overload, hence the qualified call.
    void Feed(std::int32_t id, const realm::Bytes& body) { DungeonsTest::Feed(realm::Payload(id, body)); }

    // The realm of the two players: the team desk and the ready relay on the loopback server, this
    // client the first connection and the mate's the second; with a third, a scripted member too.
    void TwoPlayers(std::int64_t captain, bool withThird) {
        // Set before either client connects, as both connections have to stay open together.
        loopback.server.KeepSeveralClients(true);
        Connect();
        // SetUp put the decoders into the test's own table, which serves Feed; messages that
        // arrive over the connection need them in the shared command manager as well.
        Message::DungeonMessage::RegisterDecoders(CommandManager::Instance());
        // The mate has not connected yet, so the only peer is this client. The peer without a role
        // after the second connection must then be the mate.
        roles[loopback.server.Peers().at(0)] = kSelf;
        mate = std::make_unique<test::RawGameClient>(loopback.server.Port());
        ASSERT_TRUE(loopback.server.WaitForConnections(2, RealmReports::kPatience));
        for (const realm::GameServer::PeerId peer : loopback.server.Peers())
            if (!roles.count(peer)) roles[peer] = kMate;
        // Maps a connection to its role for both the desk and the relay, and gives nothing for an
        // unknown peer. It takes the lock because the server's side may call it off the test's
        // thread; the map is filled before either is attached.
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
            player.name = *role == kSelf ? "侠客" : "刀客";
            return player;
        });
        teams.AttachTo(loopback.server);
        // The 600000 given with the scene comes back in the 20100 message that starts the dungeon.
        relay = std::make_unique<realm::DungeonReadyRelay>(
            teams, roleOf,
            std::map<std::int32_t, realm::DungeonReadyRelay::Place>{{kDungeon, {kDungeonScene, 600000}}});
        relay->AttachTo(loopback.server);
        // The captain creates the team and the other of the two joins it, so either side can lead.
        teamId = teams.CreateTeam(loopback.server, captain, 102);
        ASSERT_TRUE(teams.Join(loopback.server, teamId, captain == kSelf ? kMate : kSelf));
        std::vector<std::pair<std::string, bool>> others = {{"刀客", false}};
        if (withThird) {
            // The third has no connection to be looked up by, so the desk is given this player
            // directly.
            realm::TeamDesk::Player third;
            third.roleId = kThird;
            third.name = "枪客";
            teams.AddPlayer(third);
            ASSERT_TRUE(teams.Join(loopback.server, teamId, kThird));
            others.push_back({"枪客", false});
        }
        // This client's team model as the team's records would have made it.
        JoinTeam(teamId, others);
        // JoinTeam makes this player the captain. When the mate leads, the captain id and both
        // flags are moved over; members 0 and 1 are this player and the mate.
        if (captain == kMate) {
            TeamSVO& team = *TeamProxy::Current()->GetMyTeam();
            team.CaptainID = kMate;
            team.Members[0]->IsCaptain = false;
            team.Members[1]->IsCaptain = true;
        }
        // The ready requests take their dungeon from the model.
        dungeons->SetDungeonID(kDungeon);
    }
    // The mate's request, framed as a client sends it.
    void MateSends(std::int32_t id) {
        // The body is the same as the client's own: team id and dungeon id, four bytes each, low
        // byte first. TwoPlayers must have set teamId.
        mate->Send(realm::Frame(
            realm::Payload(id, realm::Concat({realm::Int32LE(teamId), realm::Int32LE(kDungeon)}))));
    }
    // The mate's next message of that id, the others it reads on the way skipped.
    realm::Bytes MateHears(std::int32_t id) {
        // Skipped frames are gone, so successive calls must ask for messages in the order they
        // arrive, and that also proves their order. After 200 other messages the result is empty.
        for (int i = 0; i < 200; ++i) {
            const realm::Bytes frame = mate->ReadFrame();
            // Too short to hold the four length bytes and the two id bytes; it is returned as it
            // is, and the caller's comparison fails.
            if (frame.size() < 6) return frame;
            // The id follows the length, low byte first: 0x87 0x4E is 20103.
            if ((frame[4] | (frame[5] << 8)) == id) return frame;
        }
        return {};
    }
    static bool IsReadyRequest(std::int32_t id) { return id >= 20103 && id <= 20105; }

    // Guards roles where roleOf reads it.
    std::mutex rolesMutex;
    std::map<realm::GameServer::PeerId, std::int64_t> roles;
    realm::TeamDesk teams;
    // Built with a reference to the desk's object and declared after it, so it is destroyed first.
    std::unique_ptr<realm::DungeonReadyRelay> relay;
    std::unique_ptr<test::RawGameClient> mate;
    std::int32_t teamId = 0;
};

// Each round opens the panel anew and puts it into one state. The captain can close it, an unready
// member can confirm or give up, and a member who has confirmed can only wait.
TEST_F(MainDungeonPanelEnterReadyTest,
       EachPartShowsItsButtonsAndTheCountDownClosesSilentlyAfterThirtySeconds) {
    struct Case {
        ReadyState state;
        bool close, ready, giveUp, captainTime;
    };
    for (const Case& c : std::vector<Case>{{ReadyState::Captain, true, false, false, true},
                                           {ReadyState::MemberNoReady, false, true, true, false},
                                           {ReadyState::MemberYesReady, false, false, false, true}}) {
        SCOPED_TRACE(static_cast<int>(c.state));
        auto* view = dynamic_cast<MainDungeonPanelEnterReadyView*>(UIManager::ShowUI(
            MainDungeonPanelEnterReadyView::kPath, CanvasLayerOption::Game, true, true, false));
        ASSERT_NE(view, nullptr);
        Ready().Init(*view, c.state);
        EXPECT_EQ(Shown(view->Button_Close), c.close);
        EXPECT_EQ(Shown(view->Button_Ready), c.ready);
        EXPECT_EQ(Shown(view->Button_CloseReady), c.giveUp);
        EXPECT_EQ(Shown(view->Text_Time_Captain), c.captainTime);
        // 7 is none of the three states used here, and the panel must keep the one it has.
        view->SetState(static_cast<ReadyState>(7));
        EXPECT_EQ(view->cur_State, c.state) << "an unknown part changes nothing";
        // Closes the panel so that the next round starts with a new one.
        NotifyFacade(N::UI_MAIN_DUNGEON_PANEL_ENTER_READY_DESTORY);
    }
    // One for each of the three rounds.
    EXPECT_EQ(HeardOf(N::CLOSE_NPCDIALOGPANEL_DELETECONDI), 3U);
}

TEST_F(MainDungeonPanelEnterReadyTest, NobodyActingClosesThePanelAfterThirtyToOneWithATipAndNoRequest) {
    JoinTeam(7, {{"刀客", false}});
    dungeons->SetDungeonID(kDungeon);
    NotifyFacade(N::UI_MAIN_DUNGEON_PANEL_ENTER_READY_CREATE, DungeonEnterReadyCaptainData{kSelf, kDungeon});
    ASSERT_TRUE(FramesUntil([&] { return Panel() != nullptr; })) << "the panel loads";
    MainDungeonPanelEnterReadyView* view = Panel();
    ASSERT_NE(view, nullptr);
    std::vector<std::string> shown = {view->Text_Time->text};
    EXPECT_EQ(view->Text_Time_Captain->text, "30");
    // The starting 30 plus 29 further readings, one after each second, make the list 30 down to 1.
    for (int second = 1; second < 30; ++second) {
        Run(1);
        shown.push_back(view->Text_Time->text);
    }
    std::vector<std::string> expected;
    for (int n = 30; n >= 1; --n) expected.push_back(std::to_string(n));
    EXPECT_EQ(shown, expected);
    EXPECT_TRUE(Tips().empty());
    // 29 seconds have gone by; 1.1 more passes the thirtieth with a little to spare.
    Run(1.1);
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(Tips(), std::vector<std::string>{"超时未准备，取消进入！"});
    EXPECT_EQ(HeardOf(N::UI_MAIN_DUNGEON_REQUEST_CLOSE_READY_CAPTAIN), 0U) << "a time-out asks nothing";
    EXPECT_EQ(HeardOf(N::UI_MAIN_DUNGEON_REQUEST_ENTER_READY_MEMBER), 0U);
}

TEST_F(MainDungeonPanelEnterReadyTest, AWaitingRowTurnsItsRingAndTheServersReportMarksOnlyAKnownRow) {
    JoinTeam(7, {{"刀客", false}});
    dungeons->SetDungeonID(kDungeon);
    NotifyFacade(N::UI_MAIN_DUNGEON_PANEL_ENTER_READY_CREATE, DungeonEnterReadyCaptainData{kSelf, kDungeon});
    ASSERT_TRUE(FramesUntil([&] { return Panel() != nullptr; })) << "the panel loads";
    MainDungeonItemReadyView* mine = Row(kSelf);
    MainDungeonItemReadyView* other = Row(kMate);
    ASSERT_TRUE(mine && other);
    // One frame lets the new rows show their state before it is read.
    Run(1.0 / 30);
    EXPECT_EQ(mine->cur_State, RowState::Ready);
    EXPECT_FALSE(Shown(mine->Circle));
    EXPECT_TRUE(Shown(mine->Ready));
    EXPECT_TRUE(Shown(other->Circle));
    EXPECT_FALSE(Shown(other->Ready));
    // Only the difference matters, as the ring may already have turned in earlier frames.
    const float before = other->Circle->GetGameObject().GetTransform().LocalEulerAngles().z;
    Run(0.5);
    const float turned = other->Circle->GetGameObject().GetTransform().LocalEulerAngles().z - before;
    // Adding 720 keeps the remainder positive: a turn of -50 becomes 670, and 670 modulo 360 is
    // 310. Half a second is about 15 frames of some 3.3 degrees, so the tolerance of 4 allows one
    // frame more or less.
    EXPECT_NEAR(std::fmod(turned + 720.0F, 360.0F), 310, 4) << "about 50 degrees clockwise";

    // 20104 about a role without a row, then about the mate.
    Feed(20104, realm::Concat({realm::Int64LE(999), realm::Varint(kDungeon)}));
    EXPECT_EQ(other->cur_State, RowState::NoReady);
    Feed(20104, realm::Concat({realm::Int64LE(kMate), realm::Varint(kDungeon)}));
    EXPECT_EQ(other->cur_State, RowState::Ready);
    EXPECT_FALSE(Shown(other->Circle));
}

// On a loaded machine the mate's answer can come before the panel has loaded: its row is marked
// once it is made, and a check that starts anew forgets what the last one kept.
TEST_F(MainDungeonPanelEnterReadyTest, AReadyThatComesWhileThePanelLoadsMarksItsRowOnceMade) {
    JoinTeam(7, {{"刀客", false}});
    dungeons->SetDungeonID(kDungeon);
    NotifyFacade(N::UI_MAIN_DUNGEON_PANEL_ENTER_READY_CREATE, DungeonEnterReadyCaptainData{kSelf, kDungeon});
    // No frame has run since the request, so the report below really comes before the rows exist.
    ASSERT_EQ(Panel(), nullptr) << "the panel loads over later frames";
    Feed(20104, realm::Concat({realm::Int64LE(kMate), realm::Varint(kDungeon)}));
    ASSERT_TRUE(FramesUntil([&] { return Panel() != nullptr; })) << "the panel loads";
    ASSERT_NE(Row(kMate), nullptr);
    EXPECT_EQ(Row(kMate)->cur_State, RowState::Ready);
}

// The third member never confirms, which keeps the check open after the mate's answer so that the
// rows can still be inspected.
TEST_F(MainDungeonPanelEnterReadyTest, AConfirmOfTheMateMarksItsRowOnBothClients) {
    TwoPlayers(kSelf, true);
    MainDungeonPanelEnterView* enter = OpenEnter(kDungeon);
    ASSERT_NE(enter, nullptr);
    Click(enter->Button_Challenge);
    ASSERT_TRUE(FramesUntil([&] { return Panel() != nullptr; }));
    EXPECT_EQ(Panel()->cur_State, ReadyState::Captain);
    // The mate's client hears the captain's check, and the relay has the captain's request.
    EXPECT_EQ(MateHears(20103),
              (realm::Bytes{0, 0, 0, 0x0C, 0x87, 0x4E, 0xF5, 0x01, 0, 0, 0, 0, 0, 0, 0xA9, 0x46}));
    // Read after the mate has heard the check, so the relay already holds the request. The request
    // has two four-byte numbers, whereas the relayed message has an eight-byte role and a varint
    // dungeon: 0xA9 0x46 is 0x29 + 0x46 * 128, or 9001. The expected bytes need a team id below
    // 256.
    EXPECT_EQ(realm::Frame(relay->Requests().at(0)),
              (realm::Bytes{0, 0, 0, 0x0A, 0x87, 0x4E, static_cast<std::uint8_t>(teamId), 0, 0, 0, 0x29, 0x23,
                            0, 0}));
    ASSERT_TRUE(Row(kMate) && Row(kThird) && Row(kSelf));
    // The captain counts as ready from the start.
    EXPECT_EQ(Row(kSelf)->cur_State, RowState::Ready);
    EXPECT_EQ(Row(kMate)->cur_State, RowState::NoReady);

    MateSends(20104);
    // The row changes only when the relay's report has come back to this client.
    ASSERT_TRUE(FramesUntil([&] { return Row(kMate)->cur_State == RowState::Ready; }));
    // The mate hears its own confirmation too: 0x59 0x02 is 0x0259, role 601.
    EXPECT_EQ(MateHears(20104),
              (realm::Bytes{0, 0, 0, 0x0C, 0x88, 0x4E, 0x59, 0x02, 0, 0, 0, 0, 0, 0, 0xA9, 0x46}));
    EXPECT_EQ(Row(kThird)->cur_State, RowState::NoReady);
    EXPECT_NE(Panel(), nullptr) << "the third has not confirmed";
    EXPECT_FALSE(SceneController::isInDungeon);
}

// With no third member the mate's confirmation is the last one needed, and the relay moves both
// players.
TEST_F(MainDungeonPanelEnterReadyTest, WhenEveryMemberIsReadyThePartyMovesInAndTheCheckCloses) {
    TwoPlayers(kSelf, false);
    MainDungeonPanelEnterView* enter = OpenEnter(kDungeon);
    ASSERT_NE(enter, nullptr);
    Click(enter->Button_Challenge);
    ASSERT_TRUE(FramesUntil([&] { return Panel() != nullptr; }));
    MateSends(20104);
    ASSERT_TRUE(FramesUntil([&] { return SceneController::isInDungeon; }));
    EXPECT_EQ(MateHears(20104),
              (realm::Bytes{0, 0, 0, 0x0C, 0x88, 0x4E, 0x59, 0x02, 0, 0, 0, 0, 0, 0, 0xA9, 0x46}));
    const realm::Bytes order = realm::Frame(realm::SceneHandshake::Teleport(kDungeonScene));
    // Reading the confirmation, the teleport and the start one after another checks that they were
    // sent in that order.
    EXPECT_EQ(MateHears(realm::CommandIdOf(realm::SceneHandshake::Teleport(kDungeonScene)).value()), order);
    // After the id come dungeon 9001 and the 600000 given to the relay, both varints: 0x40 + 0x4F
    // * 128 + 0x24 * 16384 is 600000.
    EXPECT_EQ(MateHears(20100), (realm::Bytes{0, 0, 0, 0x08, 0x84, 0x4E, 0xA9, 0x46, 0xC0, 0xCF, 0x24, 0}));
    EXPECT_EQ(Panel(), nullptr) << "the dungeon's start closes the check";
    EXPECT_EQ(dungeons->GetDungeonID(), kDungeon);
    EXPECT_TRUE(Tips().empty());
}

// Here the mate leads, so this client's panel is opened by the relayed check and not by a click.
TEST_F(MainDungeonPanelEnterReadyTest, AMembersConfirmWaitsForTheServerAndTheCaptainsCancelClosesIt) {
    TwoPlayers(kMate, true);
    MateSends(20103);
    ASSERT_TRUE(FramesUntil([&] { return Panel() != nullptr; }));
    MainDungeonPanelEnterReadyView* view = Panel();
    EXPECT_EQ(view->cur_State, ReadyState::MemberNoReady);
    ASSERT_TRUE(Row(kSelf) && Row(kMate));
    EXPECT_EQ(Row(kMate)->cur_State, RowState::Ready) << "the captain's row";

    Click(view->Button_Ready);
    // The click switches the buttons at once, while the player's own row waits for the server's
    // report.
    EXPECT_EQ(view->cur_State, ReadyState::MemberYesReady);
    EXPECT_FALSE(Shown(view->Button_Ready));
    EXPECT_FALSE(Shown(view->Button_CloseReady));
    EXPECT_TRUE(Shown(view->Text_Time_Captain));
    EXPECT_EQ(HeardOf(N::INTERRUPT_TASK_AUTO_EXECUTION), 1U);
    EXPECT_EQ(*LastBody<std::string>(N::INTERRUPT_TASK_AUTO_EXECUTION), "maindungeon");
    EXPECT_EQ(Row(kSelf)->cur_State, RowState::NoReady) << "until the server confirms";
    // Role 501 is 0x01F5, sent low byte first.
    EXPECT_EQ(MateHears(20104),
              (realm::Bytes{0, 0, 0, 0x0C, 0x88, 0x4E, 0xF5, 0x01, 0, 0, 0, 0, 0, 0, 0xA9, 0x46}));
    ASSERT_TRUE(FramesUntil([&] { return Row(kSelf) && Row(kSelf)->cur_State == RowState::Ready; }));

    // The captain gives up: the member's panel closes with the tip.
    MateSends(20105);
    ASSERT_TRUE(FramesUntil([&] { return Panel() == nullptr; }));
    // The tip goes to the member who is left, not to the one who cancelled.
    EXPECT_EQ(Tips(), std::vector<std::string>{"有队员放弃了进入副本 ！"});
    EXPECT_FALSE(SceneController::isInDungeon);
}

TEST_F(MainDungeonPanelEnterReadyTest, AMemberGivingUpTellsTheCaptainWhosePanelClosesWithTheTip) {
    TwoPlayers(kMate, false);
    MateSends(20103);
    ASSERT_TRUE(FramesUntil([&] { return Panel() != nullptr; }));
    Click(Panel()->Button_CloseReady);
    // One frame is enough for the panel to go; it does not wait for an answer.
    Run(1.0 / 30);
    EXPECT_EQ(Panel(), nullptr) << "closed at once";
    EXPECT_EQ(MateHears(20105),
              (realm::Bytes{0, 0, 0, 0x0C, 0x89, 0x4E, 0xF5, 0x01, 0, 0, 0, 0, 0, 0, 0xA9, 0x46}));
    EXPECT_TRUE(Tips().empty()) << "the one who gave up hears no tip";
}

TEST_F(MainDungeonPanelEnterReadyTest, TheMembersCountDownEndsItsOwnCheckWithoutAWord) {
    TwoPlayers(kMate, false);
    MateSends(20103);
    ASSERT_TRUE(FramesUntil([&] { return Panel() != nullptr; }));
    // Half a second before the end the panel must still stand; one more second takes it past 30.
    Run(29.5);
    EXPECT_NE(Panel(), nullptr);
    Run(1);
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(Tips(), std::vector<std::string>{"超时未准备，取消进入！"});
    const std::vector<realm::Bytes> asked = relay->Requests();
    // The time-out sent neither a confirmation nor a refusal.
    EXPECT_EQ(asked.size(), 1U) << "only the captain's check";
}

TEST_F(MainDungeonPanelEnterReadyTest, ASpectatingMemberStopsTheCaptainsCheckWithAnEscapedTip) {
    Connect();
    // The true marks this member as watching, and the name carries rich-text tags that must appear
    // in the tip as plain text.
    JoinTeam(7, {{"<color=red>看客</color>", true}});
    MainDungeonPanelEnterView* enter = OpenEnter(kDungeon);
    ASSERT_NE(enter, nullptr);
    Click(enter->Button_Challenge);
    EXPECT_EQ(Tips(), std::vector<std::string>{"队员" + host::RichText::Escape("<color=red>看客</color>") +
                                               "处于观战状态,无法准备"});
    // None of the requests 20103 to 20105 reached the server, so the check stopped on this client.
    EXPECT_TRUE(loopback.UntilMarker(&IsReadyRequest).empty());
    EXPECT_EQ(Panel(), nullptr);
}

}  // namespace
}  // namespace dungeons_test
