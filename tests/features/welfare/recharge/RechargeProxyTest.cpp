/*
 * Drives the recharge model through a whole purchase: a key or id is resolved to a table row, the
 * store channel asks for an order, the request crosses a loopback connection, and the reply is
 * stored, handed to the channel for payment and tracked. The tests about bought keys and
 * deliveries mostly skip the net and feed raw bytes to the message decoders. The fixture's
 * handlers fill the lists asked, paid and tips, which the tests then compare. A test that needs
 * the realm calls Connect first and then steps frames until the result shows, since nothing
 * advances by itself. The cool-down uses a clock moved by hand, so its minute takes no real time.
 */
#include "features/welfare/RechargeProxy.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "base/text/FloatingTip.h"
#include "core/constants/NotificationConstant.h"
#include "core/loop/MainLoop.h"
#include "core/net/CommandManager.h"
#include "core/net/NetMgr.h"
#include "core/net/NotificationCapture.h"
#include "core/records/RechargePo.h"
#include "core/wire/ByteArray.h"
#include "features/welfare/RechargeMessage.h"
#include "features/welfare/RechargeSeams.h"
#include "host/analytics/Analytics.h"
#include "host/log/Log.h"
#include "host/prefs/Prefs.h"
#include "host/scene/GameObject.h"
#include "realm/net/Frames.h"
#include "realm/net/GameServer.h"
#include "realm/recharge/OrderDesk.h"
#include "role/RoleTestSupport.h"

namespace {

using N = NotificationConstant;
using realm::Bytes;

// Two rows share the key 1001: the first in table order is the one bought.
constexpr const char* kRows =
    R"(<R id="11" KeyID="1001" price="30" titleName="月卡" androidID="card.month"/>)"
    R"(<R id="12" KeyID="1001" price="1" titleName="旧月卡" androidID="card.old"/>)"
    R"(<R id="41" KeyID="4001" price="98" titleName="成长基金" androidID="fund"/>)"
    R"(<R id="51" KeyID="5001" price="6.5" titleName="聚宝盆" androidID="bowl"/>)"
    R"(<R id="7" KeyID="7" price="6" titleName="小礼包" androidID="a1"/>)";

// The recharge model on a bare facade; the store channel asks for the order at once with the
// server address "s" and records every order it is handed to pay.
class RechargeRoad : public RoleTestBase {
protected:
    // The limit for waits on the network, in real time. It is used up only when something fails; a
    // passing wait ends as soon as its condition holds.
    static constexpr auto kPatience = std::chrono::seconds(20);

    void SetUp() override {
        RoleTestBase::SetUp();
        // Analytics and prefs outlive a single test, so both are cleared here and again in
        // TearDown. Otherwise an order id or a report of an earlier test could satisfy a check.
        host::Analytics::ResetForTests();
        host::Prefs::ResetForTests();
        WriteTables({{"Recharge", Records(kRows)}});
        FloatingTip::Install([this](const std::string& text) { tips.push_back(text); });
        // The capture takes over the proxy and is the facade it runs on, so it has to exist before
        // the proxy is registered and looked up. It listens for the page update alone.
        capture = std::make_unique<NotificationCapture>(std::vector<std::string>{N::RECHARGE_UPDATE});
        capture->RegisterProxy(std::make_unique<RechargeProxy>());
        recharge = RechargeProxy::Current();
        // Runs inside the buy call. The row is used without a null check, which holds because the
        // model passes on only ids it found in the table.
        seams.Set(RechargeSeams::Instance().getOrder, [this](int id) {
            asked.push_back(id);
            const RechargePo* row = StaticDataManager::Instance().GetStaticData<RechargePo>(id);
            recharge->GetOrder(id, row->androidID, 1, "s");
            return true;
        });
        seams.Set(RechargeSeams::Instance().pay,
                  [this](int id, const std::string& orderId, const std::string&) {
                      // Row id and order id are joined into one text, so a payment of row 7 reads
                      // "7:" followed by the order id and one comparison covers both.
                      paid.push_back(std::to_string(id) + ":" + orderId);
                      return true;
                  });
    }
    void TearDown() override {
        // The client is cut off before the server stops. A test that never connected may have no
        // NetMgr, hence the check.
        if (NetMgr* net = NetMgr::Existing()) net->abort();
        server.Stop();
        // The proxy goes with the capture, so the plain pointer recharge must not be used after
        // this.
        capture.reset();
        FloatingTip::Install(nullptr);
        host::Analytics::ResetForTests();
        host::Prefs::ResetForTests();
        RoleTestBase::TearDown();
    }

