// The island practice model: the 24 chambers before and after the server's practice state, the
// unlock tip and notifications, a practice's outcome, the jackpot, the red point by the practice
// activity and the tokens, the per-login reset, the track's point indices, and the requests as the
// realm receives them (with the chambers model's unlock-state request).

#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/loop/MainLoop.h"
#include "core/net/CommandManager.h"
#include "core/net/NetMgr.h"
#include "core/net/NotificationCapture.h"
#include "core/net/ProtocolIn.h"
#include "core/wire/ByteArray.h"
#include "core/wire/WireErrors.h"
#include "features/activity/QOVActivityProxy.h"
#include "features/companions/island/TovanDaoPracticeMessage.h"
#include "features/companions/island/TovanDaoPracticeProxy.h"
#include "features/companions/island/TovanDaoProxy.h"
#include "features/items/model/ItemProxy.h"
#include "host/scene/GameObject.h"
#include "realm/net/Frames.h"
#include "realm/net/GameServer.h"
#include "role/RoleInfoProxy.h"
#include "role/RoleTestSupport.h"
#include "ui/tips/PopTips.h"

namespace {

using Message::TovanDaoPracticeMessage;
using Bytes = std::vector<std::uint8_t>;

// Messages are fed as raw bytes straight into the decoders, and the tests then read the proxies,
// the waiting tips and the captured notifications to see what changed. SetUp writes small tables
// and registers fresh proxies for each test, so state builds up only within a test. Only the
// request test opens a real connection, through Connect, and steps engine frames by hand while it
// waits.
class IslandPracticeTest : public RoleTestBase {
protected:
    // An upper limit for each wait, not a delay: the waits end as soon as their condition holds,
    // so the full ten seconds pass only when something has failed.
    static constexpr auto kPatience = std::chrono::seconds(10);

    void SetUp() override {
        RoleTestBase::SetUp();
        PopTips::ResetForTests();
        // Nineteen rows for chamber 1: i = 0 gives point 100, and i = 18 gives point 118, the one
        // row with isEnd set. PointIndex is tested against exactly these ids, so changing the
        // range means changing that table too.
        std::string track;
        // Chamber 1's track: the start 100, the cells 101 to 117, the big reward 118; chamber 2 has
        // only its start.
        for (int i = 0; i < 19; ++i)
            track += "<R id=\"" + std::to_string(i + 1) + "\" islandId=\"1\" pointId=\"" +
                     std::to_string(100 + i) + "\" showItem=\"103020\" drop=\"\" isEnd=\"" +
                     (i == 18 ? "1" : "0") + "\" nextPoint=\"\"/>";
        track += R"(<R id="20" islandId="2" pointId="200" showItem="" drop="" isEnd="0" nextPoint=""/>)";
        WriteTables({{"KnightIslandReward", Records(track)},
                     {"GameSystem", Records(R"(<R id="5133" name="石室修炼" openLv="1"/>)")}});
        capture = std::make_unique<NotificationCapture>(std::vector<std::string>{
            "TOVAND_PRACTICE_UPDATE", "TOVAND_PRACTICE_SUC", "UPDATE_JACKPOT", "TOVAND_REDPOINT"});
        capture->RegisterProxy(std::make_unique<RoleInfoProxy>());
        capture->RegisterProxy(std::make_unique<ItemProxy>());
        capture->RegisterProxy(std::make_unique<QOVActivityProxy>());
        capture->RegisterProxy(std::make_unique<TovanDaoPracticeProxy>());
        capture->RegisterProxy(std::make_unique<TovanDaoProxy>());
        // The flag is static, so it outlives the proxies and would carry one test's value into the
        // next.
        TovanDaoPracticeProxy::TovanDaoPraRedPoint = false;
    }
    void TearDown() override {
        // Existing() may give null, since a test that never calls Connect has no need of a NetMgr.
        // The client is dropped before the server it talks to is stopped.
        if (NetMgr* net = NetMgr::Existing()) net->abort();
        server.Stop();
        capture.reset();
        PopTips::ResetForTests();
        RoleTestBase::TearDown();
    }

