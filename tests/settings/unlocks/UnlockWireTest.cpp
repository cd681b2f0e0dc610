// The unlock requests on the wire from the client's model, and the realm's unlock desk over real
// sockets on 127.0.0.1: the open list at role entry, a system opened later, the closed list, the
// granted requests and the taken level rewards.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "core/net/CommandManager.h"
#include "core/net/NetMgr.h"
#include "features/activity/QOVActivityMessage.h"
#include "realm/net/GameServer.h"
#include "realm/settings/UnlockDesk.h"
#include "settings/unlocks/reward/SystemOpenMediator.h"
#include "tests/settings/unlocks/UnlocksFixture.h"

namespace {

using realm::Bytes;
using realm::UnlockDesk;
using unlocks_test::UnlocksTest;

TEST(UnlockDeskBytes, TheDeskWritesItsMessages) {
    // Numbers are written low byte first: command 14 50 is 0x5014 or 20500, then an int32 count
    // and an int32 per id, C6 14 being 5318. The ids keep the order given.
    EXPECT_EQ(UnlockDesk::OpenList({5318, 5223}),
              (Bytes{0x14, 0x50, 0x02, 0x00, 0x00, 0x00, 0xC6, 0x14, 0x00, 0x00, 0x67, 0x14, 0x00, 0x00}));
    EXPECT_EQ(UnlockDesk::CloseList({5209}),
              (Bytes{0x16, 0x50, 0x01, 0x00, 0x00, 0x00, 0x59, 0x14, 0x00, 0x00}));
    // The id is followed by an int32 flag, 1 for open.
    EXPECT_EQ(UnlockDesk::Opened(5223), (Bytes{0x15, 0x50, 0x67, 0x14, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00}));
    // The taken ids travel as comma-separated text behind a two-byte count, so {1, 3} is three
    // bytes long and an empty list is a zero count.
    EXPECT_EQ(UnlockDesk::TakenAnswer({1, 3}), (Bytes{0x32, 0x43, 0x03, 0x00, '1', ',', '3'}));
    EXPECT_EQ(UnlockDesk::TakenAnswer({}), (Bytes{0x32, 0x43, 0x00, 0x00}));
    struct Case {
        const char* text;
        bool ok;
    };
    // Both sides of the colon are required. The first must be a number and the second may be a
    // fraction but not negative.
    for (const Case c : {Case{"5223:5", true}, Case{"5223:0.5", true}, Case{"5223", false}, Case{":5", false},
                         Case{"5223:-1", false}, Case{"x:5", false}, Case{"5223:", false}})
        EXPECT_EQ(UnlockDesk::ParseLater(c.text).has_value(), c.ok) << c.text;
    std::string error;
    const auto ids = UnlockDesk::LoadTableIds(UnlockDesk::FixtureTablePath(), error);
    ASSERT_TRUE(ids) << error;
    EXPECT_NE(std::find(ids->begin(), ids->end(), 5223), ids->end());
    // A table that cannot be read gives no value, which is not the same as an empty list of ids.
    EXPECT_FALSE(UnlockDesk::LoadTableIds("/nonexistent/OpenSystem.xml", error));
}

class UnlockWire : public UnlocksTest {
protected:
    void SetUp() override {
        UnlocksTest::SetUp();
        Make(
            [](login_test::ScreensFacade& f) { f.RegisterMediator(std::make_unique<SystemOpenMediator>()); });
        // The decoders are registered before the connection is made, so whatever the realm sends
        // first can already be turned into the proxy's state.
        Message::SystemOpenMessage::RegisterDecoders(CommandManager::Instance());
        Message::QOVActivityMessage::RegisterDecoders(CommandManager::Instance());
        std::string error;
        ASSERT_TRUE(server.Start(error, "127.0.0.1")) << error;
        desk.AttachTo(server);
        bool connected = false;
        NetMgr::Instance().Connect("127.0.0.1", server.Port(), [&connected](bool ok) { connected = ok; });
        ASSERT_TRUE(FramesUntil([&] { return connected; }));
    }
    void TearDown() override {
        // The client drops its connection while the fixture still stands, and the server stops
        // last. SetUp may have failed before there was a NetMgr, hence the test.
        if (NetMgr* net = NetMgr::Existing()) net->abort();
        UnlocksTest::TearDown();
        server.Stop();
    }
    bool Sent(const Bytes& frame) const {
        // Searches the raw stream with its length prefixes, so a match proves the framing as well
        // as the payload.
        const Bytes stream = server.ReceivedStream();
        return std::search(stream.begin(), stream.end(), frame.begin(), frame.end()) != stream.end();
    }
    bool ReceivedCount(std::int32_t command, std::size_t count) {
        // Runs the client's frames while it waits. It asks for at least the count, so it cannot
        // show that nothing extra was sent.
        return FramesUntil([&] { return server.ReceivedWithId(command).size() >= count; });
    }

