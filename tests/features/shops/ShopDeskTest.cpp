// The realm's shop desk byte for byte: the price list it tells at login and its three answers.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <map>
#include <regex>
#include <string>

#include "realm/shops/ShopDesk.h"

namespace {

using realm::Bytes;
using realm::ShopDesk;

TEST(ShopDesk, WritesThePriceListAndThePurchaseAnswers) {
    // 8010: the chamber of commerce's three rows at 55, 18 and 210, none bought or sold.
    EXPECT_EQ(ShopDesk::PriceList(ShopDesk::Demo()),
              (Bytes{0x4A, 0x1F, 0x03, 0x00, 0x01, 0x37, 0x00, 0x00, 0x02, 0x12, 0x00, 0x00, 0x03, 0xD2, 0x01,
                     0x00, 0x00}));
    EXPECT_EQ(ShopDesk::ScoreBought(1, 3), (Bytes{0x42, 0x1F, 0x01, 0x03}));
    EXPECT_EQ(ShopDesk::CommerceBought(1, 4, 0), (Bytes{0x4B, 0x1F, 0x01, 0x01, 0x00, 0x01, 0x04, 0x00}));
    EXPECT_EQ(ShopDesk::CommerceRefused(), (Bytes{0x4B, 0x1F, 0x00}));
    EXPECT_EQ(ShopDesk::MallBought(0, 2, 3), (Bytes{0x73, 0x1F, 0x00, 0x02, 0x03}));
}

TEST(ShopDesk, WritesTheBoughtListsTheTotalsAndTheGiftBagOffer) {
    // 8001: rows 1 and 12, one and none bought.
    EXPECT_EQ(ShopDesk::ScoreBoughtList({{1, 1}, {12, 0}}),
              (Bytes{0x41, 0x1F, 0x02, 0x00, 0x01, 0x01, 0x0C, 0x00}));
    // 8003: clan contribution 2^32 + 5000.
    EXPECT_EQ(ShopDesk::PointTotal(100009, ShopDesk::DemoTotals().at(100009)),
              (Bytes{0x43, 0x1F, 0xA9, 0x8D, 0x06, 0x88, 0x13, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00}));
    // 8050: mall row 2 bought 3, no month-card rows, no card, refreshed.
    EXPECT_EQ(ShopDesk::MallLists({{2, 3}}, false, true),
              (Bytes{0x72, 0x1F, 0x01, 0x00, 0x02, 0x03, 0x00, 0x00, 0x00, 0x01}));
    // With month-card rows 1 (none bought) and 2 (one bought) on offer to a card holder.
    EXPECT_EQ(ShopDesk::MallLists({{2, 3}}, true, true, {{1, 0}, {2, 1}}),
              (Bytes{0x72, 0x1F, 0x01, 0x00, 0x02, 0x03, 0x02, 0x00, 0x01, 0x00, 0x02, 0x01, 0x01, 0x01}));
    // 8100: the offer text; 8101: the result.
    const std::string offer = "5|1|0|20,7|0|0|0";
    Bytes expected{0xA4, 0x1F, static_cast<std::uint8_t>(offer.size()), 0x00};
    expected.insert(expected.end(), offer.begin(), offer.end());
    EXPECT_EQ(ShopDesk::GiftOffer(ShopDesk::DemoGiftBags()), expected);
    EXPECT_EQ(ShopDesk::GiftBought(0), (Bytes{0xA5, 0x1F, 0x00}));
}

TEST(ShopDesk, SellsLevelsOneToThreeOfTheFourGemKindsInCopper) {
    const std::vector<ShopDesk::Row> gems = ShopDesk::GemGoods();
    ASSERT_EQ(gems.size(), 12u);
    struct Case {
        std::size_t at;
        std::int32_t id;
        std::int32_t itemId;
        std::int32_t price;
    };
    for (const Case& c : {Case{0, 11, 600001, 1000}, Case{2, 13, 600003, 9000}, Case{4, 15, 600102, 3000},
                          Case{11, 22, 600303, 9000}}) {
        EXPECT_EQ(gems[c.at].shop, ShopDesk::Shop::Commerce);
        EXPECT_EQ(gems[c.at].id, c.id);
        EXPECT_EQ(gems[c.at].itemId, c.itemId);
        EXPECT_EQ(gems[c.at].price, c.price);
    }
}

// The gem panel opens the chamber on row 3 × K + 8 for a slot of kind K: in the realm's goods and in
// the client's table that row is the kind's level-1 gem.
TEST(ShopDesk, TheRowTheGemPanelNamesIsTheKindsLevelOneGem) {
    std::ifstream in(std::string(CLIENT_SOURCE_DIR) + "/fixtures/resources/normal/CommerceShop.xml");
    ASSERT_TRUE(in.good());
    std::map<std::int32_t, std::int32_t> table;
    const std::regex record(R"re(<RECORD id="(\d+)" type="2"[^>]* itemId="(\d+)")re");
    for (std::string line; std::getline(in, line);)
        if (std::smatch found; std::regex_search(line, found, record))
            table[std::stoi(found[1])] = std::stoi(found[2]);
    std::map<std::int32_t, std::int32_t> goods;
    for (const ShopDesk::Row& row : ShopDesk::GemGoods()) goods[row.id] = row.itemId;
    EXPECT_EQ(table, goods);
    for (std::int32_t kind = 1; kind <= 4; ++kind) {
        const std::int32_t row = 3 * kind + 8;
        const std::int32_t levelOne = 600001 + 100 * (kind - 1);
        EXPECT_EQ(table[row], levelOne) << "kind " << kind;
        EXPECT_EQ(goods[row], levelOne) << "kind " << kind;
    }
}

}  // namespace
