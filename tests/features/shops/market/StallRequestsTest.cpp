// The market's requests as the realm receives them, framed, from the notifications the windows
// raise.

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "core/net/ProtocolIn.h"
#include "features/shops/SendBuyStallPropVO.h"
#include "features/shops/ShopsFixture.h"
#include "features/shops/market/StallCommond.h"
#include "features/shops/market/StallRequests.h"
#include "realm/net/Frames.h"

namespace shops_test {
namespace {

using P = ProtocolIn;
using realm::Bytes;

class MarketRequestsTest : public ShopsTest {
protected:
    static void Raise(const std::string& name, std::any body = {}) {
        StallCommond().Execute(host::Notification(name, std::move(body)));
    }
    // The one framed request of the command the realm received.
    Bytes One(std::int32_t commandId) {
        const std::vector<Bytes> framed = Requests(commandId, 1);
        return framed.size() == 1 ? framed[0] : Bytes{};
    }
};

TEST_F(MarketRequestsTest, SearchFollowBuyAndConditionRequestsCarryTheirFieldsInOrder) {
    Connect();
    // An item search: one id (0x0001E0DB), all goods, low to high, page 1, 6 a page.
    SendFilterBoothVO search;
    search.searchCount = 1;
    search.searchIdList = {123099};
    Raise(N::SEND_STALLS_SEARCH, search);
    EXPECT_EQ(One(P::CMD_STALLS_SEARCH), (Bytes{0x00, 0x00, 0x00, 0x10, 0x55, 0x1F, 0x01, 0x00, 0xDB, 0xE0,
                                                0x01, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0x01, 0x00, 0x06, 0x00}));
    // Following role 0x0102030405060708.
    Raise(N::SEND_STALL_ATTENT, SendConcernOrCancelVO{0x0102030405060708, 1});
    EXPECT_EQ(One(P::CMD_STALL_ATTENT), (Bytes{0x00, 0x00, 0x00, 0x0B, 0x60, 0x1F, 0x08, 0x07, 0x06, 0x05,
                                               0x04, 0x03, 0x02, 0x01, 0x01}));
    // Buying 2 of slot 3 (item 200011) from booth 77; price and stock stay home.
    SendBuyStallPropVO buy;
    buy.roleId = 77;
    buy.idx = 3;
    buy.itemId = kPotion;
    buy.quantity = 2;
    buy.price = 50;
    buy.StockCount = 9;
    Raise(N::SEND_STALL_BUY, buy);
    EXPECT_EQ(One(P::CMD_STALL_BUY), (Bytes{0x00, 0x00, 0x00, 0x12, 0x5E, 0x1F, 77,   0,    0,    0,   0, 0,
                                            0,    0,    0x03, 0x00, 0x4B, 0x0D, 0x03, 0x00, 0x02, 0x00}));
    // Type 16, sub-type 2, levels 0 to 101, all goods, page 1.
    SendFilterBoothByConditionVO conditions;
    conditions.auctionType = 16;
    conditions.auctionSubType = 2;
    conditions.maxLv = 101;
    Raise(N::SEND_STALLS_SEARCHBYCONDITION, conditions);
    EXPECT_EQ(One(P::CMD_STALLS_SEARCH2), (Bytes{0x00, 0x00, 0x00, 0x16, 0x66, 0x1F, 16, 0, 2, 0, 0, 0, 0, 0,
                                                 0,    0,    101,  0,    0xFF, 0xFF, 0,  0, 1, 0, 6, 0}));
}

TEST_F(MarketRequestsTest, OwnBoothRequestsAndAListOfIdsBeyondWhatOneRequestCarries) {
    Connect();
    std::vector<std::int64_t> owners;
    for (std::int64_t id = 1; id <= 300; ++id) owners.push_back(id);
    Raise(N::SEND_STALLS_PRE, owners);
    const Bytes pre = One(P::CMD_STALLS_PRE);
    ASSERT_EQ(pre.size(), 4u + 2 + 2 + 255 * 8);
    EXPECT_EQ(pre[6], 0xFF);  // 255 owners, the first ones
    EXPECT_EQ(pre[7], 0x00);
    EXPECT_EQ(pre[8], 0x01);
    EXPECT_EQ(pre[pre.size() - 8], 0xFF);

    Raise(N::SEND_STALL_RENAME, std::string("摊"));
    EXPECT_EQ(One(P::CMD_STALL_RENAME),
              (Bytes{0x00, 0x00, 0x00, 0x07, 0x5C, 0x1F, 0x03, 0x00, 0xE6, 0x91, 0x8A}));
    Raise(N::SEND_STALL_STATUS, std::int32_t{1});
    EXPECT_EQ(One(P::CMD_STALL_STATUS), (Bytes{0x00, 0x00, 0x00, 0x03, 0x62, 0x1F, 0x01}));
    Raise(N::SEND_STALL_SHELVES_OFF, std::int32_t{4});
    EXPECT_EQ(One(P::CMD_STALL_SHELVES_OFF), (Bytes{0x00, 0x00, 0x00, 0x04, 0x58, 0x1F, 0x04, 0x00}));
    Raise(N::SEND_STALL_SHELVES, SendShelvesVO{2, 7, kPotion, 5, 100003, 30});
    EXPECT_EQ(One(P::CMD_STALL_SHELVES),
              (Bytes{0x00, 0x00, 0x00, 0x14, 0x57, 0x1F, 2,    0,    7,  0, 0x4B, 0x0D,
                     0x03, 0x00, 5,    0,    0xA3, 0x86, 0x01, 0x00, 30, 0, 0,    0}));
    Raise(N::SEND_STALL_INCOME_GET);
    EXPECT_EQ(One(P::CMD_STALL_INCOME_GET), (Bytes{0x00, 0x00, 0x00, 0x02, 0x5B, 0x1F}));
    // Without its body a request is not sent; the card sends nothing at all.
    Raise(N::SEND_STALL_RENAME);
    Raise(N::SEND_STALL_CARD);
    Raise(N::SEND_STALL_HOT_SEARCH);
    EXPECT_EQ(One(P::CMD_STALL_HOT_SEARCH), (Bytes{0x00, 0x00, 0x00, 0x02, 0x65, 0x1F}));
    EXPECT_EQ(server.ReceivedWithId(P::CMD_STALL_RENAME).size(), 1u);
    EXPECT_TRUE(server.ReceivedWithId(P::CMD_STALL_CARD).empty());
}

TEST_F(MarketRequestsTest, TheOwnBoothsSimpleRequestsAndAPutOnAsTheRealmReadsThem) {
    Connect();
    Raise(N::SEND_STALLS_PRE, std::vector<std::int64_t>{});
    EXPECT_EQ(One(P::CMD_STALLS_PRE), (Bytes{0x00, 0x00, 0x00, 0x04, 0x54, 0x1F, 0x00, 0x00}));
    // 3 of bag cell 5 into booth cell 1 at 100 silver ingots each.
    Raise(N::SEND_STALL_SHELVES, SendShelvesVO{1, 5, kPotion, 3, 100003, 100});
    EXPECT_EQ(One(P::CMD_STALL_SHELVES),
              (Bytes{0x00, 0x00, 0x00, 0x14, 0x57, 0x1F, 0x01, 0x00, 0x05, 0x00, 0x4B, 0x0D,
                     0x03, 0x00, 0x03, 0x00, 0xA3, 0x86, 0x01, 0x00, 0x64, 0x00, 0x00, 0x00}));
    Raise(N::SEND_STALL_SHELVES_PRE, std::int32_t{kPotion});
    EXPECT_EQ(One(P::CMD_STALL_SHELVES_PRE),
              (Bytes{0x00, 0x00, 0x00, 0x06, 0x56, 0x1F, 0x4B, 0x0D, 0x03, 0x00}));
    // The requests without fields: the command id alone.
    const struct {
        const char* name;
        std::int32_t id;
    } bare[] = {
        {N::SEND_STALL_INCOME_PRE, P::CMD_STALL_INCOME_PRE},
        {N::SEND_STALL_EXPAND, P::CMD_STALL_EXPAND},
        {N::SEND_STALLS_ATTENTION, P::CMD_STALLS_ATTENTION},
        {N::SEND_STALL, P::CMD_STALL},
    };
    for (const auto& c : bare) {
        Raise(c.name);
        EXPECT_EQ(One(c.id), (Bytes{0x00, 0x00, 0x00, 0x02, static_cast<std::uint8_t>(c.id & 0xFF),
                                    static_cast<std::uint8_t>(c.id >> 8)}))
            << c.name;
    }
    // A body of the wrong type sends nothing.
    Raise(N::SEND_STALL_SHELVES, std::string("x"));
    Raise(N::SEND_STALL_BUY, std::int32_t{3});
    Raise(N::SEND_STALL_STATUS);
    Raise("SEND_STALL_UNKNOWN");
    // A request after them arrives after anything they might have sent.
    Raise(N::SEND_STALL_HOT_SEARCH);
    One(P::CMD_STALL_HOT_SEARCH);
    EXPECT_EQ(server.ReceivedWithId(P::CMD_STALL_SHELVES).size(), 1u);
    EXPECT_TRUE(server.ReceivedWithId(P::CMD_STALL_BUY).empty());
    EXPECT_TRUE(server.ReceivedWithId(P::CMD_STALL_STATUS).empty());
}

}  // namespace
}  // namespace shops_test
