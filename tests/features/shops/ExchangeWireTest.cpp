// The exchange over the loopback: "SEND_EXCHANGE" goes out as 1111 byte for byte, the realm's
// exchange desk changes the balances and confirms, and the confirmation reads as "EXCHANGESUC"
// whatever follows its command id. An exchange the balances do not pay, or one never confirmed,
// leaves the client without a confirmation. The copper an exchange pays and the copper the gem
// requests charge are one wallet.

#include <gtest/gtest.h>

#include <vector>

#include "ShopsFixture.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/wire/ByteArray.h"
#include "features/shops/exchange/CurrencyExchangeCommand.h"
#include "features/shops/exchange/CurrencyExchangeMessage.h"
#include "features/shops/exchange/CurrencyExchangeProxy.h"
#include "features/shops/exchange/SendExchangeVO.h"
#include "realm/enhance/EnhanceDesk.h"
#include "realm/items/ItemDesk.h"
#include "realm/shops/ExchangeDesk.h"
#include "role/ResourcePointMessage.h"
#include "role/ResourcePointProxy.h"

namespace shops_test {
namespace {

using B = std::vector<realm::Bytes>;

class ExchangeWireTest : public ShopsTest {
protected:
    void SetUp() override {
        ShopsTest::SetUp();
        capture = std::make_unique<NotificationCapture>(std::vector<std::string>{N::EXCHANGESUC});
        capture->RegisterProxy(std::make_unique<ResourcePointProxy>());
        capture->RegisterProxy(std::make_unique<CurrencyExchangeProxy>());
        capture->RegisterCommand<CurrencyExchangeCommand>(N::SEND_EXCHANGE);
    }
    void Attach(realm::ExchangeDesk& desk) {
        Connect();
        const CommandManager::Registration decoders[] = {&Message::ResourcePointMessage::RegisterDecoders,
                                                         &Message::CurrencyExchangeMessage::RegisterDecoders};
        CommandManager::Instance().init(decoders);
        desk.AttachTo(server);
    }
    static std::int32_t Held(std::int32_t id) { return ResourcePointProxy::Current()->getPoint(id); }
    int Confirmations() const {
        int n = 0;
        for (const host::Notification& heard : capture->Heard()) n += heard.Name() == N::EXCHANGESUC;
        return n;
    }
};

TEST_F(ExchangeWireTest, TheConfirmationIsReadWithWhateverBytesFollowIt) {
    for (const std::vector<std::uint8_t>& bytes : {std::vector<std::uint8_t>{},
                                                   {0x00},
                                                   {0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
                                                   std::vector<std::uint8_t>(300, 0x80)}) {
        capture->ClearHeard();
        ByteArray msg = ByteArray::Create(bytes);
        Message::CurrencyExchangeMessage::ExchangeSUC(msg);
        EXPECT_EQ(Heard(), std::vector<std::string>{N::EXCHANGESUC}) << bytes.size();
    }
}

TEST_F(ExchangeWireTest, AnExchangeIsSentAsItsBytesAndTheDeskPaysItThenConfirms) {
    realm::ExchangeDesk& desk = desks.Make<realm::ExchangeDesk>(
        realm::ExchangeDesk::Config{{{100002, 500}, {100003, 2}, {100005, 2}, {100004, 1}}, true, {}});
    Attach(desk);
    ResourcePointProxy::Current()->SetNumById(100002, 500, 0);
    capture->SendNotification(N::SEND_EXCHANGE, SendExchangeVO{1, 3});
    EXPECT_EQ(Requests(ProtocolIn::CMD_ROLE_CURRENCY_TRANSFORM, 1),
              (B{{0x00, 0x00, 0x00, 0x0A, 0x57, 0x04, 0x01, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00}}));
    ASSERT_TRUE(FramesUntil([&] { return Confirmations() == 1; }));
    // Jade goes first: 2 of it and 1 silver ingot paid 300 copper.
    EXPECT_EQ(Held(100002), 800);
    EXPECT_EQ(Held(100005), 0);
    EXPECT_EQ(Held(100003), 1);

    // Type 3: the gold ingot buys 100 silver ingots; type 2 then finds none to pay and is refused.
    capture->SendNotification(N::SEND_EXCHANGE, SendExchangeVO{3, 1});
    ASSERT_TRUE(FramesUntil([&] { return Confirmations() == 2; }));
    EXPECT_EQ(Held(100003), 101);
    EXPECT_EQ(Held(100004), 0);
    capture->SendNotification(N::SEND_EXCHANGE, SendExchangeVO{2, 1});
    capture->SendNotification(N::SEND_EXCHANGE, SendExchangeVO{1, 0});
    capture->SendNotification(N::SEND_EXCHANGE, SendExchangeVO{9, 1});
    // A body that is not an exchange sends nothing.
    capture->SendNotification(N::SEND_EXCHANGE, std::vector<std::int32_t>{1, 3});
    // The desk answers in order: the next paid exchange's confirmation comes after the refusals'
    // silence.
    capture->SendNotification(N::SEND_EXCHANGE, SendExchangeVO{1, 1});
    ASSERT_TRUE(FramesUntil([&] { return Held(100003) == 100; }));
    ASSERT_TRUE(FramesUntil([&] { return Confirmations() >= 3; }));
    EXPECT_EQ(Confirmations(), 3);
    EXPECT_EQ(Held(100002), 900);
    ASSERT_EQ(desk.Requests().size(), 6u);
    EXPECT_EQ(desk.Requests()[2].type, 2);
    EXPECT_EQ(desk.Requests()[4].type, 9);
}

TEST_F(ExchangeWireTest, AnUnconfirmedExchangeChangesTheBalancesButNeverConfirms) {
    realm::ExchangeDesk& desk =
        desks.Make<realm::ExchangeDesk>(realm::ExchangeDesk::Config{{{100003, 5}}, false, {}});
    Attach(desk);
    capture->SendNotification(N::SEND_EXCHANGE, SendExchangeVO{1, 2});
    // The two balances come as two messages, copper first.
    ASSERT_TRUE(FramesUntil([&] { return Held(100002) == 200 && Held(100003) == 3; }))
        << Held(100002) << " " << Held(100003);
    EXPECT_EQ(Confirmations(), 0);
}

TEST_F(ExchangeWireTest, TheExchangeAndTheGemRequestsShareOneWalletOfCopper) {
    realm::ItemDesk& bag = desks.Make<realm::ItemDesk>(std::vector<realm::ItemDesk::Item>{});
    realm::EnhanceDesk::Config gemConfig;
    gemConfig.copper = 25000;
    realm::EnhanceDesk& gems = desks.Make<realm::EnhanceDesk>(bag, gemConfig);
    realm::ExchangeDesk::Config config{{{100002, 25000}, {100003, 400}}, true, {}};
    config.copperWallet = [&gems](std::int32_t copper) { return gems.CreditCopper(copper); };
    realm::ExchangeDesk& desk = desks.Make<realm::ExchangeDesk>(std::move(config));
    gems.AttachTo(server);
    Attach(desk);
    const auto openHole = [](std::int32_t slot, std::int32_t hole) {
        NetMgr::Instance().SendWritten(ProtocolIn::CMD_GEM_IDX_UNLOCK, [&](ByteArray& msg) {
            msg.WriteByte(static_cast<std::uint8_t>(slot));
            msg.WriteByte(static_cast<std::uint8_t>(hole));
        });
    };
    // The opening takes 20000 of the 25000; the exchange then adds 15000 to the 5000 left, not to
    // the 25000 the exchange desk was started with.
    openHole(1, 1);
    ASSERT_TRUE(FramesUntil([&] { return Held(100002) == 5000; }));
    capture->SendNotification(N::SEND_EXCHANGE, SendExchangeVO{1, 150});
    ASSERT_TRUE(FramesUntil([&] { return Confirmations() == 1; }));
    EXPECT_EQ(Held(100002), 20000);
    EXPECT_EQ(gems.Copper(), 20000);
    EXPECT_EQ(desk.Balance(100002), 20000);
    // What the exchange paid opens the next hole.
    openHole(1, 2);
    ASSERT_TRUE(FramesUntil([&] { return Held(100002) == 0; }));
    EXPECT_EQ(gems.Copper(), 0);
    // The wallet ends where the exchange desk last saw it (20000): still told.
    capture->SendNotification(N::SEND_EXCHANGE, SendExchangeVO{1, 200});
    ASSERT_TRUE(FramesUntil([&] { return Confirmations() == 2; }));
    EXPECT_EQ(Held(100002), 20000);
    EXPECT_EQ(gems.Copper(), 20000);
}

}  // namespace
}  // namespace shops_test
