// The race's, the random event's and the assist requests as the realm receives them over a real
// loopback socket, and the realm's race desk running a race from its start to the reward.

#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/net/CommandManager.h"
#include "core/net/NetMgr.h"
#include "core/net/NotificationCapture.h"
#include "core/records/NewMonsterPo.h"
#include "features/activity/events/AssistProxy.h"
#include "features/activity/race/ParkourMessage.h"
#include "features/activity/race/ParkourProxy.h"
#include "realm/activity/RaceDesk.h"
#include "realm/net/GameServer.h"
#include "role/RoleInfoProxy.h"
#include "role/RoleTestSupport.h"
#include "tests/world/RealmReports.h"
#include "world/messages/SceneMessage.h"

namespace {

using N = NotificationConstant;
// An upper limit that only a failing wait uses up; a wait ends as soon as its condition holds.
constexpr auto kPatience = std::chrono::seconds(20);

// Runs the client's proxies against a realm server in the same process. Requests leave through the
// real connection, replies come back when the engine is stepped, and the capture records the
// notifications that follow.
class RaceRealmTest : public RoleTestBase {
protected:
    void SetUp() override {
        RoleTestBase::SetUp();
        WriteTables({{"SystemParam", Records(R"(<R id="131" name="普通赛" param="9001|9002"/>)")},
                     {"NewMonster", Records(R"(<R id="9001" name="石碑" sceneId="1001" function="19"/>)"
                                            R"(<R id="9002" name="终点" sceneId="1001" function="18"/>)")}});
        capture = std::make_unique<NotificationCapture>(std::vector<std::string>{
            N::PARKOUR_MOVE_TO_NPC, N::PARKOUR_REFRESH_INFO, N::RANDOM_BOX_REFRESH_REWARD});
        capture->RegisterProxy(std::make_unique<RoleInfoProxy>());
        capture->RegisterProxy(std::make_unique<ParkourProxy>());
        capture->RegisterProxy(std::make_unique<AssistProxy>());
        // The capture owns the proxy, so this pointer is valid only until TearDown resets the
        // capture.
        race = capture->RetrieveProxy<ParkourProxy>();
    }
    void TearDown() override {
        // The connection closes first so that no late message reaches a proxy that is gone. The
        // base goes last because the connection was made with its engine.
        loopback.Disconnect();
        capture.reset();
        RoleTestBase::TearDown();
    }
    void Connect() {
        loopback.Connect(engine_);
        // The decoders go into the shared command table, the one that serves messages from a real
        // connection.
        Message::ParkourMessage::RegisterDecoders(CommandManager::Instance());
        Message::SceneMessage::RegisterDecoders(CommandManager::Instance());
    }
    // Steps the engine between checks, since without a step no reply would be handled, and sleeps
    // a millisecond to give the socket time. The condition is asked once more at the end, so a
    // result that arrives right at the deadline still counts.
    bool Until(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            engine_.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    // Searches everything heard since SetUp and removes nothing. Once a name has been heard it
    // stays heard, so a check that it is absent must come before the step that causes it.
    bool HeardName(const std::string& name) const {
        for (const auto& n : capture->Heard())
            if (n.Name() == name) return true;
        return false;
    }
    // Null until a record of the normal race has arrived, so the first wait after a start tests
    // the pointer before reading through it.
    const ParkourInfoVO* Normal() const { return race->GetParkourInfoVO(1); }

    std::unique_ptr<NotificationCapture> capture;
    ParkourProxy* race = nullptr;
    RealmReports loopback;
};

TEST_F(RaceRealmTest, TheRequestsAsTheRealmReceivesThem) {
    Connect();
    race->RequestParkourNext(9001);  // before the first record: nothing goes out
    race->RequestParkourInfo();
    race->RequestParkourStart(1);
    // Hands the proxy a record of race type 1 directly, without the realm. From then on a request
    // for the next checkpoint has a race to name and is sent.
    race->ResponeParkourInfo({}, ParkourVO{1, 0, ""});
    race->RequestParkourNext(9001);
    capture->RetrieveProxy<AssistProxy>()->Accept(0x0102030405060708, 7);
    ASSERT_TRUE(loopback.server.WaitForReceived(4, kPatience));
    std::vector<realm::Bytes> framed;
    for (const realm::Bytes& payload : loopback.server.Received()) framed.push_back(realm::Frame(payload));
    // Each frame starts with a four-byte length, high byte first, that covers the command and its
    // arguments; these are low byte first. The third frame has length 10: two bytes for 0x27DA
    // (10202), four for race type 1 and four for 0x2329, checkpoint 9001. Comparing the whole list
    // also proves that the early request sent nothing.
    EXPECT_EQ(framed,
              (std::vector<realm::Bytes>{
                  {0x00, 0x00, 0x00, 0x02, 0xD8, 0x27},
                  {0x00, 0x00, 0x00, 0x06, 0xD9, 0x27, 0x01, 0x00, 0x00, 0x00},
                  {0x00, 0x00, 0x00, 0x0A, 0xDA, 0x27, 0x01, 0x00, 0x00, 0x00, 0x29, 0x23, 0x00, 0x00},
                  {0x00, 0x00, 0x00, 0x0E, 0xF9, 0x2A, 0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01, 0x07,
                   0x00, 0x00, 0x00},
              }));
}

TEST_F(RaceRealmTest, TheRealmRunsTheRaceFromCheckpointToCheckpointToItsReward) {
    // The checkpoints are the same two, in the same order, as in the SystemParam row, so the
    // client and the desk agree on the course.
    realm::RaceDesk& desk = loopback.desks.Make<realm::RaceDesk>(
        realm::RaceDesk::Course{30101, 0, {9001, 9002}, "100014|150,200011|3"});
    // Attached before the client connects, so the desk is there for the first request.
    desk.AttachTo(loopback.server);
    Connect();
    race->RequestParkourStart(2);
    // The refused start is followed by a request for the info, whose reply gives the test
    // something to wait for. Type 0 in it means no race is running.
    race->RequestParkourInfo();
    ASSERT_TRUE(Until([this] { return race->parkourVO.has_value(); }));
    EXPECT_EQ(race->parkourVO->type, 0) << "a master race needs a finished normal one";
    EXPECT_FALSE(HeardName(N::PARKOUR_MOVE_TO_NPC));

    race->RequestParkourStart(1);
    ASSERT_TRUE(Until([this] { return Normal() && race->parkourVO->type == 1; }));
    EXPECT_TRUE(Until([this] { return HeardName(N::PARKOUR_MOVE_TO_NPC); })) << "started: the hero runs";
    EXPECT_EQ(Normal()->status, 1);
    EXPECT_EQ(race->GetParkourNpcInfo()->id, 9001);

    race->RequestParkourNext(9002);  // not the current checkpoint: refused
    // The refusal leaves the index at 0, so 9001 is still the current checkpoint and moves it to
    // 1.
    race->RequestParkourNext(9001);
    ASSERT_TRUE(Until([this] { return Normal()->idx == 1; }));
    EXPECT_EQ(race->GetParkourNpcInfo()->id, 9002);
    EXPECT_FALSE(race->isParkourReward);

    race->RequestParkourNext(9002);
    // Passing the last checkpoint ends the race with status 2, and the reward arrives as the same
    // text the course was given.
    ASSERT_TRUE(Until([this] { return Normal()->status == 2; }));
    EXPECT_EQ(race->parkourVO->reward, "100014|150,200011|3");
    EXPECT_EQ(race->parkourVO->rank, 1);
    EXPECT_TRUE(race->isParkourReward);
    EXPECT_EQ(race->GetParkourNpcInfo(), nullptr) << "past the last checkpoint";
    // Equality is allowed because the whole race can start and finish within one second.
    EXPECT_GE(Normal()->endSec, Normal()->startSec);
}

TEST_F(RaceRealmTest, TheRealmEchoesTheRandomEventsAnswerAndRecordsAnAcceptance) {
    realm::RaceDesk& desk = loopback.desks.Make<realm::RaceDesk>(realm::RaceDesk::Demo());
    desk.AttachTo(loopback.server);
    Connect();
    // Event 1 with answer 2 comes back as the text "1|2", the same form of body the random event's
    // box reads.
    NetMgr::Instance().SendRequest(18206, {std::int32_t{1}, std::int32_t{2}});
    capture->RetrieveProxy<AssistProxy>()->Accept(300031, 1);
    ASSERT_TRUE(Until([this] { return HeardName(N::RANDOM_BOX_REFRESH_REWARD); }));
    for (const auto& n : capture->Heard()) {
        if (n.Name() == N::RANDOM_BOX_REFRESH_REWARD) {
            EXPECT_EQ(std::any_cast<std::string>(n.Body()), "1|2");
        }
    }
    // The acceptance is checked on the desk's own record, so the test polls the desk instead of
    // waiting for a notification.
    ASSERT_TRUE(Until([&desk] { return desk.accepted().size() == 1; }));
    EXPECT_EQ(desk.accepted()[0].targetRoleId, 300031);
    EXPECT_EQ(desk.accepted()[0].assistantId, 1);
}

}  // namespace
