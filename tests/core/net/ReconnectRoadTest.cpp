#include <gtest/gtest.h>

#include "NetRoad.h"
#include "core/net/ProtocolIn.h"
#include "core/reconnect/ReconnectPolicy.h"
#include "core/wire/ByteArray.h"
#include "host/net/StalledListener.h"

namespace reconnect_road_test {
namespace {

using realm::Bytes;

std::vector<std::string> journal;

void Records(ByteArray& msg) { journal.push_back("decoded " + std::to_string(msg.ReadInt())); }

class ReconnectRoad : public NetRoad {
protected:
    void SetUp() override {
        NetRoad::SetUp();
        journal.clear();
        CommandManager::Instance().Register(Opcode(5000), &Records);
        StartServer();
        NetMgr& net = NetMgr::Instance();
        ReconnectPolicy::Environment environment = net.ReconnectEnvironment();
        environment.isPlayingCG = [] { return false; };
        environment.skipStory = [] {};
        environment.worldSceneLoaded = [] { return true; };
        environment.notify = [](const std::string& name) { journal.push_back(name); };
        environment.showDialog = [](const std::string& text, std::function<void()>) {
            journal.push_back(text);
        };
        environment.hideDialog = [] {};
        environment.showBusy = [](const std::string&) {};
        environment.hideBusy = [] {};
        environment.sendRelogin = [] {
            journal.push_back("relogin");
            NetMgr::Instance().SendRequest(ProtocolIn::CMD_LOGIN, {std::int64_t{0x0102}, "tk"});
        };
        net.SetReconnectPolicy(std::make_unique<ReconnectPolicy>(std::move(environment)));
    }
};

TEST_F(ReconnectRoad, AReconnectSendsTheReLoginBeforeAnyMessageOfTheNewConnectionIsDispatched) {
    Advance(1.0);  // the watch counts from a connect time above 0
    Connect();
    server.DropClient();
    ASSERT_TRUE(FramesUntil([] { return !NetMgr::Instance().IsConnected(); }));
    // The check runs once a second, 2 s after the attempt began; attempts start more than 4 s apart.
    // Each attempt is let finish before the clock moves on, or a slow accept would see the next
    // attempt abandon the connection it had just made.
    for (int i = 0; i < 10 && server.Connections() < 2; ++i) {
        Advance(1.0);
        ASSERT_TRUE(FramesUntil([] { return !NetMgr::Instance().IsConnecting(); }));
    }
    ASSERT_TRUE(server.WaitForConnections(2, kPatience));
    ASSERT_TRUE(server.Send(realm::Payload(5000, realm::Int32LE(3))));
    ASSERT_TRUE(FramesUntil([] { return !journal.empty() && journal.back() == "decoded 3"; }));
    const auto relogin = std::find(journal.begin(), journal.end(), "relogin");
    const auto reset = std::find(journal.begin(), journal.end(), "RESET_PROXYDATA_BY_RECONNECT");
    ASSERT_NE(relogin, journal.end());
    ASSERT_NE(reset, journal.end());
    EXPECT_LT(reset, relogin);
    EXPECT_NE(std::find(journal.begin(), journal.end(), "DISCONNECT"), journal.end());
    ASSERT_TRUE(server.WaitUntil([](const auto& received) { return !received.empty(); }, kPatience));
    EXPECT_EQ(server.ReceivedWithId(ProtocolIn::CMD_LOGIN).front(),
              (Bytes{0xEA, 0x03, 0x02, 0x01, 0, 0, 0, 0, 0, 0, 0x02, 0x00, 0x74, 0x6B}));
    EXPECT_EQ(NetMgr::Instance().disconnectedTime.load(), 0) << "cleared by the successful connect";
}

TEST_F(ReconnectRoad, AFirstConnectIsNoReconnect) {
    Connect();
    server.Send(realm::Payload(5000, realm::Int32LE(1)));
    ASSERT_TRUE(FramesUntil([] { return !journal.empty(); }));
    EXPECT_EQ(journal, std::vector<std::string>{"decoded 1"});
    EXPECT_TRUE(server.ReceivedWithId(ProtocolIn::CMD_LOGIN).empty());
}

TEST_F(ReconnectRoad, EachCountedAttemptIsAConnectOfItsOwnWhileTheLastOneStillHangs) {
    // Connects to this listener hang: every attempt is still under way when the next is due.
    test::StalledListener stalled;
    host::Log::BindMainThread();  // the socket threads' lines reach the test on its frames
    Advance(1.0);
    NetMgr::Instance().Connect("127.0.0.1", stalled.port, [](bool) { ADD_FAILURE() << "reported"; });
    const std::string retry = "您的网络断开连接，点击确定重新连接！";
    for (int i = 0; i < 400 && std::find(journal.begin(), journal.end(), retry) == journal.end(); ++i)
        Advance(0.25);
    ASSERT_NE(std::find(journal.begin(), journal.end(), retry), journal.end());
    EXPECT_EQ(NetMgr::Instance().GetReconnectPolicy()->reconnectCount, 5);
    // The first connect and five attempts, each with a socket thread of its own.
    const auto connects = [this] {
        return std::count(logs.begin(), logs.end(), "----------socket connectServer");
    };
    ASSERT_TRUE(FramesUntil([&] { return connects() >= 6; })) << connects();
    EXPECT_EQ(connects(), 6);
    EXPECT_TRUE(NetMgr::Instance().IsConnecting()) << "the fifth attempt still waits";
}

}  // namespace
}  // namespace reconnect_road_test
