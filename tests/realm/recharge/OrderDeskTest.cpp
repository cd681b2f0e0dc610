/*
 * Checks the recharge desk at two levels: as plain functions from values to payload bytes, and as
 * a desk attached to a running GameServer that a raw loopback client talks to. A request goes from
 * the client through the server's reader thread into the desk, which records it and replies; a
 * delivery goes out when the test calls Step. The socket tests keep one order: start the server,
 * attach the desk, script the failures, and only then connect and send. The bridge script and the
 * command-line options are checked beside the desk without a server.
 */
#include "realm/recharge/OrderDesk.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "realm/RawClient.h"
#include "realm/login/AuthService.h"
#include "realm/login/BridgeScript.h"
#include "realm/login/LoginDesk.h"
#include "realm/net/Frames.h"
#include "realm/net/GameServer.h"
#include "realm/recharge/RechargeOptions.h"
#include "support/TestFolder.h"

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
    // Every shorter prefix, from 2 to 16 of the 17 bytes, must be refused, so a request is read
    // whole or not at all. The lengths start at 2 because the command id fills the first two
    // bytes.
    for (std::size_t cut = 2; cut < kRequest.size(); ++cut) {
        OrderDesk::Request partial;
        EXPECT_FALSE(OrderDesk::ReadRequest(Bytes(kRequest.begin(), kRequest.begin() + cut), partial)) << cut;
    }
    // The number is written in base 128, low seven bits first, the high bit telling that more
    // follow: 300 = 44 + 2 * 128 gives 0xAC, 0x02. The texts around it carry a two-byte length.
    EXPECT_EQ(OrderDesk::Reply("-1", 300, "x"),
              (Bytes{0x56, 0x71, 0x02, 0x00, '-', '1', 0xAC, 0x02, 0x01, 0x00, 'x'}));
}

