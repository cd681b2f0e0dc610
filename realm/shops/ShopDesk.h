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
// through the item desk) and answer the row's new bought count. A chamber-of-commerce sale (8011,
// byte 1) of a row it trades takes the pieces from the bag (7000, 7001) and answers the row's
// bought and sold counts. A row it does not sell, a count that is not positive, a full bag, a sale
// of more than the bag holds, or any chamber trade while its scripted failure is on, is refused:
// 8011 answers its failure byte, the other two go unanswered. Every purchase is kept for the tests.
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
        // A chamber-of-commerce sale.
        bool sale = false;
    };

    static std::vector<Row> Demo();
    // The chamber's gem goods of the fixture table: rows 11 to 22, levels 1 to 3 of the four kinds
    // (600001 + 100 × (kind - 1) + level - 1), at 1000, 3000 and 9000 copper.
    static std::vector<Row> GemGoods();

    // The bag the pieces go to; it must outlive this desk's connections, as this desk must.
    ShopDesk(ItemDesk& items, std::vector<Row> rows) : items_(items), rows_(std::move(rows)) {}

    void AttachTo(GameServer& server);
    std::vector<Purchase> Purchases() const;
    // While on, every chamber-of-commerce trade is answered with the failure byte.
    void SetCommerceFails(bool fails) {
        std::lock_guard lock(mutex_);
        commerceFails_ = fails;
    }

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
    // Bought counts since the login, by shop and row, and the chamber's sold counts by row.
    std::map<std::pair<Shop, std::int32_t>, std::int32_t> bought_;
    std::map<std::int32_t, std::int32_t> sold_;
    bool commerceFails_ = false;
};

}  // namespace realm
