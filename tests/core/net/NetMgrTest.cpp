/*
 * Runs the process-wide NetMgr against a real game server on the loopback address and checks both
 * the bytes the server receives and what the client does with the bytes sent to it. The fixture
 * starts the server and registers two decoders that record into seen; a test then connects by
 * itself. Client-side effects show while frames are run, so tests wait for them with FramesUntil
 * or a frame loop. Effects on the server are awaited through the server's own wait calls.
 */
#include "core/net/NetMgr.h"

#include <mutex>
#include <stdexcept>

#include "NetRoad.h"
#include "base/log/DebugUtil.h"
#include "core/net/ProtocolIn.h"
#include "core/net/SocketController.h"
#include "core/wire/ByteArray.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/net/StalledListener.h"

namespace net_mgr_test {
namespace {

using realm::Bytes;

struct Seen {
    std::int32_t value;
    long long frame;
};
std::vector<Seen> seen;

long long FrameCount() { return host::Engine::Require().Time().frameCount; }

// 5000: one int.
void ReadsAnInt(ByteArray& msg) { seen.push_back({msg.ReadInt(), FrameCount()}); }
// 5002: aborts the connection from inside the dispatch.
void Aborts(ByteArray&) {
    // Recorded before the abort, so the test can tell that this decoder ran.
    seen.push_back({-2, FrameCount()});
    // The abort arrives while the dispatch that called this decoder is still running, so the
    // connection can be dropped only after that dispatch has ended.
    NetMgr::Instance().abort();
}

class NetMgrRoad : public NetRoad {
protected:
    void SetUp() override {
        NetRoad::SetUp();
        seen.clear();
        CommandManager::Instance().Register(Opcode(5000), &ReadsAnInt);
        CommandManager::Instance().Register(Opcode(5002), &Aborts);
        // Starts only the server. Connecting is left to each test, since some need no connection
        // or choose their own address.
        StartServer();
    }
};

TEST_F(NetMgrRoad, RequestsGoOutAsLengthPrefixedFrames) {
    Connect();
    NetMgr::Instance().SendRequest(5000, {-1});
    // A list is written as its elements alone, without a count: 2 bytes of id and two 4-byte ints
    // give the length 0x0A.
    NetMgr::Instance().SendRequest(5000, {RequestList{1, 2}});
    // Sending returns before the server has the bytes, so the test waits for both frames before it
    // compares the stream.
    ASSERT_TRUE(server.WaitUntil([](const auto& received) { return received.size() >= 2; }, kPatience));
    EXPECT_EQ(server.ReceivedStream(),
              (Bytes{0x00, 0x00, 0x00, 0x06, 0x88, 0x13, 0xFF, 0xFF, 0xFF, 0xFF,  //
                     0x00, 0x00, 0x00, 0x0A, 0x88, 0x13, 0x01, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00}));
}

TEST_F(NetMgrRoad, ValuesAreWrittenByTheirExactType) {
    ByteArray msg(7);
    // After the id 7 come 8 bytes for -2, 2 for 3, 1 for 4, the text as a 2-byte length and its
    // bytes, 4 for the float and 8 for the double, all little-endian: 29 bytes in total.
    NetMgr::GenByteArray(msg, {std::int64_t{-2}, std::int16_t{3}, std::uint8_t{4}, "ab", 1.5f, 0.5});
    EXPECT_EQ(msg.ToArray(),
              (Bytes{0x07, 0x00, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x03, 0x00, 0x04, 0x02, 0x00,
                     0x61, 0x62, 0x00, 0x00, 0xC0, 0x3F, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xE0, 0x3F}));
    // A bool, an unsigned 32-bit int and an empty value have no wire form. Each must throw and not
    // be written as some neighbouring type.
    for (const RequestValue& unsupported :
         {RequestValue(true), RequestValue(std::uint32_t{1}), RequestValue()}) {
        ByteArray other(7);
        try {
            NetMgr::GenByteArray(other, {unsupported});
            ADD_FAILURE() << "no error";
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), "需要扩展");
        }
    }
}

