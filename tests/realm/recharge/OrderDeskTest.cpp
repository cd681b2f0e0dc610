#include "realm/recharge/OrderDesk.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "realm/login/AuthService.h"
#include "realm/login/BridgeScript.h"
#include "realm/net/Frames.h"
#include "realm/net/GameServer.h"
#include "realm/login/LoginDesk.h"
#include "realm/RawClient.h"

namespace {

using realm::Bytes;
using realm::OrderDesk;

// 29014: int32 3, "ab", int32 1, "h"
const Bytes kRequest{0x56, 0x71, 0x03, 0x00, 0x00, 0x00, 0x02, 0x00, 'a',
                     'b',  0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 'h'};

TEST(RealmOrderDesk, ReadsTheRequestAndWritesTheReplyByteForByte) {
    OrderDesk::Request request;
    ASSERT_TRUE(OrderDesk::ReadRequest(kRequest, request));
    EXPECT_EQ(request, (OrderDesk::Request{3, "ab", 1, "h"}));
    for (std::size_t cut = 2; cut < kRequest.size(); ++cut) {
        OrderDesk::Request partial;
        EXPECT_FALSE(OrderDesk::ReadRequest(Bytes(kRequest.begin(), kRequest.begin() + cut), partial)) << cut;
    }
    EXPECT_EQ(OrderDesk::Reply("-1", 300, "x"),
              (Bytes{0x56, 0x71, 0x02, 0x00, '-', '1', 0xAC, 0x02, 0x01, 0x00, 'x'}));
}

TEST(RealmOrderDesk, AnswersEachOrderAndFailsTheScriptedOnes) {
    OrderDesk orders;  // outlives the server, whose reader thread calls it until it stops
    realm::GameServer server;
    std::string error;
    ASSERT_TRUE(server.Start(error)) << error;
    orders.AttachTo(server);
    orders.FailNextOrders(1);
    test::RawGameClient client(server.Port());
    const Bytes report{0x5A, 0x71, 0x00, 0x00};  // 29018, empty body
    client.Send(realm::Frame(kRequest));
    EXPECT_EQ(client.ReadFrame(), realm::Frame(OrderDesk::Reply("-1", 3, OrderDesk::kExt)));
    client.Send(realm::Frame(kRequest));
    EXPECT_EQ(client.ReadFrame(), realm::Frame(OrderDesk::Reply(OrderDesk::OrderId(1), 3, OrderDesk::kExt)));
    client.Send(realm::Frame(report));
    // The desk hears a payload after the server recorded it: wait for the desk itself.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (orders.PaymentReports().empty() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_EQ(orders.Requests().size(), 2u);
    ASSERT_EQ(orders.PaymentReports().size(), 1u);
    EXPECT_EQ(orders.PaymentReports()[0], report);
    server.Stop();
}

TEST(RealmBridgeScript, TheScriptCarriesTheProofAndOnlyItsOwnerReadsIt) {
    realm::LoginDesk desk;
    realm::AuthService auth(desk);
    const realm::BridgeScript script = realm::BridgeScript::Quarnel(auth);
    EXPECT_EQ(script.sign.size(), 32u);
    EXPECT_EQ(script.Text("Cb"),
              "# the scripted Android side of a store-channel build\n"
              "getAndroidIMEI\tvalue\t860000000000042\n"
              "login\tmessage\t1\tCb\tonLoginSuccess\t1|demo|" +
                  script.sign + "|" + script.loginTime + "\n");
    const std::filesystem::path file = std::filesystem::path(testing::TempDir()) / "realm_bridge_script.txt";
    std::filesystem::remove(file);
    std::ofstream(file) << "old";
    std::filesystem::permissions(file, std::filesystem::perms::all);
    std::string error;
    ASSERT_TRUE(script.Write(file, "Cb", error)) << error;
    EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    EXPECT_EQ(text.str(), script.Text("Cb"));
    EXPECT_FALSE(script.Write("/nonexistent/dir/script.txt", "Cb", error));
    std::filesystem::remove(file);
}

}  // namespace