    // Dereferences without a check, so it may be used only once SetUp has registered the proxy.
    static TovanDaoPracticeProxy& model() { return *TovanDaoPracticeProxy::Current(); }
    // The decoders take a non-const ByteArray reference, so the bytes need a named array here. No
    // connection is involved, and an exception from the decoder reaches the test.
    static void Feed(void (*decoder)(ByteArray&), const Bytes& bytes) {
        ByteArray msg = ByteArray::Create(bytes);
        decoder(msg);
    }
    static std::vector<std::string> Tips() {
        std::vector<std::string> texts;
        for (const PoptipData& tip : PopTips::waiting()) texts.push_back(tip.text);
        return texts;
    }
    // Keeps only the names, in the order heard; a test that needs a body reads the capture itself.
    std::vector<std::string> Heard() const {
        std::vector<std::string> names;
        for (const auto& n : capture->Heard()) names.push_back(n.Name());
        return names;
    }
    // Appends straight to the parcel list without going through an ItemProxy method, so a test
    // must call checkRedPoint itself afterwards. A second call with the same id adds a second
    // entry instead of raising the count.
    void Put(std::int32_t itemId, std::int32_t num) {
        auto item = std::make_shared<ItemVO>();
        item->itemId = itemId;
        item->num = num;
        item->index = 1;
        ItemProxy::Current()->parcel_itemList.push_back(std::move(item));
    }
    // Asks for one id beyond each end of the 1 to 24 range, so ids 0 and 25 must answer false and
    // not fail.
    std::vector<std::int32_t> OpenIds() {
        std::vector<std::int32_t> open;
        for (std::int32_t id = 0; id <= 25; ++id)
            if (model().getOpenRoomByIndex(id)) open.push_back(id);
        return open;
    }

