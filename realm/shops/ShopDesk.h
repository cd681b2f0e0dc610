#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "realm/net/Desk.h"

namespace realm {

class ItemDesk;

// The shops' purchases. At every role login (1002) or creation (1007) the server tells the
// chamber of commerce's prices (8010); a score-shop purchase (8002), a chamber-of-commerce buy
// (8011, byte 0) and a mall purchase (8051) of a row it sells put the pieces in the bag (7000,
// through the item desk) and answer the row's new bought count. A row it does not sell, a sale,
// a count that is not positive or a full bag is refused: 8011 answers its failure byte, the
// other two go unanswered. Every purchase is kept for the tests.
class ShopDesk : public Desk {
public:
    enum class Shop { Score, Commerce, Mall };
    // A row the desk sells (the rows of the fixture tables ScoreShop, CommerceShop and RmbShop).
    struct Row {
        Shop shop = Shop::Score;
        std::int32_t id = 0;
        std::int32_t itemId = 0;
        // The chamber of commerce's price of the day; unused elsewhere.
        std::int32_t price = 0;
    };
    struct Purchase {
        std::int32_t commandId = 0;
        std::int32_t id = 0;
        std::int32_t count = 0;
    };

    static std::vector<Row> Demo();

    // The bag the pieces go to; it must outlive this desk's connections, as this desk must.
    ShopDesk(ItemDesk& items, std::vector<Row> rows) : items_(items), rows_(std::move(rows)) {}

    void AttachTo(GameServer& server);
    std::vector<Purchase> Purchases() const;

    // The payloads, command id first.
    static Bytes PriceList(const std::vector<Row>& rows);
    static Bytes ScoreBought(std::int32_t id, std::int32_t bought);
    static Bytes CommerceBought(std::int32_t id, std::int32_t bought, std::int32_t sold);
    static Bytes CommerceRefused();
    static Bytes MallBought(std::int32_t shop, std::int32_t id, std::int32_t bought);

private:
    void OnPayload(GameServer& server, const Bytes& payload);
    const Row* Find(Shop shop, std::int32_t id) const;

    ItemDesk& items_;
    const std::vector<Row> rows_;
    std::vector<Purchase> purchases_;
    // Bought counts since the login, by shop and row.
    std::map<std::pair<Shop, std::int32_t>, std::int32_t> bought_;
};

}  // namespace realm