// A typed text longer than an int16 count can announce (here one byte past 32767, in a list and in
// a written request) is no reason to fail the frame: the request is dropped with a logged error
// naming it, and the next one goes out.
TEST_F(NetMgrRoad, ARequestWhoseTextTheWireCannotCarryIsDroppedWithALoggedError) {
    Connect();
    std::vector<std::string> errors;
    const int subscription =
        host::Log::Subscribe([&errors](const std::string& message, const std::string&, host::LogType type) {
            if (type == host::LogType::Error) errors.push_back(message);
        });
    const std::string tooLong(ByteArray::kMaxStringBytes + 1, 'a');
    // The int in front of the text is valid, yet none of the request may reach the server. The
    // error is handled inside the call, for SendRequest and SendWritten alike.
    EXPECT_NO_THROW(NetMgr::Instance().SendRequest(5000, {1, tooLong}));
    EXPECT_NO_THROW(
        NetMgr::Instance().SendWritten(5001, [&](ByteArray& out) { out.WriteInt(2).WriteString(tooLong); }));
    NetMgr::Instance().SendWritten(5000, [](ByteArray& out) { out.WriteInt(3).WriteString("ok"); });
    ASSERT_TRUE(server.WaitForReceived(1, kPatience));
    host::Log::Unsubscribe(subscription);
    // Received gives payloads without the length prefix. The only one is the third request: id
    // 5000, the int 3, the text length 2 and "ok".
    EXPECT_EQ(server.Received(),
              (std::vector<Bytes>{{0x88, 0x13, 0x03, 0x00, 0x00, 0x00, 0x02, 0x00, 0x6F, 0x6B}}));
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0],
              "request 5000 not sent: text of 32768 UTF-8 bytes exceeds the 32767 a message text can hold");
    EXPECT_EQ(errors[1].rfind("request 5001 not sent: ", 0), 0u) << errors[1];
}

TEST_F(NetMgrRoad, AnUnsupportedValueFailsBeforeAnythingIsSent) {
    Connect();
    // Unlike a text that is too long, an unsupported type is thrown to the caller. The valid 1 in
    // front of it is not sent either, so the first payload the server sees is the next request.
    EXPECT_THROW(NetMgr::Instance().SendRequest(5000, {1, true}), std::invalid_argument);
    NetMgr::Instance().SendRequest(5000, {3});
    ASSERT_TRUE(server.WaitForReceived(1, kPatience));
    EXPECT_EQ(server.Received().front(), (Bytes{0x88, 0x13, 0x03, 0x00, 0x00, 0x00}));
}

TEST_F(NetMgrRoad, AFrameArrivingInPiecesIsDispatchedOnce) {
    Connect();
    // The cuts fall inside the length, before and after the id, and inside the int, whose bytes 2A
    // 00 00 00 are 42.
    const std::vector<Bytes> pieces = {{0x00, 0x00}, {0x00, 0x06}, {0x88, 0x13}, {0x2A, 0x00, 0x00}, {0x00}};
    for (const Bytes& piece : pieces) {
        ASSERT_TRUE(server.SendRaw(piece));
        // The pause keeps the pieces from running together on the way, and the frame after it
        // gives the client a chance to dispatch an unfinished message too early.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        Frame();
    }
    ASSERT_TRUE(FramesUntil([] { return !seen.empty(); }));
    // A second message arrives correctly only if the reader used up exactly the bytes of the
    // first.
    server.Send(realm::Payload(5000, {0x07, 0x00, 0x00, 0x00}));
    ASSERT_TRUE(FramesUntil([] { return seen.size() >= 2; }));
    // The wait accepts two or more, so this is what catches a message dispatched twice.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].value, 42);
    EXPECT_EQ(seen[1].value, 7);
}