    realm::GameServer server;
    UnlockDesk desk{{5209, 5223}, {}, {}};
};

TEST_F(UnlockWire, RequestsGoOutAsOneInt32AndAClosedSystemIsNeverAsked) {
    proxy->saveSystemOpenState(5318);
    ASSERT_TRUE(ReceivedCount(UnlockDesk::kOpenRequest, 1))
        << server.Received().size() << " " << server.ReceivedStream().size();
    // The length 6 is two bytes of command and four of id, with the id's low byte first: C6 14 00
    // 00 is 5318.
    EXPECT_TRUE(Sent({0x00, 0x00, 0x00, 0x06, 0x15, 0x50, 0xC6, 0x14, 0x00, 0x00}));
    // The realm grants it, and the client hears the system open.
    ASSERT_TRUE(FramesUntil([&] { return proxy->isSystemOpen(5318); }));

    CloseList({5209});
    // Sends nothing, as 5209 is closed. The call by type below sends nothing either, since the
    // level is not reached; at level 20 the same call asks for 5216 and still leaves out 5209.
    proxy->saveSystemOpenState(5209);
    proxy->saveSystemOpenStateByType(SystemOpenTriggerType::GET_HORSE, 0);  // 5209 and 5216 at level 20
    Level(20);
    proxy->saveSystemOpenStateByType(SystemOpenTriggerType::GET_HORSE, 0);
    proxy->saveSystemOpenStateByType(SystemOpenTriggerType::LV_UP, 0);  // sends nothing
    ASSERT_TRUE(ReceivedCount(UnlockDesk::kOpenRequest, 2));
    proxy->Reset();
    // Reset forgot the closed list, so the same call that was silent before now sends the third
    // request.
    proxy->saveSystemOpenState(5209);
    ASSERT_TRUE(ReceivedCount(UnlockDesk::kOpenRequest, 3));
    // The desk writes a request down on the server's thread after the server has it.
    ASSERT_TRUE(FramesUntil([&] { return desk.OpenRequests().size() >= 3; }));
    // The exact list is what proves the silent calls: a request sent by one of them would stand
    // between these three.
    EXPECT_EQ(desk.OpenRequests(), (std::vector<std::int32_t>{5318, 5216, 5209}));
}

TEST_F(UnlockWire, TakingRewardThreeSendsItsIdAndTheAnswerUpdatesTheState) {
    // Level 45 is above all three opening levels, so with 1 and 2 taken reward 3 is the one left
    // to take.
    Level(45);
    proxy->lvRewardState = LvRewardState::IN_TAKE;
    proxy->updateUnTakenSystem("1,2");
    Say(NotificationConstant::SYSTEM_OPEN_UI_OPEN);
    SystemOpenMediator* window = facade->RetrieveMediator<SystemOpenMediator>(SystemOpenMediator::NAME);
    ASSERT_TRUE(FramesUntil([&] { return window->View() != nullptr; }));
    // Sends the id of the reward on show; the state changes when the realm's answer arrives.
    window->Take();
    ASSERT_TRUE(ReceivedCount(UnlockDesk::kTakeReward, 1));
    EXPECT_TRUE(Sent({0x00, 0x00, 0x00, 0x06, 0x32, 0x43, 0x03, 0x00, 0x00, 0x00}));
    // The realm's answer lists only what it saw taken: one id of three, still taking.
    ASSERT_TRUE(FramesUntil([&] { return proxy->History() == "3"; }));
    // The answer replaces the history and is not merged with the "1,2" set above, so two rewards
    // count as untaken again and the state is not ALL_TAKE.
    EXPECT_EQ(proxy->lvRewardState, LvRewardState::IN_TAKE);
}

}  // namespace
