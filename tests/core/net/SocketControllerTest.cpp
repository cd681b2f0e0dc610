#include "core/net/SocketController.h"

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "NetRoad.h"
#include "base/log/DebugUtil.h"
#include "core/net/ProtocolIn.h"
#include "core/wire/ByteArray.h"
#include "host/log/UserLines.h"
#include "host/net/StalledListener.h"
#include "host/net/TcpListener.h"
#include "host/net/TcpSocket.h"

namespace {

TEST(SocketController, ASendThatStopsPartWayClosesTheConnection) {
    // A peer that never reads: the kernel's buffers fill and the send stops part-way.
    host::TcpListener listener;
    std::string error;
    ASSERT_TRUE(listener.Listen("127.0.0.1", 0, error)) << error;
    std::vector<std::string> lines;
    SocketController::Hooks hooks;
    hooks.debugError = [&lines](const std::string& line) { lines.push_back(line); };
    SocketController connection(std::move(hooks));
    ASSERT_NE(connection.OpenSocket("127.0.0.1", listener.Port(), connection.Generation()), nullptr);
    ASSERT_TRUE(connection.IsConnected());
    const std::vector<std::uint8_t> frame(64 * 1024 * 1024, 0x5A);
    EXPECT_EQ(connection.sendData(frame, 200), -1);
    EXPECT_FALSE(connection.IsConnected()) << "the stream is out of step";
    EXPECT_EQ(connection.currErrorStat(), SocketController::ERROR_EXCEPTION);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "----------SocketController.sendMsg:timed out");
    // Nothing more goes out, and nothing fails loudly.
    EXPECT_EQ(connection.sendData(frame, 200), -3);
}

// A loopback peer that accepts one connection and then resets it (SO_LINGER 0): the client's next
// send fails before any byte of it goes out.
struct ResettingPeer {
    int listener = -1;
    std::uint16_t port = 0;

    ResettingPeer() {
        listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in in{};
        in.sin_family = AF_INET;
        in.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(listener, reinterpret_cast<sockaddr*>(&in), sizeof in);
        listen(listener, 1);
        socklen_t length = sizeof in;
        getsockname(listener, reinterpret_cast<sockaddr*>(&in), &length);
        port = ntohs(in.sin_port);
    }
    ~ResettingPeer() { close(listener); }
    ResettingPeer(const ResettingPeer&) = delete;
    ResettingPeer& operator=(const ResettingPeer&) = delete;

    void AcceptAndReset() const {
        const int peer = accept(listener, nullptr, nullptr);
        ASSERT_GE(peer, 0);
        const linger reset{1, 0};
        setsockopt(peer, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
        close(peer);
    }
};

TEST(SocketController, ASendRefusedBeforeAnyByteWentOutLosesTheRequestAndLeavesTheConnection) {
    ResettingPeer peer;
    std::vector<std::string> errors;
    int closes = 0;
    std::vector<std::string> said;
    const host::UserLines::Sink before =
        host::UserLines::SetSink([&said](const std::string& line) { said.push_back(line); });
    SocketController::Hooks hooks;
    hooks.debugError = [&errors](const std::string& line) { errors.push_back(line); };
    hooks.closed = [&closes] { ++closes; };
    SocketController connection(std::move(hooks));
    ASSERT_NE(connection.OpenSocket("127.0.0.1", peer.port, connection.Generation()), nullptr);
    peer.AcceptAndReset();
    const std::uint64_t generation = connection.Generation();

    // Heartbeats until one is refused: each goes out whole or not at all.
    ByteArray heartbeat(ProtocolIn::CMD_MAP_HEARTBEAT_EX);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (errors.empty() && std::chrono::steady_clock::now() < deadline) {
        connection.sendRequest(heartbeat);
        if (errors.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    host::UserLines::SetSink(before);
    ASSERT_EQ(errors.size(), 1u) << "no send was refused";
    EXPECT_EQ(errors[0].rfind("----------SocketController.sendMsg:send: ", 0), 0u) << errors[0];
    EXPECT_EQ(connection.currErrorStat(), SocketController::ERROR_EXCEPTION);
    // Not closed: no close was recorded, nothing told the user, and the socket is still held.
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(connection.Generation(), generation);
    EXPECT_TRUE(said.empty()) << said.front();
    EXPECT_EQ(connection.PendingBytes(), 0u) << "the refused request is lost, not queued";
    // The connection watch then finds it down.
    EXPECT_TRUE(connection.CheckConnectState());
    connection.sendRequest(heartbeat);
    EXPECT_EQ(errors.size(), 1u) << "a socket known down is not sent to";
}

TEST(SocketController, RefusesABadPortAndAnEmptyFrame) {
    std::vector<std::string> lines;
    SocketController::Hooks hooks;
    hooks.debugInfo = [&lines](const std::string& line) { lines.push_back(line); };
    hooks.debugError = [&lines](const std::string& line) { lines.push_back(line); };
    SocketController connection(std::move(hooks));
    EXPECT_FALSE(connection.connectServer("127.0.0.1", 70000));
    EXPECT_EQ(connection.sendData({}, 200), -3);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "addExceptionMsg() 添加异常消息 msg: 服务器连接失败，请检查您的网络",
                         "----------SocketController.sendMsg:参数buffer为null ,或者长度为 0"}));
}