TEST_F(NetMgrRoad, AFailingDecoderIsLoggedAndTheNextMessageIsDispatchedInTheSameFrame) {
    Connect();
    // A truncated 5000, an empty frame, a one-byte payload, then a good 5000, all in one write.
    const Bytes burst =
        realm::Concat({realm::Frame({0x88, 0x13, 0x01}), realm::Frame({}), realm::Frame({0x88}),
                       realm::Frame(realm::Payload(5000, realm::Int32LE(9)))});
    ASSERT_TRUE(server.SendRaw(burst));
    ASSERT_TRUE(server.WaitForReceived(0, kPatience));
    ASSERT_TRUE(FramesUntil([] { return !seen.empty(); }));
    Frame();  // delivers the log lines written during the last frame
    // The truncated message fails in ReadInt before anything is recorded, and the two short
    // payloads reach no decoder.
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].value, 9);
    EXPECT_TRUE(Logged("协议id：5000 解析异常"));
    EXPECT_TRUE(Logged("Unable to read beyond the end of the stream."));
    EXPECT_TRUE(Logged("丢弃无协议id的消息 长度:0"));
    EXPECT_TRUE(Logged("丢弃无协议id的消息 长度:1"));
}

TEST_F(NetMgrRoad, TheHeartbeatIsTheRoleLoginOneOnlyAfterRoleLogin) {
    Connect();
    // Moving time on by one interval sends one heartbeat, a frame with nothing but its two-byte
    // id.
    Advance(NetMgr::kHeartbeatInterval);
    ASSERT_TRUE(server.WaitForReceived(1, kPatience));
    NetMgr::Instance().isHeartBeatRoleLogin = true;
    Advance(NetMgr::kHeartbeatInterval);
    ASSERT_TRUE(server.WaitForReceived(2, kPatience));
    // The ids are little-endian: 0x471D goes out before the flag is set and 0x471A after it.
    EXPECT_EQ(server.ReceivedStream(),
              (Bytes{0x00, 0x00, 0x00, 0x02, 0x1D, 0x47, 0x00, 0x00, 0x00, 0x02, 0x1A, 0x47}));
}

TEST_F(NetMgrRoad, TheFifthUnansweredHeartbeatClosesTheConnection) {
    Connect();
    for (int i = 1; i <= 4; ++i) {
        Advance(NetMgr::kHeartbeatInterval);
        // Waiting for each heartbeat at the server shows that it was really sent before time moves
        // on again.
        ASSERT_TRUE(server.WaitForReceived(static_cast<std::size_t>(i), kPatience));
        EXPECT_TRUE(NetMgr::Instance().IsConnected()) << i;
    }
    Advance(NetMgr::kHeartbeatInterval);
    EXPECT_FALSE(NetMgr::Instance().IsConnected());
    EXPECT_TRUE(server.WaitForNoClient(kPatience));
    // Five heartbeats arrive, so the fifth is still sent although the connection closes with it.
    EXPECT_EQ(server.ReceivedWithId(ProtocolIn::CMD_MAP_HEARTBEAT_EX).size(), 5u);
    EXPECT_GT(NetMgr::Instance().disconnectedTime.load(), 0);
}

TEST_F(NetMgrRoad, BrokenLengthPrefixesCloseTheConnection) {
    DebugUtil::isDebug = true;
    // The first prefix is negative as a signed 32-bit value; the second is 16777217, one above the
    // largest payload allowed.
    for (const Bytes& prefix : {Bytes{0x80, 0x00, 0x00, 0x00}, Bytes{0x01, 0x00, 0x00, 0x01}}) {
        logs.clear();
        Connect();
        const int connections = server.Connections();
        // The 16 bytes behind the prefix could be taken for a payload by a reader that went on, so
        // seen must stay empty.
        ASSERT_TRUE(server.SendRaw(realm::Concat({prefix, Bytes(16, 0xAB)})));
        ASSERT_TRUE(FramesUntil([] { return !NetMgr::Instance().IsConnected(); }));
        EXPECT_TRUE(server.WaitForNoClient(kPatience));
        EXPECT_TRUE(seen.empty());
        // One more frame delivers the log lines written during the last one.
        Frame();
        EXPECT_TRUE(Logged("addExceptionMsg() 添加异常消息 msg: 网络连接异常，请检查您的网络！"));
        NetMgr::Instance().abort();
        // The count taken after connecting has not grown: a broken prefix closes the connection
        // and does not start a new one by itself.
        EXPECT_EQ(server.Connections(), connections);
    }
    DebugUtil::isDebug = false;
}