    // Returns void because gtest's fatal assertions can be used only in void functions. The port
    // is read after Start has succeeded, and the connect result is awaited by stepping frames. A
    // refused connection leaves reported false, so it shows up as a wait that runs out.
    void Connect() {
        CommandManager::ResetForTests();
        MainLoop::ResetForTests();
        host::GameObject::Create("Main").AddComponent<MainLoop>();
        std::string error;
        ASSERT_TRUE(server.Start(error)) << error;
        bool reported = false;
        NetMgr::Instance().Connect("127.0.0.1", server.Port(), [&reported](bool ok) { reported = ok; });
        ASSERT_TRUE(FramesUntil([&] { return reported; }));
        ASSERT_TRUE(server.WaitForConnections(1, kPatience));
    }
    // Steps the engine before each look at the condition, so at least one frame runs even if the
    // condition already holds. The short sleep gives other threads time between frames.
    bool FramesUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (std::chrono::steady_clock::now() < deadline) {
            engine_.Step();
            if (condition()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    std::unique_ptr<NotificationCapture> capture;
    realm::GameServer server;
};

TEST_F(IslandPracticeTest, BeforeTheServerSpeaksEveryChamberIsClosed) {
    ASSERT_EQ(model().tovandaoPracticeVo().roomList.size(), 24u);
    EXPECT_EQ(model().tovandaoPracticeVo().roomList.front().knightIslandId, 1);
    EXPECT_EQ(model().tovandaoPracticeVo().roomList.back().knightIslandId, 24);
    EXPECT_TRUE(OpenIds().empty());
    EXPECT_EQ(model().getNewOpenRoomByIndex(), -1);
    // Tokens alone must not light the red point: with chamber 1 closed the check leaves the flag
    // false and raises nothing.
    Put(TovanDaoPracticeProxy::kSilverToken, 3);
    model().checkRedPoint();
    EXPECT_FALSE(TovanDaoPracticeProxy::TovanDaoPraRedPoint) << "chamber 1 is not open";
    EXPECT_TRUE(Heard().empty());
}

// The cases run in order on one model and build on each other: chambers opened by an earlier
// message stay open when a later one leaves them out. The newest value is the zero-based list
// position of the last open chamber, so chambers 1 and 3 give 2, and -1 means none.
TEST_F(IslandPracticeTest, ThePracticeStateOpensChambersAndTellsOfOneUnlock) {
    struct Case {
        const char* name;
        // A two-byte little-endian entry count, then a chamber and point per entry, then the draw
        // count and the unlocked byte. Points are variable-length: 0x65 is 101, while 0xC8 0x01 is
        // 0x48 + 128 = 200.
        Bytes message;
        std::vector<std::int32_t> open;
        std::int32_t newest;
        std::vector<std::string> tips;
        std::vector<std::string> heard;
    } cases[] = {
        {"chambers 1 and 3, no unlock",
         {0x02, 0x00, 0x01, 0x65, 0x03, 0xC8, 0x01, 0x07, 0x00},
         {1, 3},
         2,
         {},
         {}},
        {"one entry with the unlocked byte",
         {0x01, 0x00, 0x02, 0x64, 0x08, 0x01},
         {1, 2, 3},
         2,
         {"解锁了第2石室"},
         {"TOVAND_REDPOINT", "TOVAND_PRACTICE_UPDATE"}},
        {"two entries with the unlocked byte: the tip names the last, nothing is raised",
         {0x02, 0x00, 0x05, 0x64, 0x04, 0x65, 0x08, 0x01},
         {1, 2, 3, 4, 5},
         4,
         {"解锁了第4石室"},
         {"TOVAND_REDPOINT"}},
        {"a chamber the list lacks is read and skipped",
         {0x01, 0x00, 0x19, 0x64, 0x08, 0x00},
         {1, 2, 3, 4, 5},
         4,
         {},
         {"TOVAND_PRACTICE_UPDATE"}},
        {"no entry, unlocked: chamber 0",
         {0x00, 0x00, 0x08, 0x01},
         {1, 2, 3, 4, 5},
         4,
         {"解锁了第0石室"},
         {"TOVAND_REDPOINT"}},
    };
    for (const Case& c : cases) {
        PopTips::ResetForTests();
        capture->ClearHeard();
        Feed(TovanDaoPracticeMessage::GetTovanDaoInfo, c.message);
        EXPECT_EQ(OpenIds(), c.open) << c.name;
        EXPECT_EQ(model().getNewOpenRoomByIndex(), c.newest) << c.name;
        EXPECT_EQ(Tips(), c.tips) << c.name;
        EXPECT_EQ(Heard(), c.heard) << c.name;
    }
    // Still 101 from the first case, because no later message named chamber 1.
    EXPECT_EQ(model().Room(1)->pointId, 101);
    EXPECT_EQ(model().tovandaoPracticeVo().drawCount, 8);
    // The single entry's notification carries its chamber.
    Feed(TovanDaoPracticeMessage::GetTovanDaoInfo, {0x01, 0x00, 0x03, 0x66, 0x08, 0x00});
    ASSERT_FALSE(capture->Heard().empty());
    EXPECT_EQ(std::any_cast<std::int32_t>(capture->Heard().back().Body()), 3);
}

// The first message promises two entries and ends inside the second. Chamber 1's entry is
// complete, yet it must stay closed, so the decoder has to read everything before it touches the
// model. The jackpot message ends inside a two-byte name.
TEST_F(IslandPracticeTest, ACutMessageChangesNothing) {
    capture->ClearHeard();
    ByteArray cut = ByteArray::Create(Bytes{0x02, 0x00, 0x01, 0x65, 0x03});
    EXPECT_THROW(TovanDaoPracticeMessage::GetTovanDaoInfo(cut), WireFormatError);
    EXPECT_TRUE(OpenIds().empty());
    ByteArray jackpot = ByteArray::Create(Bytes{0x01, 0x00, 0x02, 0x00, 0xE4});
    EXPECT_THROW(TovanDaoPracticeMessage::GetJackpotInfo(jackpot), WireFormatError);
    EXPECT_TRUE(Heard().empty());
}

TEST_F(IslandPracticeTest, APracticeTellsItsOutcomeWithoutMovingTheMarker) {
    Feed(TovanDaoPracticeMessage::GetTovanDaoInfo, {0x01, 0x00, 0x01, 0x65, 0x00, 0x00});
    capture->ClearHeard();
    // Chamber 1, then 0x68, point 104. The notification's RoomVO must be separate from the model's
    // room, which keeps 101.
    Feed(TovanDaoPracticeMessage::GetPracticeResult, {0x01, 0x68});
    ASSERT_EQ(Heard(), std::vector<std::string>{"TOVAND_PRACTICE_SUC"});
    const auto* room = capture->Heard()[0].BodyAs<RoomVO>();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->knightIslandId, 1);
    EXPECT_EQ(room->pointId, 104);
    EXPECT_EQ(model().Room(1)->pointId, 101) << "the screen moves it once it has played the walk";
}

TEST_F(IslandPracticeTest, TheJackpotReplacesItsWinnersAndAnEmptyListStillSetsThePool) {
    // Two winners: "甲" number 3 of chamber 2 at 60, "乙" number 1; pool 120.
    Feed(TovanDaoPracticeMessage::GetJackpotInfo, {0x02, 0x00, 0x03, 0x00, 0xE7, 0x94, 0xB2, 0x03, 0x02, 0x3C,
                                                   0x03, 0x00, 0xE4, 0xB9, 0x99, 0x01, 0x01, 0x00, 0x78});
    const JackpotInfoVO& jackpot = model().jackpotInfoVO();
    ASSERT_EQ(jackpot.receiveVoList.size(), 2u);
    EXPECT_EQ(jackpot.receiveVoList[0].roleName, "甲");
    EXPECT_EQ(jackpot.receiveVoList[0].num, 3);
    EXPECT_EQ(jackpot.receiveVoList[0].knightIslandId, 2);
    EXPECT_EQ(jackpot.receiveVoList[0].sec, 60);
    EXPECT_EQ(jackpot.receiveVoList[1].roleName, "乙");
    EXPECT_EQ(jackpot.SurplusNum, 120);
    Feed(TovanDaoPracticeMessage::GetJackpotInfo, {0x00, 0x00, 0x5F});
    EXPECT_TRUE(model().jackpotInfoVO().receiveVoList.empty());
    EXPECT_EQ(model().jackpotInfoVO().SurplusNum, 95);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"UPDATE_JACKPOT", "UPDATE_JACKPOT"}));
}