TEST(RealmOrderDesk, AnswersEachOrderAndFailsTheScriptedOnes) {
    OrderDesk orders;  // outlives the server, whose reader thread calls it until it stops
    realm::GameServer server;
    std::string error;
    ASSERT_TRUE(server.Start(error)) << error;
    orders.AttachTo(server);
    // One failure is scripted, so of two equal requests the first is answered "-1" and the second
    // OrderId(1). The client reads each reply before it sends again.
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
    // Ends the test on an empty list, since the next check reads element 0. The report is kept
    // with its command id and is not counted among the two Requests.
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
    const std::filesystem::path file = test::OwnTempPath("realm_bridge_script.txt");
    std::filesystem::remove(file);
    // The file exists beforehand with other text and open permissions, so Write has to replace the
    // text and narrow the mode too. The temporary stream closes at the end of its statement, which
    // puts the old text on disk before the call.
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

TEST(RealmOrderDesk, ADeliveryPaysTheOrderAndTellsWhatWasBoughtByteForByte) {
    const OrderDesk::Product month{11, 1001, 30};
    // Keys and times are in base 128 here: key 1001 = 105 + 7 * 128 is E9 07, and the end of the
    // week, 1000 + 604800 = 605800, is E8 FC 24.
    const std::vector<Bytes> sends = OrderDesk::Delivery(month, {1001}, 30, true, false, 1000);
    const std::vector<Bytes> expected{
        {0x57, 0x71, 0x0B},                                            // 29015: row 11
        {0x5B, 0x71, 0x01, 0x00, 0xE9, 0x07},                          // 29019: key 1001
        {0x55, 0x71, 0x01, 0x1D, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00},  // 29013: the month card, 29 days
        {0x52, 0x71, 0x1E, 0x00, 0x00, 0x00, 0x00, 0x00},              // 29010: 30 yuan paid
        // 17500: one record, row 1 of kind 1, running a week from 1000, counting 30
        {0x5C, 0x44, 0x01, 0x00, 0x01, 0x01, 0xE8, 0x07, 0xE8, 0xFC, 0x24, 0x00,
         0x1E, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
    };
    EXPECT_EQ(sends, expected);
    // Another product has no card state; the week card's sits in the last three fields.
    EXPECT_EQ(OrderDesk::Delivery({1, 1, 6}, {1}, 6, false, false, 0).size(), 4u);
    // Without a month card the first five fields are zero; the week card then shows 1, 29, 1.
    EXPECT_EQ(OrderDesk::CardState(false, true),
              (Bytes{0x55, 0x71, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x1D, 0x01}));
    // The price "9.9" comes out as 9: the fraction is dropped, not rounded.
    const std::vector<OrderDesk::Product> products = OrderDesk::ProductsOf(
        R"(<RECORDS><RECORD id="11" KeyID="1001" price="30"/><RECORD id="4" KeyID="4" price="9.9"/></RECORDS>)");
    ASSERT_EQ(products.size(), 2u);
    EXPECT_EQ(products[0].key, 1001);
    EXPECT_EQ(products[1].price, 9);
}

TEST(RealmOrderDesk, DeliversEachOrderMadeAfterItsReplyButNotARefusedOne) {
    OrderDesk orders;
    realm::GameServer server;
    std::string error;
    ASSERT_TRUE(server.Start(error)) << error;
    orders.AttachTo(server);
    // The product's row, 3, is the first number of kRequest, which ties the order to it. A delay
    // of 0 makes the delivery due at the next Step.
    orders.DeliverAfter(0, {{3, 1003, 12}});
    orders.FailNextOrders(1);
    test::RawGameClient client(server.Port());
    client.Send(realm::Frame(kRequest));
    EXPECT_EQ(client.ReadFrame(), realm::Frame(OrderDesk::Reply("-1", 3, OrderDesk::kExt)));
    orders.Step();  // a refused order is never delivered: the next frame is the next reply
    client.Send(realm::Frame(kRequest));
    EXPECT_EQ(client.ReadFrame(), realm::Frame(OrderDesk::Reply(OrderDesk::OrderId(1), 3, OrderDesk::kExt)));
    // The reply is read, so the delivery is due: one step sends it whole.
    orders.Step();
    std::vector<Bytes> frames;
    // Five frames, not four, because key 1003 is the week card and brings a card state with it.
    // The last two are read but not compared.
    for (int i = 0; i < 5; ++i) frames.push_back(client.ReadFrame());
    EXPECT_EQ(frames[0], realm::Frame({0x57, 0x71, 0x03}));
    EXPECT_EQ(frames[1], realm::Frame({0x5B, 0x71, 0x01, 0x00, 0xEB, 0x07}));
    EXPECT_EQ(frames[2], realm::Frame(OrderDesk::CardState(false, true)));
    server.Stop();
}

TEST(RealmRechargeOptions, TakesItsOptionsAndRefusesMalformedValues) {
    const struct {
        std::vector<std::string> args;
        bool taken;
        bool malformed;
    } cases[] = {
        {{"--fail-orders", "2"}, true, false},
        {{"--deliver-after", "2.5"}, true, false},
        {{"--fail-orders", "x"}, true, true},
        {{"--fail-orders", "-1"}, true, true},
        {{"--deliver-after", "nan"}, true, true},
        {{"--deliver-after"}, true, true},
        {{"--guild"}, false, false},
    };
    // An option of this group counts as taken even when its value is broken or absent; only the
    // error text tells the two apart. A foreign option such as --guild is left alone with no
    // error.
    for (const auto& c : cases) {
        std::vector<char*> argv;
        for (const std::string& arg : c.args) argv.push_back(const_cast<char*>(arg.c_str()));
        realm::RechargeOptions options;
        int i = 0;
        std::string error;
        EXPECT_EQ(options.Take(i, static_cast<int>(argv.size()), argv.data(), error), c.taken) << c.args[0];
        EXPECT_EQ(!error.empty(), c.malformed) << c.args[0] << ": " << error;
    }
    realm::RechargeOptions options;
    std::vector<std::string> args{"--fail-orders", "2", "--deliver-after", "2"};
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    std::string error;
    // Take has to move i onto the value it used, so that the loop's own step reaches the next
    // option: 0 becomes 1, then 2. Otherwise "2" would be offered as an option and refused.
    for (int i = 0; i < static_cast<int>(argv.size()); ++i)
        ASSERT_TRUE(options.Take(i, 4, argv.data(), error));
    EXPECT_EQ(options.failOrders, 2);
    EXPECT_EQ(options.deliverAfter, 2.0);
    OrderDesk orders;
    EXPECT_TRUE(options.AttachTo(orders, error)) << error;
}

}  // namespace
