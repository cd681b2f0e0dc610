/*
 * Answers the market's requests from booths held in memory. AttachTo registers one handler for the
 * market's commands; OnPayload decodes the body with Reader, reads or changes the state under
 * mutex_, and collects the answers, which it sends once the lock is released. Seller and Matching
 * pick booths as pointers, and BoothRecord, Page and Owners turn them into payloads. The private
 * helpers take no lock themselves and count on OnPayload holding it. A request cut short changes
 * nothing and gets no answer.
 */
#include "realm/shops/MarketDesk.h"
#include "realm/net/NameRule.h"

#include <algorithm>
#include <chrono>
#include <iostream>

#include "core/net/ProtocolIn.h"
#include "core/net/ProtocolOut.h"
#include "realm/items/ItemDesk.h"
#include "realm/net/GameServer.h"
#include "realm/net/MarkedNames.h"

namespace realm {

namespace {

constexpr std::int32_t kMarketSilverIngot = 100003;
constexpr std::int32_t kMarketGoldIngot = 100004;

// A little-endian reader of a request's body; every read past the end fails the whole request.
class Reader {
public:
    // Reading starts at byte 2, behind the command id. The payload is kept by reference, so it
    // must outlive the reader.
    explicit Reader(const Bytes& payload) : bytes_(payload), at_(2) {}
    bool Ok() const { return ok_; }
    std::int64_t Int(std::size_t width) {
        // A failure sticks: once ok_ is false, later reads give 0 too, so a caller can read a run
        // of fields and test Ok() once before using them.
        if (!ok_ || at_ + width > bytes_.size()) {
            ok_ = false;
            return 0;
        }
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < width; ++i)
            value |= static_cast<std::uint64_t>(bytes_[at_ + i]) << (8 * i);
        at_ += width;
        // Sign-extend the narrower fields.
        if (width < 8 && (value >> (8 * width - 1)) & 1) value |= ~0ULL << (8 * width);
        // Two bytes FF FF come out as -1. An eight-byte field skips the extension, because
        // shifting a 64-bit value by 64 is undefined.
        return static_cast<std::int64_t>(value);
    }
    std::string Text() {
        const auto length = Int(2);
        // The length is a signed field, so FF FF reads as -1 and is refused here, before the cast
        // could turn it into a huge size.
        if (!ok_ || length < 0 || at_ + static_cast<std::size_t>(length) > bytes_.size()) {
            ok_ = false;
            return {};
        }
        std::string text(
            bytes_.begin() + static_cast<std::ptrdiff_t>(at_),
            bytes_.begin() + static_cast<std::ptrdiff_t>(at_ + static_cast<std::size_t>(length)));
        at_ += static_cast<std::size_t>(length);
        return text;
    }

private:
    const Bytes& bytes_;
    std::size_t at_;
    bool ok_ = true;
};

// The notice is written as an end time: with 3725 seconds left it lies 1:02:05 after now, with
// -600 ten minutes before it. noticeLeft is not counted down, so the end moves along with now.
Bytes GoodRecord(const MarketDesk::Good& good, std::int32_t now) {
    Bytes out = Concat({SignedVarint(good.idx), SignedVarint(good.itemId), SignedVarint(good.quantity),
                        SignedVarint(good.priceItemId), SignedVarint(good.price),
                        SignedVarint(now + good.noticeLeft)});
    // The number of item records, 0 or 1, comes ahead of the record, so a good without one still
    // writes the zero.
    if (!good.withRecord) return Concat({out, Int32LE(0)});
    ItemDesk::Item item;
    item.index = good.idx;
    item.itemId = good.itemId;
    item.num = good.quantity;
    item.type = good.itemId == MarketDesk::kSword ? 2 : 1;
    return Concat({out, Int32LE(1), ItemDesk::ItemRecord(item)});
}

bool UnderNotice(const MarketDesk::Good& good) { return good.noticeLeft > 0; }

}  // namespace

