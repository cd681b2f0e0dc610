// The team requests as the realm receives them over a real loopback socket: literal frames, and
// the scene's refusal of team operations while list requests still go.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <thread>
#include <vector>

#include "core/loop/MainLoop.h"
#include "core/net/CommandManager.h"
#include "core/net/NetMgr.h"
#include "core/records/ScenePo.h"
#include "core/wire/ByteArray.h"
#include "features/team/TeamFixture.h"
#include "features/team/TeamSeams.h"
#include "features/team/model/TeamProxy.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Resources.h"
#include "realm/net/GameServer.h"
#include "ui/dialog/MessageBox.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/UIRoot.h"
#include "ui/tips/PopTips.h"
#include "util/kit/KitLiteSeams.h"
#include "world/scene/SceneController.h"

namespace {

using Bytes = realm::Bytes;
// This is the upper limit of each wait and not a delay: the waits end as soon as their condition
// holds.
constexpr auto kPatience = std::chrono::seconds(20);
// The id lies outside both ranges that Sent keeps, 5000 to 5036 and 5500 to 5528, so a marker can
// never be mistaken for a team request.
constexpr std::int32_t kMarker = 30999;

// The command id is the first two bytes, low byte first: 0x88, 0x13 reads as 0x1388, which is
// 5000. A payload too short to hold an id gives -1, which matches no command.
std::int32_t IdOf(const Bytes& payload) { return payload.size() < 2 ? -1 : payload[0] | (payload[1] << 8); }

// Each test gets its own server and connection. Requests go out through the real network manager,
// and Sent reads back what arrived, so the expected values are the bytes on the wire.
class TeamRequestsTest : public TeamTest {
protected:
    // The base set-up runs first because the proxy is registered through its capture. The command
    // manager and main loop are reset before the new loop component is created, so nothing from an
    // earlier test carries over. A failed ASSERT here skips the test body, but TearDown still
    // runs.
    void SetUp() override {
        TeamTest::SetUp();
        capture->RegisterProxy(std::make_unique<TeamProxy>());
        SceneController::curScenePo.reset();
        CommandManager::ResetForTests();
        MainLoop::ResetForTests();
        host::GameObject::Create("Main").AddComponent<MainLoop>();
        std::string error;
        ASSERT_TRUE(server.Start(error, "127.0.0.1")) << error;
        bool reported = false;
        // The flag stores the result itself, so a refused connection leaves it false and the loop
        // below runs to its deadline before the assertion fails.
        NetMgr::Instance().Connect("127.0.0.1", server.Port(), [&reported](bool ok) { reported = ok; });
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (!reported && std::chrono::steady_clock::now() < deadline) {
            // Frames are stepped during the wait instead of blocking the thread, so work that is
            // driven by frames can go on.
            engine_.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(reported) << "no connect report";
        // The client's report and the server's own view of the connection are separate events.
        // Both must have happened before a test may rely on the server receiving anything.
        ASSERT_TRUE(server.WaitForConnections(1, kPatience));
    }
    void TearDown() override {
        // Existing is asked instead of Instance because set-up may have ended before a network
        // manager was there. The client end is dropped before the server stops.
        if (NetMgr* net = NetMgr::Existing()) net->abort();
        server.Stop();
        CommandManager::ResetForTests();
        MainLoop::ResetForTests();
        SceneController::curScenePo.reset();
        TeamTest::TearDown();
    }
    TeamProxy& team() { return *TeamProxy::Current(); }

    // The team requests sent since the last call, each its command id and fields.
    std::vector<Bytes> Sent() {
        // The marker goes out behind the requests on the same ordered connection, so once the
        // server has it, all that was sent before has arrived too. This is what lets a test prove
        // that nothing was sent without sleeping for a guessed time.
        NetMgr::Instance().SendRequest(ByteArray(kMarker));
        const int marker = ++markers_;
        EXPECT_TRUE(server.WaitUntil(
            [marker](const auto& received) {
                // The server's list grows over the whole test, so markers are counted from its
                // start and the wait ends at the one belonging to this call.
                int seen = 0;
                for (const auto& payload : received) seen += IdOf(payload) == kMarker;
                return seen >= marker;
            },
            kPatience));
        std::vector<Bytes> sent;
        int seen = 0;
        for (auto& payload : server.Received()) {
            const std::int32_t id = IdOf(payload);
            // The counter rises only for markers, since the id is compared first. On the third
            // call, payloads are passed over until two markers are seen, those after the second
            // are collected, and the third ends the loop.
            if (id == kMarker && ++seen == marker) break;
            // Only payloads after the previous call's marker count, and only ids in the two team
            // ranges, so unrelated traffic cannot disturb an exact comparison.
            if (seen == marker - 1 && id != kMarker &&
                ((id >= 5000 && id <= 5036) || (id >= 5500 && id <= 5528)))
                sent.push_back(std::move(payload));
        }
        return sent;
    }
    // Reading does not take the tips out of the queue, so texts from earlier steps of a test can
    // still be in the result.
    static std::vector<std::string> Tips() {
        std::vector<std::string> texts;
        for (const PoptipData& tip : PopTips::waiting()) texts.push_back(tip.text);
        return texts;
    }

    realm::GameServer server;
    // The count must match the markers the server has received. Both start afresh with each test
    // because the fixture object is built anew for it.
    int markers_ = 0;
};

// Lets an expected payload be written as the mix of short byte lists and 64-bit fields it consists
// of.
Bytes Cat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}
// A 64-bit field with the low byte first. It covers values from 0 to 255 only, so larger ids must
// be spelled out in bytes.
Bytes Long(std::uint8_t low) { return {low, 0, 0, 0, 0, 0, 0, 0}; }

TEST_F(TeamRequestsTest, TheListRequestIsFramedAsTheServerReadsIt) {
    team().RequestAllTeamList();
    // Called only for its wait, so the stream is known to contain the request before it is read.
    Sent();
    const Bytes stream = server.ReceivedStream();
    // The frame opens with a four-byte length, high byte first, counting the 6 payload bytes. The
    // payload itself is low byte first: command 5000, then -1 as four 0xFF bytes.
    const Bytes frame{0x00, 0x00, 0x00, 0x06, 0x88, 0x13, 0xFF, 0xFF, 0xFF, 0xFF};
    ASSERT_GE(stream.size(), frame.size());
    // Only the beginning is compared because the marker's own frame follows. It also proves that
    // the request is the first thing on the stream.
    EXPECT_EQ(Bytes(stream.begin(), stream.begin() + static_cast<long>(frame.size())), frame);
}

TEST_F(TeamRequestsTest, EachRequestWritesItsFieldsInOrder) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas below capture nothing; each
        // receives the proxy when its row is run.
        void (*send)(TeamProxy&);
        // The bytes begin at the command id, without the length prefix. Numbers are low byte
        // first: 1234 is 0x04D2 and appears as D2 04 00 00, 601 is 0x0259 and appears as 59 02 00
        // 00. Leaving and kicking share command 5007 and differ in a field of 1 or 2, as do the
        // two accepts under 5005.
        Bytes payload;
    } cases[] = {
        {"all teams", [](TeamProxy& t) { t.RequestAllTeamList(); }, {0x88, 0x13, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"nearby teams", [](TeamProxy& t) { t.RequestNearbyTeamList(); }, {0x88, 0x13, 0, 0, 0, 0}},
        {"apply", [](TeamProxy& t) { t.RequestApply(1234, 0); },
         Cat({{0x8B, 0x13, 0xD2, 0x04, 0, 0}, Long(0)})},
        {"create",
         [](TeamProxy& t) { t.RequestCreateATeam(102, 1, 100, 1); },
         {0x89, 0x13, 102, 0, 0, 0, 1, 0, 0, 0, 100, 0, 0, 0, 1, 0, 0, 0}},
        {"accept an applicant", [](TeamProxy& t) { t.RequestAcceptApply(5, 7); },
         Cat({{0x8D, 0x13, 5, 0, 0, 0}, Long(7), {1, 0, 0, 0}, Long(0)})},
        {"accept an invitation", [](TeamProxy& t) { t.RequestAcceptInvite(5, 2, 9); },
         Cat({{0x8D, 0x13, 5, 0, 0, 0}, Long(2), {2, 0, 0, 0}, Long(9)})},
        {"invite", [](TeamProxy& t) { t.RequestInvite(5, 7, "剑客"); },
         Cat({{0x8E, 0x13, 5, 0, 0, 0}, Long(7)})},
        {"leave", [](TeamProxy& t) { t.RequestLeaveTeam(5, 2, true); },
         Cat({{0x8F, 0x13, 5, 0, 0, 0, 1, 0, 0, 0}, Long(2)})},
        {"kick", [](TeamProxy& t) { t.RequestKickLeaveTeam(5, 7); },
         Cat({{0x8F, 0x13, 5, 0, 0, 0, 2, 0, 0, 0}, Long(7)})},
        {"set target",
         [](TeamProxy& t) { t.RequestSetTeamTarget(5, 601, 30, 40, 0); },
         {0x92, 0x13, 5, 0, 0, 0, 0x59, 0x02, 0, 0, 30, 0, 0, 0, 40, 0, 0, 0, 0, 0, 0, 0}},
        {"nearby players", [](TeamProxy& t) { t.RequestNearbyPlayers(); }, {0x93, 0x13}},
        {"friends", [](TeamProxy& t) { t.RequestGetRoleListFriendOrGuild(1); }, {0x9B, 0x13, 1, 0, 0, 0}},
        {"team of a role", [](TeamProxy& t) { t.RequestQueryRoleTeamID(7); }, Cat({{0xA1, 0x13}, Long(7)})},
        {"help",
         [](TeamProxy& t) { t.RequestTeamHelpSupport(1, 0, 1, 0); },
         {0xA5, 0x13, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}},
        {"looks", [](TeamProxy& t) { t.RequestTeamMemberModel(7); }, Cat({{0xA7, 0x13}, Long(7)})},
        {"away state", [](TeamProxy& t) { t.RequestTeamRoleLeaveStateSetting(1); }, {0xAB, 0x13, 1, 0, 0, 0}},
        {"clear three",
         [](TeamProxy& t) {
             // The number of ids takes a single byte, followed by eight bytes for each id: 2 + 1 +
             // 3 * 8 = 27 bytes.
             t.RequestTeamClearApply({7, 8, 9});
         },
         Cat({{0xA3, 0x13, 0x03}, Long(7), Long(8), Long(9)})},
    };
    for (const Case& c : cases) {
        c.send(team());
        // Comparing the whole list also proves that each request sends exactly one message.
        EXPECT_EQ(Sent(), (std::vector<Bytes>{c.payload})) << c.what;
    }
    // The proxy still knows of the application made by the apply row, so this check has to come
    // after the loop.
    EXPECT_TRUE(team().HasAppliedTeam(1234));
}