TEST_F(IslandPracticeTest, TheRedPointFollowsThePracticeActivityAndTheTokens) {
    // Opens chamber 1, without which no token could light the red point.
    Feed(TovanDaoPracticeMessage::GetTovanDaoInfo, {0x01, 0x00, 0x01, 0x65, 0x00, 0x00});
    QOVActivityProxy& activities = *QOVActivityProxy::Current();
    struct Case {
        const char* name;
        std::int32_t done;
        bool serverOpen;
        std::int32_t silver, gold;
        bool red;
        bool raised;
    } cases[] = {
        {"no token", 0, false, 0, 0, false, true},
        {"a silver token", 0, false, 1, 0, true, true},
        {"a gold token", 0, false, 0, 1, true, true},
        {"done 100 times with the server's flag", 100, true, 1, 1, false, false},
        {"done 100 times, the flag clear: the tokens decide", 100, false, 1, 0, true, true},
        {"done 99 times with the flag", 99, true, 0, 1, true, true},
    };
    for (const Case& c : cases) {
        ItemProxy::Current()->parcel_itemList.clear();
        if (c.silver) Put(TovanDaoPracticeProxy::kSilverToken, c.silver);
        if (c.gold) Put(TovanDaoPracticeProxy::kGoldToken, c.gold);
        ActivityVO* practice = activities.getActivityVO(TovanDaoPracticeProxy::kPracticeActivity);
        ASSERT_NE(practice, nullptr);
        practice->num = c.done;
        practice->openStateByServer = c.serverOpen;
        // Starts from the opposite of the expected value, so a check that forgot to write the flag
        // would fail. This matters most for the finished activity, where the flag is cleared with
        // no notification.
        TovanDaoPracticeProxy::TovanDaoPraRedPoint = !c.red;
        capture->ClearHeard();
        model().checkRedPoint();
        EXPECT_EQ(TovanDaoPracticeProxy::TovanDaoPraRedPoint, c.red) << c.name;
        EXPECT_EQ(Heard().size(), c.raised ? 1u : 0u) << c.name;
    }
}