TEST_F(NetMgrRoad, AbortFromInsideADecoderFinishesAfterTheDispatch) {
    Connect();
    // Both messages go out in one write, so the second can already be waiting when the first one
    // aborts.
    const Bytes burst = realm::Concat(
        {realm::Frame(realm::Payload(5002)), realm::Frame(realm::Payload(5000, realm::Int32LE(1)))});
    ASSERT_TRUE(server.SendRaw(burst));
    ASSERT_TRUE(FramesUntil([] { return !seen.empty(); }));
    EXPECT_FALSE(NetMgr::Instance().HasConnection()) << "dropped once the dispatch ended";
    ASSERT_EQ(seen.size(), 1u) << "nothing of the aborted connection is dispatched after the abort";
    EXPECT_TRUE(server.WaitForNoClient(kPatience));
    // Requests are dropped without a connection; the next connect starts afresh.
    NetMgr::Instance().SendRequest(5000, {1});
    Connect();
    EXPECT_TRUE(NetMgr::Instance().IsConnected());
}

TEST_F(NetMgrRoad, TheServerClosingEndsTheReaderAndLeavesTheConnectionClosed) {
    Connect();
    server.DropClient();
    // Waits for the error state that the end of the stream leaves behind. The controller can still
    // be asked for it, because a close by the server does not drop the connection object as an
    // abort does.
    ASSERT_TRUE(FramesUntil([] {
        return NetMgr::Instance().GetSocketController()->currErrorStat() == SocketController::ERROR_EXCEPTION;
    }));
    EXPECT_FALSE(NetMgr::Instance().IsConnected());
    // A new connect over the same connection object works: the reader of the old one has ended.
    NetMgr::Instance().Connect();
    // The server counts connections since its start, so the second connect makes 2 although the
    // first has gone.
    ASSERT_TRUE(server.WaitForConnections(2, kPatience));
    ASSERT_TRUE(FramesUntil([] { return NetMgr::Instance().IsConnected(); }));
    server.Send(realm::Payload(5000, realm::Int32LE(5)));
    ASSERT_TRUE(FramesUntil([] { return !seen.empty(); }));
    EXPECT_EQ(seen[0].value, 5);
}

// A run's end asks whether the server went away: a connection that was up and is down is a loss
// until the client closes it itself or connects anew; a close the client chose is none.
TEST_F(NetMgrRoad, AConnectionTheServerClosedIsALossUntilTheClientClosesIt) {
    Connect();
    EXPECT_FALSE(NetMgr::Instance().LostServer());
    server.DropClient();
    ASSERT_TRUE(FramesUntil([] { return !NetMgr::Instance().IsConnected(); }));
    EXPECT_TRUE(NetMgr::Instance().LostServer());
    NetMgr::Instance().Connect();  // an attempt of the reconnect
    ASSERT_TRUE(FramesUntil([] { return NetMgr::Instance().IsConnected(); }));
    // Being connected again ends the loss without the client having closed anything.
    EXPECT_FALSE(NetMgr::Instance().LostServer()) << "back";
    NetMgr::Instance().abort();
    EXPECT_FALSE(NetMgr::Instance().LostServer()) << "the client's own close";
}