// The reconnect tries every few seconds while the server is away: each failure is told once
// while it stays the same, again when it changes, and anew after a connection was made.
TEST(SocketController, AConnectFailureIsToldOnceWhileItStaysTheSame) {
    std::vector<std::string> said;
    const host::UserLines::Sink before =
        host::UserLines::SetSink([&said](const std::string& line) { said.push_back(line); });
    SocketController connection(SocketController::Hooks{});
    for (int attempt = 0; attempt < 5; ++attempt) EXPECT_FALSE(connection.connectServer("127.0.0.1", 70000));
    EXPECT_EQ(said, std::vector<std::string>{"cannot connect to 127.0.0.1: bad port 70000"});
    EXPECT_FALSE(connection.connectServer("127.0.0.1", 70001));
    EXPECT_FALSE(connection.connectServer("127.0.0.1", 70000));
    EXPECT_EQ(said.size(), 3u) << "each change is told";
    realm::GameServer server;
    std::string error;
    ASSERT_TRUE(server.Start(error)) << error;
    EXPECT_TRUE(connection.connectServer("127.0.0.1", server.Port()));
    connection.closeSocketConnect();
    EXPECT_FALSE(connection.connectServer("127.0.0.1", 70000));
    EXPECT_EQ(said.size(), 4u) << "told anew after a connection was made";
    host::UserLines::SetSink(before);
}

class ConnectAttempts : public NetRoad {};

TEST_F(ConnectAttempts, AConnectWhileOneHangsAbandonsItAndAnAbortWakesTheWaitingConnect) {
    test::StalledListener stalled;
    StartServer();
    DebugUtil::isDebug = true;
    bool reported = false;
    NetMgr& net = NetMgr::Instance();
    net.Connect("127.0.0.1", stalled.port, [&reported](bool ok) { reported = ok; });
    ASSERT_TRUE(net.IsConnecting());
    // The stored address now names the realm: a new attempt goes there at once, the hanging one is
    // given up.
    net.nGameServerPort = server.Port();
    net.Connect();
    EXPECT_TRUE(Logged("--------放弃进行中的连接，重新连接"));
    ASSERT_TRUE(FramesUntil([&] { return reported; })) << "the new attempt was not made";
    ASSERT_TRUE(server.WaitForConnections(1, kPatience));

    // A connect left hanging: abort joins its socket thread, which must not sit out the connect's
    // own time-out.
    net.nGameServerPort = stalled.port;
    net.Connect();
    ASSERT_TRUE(net.IsConnecting());
    auto aborted = std::async(std::launch::async, [] { NetMgr::Instance().abort(); });
    EXPECT_EQ(aborted.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    aborted.wait();
    EXPECT_FALSE(NetMgr::Instance().HasConnection());
    DebugUtil::isDebug = false;
}

}  // namespace