TEST_F(IslandPracticeTest, TheResetClosesEveryChamberAndEmptiesTheJackpotButKeepsTheRedPoint) {
    Feed(TovanDaoPracticeMessage::GetTovanDaoInfo, {0x02, 0x00, 0x01, 0x65, 0x03, 0xC8, 0x01, 0x07, 0x00});
    Feed(TovanDaoPracticeMessage::GetJackpotInfo, {0x00, 0x00, 0x78});
    TovanDaoPracticeProxy::TovanDaoPraRedPoint = true;
    model().Reset();
    EXPECT_TRUE(OpenIds().empty());
    // The list is refilled with closed chambers, not left empty.
    EXPECT_EQ(model().tovandaoPracticeVo().roomList.size(), 24u);
    EXPECT_EQ(model().tovandaoPracticeVo().drawCount, 0);
    EXPECT_EQ(model().jackpotInfoVO().SurplusNum, 0);
    EXPECT_TRUE(TovanDaoPracticeProxy::TovanDaoPraRedPoint);
}

// The index is the place on the track counted from the first cell after the start, so 101 gives 0
// and 118 gives 17. The start itself gives -1, as do a point of another chamber, a chamber without
// rows and an unknown id.
TEST_F(IslandPracticeTest, APointIdCountsAlongItsChambersTrack) {
    struct Case {
        std::int32_t chamber, pointId, index;
    } cases[] = {{1, 100, -1}, {1, 101, 0},  {1, 117, 16}, {1, 118, 17},
                 {1, 200, -1}, {2, 200, -1}, {3, 100, -1}, {1, 0, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(TovanDaoPracticeProxy::PointIndex(c.chamber, c.pointId), c.index)
            << c.chamber << "/" << c.pointId;
}

TEST_F(IslandPracticeTest, TheIslandRequestsTravelAsTheServerReadsThem) {
    Connect();
    TovanDaoProxy::Current()->RequestUnLockInfo();
    model().SendGetTovanDaoInfo();
    model().SendGetPracticeResult(2, 103020);
    model().SendGetJackpotInfo();
    model().SendGetDrawAward();
    ASSERT_TRUE(server.WaitUntil(
        [](const std::vector<realm::Bytes>& received) { return received.size() >= 5; }, kPatience));
    // The expected rows open with a four-byte big-endian length, while the command and arguments
    // are little-endian. The practice request has length 10: two command bytes and two four-byte
    // integers, with 103020 = 0x1926C sent as 6C 92 01 00. Unlike the points in the replies, these
    // integers have a fixed width.
    std::vector<realm::Bytes> framed;
    for (const realm::Bytes& payload : server.Received()) framed.push_back(realm::Frame(payload));
    EXPECT_EQ(framed,
              (std::vector<realm::Bytes>{
                  {0x00, 0x00, 0x00, 0x02, 0x4A, 0x4C},
                  {0x00, 0x00, 0x00, 0x02, 0xC6, 0x43},
                  {0x00, 0x00, 0x00, 0x0A, 0xC7, 0x43, 0x02, 0x00, 0x00, 0x00, 0x6C, 0x92, 0x01, 0x00},
                  {0x00, 0x00, 0x00, 0x02, 0xC8, 0x43},
                  {0x00, 0x00, 0x00, 0x02, 0xC9, 0x43},
              }));
}

}  // namespace
