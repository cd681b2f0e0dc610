#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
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
//
// At every role login it also tells the score shops' bought counts (8001), the mall's (8050) and
// the gift bags on offer (8100); it answers a cumulated total (8003) from its totals (0 for a
// currency it has none of), the offer (8100) and the mall's counts (8050) when asked, and a gift
// bag's purchase (8101) with result 0 and the offer again with that bag's count raised (result 1
// for a bag not on offer). A scripted copper gain credits the copper wallet a while after each
// login and tells the new balance (1102).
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

    // A gift bag on offer: the bag, the role's bought count and the server-wide count.
    struct GiftBag {
        std::int32_t id = 0;
        std::int32_t bought = 0;
        std::int32_t serverCount = 0;
    };
    // Credits copper kept elsewhere and answers the amount held then; none: the desk keeps none.
    using CopperWallet = std::function<std::optional<std::int32_t>(std::int32_t)>;

    static std::vector<Row> Demo();
    // The cumulated totals the desk answers: plenty of copper, jade and guild points, and a clan
    // contribution beyond 2^31 (2^32 + 5000) whose low 32 bits are 5000.
    static std::map<std::int32_t, std::int64_t> DemoTotals();
    // Bags 5 (one of three bought, 20 sold server-wide) and 7 (none bought).
    static std::vector<GiftBag> DemoGiftBags();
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
    // Gives `amount` copper `after` each role login through the wallet, which must outlive the desk.
    void SetCopperGain(std::int32_t amount, std::chrono::milliseconds after, CopperWallet wallet) {
        std::lock_guard lock(mutex_);
        copperGain_ = amount;
        copperGainAfter_ = after;
        wallet_ = std::move(wallet);
    }
    void Step() override;

    // The payloads, command id first.
    static Bytes PriceList(const std::vector<Row>& rows);
    static Bytes ScoreBought(std::int32_t id, std::int32_t bought);
    static Bytes CommerceBought(std::int32_t id, std::int32_t bought, std::int32_t sold);
    static Bytes CommerceRefused();
    static Bytes MallBought(std::int32_t shop, std::int32_t id, std::int32_t bought);
    static Bytes ScoreBoughtList(const std::map<std::int32_t, std::int32_t>& bought);
    static Bytes PointTotal(std::int32_t currency, std::int64_t total);
    // The month-card shop's rows on offer, with their bought counts, follow the mall's.
    static Bytes MallLists(const std::map<std::int32_t, std::int32_t>& mall, bool monthCard, bool refreshed,
                           const std::map<std::int32_t, std::int32_t>& moon = {});
    // The month-card rows the desk offers: rows 1 and 2 of the fixture table MoonShop.
    static std::map<std::int32_t, std::int32_t> DemoMoonRows();
    static Bytes GiftOffer(const std::vector<GiftBag>& bags);
    static Bytes GiftBought(std::int32_t result);

private:
    void OnPayload(GameServer& server, std::int32_t command, const Bytes& payload);
    const Row* Find(Shop shop, std::int32_t id) const;
    void OnLogin(GameServer& server);
    void OnGiftBuy(GameServer& server, const Bytes& payload);
    // The score rows' bought counts and the mall rows', under the lock.
    std::map<std::int32_t, std::int32_t> BoughtOf(Shop shop) const;

    ItemDesk& items_;
    const std::vector<Row> rows_;
    std::vector<Purchase> purchases_;
    // Bought counts since the login, by shop and row, and the chamber's sold counts by row.
    std::map<std::pair<Shop, std::int32_t>, std::int32_t> bought_;
    std::map<std::int32_t, std::int32_t> sold_;
    bool commerceFails_ = false;
    std::map<std::int32_t, std::int64_t> totals_ = DemoTotals();
    std::vector<GiftBag> gifts_ = DemoGiftBags();
    std::int32_t copperGain_ = 0;
    std::chrono::milliseconds copperGainAfter_{0};
    CopperWallet wallet_;
    struct DueGain {
        GameServer::PeerId peer = 0;
        std::chrono::steady_clock::time_point at;
    };
    std::vector<DueGain> dueGains_;
};

}  // namespace realm
