/*
 * Answers order requests with numbered order ids and, once DeliverAfter has been called, queues
 * the payloads that tell the client of a paid purchase. OnPayload takes all four commands: reports
 * are only stored, while an order request is read, recorded and answered. A made order passes
 * through ScheduleDelivery, which updates the running totals, builds the payloads and hands them
 * to Later. Settings, totals and records are shared under mutex_, and a changed setting affects
 * only orders that arrive after it.
 */
#include "realm/recharge/OrderDesk.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdlib>

#include "core/net/ProtocolIn.h"
#include "core/net/ProtocolOut.h"
#include "core/records/RechargePo.h"
#include "realm/net/GameServer.h"
#include "realm/recharge/CardDesk.h"

namespace realm {

namespace {

// A little-endian reader over a payload after its command id; every read fails once past the end.
class Reader {
public:
    // Starts at 2 to skip the command id; a payload shorter than that fails at the first read.
    // Only a reference is kept, so the payload must outlive the reader.
    explicit Reader(const Bytes& payload) : bytes_(payload), at_(2) {}
    bool Int32(std::int32_t& value) {
        if (at_ + 4 > bytes_.size()) return false;
        std::uint32_t bits = 0;
        // The lowest byte comes first: 39 05 00 00 in hex gives 1337. Unsigned bits let a high
        // byte shift by 24 without signed overflow.
        for (int i = 0; i < 4; ++i) bits |= static_cast<std::uint32_t>(bytes_[at_ + i]) << (8 * i);
        at_ += 4;
        value = static_cast<std::int32_t>(bits);
        return true;
    }
    bool Text(std::string& value) {
        if (at_ + 2 > bytes_.size()) return false;
        // Two bytes of length, then the text. A failure here leaves the length already consumed,
        // so the caller must stop at the first false, as ReadRequest does.
        const std::size_t length = bytes_[at_] | (bytes_[at_ + 1] << 8);
        at_ += 2;
        if (length > 0x7FFF || at_ + length > bytes_.size()) return false;
        value.assign(bytes_.begin() + static_cast<std::ptrdiff_t>(at_),
                     bytes_.begin() + static_cast<std::ptrdiff_t>(at_ + length));
        at_ += length;
        return true;
    }

private:
    const Bytes& bytes_;
    std::size_t at_;
};

// Two bytes give 0 to 65535, so -1 for a short payload cannot be mistaken for a command id.
std::int32_t CommandId(const Bytes& payload) {
    return payload.size() < 2 ? -1 : static_cast<std::int32_t>(payload[0] | (payload[1] << 8));
}

}  // namespace

void OrderDesk::AttachTo(GameServer& server) {
    SendLaterOn(server);
    server.On({ProtocolIn::CMD_YSDKORDER_EXT, ProtocolIn::CMD_YSDKORDER_FAIL, ProtocolIn::CMD_YSDKORDER_PAY,
               ProtocolIn::CMD_ORDER_CREATE},
              [this](GameServer& from, std::int32_t, const Bytes& payload) { OnPayload(from, payload); });
}

void OrderDesk::FailNextOrders(int count) { SetLocked(failNext_, count); }

// Only the address is kept, so the card desk must outlive its use here.
void OrderDesk::DeliverTo(CardDesk& cards) { SetLocked(cards_, &cards); }

// The delay and the products change under one lock, so no order sees one without the other.
void OrderDesk::DeliverAfter(double seconds, std::vector<Product> products) {
    std::lock_guard lock(mutex_);
    deliverAfter_ = seconds;
    products_ = std::move(products);
}

std::vector<OrderDesk::Product> OrderDesk::ProductsOf(const std::string& tableText) {
    std::vector<Product> products;
    for (const RechargePo& row : RechargePo::XmlParse(tableText)) {
        double price = 0;
        // A price that cannot be read stays 0, and a fraction is cut off below: "6.5" becomes 6.
        std::from_chars(row.price.data(), row.price.data() + row.price.size(), price);
        products.push_back({row.id, row.KeyID, static_cast<std::int32_t>(price)});
    }
    return products;
}

std::string OrderDesk::FixtureTablePath() {
    return std::string(REALM_FIXTURES_DIR) + "/resources/normal/Recharge.xml";
}

// Both cards travel in one payload, so buying one must also restate the other. A card not bought
// is three zeros.
Bytes OrderDesk::CardState(bool monthCard, bool weekCard) {
    const auto card = [](bool bought) {
        return Concat({Varint(bought ? 1 : 0), Varint(bought ? kCardDaysLeft : 0), Varint(bought ? 1 : 0)});
    };
    const Bytes month = card(monthCard);
    const Bytes week = card(weekCard);
    return Payload(ProtocolOut::CMD_MONTHCARD_TYPE, Concat({month, Varint(0), Varint(0), week}));
}

std::vector<Bytes> OrderDesk::Delivery(const Product& product, const std::vector<std::int32_t>& bought,
                                       std::int32_t paidTotal, bool monthCard, bool weekCard,
                                       std::int64_t nowSeconds) {
    std::vector<Bytes> sends;
    sends.push_back(Payload(ProtocolOut::CMD_ORDER_NOTIFY, Varint(static_cast<std::uint32_t>(product.id))));
    // The number of keys goes ahead of the keys, so the client can tell where the list ends.
    Bytes keys = Int16LE(static_cast<std::int16_t>(bought.size()));
    for (const std::int32_t key : bought) keys = Concat({keys, Varint(static_cast<std::uint32_t>(key))});
    sends.push_back(Payload(ProtocolOut::CMD_RECHARGED_TEMIDS, keys));
    if (product.key == kMonthCard || product.key == kWeekCard)
        sends.push_back(CardState(monthCard, weekCard));
    // The first-recharge state: the total paid, no reward changed.
    sends.push_back(Payload(ProtocolOut::CMD_PAYAWARD_AWARDSTALL, Concat({Int32LE(paidTotal), Int16LE(0)})));
    // The event starts at the order's server time, not at the later moment of sending. The total
    // paid takes the place that NewAreaDesk gives param0.
    const auto start = static_cast<std::uint32_t>(nowSeconds);
    sends.push_back(Payload(ProtocolOut::CMD_OPERATING_ACTIVITY_INFO,
                            Concat({Int16LE(1), Varint(kCountingEventRow), Varint(kCountingEventKind),
                                    Varint(start), Varint(start + kCountingEventSeconds), Varint(0),
                                    Varint(static_cast<std::uint32_t>(paidTotal)), Varint(0), Varint(0),
                                    Text(""), Text(""), Text(""), Text("")})));
    return sends;
}

std::string OrderDesk::OrderId(int n) { return "order-" + std::to_string(n); }

bool OrderDesk::ReadRequest(const Bytes& payload, Request& out) {
    Reader reader(payload);
    // Read into a local first, so out is untouched when a field is missing. The order of the reads
    // is the order of the fields on the wire.
    Request request;
    if (!reader.Int32(request.id) || !reader.Text(request.code) || !reader.Int32(request.count) ||
        !reader.Text(request.address))
        return false;
    out = std::move(request);
    return true;
}

Bytes OrderDesk::Reply(const std::string& orderId, std::int32_t id, const std::string& ext) {
    return Payload(ProtocolOut::CMD_ORDER_CREATE,
                   Concat({Text(orderId), Varint(static_cast<std::uint32_t>(id)), Text(ext)}));
}

std::vector<OrderDesk::Request> OrderDesk::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::vector<Bytes> OrderDesk::PaymentReports() const {
    std::lock_guard lock(mutex_);
    return reports_;
}

void OrderDesk::OnPayload(GameServer& server, const Bytes& payload) {
    const std::int32_t id = CommandId(payload);
    if (id == ProtocolIn::CMD_YSDKORDER_EXT || id == ProtocolIn::CMD_YSDKORDER_FAIL ||
        id == ProtocolIn::CMD_YSDKORDER_PAY) {
        std::lock_guard lock(mutex_);
        // Stored whole, command id included, so the three kinds can still be told apart.
        reports_.push_back(payload);
        return;
    }
    Request request;
    if (!ReadRequest(payload, request)) return;  // a request it cannot read gets no order
    std::string orderId;
    const GameServer::PeerId peer = server.CurrentPeer();
    {
        std::lock_guard lock(mutex_);
        // Recorded before the outcome is chosen, so refused orders show in Requests too.
        requests_.push_back(request);
        if (failNext_ > 0) {
            --failNext_;
            // A refused order uses up no number and schedules no delivery: after FailNextOrders(1)
            // a fresh desk replies "-1" and then gives its first number to the next order.
            orderId = "-1";
        } else {
            orderId = OrderId(++made_);
            ScheduleDelivery(peer, request.id, server.ServerTimeMs() / 1000);
        }
    }
    server.Send(Reply(orderId, request.id, kExt));
}

// The caller holds mutex_. The totals change when the order is made, not when it is delivered, so
// a second order placed during the delay already includes the first.
void OrderDesk::ScheduleDelivery(GameServer::PeerId peer, std::int32_t id, std::int64_t nowSeconds) {
    if (!deliverAfter_) return;
    const auto product =
        std::find_if(products_.begin(), products_.end(), [id](const Product& p) { return p.id == id; });
    if (product == products_.end()) return;  // a row the table lacks is never paid
    // A key is listed once however often it is bought, while the total grows each time: a price of
    // 30 bought twice gives one key and 60 paid.
    if (std::find(bought_.begin(), bought_.end(), product->key) == bought_.end())
        bought_.push_back(product->key);
    paidTotal_ += product->price;
    monthCard_ = monthCard_ || product->key == kMonthCard;
    weekCard_ = weekCard_ || product->key == kWeekCard;
    const auto at = std::chrono::steady_clock::now() + SteadySeconds(*deliverAfter_);
    std::vector<Bytes> sends = Delivery(*product, bought_, paidTotal_, monthCard_, weekCard_, nowSeconds);
    // The card desk keeps its own state, so its payloads replace those with the same command id,
    // in place and without changing the order. One with no counterpart in sends is not sent.
    if (cards_) {
        const std::vector<Bytes> told = cards_->Deliver(product->key, product->price);
        for (Bytes& send : sends)
            for (const Bytes& card : told)
                if (CommandId(send) == CommandId(card)) send = card;
    }
    // Added after the replacement above, so these payloads are not affected by it.
    for (const auto& tell : alsoTell_)
        for (Bytes& more : tell(product->key)) sends.push_back(std::move(more));
    // All share one due time, taken before the payloads were built, and are queued in the order
    // they should arrive.
    for (Bytes& send : sends) Later(peer, std::move(send), at);
}

// Functions add up rather than replace each other, and run in the order added for each delivered
// product.
void OrderDesk::AlsoDeliver(std::function<std::vector<Bytes>(std::int32_t key)> tell) {
    std::lock_guard lock(mutex_);
    alsoTell_.push_back(std::move(tell));
}

}  // namespace realm