// Booths 880001 to 880013, the first one empty. A good keeps its slot number whatever its
// position: the booth for i = 2 holds slots 1 and 3. Rubies go to odd i, swords to 2, 6 and 10,
// blood pills to 1, 4, 7 and 10.
std::vector<MarketDesk::Booth> MarketDesk::Demo() {
    std::vector<Booth> booths;
    booths.push_back({880001, MarkedNames::Name("空空小摊"), 1, 8, {}});
    const char* names[] = {"药铺",   "宝石阁", "兵器铺", "杂货摊", "百草堂", "珍宝斋",
                           "丹药坊", "红宝行", "铁匠铺", "万物摊", "良药行", "聚宝盆"};
    for (std::int32_t i = 0; i < 12; ++i) {
        // For i = 3 this gives role 880005 with 8 potions at 27 silver ingots, under notice and
        // without an item record, and one ruby at 15 gold ingots past its notice.
        Booth booth;
        booth.roleId = 880002 + i;
        booth.name = MarkedNames::Name(names[i]);
        // Potions in every booth, cheaper further on; a ruby, a sword and blood pills here and there.
        // One booth sells dear pills in their place, the only ones in the market.
        if (i == 6)
            booth.goods.push_back({1, kDearPill, 10, kMarketSilverIngot, 250, -600, false, 16, 2});
        else
            booth.goods.push_back(
                {1, kPotion, 5 + i, kMarketSilverIngot, 30 - i, i % 3 == 0 ? kNotice : -600, i % 2 == 0, 16, 2});
        if (i % 2 == 1) booth.goods.push_back({2, kRuby, 1, kMarketGoldIngot, 12 + i, -600, true, 5, 1});
        if (i % 4 == 2) booth.goods.push_back({3, kSword, 1, kMarketGoldIngot, 1200, kNotice, true, 1, 1});
        if (i % 3 == 1) booth.goods.push_back({4, kBloodPill, 20, kMarketSilverIngot, 8, -600, false, 16, 2});
        booths.push_back(std::move(booth));
    }
    return booths;
}

// The own booth starts closed, with three of its eight cells filled. Its first goods, ten potions
// at 25, are the ones the scripted buyer takes from if nothing changes before the first opening.
MarketDesk::Booth MarketDesk::DemoOwn() {
    Booth own;
    own.roleId = kOwnRole;
    own.name = "我的小摊";
    own.status = 0;
    own.capacity = 8;
    own.goods = {{1, kPotion, 10, kMarketSilverIngot, 25, -600, false, 16, 2},
                 {2, kBloodPill, 5, kMarketSilverIngot, 9, -600, false, 16, 2},
                 {3, kRuby, 1, kMarketGoldIngot, 15, kNotice, true, 5, 1}};
    return own;
}

// The goods count stands directly before the goods and must match the records that follow. The
// time after the status is one day past now, so it moves on with each message.
Bytes MarketDesk::BoothRecord(const Booth& booth, std::int32_t now) {
    Bytes out =
        Concat({Int64LE(booth.roleId), Text(booth.name), SignedVarint(booth.status), Int32LE(now + 86400),
                SignedVarint(booth.capacity), Int16LE(static_cast<std::int16_t>(booth.goods.size()))});
    for (const Good& good : booth.goods) {
        const Bytes one = GoodRecord(good, now);
        out.insert(out.end(), one.begin(), one.end());
    }
    return out;
}

