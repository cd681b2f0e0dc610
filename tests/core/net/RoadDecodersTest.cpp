/*
 * Runs the user, role and scene decoders against the realm server over a real connection, and
 * checks what its replies do to the clock, the ping, the heartbeat and the log. The fixture
 * registers the decoders, starts the server and connects before each test body. The manual clock
 * makes heartbeats due, while replies are awaited by stepping frames with the clock still, so
 * timings come out exact.
 */
#include <gtest/gtest.h>

#include "NetRoad.h"
#include "base/log/DebugUtil.h"
#include "core/clock/GameApp.h"
#include "core/errors/ServerMessage.h"
#include "core/net/ProtocolIn.h"
#include "login/flow/UserMessage.h"
#include "role/RoleMessage.h"
#include "world/messages/SceneMessage.h"

namespace {

using realm::Bytes;

class RoadDecoders : public NetRoad {
protected:
    void SetUp() override {
        // The base set-up comes first because it resets the command manager, which would drop
        // decoders registered earlier.
        NetRoad::SetUp();
        GameApp::ResetForTests();
        DebugUtil::isDebug = true;
        const CommandManager::Registration decoders[] = {&Message::UserMessage::RegisterDecoders,
                                                         &Message::RoleMessage::RegisterDecoders,
                                                         &Message::SceneMessage::RegisterDecoders};
        CommandManager::Instance().init(decoders);
        StartServer();
        Connect();
    }
    void TearDown() override {
        NetRoad::TearDown();
        DebugUtil::isDebug = false;
        GameApp::ResetForTests();
    }

    // Sends heartbeats until the server has seen `count` of them.
    void Heartbeat(std::size_t count) {
        // Each call moves the clock by one interval only. The count is the total since the server
        // started, not the number of new beats, so callers in a loop pass 1, 2, 3 and so on. Both
        // heartbeat ids count.
        Advance(NetMgr::kHeartbeatInterval);
        ASSERT_TRUE(server.WaitUntil(
            [count](const std::vector<Bytes>& received) {
                std::size_t beats = 0;
                for (const Bytes& payload : received) {
                    const auto id = realm::CommandIdOf(payload);
                    if (id == ProtocolIn::CMD_MAP_HEARTBEAT || id == ProtocolIn::CMD_MAP_HEARTBEAT_EX)
                        ++beats;
                }
                return beats >= count;
            },
            kPatience));
    }
};

TEST_F(RoadDecoders, TheHeartbeatAnswerSetsTheClockAndThePing) {
    server.SetServerTime([] { return std::int64_t{1700000001999}; });
    server.AnswerHeartbeats(true);
    Heartbeat(1);
    EXPECT_EQ(GameApp::pingCount.load(), 1);
    // No frame has run since the heartbeat's own, so the answer cannot have been decoded before
    // the clock moves. The 0.25 s step therefore becomes the ping of 250.
    Advance(0.25);
    ASSERT_TRUE(FramesUntil([] { return GameApp::pingCount.load() == 0; }));
    // The server time ends in 1999 ms and is kept in whole seconds, giving 1000. The difference
    // below is held against the real local clock, hence its wide tolerance of a minute.
    EXPECT_EQ(GameApp::getServerTime(), 1700000001000);
    EXPECT_FLOAT_EQ(GameApp::PING, 250);
    const std::int64_t diff = Message::ServerMessage::serverClientDiff;
    EXPECT_NEAR(static_cast<double>(diff),
                static_cast<double>(1700000001999 - Message::ServerMessage::LocalNowMilliseconds()), 60000.0);
    Frame();
    EXPECT_TRUE(Logged("Ping = 250(ms)"));
}

TEST_F(RoadDecoders, OneAnswerBetweenUnansweredHeartbeatsRestartsTheCount) {
    // Four beats stay unanswered, the late answer sets the count back to 0, and beats five to
    // eight bring it to four again with the connection still up.
    for (std::size_t i = 1; i <= 4; ++i) Heartbeat(i);
    EXPECT_EQ(GameApp::pingCount.load(), 4);
    server.Send(realm::Payload(18202, realm::Int64LE(1000)));  // a late answer
    ASSERT_TRUE(FramesUntil([] { return GameApp::pingCount.load() == 0; }));
    for (std::size_t i = 5; i <= 8; ++i) {
        Heartbeat(i);
        EXPECT_TRUE(NetMgr::Instance().IsConnected()) << i;
    }
    // Heartbeat() would wait for a ninth beat to arrive, but this step is expected to end the
    // connection.
    Advance(NetMgr::kHeartbeatInterval);
    EXPECT_FALSE(NetMgr::Instance().IsConnected()) << "the fifth unanswered one since the answer";
    EXPECT_TRUE(server.WaitForNoClient(kPatience));
}

TEST_F(RoadDecoders, LoginRepliesSwitchTheHeartbeat) {
    struct Case {
        Bytes payload;
        bool roleLoggedIn;
    };
    // The expected flag changes with each case, so a wait cannot pass on the value left by the
    // case before. That is why 1007 appears a second time ahead of 1008.
    const Case cases[] = {
        {realm::Payload(1002, {0x01, 0x07}), true},  // role login accepted, server id 7
        // account login accepted: user 1, no roles, empty token and texts
        {realm::Payload(1006, {0x01, 0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
         false},
        {realm::Payload(1007, {0x01}), true},        // role created
        {realm::Payload(1011, {0x00, 0x00}), false},  // role logged off, no roles listed
        {realm::Payload(1007, {0x01}), true},
        {realm::Payload(1008, {0x03}), false},  // third in the login queue
    };
    for (const Case& c : cases) {
        server.Send(c.payload);
        ASSERT_TRUE(FramesUntil([&] { return NetMgr::Instance().isHeartBeatRoleLogin == c.roleLoggedIn; }))
            << *realm::CommandIdOf(c.payload);
    }
    server.Send(realm::Payload(1002, {0x01, 0x07}));
    ASSERT_TRUE(FramesUntil([] { return NetMgr::Instance().isHeartBeatRoleLogin; }));
    Heartbeat(1);
    // A big-endian length of 2, then id 18202 (0x471A) in little-endian order. The whole stream is
    // compared, so it also shows that nothing was sent during the replies above, when the clock
    // stood still.
    EXPECT_EQ(server.ReceivedStream(), (Bytes{0x00, 0x00, 0x00, 0x02, 0x1A, 0x47}));
}

TEST_F(RoadDecoders, AFailedRoleLoginIsLoggedAndKeepsThePreLoginHeartbeat) {
    server.Send(realm::Payload(1002, {0x02}));
    ASSERT_TRUE(FramesUntil([this] { return Logged("--------登录错误 result:2"); }));
    EXPECT_FALSE(NetMgr::Instance().isHeartBeatRoleLogin);
}

TEST_F(RoadDecoders, ATruncatedHeartbeatAnswerIsLoggedAndTheNextMessageFollowsInTheSameFrame) {
    // Both frames go out in one write. The first has two bytes where the time takes eight, and its
    // failure must not keep the login behind it from being decoded.
    ASSERT_TRUE(server.SendRaw(realm::Concat({realm::Frame(realm::Payload(18202, {0x01, 0x02})),
                                              realm::Frame(realm::Payload(1002, {0x01, 0x07}))})));
    ASSERT_TRUE(FramesUntil([] { return NetMgr::Instance().isHeartBeatRoleLogin; }));
    Frame();
    EXPECT_TRUE(Logged("协议id：18202 解析异常"));
}

}  // namespace
