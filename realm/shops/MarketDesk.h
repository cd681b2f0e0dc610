#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "realm/net/Desk.h"

namespace realm {

// The player market. Thirteen sellers' booths (the first without goods), their goods priced in
// silver or gold ingots, some still under public notice and some past it, some carrying their item
// record; and the role's own booth. A booth page (8021 by items, 8038 by kind; six booths a page)
// lists the booths with goods of the asked items (all booths for none), in the asked notice state,
// in booth order whatever the asked sort.
// Opening the market (8035) and every change to the own booth answers 8020 of kind 1 with the own
// booth; 8020 answers the asked owners' booths; a follow (8032) answers its result, the followed
// list (8031) and the followed booths (8020 of kind 1, at most six followed). A purchase (8030)
// takes the pieces off the booth and answers 8030 and the changed booth (8020 of kind 0). Putting
// goods on the shelf, taking them off, renaming, buying a cell and opening or closing are answered
// (8023, 8024, 8028, 8029, 8034); the sales (8026: an earlier one already credited, and each new
// one credited 2 h 0 min 30 s after it), the income (8027), the price help (8022: 20 silver ingots
// recommended, 0 for the sword) and the searched items (8037) too. One second after the own booth
// opens, a buyer takes a piece of its first goods: 8025 tells of the income.
class MarketDesk : public Desk {
public:
    struct Good {
        std::int32_t idx = 0;
        std::int32_t itemId = 0;
        std::int32_t quantity = 0;
        std::int32_t priceItemId = 0;
        std::int32_t price = 0;
        // Seconds of public notice left when a message is written; 0 or less: over.
        std::int32_t noticeLeft = 0;
        // The good carries its item record (a bag record of the item and count).
        bool withRecord = false;
        // The item table's market kind of the item (8038 matches it; 0 matches any).
        std::int32_t auctionType = 0;
        std::int32_t auctionSubType = 0;
    };
    struct Booth {
        std::int64_t roleId = 0;
        std::string name;
        std::int32_t status = 1;
        std::int32_t capacity = 8;
        std::vector<Good> goods;
    };
    struct Sale {
        std::int32_t itemId = 0;
        std::int32_t quantity = 0;
        std::int32_t priceItemId = 0;
        std::int32_t price = 0;
        std::int64_t buyerId = 0;
        std::string buyerName;
        // When it was bought and when its money is credited, seconds since 1970 UTC.
        std::int32_t buySec = 0;
        std::int32_t incomeSec = 0;
    };

    static constexpr std::int32_t kPerPage = 6;
    static constexpr std::int32_t kMostFollowed = 6;
    static constexpr std::int64_t kOwnRole = 880000;
    // The items of the demo's goods, rows of the fixture item table.
    static constexpr std::int32_t kPotion = 200011;
    static constexpr std::int32_t kBloodPill = 200031;
    static constexpr std::int32_t kRuby = 600003;
    static constexpr std::int32_t kSword = 303011;
    // Sold in one booth only (in place of its potions), at 250 silver ingots.
    static constexpr std::int32_t kDearPill = 200021;
    // Public notice left on goods still under it: 1:02:05.
    static constexpr std::int32_t kNotice = 3725;
    // A sale's money is credited 2 h 0 min 30 s after it.
    static constexpr std::int32_t kCreditDelay = 7230;

    static std::vector<Booth> Demo();
    static Booth DemoOwn();

    explicit MarketDesk(std::vector<Booth> sellers = Demo(), Booth own = DemoOwn())
        : sellers_(std::move(sellers)), own_(std::move(own)) {}

    void AttachTo(GameServer& server);

    // The payloads, command id first; notice times are counted from `now` (server seconds).
    static Bytes BoothRecord(const Booth& booth, std::int32_t now);
    static Bytes Page(const std::vector<const Booth*>& found, std::int32_t page, std::int32_t now);
    static Bytes Owners(std::uint8_t kind, const std::vector<const Booth*>& booths, std::int64_t self,
                        std::int32_t income, std::int32_t now);

    // What the desk holds now (tests).
    Booth Own() const;
    std::vector<std::int64_t> Followed() const;

private:
    void OnPayload(GameServer& server, std::int32_t command, const Bytes& payload);
    const Booth* Seller(std::int64_t roleId) const;
    // The booths matching a search, in booth order.
    std::vector<const Booth*> Matching(const std::set<std::int32_t>& items, std::int32_t type,
                                       std::int32_t subType, std::int32_t status, std::int32_t now) const;
    Bytes OwnAnswer(std::int32_t now) const;
    Bytes FollowedAnswer(std::int32_t now) const;
    Bytes FollowedList() const;

    std::vector<Booth> sellers_;
    Booth own_;
    std::vector<std::int64_t> followed_;
    std::vector<Sale> sales_;
    std::int32_t income_ = 0;
    // The buyer's sale comes once, on the first opening.
    bool sold_ = false;
};

}  // namespace realm