TEST_F(TeamRequestsTest, TheRaidGroupListRequestIsFramedAsTheServerReadsIt) {
    team().RequestAllGroupList();
    Sent();
    const Bytes stream = server.ReceivedStream();
    // The layout is the same as for the team list; only the command differs, 0x157C, which is
    // 5500.
    const Bytes frame{0x00, 0x00, 0x00, 0x06, 0x7C, 0x15, 0xFF, 0xFF, 0xFF, 0xFF};
    ASSERT_GE(stream.size(), frame.size());
    EXPECT_EQ(Bytes(stream.begin(), stream.begin() + static_cast<long>(frame.size())), frame);
}

TEST_F(TeamRequestsTest, RaidGroupRequestsGoAtOnceWhereTeamOperationsAreRefused) {
    ScenePo scene;
    scene.id = 1001;
    // The same setting makes team operations show a refusal tip, so the payloads below prove that
    // raid group requests do not pass through that check.
    scene.teamEnable = 0;
    SceneController::curScenePo = scene;
    struct Case {
        const char* what;
        void (*send)(TeamProxy&);
        Bytes payload;
    } cases[] = {
        {"by target",
         [](TeamProxy& t) { t.RequestGroupListByTargetID(602); },
         {0x7C, 0x15, 0x5A, 0x02, 0, 0}},
        {"create",
         [](TeamProxy& t) { t.RequestCreateAGroup(602, 30, 50, 1); },
         {0x7D, 0x15, 0x5A, 0x02, 0, 0, 30, 0, 0, 0, 50, 0, 0, 0, 1, 0, 0, 0}},
        {"apply", [](TeamProxy& t) { t.RequestGroupApply(6, 0); }, Cat({{0x7F, 0x15, 6, 0, 0, 0}, Long(0)})},
        {"applicants", [](TeamProxy& t) { t.RequestGetGroupApplyList(6); }, {0x80, 0x15, 6, 0, 0, 0}},
        {"accept", [](TeamProxy& t) { t.RequestGroupAcceptApply(6, 7); },
         Cat({{0x81, 0x15, 6, 0, 0, 0}, Long(7), {1, 0, 0, 0}, Long(0)})},
        {"accept an invitation", [](TeamProxy& t) { t.RequestGroupAcceptInvite(6, 2, 9); },
         Cat({{0x81, 0x15, 6, 0, 0, 0}, Long(2), {2, 0, 0, 0}, Long(9)})},
        {"invite", [](TeamProxy& t) { t.RequestGroupInvite(6, 7, "剑客"); },
         Cat({{0x82, 0x15, 6, 0, 0, 0}, Long(7)})},
        {"kick", [](TeamProxy& t) { t.RequestKickLeaveGroup(6, 7); },
         Cat({{0x83, 0x15, 6, 0, 0, 0, 2, 0, 0, 0}, Long(7)})},
        {"set target",
         [](TeamProxy& t) { t.RequestSetGroupTarget(6, 602, 30, 50, 0); },
         {0x86, 0x15, 6, 0, 0, 0, 0x5A, 0x02, 0, 0, 30, 0, 0, 0, 50, 0, 0, 0, 0, 0, 0, 0}},
        {"leader", [](TeamProxy& t) { t.RequestTransferGroupLeader(7); }, Cat({{0x8E, 0x15}, Long(7)})},
        {"guild", [](TeamProxy& t) { t.RequestGetGroupRoleListFriendOrGuild(2); }, {0x8F, 0x15, 2, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        c.send(team());
        EXPECT_EQ(Sent(), (std::vector<Bytes>{c.payload})) << c.what;
    }
    EXPECT_TRUE(team().HasAppliedGroup(6));
    // No tip at all after eleven requests shows that none was refused, not even with a message
    // beside the sent bytes.
    EXPECT_TRUE(Tips().empty());
    // Leaving asks first.
    team().RequestLeaveGroup(6, 2);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(TeamRequestsTest, ARaidGroupClearOf300IdsGoesOutAs255And45) {
    std::vector<std::int64_t> ids;
    for (std::int64_t id = 1; id <= 300; ++id) ids.push_back(id);
    // The id count is one byte, so a message can carry at most 255 ids. The remaining 45 of the
    // 300 need a second message.
    team().RequestGroupClearApply(ids);
    const auto sent = Sent();
    // This has to be an ASSERT, since both elements are indexed right after it.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(IdOf(sent[0]), 5527);
    // Byte 2 is the count, just behind the two id bytes. The full message has 3 + 255 * 8 = 2043
    // bytes, the second 3 + 45 * 8 = 363.
    EXPECT_EQ(sent[0][2], 255);
    EXPECT_EQ(sent[0].size(), 3u + 255 * 8);
    EXPECT_EQ(sent[1][2], 45);
    EXPECT_EQ(sent[1].size(), 3u + 45 * 8);
    team().RequestGroupClearApply({7, 8, 9});
    EXPECT_EQ(Sent(), (std::vector<Bytes>{Cat({{0x97, 0x15, 0x03}, Long(7), Long(8), Long(9)})}));
}

TEST_F(TeamRequestsTest, AClearOf300IdsGoesOutAs255And45) {
    std::vector<std::int64_t> ids;
    for (std::int64_t id = 1; id <= 300; ++id) ids.push_back(id);
    team().RequestTeamClearApply(ids);
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0][2], 255);
    EXPECT_EQ(sent[0].size(), 3u + 255 * 8);
    EXPECT_EQ(sent[1][2], 45);
    EXPECT_EQ(sent[1].size(), 3u + 45 * 8);
    // Id 256 is 0x0100, so its first byte is 0 and its second is 1. Together the two checks show
    // that no id is lost or repeated where the list is split.
    EXPECT_EQ(sent[1][3], 256 & 0xFF) << "the second message starts at id 256";
    EXPECT_EQ(sent[1][4], 1);
    team().RequestTeamClearApply({});
    EXPECT_TRUE(Sent().empty()) << "no ids, no message";
}

TEST_F(TeamRequestsTest, WhereTheSceneRefusesTeamsOperationsShowTheTipAndListsStillGo) {
    ScenePo scene;
    scene.id = 1001;
    scene.teamEnable = 0;
    SceneController::curScenePo = scene;
    TeamProxy& t = team();
    t.RequestCreateATeam(102, 1, 100, 1);
    t.RequestApply(5, 0);
    t.RequestInvite(5, 7, "剑客");
    t.RequestLeaveTeam(5, 2, false);
    t.RequestLeaveTeam(5, 2, true);
    t.RequestKickLeaveTeam(5, 7);
    t.RequestAcceptApply(5, 7);
    t.RequestSetTeamTarget(5, 601, 30, 40, 0);
    t.RequestGetRoleListFriendOrGuild(2);
    // Nine calls must give exactly nine tips. The forced leave is refused like the ordinary one,
    // and the text is the bare key.
    EXPECT_EQ(Tips(), std::vector<std::string>(9, "Team_wfcz"));
    // A refused application must not be remembered, or the team would look applied to although the
    // server never heard of it.
    EXPECT_FALSE(t.HasAppliedTeam(5));
    t.RequestAllTeamList();
    t.RequestNearbyTeamList();
    t.RequestGetApplyList(5);
    const auto sent = Sent();
    std::vector<std::int32_t> ids;
    for (const auto& payload : sent) ids.push_back(IdOf(payload));
    // Both team lists use command 5000 and differ only in their field, -1 for all and 0 for
    // nearby; the applicant list is 5004.
    EXPECT_EQ(ids, (std::vector<std::int32_t>{5000, 5000, 5004}));
}

// Battle matching, as the battle activities report it, asks before a team operation and ends the
// matching on confirm; the couple of a running wedding parade cannot leave, forced or not.
TEST_F(TeamRequestsTest, BattleMatchingAsksFirstAndTheParadeKeepsTheCoupleInTheTeam) {
    // The resource root is set before the UI is built, and the UI has to exist before a message
    // box can appear in it.
    host::Resources::Instance().SetRoot(std::string(CLIENT_SOURCE_DIR) + "/fixtures/ui");
    UIRoot::Build();
    int cancelled = 0;
    seams.Set(TeamSeams::Instance().isBattleMatching, [] { return true; });
    seams.Set(TeamSeams::Instance().cancelBattleMatching, [&cancelled] { ++cancelled; });
    team().RequestCreateATeam(102, 1, 100, 1);
    MessageBoxView* ask = MessageBox::messageBoxView();
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->txtDetailMsg->text, "Team_nsfzdppztjxzdcz");
    // While the question is open the request is held back; the bytes go out only after the confirm
    // below.
    EXPECT_TRUE(Sent().empty());
    host::GameObject& ok = ask->btnOk->GetGameObject();
    // The click handler is called directly on the button object, so no pointer event has to be
    // simulated.
    PointerClickListener::Get(ok).onClick(&ok);
    EXPECT_EQ(cancelled, 1);
    // The confirmed request carries the arguments of the original call, 102, 1, 100 and 1.
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x89, 0x13, 102, 0, 0, 0, 1, 0, 0, 0, 100, 0, 0, 0, 1, 0, 0, 0}}));
    // The box is closed so that the later check for no box speaks of the leave requests alone.
    MessageBox::Hide();

    // Matching has to end here, or its question would come before the leave requests and hide what
    // the parade check does.
    seams.Set(TeamSeams::Instance().isBattleMatching, nullptr);
    bool parading = true;
    // The check reads the flag by reference, so setting parading to false later changes its answer
    // without installing it again.
    seams.Set(KitLiteSeams::Instance().isMarryMajorCharacterDemenstrationCheck,
              [&parading](bool) { return parading; });
    team().RequestLeaveTeam(5, 2, true);
    team().RequestLeaveTeam(5, 2, false);
    EXPECT_EQ(MessageBox::messageBoxView(), nullptr);
    EXPECT_TRUE(Sent().empty());
    parading = false;
    // The same forced leave goes out at once when the parade is over, which ties the earlier
    // silence to the parade alone.
    team().RequestLeaveTeam(5, 2, true);
    EXPECT_EQ(Sent(), (std::vector<Bytes>{Cat({{0x8F, 0x13, 5, 0, 0, 0, 1, 0, 0, 0}, Long(2)})}));
}

TEST_F(TeamRequestsTest, ClientRefusalsShowTheirTipsAndSendNothing) {
    TeamProxy& t = team();
    auto mine = std::make_shared<TeamSVO>();
    auto self = std::make_shared<TeamMemberSVO>();
    self->RoleID = kSelf;
    self->IsSelf = true;
    auto mate = std::make_shared<TeamMemberSVO>();
    mate->RoleID = 7;
    mate->Name = "剑客";
    mate->IsCaptain = true;
    mine->Members = {mate, self};
    // The team is put straight into the proxy, with self as an ordinary member and id 7 as
    // captain. Inviting 7 then meets someone who already has a team, and opening a raid meets a
    // player who does not lead.
    t.m_MyTeam = mine;
    t.RequestInvite(5, 7, "剑客");
    t.RequestTeamEnterRaid(9002);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"对方已有队伍", "只有队长才能开启副本"}));
    EXPECT_TRUE(Sent().empty());
    // A kick shows a tip and still sends its request. The call passes only ids, so the name in the
    // tip comes from the member record held for id 7.
    t.RequestKickLeaveTeam(5, 7);
    EXPECT_EQ(Tips().back(), "请离队员剑客");
    EXPECT_EQ(Sent().size(), 1u);
}

}  // namespace