TEST_F(NetMgrRoad, AFailedConnectReportsNothing) {
    // The port is read before the server stops, which leaves an address where nothing listens any
    // more.
    const std::uint16_t port = server.Port();
    server.Stop();
    bool reported = false;
    NetMgr::Instance().Connect("127.0.0.1", port, [&reported](bool) { reported = true; });
    // A callback that must not come cannot be waited for, so the loop gives it 50 frames and at
    // least 100 ms to show up.
    for (int i = 0; i < 50; ++i) {
        Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_FALSE(reported);
    EXPECT_FALSE(NetMgr::Instance().IsConnected());
    EXPECT_FALSE(NetMgr::Instance().LostServer()) << "never up, so never lost";
    EXPECT_TRUE(Logged("----------socket connectServer"));
    EXPECT_TRUE(Logged("----------ipv4 ipAddress:127.0.0.1"));
}

TEST_F(NetMgrRoad, ConnectsOverIPv6WhenTheHostHasOnlyAnIPv6Address) {
    realm::GameServer v6;
    std::string error;
    // A machine without an IPv6 loopback skips the test, since the server cannot listen there.
    if (!v6.Start(error, "::1")) GTEST_SKIP() << "no IPv6 loopback: " << error;
    bool reported = false;
    // The flag takes the reported result, so the wait below ends only on a success.
    NetMgr::Instance().Connect("::1", v6.Port(), [&reported](bool ok) { reported = ok; });
    ASSERT_TRUE(FramesUntil([&] { return reported; }));
    NetMgr::Instance().SendRequest(5000, {-1});
    ASSERT_TRUE(v6.WaitForReceived(1, kPatience));
    EXPECT_EQ(v6.ReceivedStream(), (Bytes{0x00, 0x00, 0x00, 0x06, 0x88, 0x13, 0xFF, 0xFF, 0xFF, 0xFF}));
    // Closes the client's side while the local server still exists; it is destroyed when the test
    // returns.
    NetMgr::Instance().abort();
}

TEST_F(NetMgrRoad, NothingHappensWithoutAConnection) {
    NetMgr::Instance().SendRequest(5000, {1});
    // The interval passes without a connection, and neither the request before it nor a heartbeat
    // may open one, so the server still counts 0.
    Advance(NetMgr::kHeartbeatInterval);
    EXPECT_FALSE(NetMgr::Instance().HasConnection());
    EXPECT_EQ(server.Connections(), 0);
}

}  // namespace
}  // namespace net_mgr_test