// Rounds the page count up and keeps at least one page, so an empty result is still answered, as
// page 1 with no booths. Thirteen booths make (13 + 5) / 6 = 3 pages; page 3 starts at index 12
// and holds one booth.
Bytes MarketDesk::Page(const std::vector<const Booth*>& found, std::int32_t page, std::int32_t now) {
    const std::int32_t pages =
        std::max<std::int32_t>(1, (static_cast<std::int32_t>(found.size()) + kPerPage - 1) / kPerPage);
    // Clamping comes before the index is worked out: a page of 0 would make page - 1 negative and
    // the cast to size_t huge.
    page = std::clamp(page, 1, pages);
    const std::size_t first = static_cast<std::size_t>(page - 1) * kPerPage;
    const std::size_t last = std::min(found.size(), first + kPerPage);
    // The first number counts all booths found and the last only those on this page. The page
    // written is the clamped one, so a request for page 9 of 3 is answered as page 3.
    Bytes out =
        Concat({Int16LE(static_cast<std::int16_t>(found.size())), Int16LE(static_cast<std::int16_t>(page)),
                Int16LE(static_cast<std::int16_t>(last > first ? last - first : 0))});
    for (std::size_t i = first; i < last; ++i) {
        const Bytes booth = BoothRecord(*found[i], now);
        out.insert(out.end(), booth.begin(), booth.end());
    }
    return Payload(ProtocolOut::CMD_STALLS_SEARCH, out);
}

// After each booth record come an own flag and an income. Only the booth whose roleId equals self
// gets 1 and the income passed in; the others get 0 and 0.
Bytes MarketDesk::Owners(std::uint8_t kind, const std::vector<const Booth*>& booths, std::int64_t self,
                         std::int32_t income, std::int32_t now) {
    Bytes out = Concat({Bytes{kind}, Int16LE(static_cast<std::int16_t>(booths.size()))});
    for (const Booth* booth : booths) {
        const bool own = booth->roleId == self;
        out = Concat({out, BoothRecord(*booth, now), Bytes{static_cast<std::uint8_t>(own ? 1 : 0)},
                      SignedVarint(own ? income : 0)});
    }
    return Payload(ProtocolOut::CMD_STALLS_PRE, out);
}

// A copy made under the lock, so the caller can examine it while requests go on changing the
// booth.
MarketDesk::Booth MarketDesk::Own() const {
    std::lock_guard lock(mutex_);
    return own_;
}

std::vector<std::int64_t> MarketDesk::Followed() const {
    std::lock_guard lock(mutex_);
    return followed_;
}

// Finds the own booth as well as the sellers', so a caller that must leave the own booth out has
// to test for it. The pointer leads into the desk's state and is to be used only while mutex_ is
// held; null means no such owner.
const MarketDesk::Booth* MarketDesk::Seller(std::int64_t roleId) const {
    if (roleId == own_.roleId) return &own_;
    for (const Booth& booth : sellers_)
        if (booth.roleId == roleId) return &booth;
    return nullptr;
}

// A booth matches when a single good of it fits both the notice state and the filter. Status 0
// asks for goods under notice, 1 for goods past it, and other values accept both. When items are
// given, the type and sub-type are ignored.
std::vector<const MarketDesk::Booth*> MarketDesk::Matching(const std::set<std::int32_t>& items,
                                                           std::int32_t type, std::int32_t subType,
                                                           std::int32_t status, std::int32_t) const {
    std::vector<const Booth*> found;
    for (const Booth& booth : sellers_) {
        const bool any = items.empty() && type == 0;
        const bool matches = std::any_of(booth.goods.begin(), booth.goods.end(), [&](const Good& good) {
            if (status == 0 && !UnderNotice(good)) return false;
            if (status == 1 && UnderNotice(good)) return false;
            if (!items.empty()) return items.count(good.itemId) > 0;
            return (type == 0 || good.auctionType == type) &&
                   (subType == 0 || good.auctionSubType == subType);
        });
        // A booth without goods can never match through any_of, so the unfiltered search with
        // status -1 lets it in separately. With the demo sellers that search finds 13 booths,
        // status 0 finds 6 and status 1 finds 11.
        if ((any && status == -1) || matches) found.push_back(&booth);
    }
    return found;
}

