#include "core/net/SocketController.h"

#include <gtest/gtest.h>

#include <future>
#include <string>
#include <vector>

#include "NetRoad.h"
#include "base/log/DebugUtil.h"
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