    // The client on the realm's loopback server, whose order desk answers 29014.
    void Connect() {
        CommandManager::ResetForTests();
        MainLoop::ResetForTests();
        // The decoders have to be known before the connection stands, or the first reply would
        // find nobody to read it.
        Message::RechargeMessage::RegisterDecoders(CommandManager::Instance());
        host::GameObject::Create("Main").AddComponent<MainLoop>();
        std::string error;
        ASSERT_TRUE(server.Start(error)) << error;
        // The desk is attached before the client connects, so that no order can reach the server
        // ahead of it.
        orders.AttachTo(server);
        bool reported = false;
        // The flag takes the result and not just the fact of the call, so a refused connection
        // leaves it false and the wait below fails.
        NetMgr::Instance().Connect("127.0.0.1", server.Port(), [&reported](bool ok) { reported = ok; });
        ASSERT_TRUE(FramesUntil([&] { return reported; }));
        ASSERT_TRUE(server.WaitForConnections(1, kPatience));
    }
    // Steps first and checks afterwards, so at least one frame runs even if the condition already
    // holds. The short sleep leaves time for the server's own thread. False means that the time
    // ran out.
    bool FramesUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (std::chrono::steady_clock::now() < deadline) {
            engine_.Step();
            orders.Step();
            if (condition()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    // Moves the frame clock on by that many seconds.
    void Run(double seconds) {
        // The clock is moved before the step, so the frame that follows already sees the new time.
        clock_.Advance(seconds);
        engine_.Step();
    }
    std::size_t Heard(const std::string& name) const {
        std::size_t count = 0;
        for (const host::Notification& n : capture->Heard()) count += n.Name() == name;
        return count;
    }

    std::unique_ptr<NotificationCapture> capture;
    RechargeProxy* recharge = nullptr;
    realm::OrderDesk orders;  // outlives the server, whose reader thread calls it
    realm::GameServer server;
    std::vector<int> asked;
    std::vector<std::string> paid;
    std::vector<std::string> tips;
};

TEST_F(RechargeRoad, AnOrderGoesOutByteForByteAndItsReplyIsPaidAndTracked) {
    Connect();
    recharge->buyProductByRechargetId(7);
    ASSERT_TRUE(FramesUntil([this] { return !paid.empty(); }));
    ASSERT_EQ(server.ReceivedWithId(29014).size(), 1u);
    // The first four bytes are the length with the high byte first: 0x11, the 17 bytes that
    // follow. The rest has the low byte first: 0x56 0x71 is 0x7156 = 29014, then the row id 7 in
    // four bytes, the length 2 with "a1", the number 1 in four bytes, and the length 1 with "s".
    EXPECT_EQ(realm::Frame(server.ReceivedWithId(29014)[0]),
              (Bytes{0x00, 0x00, 0x00, 0x11, 0x56, 0x71, 0x07, 0x00, 0x00, 0x00, 0x02,
                     0x00, 0x61, 0x31, 0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x73}));
    // What is kept as the product is the androidID of the row, not its table id.
    EXPECT_EQ(host::Prefs::GetString("productId"), "a1");
    EXPECT_EQ(host::Prefs::GetString("orderid"), realm::OrderDesk::OrderId(1));
    EXPECT_EQ(paid, (std::vector<std::string>{"7:" + realm::OrderDesk::OrderId(1)}));
    const host::Analytics::Fields report{
        {"orderId", realm::OrderDesk::OrderId(1)}, {"currency", "CNY"}, {"price", "6"}};
    ASSERT_EQ(host::Analytics::Sent().size(), 1u);
    EXPECT_EQ(host::Analytics::Sent()[0].fields, report);
}

TEST_F(RechargeRoad, ARefusedOrderTipsThroughTheChannelButIsNeitherTrackedNorHeldBack) {
    Connect();
    // Only the next order is refused, and it comes back with the order id "-1". The channel still
    // receives that value, which lets it tell the player.
    orders.FailNextOrders(1);
    recharge->buyProductByKeyId(4001);
    ASSERT_TRUE(FramesUntil([this] { return !paid.empty(); }));
    EXPECT_EQ(paid, (std::vector<std::string>{"41:-1"}));
    EXPECT_EQ(host::Prefs::GetString("orderid"), "-1") << "the reply is still kept";
    EXPECT_TRUE(host::Analytics::Sent().empty());
    // The cool-down starts from this record, so leaving it empty after a refusal is what lets the
    // player try again at once.
    EXPECT_FALSE(recharge->lastPayInfo().has_value());
    EXPECT_FALSE(recharge->isInPayCD(4001)) << "a retry asks for an order at once";
}

TEST_F(RechargeRoad, KeysResolveToTheFirstRowAndUnknownOnesBuyNothing) {
    // Rows 11 and 12 both have the key 1001, and the search stops at the first in table order, so
    // each call asks for 11.
    recharge->buyProductByKeyId(1001);
    recharge->buyProductByKeyId(1001);  // a card bought twice asks twice
    // 999 is neither a key nor an id in the table; both ways of buying must stop before the
    // channel is asked.
    recharge->buyProductByKeyId(999);
    recharge->buyProductByRechargetId(999);
    EXPECT_EQ(asked, (std::vector<int>{11, 11}));
    ASSERT_NE(RechargeProxy::getRechargePoByKeyId(1001), nullptr);
    EXPECT_EQ(RechargeProxy::getRechargePoByKeyId(1001)->id, 11);
    EXPECT_EQ(RechargeProxy::getRechargePoByKeyId(999), nullptr);
}

TEST_F(RechargeRoad, WithoutAStoreChannelThePurchaseIsLoggedAndStops) {
    std::vector<std::string> logs;
    // The ear goes with the test: a later test of this process must not write into its list.
    struct Ear {
        // Declared after the list it writes to, the ear is destroyed first, and its destructor
        // also runs when a fatal assertion leaves the test early.
        int id;
        ~Ear() { host::Log::Unsubscribe(id); }
    } ear{host::Log::Subscribe(
        [&logs](const std::string& message, const std::string&, host::LogType) { logs.push_back(message); })};
    // Replaces the fixture's handler: false is the answer of a build without a store channel.
    seams.Set(RechargeSeams::Instance().getOrder, [](int) { return false; });
    recharge->buyProductByKeyId(1001);
    host::Log::Pump();
    ASSERT_FALSE(logs.empty());
    EXPECT_NE(logs.back().find("no store channel"), std::string::npos) << logs.back();
}

// The hold-back of the fund-like products counts the frame clock: below 60 s the same product is
// held back, from 60 s on it is not, and another product never is.
TEST_F(RechargeRoad, TheCoolDownHoldsTheSameProductForAMinuteOfRunningTime) {
    // Starting away from zero makes the recorded time recognizable: the payment below must be kept
    // as row 41 at 100.
    Run(100);
    recharge->pay(41, "order-9", "");
    ASSERT_TRUE(recharge->lastPayInfo().has_value());
    EXPECT_EQ(*recharge->lastPayInfo(), (PayInfo{41, 100}));
    EXPECT_EQ(host::Analytics::Sent()[0].fields[2].second, "98");
    // The steps add up, so the checks happen at 100, 100, 159, 160 and 160. Against the payment at
    // 100, key 4001 is held at 0 and 59 seconds and free at exactly 60.
    const struct {
        double after;
        int key;
        bool held;
    } cases[] = {{0, 4001, true}, {0, 5001, false}, {59, 4001, true}, {1, 4001, false}, {0, 1001, false}};
    for (const auto& c : cases) {
        Run(c.after);
        EXPECT_EQ(recharge->isInPayCD(c.key), c.held) << c.key << " at " << recharge->RunningTime();
    }
    // A new payment replaces the record of the last one, so from here on the key 5001 is the one
    // held back.
    recharge->pay(51, "order-10", "");
    EXPECT_EQ(host::Analytics::Sent()[1].fields[2].second, "6.5");
    EXPECT_TRUE(recharge->isInPayCD(5001));
    EXPECT_FALSE(recharge->isInPayCD(4001)) << "only the last order is held";
    // The per-login reset forgets the bought keys but not the last order.
    recharge->RechargedTemids({1001});
    recharge->Reset();
    EXPECT_TRUE(recharge->rechargeList().empty());
    EXPECT_TRUE(recharge->isInPayCD(5001));
}

TEST_F(RechargeRoad, ADeliveryTipsTheProductOnlyForARowTheTableHolds) {
    // The id is packed with seven bits to a byte, the lowest first. 0x0B is 11, the row 月卡; 0xE7
    // 0x07 is 0x67 + 7 * 128 = 999, which the table lacks, so no tip appears.
    ByteArray known = ByteArray::Create(std::vector<std::uint8_t>{0x0B});
    Message::RechargeMessage::ORDERNOTIFY(known);
    ByteArray unknown = ByteArray::Create({0xE7, 0x07});
    Message::RechargeMessage::ORDERNOTIFY(unknown);
    EXPECT_EQ(tips, (std::vector<std::string>{"订单 月卡 已经发货！"}));
    ByteArray cut = ByteArray::Create(std::vector<std::uint8_t>{});
    // An empty body fails while the id is read, before any tip is made.
    EXPECT_ANY_THROW(Message::RechargeMessage::ORDERNOTIFY(cut));
    EXPECT_EQ(tips.size(), 1u);
}

TEST_F(RechargeRoad, BoughtKeysAreKeptOnceAndEveryListRedrawsThePage) {
    // The cases share one proxy, so each expected list builds on the one before. A count of two
    // bytes, low byte first, leads the packed keys: 0xE9 0x07 is 105 + 7 * 128 = 1001, and 0xEB
    // 0x07 is 1003. New keys are added at the end in the order they arrive.
    const struct {
        std::vector<std::uint8_t> bytes;
        std::vector<std::int32_t> after;
    } cases[] = {
        {{0x00, 0x00}, {}},                                       // count 0
        {{0xFF, 0xFF}, {}},                                       // a negative count means none
        {{0x03, 0x00, 0xE9, 0x07, 0x07, 0xE9, 0x07}, {1001, 7}},  // a key twice
        {{0x02, 0x00, 0x07, 0xEB, 0x07}, {1001, 7, 1003}},        // a key already known
    };
    std::size_t redraws = 0;
    for (const auto& c : cases) {
        ByteArray msg = ByteArray::Create(c.bytes);
        Message::RechargeMessage::RechargedTemids(msg);
        EXPECT_EQ(recharge->rechargeList(), c.after);
        // One update per message is expected even if the list did not grow, as with the counts 0
        // and -1.
        EXPECT_EQ(Heard(N::RECHARGE_UPDATE), ++redraws);
    }
    // The count promises two keys but only the 5 is there. It must not show up in the list, so all
    // keys have to be read before the first is kept.
    ByteArray cut = ByteArray::Create({0x02, 0x00, 0x05});
    EXPECT_ANY_THROW(Message::RechargeMessage::RechargedTemids(cut));
    EXPECT_EQ(recharge->rechargeList(), cases[3].after) << "a cut list changes nothing";
    EXPECT_EQ(Heard(N::RECHARGE_UPDATE), redraws);
}

// The realm told to deliver pays the order a while after its reply: the client tips the delivery
// and keeps the bought key.
TEST_F(RechargeRoad, TheRealmsDeliveryReachesTheClient) {
    // The entry ties row 11 to its key 1001 and its price 30, matching the first table row. It is
    // set before the connection so the desk knows it when the order comes in.
    orders.DeliverAfter(0, {{11, 1001, 30}});
    Connect();
    recharge->buyProductByKeyId(1001);
    ASSERT_TRUE(FramesUntil([this] { return !recharge->rechargeList().empty(); }));
    EXPECT_EQ(recharge->rechargeList(), (std::vector<std::int32_t>{1001}));
    // There is no second wait for the tip, so the delivery notice has to arrive no later than the
    // list of bought keys.
    EXPECT_EQ(tips, (std::vector<std::string>{"订单 月卡 已经发货！"}));
}

}  // namespace