// Reads own_ and income_ as they are at the call, so it has to be called after a change to show
// it.
Bytes MarketDesk::OwnAnswer(std::int32_t now) const { return Owners(1, {&own_}, own_.roleId, income_, now); }

Bytes MarketDesk::FollowedAnswer(std::int32_t now) const {
    std::vector<const Booth*> booths;
    for (const std::int64_t id : followed_)
        if (const Booth* booth = Seller(id)) booths.push_back(booth);
    return Owners(1, booths, own_.roleId, income_, now);
}

// The count is written before the lookups, so each followed id must have a booth. That holds
// because only ids Seller finds are added to followed_, and no booth leaves sellers_.
Bytes MarketDesk::FollowedList() const {
    Bytes out = Int16LE(static_cast<std::int16_t>(followed_.size()));
    for (const std::int64_t id : followed_)
        if (const Booth* booth = Seller(id)) out = Concat({out, Int64LE(id), Text(booth->name)});
    return Payload(ProtocolOut::CMD_STALLS_ATTENTION, out);
}

void MarketDesk::AttachTo(GameServer& server) {
    SendLaterOn(server);
    {
        // A sale of two days ago, its money long credited: nothing of it waits to be collected.
        std::lock_guard lock(mutex_);
        const auto now = static_cast<std::int32_t>(server.ServerTimeMs() / 1000);
        // The buying time comes before the crediting time in Sale. This one was credited 172800 -
        // 7230 = 165570 seconds ago, and income_ stays 0.
        sales_.push_back(
            {kRuby, 2, 100004, 5, 880102, "老主顾", now - 2 * 86400, now - 2 * 86400 + kCreditDelay});
    }
    // The handler captures this desk by pointer, so the desk must live as long as the server can
    // call it. Ids inside the range that OnPayload has no case for are dropped there.
    server.On(
        CommandIds(ProtocolIn::CMD_STALLS_PRE, ProtocolIn::CMD_STALLS_SEARCH2),
        [this](GameServer& from, std::int32_t id, const Bytes& payload) { OnPayload(from, id, payload); });
}

