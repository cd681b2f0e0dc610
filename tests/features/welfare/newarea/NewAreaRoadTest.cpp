// The event model's requests over a real socket, and the realm's event desk answering them.

#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "core/loop/MainLoop.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "host/scene/GameObject.h"
#include "realm/net/GameServer.h"
#include "realm/recharge/NewAreaDesk.h"
#include "tests/features/welfare/newarea/NewAreaFixture.h"

namespace newarea_test {
namespace {

// Runs client and server in one process: the model's requests cross a local socket, the server
// records them, and a desk, if attached, answers. The replies reach the model while FramesUntil()
// steps the engine, so a test waits for a change in state instead of reading it right after a
// request.
class NewAreaRoadTest : public NewAreaTest {
protected:
    static constexpr auto kPatience = std::chrono::seconds(10);

    void TearDown() override {
        // The client's connection closes first, then the server, and the models go last in the
        // base class.
        if (NetMgr* net = NetMgr::Existing()) net->abort();
        server.Stop();
        NewAreaTest::TearDown();
    }
    void Connect() {
        CommandManager::ResetForTests();
        MainLoop::ResetForTests();
        // Replies arrive through NetMgr here and not through Feed(), so the decoders go into the
        // shared instance instead of the fixture's table. This has to follow the reset above,
        // which gives the test a fresh instance.
        Message::NewAreaMessage::RegisterDecoders(CommandManager::Instance());
        host::GameObject::Create("Main").AddComponent<MainLoop>();
        std::string error;
        ASSERT_TRUE(server.Start(error)) << error;
        bool reported = false;
        // The callback writes to a local variable of this method, so the frames that let it fire
        // are run before the method goes on.
        NetMgr::Instance().Connect("127.0.0.1", server.Port(), [&reported](bool ok) { reported = ok; });
        ASSERT_TRUE(FramesUntil([&] { return reported; }));
        // The client's success does not show that the server has taken the connection in, so both
        // sides are waited for.
        ASSERT_TRUE(server.WaitForConnections(1, kPatience));
    }
    // The engine and the desk are stepped before the condition is tested, so at least one frame
    // runs even if it already holds. The result is false once ten seconds have passed, and callers
    // have to check it.
    bool FramesUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (std::chrono::steady_clock::now() < deadline) {
            engine_.Step();
            desk.Step();
            if (condition()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    // The framed requests of a command, once `count` of them arrived.
    std::vector<realm::Bytes> Requests(std::int32_t commandId, std::size_t count) {
        // The result of the wait is not used: after a timeout the requests that did arrive are
        // returned, and the caller's comparison reports the difference.
        server.WaitUntil(
            [&](const std::vector<realm::Bytes>& received) {
                std::size_t seen = 0;
                for (const realm::Bytes& payload : received) seen += realm::CommandIdOf(payload) == commandId;
                return seen >= count;
            },
            kPatience);
        std::vector<realm::Bytes> framed;
        // Takes every request with this id, not just the first `count`, so an extra one fails the
        // exact comparisons too.
        for (const realm::Bytes& payload : server.ReceivedWithId(commandId))
            framed.push_back(realm::Frame(payload));
        return framed;
    }
    // The client's event table as the realm's fixture has it.
    void UseFixtureTable() {
        std::ifstream in(std::string(CLIENT_SOURCE_DIR) + "/fixtures/resources/normal/StartSLabel.xml");
        std::ostringstream text;
        text << in.rdbuf();
        // Replaces the tables from SetUp(). It has to run before the first reply is decoded,
        // because a record whose row is absent ends in a config error. The price table has a
        // single row, enough for one draw.
        WriteTables({{"StartSLabel", text.str()},
                     {"LuckDraw", Records(R"(<R id="1" price="100"/>)")},
                     {"NewItem", Records(R"(<R id="100003" name="银锭" type="0" max="1"/>)")}});
    }
    void AttachDesk() {
        // Whichever peer asks is taken for the fixture's own role, so the desk's ranking can
        // contain the player.
        desk.AttachTo(server,
                      [](realm::GameServer::PeerId) { return std::optional<std::int64_t>(kOwnRole); });
    }

    realm::GameServer server;
    realm::NewAreaDesk desk;
};

// No desk is attached, so the server just records. A frame starts with its length in four bytes,
// high byte first, and the rest is low byte first: the reward request is 2 bytes of id plus four
// numbers of 4 bytes, 18 or 0x12, and its 100 is 64 00 00 00. Numbers in requests have a fixed
// width, unlike those in the replies.
TEST_F(NewAreaRoadTest, EveryRequestGoesOutAsItsBytes) {
    Connect();
    events->RequestAllActivity();
    events->SendGetReward(GetRewardRequestVo{1, 3, 100, 1});
    events->investfundBuy(8);
    events->RequestDraw();
    events->Request7RankInfo(2);
    events->Request7RankReward(4);
    using P = ProtocolIn;
    EXPECT_EQ(Requests(P::CMD_OPERATING_ACTIVITY_INFO, 1),
              (std::vector<realm::Bytes>{{0x00, 0x00, 0x00, 0x06, 0x5C, 0x44, 0x00, 0x00, 0x00, 0x00}}));
    EXPECT_EQ(
        Requests(P::CMD_OPERATING_GET_AWARD, 1),
        (std::vector<realm::Bytes>{{0x00, 0x00, 0x00, 0x12, 0x5E, 0x44, 0x01, 0x00, 0x00, 0x00, 0x03,
                                    0x00, 0x00, 0x00, 0x64, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00}}));
    EXPECT_EQ(Requests(P::CMD_INVESTFUND_BUY, 1),
              (std::vector<realm::Bytes>{{0x00, 0x00, 0x00, 0x06, 0x61, 0x44, 0x08, 0x00, 0x00, 0x00}}));
    EXPECT_EQ(Requests(P::CMD_OPERATING_CHOU_INFO, 1),
              (std::vector<realm::Bytes>{{0x00, 0x00, 0x00, 0x02, 0x5D, 0x44}}));
    EXPECT_EQ(Requests(P::CMD_SEVEN_RANK_INFO, 1),
              (std::vector<realm::Bytes>{{0x00, 0x00, 0x00, 0x06, 0x5F, 0x44, 0x02, 0x00, 0x00, 0x00}}));
    EXPECT_EQ(Requests(P::CMD_SEVEN_RANK_REWARD, 1),
              (std::vector<realm::Bytes>{{0x00, 0x00, 0x00, 0x06, 0x60, 0x44, 0x04, 0x00, 0x00, 0x00}}));
}

TEST_F(NewAreaRoadTest, TheDeskRunsTheFixturesEventsAndSendsATakenTierBack) {
    UseFixtureTable();
    AttachDesk();
    Connect();
    events->RequestAllActivity();
    // The flag is set after the last record of the reply is stored, so the kinds below can be
    // checked without further waiting.
    ASSERT_TRUE(FramesUntil([&] { return events->isInRechargeActivity; }));
    for (const std::int32_t kind : {1, 2, 3, 4, 5, 7, 8, 9, 10, 12})
        EXPECT_TRUE(events->ContainActivityByActivityId(kind)) << kind;
    EXPECT_EQ(events->ActivityCount(), 10u) << "the hidden row does not run";
    const NewAreaActivitySVO* recharge = events->GetActivityByActivityId(1);
    EXPECT_EQ(recharge->Id(), 3);
    EXPECT_EQ(recharge->Param4, "100|1,500|1");
    EXPECT_TRUE(recharge->IsEnable());
    EXPECT_GT(recharge->SecondsLeft(), 0);

    events->SendGetReward(GetRewardRequestVo{1, 3, 100, 1});
    // The record is looked up anew on each pass because a reply replaces the records of the kinds
    // it contains, and a pointer from before the request may no longer be the held one.
    ASSERT_TRUE(FramesUntil([&] { return events->GetActivityByActivityId(1)->Param3 == "100|1"; }));
    EXPECT_EQ(Tips(), (std::vector<std::string>{"领取成功！"}));
    // The desk saw the four values in the order they were sent: kind, row, threshold and a closing
    // 1.
    EXPECT_EQ(desk.Takes(), (std::vector<realm::NewAreaDesk::Take>{{1, 3, 100, 1}}));
    events->SendGetReward(GetRewardRequestVo{8, 8, 101, 1});
    ASSERT_TRUE(FramesUntil([&] { return events->GetActivityByActivityId(8)->Params == "101"; }));
    // Day 101 has moved into Params and reads as taken; the other three days are not open.
    EXPECT_EQ(events->getActivityFundStateList(
                  NewAreaProxy::analysisData(*events->GetActivityByActivityId(8)->GetPo())),
              (std::vector<std::int32_t>{2, 0, 0, 0}));

    EXPECT_FALSE(events->isBuyInvestFund());
    events->investfundBuy(8);
    ASSERT_TRUE(FramesUntil([&] { return events->isBuyInvestFund(); }));

    // 100 jade and no silver meet the first price exactly. After the draw Param0 is 1, so the
    // price would come from row 2, which this test's table lacks.
    Points(100, 0);
    EXPECT_TRUE(events->CanDraw());
    events->RequestDraw();
    ASSERT_TRUE(FramesUntil([&] { return events->GetActivityByActivityId(12)->Param0 == 1; }));
    EXPECT_FALSE(events->CanDraw()) << "no row for a second draw";
}

TEST_F(NewAreaRoadTest, TheRankingNamesTheOwnRoleAndAHeldDayComesLate) {
    AttachDesk();
    desk.HoldRankDay(2);
    Connect();
    // Day 2 is asked for first and arrives last, so the model has to file a ranking under the day
    // in the reply and not under the order of the requests.
    events->Request7RankInfo(2);
    events->Request7RankInfo(3);
    ASSERT_TRUE(FramesUntil([&] { return events->ContainRankDatas(3); }));
    EXPECT_FALSE(events->ContainRankDatas(2)) << "held back";
    EXPECT_EQ(events->Rank1ModelId, -1) << "day 3 has no look";
    // The clock starts when day 3 is already here, so the measured delay is at most the whole one.
    const auto asked = std::chrono::steady_clock::now();
    ASSERT_TRUE(FramesUntil([&] { return events->ContainRankDatas(2); }));
    EXPECT_GT(std::chrono::steady_clock::now() - asked, std::chrono::milliseconds(500));
    // The look belongs to whichever ranking came last, so it changes from day 3's -1 to day 2's
    // value.
    EXPECT_EQ(events->Rank1ModelId, 1001);
    const std::vector<Rank7SVO>& day2 = *events->GetRankDatas(2);
    ASSERT_EQ(day2.size(), 2u);
    EXPECT_EQ(day2[0].Name, realm::NewAreaDesk::kRivalName);
    EXPECT_TRUE(day2[1].IsSelf);
    EXPECT_EQ(events->GetSelfRankRewardState(2), 1);

    events->Request7RankReward(1);
    // The reply to this request raises no notification, so the test waits for its arrival at the
    // server. It is the last request sent, which is why looking at the newest payload is enough.
    server.WaitUntil(
        [](const std::vector<realm::Bytes>& received) {
            return !received.empty() &&
                   realm::CommandIdOf(received.back()) == ProtocolIn::CMD_SEVEN_RANK_REWARD;
        },
        kPatience);
    EXPECT_EQ(desk.RankRewardDays(), (std::vector<std::int32_t>{1}));
}

TEST_F(NewAreaRoadTest, AScriptedEmptyReplyHidesTheEntryAndKeepsTheEvents) {
    UseFixtureTable();
    AttachDesk();
    // Counts list requests from 1: the first gets the full list and the second an empty one.
    desk.AnswerEmptyAt(2);
    Connect();
    events->RequestAllActivity();
    ASSERT_TRUE(FramesUntil([&] { return events->isInRechargeActivity; }));
    // Clears the notifications of the full reply, so the last check covers the empty one alone.
    Heard();
    events->RequestAllActivity();
    ASSERT_TRUE(server.WaitUntil(
        [](const std::vector<realm::Bytes>& received) {
            return std::count_if(received.begin(), received.end(), [](const realm::Bytes& payload) {
                       return realm::CommandIdOf(payload) == ProtocolIn::CMD_OPERATING_ACTIVITY_INFO;
                   }) == 2;
        },
        kPatience));
    // An empty reply raises no notification, so the flag is what shows that it was decoded. The
    // ten records from the first reply are still held afterwards.
    ASSERT_TRUE(FramesUntil([&] { return !events->isInRechargeActivity; }));
    EXPECT_EQ(events->ActivityCount(), 10u);
    EXPECT_TRUE(Heard().empty());
}

}  // namespace
}  // namespace newarea_test