namespace net_mgr_test {
namespace {

TEST_F(NetMgrRoad, ARequestTheServerDoesNotTakeNeverHoldsTheMainThreadAndClosesTheConnection) {
    std::vector<std::string> lines;
    std::mutex linesMutex;
    host::UserLines::SetSink([&](const std::string& line) {
        std::lock_guard lock(linesMutex);
        lines.push_back(line);
    });
    Connect();
    // Once the server stops reading, its receive buffer and then the client's send buffer fill up,
    // and the client's socket takes no more.
    server.ReadFromClient(false);
    SocketController& connection = *NetMgr::Instance().GetSocketController();
    // Long enough for the sends and the dispatch below to happen well inside it on a loaded machine
    // (sanitizers and a busy build copy 32 MiB slowly), short enough to wait for the close.
    connection.SetWriteWait(std::chrono::seconds(20));
    // Far more than the loopback holds once the server stops reading: the capped receive buffer
    // and at most a few MiB of the client's own send buffer.
    const std::vector<std::uint8_t> block(1 << 20, 0x5A);
    // 32 requests of 1 MiB each, 32 MiB in all.
    for (int i = 0; i < 32; ++i) {
        ByteArray request(5000);
        request.WriteBytes(block);
        NetMgr::Instance().SendRequest(request);
    }
    // What the socket could not take waits for the writer; the calls came back at once.
    EXPECT_GT(connection.PendingBytes(), 0u);
    // Unsent bytes alone are no reason to close; the write wait has to run out first.
    EXPECT_TRUE(NetMgr::Instance().IsConnected());
    // Meanwhile the frame loop goes on: a message from the server is dispatched.
    ASSERT_TRUE(server.Send(realm::Payload(5000, realm::Int32LE(11))));
    // The two directions of the connection are independent: a server that does not read can still
    // send, and the client must dispatch what it gets.
    ASSERT_TRUE(FramesUntil([] { return !seen.empty(); }));
    EXPECT_EQ(seen[0].value, 11);
    // The stalled request cannot complete: the connection closes, and the user is told why.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // The close is due once the write wait of 20 seconds has run out, so the loop allows 60.
    // Running frames meanwhile keeps the client's main loop going.
    while (NetMgr::Instance().IsConnected() && std::chrono::steady_clock::now() < deadline) {
        Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_FALSE(NetMgr::Instance().IsConnected());
    // Closing throws away what was still waiting to be written.
    EXPECT_EQ(connection.PendingBytes(), 0u);
    host::UserLines::ResetForTests();
    ASSERT_FALSE(lines.empty());
    // Only the start of the line is compared: the address, the port and the timeout as the reason.
    // Whatever follows that is left open.
    EXPECT_EQ(lines.back().rfind("connection to 127.0.0.1:" + std::to_string(server.Port()) +
                                     " closed: a request could not be sent: timed out",
                                 0),
              0u)
        << lines.back();
    server.ReadFromClient(true);
}

TEST_F(NetMgrRoad, ANewerConnectAbandonsAPendingAttemptAndTriesItsOwnServer) {
    test::StalledListener stalled;
    bool stalledReported = false;
    bool reported = false;
    // No frame runs between the two calls, so the first attempt is still pending when the second
    // replaces it.
    NetMgr::Instance().Connect("127.0.0.1", stalled.port, [&](bool) { stalledReported = true; });
    NetMgr::Instance().Connect("127.0.0.1", server.Port(), [&](bool ok) { reported = ok; });
    ASSERT_TRUE(FramesUntil([&] { return reported; })) << "the newer address was never tried";
    // The first callback ignores its argument and sets the flag on any call, so this also rules
    // out a report of failure.
    EXPECT_FALSE(stalledReported);
    ASSERT_TRUE(server.WaitForConnections(1, kPatience));
    NetMgr::Instance().SendRequest(5000, {7});
    EXPECT_TRUE(server.WaitForReceived(1, kPatience));
}

TEST_F(NetMgrRoad, TheNewerCallbackHearsOnlyOfItsOwnServer) {
    // The first address is a working server here, so its attempt could succeed. Such a success
    // must not be reported as that of the second.
    realm::GameServer first;
    std::string error;
    ASSERT_TRUE(first.Start(error)) << error;
    bool firstReported = false;
    bool reported = false;
    NetMgr::Instance().Connect("127.0.0.1", first.Port(), [&](bool) { firstReported = true; });
    NetMgr::Instance().Connect("127.0.0.1", server.Port(), [&](bool ok) { reported = ok; });
    ASSERT_TRUE(FramesUntil([&] { return reported; }));
    EXPECT_FALSE(firstReported);
    NetMgr::Instance().SendRequest(5000, {7});
    ASSERT_TRUE(server.WaitForReceived(1, kPatience)) << "the request went to the first server";
    // The whole stream at the second server is this one request: length 6, id 5000 and the int 7.
    EXPECT_EQ(server.ReceivedStream(), (Bytes{0x00, 0x00, 0x00, 0x06, 0x88, 0x13, 0x07, 0x00, 0x00, 0x00}));
    // A connection may have been opened to the first server, but no request may have been written
    // to it.
    EXPECT_TRUE(first.ReceivedStream().empty());
    first.Stop();
}

}  // namespace
}  // namespace net_mgr_test