void MarketDesk::OnPayload(GameServer& server, std::int32_t command, const Bytes& payload) {
    const auto now = static_cast<std::int32_t>(server.ServerTimeMs() / 1000);
    std::vector<Bytes> answers;
    std::string line = "market: " + std::to_string(command);
    Reader in(payload);
    {
        std::lock_guard lock(mutex_);
        using P = ProtocolIn;
        using O = ProtocolOut;
        switch (command) {
            case P::CMD_STALL:
                answers = {OwnAnswer(now), FollowedList(), FollowedAnswer(now)};
                break;
            case P::CMD_STALLS_PRE: {
                const auto count = in.Int(2);
                std::vector<const Booth*> booths;
                // Owners without a booth are skipped, and the count in the answer is that of the
                // booths found. The loop also stops at the first failed read, so a large count
                // cannot run on past the body.
                for (std::int64_t i = 0; i < count && in.Ok(); ++i)
                    if (const Booth* booth = Seller(in.Int(8))) booths.push_back(booth);
                if (in.Ok()) answers = {Owners(1, booths, own_.roleId, income_, now)};
                break;
            }
            case P::CMD_STALLS_SEARCH: {
                const auto count = in.Int(2);
                // The set folds repeated ids into one. An empty set means no filter, which
                // Matching treats as a search for all booths.
                std::set<std::int32_t> items;
                for (std::int64_t i = 0; i < count && in.Ok(); ++i)
                    items.insert(static_cast<std::int32_t>(in.Int(4)));
                const auto status = static_cast<std::int32_t>(in.Int(2));
                // This field has no effect on the result but must still be read, or the page would
                // be taken from the wrong bytes.
                in.Int(2);
                const auto page = static_cast<std::int32_t>(in.Int(2));
                if (!in.Ok()) break;
                line += " items " + std::to_string(items.size()) + " page " + std::to_string(page);
                answers = {Page(Matching(items, 0, 0, status, now), page, now)};
                break;
            }
            case P::CMD_STALLS_SEARCH2: {
                std::int32_t fields[10] = {};
                // All ten two-byte fields are needed, 20 bytes after the command id, though only
                // four count: 0 the type, 1 the sub-type, 6 the notice state and 8 the page.
                for (std::int32_t& field : fields) field = static_cast<std::int32_t>(in.Int(2));
                if (!in.Ok()) break;
                line += " type " + std::to_string(fields[0]) + " sub-type " + std::to_string(fields[1]) +
                        " page " + std::to_string(fields[8]);
                answers = {Page(Matching({}, fields[0], fields[1], fields[6], now), fields[8], now)};
                break;
            }
            case P::CMD_STALL_ATTENT: {
                const std::int64_t roleId = in.Int(8);
                const auto operation = in.Int(1);
                if (!in.Ok()) break;
                const auto at = std::find(followed_.begin(), followed_.end(), roleId);
                // This test serves following only: the booth must exist and must not be the role's
                // own.
                bool success = Seller(roleId) != nullptr && roleId != own_.roleId;
                if (operation == 1) {
                    // Following the same booth twice fails, and so does a seventh booth. A refusal
                    // still sends the result, the list and the booths, all unchanged.
                    success = success && at == followed_.end() &&
                              static_cast<std::int32_t>(followed_.size()) < kMostFollowed;
                    if (success) followed_.push_back(roleId);
                } else {
                    // Any operation other than 1 unfollows, and succeeds only for an id in the
                    // list. The check also keeps erase from being given the end iterator.
                    success = at != followed_.end();
                    if (success) followed_.erase(at);
                }
                line += (operation == 1 ? " follow " : " unfollow ") + std::to_string(roleId);
                answers = {
                    Payload(O::CMD_STALL_ATTENT, Concat({Bytes{static_cast<std::uint8_t>(success ? 1 : 0),
                                                               static_cast<std::uint8_t>(operation)},
                                                         Int64LE(roleId)})),
                    FollowedList(), FollowedAnswer(now)};
                break;
            }
            case P::CMD_STALLS_ATTENTION:
                answers = {FollowedList()};
                break;
            case P::CMD_STALL_BUY: {
                const std::int64_t roleId = in.Int(8);
                const auto idx = in.Int(2);
                const auto itemId = in.Int(4);
                const auto quantity = static_cast<std::int32_t>(in.Int(2));
                if (!in.Ok()) break;
                line += " buy " + std::to_string(quantity) + " of slot " + std::to_string(idx) + " from " +
                        std::to_string(roleId);
                Booth* booth = nullptr;
                // Searches sellers_ directly and not through Seller, since the goods are to be
                // changed and the own booth is not for sale to its owner.
                for (Booth& seller : sellers_)
                    if (seller.roleId == roleId) booth = &seller;
                bool bought = false;
                if (booth) {
                    // Slot and item must both match, so a request made from an outdated page fails
                    // when the slot holds something else.
                    auto good = std::find_if(booth->goods.begin(), booth->goods.end(), [&](const Good& g) {
                        return g.idx == idx && g.itemId == itemId;
                    });
                    if (good != booth->goods.end() && !UnderNotice(*good) && quantity > 0 &&
                        quantity <= good->quantity) {
                        // Buying all 6 potions of booth 880003 brings the quantity to 0 and
                        // removes the good; buying 2 leaves 4. The iterator is invalid after the
                        // erase, but booth still points at its seller for the answer below.
                        good->quantity -= quantity;
                        if (good->quantity == 0) booth->goods.erase(good);
                        bought = true;
                    }
                }
                answers = {Payload(O::CMD_STALL_BUY, Bytes{static_cast<std::uint8_t>(bought ? 1 : 0)})};
                // The changed booth follows the result only on success; a refused purchase is
                // answered with a lone 0.
                if (bought) answers.push_back(Owners(0, {booth}, own_.roleId, income_, now));
                break;
            }
            case P::CMD_STALL_SHELVES_PRE: {
                const auto itemId = static_cast<std::int32_t>(in.Int(4));
                if (!in.Ok()) break;
                Bytes listings;
                std::int16_t n = 0;
                for (const Booth& booth : sellers_)
                    for (const Good& good : booth.goods)
                        if (good.itemId == itemId && n < 6) {
                            ++n;
                            listings =
                                Concat({listings, SignedVarint(good.priceItemId), SignedVarint(good.price),
                                        SignedVarint(good.quantity), Int32LE(0)});
                        }
                // The sword has no recommendation yet: its price reads 0.
                const std::int32_t recommended = itemId == kSword ? 0 : 20;
                line += " price help " + std::to_string(itemId) + " at " + std::to_string(recommended);
                // Two recommendations close the message, one in silver ingots and one in gold at a
                // tenth of it: 20 and 2, or 0 and 0 for the sword.
                answers = {Payload(O::CMD_STALL_SHELVES_PRE,
                                   Concat({Int16LE(n), listings, Int16LE(2), SignedVarint(kMarketSilverIngot),
                                           SignedVarint(recommended), SignedVarint(kMarketGoldIngot),
                                           SignedVarint(recommended / 10)}))};
                break;
            }
            case P::CMD_STALL_SHELVES: {
                const auto idx = static_cast<std::int32_t>(in.Int(2));
                // Read only to step over it; the item id lies behind it.
                in.Int(2);
                const auto itemId = static_cast<std::int32_t>(in.Int(4));
                const auto quantity = static_cast<std::int32_t>(in.Int(2));
                const auto priceItemId = static_cast<std::int32_t>(in.Int(4));
                const auto price = static_cast<std::int32_t>(in.Int(4));
                if (!in.Ok()) break;
                // A full booth refuses, as do a quantity or price of zero or less. The demo booth
                // with 3 goods in 8 cells has room for five more.
                const bool room =
                    static_cast<std::int32_t>(own_.goods.size()) < own_.capacity && quantity > 0 && price > 0;
                // New goods start under notice, without an item record and with market kind 0.
                if (room)
                    own_.goods.push_back({idx, itemId, quantity, priceItemId, price, kNotice, false, 0, 0});
                answers = {Payload(
                    O::CMD_STALL_SHELVES,
                    Concat({Bytes{static_cast<std::uint8_t>(room ? 1 : 0)}, SignedVarint(itemId),
                            SignedVarint(quantity), SignedVarint(priceItemId), SignedVarint(price)}))};
                if (room) answers.push_back(OwnAnswer(now));
                break;
            }
            case P::CMD_STALL_SHELVES_OFF: {
                const auto idx = in.Int(2);
                if (!in.Ok()) break;
                // The size before the removal is kept because comparing it with the size
                // afterwards is what tells whether the slot held anything. The own booth is sent
                // in both cases.
                const auto before = own_.goods.size();
                own_.goods.erase(std::remove_if(own_.goods.begin(), own_.goods.end(),
                                                [&](const Good& good) { return good.idx == idx; }),
                                 own_.goods.end());
                answers = {Payload(O::CMD_STALL_SHELVES_OFF,
                                   Bytes{static_cast<std::uint8_t>(before != own_.goods.size())}),
                           OwnAnswer(now)};
                break;
            }
            case P::CMD_STALL_INCOME_PRE: {
                Bytes out = Int16LE(static_cast<std::int16_t>(sales_.size()));
                for (const Sale& sale : sales_)
                    out = Concat({out, SignedVarint(sale.itemId), SignedVarint(sale.quantity),
                                  SignedVarint(sale.priceItemId), SignedVarint(sale.price),
                                  Int64LE(sale.buyerId), Text(sale.buyerName), SignedVarint(sale.incomeSec),
                                  Int32LE(sale.buySec), SignedVarint(0)});
                answers = {Payload(O::CMD_STALL_INCOME_PRE, Concat({out, SignedVarint(income_)}))};
                break;
            }
            case P::CMD_STALL_INCOME_GET: {
                // Taken before the reset, so collecting a second time with no sale between answers
                // 0. Clearing sales_ also drops the earlier sale that was already credited.
                const bool some = income_ > 0;
                line += " income " + std::to_string(income_);
                income_ = 0;
                sales_.clear();
                answers = {Payload(O::CMD_STALL_INCOME_GET, Bytes{static_cast<std::uint8_t>(some ? 1 : 0)}),
                           OwnAnswer(now)};
                break;
            }
            case P::CMD_STALL_RENAME: {
                const std::string name = in.Text();
                if (!in.Ok()) break;
                // A refused name leaves the booth as it was and is answered by the alert alone,
                // without the rename message or the own booth.
                if (IsIllegalName(name)) {
                    line += " rename refused";
                    answers = {IllegalNameAlert()};
                    break;
                }
                own_.name = name;
                line += " rename " + name;
                answers = {Payload(O::CMD_STALL_RENAME, Text(name)), OwnAnswer(now)};
                break;
            }
            case P::CMD_STALL_EXPAND:
                // Each request adds one cell, 8 to 9 and so on, and nothing is read from the body.
                ++own_.capacity;
                answers = {Payload(O::CMD_STALL_EXPAND, SignedVarint(own_.capacity)), OwnAnswer(now)};
                break;
            case P::CMD_STALL_STATUS: {
                const auto status = in.Int(1);
                if (!in.Ok()) break;
                own_.status = status == 1 ? 1 : 0;
                line += own_.status == 1 ? " open" : " close";
                // Built before the sale below, so this answer still shows the full goods and the
                // old income; the delayed one shows them changed.
                answers = {Payload(O::CMD_STALL_STATUS, Bytes{1}), OwnAnswer(now)};
                // A buyer comes once the booth first opens with goods.
                if (own_.status == 1 && !sold_ && !own_.goods.empty()) {
                    // Set only when a sale happens: opening an empty booth leaves it false, and
                    // the buyer comes at a later opening with goods.
                    sold_ = true;
                    Good& good = own_.goods.front();
                    sales_.push_back({good.itemId, 1, good.priceItemId, good.price, 880101, "路过的买家", now,
                                      now + kCreditDelay});
                    income_ += good.price;
                    // Must stay behind the uses of good, which refers to the element being erased.
                    // From the demo booth, 9 potions remain and income_ goes from 0 to 25.
                    if (--good.quantity == 0) own_.goods.erase(own_.goods.begin());
                    const auto at = std::chrono::steady_clock::now() + std::chrono::seconds(1);
                    Later(server.CurrentPeer(), Payload(O::CMD_STALL_INCOME_ALT), at);
                    // The payload is made now, with the sale already in it, and goes out a second
                    // later as it stands. A change made within that second is not in it.
                    Later(server.CurrentPeer(), OwnAnswer(now), at);
                }
                break;
            }
            case P::CMD_STALL_HOT_SEARCH:
                answers = {Payload(O::CMD_STALL_HOT_SEARCH,
                                   Concat({Int16LE(2), SignedVarint(kPotion), SignedVarint(kRuby), Int16LE(1),
                                           SignedVarint(kSword)}))};
                break;
            // An id without a case ends here, with neither a printed line nor an answer.
            default:
                return;
        }
    }
    if (!in.Ok()) line += " cut short, unanswered";
    if (Printing()) std::cout << line << std::endl;
    // Sent outside the lock, in the order collected. For a request cut short the list is still
    // empty.
    server.Send(answers);
}

}  // namespace realm
