/*
 * Builds the shop commands' payloads and answers them for score shop, chamber of commerce, mall
 * and gift bags. At login the bought and sold counts are cleared, then prices, counts and the gift
 * offer are sent. A purchase runs through OnPayload, which reads the request, moves the pieces
 * through the item desk, updates the counts and answers. Gift bags and cumulated totals have
 * handlers of their own, and copper gains queued at login are paid out later by Step. The changing
 * state is shared under mutex_, which BoughtOf takes itself, so its callers must not hold it.
 */
#include "realm/shops/ShopDesk.h"

#include <iostream>
#include <string>

#include "core/net/ProtocolIn.h"
#include "core/net/ProtocolOut.h"
#include "realm/items/ItemDesk.h"
#include "realm/login/RoleAnswers.h"
#include "realm/net/GameServer.h"

namespace realm {

namespace {

const char* ShopName(ShopDesk::Shop shop) {
    switch (shop) {
        case ShopDesk::Shop::Score:
            return "score shop";
        case ShopDesk::Shop::Commerce:
            return "chamber of commerce";
        case ShopDesk::Shop::Mall:
            return "mall";
    }
    // Reached only by a value outside the enum; without it the function could end without
    // returning a name.
    return "shop";
}

}  // namespace

// Row ids are unique only within a shop: row 1 exists in all three, so a lookup needs the shop and
// the id together. Rows outside the chamber carry price 0.
std::vector<ShopDesk::Row> ShopDesk::Demo() {
    return {
        {Shop::Score, 1, 200011, 0},     {Shop::Score, 2, 105148, 0},      {Shop::Commerce, 1, 200011, 55},
        {Shop::Commerce, 2, 200099, 18}, {Shop::Commerce, 3, 105148, 210}, {Shop::Mall, 1, 200011, 0},
        {Shop::Mall, 2, 105148, 0},      {Shop::Mall, 3, 200011, 0},       {Shop::Mall, 7, 105148, 0},
    };
}

std::vector<ShopDesk::Row> ShopDesk::GemGoods() {
    std::vector<Row> rows;
    // Kind K's goods start at row 3 × K + 8, the row the gem panel opens the chamber on.
    std::int32_t id = 11;
    // Ids run on across the kinds, so the loop order matters: kind 2 starts at row 14 with item
    // 600101, and kind 4 ends at row 22 with item 600303.
    for (std::int32_t kind = 1; kind <= 4; ++kind)
        for (std::int32_t level = 1; level <= 3; ++level)
            rows.push_back({Shop::Commerce, id++, 600001 + 100 * (kind - 1) + level - 1,
                            level == 1   ? 1000
                            : level == 2 ? 3000
                                         : 9000});
    return rows;
}

std::map<std::int32_t, std::int64_t> ShopDesk::DemoTotals() {
    // The shift is done on a 64-bit one, because shifting a plain int by 32 is undefined. The
    // result is 4294972296.
    return {{100002, 1000000},
            {100005, 100000},
            {100006, 100000},
            {100009, (std::int64_t{1} << 32) + 5000},
            {100010, 300}};
}

std::vector<ShopDesk::GiftBag> ShopDesk::DemoGiftBags() { return {{5, 1, 20}, {7, 0, 0}}; }

Bytes ShopDesk::ScoreBoughtList(const std::map<std::int32_t, std::int32_t>& bought) {
    // The row count goes ahead of the pairs as 16 bits, and the pairs follow in ascending id
    // because the map is ordered. An empty map gives a count of 0 and no pairs.
    Bytes body = Int16LE(static_cast<std::int16_t>(bought.size()));
    for (const auto& [id, count] : bought) body = Concat({body, SignedVarint(id), SignedVarint(count)});
    return Payload(ProtocolOut::CMD_INTEGRAL_SHOP_OPEN, body);
}

Bytes ShopDesk::PointTotal(std::int32_t currency, std::int64_t total) {
    // The total is written at a fixed 64 bits, so amounts beyond 2^31 are not cut, while the
    // currency is a varint.
    return Payload(ProtocolOut::CMD_POINT_CUMULATE, Concat({SignedVarint(currency), Int64LE(total)}));
}

Bytes ShopDesk::MallLists(const std::map<std::int32_t, std::int32_t>& mall, bool monthCard, bool refreshed,
                          const std::map<std::int32_t, std::int32_t>& moon) {
    // Two lists, each with its own 16-bit count, come before the two flag bytes. The moon count is
    // written even when that list is empty.
    Bytes body = Int16LE(static_cast<std::int16_t>(mall.size()));
    for (const auto& [id, count] : mall) body = Concat({body, SignedVarint(id), SignedVarint(count)});
    body = Concat({body, Int16LE(static_cast<std::int16_t>(moon.size()))});
    for (const auto& [id, count] : moon) body = Concat({body, SignedVarint(id), SignedVarint(count)});
    return Payload(ProtocolOut::CMD_MALL_PRE, Concat({body, Bytes{static_cast<std::uint8_t>(monthCard)},
                                                      Bytes{static_cast<std::uint8_t>(refreshed)}}));
}

// These counts stay at 0, since OnPayload refuses a mall trade whose shop byte is not 0.
std::map<std::int32_t, std::int32_t> ShopDesk::DemoMoonRows() { return {{1, 0}, {2, 0}}; }

Bytes ShopDesk::GiftOffer(const std::vector<GiftBag>& bags) {
    // Bags are joined by commas, with the fields of each split by bars and a fixed 0 in third
    // place. The demo bags give "5|1|0|20,7|0|0|0".
    std::string text;
    for (const GiftBag& bag : bags) {
        if (!text.empty()) text += ",";
        text += std::to_string(bag.id) + "|" + std::to_string(bag.bought) + "|0|" +
                std::to_string(bag.serverCount);
    }
    return Payload(ProtocolOut::CMD_MALL_SHOP_INFO, Text(text));
}

Bytes ShopDesk::GiftBought(std::int32_t result) {
    return Payload(ProtocolOut::CMD_MALL_SHOP_BUY, Bytes{static_cast<std::uint8_t>(result)});
}

Bytes ShopDesk::PriceList(const std::vector<Row>& rows) {
    Bytes body;
    std::int16_t count = 0;
    for (const Row& row : rows) {
        // Rows of the other shops are skipped, so the count is known only after the loop and is
        // put in front of the body then. The demo rows give a count of 3.
        if (row.shop != Shop::Commerce) continue;
        ++count;
        body =
            Concat({body, SignedVarint(row.id), SignedVarint(row.price), SignedVarint(0), SignedVarint(0)});
    }
    return Payload(ProtocolOut::CMD_COMMERCE_SHOP_PRE, Concat({Int16LE(count), body}));
}

Bytes ShopDesk::ScoreBought(std::int32_t id, std::int32_t bought) {
    // The second number is the row's new total, not the pieces of this purchase.
    return Payload(ProtocolOut::CMD_INTEGRAL_SHOP_BUY, Concat({SignedVarint(id), SignedVarint(bought)}));
}

Bytes ShopDesk::CommerceBought(std::int32_t id, std::int32_t bought, std::int32_t sold) {
    // A success is byte 1 and then a list of one entry, matching the single-row trades OnPayload
    // accepts. A refusal is byte 0 with no list.
    return Payload(ProtocolOut::CMD_COMMERCE_SHOP_TRADE, Concat({Bytes{1}, Int16LE(1), SignedVarint(id),
                                                                 SignedVarint(bought), SignedVarint(sold)}));
}

Bytes ShopDesk::CommerceRefused() { return Payload(ProtocolOut::CMD_COMMERCE_SHOP_TRADE, {0}); }

Bytes ShopDesk::MallBought(std::int32_t shop, std::int32_t id, std::int32_t bought) {
    return Payload(ProtocolOut::CMD_MALL_TRADE,
                   Concat({Bytes{static_cast<std::uint8_t>(shop)}, SignedVarint(id), SignedVarint(bought)}));
}

void ShopDesk::AttachTo(GameServer& server) {
    server.AddRoleEntry([this](GameServer& to, const Bytes&) {
        {
            // Every login starts with nothing bought or sold.
            std::lock_guard lock(mutex_);
            // The counts must be cleared before OnLogin sends them, or the role would be told
            // those of the previous login. The gift bags' counts and the kept purchases are not
            // reset here.
            bought_.clear();
            sold_.clear();
        }
        to.Send(PriceList(rows_));
        OnLogin(to);
    });
    server.On(
        {ProtocolIn::CMD_INTEGRAL_SHOP_BUY, ProtocolIn::CMD_COMMERCE_SHOP_TRADE, ProtocolIn::CMD_MALL_TRADE},
        [this](GameServer& from, std::int32_t id, const Bytes& payload) { OnPayload(from, id, payload); });
    server.On(ProtocolIn::CMD_INTEGRAL_SHOP_OPEN, [this](GameServer& to, std::int32_t, const Bytes&) {
        to.Send(ScoreBoughtList(BoughtOf(Shop::Score)));
    });
    server.On(ProtocolIn::CMD_POINT_CUMULATE, [this](GameServer& to, std::int32_t, const Bytes& payload) {
        // The command id fills the first two bytes, so the fields of a request start at offset 2.
        // A request without a readable currency gets no answer.
        const std::optional<std::int32_t> currency = Int32At(payload, 2);
        if (!currency) return;
        std::int64_t total = 0;
        bool print = false;
        {
            std::lock_guard lock(mutex_);
            print = print_;
            if (const auto found = totals_.find(*currency); found != totals_.end()) total = found->second;
        }
        if (print) std::cout << "realm: cumulated total of " << *currency << " is " << total << std::endl;
        to.Send(PointTotal(*currency, total));
    });
    server.On(ProtocolIn::CMD_MALL_PRE, [this](GameServer& to, std::int32_t, const Bytes&) {
        // An asked-for list carries the refreshed flag as false; the one sent at login carries it
        // as true.
        to.Send(MallLists(BoughtOf(Shop::Mall), false, false, DemoMoonRows()));
    });
    server.On(ProtocolIn::CMD_MALL_SHOP_INFO, [this](GameServer& to, std::int32_t, const Bytes&) {
        std::lock_guard lock(mutex_);
        to.Send(GiftOffer(gifts_));
    });
    server.On(ProtocolIn::CMD_MALL_SHOP_BUY,
              [this](GameServer& to, std::int32_t, const Bytes& payload) { OnGiftBuy(to, payload); });
    SendLaterOn(server);
}

// Lists each row the shop sells, with 0 for those not bought yet. In the demo, after three pieces
// of score row 1, the result is {1: 3, 2: 0}.
std::map<std::int32_t, std::int32_t> ShopDesk::BoughtOf(Shop shop) const {
    std::lock_guard lock(mutex_);
    std::map<std::int32_t, std::int32_t> counts;
    for (const Row& row : rows_) {
        if (row.shop != shop) continue;
        const auto found = bought_.find({shop, row.id});
        counts[row.id] = found == bought_.end() ? 0 : found->second;
    }
    return counts;
}

void ShopDesk::OnLogin(GameServer& server) {
    // The two calls of BoughtOf come before the lock below, because BoughtOf locks mutex_ itself.
    server.Send(ScoreBoughtList(BoughtOf(Shop::Score)));
    server.Send(MallLists(BoughtOf(Shop::Mall), false, true, DemoMoonRows()));
    std::lock_guard lock(mutex_);
    server.Send(GiftOffer(gifts_));
    // The gain is queued with the peer that logged in, since Step sends it later, outside this
    // login's handling. An amount of 0 queues nothing.
    if (copperGain_ > 0)
        dueGains_.push_back({server.CurrentPeer(), std::chrono::steady_clock::now() + copperGainAfter_});
}

void ShopDesk::OnGiftBuy(GameServer& server, const Bytes& payload) {
    const std::optional<std::int32_t> id = Int32At(payload, 2);
    std::vector<Bytes> answers;
    bool print = false;
    std::string line;
    {
        std::lock_guard lock(mutex_);
        print = print_;
        // The pointer leads into gifts_, so it is used only while the lock is held. A missing id
        // matches no bag and is answered like an unknown one, with result 1.
        GiftBag* bag = nullptr;
        for (GiftBag& offered : gifts_)
            if (id && offered.id == *id) bag = &offered;
        if (!bag) {
            answers.push_back(GiftBought(1));
            line = "realm: gift bag " + std::to_string(id.value_or(0)) + " is not on offer";
        } else {
            ++bag->bought;
            ++bag->serverCount;
            // The result goes first, then the whole offer with the raised counts: after one
            // purchase bag 5 reads "5|2|0|21".
            answers.push_back(GiftBought(0));
            answers.push_back(GiftOffer(gifts_));
            line = "realm: gift bag " + std::to_string(bag->id) + " sold, " + std::to_string(bag->bought) +
                   " bought";
        }
    }
    if (print) std::cout << line << std::endl;
    server.Send(answers);
}

void ShopDesk::Step() {
    Desk::Step();
    GameServer* server = nullptr;
    bool print = false;
    const std::vector<DueGain> due = TakeDueNow(dueGains_, server, print);
    if (!server) return;
    for (const DueGain& gain : due) {
        std::optional<std::int32_t> held;
        CopperWallet wallet;
        std::int32_t amount = 0;
        {
            // The wallet and the amount are copied so that the wallet is called without the lock.
            // Both are read now, not at the login, so a later SetCopperGain also applies to gains
            // already queued.
            std::lock_guard lock(mutex_);
            wallet = wallet_;
            amount = copperGain_;
        }
        if (wallet) held = wallet(amount);
        // A missing wallet, or one that answers no balance, means nothing was credited, so the
        // role is told nothing.
        if (!held) continue;
        if (print) std::cout << "realm: the role gains " << amount << " copper, now " << *held << std::endl;
        server->SendTo(gain.peer, RoleAnswers::ResourcePoint(100002, *held, *held));
    }
}

std::vector<ShopDesk::Purchase> ShopDesk::Purchases() const {
    std::lock_guard lock(mutex_);
    return purchases_;
}

// The returned pointer stays valid after the call because rows_ is const. If two rows shared a
// shop and id, the first would win.
const ShopDesk::Row* ShopDesk::Find(Shop shop, std::int32_t id) const {
    for (const Row& row : rows_)
        if (row.shop == shop && row.id == id) return &row;
    return nullptr;
}

// Works in three stages: read the request's fields by command, settle it under the lock, then
// print and send with the lock released. A field that cannot be read stays empty and leads to a
// refusal, not an early return.
void ShopDesk::OnPayload(GameServer& server, std::int32_t command, const Bytes& payload) {
    // Where the row and the count sit, and the shop byte of a mall purchase.
    Shop shop = Shop::Score;
    std::optional<std::int32_t> id;
    std::optional<std::int32_t> count;
    std::int32_t mallShop = 0;
    bool sale = false;
    switch (command) {
        case ProtocolIn::CMD_INTEGRAL_SHOP_BUY:
            id = Int32At(payload, 2);
            count = Int32At(payload, 6);
            break;
        case ProtocolIn::CMD_COMMERCE_SHOP_TRADE: {
            shop = Shop::Commerce;
            const std::optional<std::int32_t> operation = ByteAt(payload, 2);
            const std::optional<std::int32_t> entries = Int16At(payload, 3);
            // Only a trade of one row is served.
            sale = operation == 1;
            // Any other operation or entry count leaves the id empty, so no row is found and the
            // trade is answered with the failure byte.
            if ((operation == 0 || operation == 1) && entries == 1) {
                id = Int32At(payload, 5);
                count = Int32At(payload, 9);
            }
            break;
        }
        case ProtocolIn::CMD_MALL_TRADE: {
            shop = Shop::Mall;
            const std::optional<std::int32_t> flag = ByteAt(payload, 2);
            mallShop = flag.value_or(0);
            id = Int32At(payload, 3);
            // The mall's count is 16 bits wide, unlike the 32-bit counts of the other two shops.
            count = Int16At(payload, 7);
            // The month-card shop sells nothing here.
            if (mallShop != 0) id.reset();
            break;
        }
        default:
            return;
    }
    std::vector<Bytes> answers;
    bool print = false;
    std::string line;
    {
        std::lock_guard lock(mutex_);
        print = print_;
        // Kept before any check, so refused requests are recorded too, with 0 for a field that
        // could not be read.
        purchases_.push_back({command, id.value_or(0), count.value_or(0), sale});
        const Row* row = id ? Find(shop, *id) : nullptr;
        // Dropping the row sends the trade down the ordinary refusal path, before the item desk
        // changes the bag.
        if (shop == Shop::Commerce && commerceFails_) row = nullptr;
        std::optional<Bytes> gained;
        std::optional<std::vector<Bytes>> taken;
        // At most one of gained and taken is set. When both stay empty, because a check here
        // failed or the item desk declined, the request counts as refused and no count changes.
        if (row && count && *count > 0) {
            if (sale)
                taken = items_.Take(row->itemId, *count);
            else
                gained = items_.Gain(row->itemId, *count);
        }
        if (taken) {
            // A sale raises the sold count and leaves the bought count as it was. Selling 2 and
            // then 3 pieces of a row answers a sold total of 5.
            const std::int32_t total = sold_[row->id] += *count;
            answers = std::move(*taken);
            answers.push_back(CommerceBought(row->id, bought_[{shop, row->id}], total));
            line = "realm: chamber of commerce bought back " + std::to_string(*count) + " of row " +
                   std::to_string(row->id);
        } else if (!gained) {
            // Only the chamber has a refusal message; for the score shop and the mall the answer
            // list stays empty.
            if (shop == Shop::Commerce) answers.push_back(CommerceRefused());
            line = std::string("realm: ") + ShopName(shop) + " refused row " + std::to_string(id.value_or(0));
        } else {
            std::int32_t& total = bought_[{shop, row->id}];
            total += *count;
            // The bag's change goes ahead of the row's new count, as in a sale.
            answers.push_back(*gained);
            if (shop == Shop::Score) answers.push_back(ScoreBought(row->id, total));
            if (shop == Shop::Commerce) answers.push_back(CommerceBought(row->id, total, sold_[row->id]));
            if (shop == Shop::Mall) answers.push_back(MallBought(mallShop, row->id, total));
            line = std::string("realm: ") + ShopName(shop) + " sold " + std::to_string(*count) + " of row " +
                   std::to_string(row->id);
        }
    }
    if (print) std::cout << line << std::endl;
    server.Send(answers);
}

}  // namespace realm
